/*
 * Exercises the PAR_RMOL window, which keeps its settings as fixed-width text in the campo_NN
 * columns of records 012 and 013 of XX_PAR_REGLUTEM. A test seeds records if it needs them, opens
 * the window, fills and leaves fields, closes it or presses OK, and compares the stored columns
 * character by character. Messages, list requests and modal openings are recorded by the fixture,
 * which also supplies the answers, so nothing waits for a user. Records must be seeded before
 * apri(), because the window loads them when it opens.
 */
#include "AmbienteMolitura.h"

#include "core/FiltriTasti.h"
#include "milling/Par_ScaM.h"
#include "milling/parameters/PAR_RMOL.h"
#include "support/ControlliDiProva.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kTitoloParRMol =
    QStringLiteral("Parametri per la Gestione dei Reg.delle Temperature  e Attività di Molitura");
// Names of the option check boxes. Where the tests below pin a position in campo_07 of record 012,
// it equals the index here: Attiva_Stampa_Doc, index 7, gives "00000001..." and Flg_Scaglioni is
// read at index 8.
const QStringList kOpzioni{"Dt_Giorno_su_Mov",     "Stampa_Resa_Prod",  "Stampa_Temperature",
                           "Input_Cont_Acq",       "Stampa_Acidita",    "Stampa_Tp_Lav",
                           "Stampa_Qta_Dep",       "Attiva_Stampa_Doc", "Flg_Scaglioni",
                           "Genera_Doc_C_Proprio", "Stampa_Dt_Lav"};
// Percentage fields: pomace, added water and oil yield of types 1-3, then the seed yields.
const QList<int> kPercentuali{58, 59, 60, 61, 62, 63, 64, 65, 66, 79, 80, 81};

QString oggi() {
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

class FinestraParRmol : public AmbienteMolitura {
protected:
    // Owned by the fixture and replaced by a second apri(); the new window is built before the old
    // one is destroyed.
    std::unique_ptr<PAR_RMOL> finestra;

    void SetUp() override {
        AmbienteMolitura::SetUp();
        // The codes the checks can find. Codes absent from these rows, such as ZZ or NOART, serve
        // the tests as unknown ones.
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES "
                 "('AP', 'Carico olive proprie'), ('T1', 'Carico olive soci'), "
                 "('T3', 'Carico olio soci'), ('T4', 'Carico olio presa in carico'), "
                 "('SCI', 'Scarico contestuale'), ('B1', 'Carico olio proprio')");
        a.esegui("INSERT INTO PZ_LISTINI (cod_listino, des_listino) VALUES "
                 "('MOL', 'Listino molitura'), ('L1', 'Listino soci')");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES "
                 "('OEV01', 'Olio extravergine'), ('SAN01', 'Sansa')");
        // Stands in for the bands dialog and answers at once with a 30-character text: four limits
        // of four digits (0500 and three zeros), four price lists of three characters (L1 and
        // three blanks), and two flags.
        finestre.modali.insert(kFinestraPar_ScaM, [](const Apertura&) {
            return QVariant(QStringLiteral("0500000000000000L1") + QString(10, u' ') + "00");
        });
    }

    void apri() {
        finestra = std::make_unique<PAR_RMOL>(contesto(), lista());
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    }
    // Lets pending events run after the close, so that anything it queued is done before the
    // database is read.
    void chiudi() {
        finestra->close();
        QCoreApplication::processEvents();
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QLineEdit* cod(int i) { return c<QLineEdit>(QStringLiteral("Cod_Doc_%1").arg(i)); }
    QString testo(int i) { return cod(i)->text(); }
    QString des(int i) { return c<QLabel>(QStringLiteral("Des_Doc_%1").arg(i))->text(); }
    // Types into the field and leaves it for another.
    void scrivi(int i, const QString& t, int poi = 0) {
        QLineEdit* f = cod(i);
        f->setFocus();
        f->setText(t);
        // Moving the focus is what triggers the check on leaving, so poi must differ from i; the
        // default 0 does not work for field 0 itself.
        cod(poi)->setFocus();
    }
    void premi(const char* nome) {
        QTest::mouseClick(c<QPushButton>(QString::fromUtf8(nome)), Qt::LeftButton);
    }
};

