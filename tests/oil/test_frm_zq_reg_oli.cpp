/*
 * Drives the register window through its controls and checks what it shows, what it keeps in
 * stato() and what it writes to the company database. A typical test prepares parameter or
 * progress rows, opens the window with apri(), acts as a user through scrivi() and click(), then
 * compares. Rows that the load reads have to be written before apri(); later changes are picked up
 * when a field is left or a child window returns. Messages and child windows end up in the
 * recorders dialoghi and finestre, so they can be counted, and a modal window is replaced by a
 * lambda.
 */
#include "FinestraRegistroOlioDiProva.h"

#include "oil/Par_ROli.h"
#include "oil/telematic/Q_OlPaEx.h"
#include "suitedb/RecordProgressivi.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// Today in the dd/MM/yyyy form the date fields show. Computing it here keeps the first-use
// expectations valid whatever the day of the run.
QString oggi() {
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}
QString anno() {
    return QString::number(QDate::currentDate().year());
}
// Text a tooltip would carry for a function that is not available; the tests check that it is
// absent.
const QString kNonDisponibile = QStringLiteral("Funzione non ancora disponibile");

using FinestraRegistroOlioTest = FinestraRegistroOlio;

// Pins captions and tooltips letter for letter, including the double spaces, the trailing blank of
// the SIAN caption and the & that Qt keeps in text() as the shortcut mark. Tidying a text in the
// window breaks this test.
TEST_F(FinestraRegistroOlioTest, ControlliDidascalieESuggerimenti) {
    apri();
    EXPECT_EQ(finestra->windowTitle(),
              "Registro di Carico Scarico degli Oli Vergini e Extra Vergini di Oliva");
    struct Controllo {
        const char* nome;
        const char* didascalia;
        const char* suggerimento;
    };
    // An empty third column is an expectation too: that control must have no tooltip. A numeric
    // suffix is the position in an option group, so Tstampa_1 here is opzione("Tstampa", 1) in the
    // other tests.
    const std::vector<Controllo> controlli{
        {"Sc_St_0", "Registro Carico/Scarico",
         "Stampa il Registro di Carico e Scarico degli Oli Extravergini e Vergini"},
        {"Tstampa_0", "Prova", ""},
        {"Tstampa_1", "Definitiva", ""},
        {"dstampa_0", "Stampante", ""},
        {"dstampa_1", "Video", ""},
        {"dstampa_2", "File", ""},
        {"Solo_Bio", "Solo Olio Biologico", "Se attivo, limita la stampa ai soli oli Biologici"},
        {"Solo_Conv", "Solo Olio in Conversione", ""},
        {"A_Scelta", "Chiede conferma delle scritture da esportare",
         "la procedura chiede conferma sulle singole scritture da salvare sul File Upload"},
        {"Stampa_Dop_Igt", "Elabora  anche i Movimenti del DOP/IGP",
         "Se attivo, stampa sul registro anche le scritture riferite all'Olio  DOP/IGP "
         "(Origine 12)"},
        {"SommaPerCategoria", "Raggruppa i Depositi per Tipo Olio",
         "Se attivato, le tipologie di Olio dei vari depositi vengono riassunte su un'unica riga"},
        {"TuttiIDepositi", "Stampa Unica per tutti i Depositi",
         "Se attivo, stampa un'unico registro per i movimenti di tutti i depositi"},
        {"Solo_Riepilogo", "Stampa Solo Riepilogo", ""},
        {"Genera_File_UpLoad", "Genera i Files per Upload a SIAN ",
         "Se attivo genera i files dei movimenti e delle anagrafiche del periodo da inviare al "
         "SIAN"},
        {"CmdOK", "&Ok", "Conferma l'esecuzione del programma"},
        {"CmdExit", "&Fine Lavoro", "Consente di abbandonare il programma"},
        {"Cmd_Par", "&Parametri Registro",
         "Consente di accedere alla tabella dei parametri per la gestione del Registro di "
         "Carico/Scarico"},
        {"Cmd_Pro", "&Progressivi Invii Telematici",
         "Consente di accedere alla tabella dei parametri per la gestione dei flussi telematici "
         "previsti dal D.M. 8077 del 10/11/2009"},
        {"scegli", "&Scegli", "Consente di cambiare la stampante di lavoro"},
        {"Help", "?", "Visualizza il manuale della procedura"},
    };
    for (const Controllo& k : controlli) {
        // QAbstractButton is the common base of push buttons, check boxes and radio buttons, so
        // one loop reads them all. The ASSERT ends the test before a null pointer is used when a
        // name is not found.
        auto* b = c<QAbstractButton>(QString::fromLatin1(k.nome));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(k.didascalia)) << k.nome;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(k.suggerimento)) << k.nome;
    }
    for (const char* data : {"TData", "TDataF", "DT_Upload"})
        EXPECT_EQ(c(QString::fromLatin1(data))->toolTip(), "D = Data del giorno") << data;
    EXPECT_EQ(c("Anno_Sel")->toolTip(), "Esercizio finanziario da trattare");
    EXPECT_EQ(c("Ult_Riga")->toolTip(),
              "Da valorizzare con il numero dell'ultima operazione inviata nello stesso giorno");
    EXPECT_EQ(c("Nota")->toolTip(),
              "Se indicata viene riportata su tutte le scritture salvate sul file OPERREGI");
    EXPECT_EQ(c("Sep_Campo")->toolTip(),
              "Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB");
    EXPECT_EQ(c("Pag_Ult")->toolTip(),
              "N.ro dell'ultima pagina Stampata da cui partire per la num. del riepilogo");
    EXPECT_EQ(c("Tp_Sel")->toolTip(), "Scelta tipo Rilevazione: ");
    EXPECT_EQ(testo("Lb_Ordinamento"), "Ordinamento per Data - Ora - Progr.Movim.");
    EXPECT_EQ(c<QGroupBox>("Frm_pdv")->title(), "Tipo Elaborazione");
    EXPECT_EQ(c<QGroupBox>("Altre_Sel")->title(), "Altre Selezioni sulle Stampe");
    EXPECT_EQ(c<QGroupBox>("Frm_UpLoad")->title(), "Generazione del File Telematico");
    // For these two labels it is enough that they exist; their text is not compared.
    EXPECT_TRUE(c("Nome_File_upload_1") && c("Nome_File_upload_2"));
    EXPECT_FALSE(c("Cmd_Sce_Azi")->isVisible());

    // The fixed lists.
    auto* origini = c<QComboBox>("Origine_Sel");
    // In this list and in Categ_Sel the number that opens the text equals the index, as entries 14
    // and 10 show, so an entry inserted in the middle would break that match.
    ASSERT_EQ(origini->count(), 15);
    EXPECT_EQ(origini->currentIndex(), 0);
    EXPECT_EQ(origini->itemText(0), "Tutte");
    EXPECT_EQ(origini->itemText(14), "14 DOP/IGP (Estero)");
    auto* categorie = c<QComboBox>("Categ_Sel");
    ASSERT_EQ(categorie->count(), 11);
    EXPECT_EQ(categorie->itemText(10), "10 Olio di Semi");
    // Here the index is one less than the code in the text: index 3 shows 4. The register keeps
    // the list hidden and at -1, Qt's value for no choice.
    auto* rilevazioni = c<QComboBox>("Tp_Sel");
    ASSERT_EQ(rilevazioni->count(), 4);
    EXPECT_EQ(rilevazioni->itemText(3), "4 - Sansa");
    EXPECT_FALSE(rilevazioni->isVisible());
    EXPECT_EQ(rilevazioni->currentIndex(), -1);
}

