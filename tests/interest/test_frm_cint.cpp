/*
 * Drives the interest window as a user would, by typing, clicking and pressing keys, and checks
 * boxes, focus, messages and database. Leaving the customer box runs the search, a click on a line
 * calculates it, and Conferma asks for consent before posting. Answers to questions are queued
 * before the click that raises them, because the dialogs are answered while the click is being
 * handled. Messages pile up during a test, so they are cleared wherever a later check counts them
 * or compares the whole list.
 */
#include "FinestraInteressiDiProva.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {

class FinestraFrmCINT : public FinestraInteressiDiProva {
protected:
    // Prepares the data first and then opens the window, so each test starts with a window already
    // open. Tests that change the parameter record must open it again.
    void SetUp() override {
        AmbienteInteressi::SetUp();
        ASSERT_NO_FATAL_FAILURE(apriFrmCINT());
    }
    // Customer 000123 searched up to 30/04/2024.
    void cerca() {
        date("30/04/2024");
        scrivi("Cal_Int_0", "123", "DT_0");
    }
};

TEST_F(FinestraFrmCINT, ControlsAsTheWindowOpens) {
    EXPECT_EQ(finestra->windowTitle(), "Calcolo Interessi di Mora");
    for (int i = 0; i <= 15; ++i)
        EXPECT_NE(finestra->findChild<QLineEdit*>(QStringLiteral("Cal_Int_%1").arg(i)), nullptr)
            << i;
    for (int i = 0; i <= 11; ++i)
        EXPECT_NE(finestra->findChild<QLabel*>(QStringLiteral("Lb_Cal_In_%1").arg(i)), nullptr)
            << i;
    EXPECT_EQ(c<QLineEdit>("Cal_Int_0")->maxLength(), 6);
    EXPECT_EQ(c<QLineEdit>("Cal_Int_5")->maxLength(), 6);
    EXPECT_EQ(c<QLineEdit>("Cal_Int_9")->maxLength(), 3);
    EXPECT_FALSE(c<QLineEdit>("Cal_Int_1")->isEnabled());
    // The calculation boxes stay disabled until a line is clicked, as there is no instalment yet
    // for them to refer to.
    EXPECT_FALSE(c<QGroupBox>("FrmCal_Int")->isEnabled());
    EXPECT_TRUE(opzione("Tp_Pa", 0)->isChecked());
    EXPECT_EQ(testo("Lb_Scad_Al"), "Partite aperte fino alla data del");
    EXPECT_FALSE(c("DT_3")->isVisible());
    // Record "016" holds a pro-forma type: the box is offered.
    EXPECT_TRUE(casella("Pro_Forma")->isVisible());
    EXPECT_EQ(testo("Lb_T_2"), "Importo  ");
}