TEST_F(FinestraParRmol, NewRecordsShowEmptyValuesAndTheCloseBoxStoresThem) {
    apri();
    EXPECT_EQ(finestra->windowTitle(), kTitoloParRMol);
    // Opening the window is enough to create both records.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec IN ('012', '013')"), 2);
    for (const QString& o : kOpzioni)
        EXPECT_FALSE(c<QCheckBox>(o)->isChecked()) << o.toStdString();
    for (const int i : {1, 9, 24, 32, 34, 44, 45, 57, 67, 78})
        EXPECT_EQ(testo(i), "") << i;
    EXPECT_EQ(c<CampoData>("Dt_Ini")->testoData(), oggi());
    for (const int i : kPercentuali)
        EXPECT_EQ(testo(i), "0") << i;
    EXPECT_EQ(testo(35), "");
    EXPECT_FALSE(cod(35)->isEnabled());
    EXPECT_FALSE(c<QPushButton>("Cmd_Scaglioni")->isEnabled());

    chiudi();
    // campo_07 is 30 characters long: with no option ticked it holds 29 zeros and a closing 1.
    EXPECT_EQ(campo("012", 7), QString(29, u'0') + "1");
    EXPECT_EQ(campo("012", 2), QString(20, u' '));
    EXPECT_EQ(campo("012", 13), oggi());
    // Percentages sit in five-character slots, so three zeros make fifteen characters.
    EXPECT_EQ(campo("013", 10), "0    0    0    ");
    EXPECT_TRUE(testi().isEmpty()) << testi().join('\n').toStdString();
}

TEST_F(FinestraParRmol, LongTypesAndTheOrganicArticleGoToTheirSlotsAndComeBack) {
    apri();
    // Unknown on the host, so a field left would be emptied: typed, and the window closed.
    cod(9)->setText("B1ABCDE");
    scrivi(79, "40");
    scrivi(80, "30");
    scrivi(81, "5");
    cod(44)->setText("SCIABCD");
    chiudi();
    // The document type is cut to its five-character slot, B1ABC, and the other three slots of the
    // column stay blank.
    EXPECT_EQ(campo("012", 4), "B1ABC" + QString(15, u' '));
    // This column stores all seven characters in a width of 30, yet the field shows only the first
    // five when the window is reopened: SCIAB.
    EXPECT_EQ(campo("013", 1), "SCIABCD" + QString(23, u' '));
    // The article in field 78 is empty, so its ten-character slot is written as a tilde and nine
    // blanks; the three yields follow in slots of five. On reading, the tilde must not show up in
    // the field, which is checked below.
    EXPECT_EQ(campo("013", 14), "~" + QString(9, u' ') + "40   30   5    ");

    apri();
    EXPECT_EQ(testo(9), "B1ABC");
    EXPECT_EQ(testo(44), "SCIAB");
    EXPECT_EQ(testo(78), "");
    EXPECT_EQ(testo(79), "40");
    EXPECT_EQ(testo(80), "30");
    EXPECT_EQ(testo(81), "5");
}

TEST_F(FinestraParRmol, PrintChoiceIsCappedAtSixAndAnEmptyOneIsStoredAsZero) {
    apri();
    c<QCheckBox>("Attiva_Stampa_Doc")->click();
    EXPECT_TRUE(cod(35)->isEnabled());
    scrivi(35, "9");
    EXPECT_EQ(testo(35), "6");
    scrivi(35, "");
    // An emptied choice stays empty on screen and turns into 0 only through saving, so the
    // reopened window shows "0".
    EXPECT_EQ(testo(35), "");
    chiudi();
    EXPECT_EQ(campo("012", 7), "00000001" + QString(21, u'0') + "1");

    apri();
    EXPECT_EQ(testo(35), "0");
    EXPECT_TRUE(c<QCheckBox>("Attiva_Stampa_Doc")->isChecked());
    EXPECT_TRUE(cod(35)->isEnabled());
}

TEST_F(FinestraParRmol, DefaultsWriteOnlyTheirCodes) {
    // Values go into the columns in order, so the seventh is campo_07. These existing settings,
    // together with the 7 typed below, must survive the button that fills in the default codes.
    record("012", {"Campagna", "", "", "", "", "", "100000000000000000000000000001"});
    record("013", {"", "OEV01", "", "", "", "", "", "", "", "15   "});
    apri();
    scrivi(81, "7");
    premi("Cmd_Cau_Mag");
    EXPECT_EQ(des(0), ""); // no description looked up
    chiudi();
    EXPECT_EQ(campo("012", 1), "Campagna");
    // Four slots of five characters, all filled by the button.
    EXPECT_EQ(campo("012", 2), "AP   A1   A2   A3   ");
    EXPECT_EQ(campo("012", 3), "B0                  ");
    EXPECT_EQ(campo("012", 4), "B1   B2             ");
    EXPECT_EQ(campo("012", 8), "T3             T4   ");
    EXPECT_EQ(campo("012", 9), "CSM  060            ");
    EXPECT_EQ(campo("012", 10), "021  029  120  021  ");
    EXPECT_EQ(campo("012", 7), "100000000000000000000000000001");
    EXPECT_EQ(campo("013", 1), "SCI" + QString(27, u' '));
    EXPECT_EQ(campo("013", 2), "OEV01" + QString(25, u' '));
    // Only the first slot was stored, as "15   "; the other two are completed with 0 when the
    // window saves.
    EXPECT_EQ(campo("013", 10), "15   0    0    ");
    // The seed codes use slots of four characters, not five: seven of them here, and two in the
    // next column.
    EXPECT_EQ(campo("013", 11), "A1S B0S B1S T1S T2S T3S 060 ");
    EXPECT_EQ(campo("013", 12), "021 T4S ");
    // Fields 79 and 80 keep 0, while the 7 typed into field 81 before the button was pressed is
    // still there.
    EXPECT_EQ(campo("013", 14), "~" + QString(9, u' ') + "0    0    7    ");
}