// Variant 0 opens the register, 1 and 2 open the two summaries. What the summaries switch off must
// be off because of the variant, not because the function is missing.
TEST_F(FinestraRegistroOlioTest, OgniStampaEIFileSonoDisponibili) {
    for (qint16 variante : {0, 1, 2}) {
        apri(variante);
        // The control print is there (the summaries lock the frame of the kinds).
        EXPECT_TRUE(opzione("Tstampa", 2)->isEnabledTo(c("Frm_pdv")));
        // isEnabled() also takes disabled parents into account, while isEnabledTo() stops at the
        // frame. Together they show that in variants 1 and 2 the option is off because of Frm_pdv
        // and not by its own state.
        EXPECT_EQ(opzione("Tstampa", 2)->isEnabled(), variante == 0);
        EXPECT_TRUE(opzione("Tstampa", 2)->toolTip().isEmpty());
        // The telematic files are there: the option of the register (the summaries switch it
        // off), unticked as record "012" says.
        EXPECT_EQ(casella("Genera_File_UpLoad")->isEnabled(), variante == 0) << variante;
        EXPECT_FALSE(casella("Genera_File_UpLoad")->isChecked());
        EXPECT_FALSE(casella("Genera_File_UpLoad")->toolTip().contains(kNonDisponibile));
        EXPECT_TRUE(c("Frm_UpLoad")->isEnabled());
        EXPECT_EQ(c("Frm_UpLoad")->toolTip(), "");
        // Destroys the window before the next variant is opened, so that no control state passes
        // from one round to the other.
        finestra.reset();
    }
}

