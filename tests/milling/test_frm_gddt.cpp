/*
 * Operates the workbench window through real clicks and keys against a test mill, and reads back
 * its fields, labels, focus and recorded state. Most tests share one path: apri(0) opens it for
 * milling, periodo() and cerca() list the loads, and clicRiga(0) marks one and fills the panel.
 * Lists and modal windows are stood in for by the fixture: rispostaLista is what a list gives
 * back, finestre.modali holds the body of a modal window, while richieste and finestre.aperture
 * record what was asked. Such answers must be set before the click or key that needs them.
 */
#include "FinestraGDDTDiProva.h"
#include "FrantoioDiProva.h"

#include "core/FiltriTasti.h"
#include "core/RichiestaQ_TB_REC.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "milling/parameters/PAR_RMOL.h"
#include "milling/workbench/FrmGDDT.h"
#include "milling/workbench/Frm_Temp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

class FinestraFrmGDDT : public FinestraGDDTDiProva<FrantoioDiProva> {};

TEST_F(FinestraFrmGDDT, OpensInMillingManagement) {
    apri(0);
    EXPECT_EQ(w->windowTitle(), "Gestione della Attività di Molitura con Generazione dei "
                                "Movimenti di Carico/Scarico e DDT di Reso");
    auto* doc = c<QCheckBox>("Doc_No_Elab");
    EXPECT_TRUE(doc->isChecked());
    EXPECT_TRUE(doc->isVisible());
    auto* depositi = c<QComboBox>("Deposito_Sel");
    ASSERT_EQ(depositi->count(), 2);
    EXPECT_EQ(depositi->itemText(1), "002 - Secondo");
    EXPECT_EQ(depositi->currentText(), "000 - Frantoio");
    // The box starts ticked; the click unticks it, and its caption changes to say that processed
    // documents are searched too.
    doc->click();
    EXPECT_EQ(doc->text(), "Ricerca anche Documenti Elaborati");
    // Both buttons stay off until there is something to act on: Cmd_Tutti comes on after a search
    // that finds loads, Conferma once a row is marked.
    EXPECT_FALSE(c<QPushButton>("Cmd_Tutti")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("Conferma")->isEnabled());
}

TEST_F(FinestraFrmGDDT, DepotsThatCannotBeReadAreReportedOnceAndTheWindowStillOpens) {
    // Dropped before the window opens, so it is the window's own filling of the list that fails.
    a.esegui("DROP TABLE MG_DEPOSITI");
    apri(0);
    ASSERT_EQ(testi().size(), 1) << testi().join(" / ").toStdString();
    EXPECT_TRUE(testi().front().startsWith(
        "Si è verificato il seguente errore nella Sub Leggi_Lista_MG_DEPOSITI :"));
    EXPECT_EQ(c<QComboBox>("Deposito_Sel")->count(), 0);

    // The reader gives the failure back and shows nothing itself.
    const DepositiBanco letti = Leggi_Lista_MG_DEPOSITI(host());
    ASSERT_EQ(letti.fallimenti.size(), 1u);
    EXPECT_EQ(letti.fallimenti.front().routine, "Leggi_Lista_MG_DEPOSITI");
    // Still one message after the second, direct call: showing the failure is left to the caller,
    // which is why opening the window reports it once and not twice.
    EXPECT_EQ(testi().size(), 1);
}

TEST_F(FinestraFrmGDDT, OpensInDeferredInvoicing) {
    // Mode 1 is the deferred invoicing, with its own title and date caption and without the box
    // for processed documents.
    apri(1);
    EXPECT_EQ(w->windowTitle(), "Fatturazione della Molitura ai Soci per Olive Conferite");
    EXPECT_EQ(c<QGroupBox>("FrmDtM")->title(), "Data di Fatturazione");
    EXPECT_FALSE(c<QCheckBox>("Doc_No_Elab")->isVisible());
    EXPECT_EQ(c<QComboBox>("Tp_Doc_Sel")->currentIndex(), 0); // fewer than six entries
}