TEST_F(FinestraParRmol, OkNeedsTheOilTakenInChargeTypeAndTheBandsWhenTheyApply) {
    apri();
    // The required type is demanded by OK only: the first test closes the window by its box with
    // this field empty and gets no message.
    premi("CmdOK");
    EXPECT_EQ(testi(), QStringList{"Inserire il codice del <Tipo Documento> relativo alla presa "
                                   "in Carico dell'olio di Terzi."});
    EXPECT_EQ(a.dialoghi.voci().front().titolo, kTitoloParRMol);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), cod(24));

    a.dialoghi.svuota();
    scrivi(24, "T4");
    // With field 24 filled, OK goes on to its next check: ticked bands need a stored band text,
    // and the focus goes to the button that opens the dialog.
    c<QCheckBox>("Flg_Scaglioni")->click();
    EXPECT_TRUE(c<QPushButton>("Cmd_Scaglioni")->isEnabled());
    premi("CmdOK");
    EXPECT_EQ(testi(),
              QStringList{"Occorre Impostare gli Scaglioni per l'addebito della molitura."});
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), c<QPushButton>("Cmd_Scaglioni"));

    a.dialoghi.svuota();
    premi("Cmd_Scaglioni");
    ASSERT_EQ(finestre.aperture.size(), 1);
    // The dialog is given the current band text, still empty here. Its recorded answer then lets
    // OK pass, and its start, 0500, ends up in campo_14.
    EXPECT_EQ(finestre.aperture.front().richiesta.toString(), "");
    premi("CmdOK");
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_TRUE(campo("012", 14).startsWith("0500"));
    EXPECT_EQ(campo("012", 7).mid(8, 1), "1");
}

TEST_F(FinestraParRmol, CodesAreCheckedOnTheHostWhenLeft) {
    apri();
    scrivi(13, "T1");
    // Label numbers do not follow field numbers: field 13 writes to label 3, field 57 to label 13,
    // and fields 21 and 34 both write to label 5.
    EXPECT_EQ(des(3), "Carico olive soci");
    scrivi(34, "T4");
    EXPECT_EQ(des(5), "Carico olio presa in carico");
    scrivi(13, "");
    EXPECT_EQ(des(3), "");
    EXPECT_EQ(des(5), "Carico olio presa in carico");

    scrivi(9, "ZZ");
    EXPECT_EQ(testi(), QStringList{"Il Tipo Documento di Magazzino indicato non esiste."});
    // An unknown code is reported and the field emptied, so it cannot be saved.
    EXPECT_EQ(testo(9), "");

    a.dialoghi.svuota();
    scrivi(45, "NOART");
    EXPECT_EQ(testi(), QStringList{"L'Articolo di Magazzino indicato non esiste."});
    EXPECT_EQ(testo(45), "");

    a.dialoghi.svuota();
    scrivi(57, "ZZ");
    EXPECT_EQ(testi(), QStringList{"Il Listino indicato non esiste."});
    EXPECT_EQ(testo(57), "");
    EXPECT_EQ(QApplication::focusWidget(), cod(57));
    scrivi(57, "MOL");
    EXPECT_EQ(des(13), "Listino molitura");

    a.dialoghi.svuota();
    // An emptied percentage becomes 0 without a message, unlike the unknown codes above.
    scrivi(60, "");
    EXPECT_EQ(testo(60), "0");
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(FinestraParRmol, F6AsksTheListOfTheFieldWithTheOilGroups) {
    // campo_03 of record 009 packs five article groups of three characters: OLI, BSF, CNF, OLV,
    // SAN. The filters below are built from them: field 45 asks for the first and second,
    // "@OLIBSF", field 51 for the first and fifth, "@OLISAN".
    record("009", {"", "", "OLIBSFCNFOLVSAN"});
    apri();
    rispostaLista = QString();
    cod(45)->setText("OEV01");
    cod(45)->setFocus();
    QTest::keyClick(cod(45), Qt::Key_F6);
    QTest::keyClick(cod(51), Qt::Key_F6);
    QTest::keyClick(cod(48), Qt::Key_F6);
    QTest::keyClick(cod(57), Qt::Key_F6);
    QTest::keyClick(cod(1), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 5);
    // Expected list type and filter, in the order of the key presses above. The article fields
    // share type 19, and field 48 asks for it without a group.
    const QList<QPair<int, QString>> attese{
        {19, "@OLIBSF"}, {19, "@OLISAN"}, {19, ""}, {22, ""}, {24, ""}};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(richieste[n].Tipo_Lista, attese[n].first) << n;
        EXPECT_EQ(richieste[n].Filtro_Lista, attese[n].second) << n;
    }
    EXPECT_EQ(testo(45), "OEV01"); // cancelled: unchanged

    // The answer is a code and a description separated by a bar; only the code, without its
    // padding, goes into the field.
    rispostaLista = QStringLiteral("L1  | Listino soci");
    QTest::keyClick(cod(57), Qt::Key_F6);
    EXPECT_EQ(testo(57), "L1");
    EXPECT_EQ(des(13), "Listino soci");
    rispostaLista = QStringLiteral("T3 | Carico olio soci");
    QTest::keyClick(cod(21), Qt::Key_F6);
    EXPECT_EQ(testo(21), "T3");
    EXPECT_EQ(des(5), "Carico olio soci");
    rispostaLista = QStringLiteral("SAN01 | Sansa");
    QTest::keyClick(cod(53), Qt::Key_F6);
    EXPECT_EQ(testo(53), "SAN01");
    EXPECT_EQ(des(5), "Carico olio soci"); // an article has no label
}