// First use: there is no progress row yet for the store and the year, so opening has to create it
// and fall back on the defaults.
TEST_F(FinestraRegistroOlioTest, AperturaPrimoUsoDelDepositoEAnno) {
    apri();
    EXPECT_EQ(finestre.ultimi.Tipo_Lavoro, "01");
    EXPECT_EQ(c<QComboBox>("Deposito_Sel")->currentText(), "000 - Deposito Centrale");
    EXPECT_EQ(finestra->stato().Deposito_Corrente, "000");
    EXPECT_TRUE(opzione("Tstampa", 0)->isChecked());
    EXPECT_TRUE(opzione("dstampa", 0)->isChecked());
    EXPECT_TRUE(c("scegli")->isEnabled());
    // 124 is the character code of '|', which is why s.Br is compared with "|" further down. The
    // field is locked because the output is the printer; SeparatoreDiCampo shows it opening for a
    // file.
    EXPECT_EQ(testo("Sep_Campo"), "124");
    EXPECT_FALSE(c("Sep_Campo")->isEnabled());
    EXPECT_FALSE(c("Pag_Ult")->isEnabled());
    EXPECT_FALSE(c("Rig_Ult")->isEnabled());
    EXPECT_FALSE(casella("SommaPerCategoria")->isEnabled());
    EXPECT_EQ(testo("Anno_Sel"), anno());
    EXPECT_EQ(testo("TDataF"), oggi());
    // The progress row is created with 0, 0 and no date; the period starts on 1 January.
    EXPECT_EQ(testo("Rig_Ult"), "0");
    EXPECT_EQ(testo("Pag_Ult"), "0");
    EXPECT_EQ(testo("Dt_Ult_St"), "");
    EXPECT_EQ(testo("TData"), "01/01/" + anno());
    EXPECT_EQ(finestra->stato().DataIni, anno() + "0101");
    // Looks for the new row itself, with zero row, zero page and a null date. Exactly one must
    // exist, so a load that creates nothing or creates a duplicate fails here.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PRO_REGLUTEM WHERE cod_registro = 'RCSO' AND "
                     "cod_dep = '000' AND num_esercizio = ? AND prg_riga = 0 AND prg_pag = 0 "
                     "AND dat_ult_st IS NULL",
                     {QDate::currentDate().year()})
                  .toInt(),
              1);
    EXPECT_EQ(testo("Nome_Stampante"), "Laser su LPT1:");
    EXPECT_EQ(testo("Ultima_riga"), "Azienda di prova");
    // What the load fixes and unpacks.
    const Olio::StatoRegistroOlio& s = finestra->stato();
    EXPECT_EQ(s.Campi_Stampa[0], "00010203040607080910110512");
    EXPECT_EQ(s.Lunghezze_Stampa[4], "1103404005121250");
    EXPECT_EQ(s.Tp_Doc_Scarico, "SCM");
    EXPECT_EQ(s.Gruppi_Olio[3], "OLV");
    // Comes from campo_02 of record 012 in XX_PAR_EXPORT, the field that the tests on the export
    // record change.
    EXPECT_EQ(s.Path_UpLoad, cartellaSian());
    EXPECT_EQ(s.Cod_CUAA, "RSSMRA70A01H501X");
    EXPECT_EQ(s.Tp_Operatore, 1);
    EXPECT_EQ(s.Br, "|");
    EXPECT_EQ(s.Tipo_Ordinamento, 0);
    EXPECT_EQ(s.Densita_Olio, "0,916");
    // The density is present in the shared parameters as well as in the window's state; both must
    // hold the same text, decimal comma included.
    EXPECT_EQ(parametri.Densita_Olio, "0,916");
    EXPECT_FALSE(c("Ult_Riga")->isVisible());
    // A first opening is silent: the missing progress row is created with no message and without
    // sending the user to a parameters window.
    EXPECT_TRUE(dialoghi.testi().isEmpty());
    EXPECT_TRUE(finestre.aperte.isEmpty());
}