// Follows one load from the search to the fields worked out from it, then changes the oil and the
// part taken in charge to see what is recalculated and what stays.
TEST_F(FinestraFrmGDDT, SearchClickAndTheOilField) {
    apri(0);
    periodo();
    cerca();
    ASSERT_EQ(w->banco().righe.size(), 1);
    EXPECT_TRUE(c<QPushButton>("Cmd_Tutti")->isEnabled());
    clicRiga(0);
    EXPECT_TRUE(w->banco().righe[0].selezionata());
    EXPECT_EQ(etichetta("X_Conto_Des"), "C/Terzi");
    EXPECT_EQ(etichetta("Kg_Olive"), "1000");
    EXPECT_EQ(m(0)->text(), "150");
    // The yield is oil over olives: 150 of 1000 kg is 15 per cent.
    EXPECT_EQ(etichetta("Resa"), "15");
    // 1000 kg at the price of 0,15 make 150, and 22 per cent VAT adds 33, which gives 183. Price
    // and rate are verified further down.
    EXPECT_EQ(etichetta("Tot_Spesa"), "183");
    EXPECT_EQ(c<QLineEdit>("DT_0")->text(), "05/11/2024");
    EXPECT_FALSE(m(11)->isEnabled());
    EXPECT_TRUE(c<QPushButton>("Conferma")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("Cmd_Par")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), m(0));
    EXPECT_EQ(m(2)->text(), "400");
    // Document types proposed for the movements while no oil is taken in charge; the one in field
    // 14 changes later in this test.
    const std::pair<int, const char*> tipi[] = {{14, "T3"}, {15, "T2"}, {16, "CSM"}, {31, "021"}};
    for (const auto& [i, tipo] : tipi)
        EXPECT_EQ(m(i)->text(), tipo) << i;
    // The first three movements share the date 05/11/2024 and the number 12, whereas the
    // processing document has a number of its own, 1, in field 32.
    for (int r = 0; r <= 2; ++r) {
        EXPECT_TRUE(c<QCheckBox>(QStringLiteral("Genera_Mov_%1").arg(r))->isChecked()) << r;
        EXPECT_EQ(c<QLineEdit>(QStringLiteral("DT_%1").arg(r))->text(), "05/11/2024") << r;
        EXPECT_EQ(m(18 + r)->text(), "12") << r;
    }
    EXPECT_TRUE(c<QCheckBox>("Genera_Mov_4")->isChecked());
    EXPECT_EQ(m(32)->text(), "1");
    EXPECT_EQ(c<QLineEdit>("DT_4")->text(), "05/11/2024");
    EXPECT_FALSE(c<QCheckBox>("Genera_Mov_3")->isEnabled());
    EXPECT_EQ(m(36)->text(), "0,15");
    EXPECT_EQ(etichetta("Al_Iva"), "22");
    EXPECT_EQ(m(40)->text(), "1");
    EXPECT_EQ(m(41)->text(), "Fusti");
    // The tank fields stay locked as long as field 9, the oil taken in charge, has no quantity.
    for (int i : {26, 27, 29})
        EXPECT_FALSE(m(i)->isEnabled()) << i;

    // Leaving the field recalculates the yield, 160 of 1000 kg, while the pomace stays at 400
    // because it does not follow the oil.
    scrivi(m(0), "160", m(1));
    EXPECT_EQ(etichetta("Resa"), "16");
    EXPECT_EQ(m(2)->text(), "400");

    m(9)->setFocus();
    QTest::keyClick(m(9), Qt::Key_F6);
    EXPECT_EQ(m(9)->text(), "160");
    // The fields that depend on field 9 are updated when it is left, so the focus has to move
    // before they are read.
    m(1)->setFocus();
    // With oil taken in charge the type goes from T3 to T4, and field 37 assigns the whole 160 to
    // the first tank. The charge stays at 183, since it rests on the olives.
    EXPECT_EQ(m(14)->text(), "T4");
    EXPECT_EQ(m(37)->text(), "160");
    EXPECT_TRUE(m(26)->isEnabled());
    EXPECT_EQ(etichetta("Tot_Spesa"), "183");

    // F8 in the first tank opens the vessel table on the year of the search's start
    m(26)->setFocus();
    QTest::keyClicks(m(26), "C1");
    QTest::keyClick(m(26), Qt::Key_F8);
    ASSERT_EQ(finestre.aperte.last(), kFinestraQ_TB_REC);
    const Apertura a8 = finestre.aperture.last();
    // The vessel window receives its request packed into the list type and filter; unpacking it
    // with the shared reader also proves that the format is valid.
    const auto r = leggiRichiestaQ_TB_REC(a8.Tipo_Lista, a8.Filtro_Lista);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->anno, "2024");
    EXPECT_EQ(r->dataInizio, "01/01/2024");
    EXPECT_EQ(r->dataFine, "31/12/2024");
    EXPECT_EQ(r->deposito, "000");
    EXPECT_EQ(r->codice, "C1");
}

