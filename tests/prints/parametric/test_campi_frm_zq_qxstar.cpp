/*
 * Exercises the fields of the print window one group at a time: supplier, group, format, year,
 * output, parties, period and agent. Each test starts from the same open window, with a definition
 * chosen that opens the period and party fields. It then types a value, leaves the field and
 * checks the corrected text, the controls switched on or off, the focus and the messages. Messages
 * and list requests pile up within a test, so they are emptied between steps when the next
 * expectation compares the whole list.
 */
#include "AmbienteStampeParametriche.h"

#include "core/FiltriTasti.h"
#include "prints/parametric/readers/LettureStampeParametriche.h"
#include "support/ProprietaControlli.h"

namespace {

class CampiFrmZqQXSTAR : public AmbienteStampeParametriche {
protected:
    void SetUp() override {
        // The base SetUp comes first because it connects the databases used below; the window is
        // opened last, when the rows and definitions are in place.
        AmbienteStampeParametriche::SetUp();
        definizioniEOpzioni();
        a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('000123', 'F'), "
                 "('000012', 'C'), ('000077', 'C')");
        // The names live in the archives database and the kinds of party in the company's. 000088
        // has a NULL name and no row in CO_CLIFOR, which makes it the code to be refused later.
        // The blanks after Vetreria Srl check that names are trimmed for display.
        a.esegui(a.archivi(),
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz) VALUES "
                 "('000123', 'Vetreria Srl  ', 'IT'), ('000012', 'Enoteca Langhe', 'IT'), "
                 "('000077', 'Fornitore senza nome', 'IT'), ('000088', NULL, 'IT')");
        a.esegui("INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('VIN', 'Vini')");
        a.esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) VALUES ('DOC', 'Vino DOC')");
        // A definition with the period balances and the party fields open.
        definizione("CONTRATTO", "000141", "031509");
        apri();
        c<QComboBox>("Stampa_Sel")->setCurrentText("CONTRATTO");
    }
};

// A short code is filled with zeros to six digits, 123 becoming 000123. Choosing a supplier
// excludes the article code range, so both fields and their captions are switched off until the
// supplier is emptied.
TEST_F(CampiFrmZqQXSTAR, SupplierCodeNameAndTheCodeRange) {
    scrivi("N_Rec_0", "", "Fornitore");
    scrivi("Fornitore", "123", "Cat_Vino");
    EXPECT_EQ(testo("Fornitore"), "000123");
    EXPECT_EQ(c<QLabel>("D_Fornitore")->text(), "Vetreria Srl");
    for (const char* nome : {"N_Rec_0", "N_Rec_1", "Lb_Cod_0", "Lb_Cod_1"})
        EXPECT_FALSE(c<QWidget>(nome)->isEnabled()) << nome;
    // The caption is disabled together with its field, so the click must open no list.
    QTest::mouseClick(c<QLabel>("Lb_Cod_0"), Qt::LeftButton);
    EXPECT_TRUE(richieste.isEmpty());
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();

    // A party that is no supplier.
    scrivi("Fornitore", "12", "Cat_Vino");
    EXPECT_EQ(testi(), QStringList{"Il Codice indicato non è un fornitore o non esiste ."});
    EXPECT_EQ(testo("Fornitore"), "");
    EXPECT_EQ(fuoco(), campo("Fornitore"));
    EXPECT_TRUE(campo("N_Rec_0")->isEnabled());
    a.dialoghi.svuota();

    // A word is a search in the suppliers' list.
    risposteLista << "000123 | Vetreria Srl|Via Roma|Alba";
    scrivi("Fornitore", "Vetr", "Cat_Vino");
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 4);
    EXPECT_EQ(richieste[0].Filtro_Lista, "Vetr");
    EXPECT_EQ(testo("Fornitore"), "000123");
    EXPECT_EQ(c<QLabel>("D_Fornitore")->text(), "Vetreria Srl");
}