// With row 3, page 2 and 07/03/2025 stored, the window shows those figures and proposes
// 08/03/2025, so the new period begins after the last printed day. The row is written before
// apri() because the load looks it up.
TEST_F(FinestraRegistroOlioTest, ProgressivoEsistenteProponeIlGiornoDopo) {
    ContestoSuite s = suite();
    ASSERT_TRUE(
        Scrive_su_XX_PRO_REGLUTEM(s.azienda, 0, "RCSO", "000", 2025, 3, 2, "07/03/2025").ok());
    apri();
    // The last year of the register is the year of work.
    EXPECT_EQ(testo("Anno_Sel"), "2025");
    EXPECT_EQ(testo("Rig_Ult"), "3");
    EXPECT_EQ(testo("Pag_Ult"), "2");
    EXPECT_EQ(testo("Dt_Ult_St"), "07/03/2025");
    EXPECT_EQ(testo("TData"), "08/03/2025");
    EXPECT_EQ(finestra->stato().UltRiga, 3);
    EXPECT_EQ(finestra->stato().UltPag, 2);
}

// A final print cannot go to video. Video is picked first, so choosing Definitiva has to move the
// output to the printer, disable video and open the printer choice again. Going back to Prova
// enables video but leaves the printer selected.
TEST_F(FinestraRegistroOlioTest, DefinitivaSpegneIlVideo) {
    apri();
    opzione("dstampa", 1)->click();
    EXPECT_FALSE(c("scegli")->isEnabled());
    opzione("Tstampa", 1)->click();
    EXPECT_TRUE(opzione("dstampa", 0)->isChecked());
    EXPECT_FALSE(opzione("dstampa", 1)->isEnabled());
    EXPECT_TRUE(c("scegli")->isEnabled());
    opzione("Tstampa", 0)->click();
    EXPECT_TRUE(opzione("dstampa", 1)->isEnabled());
    EXPECT_TRUE(opzione("dstampa", 0)->isChecked());
}

// Code 999 covers all the stores together and has a progress row of its own. Ticking the box
// switches to it, here row 12, page 4 and 15/03, hence a start on 16/03, and ticks
// SommaPerCategoria as well. Unticking clears that box and returns to store 000, whose row holds
// zeros and no date.
TEST_F(FinestraRegistroOlioTest, TuttiIDepositiMostraIlProgressivoDel999) {
    ContestoSuite s = suite();
    ASSERT_TRUE(Scrive_su_XX_PRO_REGLUTEM(s.azienda, 0, "RCSO", "999", QDate::currentDate().year(),
                                          12, 4, "15/03/" + anno())
                    .ok());
    apri();
    casella("TuttiIDepositi")->click();
    EXPECT_EQ(finestra->stato().Deposito_Corrente, "999");
    EXPECT_FALSE(c("Deposito_Sel")->isEnabled());
    EXPECT_TRUE(casella("SommaPerCategoria")->isEnabled());
    EXPECT_TRUE(casella("SommaPerCategoria")->isChecked());
    EXPECT_EQ(testo("Rig_Ult"), "12");
    EXPECT_EQ(testo("Pag_Ult"), "4");
    EXPECT_EQ(testo("Dt_Ult_St"), "15/03/" + anno());
    EXPECT_EQ(testo("TData"), "16/03/" + anno());

    casella("TuttiIDepositi")->click();
    EXPECT_EQ(finestra->stato().Deposito_Corrente, "000");
    EXPECT_TRUE(c("Deposito_Sel")->isEnabled());
    EXPECT_FALSE(casella("SommaPerCategoria")->isEnabled());
    EXPECT_FALSE(casella("SommaPerCategoria")->isChecked());
    EXPECT_EQ(testo("Rig_Ult"), "0");
    EXPECT_EQ(testo("Dt_Ult_St"), "");
}

// The year is checked on leaving the field and each outcome differs: 1999 keeps the focus in
// silence, 2025 loads its progress and lets the focus go, an empty field gives a message and keeps
// the focus.
TEST_F(FinestraRegistroOlioTest, CampoAnno) {
    apri();
    // Below 2000: the focus stays, no message.
    scrivi("Anno_Sel", "1999", "TDataF");
    EXPECT_EQ(fuoco(), c("Anno_Sel"));
    EXPECT_TRUE(dialoghi.testi().isEmpty());
    // An existing year reads its progress.
    ContestoSuite s = suite();
    // Written while the window is already open: leaving the year field must read the database
    // again and not rely on what was loaded at the start.
    ASSERT_TRUE(
        Scrive_su_XX_PRO_REGLUTEM(s.azienda, 0, "RCSO", "000", 2025, 3, 2, "07/03/2025").ok());
    scrivi("Anno_Sel", "2025", "TDataF");
    EXPECT_EQ(fuoco(), c("TDataF"));
    EXPECT_EQ(finestra->stato().Esercizio_Sel, 2025);
    EXPECT_EQ(finestra->stato().Stato_Es_Mag, "A");
    EXPECT_EQ(testo("Rig_Ult"), "3");
    EXPECT_EQ(testo("TData"), "08/03/2025");
    // Empty: the year 0 does not exist.
    scrivi("Anno_Sel", "", "TDataF");
    EXPECT_EQ(fuoco(), c("Anno_Sel"));
    // A count of one also proves that the earlier steps, 1999 and 2025, raised no message.
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              "L'esercizio Selezionato non esiste su q/.Impossibile proseguire");
    EXPECT_EQ(dialoghi.voci()[0].titolo, finestra->windowTitle());
}