TEST_F(FinestraFrmGDDT, MillingDateBeforeTheLoadIsRefused) {
    apri(0);
    periodo();
    cerca();
    clicRiga(0);
    a.dialoghi.svuota();
    // 01/11/2024 comes before the load's 05/11/2024. The refusal must leave the movement date as
    // it was and bring the focus back to the milling date.
    scrivi(c<QLineEdit>("DT_5"), "01112024", m(39));
    EXPECT_EQ(testi(), QStringList{"La data di Lavorazione non può essere inferiore alla data "
                                   "di carico delle Olive."});
    EXPECT_EQ(c<QLineEdit>("DT_0")->text(), "05/11/2024");
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("DT_5"));
}

TEST_F(FinestraFrmGDDT, ProcessingDocumentBoxDrivesThePomaceReturn) {
    apri(0);
    periodo();
    cerca();
    clicRiga(0);
    auto* documento = c<QCheckBox>("Genera_Mov_4");
    auto* resa = c<QCheckBox>("Genera_Mov_5");
    ASSERT_TRUE(documento->isChecked());
    // Unticking the processing document also unticks and locks box 5, which depends on it; ticking
    // it again unlocks that box.
    documento->click();
    EXPECT_FALSE(resa->isChecked());
    EXPECT_FALSE(resa->isEnabled());
    documento->click();
    EXPECT_TRUE(resa->isEnabled());
}

TEST_F(FinestraFrmGDDT, TemperatureDescriptionOfAPhase) {
    // Set before the click, this body stands for the modal run: it builds the real dialog on the
    // request received, empties the description, closes it and hands back its answer.
    finestre.modali[kFinestraFrm_Temp] = [this](const Apertura& apertura) {
        Frm_Temp dialogo(contesto(apertura));
        EXPECT_EQ(dialogo.findChild<QLabel*>("Lb_Temp")->text(), "Temperatura A3");
        auto* des = dialogo.findChild<QLineEdit*>("Des_Temp");
        EXPECT_EQ(des->maxLength(), 25);
        des->clear();
        dialogo.close();
        return dialogo.risposta();
    };
    apri(0);
    periodo();
    cerca();
    clicRiga(0);
    // Button T_3 asks for phase A3 but fills element 2, as phases count from one and the array
    // from zero. An emptied description must come back as empty, not be taken for a cancelled
    // dialog.
    QTest::mouseClick(c<QPushButton>("T_3"), Qt::LeftButton);
    ASSERT_EQ(finestre.aperture.size(), 1);
    EXPECT_EQ(finestre.aperture[0].richiesta.toStringList().value(0), "A3");
    EXPECT_TRUE(w->banco().stato.Desc_Temperature[2].descrizione.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), m(7));
}

TEST_F(FinestraFrmGDDT, PartyLookupByCodeOrName) {
    apri(0);
    m(35)->setFocus();
    // Digits count as a code and are padded to six, so 123 becomes 000123 and goes to list 9.
    // Other text goes to list 11 as typed.
    QTest::keyClicks(m(35), "123");
    QTest::keyClick(m(35), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 9);
    EXPECT_EQ(richieste[0].Filtro_Lista, "000123");
    // No answer was prepared for the list, so the field ends up empty and the next text starts
    // from a blank one.
    EXPECT_TRUE(m(35)->text().isEmpty());

    QTest::keyClicks(m(35), "coop");
    QTest::keyClick(m(35), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 2);
    EXPECT_EQ(richieste[1].Tipo_Lista, 11);
    EXPECT_EQ(richieste[1].Filtro_Lista, "coop");
}

TEST_F(FinestraFrmGDDT, QuantityFieldsTakeAZeroAndACommaForAPoint) {
    apri(0);
    periodo();
    cerca();
    clicRiga(0);
    m(2)->setFocus();
    m(2)->clear();
    // Moving right in an empty quantity field writes a 0, so the field is not left without a
    // number.
    QTest::keyClick(m(2), Qt::Key_Right);
    EXPECT_EQ(m(2)->text(), "0");
    m(1)->setFocus();
    m(1)->clear();
    QTest::keyClicks(m(1), "18.5");
    EXPECT_EQ(m(1)->text(), "18,5");
}