TEST_F(FinestraFrmCINT, CustomerSearchAndClickCalculateTheInstalment) {
    cerca();
    EXPECT_EQ(testo("Cal_Int_0"), "000123");
    EXPECT_EQ(testo("Ra_Soc"), "Enoteca Rossi");
    ASSERT_EQ(frm().modello().conteggio(), 1) << testi().join(" / ").toStdString();
    EXPECT_EQ(testo("Cal_Int_8"), "1");
    clicLinea(0);
    EXPECT_EQ(testo("Cal_Int_2"), "30");
    EXPECT_EQ(testo("Cal_Int_5"), "8,00");
    EXPECT_EQ(testo("Cal_Int_6"), "8,02");
    EXPECT_EQ(testo("Cal_Int_7"), "8,02");
    EXPECT_TRUE(c<QGroupBox>("FrmCal_Int")->isEnabled());
    // Leaving the rate box puts the missing zero before the comma and calculates the line again
    // with the new rate.
    scrivi("Cal_Int_5", ",75", "Cal_Int_2");
    EXPECT_EQ(testo("Cal_Int_5"), "0,75");
    EXPECT_EQ(testo("Cal_Int_6"), "0,75"); // 1220 × 30 × 0,75 / 36500
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

// The count of executed statements shows that an empty customer is stopped before the database is
// asked anything. An unknown code is looked up, reported and then cleared from the box.
TEST_F(FinestraFrmCINT, EmptyCustomerAndUnknownCustomer) {
    const quint64 prima = a.azienda.istruzioniEseguite();
    clic("Ricerca_Scadenze");
    EXPECT_EQ(testi(), QStringList{"Occorre scegliere il Cliente da Trattare"});
    EXPECT_EQ(a.azienda.istruzioniEseguite(), prima);
    a.dialoghi.svuota();
    scrivi("Cal_Int_0", "999", "DT_0");
    EXPECT_EQ(testi(), QStringList{"L'anagrafica indicata non esiste."});
    EXPECT_EQ(testo("Cal_Int_0"), "");
}

// A search that fails and one that finds nothing both leave the list empty. The single message
// shows that the failure is not followed by a second, misleading one.
TEST_F(FinestraFrmCINT, AFailedScanIsReportedWithoutTheNoItemsMessage) {
    a.esegui("ALTER TABLE CO_SCADENZE RENAME TO CO_SCADENZE_ALTRE");
    cerca();
    ASSERT_EQ(testi().size(), 1) << testi().join(" / ").toStdString();
    EXPECT_TRUE(testi()[0].contains("ESAMINA_DOCUMENTI")) << testi()[0].toStdString();
    EXPECT_EQ(frm().modello().conteggio(), 0);
}

TEST_F(FinestraFrmCINT, AFailedCustomerReadRunsNoSearch) {
    // This table is reached through the archive connection and not through the company one used by
    // the other statements.
    a.esegui(a.archivi(), "ALTER TABLE CA_ANAGRAFICHE RENAME TO CA_ANAGRAFICHE_ALTRE");
    cerca();
    ASSERT_EQ(testi().size(), 1) << testi().join(" / ").toStdString();
    EXPECT_TRUE(testi()[0].contains("Leggi_CA_ANAGRAFICHE")) << testi()[0].toStdString();
    EXPECT_EQ(frm().modello().conteggio(), 0);
}

// The first value has the form of a date but names 31 February, and the focus goes back to the box
// so it can be corrected. A date of zeros counts as empty and has its own message.
TEST_F(FinestraFrmCINT, DateBoxesRefuseEmptyAndImpossibleDates) {
    scrivi("DT_0", "31022024", "Cal_Int_0");
    EXPECT_EQ(testi(), QStringList{"Errore nel formato della Data"});
    EXPECT_EQ(fuoco()->objectName(), "DT_0");
    a.dialoghi.svuota();
    scrivi("DT_0", "00000000", "Cal_Int_0");
    EXPECT_EQ(testi(), QStringList{"La data non può essere nulla."});
}

TEST_F(FinestraFrmCINT, AChargedLineCannotBeChangedAndExclusionRestoresALine) {
    scadenza(9002, 501, 2, "2024-04-15", 500);
    cerca();
    ASSERT_EQ(frm().modello().conteggio(), 2);
    clicLinea(0);
    clicLinea(1);
    EXPECT_EQ(testo("Cal_Int_7"), "9,66"); // 8,02 + 500 × 15 × 8 / 36500
    a.dialoghi.rispondi(true);
    // The second click on a line already calculated asks whether to leave it out. After the yes
    // its 1,64 comes off the total, and the line keeps the '_' mark when the other one is
    // invoiced.
    clicLinea(1, true);
    ASSERT_EQ(testi().size(), 1);
    EXPECT_EQ(testi()[0], "Vuoi Escludere la Scadenza dal calcolo degli Interessi ?");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Rimuovi calcolo Interessi");
    EXPECT_EQ(testo("Cal_Int_7"), "8,02");
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true); // "Confermi la generazione..."
    clic("Conferma");
    EXPECT_EQ(testi().last(), "E' stato caricato il documento  n. <1> del <30/04/2024>.");
    EXPECT_EQ(frm().modello().linea(0).at(1), u'X');
    EXPECT_EQ(frm().modello().linea(1).at(1), u'_');
    a.dialoghi.svuota();
    clicLinea(0);
    EXPECT_EQ(testi(), QStringList{"La scadenza è già stata elaborata. Impossibile Variarla"});
}