TEST_F(CampiFrmZqQXSTAR, GroupCategoryAndFormat) {
    // An unknown group is refused and emptied. The box that excludes the group is expected to be
    // enabled once a valid one is entered.
    scrivi("Gruppo", "XX", "Cat_Vino");
    EXPECT_EQ(testi(), QStringList{"Il Gruppo Merceologino indicato non esiste."});
    EXPECT_EQ(testo("Gruppo"), "");
    a.dialoghi.svuota();
    scrivi("Gruppo", "VIN", "Cat_Vino");
    EXPECT_EQ(c<QLabel>("D_Gruppo")->text(), "Vini");
    EXPECT_TRUE(spunta("Gruppo_Escluso")->isEnabled());

    // A wine category switches off the controls that concern olive oil.
    scrivi("Cat_Vino", "DOC", "Dim_Pezzatura");
    EXPECT_EQ(c<QLabel>("D_Cat_Vino")->text(), "Vino DOC");
    for (const char* nome : {"Cat_Olio", "Solo_Art_Con_Origine", "Lb_Ori_Olio"})
        EXPECT_FALSE(c<QWidget>(nome)->isEnabled()) << nome;

    // The number in the chosen line is shortened for the field: 001,50000 becomes 1,5, without the
    // zeros at either end.
    risposteLista << "001,50000 | Formato da Litri 1,50";
    f6("Dim_Pezzatura");
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 5);
    // The filter joins the depot code and the year in the field, so 001 and 2024 would give
    // 0012024.
    EXPECT_EQ(richieste[0].Filtro_Lista, "001" + testo("Anno_Sel"));
    EXPECT_EQ(testo("Dim_Pezzatura"), "1,5");
    // f6() leaves the focus in the field, so it is moved by hand here; the exclusion box is
    // checked only after the field has been left.
    c<QWidget>("N_Rec_2")->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(spunta("Formato_Escluso")->isEnabled());
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(CampiFrmZqQXSTAR, YearAndObsolescenceCondition) {
    // This year is refused without a message; the returned focus is the only sign.
    scrivi("Anno_Sel", "1999", "Dt_Stampa");
    EXPECT_EQ(fuoco(), campo("Anno_Sel"));
    EXPECT_TRUE(testi().isEmpty());
    // Passing through 2023 makes the second entry a real change, whatever year the window opened
    // with. The new year then resets the period to its first and last day.
    scrivi("Anno_Sel", "2023", "Dt_Stampa");
    scrivi("Anno_Sel", "2024", "Dt_Stampa");
    EXPECT_EQ(c<CampoData>("TData")->testoData(), "01/01/2024");
    EXPECT_EQ(c<CampoData>("TDataF")->testoData(), "31/12/2024");
    // The state keeps dates as year, month and day without separators, while the field shows
    // 01/01/2024.
    EXPECT_EQ(finestra->stato().Data_Da, "20240101");
    EXPECT_EQ(spunta("Ok_Es_Pre")->text(), "Stampa Anche Esercizio 2023");

    spunta("Att_F_Spe")->setChecked(true);
    EXPECT_TRUE(c<QComboBox>("Lav_Sel")->isVisible());
    c<QComboBox>("Lav_Sel")->setCurrentIndex(8);
    ASSERT_TRUE(campo("N_Rec_4")->isVisible());
    // An accepted condition ticks St_a_Scelta by itself. In the date form the leading letter is
    // put in lower case, D12032024 becoming d12032024.
    scrivi("N_Rec_4", ">5", "Dt_Stampa");
    EXPECT_TRUE(spunta("St_a_Scelta")->isChecked());
    scrivi("N_Rec_4", "D12032024", "Dt_Stampa");
    EXPECT_EQ(testo("N_Rec_4"), "d12032024");
    EXPECT_TRUE(testi().isEmpty());
    // Two refusals in a row: d1203 lacks the year, and = has no number after the sign. Each leaves
    // one message, so the list below also proves their order.
    scrivi("N_Rec_4", "d1203", "Dt_Stampa");
    scrivi("N_Rec_4", "=", "Dt_Stampa");
    EXPECT_EQ(testi(), QStringList({"la data deve essere nel formato <ggmmaaaa>.",
                                    "Valori ammessi su 2^ posizione: numero da 0 a 99."}));
    EXPECT_EQ(fuoco(), campo("N_Rec_4"));
    // Closing the special filters hides the condition and puts the choice back on the first entry,
    // so a hidden condition does not stay selected.
    spunta("Att_F_Spe")->setChecked(false);
    EXPECT_FALSE(campo("N_Rec_4")->isVisible());
    EXPECT_EQ(c<QComboBox>("Lav_Sel")->currentIndex(), 0);
}