TEST_F(FinestraFrmGDDT, CampaignStartAfterTodayIsAlsoTheEndDate) {
    const QDate oggi = QDate::currentDate();
    struct Caso {
        QDate inizio;
        QDate fine;
    };
    for (const Caso& caso :
         {Caso{oggi.addDays(40), oggi.addDays(40)}, Caso{QDate(2024, 10, 1), oggi}}) {
        const QString inizio = caso.inizio.toString("dd/MM/yyyy");
        // The start is read from the parameters when the window opens, so each pass writes it
        // first and then opens the window again.
        a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_13 = ? WHERE cod_rec = '012'", {inizio});
        apri(0);
        EXPECT_EQ(c<QLineEdit>("TData")->text(), inizio);
        EXPECT_EQ(c<QLineEdit>("TDataF")->text(), caso.fine.toString("dd/MM/yyyy"))
            << inizio.toStdString();
        // The state holds the date as yyyyMMdd, unlike the box, and the working year is taken from
        // the end date.
        EXPECT_EQ(w->banco().finestra.Data_Finale_Sel, caso.fine.toString("yyyyMMdd"));
        EXPECT_EQ(w->banco().finestra.Anno_Lavoro, caso.fine.year());
    }
}

TEST_F(FinestraFrmGDDT, ArticleLabelsOpenTheirListsAndALockedArticleIgnoresTheChoice) {
    apri(0);
    periodo();
    cerca();
    clicRiga(0);
    ASSERT_FALSE(m(11)->isEnabled());
    ASSERT_FALSE(m(13)->isEnabled()); // no water article in the parameters
    struct Caso {
        const char* etichetta;
        const char* filtro;
        int campo;
        QString atteso;       // the field afterwards
        const char* focusato; // the control focused afterwards, "" when the focus stays
    };
    const Caso casi[] = {
        {"Lb_Moli_15", "@OLISFU", 10, "OLIONEW", "Molitura_10"},
        {"Lb_Moli_16", "@OLIOLV", 11, "OLIVE01", "Molitura_15"},
        {"Lb_Moli_17", "@OLISAN", 12, "OLIONEW", "Molitura_12"},
        {"Lb_Moli_18", "@OLISAN", 13, "", ""},
    };
    // A list answers with one row whose columns are split by bars; the first column, without its
    // padding, is the code. The same answer serves all four labels.
    rispostaLista = QStringLiteral("OLIONEW        | OLIO NUOVO |");
    for (const Caso& caso : casi) {
        richieste.clear();
        // Puts the focus in a known place, so the last case can tell that the label left it alone.
        c<QPushButton>("Cmd_Tutti")->setFocus();
        QTest::mouseClick(c<QLabel>(caso.etichetta), Qt::LeftButton);
        // The list opens for locked articles too; it is the chosen code that is then ignored, so
        // OLIVE01 and the empty water article stay.
        ASSERT_EQ(richieste.size(), 1) << caso.etichetta;
        EXPECT_EQ(richieste[0].Tipo_Lista, 19);
        EXPECT_EQ(richieste[0].Filtro_Lista, caso.filtro);
        EXPECT_EQ(m(caso.campo)->text(), caso.atteso) << caso.etichetta;
        const QString focusato = QString::fromLatin1(caso.focusato);
        EXPECT_EQ(QApplication::focusWidget()->objectName(),
                  focusato.isEmpty() ? QStringLiteral("Cmd_Tutti") : focusato)
            << caso.etichetta;
    }
}