TEST_F(FinestraFrmCINT, AFailedPostingLeavesTheListAndReportsAfterTheRollback) {
    cerca();
    clicLinea(0);
    a.esegui("CREATE TRIGGER rifiuta_iva BEFORE INSERT ON VN_DOCUMENTO_IVA "
             "BEGIN SELECT RAISE(ABORT, 'iva rifiutata'); END");
    // Replaces the proposed 1, so the failure message can be seen to quote the number in the box.
    c<QLineEdit>("Cal_Int_8")->setText("7");
    a.dialoghi.rispondi(true);
    clic("Conferma");
    // Three messages in order: the request to confirm, the error of the routine that failed, and
    // the notice that the document was not generated. Line and total stay, so the user can try
    // again.
    ASSERT_EQ(testi().size(), 3) << testi().join(" / ").toStdString();
    EXPECT_TRUE(testi()[1].contains("INSERT_VN_DOCUMENTO_IVA"));
    EXPECT_EQ(testi()[2], "Il documento n. 7 non è stato generato");
    EXPECT_EQ(fuoco()->objectName(), "Cal_Int_8");
    EXPECT_EQ(frm().modello().linea(0).at(1), u'_');
    EXPECT_EQ(testo("Cal_Int_7"), "8,02");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), 0);
}

TEST_F(FinestraFrmCINT, TwoWindowsOnTheSameInstalmentChargeItOnce) {
    cerca();
    clicLinea(0);
    ASSERT_EQ(testo("Cal_Int_6"), "8,02");
    // Keeps the first window alive with its calculated line while apriFrmCINT puts a new one in
    // finestra, which the helpers act on.
    std::unique_ptr<QWidget> prima = std::move(finestra);
    ASSERT_NO_FATAL_FAILURE(apriFrmCINT());
    cerca();
    clicLinea(0);
    a.dialoghi.rispondi(true);
    clic("Conferma");
    ASSERT_EQ(testi().last(), "E' stato caricato il documento  n. <1> del <30/04/2024>.");
    a.dialoghi.svuota();

    // Brings the first window back under the helpers. It must be active before the click,
    // otherwise the focus check further down would have nothing reliable to look at.
    std::swap(finestra, prima);
    finestra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    a.dialoghi.rispondi(true);
    clic("Conferma");
    ASSERT_EQ(testi().size(), 2) << testi().join(" / ").toStdString();
    EXPECT_EQ(testi()[1], "La scadenza del 31/03/2024 della fattura n. 45/A ha già un addebito di "
                          "interessi per gli stessi giorni: ripetere la ricerca e ricalcolare la "
                          "scadenza. Impossibile Proseguire.");
    EXPECT_EQ(a.dialoghi.voci()[1].titolo, "Calcolo Interessi di Mora");
    EXPECT_EQ(fuoco()->objectName(), "Cal_Int_8");
    EXPECT_EQ(frm().modello().linea(0).at(1), u'_');
    EXPECT_EQ(testo("Cal_Int_7"), "8,02");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), 1);
    EXPECT_EQ(storico(9001), "  30    1   30042024");
}

TEST_F(FinestraFrmCINT, AnEmptyMinimumIsReportedThenRefusesTheDocument) {
    // The window opened by the fixture belongs to the earlier record, so a new one is opened after
    // the minimum is emptied.
    record016(QString());
    ASSERT_NO_FATAL_FAILURE(apriFrmCINT());
    cerca();
    clicLinea(0);
    a.dialoghi.svuota();
    clic("Conferma");
    const auto voci = a.dialoghi.voci();
    // Just two messages, the error and then the warning: the total is checked before the user is
    // asked to confirm, so no answer had to be queued.
    ASSERT_EQ(voci.size(), 2) << testi().join(" / ").toStdString();
    EXPECT_EQ(voci[0].testo, "Si è verificato il seguente errore nella Sub Conferma_Click :\n\r"
                             "13-Tipo non corrispondente");
    EXPECT_EQ(voci[0].icona, Dialoghi::Icona::Critico);
    EXPECT_EQ(voci[1].testo, "Il totale degli interessi è minore del valore minimo consentito; "
                             "Impossibile Proseguire.");
    EXPECT_EQ(voci[1].titolo, "TOTALE FATTURA");
    EXPECT_EQ(fuoco()->objectName(), "Conferma");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), 0);
}

