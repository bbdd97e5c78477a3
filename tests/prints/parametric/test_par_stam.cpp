/*
 * Checks the editor of print definitions, first through the free functions of SelezioneCampiStampa
 * and then through the Par_Stam window. A selection is a string of two-digit field codes in the
 * order they were ticked, and a saved definition keeps beside it a string of two-digit widths in
 * that same order and one of three-digit price lists. The window tests prepare the database, open
 * the editor, work its controls and then compare the messages and the stored columns. Answers to
 * questions are queued before the click that asks them, because the click runs the whole action.
 */
#include "prints/AmbienteParametriStampe.h"

#include "prints/parametric/windows/Par_Stam.h"
#include "prints/parametric/windows/SelezioneCampiStampa.h"
#include "prints/parametric/windows/StampePredefinite.h"
#include "support/ControlliDiProva.h"

#include <QLabel>
#include <QPushButton>

namespace {

TEST(SelezioneCampiStampa, SpunteInOrdineEtrentesimoPrimoRifiutato) {
    using SelezioneCampiStampa::spunta;
    // The string is read in pairs and each pair equal to the code is taken out: 05 01 03 01
    // without 01 leaves 05 03.
    EXPECT_EQ(SelezioneCampiStampa::Cerca_Index("05010301", 1), "0503");
    EXPECT_EQ(spunta("0501", 3, true).campiSel, "050103");
    // Ticking a code that is already there moves it to the end and doesn't repeat it.
    EXPECT_EQ(spunta("050103", 5, true).campiSel, "010305");
    EXPECT_EQ(spunta("050103", 1, false).campiSel, "0503");

    // Thirty codes make 60 characters and are the limit. Cut to 58 there are 29, so code 45 still
    // fits as the thirtieth.
    QString trenta;
    for (int c = 0; c < 30; ++c)
        trenta += dueCifre(c);
    const auto rifiutata = spunta(trenta, 45, true);
    EXPECT_FALSE(rifiutata.accettata);
    EXPECT_EQ(rifiutata.campiSel, trenta);
    EXPECT_TRUE(spunta(trenta.left(58), 45, true).accettata);
    EXPECT_EQ(SelezioneCampiStampa::pannelloSelezioni(1, "0503"), "01 - Selezioni Correnti:05-03-");
}

TEST(SelezioneCampiStampa, LarghezzeEListiniSalvati) {
    // An empty width counts as zero. Both become "01" with the zero flag set, so a saved width is
    // never 00 and keeps its two digits.
    const struct {
        const char* testo;
        const char* salvato;
        bool zero;
    } larghezze[] = {{"7", "07", false},
                     {"12", "12", false},
                     {"0", "01", true},
                     {"", "01", true},
                     {"00", "01", true}};
    for (const auto& l : larghezze) {
        const auto esito = SelezioneCampiStampa::larghezzaInUscita(l.testo);
        EXPECT_EQ(esito.testo, l.salvato) << l.testo;
        EXPECT_EQ(esito.zero, l.zero) << l.testo;
    }
    // Three digits per list keep the saved string aligned; an empty one is stored as "000".
    EXPECT_EQ(SelezioneCampiStampa::listinoSalvato(""), "000");
    EXPECT_EQ(SelezioneCampiStampa::listinoSalvato("12"), "012");
    EXPECT_EQ(SelezioneCampiStampa::listinoSalvato("ABC"), "ABC");
}

TEST(SelezioneCampiStampa, ControlliDelSalvataggioNelLoroOrdine) {
    const QString listino = QStringLiteral("La selezione degli Sconti sul listini e/o % Ricarico "
                                           "Presunto sono ammesse solo in presenza di un listino "
                                           "selezionato");
    const QString contratto = QStringLiteral("La selezione del valore merce da Contratto va "
                                             "abbinata alla selezione del <Valore scarichi "
                                             "clienti> della riga");
    const QString venduto = QStringLiteral(
        "La selezione del <Costo del Venduto> va abbinata alla selezione  degli <Scarichi "
        "Clienti>, <Valore Scarichi> e di uno dei seguenti elementi:<Ultimo Costo Acq>, <Costo "
        "Standard>, <Listino>");
    // Codes 35 and 36 need a price list, here 30 or 34. Code 41 needs 85. Code 42 needs 84 and 85
    // together with one of 22, 30 or 93, so "428485" lacks the cost and "429385" lacks 84. The
    // order of the codes doesn't matter. The last number is the code of the box to focus, with -1
    // in the case of the missing name.
    const struct {
        const char* nome;
        const char* campi;
        QString messaggio; // "" saves
        int fuoco;
    } casi[] = {
        {"", "01", "L'intestazione della Stampa non può essere nulla", -1},
        {"X", "", "Occorre selezionare almeno un campo in stampa", 0},
        {"X", "0135", listino, 36},
        {"X", "3601", listino, 36},
        {"X", "3035", "", 0},
        {"X", "013436", "", 0},
        {"X", "41", contratto, 85},
        {"X", "4185", "", 0},
        {"X", "42848593", "", 0},
        {"X", "42848522", "", 0},
        {"X", "42308584", "", 0},
        {"X", "428485", venduto, 22},
        {"X", "429385", venduto, 22},
        {"X", "3541", listino, 36}, // the first failing check speaks
    };
    for (const auto& caso : casi) {
        const auto rifiuto = SelezioneCampiStampa::controllaSalvataggio(caso.nome, caso.campi);
        // An empty optional means the save may go on, which the table writes as an empty message.
        EXPECT_EQ(rifiuto ? rifiuto->messaggio : QString(), caso.messaggio) << caso.campi;
        if (rifiuto) {
            EXPECT_EQ(rifiuto->codiceFuoco, caso.fuoco) << caso.campi;
        }
    }
}

class EditorStampe : public AmbienteParametriStampe {
protected:
    std::unique_ptr<Par_Stam> finestra;