TEST_F(FinestraFrmGDDT, VesselListsOfTheTanksByF6AndByTheirLabel) {
    a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec) VALUES "
             "('C1', 'Cisterna 1', 5000, '01', '01'), ('C2', 'Cisterna 2', 5000, '01', '01')");
    a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
             "mlt_unimis_div) VALUES ('OLIOSF', 'KG', 1, 1, 1)");
    apri(0);
    periodo();
    cerca();
    clicRiga(0);
    m(9)->setFocus();
    QTest::keyClick(m(9), Qt::Key_F6);
    // F6 copied the oil of 150 into field 9, and leaving that field unlocks the first tank.
    m(1)->setFocus();
    ASSERT_TRUE(m(26)->isEnabled());

    // no tank focused yet: the label fills the first one
    rispostaLista = QStringLiteral("C1    | Cisterna uno |");
    QTest::mouseClick(c<QLabel>("Lb_Mol_0"), Qt::LeftButton);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 15);
    EXPECT_EQ(richieste[0].Tipo_Lavoro, "01");
    EXPECT_EQ(m(26)->text(), "C1");
    EXPECT_EQ(QApplication::focusWidget(), m(26));

    m(1)->setFocus();
    // 40 kg set aside for the second tank unlock its code field and leave 110 for the first.
    scrivi(m(28), "40", m(1));
    ASSERT_TRUE(m(27)->isEnabled());
    rispostaLista = QStringLiteral("C2    | Cisterna due |");
    m(27)->setFocus();
    QTest::keyClick(m(27), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 2);
    EXPECT_EQ(richieste[1].Tipo_Lista, 15);
    EXPECT_EQ(richieste[1].Tipo_Lavoro, "01");
    EXPECT_EQ(m(27)->text(), "C2");

    // the label now fills the tank focused last; a cancelled list leaves it
    rispostaLista.clear();
    m(1)->setFocus();
    QTest::mouseClick(c<QLabel>("Lb_Mol_0"), Qt::LeftButton);
    ASSERT_EQ(richieste.size(), 3);
    EXPECT_EQ(m(27)->text(), "C2");
    EXPECT_EQ(m(26)->text(), "C1");
    EXPECT_EQ(QApplication::focusWidget(), m(27));
    m(1)->setFocus();
    // The 150 kg of oil less the 40 of the second tank; choosing and cancelling tanks has not
    // altered the split.
    EXPECT_EQ(m(37)->text(), "110");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraFrmGDDT, PartyLabelFillsCodeAndName) {
    apri(0);
    m(35)->setFocus();
    QTest::keyClicks(m(35), "123");
    // The field is left before the label is clicked, so the lookup must use the text it holds and
    // not the focus: 123 is still sent as 000123.
    c<QPushButton>("Ricerca_Pesate")->setFocus();
    rispostaLista = QStringLiteral("000123 | ROSSI MARIO | MILANO |");
    QTest::mouseClick(c<QLabel>("Lb_CliFor"), Qt::LeftButton);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 9);
    EXPECT_EQ(richieste[0].Filtro_Lista, "000123");
    EXPECT_EQ(m(35)->text(), "000123");
    // The second column of the answer becomes the name beside the code, so one choice fills both.
    EXPECT_EQ(etichetta("Ra_Soc"), "ROSSI MARIO");
    EXPECT_EQ(QApplication::focusWidget(), m(35));
}

TEST_F(FinestraFrmGDDT, KilogramLabelWorksOutPomaceAndWaterAgain) {
    apri(0);
    periodo();
    cerca();
    clicRiga(0);
    // A pomace quantity typed by hand survives leaving the field, but the label replaces it with
    // the calculated 400 for 1000 kg of olives. The water comes out as 0.
    scrivi(m(2), "300", m(3));
    ASSERT_EQ(m(2)->text(), "300");
    QTest::mouseClick(c<QLabel>("Lb_Um_10"), Qt::LeftButton);
    EXPECT_EQ(m(2)->text(), "400");
    EXPECT_EQ(m(4)->text(), "0");
}

TEST_F(FinestraFrmGDDT, ParametersButtonReloadsTheParametersAndFocusesTheList) {
    // Changes the stored parameters as the real window would, then returns no value: the reload
    // must follow the closing of the window and not wait for an answer.
    finestre.modali[kFinestraPAR_RMOL] = [this](const Apertura&) {
        a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_10 = '022  FT1       029  ' "
                 "WHERE cod_rec = '012'");
        return QVariant();
    };
    apri(0);
    ASSERT_EQ(m(31)->text(), "021");
    // The button is locked once a load is marked, so the test clicks it without searching first; a
    // click on a disabled button would do nothing.
    ASSERT_TRUE(c<QPushButton>("Cmd_Par")->isEnabled());
    QTest::mouseClick(c<QPushButton>("Cmd_Par"), Qt::LeftButton);
    EXPECT_EQ(finestre.aperte, QStringList{kFinestraPAR_RMOL});
    EXPECT_EQ(m(31)->text(), "022");
    // Codes sit in slots of five characters padded with blanks; the first slot is the one proposed
    // in field 31.
    EXPECT_EQ(w->banco().stato.Tipi_Doc_Addebito.left(5), "022  ");
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("ListaDoc"));
}