TEST_F(CampiFrmZqQXSTAR, OutputDirectionAndSeparator) {
    c<QRadioButton>("dstampa_2")->setChecked(true);
    ASSERT_TRUE(spunta("For_Excel")->isEnabled());
    // The Excel form fixes the separator to the tab, code 9, and locks the field for as long as it
    // is ticked.
    spunta("For_Excel")->setChecked(true);
    EXPECT_EQ(testo("Sep_Campo"), "9");
    EXPECT_FALSE(campo("Sep_Campo")->isEnabled());
    EXPECT_EQ(finestra->stato().Separatore_Campo, QChar(9));
    spunta("For_Excel")->setChecked(false);
    // The field takes a character code, not the character. 300 is refused and the separator is
    // "|", code 124; 59 is accepted and gives ";".
    scrivi("Sep_Campo", "300", "Dt_Stampa");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo, "Valore non ammesso.");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Errore");
    EXPECT_EQ(finestra->stato().Separatore_Campo, QChar(u'|'));
    scrivi("Sep_Campo", "59", "Dt_Stampa");
    EXPECT_EQ(finestra->stato().Separatore_Campo, QChar(u';'));
    spunta("For_Excel")->setChecked(true);
    // Changing to this output drops the Excel choice and brings back 124, not the 59 typed before.
    c<QRadioButton>("dstampa_0")->setChecked(true);
    EXPECT_FALSE(spunta("For_Excel")->isChecked());
    EXPECT_FALSE(spunta("For_Excel")->isEnabled());
    EXPECT_EQ(testo("Sep_Campo"), "124");
    EXPECT_FALSE(campo("Sep_Campo")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("scegli")->isEnabled());
}

TEST_F(CampiFrmZqQXSTAR, PartyCodesAndTheirLists) {
    ASSERT_TRUE(spunta("Solo_Cli_For")->isChecked());
    ASSERT_TRUE(campo("Codice_CF")->isEnabled());
    scrivi("Codice_CF", "12", "Codice_Na_Gr_0");
    EXPECT_EQ(testo("Codice_CF"), "000012");
    EXPECT_EQ(testo("Ra_Soc"), "Enoteca Langhe");

    struct Caso {
        const char* tipo;
        qint16 lista;
    };
    // The sign of the list number tells customers from suppliers: C asks for -4 and F for 4. With
    // no kind set the request is the same as for suppliers. No answer is queued, so each list is
    // cancelled.
    for (const Caso& caso : {Caso{"C", -4}, Caso{"F", 4}, Caso{"", 4}}) {
        campo("Tp_CF")->setText(caso.tipo);
        campo("Codice_CF")->clear();
        richieste.clear();
        f6("Codice_CF");
        ASSERT_EQ(richieste.size(), 1) << caso.tipo;
        EXPECT_EQ(richieste[0].Tipo_Lista, caso.lista) << caso.tipo;
        EXPECT_EQ(richieste[0].Filtro_Lista, "") << caso.tipo;
    }
    campo("Tp_CF")->setText("C");
    richieste.clear();
    // An apostrophe stops the search before any list is asked for, which is why richieste stays
    // empty and there is only the message.
    campo("Codice_CF")->setText("ab'c");
    f6("Codice_CF");
    EXPECT_TRUE(richieste.isEmpty());
    EXPECT_EQ(testi(), QStringList{"Il carattere <'> non è ammesso nelle stringhe di ricerca."});
    a.dialoghi.svuota();

    // 000088 has an entry in the archives, but one without a name and with no kind of party; it is
    // refused as not existing.
    scrivi("Codice_CF", "88", "Codice_Na_Gr_0");
    EXPECT_EQ(testi(), QStringList{"L'anagrafica indicato non esiste."});
    EXPECT_EQ(testo("Codice_CF"), "");
    EXPECT_EQ(fuoco(), campo("Codice_CF"));
}