TEST_F(FinestraFrmCINT, ProFormaTakesItsTypeAndNumber) {
    // The pro-forma series has its own counter, here at 41, so ticking the box proposes 42.
    // Clearing it brings back the invoice proposal.
    a.esegui("INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, "
             "cod_attivita, cod_dep, sig_serie_doc, num_ult_doc) "
             "VALUES (1, 'FPV', 2024, '01', '000', NULL, 41)");
    cerca();
    clicLinea(0);
    casella("Pro_Forma")->click();
    EXPECT_EQ(testo("Cal_Int_8"), "42");
    casella("Pro_Forma")->click();
    EXPECT_EQ(testo("Cal_Int_8"), "1");
}

TEST_F(FinestraFrmCINT, CollectedItemsMode) {
    documento(601, "000123", "2024-04-20", "I1", QVariant(), "INC", 0, 0, "2024-04-20");
    pagamento(601, 9001);
    opzione("Tp_Pa", 1)->click();
    QApplication::processEvents();
    EXPECT_EQ(testo("Lb_Scad_Al"), "Partite Chiuse (incassate)         Dal");
    // The range opens on the first day of the current year, so the expected text is built from the
    // clock. The fixed dates set next make the rest independent of the day the test runs.
    EXPECT_EQ(testo("DT_0"), QStringLiteral("01/01/%1").arg(QDate::currentDate().year()));
    EXPECT_FALSE(c("DT_2")->isEnabled());
    c<CampoData>("DT_0")->setText("01/04/2024");
    c<CampoData>("DT_3")->setText("30/04/2024");
    c<CampoData>("DT_1")->setText("30/04/2024");
    scrivi("Cal_Int_0", "000123", "DT_0");
    ASSERT_EQ(frm().modello().conteggio(), 1);
    clicLinea(0);
    // DT_2 cannot be edited in this mode; the click fills it with the collection date, and the 20
    // days are counted up to there.
    EXPECT_EQ(testo("DT_2"), "20/04/2024");
    EXPECT_EQ(testo("Cal_Int_2"), "20");
}

TEST_F(FinestraFrmCINT, F6OnTheCustomerOpensTheListFromItsCode) {
    // The answer the test list gives back. Only the code before the bar reaches the box, and an
    // empty answer, used further down, leaves the box empty.
    rispostaLista = QStringLiteral("000124 | Bar Bianchi");
    c<QLineEdit>("Cal_Int_0")->setFocus();
    c<QLineEdit>("Cal_Int_0")->setText("124");
    QTest::keyClick(c("Cal_Int_0"), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, -4);
    EXPECT_EQ(richieste[0].Filtro_Lista, "000124");
    EXPECT_EQ(testo("Cal_Int_0"), "000124");
    rispostaLista.clear();
    // Text that is not a number switches to the list by name, type 11, where digits open type -4
    // filtered on the padded code.
    c<QLineEdit>("Cal_Int_0")->setText("Ros");
    QTest::keyClick(c("Cal_Int_0"), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 2);
    EXPECT_EQ(richieste[1].Tipo_Lista, 11);
    EXPECT_EQ(testo("Cal_Int_0"), "");
}

// The label follows the same split between code and name as F6, but digits open list type 9 here.
// The focus must end on the customer box, as a label click alone would not put it there.
TEST_F(FinestraFrmCINT, ClickOnTheCustomerLabelOpensTheListByCodeOrName) {
    rispostaLista = QStringLiteral("000124 | Bar Bianchi");
    c<QLineEdit>("Cal_Int_0")->setText("124");
    QTest::mouseClick(c<QLabel>("Lb_CliFor"), Qt::LeftButton);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 9);
    EXPECT_EQ(richieste[0].Filtro_Lista, "000124");
    EXPECT_EQ(testo("Cal_Int_0"), "000124");
    EXPECT_EQ(fuoco()->objectName(), "Cal_Int_0");
    rispostaLista.clear();
    c<QLineEdit>("Cal_Int_0")->setText("Bar");
    QTest::mouseClick(c<QLabel>("Lb_CliFor"), Qt::LeftButton);
    ASSERT_EQ(richieste.size(), 2);
    EXPECT_EQ(richieste[1].Tipo_Lista, 11);
    EXPECT_EQ(richieste[1].Filtro_Lista, "Bar");
    EXPECT_EQ(testo("Cal_Int_0"), "");
}

} // namespace