TEST_F(FinestraFrmGDDT, OperationCodesButtonOpensTheLinkTableForOilAndReloads) {
    finestre.modali[kFinestraTb_Ex_Fe] = [this](const Apertura&) {
        // The same parameter change as in the test before, made from the other window, to show
        // that closing it reloads the panel too.
        a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_10 = '022  FT1       029  ' "
                 "WHERE cod_rec = '012'");
        return QVariant();
    };
    apri(0);
    QTest::mouseClick(c<QPushButton>("Cmd_Tab"), Qt::LeftButton);
    ASSERT_EQ(finestre.aperte, QStringList{kFinestraTb_Ex_Fe});
    const Apertura apertura = finestre.aperture[0];
    EXPECT_EQ(apertura.Tipo_Lavoro, "01");
    EXPECT_TRUE(richiestaTb_Ex_Fe(apertura).has_value()); // opened by a window, not the menu
    EXPECT_EQ(m(31)->text(), "022");
}

TEST_F(FinestraFrmGDDT, F6InTheOilTakenInChargeCopiesEvenAZeroOil) {
    apri(0);
    periodo();
    cerca();
    clicRiga(0);
    // Zero is a quantity like any other here: F6 must copy it and not treat it as a field left
    // blank.
    scrivi(m(0), "0", m(9));
    ASSERT_EQ(m(0)->text(), "0");
    QTest::keyClick(m(9), Qt::Key_F6);
    EXPECT_EQ(m(9)->text(), "0");
}

TEST_F(FinestraFrmGDDT, ResaleOfTheMarkedLoadSearchesAgainWithoutIt) {
    apri(0);
    periodo();
    cerca();
    clicRiga(0);
    a.dialoghi.svuota();
    // The Yes is queued for the first question; without it the resale would not go ahead.
    a.dialoghi.rispondi(true);
    QTest::mouseClick(c<QPushButton>("Cmd_Vendita"), Qt::LeftButton);
    // The free field of load 500 now holds a number padded to fifteen digits, and the search that
    // follows no longer lists the load.
    EXPECT_EQ(libero(500, 1, 6).toString(), "000000000000001");
    // Checked first because the messages are then read by position: the question, the document to
    // issue and, last, the result of the new search.
    ASSERT_GE(testi().size(), 3);
    EXPECT_EQ(testi()[0], "Confermi la rivendita delle partite di olive selezionate?");
    EXPECT_EQ(testi()[1], "Emettere Documento di Vendita di Olive con codice <OLIVE01> per un "
                          "totale di Kg. <1000> Non destinate alla molitura");
    EXPECT_EQ(a.dialoghi.voci()[1].titolo, w->windowTitle());
    // the search again: the resold load is no longer listed
    EXPECT_EQ(testi().last(), "Non Ci Sono Documenti da trattare per il periodo selezionato");
    EXPECT_TRUE(w->banco().righe.isEmpty());
}

TEST_F(FinestraFrmGDDT, StartBoxLeftWithoutADateEmptiesThePeriod) {
    apri(0);
    // 31 February is not a date: leaving the box clears it together with the start kept in the
    // state.
    scrivi(c<QLineEdit>("TData"), "31022024", c<QWidget>("TDataF"));
    EXPECT_TRUE(w->banco().finestra.Data_Iniziale_Sel.isEmpty());
    // The slashes of the mask remain in an empty box, so they are removed before testing that
    // nothing is left.
    EXPECT_TRUE(c<QLineEdit>("TData")->text().remove(u'/').trimmed().isEmpty());
    // Drops whatever the date entry may have shown, so that only the refusal of the search is
    // compared.
    a.dialoghi.svuota();
    cerca();
    EXPECT_EQ(testi(), QStringList{"Il Periodo di Ricerca e' obbligatorio"});
    EXPECT_TRUE(w->banco().righe.isEmpty());
}

} // namespace