TEST_F(CampiFrmZqQXSTAR, PeriodNationGroupAndDocumentChecks) {
    // The end may not come before the start: 09/03 against 10/03 is refused, while the same day
    // for both is accepted.
    scrivi("TData", "10/03/2024", "Serie_Doc");
    scrivi("TDataF", "09/03/2024", "Serie_Doc");
    EXPECT_EQ(testi(), QStringList{"La Data Finale deve essere superiore alla data Iniziale"});
    EXPECT_EQ(fuoco(), c<QWidget>("TDataF"));
    a.dialoghi.svuota();
    scrivi("TDataF", "10/03/2024", "Serie_Doc");
    // Zeros stand for no start date. The state then holds an empty string, and an end date earlier
    // than the old start passes.
    scrivi("TData", "00/00/0000", "Serie_Doc");
    EXPECT_EQ(finestra->stato().Data_Da, "");
    scrivi("TDataF", "01/01/2024", "Serie_Doc");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();

    // The group exists only for suppliers, so the same code is refused while the kind is C and
    // accepted, in upper case, once it is F.
    a.esegui("INSERT INTO CO_GRUCLIFOR (ind_gruclifor, cod_gruclifor, des_gruclifor) VALUES "
             "('F', 'G01', 'Solo fornitori')");
    campo("Tp_CF")->setText("C");
    scrivi("Codice_Na_Gr_1", "g01", "Serie_Doc");
    EXPECT_EQ(testi(), QStringList{"Il gruppo indicato non esiste."});
    EXPECT_FALSE(spunta("Na_Gr_Esclusa_1")->isEnabled());
    a.dialoghi.svuota();
    campo("Tp_CF")->setText("F");
    scrivi("Codice_Na_Gr_1", "g01", "Serie_Doc");
    EXPECT_EQ(testo("Codice_Na_Gr_1"), "G01");
    EXPECT_TRUE(spunta("Na_Gr_Esclusa_1")->isEnabled());
    scrivi("Codice_Na_Gr_0", "zz", "Serie_Doc");
    EXPECT_EQ(testi(), QStringList{"La nazione indicata non esiste."});
    a.dialoghi.svuota();

    // Unticking the party row empties it; ticking it again with no kind asks customers.
    spunta("Na_Gr_Esclusa_1")->setChecked(true);
    campo("Tp_CF")->clear();
    spunta("Solo_Cli_For")->setChecked(false);
    EXPECT_EQ(testo("Codice_Na_Gr_1"), "");
    EXPECT_FALSE(spunta("Na_Gr_Esclusa_1")->isChecked());
    EXPECT_FALSE(campo("Codice_CF")->isEnabled());
    EXPECT_EQ(testo("Tp_CF"), "");
    spunta("Solo_Cli_For")->setChecked(true);
    EXPECT_EQ(testo("Tp_CF"), "C");
    EXPECT_TRUE(campo("Codice_CF")->isEnabled());

    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('DDV', 'DDT')");
    // The window was opened in SetUp, before this row was inserted, so the entries are read again
    // and added by hand.
    finestra->findChild<QComboBox*>("Doc_Sel")->addItems(
        StampeParametriche::Leggi_Lista_MG_TIPODOC(contestoHost(stato)).valore);
    spunta("Solo_Doc")->setChecked(true);
    auto* documenti = c<QComboBox>("Doc_Sel");
    ASSERT_TRUE(documenti->isEnabled());
    documenti->setFocus();
    QApplication::processEvents();
    // With the document filter ticked and no document picked, leaving the list brings the focus
    // back to it.
    c<QWidget>("Serie_Doc")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(fuoco(), documenti);
}