// Entering an empty year field fills in the current year and selects it, so that typing replaces
// it at once.
TEST_F(FinestraRegistroOlioTest, AnnoVuotoRiceveLAnnoCorrente) {
    apri();
    // The focus goes elsewhere first, because Qt sends no focus-in event to a widget that already
    // has the focus. The field is then cleared from outside and is still empty when the focus
    // arrives.
    c("Deposito_Sel")->setFocus();
    QApplication::processEvents();
    auto* campo = c<QLineEdit>("Anno_Sel");
    campo->clear();
    campo->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(campo->text(), anno());
    EXPECT_EQ(campo->selectedText(), anno());
    EXPECT_EQ(testo("pannello"), "Esercizio di lavoro");
}

// The last operation number is asked for when start and end are the same day. From 10/03 to 10/03
// the field appears; moving the end to 11/03 hides it and turns the typed 5 into 0, so no stale
// number stays behind in a hidden field.
TEST_F(FinestraRegistroOlioTest, UltimaOperazioneSoloSuUnGiorno) {
    apri();
    scrivi("TData", "10/03/2025", "TDataF");
    scrivi("TDataF", "10/03/2025", "TData");
    EXPECT_TRUE(c("Ult_Riga")->isVisible());
    EXPECT_TRUE(c("Lb_Ult_Riga")->isVisible());
    scrivi("Ult_Riga", "5", "TData");
    EXPECT_EQ(testo("Ult_Riga"), "5");
    scrivi("TDataF", "11/03/2025", "TData");
    EXPECT_FALSE(c("Ult_Riga")->isVisible());
    EXPECT_FALSE(c("Lb_Ult_Riga")->isVisible());
    EXPECT_EQ(testo("Ult_Riga"), "0");
    // The year field is not touched in this test, so in a run outside 2025 this value can come
    // from the typed dates alone.
    EXPECT_EQ(finestra->stato().Esercizio_Sel, 2025);
    EXPECT_EQ(finestra->stato().DataFin, "20250311");
    EXPECT_TRUE(dialoghi.testi().isEmpty());
}

// Reversed dates are reported as soon as the end field is left, with the focus on the start. The
// check made by CmdOK is a separate one, with another wording and the focus on TDataF.
TEST_F(FinestraRegistroOlioTest, DataFinalePrimaDellIniziale) {
    apri();
    scrivi("TData", "01/04/2025", "TDataF");
    scrivi("TDataF", "31/03/2025", "TData");
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo, "La Data Finale deve essere superiore alla data Iniziale");
    EXPECT_EQ(fuoco(), c("TData"));
    // The end date is taken all the same.
    EXPECT_EQ(finestra->stato().DataFin, "20250331");
}

// The end date is written first because it takes the place of a start made of zeros: DataIni
// becomes 20250320, the end in the year-month-day form used by the state.
TEST_F(FinestraRegistroOlioTest, DataInizialeDiZeriPartaDallaFinale) {
    apri();
    scrivi("TDataF", "20/03/2025", "TData");
    scrivi("TData", "00/00/0000", "TDataF");
    EXPECT_EQ(finestra->stato().DataIni, "20250320");
}