    // Call it after the rows and captions are in the database, because the window reads them when
    // it opens. An empty name opens the editor for a new definition.
    void apri(const QString& nome = QString()) {
        Apertura apertura;
        apertura.Tipo_Lavoro = QStringLiteral("0");
        apertura.Filtro_Lista = nome;
        finestra = std::make_unique<Par_Stam>(contesto(apertura), lista());
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QCheckBox* casella(int codice) {
        return c<QCheckBox>(QStringLiteral("Stampa1_%1").arg(codice));
    }
    QLineEdit* larghezza(int codice) { return c<QLineEdit>(QStringLiteral("Lc_A_%1").arg(codice)); }
    QLineEdit* listino(int k) { return c<QLineEdit>(QStringLiteral("N_Lis_%1").arg(k)); }
    void nome(const QString& testo) { c<QLineEdit>("Intesta_Stampa")->setText(testo); }
    // Clicks toggle: a code that is already ticked gets unticked, and the order of the list is the
    // order of selection.
    void spunta(std::initializer_list<int> codici) {
        for (int codice : codici)
            casella(codice)->click();
    }
    void salva() { c<QPushButton>("Cmd_Salva")->click(); }
};

TEST_F(EditorStampe, CodiciNellOrdineDiSpuntaEListiniVuotiA000) {
    apri();
    nome("prova ordine");
    spunta({5, 1, 3});
    EXPECT_EQ(finestra->campiSelezionati(), "050103");
    // The first click takes 01 out and the second puts it back at the end, so 050103 becomes
    // 050301.
    spunta({1, 1});
    EXPECT_EQ(finestra->campiSelezionati(), "050301");
    EXPECT_EQ(c<QLabel>("pannello")->text(), "01 - Selezioni Correnti:05-03-01-");
    salva();
    EXPECT_EQ(testi(), QStringList{"Inserita la nuova stampa nella lista"});
    EXPECT_EQ(colonnaStampa("riga_campi", "PROVA ORDINE").toString(), "050301");
    // The widths follow the order of the codes, not of the boxes: 05 has 20, 03 has 03 and 01 has
    // 15.
    EXPECT_EQ(colonnaStampa("len_campi", "PROVA ORDINE").toString(), "200315");
    // Five price lists of three digits each, all left blank.
    EXPECT_EQ(colonnaStampa("riga_fil", "PROVA ORDINE").toString(), QString(15, '0'));
}

TEST_F(EditorStampe, IlTrentunesimoCampoRestaSenzaSpunta) {
    apri();
    for (int codice = 0; codice < 30; ++codice)
        casella(codice)->click();
    // The click ticks the box before the limit is checked, so the refusal has to take the tick
    // back or the box would disagree with the selection.
    casella(45)->click();
    EXPECT_EQ(testi(), QStringList{SelezioneCampiStampa::kMassimoCampi});
    EXPECT_FALSE(casella(45)->isChecked());
    EXPECT_EQ(finestra->campiSelezionati().size(), 60);
    EXPECT_FALSE(finestra->campiSelezionati().contains("45"));
}

TEST_F(EditorStampe, LarghezzaInUscitaDalCampo) {
    apri();
    scriviELascia(*finestra, "Lc_A_5", "7", "Intesta_Stampa");
    EXPECT_EQ(larghezza(5)->text(), "07");
    EXPECT_TRUE(testi().isEmpty());
    // The correction to "01" doesn't let the field go: the message is shown and the focus returns
    // to it.
    scriviELascia(*finestra, "Lc_A_5", "0", "Intesta_Stampa");
    EXPECT_EQ(testi(), QStringList{SelezioneCampiStampa::kLarghezzaZero});
    EXPECT_EQ(larghezza(5)->text(), "01");
    EXPECT_EQ(QApplication::focusWidget(), larghezza(5));
}

TEST_F(EditorStampe, ApreUnaStampaSalvataESovrascrittaSoloConSi) {
    // Read in step, the strings give code 01 width 15, 92 width 12 and 22 width 09. The price
    // lists are 001 and 002, and the three that the string doesn't cover open blank.
    definizione("DATI", "019222", "151209", "001002");
    apri("DATI");
    EXPECT_EQ(c<QLineEdit>("Intesta_Stampa")->text(), "DATI");
    EXPECT_EQ(finestra->campiSelezionati(), "019222");
    for (int codice : {1, 92, 22})
        EXPECT_TRUE(casella(codice)->isChecked()) << codice;
    EXPECT_FALSE(casella(0)->isChecked());
    EXPECT_EQ(larghezza(1)->text(), "15");
    EXPECT_EQ(larghezza(92)->text(), "12");
    EXPECT_EQ(larghezza(0)->text(), "04"); // the catalogue's width
    EXPECT_EQ(listino(0)->text(), "001");
    EXPECT_EQ(listino(1)->text(), "002");
    EXPECT_EQ(listino(2)->text(), "");

    // Unticks 92 in the window. The refused overwrite must leave it in the stored row.
    spunta({92});
    a.dialoghi.rispondi(false);
    salva();
    EXPECT_EQ(colonnaStampa("riga_campi", "DATI").toString(), "019222");
    EXPECT_EQ(testi(), QStringList{"La Stampa <DATI> già esiste in archivio.\n\rVuoi "
                                   "Sovrascriverla ?"});
    EXPECT_EQ(a.dialoghi.voci().last().titolo, "Salva Stampa");

    // The selection still lacks 92 after the refusal, so the new codes follow 0122. The blank
    // price lists are written as 000, which fills the string to 15 digits.
    spunta({84, 85, 93});
    a.dialoghi.rispondi(true);
    salva();
    EXPECT_EQ(colonnaStampa("riga_campi", "DATI").toString(), "0122848593");
    EXPECT_EQ(colonnaStampa("len_campi", "DATI").toString(), "1509081010");
    EXPECT_EQ(colonnaStampa("riga_fil", "DATI").toString(), "001002000000000");

    // Another name inserts another definition and leaves the first.
    nome("DATI BIS");
    salva();
    EXPECT_EQ(colonnaStampa("riga_campi", "DATI BIS").toString(), "0122848593");
    EXPECT_EQ(colonnaStampa("riga_campi", "DATI").toString(), "0122848593");
    // Both queued answers were used, one for each overwrite of DATI.
    EXPECT_EQ(a.dialoghi.risposteResidue(), 0);
}

TEST_F(EditorStampe, RifiutiDelSalvataggioNonScrivono) {
    apri();
    nome("SCONTI");
    spunta({35});
    salva();
    // With 35 gone the price list check passes, and the save now stops at the cost of sales check,
    // since 42, 84 and 85 are there without 22, 30 or 93.
    spunta({42, 84, 85});
    casella(35)->click();
    salva();
    EXPECT_EQ(testi().size(), 2);
    EXPECT_TRUE(testi().at(0).startsWith("La selezione degli Sconti sul listini"));
    EXPECT_TRUE(testi().at(1).startsWith("La selezione del <Costo del Venduto>"));
    EXPECT_EQ(QApplication::focusWidget(), casella(22));
    // A null column here means that no row has that name.
    EXPECT_TRUE(colonnaStampa("des_sta", "SCONTI").isNull());
}

TEST_F(EditorStampe, InserimentoRifiutatoDalDatabaseNonDiceInserita) {
    // The trigger makes the insert fail inside the database, after the editor's own checks have
    // passed. The single message must be the error, with no notice of insertion.
    a.esegui("CREATE TRIGGER rifiuta_stampa BEFORE INSERT ON XX_PAR_STAMPE "
             "BEGIN SELECT RAISE(ABORT, 'stampa rifiutata'); END");
    apri();
    nome("NUOVA");
    spunta({1});
    salva();
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi().at(0).startsWith(
        "Si è verificato il seguente errore nella Sub Scrive_su_XX_PAR_STAMPE :"));
    EXPECT_TRUE(testi().at(0).contains("stampa rifiutata"));
    EXPECT_TRUE(colonnaStampa("des_sta", "NUOVA").isNull());
}

// A refused overwrite or removal is reported and looks undone: the row and the ticks stay.
TEST_F(EditorStampe, SovrascritturaEdEliminazioneRifiutate) {
    definizione("FERMA", "0102", "0415");
    a.esegui("CREATE TRIGGER ferma_aggiorna BEFORE UPDATE ON XX_PAR_STAMPE "
             "BEGIN SELECT RAISE(ABORT, 'aggiornamento rifiutato'); END");
    a.esegui("CREATE TRIGGER ferma_elimina BEFORE DELETE ON XX_PAR_STAMPE "
             "BEGIN SELECT RAISE(ABORT, 'eliminazione rifiutata'); END");
    apri("FERMA");
    spunta({3});
    a.dialoghi.rispondi(true);
    salva();
    a.dialoghi.rispondi(true);
    c<QPushButton>("Elimina")->click();
    const QStringList t = testi();
    // Each action asks first and then fails, so the questions are at 0 and 2 and the errors at 1
    // and 3.
    ASSERT_EQ(t.size(), 4);
    EXPECT_TRUE(t.at(1).startsWith("Si è verificato il seguente errore nella Sub "
                                   "Scrive_su_XX_PAR_STAMPE :"));
    EXPECT_TRUE(t.at(1).contains("aggiornamento rifiutato"));
    EXPECT_TRUE(t.at(3).contains("eliminazione rifiutata"));
    EXPECT_EQ(colonnaStampa("riga_campi", "FERMA").toString(), "0102");
    EXPECT_TRUE(casella(1)->isChecked());
    // The selection keeps the 03 that was ticked but could not be saved.
    EXPECT_EQ(finestra->campiSelezionati(), "010203");
}

TEST_F(EditorStampe, UnNomeCheNonEsisteApreLEditorVuoto) {
    apri("MAI SALVATA");
    EXPECT_EQ(c<QLineEdit>("Intesta_Stampa")->text(), "");
    EXPECT_TRUE(finestra->campiSelezionati().isEmpty());
    // Without a stored row the width comes from the catalogue.
    EXPECT_EQ(larghezza(2)->text(), "40");
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(EditorStampe, NomeLarghezzePredefiniteECancellaSelezioni) {
    definizione("LARGA", "0230", "9907", "005");
    apri("LARGA");
    // Leaving the field trims the name and puts it in capitals.
    scriviELascia(*finestra, "Intesta_Stampa", "  larga bis ", "Lc_A_0");
    EXPECT_EQ(c<QLineEdit>("Intesta_Stampa")->text(), "LARGA BIS");
    // The "|" is refused while typing. The letters stay small because the field hasn't been left
    // yet.
    QTest::keyClicks(c<QLineEdit>("Intesta_Stampa"), "a|b");
    EXPECT_EQ(c<QLineEdit>("Intesta_Stampa")->text(), "LARGA BISab");

    c<QPushButton>("Canc_st")->click();
    EXPECT_TRUE(finestra->campiSelezionati().isEmpty());
    EXPECT_FALSE(casella(2)->isChecked());
    EXPECT_FALSE(casella(30)->isChecked());
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(listino(k)->text(), "000") << k;
    EXPECT_EQ(larghezza(2)->text(), "99"); // widths stay
    EXPECT_EQ(c<QLineEdit>("Intesta_Stampa")->text(), "LARGA BISab");

    // This button puts back the catalogue widths, so code 2 goes from the stored 99 to 40.
    c<QPushButton>("Lc_A_Ok")->click();
    const struct {
        int codice;
        const char* larghezza;
    } predefinite[] = {{2, "40"}, {30, "07"}, {4, "90"}, {37, "80"}, {94, "02"}};
    for (const auto& p : predefinite)
        EXPECT_EQ(larghezza(p.codice)->text(), p.larghezza) << p.codice;
    EXPECT_TRUE(testi().isEmpty());
}

// The built-in "DATI CONTABILI DA ARTICOLI" opened by name, code 93 added and overwritten.
TEST_F(EditorStampe, PredefinitaConUnCodiceInPiu) {
    const auto& p = StampePredefinite::kStampe[2];
    definizione(p.nome, p.riga_campi, p.len_campi);
    apri(p.nome);
    const DefinizioneStampa d = StampePredefinite::definizione(p);
    for (int k = 0; k < d.numeroColonne(); ++k) {
        EXPECT_TRUE(casella(d.codice(k))->isChecked()) << d.codice(k);
        // Column k has its width in the two characters from 2 x k, just as its code has in the
        // other string.
        EXPECT_EQ(larghezza(d.codice(k))->text(), d.len_campi.mid(2 * k, 2)) << d.codice(k);
    }
    spunta({93});
    a.dialoghi.rispondi(true);
    salva();
    EXPECT_EQ(testi(), QStringList{"La Stampa <DATI CONTABILI DA ARTICOLI> già esiste in "
                                   "archivio.\n\rVuoi Sovrascriverla ?"});
    // Code 93 goes last and its width 10 goes last too, so both strings grow to 16 pairs.
    EXPECT_EQ(colonnaStampa("riga_campi", p.nome).toString(), "00010392717222747576778889909193");
    EXPECT_EQ(colonnaStampa("len_campi", p.nome).toString(), "03150208040310081008100810081010");
}

TEST_F(EditorStampe, DidascalieDeiCampiLiberiDelHost) {
    // "Lotto interno" is cut to nine characters before the suffix, while "Litri alcol" keeps its
    // eleven. Boxes whose field has no caption keep their own text, and the field number is not
    // the code: field 5 belongs to box 43.
    didascalia("des_campo_libero5", "Lotto interno");
    didascalia("des_campo_libero1", "Note");
    didascalia("qta_campo_libero14", "Litri alcol");
    apri();
    EXPECT_EQ(casella(43)->text(), "Lotto int-(CL.5*)");
    EXPECT_EQ(casella(37)->text(), "Note-(CL.1*)");
    EXPECT_EQ(casella(95)->text(), "Litri alcol-(CL.14*)");
    EXPECT_EQ(casella(38)->text(), "Des.Campo L.2(*)");
    EXPECT_EQ(casella(99)->text(), "Des.Campo L.6(*)");
}

TEST_F(EditorStampe, EliminaDopoLaDomandaEToglieLeSpunte) {
    definizione("VECCHIA", "0102", "0415");
    apri("VECCHIA");
    // Answering no must leave both the row and the ticks.
    a.dialoghi.rispondi(false);
    c<QPushButton>("Elimina")->click();
    EXPECT_FALSE(colonnaStampa("des_sta", "VECCHIA").isNull());
    EXPECT_TRUE(casella(1)->isChecked());

    a.dialoghi.rispondi(true);
    c<QPushButton>("Elimina")->click();
    EXPECT_TRUE(colonnaStampa("des_sta", "VECCHIA").isNull());
    EXPECT_FALSE(casella(1)->isChecked());
    EXPECT_TRUE(finestra->campiSelezionati().isEmpty());
    // The name survives the removal while the ticks and price lists are reset. The next Elimina
    // therefore looks for a row that is gone, and the next save stops for lack of fields.
    EXPECT_EQ(c<QLineEdit>("Intesta_Stampa")->text(), "VECCHIA");
    EXPECT_EQ(listino(4)->text(), "000");
    EXPECT_EQ(a.dialoghi.voci().at(1).testo, "Vuoi Eliminare la Stampa <VECCHIA>\n\rdalla lista ?");
    EXPECT_EQ(a.dialoghi.voci().at(1).titolo, "Elimina Stampa");

    c<QPushButton>("Elimina")->click();
    EXPECT_EQ(testi().last(), "La stampa indicata non esiste.");
    salva();
    EXPECT_EQ(testi().last(), "Occorre selezionare almeno un campo in stampa");
}

TEST_F(EditorStampe, ListinoDallaListaEControllatoInUscita) {
    a.esegui("INSERT INTO PZ_LISTINI (cod_listino, des_listino) VALUES ('001', 'Listino base')");
    apri();
    // The answer the list will give when F6 opens it. The field takes just the code before the
    // separator.
    rispostaLista = "001 | Listino base";
    listino(2)->setFocus();
    QTest::keyClick(listino(2), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste.at(0).Tipo_Lista, 22);
    EXPECT_EQ(listino(2)->text(), "001");
    // Moving the focus away runs the check on the price list, which passes without a message
    // because 001 exists.
    casella(0)->setFocus();
    EXPECT_TRUE(testi().isEmpty());

    // An unknown list is reported, the field is emptied and the focus comes back to it.
    scriviELascia(*finestra, "N_Lis_3", "ZZZ", "Stampa1_0");
    EXPECT_EQ(testi(), QStringList{"Il listino impostato non eiste"});
    EXPECT_EQ(listino(3)->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), listino(3));
}

} // namespace