TEST_F(CampiFrmZqQXSTAR, KindsOfPartyAndAgentOnLeaving) {
    struct Caso {
        const char* scritto;
        const char* tenuto;
    };
    // Blanks are trimmed and the letter put in upper case; a letter that is no kind becomes C,
    // while an empty field stays empty and means every party.
    for (const Caso& caso : {Caso{" f ", "F"}, Caso{"x", "C"}, Caso{"", ""}}) {
        scrivi("Tp_CF", caso.scritto, "Codice_CF");
        EXPECT_EQ(testo("Tp_CF"), caso.tenuto) << caso.scritto;
    }
    spunta("Solo_Agente")->setChecked(true);
    ASSERT_TRUE(campo("Tp_Ag")->isEnabled());
    // The focus goes to the agent's code although the test moved it to Serie_Doc: a kind that
    // needs a code leads straight to it.
    scrivi("Tp_Ag", "c", "Serie_Doc");
    EXPECT_EQ(testo("Tp_Ag"), "C");
    EXPECT_EQ(fuoco(), campo("Codice_Ag"));
    scrivi("Codice_Ag", "77", "Tp_Ag");
    EXPECT_EQ(testo("Ra_Soc_Ag"), "Fornitore senza nome");
    // N needs no code, so the one entered before is emptied and its field switched off.
    scrivi("Tp_Ag", "n", "Serie_Doc");
    EXPECT_EQ(testo("Tp_Ag"), "N");
    EXPECT_EQ(testo("Codice_Ag"), "");
    EXPECT_FALSE(campo("Codice_Ag")->isEnabled());
}

} // namespace

namespace {

// A click on a caption asks for the whole list even when the field already holds text, unlike F6,
// which sends that text as the filter. Cancelling does not end the same way everywhere: the group
// keeps VIN, while the nation is emptied. A chosen code is taken without the blanks that pad it in
// the list.
TEST_F(CampiFrmZqQXSTAR, CaptionsOpenTheirListsWithoutAFilter) {
    a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo) VALUES ('VRS01', 'Nebbiolo')");
    campo("Tp_CF")->setText("C");
    struct Caso {
        const char* etichetta;
        qint16 tipo;
        const char* campo;
        const char* prima;
        const char* scelta; // "" cancels
        const char* atteso;
    };
    const Caso casi[] = {
        {"Label7", 22, "N_Rec_3", "", "001 | Listino base", "001"},
        {"Lb_Cod_0", 19, "N_Rec_0", "", "VRS01                     | Nebbiolo", "VRS01"},
        {"Label2", 2, "Gruppo", "VIN", "", "VIN"},
        {"Label10", 12, "Codice_Na_Gr_0", "IT", "", ""},
        {"Label11", -26, "Codice_Na_Gr_1", "", "HRC | Ristoranti", "HRC"},
    };
    for (const Caso& caso : casi) {
        richieste.clear();
        campo(caso.campo)->setText(caso.prima);
        // An empty choice queues nothing, and the scripted list then answers as cancelled. Adding
        // an empty string would leave the queue one entry longer and say the same thing.
        if (*caso.scelta)
            risposteLista << caso.scelta;
        QTest::mouseClick(c<QLabel>(caso.etichetta), Qt::LeftButton);
        ASSERT_EQ(richieste.size(), 1) << caso.etichetta;
        EXPECT_EQ(richieste[0].Tipo_Lista, caso.tipo) << caso.etichetta;
        EXPECT_EQ(richieste[0].Filtro_Lista, "") << caso.etichetta;
        EXPECT_EQ(testo(caso.campo), caso.atteso) << caso.etichetta;
    }
}