TEST_F(FinestraRegistroOlioTest, SeparatoreDiCampo) {
    apri();
    opzione("dstampa", 2)->click();
    EXPECT_TRUE(c("Sep_Campo")->isEnabled());
    EXPECT_FALSE(c("scegli")->isEnabled());
    struct Caso {
        const char* scritto;
        const char* mostrato;
        QString separatore;
        bool rifiutato;
    };
    // The rows share one window, so their order matters. 9 gives a tab, an empty field goes back
    // to 124 and '|', 59 gives ';'. 300 is refused: the text stays on screen while Br keeps the
    // ';' of the row before.
    const std::vector<Caso> casi{{"9", "9", "\t", false},
                                 {"", "124", "|", false},
                                 {"59", "59", ";", false},
                                 {"300", "300", ";", true}};
    for (const Caso& k : casi) {
        dialoghi.svuota();
        // Moving the focus on to TData is what triggers the check; for the refused value the
        // window has to bring it back to Sep_Campo.
        scrivi("Sep_Campo", QString::fromLatin1(k.scritto), "TData");
        EXPECT_EQ(testo("Sep_Campo"), k.mostrato) << k.scritto;
        EXPECT_EQ(finestra->stato().Br, k.separatore) << k.scritto;
        if (k.rifiutato) {
            ASSERT_EQ(dialoghi.voci().size(), 1);
            EXPECT_EQ(dialoghi.voci()[0].testo, "Valore non ammesso.");
            EXPECT_EQ(dialoghi.voci()[0].titolo, "Errore");
            EXPECT_EQ(fuoco(), c("Sep_Campo"));
        } else {
            EXPECT_TRUE(dialoghi.testi().isEmpty()) << k.scritto;
        }
    }
    opzione("dstampa", 0)->click();
    EXPECT_FALSE(c("Sep_Campo")->isEnabled());
}

// A summary alone cannot be a final print: ticking the box moves the choice from Definitiva to
// Prova and locks Definitiva. Unticking unlocks it but does not restore it, so a final print has
// to be chosen again on purpose.
TEST_F(FinestraRegistroOlioTest, SoloRiepilogoSceglieProva) {
    apri();
    opzione("Tstampa", 1)->click();
    casella("Solo_Riepilogo")->click();
    EXPECT_TRUE(opzione("Tstampa", 0)->isChecked());
    EXPECT_FALSE(opzione("Tstampa", 1)->isEnabled());
    casella("Solo_Riepilogo")->click();
    EXPECT_TRUE(opzione("Tstampa", 1)->isEnabled());
    EXPECT_TRUE(opzione("Tstampa", 0)->isChecked());
}

// The two filters exclude each other, yet unlike a pair of radio buttons both may be off, which
// the last click checks.
TEST_F(FinestraRegistroOlioTest, BiologicoEConversioneSiEscludono) {
    apri();
    casella("Solo_Bio")->click();
    casella("Solo_Conv")->click();
    EXPECT_FALSE(casella("Solo_Bio")->isChecked());
    EXPECT_TRUE(casella("Solo_Conv")->isChecked());
    casella("Solo_Bio")->click();
    EXPECT_FALSE(casella("Solo_Conv")->isChecked());
    casella("Solo_Bio")->click();
    EXPECT_FALSE(casella("Solo_Bio")->isChecked());
    EXPECT_FALSE(casella("Solo_Conv")->isChecked());
}

// campo_07 of record 009 is read as flags by position. A 1 in first place alone ticks
// TuttiIDepositi and moves to store 999; with the second and seventh places set too,
// SommaPerCategoria and Stampa_Dop_Igt are ticked as well.
TEST_F(FinestraRegistroOlioTest, OpzioniDelRecord009) {
    struct Caso {
        QString campo07;
        bool tutti;
        bool somma;
        bool dop;
        QString deposito;
    };
    // In the first row SommaPerCategoria must stay off, although a click on TuttiIDepositi would
    // tick it: the stored flag wins over that side effect.
    const std::vector<Caso> casi{
        {QStringLiteral("10") + QString(28, u'0'), true, false, false, "999"},
        {QStringLiteral("1100001") + QString(23, u'0'), true, true, true, "999"},
        {QString(30, u'0'), false, false, false, "000"},
        // Blank: the boxes keep their state.
        {QString(), false, false, false, "000"},
    };
    for (const Caso& k : casi) {
        esegui(azienda, "UPDATE XX_PAR_REGLUTEM SET campo_07 = ? WHERE cod_rec = '009'",
               {k.campo07});
        apri();
        EXPECT_EQ(casella("TuttiIDepositi")->isChecked(), k.tutti) << k.campo07.toStdString();
        EXPECT_EQ(casella("SommaPerCategoria")->isChecked(), k.somma) << k.campo07.toStdString();
        EXPECT_EQ(casella("Stampa_Dop_Igt")->isChecked(), k.dop) << k.campo07.toStdString();
        EXPECT_EQ(finestra->stato().Deposito_Corrente, k.deposito) << k.campo07.toStdString();
        // Expected for the blank field too, where there is no character to take the flag from.
        EXPECT_EQ(finestra->stato().Fl_Riga_Stacco, "0");
        finestra.reset();
    }
}