TEST_F(FinestraParRmol, WithoutOilRecordTheArticleListsHaveNoGroup) {
    apri();
    QTest::keyClick(cod(45), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 1);
    // With no groups to append, the filter shrinks to its leading "@", and the oil density keeps
    // its default.
    EXPECT_EQ(richieste.front().Filtro_Lista, "@");
    EXPECT_EQ(parametri.Densita_Olio, kDensitaOlioPredefinita);
}

TEST_F(FinestraParRmol, CampaignStartThatIsNoDateGetsItsDateBack) {
    record("012", {"", "", "", "", "", "", "", "", "", "", "", "", "01/10/2026"});
    apri();
    CampoData* data = c<CampoData>("Dt_Ini");
    EXPECT_EQ(data->testoData(), "01/10/2026");
    data->setFocus();
    // February has no 31st, so leaving the field puts back the last valid date, without a message.
    // A real date typed afterwards is accepted and saved.
    data->setText("31/02/2026");
    cod(0)->setFocus();
    EXPECT_EQ(data->testoData(), "01/10/2026");
    EXPECT_TRUE(testi().isEmpty());
    data->setFocus();
    data->setText("15/11/2026");
    cod(0)->setFocus();
    EXPECT_EQ(data->testoData(), "15/11/2026");
    chiudi();
    EXPECT_EQ(campo("012", 13), "15/11/2026");
}

TEST_F(FinestraParRmol, RecordThatCannotBeMadeIsReportedOnceAndTheWindowClosesWithoutWriting) {
    // Makes the database refuse record 013 only, so the failure comes after the window has started
    // its work.
    a.esegui("CREATE TRIGGER rifiuta BEFORE INSERT ON XX_PAR_REGLUTEM WHEN NEW.cod_rec = '013' "
             "BEGIN SELECT RAISE(ABORT, 'record rifiutato'); END");
    // Built here instead of through apri(), which asserts that the window becomes active, whereas
    // this one closes by itself.
    finestra = std::make_unique<PAR_RMOL>(contesto(), lista());
    finestra->show();
    QTRY_VERIFY(!finestra->isVisible());
    EXPECT_EQ(testi().size(), 1);
    // An empty campo_07 shows that closing did not save: a save would have written at least the
    // zeros and the final 1.
    EXPECT_EQ(campo("012", 7), "");
}

TEST_F(FinestraParRmol, OptionThatIsNoDigitIsReportedAndTheLoadingGoesOn) {
    // The second option holds X instead of a digit. The first must still be ticked, the second
    // stays off, and the fields and descriptions must load as usual.
    record("012", {"Campagna", "AP", "", "", "", "", "1X" + QString(27, u'1') + "1"});
    apri();
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi().front().startsWith(
        "Si è verificato il seguente errore nella Sub Carica_Cod_Doc_12 :"));
    EXPECT_TRUE(c<QCheckBox>("Dt_Giorno_su_Mov")->isChecked());
    EXPECT_FALSE(c<QCheckBox>("Stampa_Resa_Prod")->isChecked());
    EXPECT_EQ(testo(0), "Campagna");
    EXPECT_EQ(des(0), "Carico olive proprie");
}

} // namespace