TEST_F(CampiFrmZqQXSTAR, LengthsTooltipsAndHelpTexts) {
    // The rows hold the exact wording of the window, unusual spelling and double blanks included,
    // so a correction to a text there has to be repeated here.
    const ProprietaControllo righe[] = {
        {"N_Rec_0", 25, "Codice Articolo Iniziale <F6>=Lista", ""},
        {"N_Rec_2", 10, "Contropartita Ricavo presente sull'articolo", ""},
        {"N_Rec_3", 3, "Seleziona solo gli articoli che hanno il listino impostato", ""},
        {"Anno_Sel", 4, "Esercizio finanziario da controllare",
         "Esercizio sul quale eseguire la stampa"},
        {"Serie_Doc", 3,
         "Se impostato, esamina solo i movimenti della serie (parte alfanumerica del numero "
         "documento)",
         "Se impostata seleziona solo i documenti della serie impostata"},
        {"Stato_Doc", 2,
         "Se impostato, esamina solo i movimenti nello stato indicato:<D2>=Controllato "
         "<D4>=Confermato <D5>=Sospeso",
         "Stato:<D2>=Controllato <D4>=Confermato <D5>=Sospeso"},
        {"Tp_CF", 1, "<C>=Solo Clienti <F>=Solo Fornitori  <>= Tutti",
         "<C>=Clienti <F>=Fornitori <>=Tutti"},
        {"Codice_CF", 6,
         "Codice della anagrafica da Ricercare (F6=Lista- Filtra anche per ragione sociale) ",
         "<F6>=Lista Record"},
        {"Codice_Na_Gr_0", 3, "Codice della Nazione da Ricercare (F6=Lista) ", "<F6>=Lista Record"},
        {"Codice_Na_Gr_1", 6, nullptr, "<F6>=Lista Record"},
        {"Sep_Campo", 3,
         "Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"},
        {"Fornitore", 0,
         "Codice del fornitore abituale dei prodotti  (F6=Lista- Filtra anche per ragione "
         "sociale) "},
    };
    for (const ProprietaControllo& riga : righe)
        verificaProprieta(*finestra, riga);
    // The blank at the start belongs to the expected text.
    EXPECT_EQ(c<QWidget>("Dim_Pezzatura")->toolTip(),
              " F6=Lista dei formati movimentati nell'esercizio e deposito selezionati. "
              "<1>=Sfuso>");
    EXPECT_EQ(spunta("Escludi_Art_Es_0")->toolTip(),
              "Esclude dalla stampa gli articoli con esistenza = a 0");
}

} // namespace

namespace {

// F6 passes the typed start on as the filter, so VR asks for the articles beginning there. A full
// code typed by hand is checked on leaving the field; an unknown one gives a message and the focus
// returns.
TEST_F(CampiFrmZqQXSTAR, ArticleCodeLookupsTakeTheTypedStartAndRefuseUnknownCodes) {
    campo("N_Rec_1")->setText("VR");
    f6("N_Rec_1");
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 19);
    EXPECT_EQ(richieste[0].Filtro_Lista, "VR");
    EXPECT_EQ(testo("N_Rec_1"), ""); // cancelled: left empty
    scrivi("N_Rec_1", "NOART", "N_Rec_2");
    EXPECT_EQ(testi(), QStringList{"L'Articolo Digitato non esiste."});
    EXPECT_EQ(fuoco(), campo("N_Rec_1"));
    a.dialoghi.svuota();
    // Unlike the article code, the price list is not checked for existence: this test sets up no
    // list 999, yet the value is accepted and its exclusion box opens.
    scrivi("N_Rec_3", "999", "Sel_Su_Cod_Art");
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_TRUE(spunta("Listino_Escluso")->isEnabled());
}

} // namespace