// The additional heading is taken from campo_07 of record 017 and the producer code from campo_06
// of record 009, both during the load, so the rows are prepared before apri().
TEST_F(FinestraRegistroOlioTest, IntestazioneAggiuntivaEProduttore) {
    esegui(azienda, "INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_07) VALUES "
                    "('017', 'MOLITURA', 'OLEIFICIO DEMO - REG. N. 1')");
    esegui(azienda, "UPDATE XX_PAR_REGLUTEM SET campo_06 = 'ABC123' WHERE cod_rec = '009'");
    apri();
    EXPECT_EQ(finestra->stato().Int_Agg, "OLEIFICIO DEMO - REG. N. 1");
    EXPECT_EQ(finestra->stato().Codice_Produttore, "ABC123");
}

TEST_F(FinestraRegistroOlioTest, Record009MancanteCreatoEParametriApertiUnaVolta) {
    esegui(azienda, "DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'");
    finestre.modali.insert(kFinestraPar_ROli, [](const Apertura&) { return QVariant(); });
    apri();
    EXPECT_EQ(finestre.aperte, QStringList{kFinestraPar_ROli});
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'").toInt(), 1);
    // Values of the record just created: the first document type is filled in, while the first oil
    // group is left empty.
    EXPECT_EQ(finestra->stato().Tp_Doc_Diba[0], "061");
    EXPECT_EQ(finestra->stato().Gruppi_Olio[0], "");
    EXPECT_TRUE(dialoghi.testi().isEmpty());
}

// With the record gone again after the parameters window, the load cannot continue. It must report
// one error and close, and not open the parameters a second time.
TEST_F(FinestraRegistroOlioTest, RecordAncoraMancanteChiudeLaFinestra) {
    esegui(azienda, "DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'");
    // The parameters window leaves without the record (deleted meanwhile).
    finestre.modali.insert(kFinestraPar_ROli, [this](const Apertura&) {
        esegui(azienda, "DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'");
        return QVariant();
    });
    finestra = std::make_unique<FrmZqRegOli>(contestoFinestra());
    // The window closes itself here while the smart pointer still owns it. Without this line Qt
    // could delete it on closing, and both isVisible() below and the pointer's own release would
    // touch a dead object.
    finestra->setAttribute(Qt::WA_DeleteOnClose, false);
    finestra->show();
    // Runs the event loop for 20 ms, so that work the window queues while being shown is done
    // before the checks.
    QTest::qWait(20);
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(finestre.aperte, QStringList{kFinestraPar_ROli});
    EXPECT_TRUE(unErroreDi("Form_Load_su Q_OLRECS"));
}

// Unlike 009, a missing 013 record does not involve the user: it is created empty, with no
// parameters window and no message, and the document type for unloading is blank.
TEST_F(FinestraRegistroOlioTest, Record013MancanteCreatoVuoto) {
    esegui(azienda, "DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '013'");
    apri();
    EXPECT_EQ(finestra->stato().Tp_Doc_Scarico, "");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '013'").toInt(), 1);
    EXPECT_TRUE(finestre.aperte.isEmpty());
    EXPECT_TRUE(dialoghi.testi().isEmpty());
}

TEST_F(FinestraRegistroOlioTest, RecordExportMancanteApreIParametriUnaVolta) {
    struct Caso {
        const char* sql;
        bool creato;
    };
    // A missing record, and a missing table (the reader's answer 2): the parameters window
    // creates what is missing.
    const std::vector<Caso> casi{{"DELETE FROM XX_PAR_EXPORT", true},
                                 {"DROP TABLE XX_PAR_EXPORT", true},
                                 {"DELETE FROM XX_PAR_EXPORT", false}};
    // The third round can delete the record again because the second one left the table recreated
    // and filled. Moving the rows around would break this, since a DELETE right after the DROP
    // would find no table.
    for (const Caso& k : casi) {
        esegui(azienda, QString::fromLatin1(k.sql));
        // finestre and dialoghi outlive the window, so they are emptied in each round; otherwise
        // the second round would list two openings where one is expected.
        finestre.aperte.clear();
        dialoghi.svuota();
        finestre.modali.insert(kFinestraQ_OlPaEx, [this, k](const Apertura&) {
            if (k.creato) {
                ContestoSuite s = suite();
                // Must come before the INSERT: after DROP TABLE there is nothing to insert into
                // until the tables are created again.
                Crea_Tabelle_Import_Export(s);
                esegui(azienda, "INSERT INTO XX_PAR_EXPORT (cod_rec, campo_02) VALUES ('012', ?)",
                       {cartellaSian()});
            }
            return QVariant();
        });
        finestra = std::make_unique<FrmZqRegOli>(contestoFinestra());
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
        finestra->show();
        QTest::qWait(20);
        EXPECT_EQ(finestre.aperte, QStringList{kFinestraQ_OlPaEx}) << k.sql;
        // The window survives only if the record is there after the parameters window. In the last
        // round it is not, so the load ends with the error and the window closes.
        EXPECT_EQ(finestra->isVisible(), k.creato) << k.sql;
        if (k.creato) {
            EXPECT_EQ(finestra->stato().Path_UpLoad, cartellaSian());
            EXPECT_TRUE(dialoghi.testi().isEmpty());
        } else {
            EXPECT_TRUE(unErroreDi("Form_Load_su Q_OLRECS"));
        }
        finestra.reset();
    }
}

// The lambda plays the user who edits records 009 and 012 in the parameters window. When it
// returns, the register window has to read both again: the leading 1 of campo_07 ticks
// TuttiIDepositi and switches the store to 999, and the producer code and upload folder follow.
TEST_F(FinestraRegistroOlioTest, ParametriRegistroRiletti) {
    apri();
    EXPECT_FALSE(casella("TuttiIDepositi")->isChecked());
    finestre.modali.insert(kFinestraPar_ROli, [this](const Apertura&) {
        esegui(azienda,
               "UPDATE XX_PAR_REGLUTEM SET campo_07 = ?, campo_06 = 'P01' WHERE "
               "cod_rec = '009'",
               {QStringLiteral("1") + QString(29, u'0')});
        esegui(azienda, "UPDATE XX_PAR_EXPORT SET campo_02 = 'altra/' WHERE cod_rec = '012'");
        return QVariant();
    });
    c<QPushButton>("Cmd_Par")->click();
    EXPECT_EQ(finestre.aperte, QStringList{kFinestraPar_ROli});
    EXPECT_TRUE(casella("TuttiIDepositi")->isChecked());
    EXPECT_FALSE(casella("SommaPerCategoria")->isChecked());
    EXPECT_EQ(finestra->stato().Deposito_Corrente, "999");
    EXPECT_EQ(finestra->stato().Codice_Produttore, "P01");
    EXPECT_EQ(finestra->stato().Path_UpLoad, "altra/");
}

// Same rereading after the telematic parameters window. Record 009 is changed too, because the
// return from Cmd_Pro must refresh it along with record 012.
TEST_F(FinestraRegistroOlioTest, ProgressiviInviiRileggonoIl009EIl012) {
    apri();
    finestre.modali.insert(kFinestraQ_OlPaEx, [this](const Apertura&) {
        esegui(azienda, "UPDATE XX_PAR_REGLUTEM SET campo_06 = 'P02' WHERE cod_rec = '009'");
        esegui(azienda, "UPDATE XX_PAR_EXPORT SET campo_02 = 'altra/' WHERE cod_rec = '012'");
        return QVariant();
    });
    c<QPushButton>("Cmd_Pro")->click();
    EXPECT_EQ(finestre.aperte, QStringList{kFinestraQ_OlPaEx});
    EXPECT_EQ(finestra->stato().Codice_Produttore, "P02");
    // The telematic parameters just edited are the window's copy.
    EXPECT_EQ(finestra->stato().Path_UpLoad, "altra/");
}

TEST_F(FinestraRegistroOlioTest, FineLavoroChiude) {
    apri();
    c<QPushButton>("CmdExit")->click();
    EXPECT_FALSE(finestra->isVisible());
}

// The setting is written before apri() because the order is read during the load. With 1 the time
// drops out of the label; the first-use test shows 0 as the order when this test's setting is not
// written.
TEST_F(FinestraRegistroOlioTest, OrdinamentoDalleImpostazioni) {
    IniFile(suiteStato->fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("Tipo_Ordinamento"), QStringLiteral("1"));
    apri();
    EXPECT_EQ(testo("Lb_Ordinamento"), "Ordinamento per Data - Progr.Movimento");
    EXPECT_EQ(finestra->stato().Tipo_Ordinamento, 1);
}

// With no manual to be found, the button must answer with one message that names the file. Just
// its beginning is compared, so the rest of the text may change.
TEST_F(FinestraRegistroOlioTest, ManualeDellaProcedura) {
    apri();
    c<QPushButton>("Help")->click();
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_TRUE(
        dialoghi.voci()[0].testo.startsWith("il manuale <Q_OLRECS.pdf> non è stato trovato"))
        << dialoghi.voci()[0].testo.toStdString();
}

} // namespace
