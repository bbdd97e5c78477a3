/*
 * Runs the archive import the way a user does, from the menu item to the end message, on a
 * temporary copy of the demo archive. SetUp copies the files, starts the demo menu and stores the
 * parameters in record "003", which the import window loads when it opens. The test then types the
 * period, presses OK and compares the host tables, the stored parameters and the archive files
 * with what they held or should hold.
 */
#include "support/CartelleProva.h"
#include "support/MenuDemoDiProva.h"
#include "support/SqlServerDiProva.h"

#include "core/ParametriGenerali.h"
#include "exchange/archive_ddt_import/FinestreImportArchivio.h"
#include "exchange/archive_ddt_import/RecordImportArchivio.h"
#include "hostdb/ContestoHost.h"
#include "platform/IniFile.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The demo archive (two DDT of customer 150, whom the demo company lacks) imported from the
// main window's item, record "003" filled for it beforehand.
class ImportArchivioDalMenu : public MenuDemoDiProva {
protected:
    // The template gives a path of 14 characters. A default temporary folder could be longer than
    // the parameter box, and the path would then not fit.
    QTemporaryDir archivio{QStringLiteral("/tmp/tz-XXXXXX")}; // box of 30
    QTemporaryDir temp;

    void SetUp() override {
        // At most 29, because the path is stored with a slash after it and the two together must
        // fit in the 30 characters of the box.
        ASSERT_LE(archivio.path().size(), 29);
        ASSERT_TRUE(QDir(archivio.path()).mkdir(QStringLiteral("AZ01")));
        const QDir demo(CartelleProva::demo() + QStringLiteral("/talzo/AZ01"));
        for (const QString& nome : demo.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(demo.filePath(nome), archivio.filePath("AZ01/" + nome)));
        // A fatal assertion inside a called function leaves that function alone; this wrapper
        // makes SetUp stop too, so the steps below do not run on a menu that failed to start.
        ASSERT_NO_FATAL_FAILURE(avviaMenuDemo(registraFinestreImportArchivio));
        IniFile(a.stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), temp.path() + u'/');
        ContestoHost host = contestoHost(a.stato);
        ContestoSuite suite = contestoSuite(host);
        // The record is read first, or taken from the default, so that the boxes not set below
        // keep their values when it is written back.
        const auto letto = apriRecordParametriExport(suite, kRecordImportArchivio,
                                                     recordPredefinitoImportArchivio());
        ASSERT_TRUE(letto.trovato());
        BoxImportArchivio box = boxDaRecordImportArchivio(letto.valore);
        box[4] = archivio.path() + u'/';
        box[5] = QStringLiteral("01");
        box[6] = QStringLiteral("DDV");
        box[7] = QStringLiteral("000");
        box[8] = QStringLiteral("000");
        box[9] = QStringLiteral("0501001");
        box[20] = QStringLiteral("001");
        // The write returns something that tests true on failure, hence ASSERT_FALSE.
        ASSERT_FALSE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, kRecordImportArchivio,
                                             recordDaBoxImportArchivio(letto.valore, box)));
    }

    // Maps each file name to its bytes. A file that cannot be opened is left out, so it shows up
    // as a difference when two results are compared.
    QMap<QString, QByteArray> contenutoArchivio() const {
        QMap<QString, QByteArray> r;
        QDir cartella(archivio.filePath(QStringLiteral("AZ01")));
        for (const QString& nome : cartella.entryList(QDir::Files)) {
            QFile f(cartella.filePath(nome));
            if (f.open(QIODevice::ReadOnly))
                r.insert(nome, f.readAll());
        }
        return r;
    }
    // A query without a value gives an empty QVariant, which toInt turns into 0 and toString into
    // empty text, so the checks below fail on it instead of passing by chance.
    QVariant valore(Db& db, const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        return db.scalare(sql).valore.value_or(QVariant());
    }
};

TEST_F(ImportArchivioDalMenu, TheDemoArchiveBecomesTwoHostDdt) {
    ContestoHost host = contestoHost(a.stato);
    // The demo company may have movements of its own, so the count is taken before the run and the
    // check is on the two added.
    const int movimenti = valore(host.azienda, "SELECT COUNT(*) FROM MG_MOVMAGT").toInt();
    const auto prima = contenutoArchivio();
    // Guards the comparison at the end: two empty maps would be equal and prove nothing.
    ASSERT_EQ(prima.size(), 4);

    QAction* voce = menu->findChild<QAction*>(QStringLiteral("M_ExTlc3"));
    ASSERT_NE(voce, nullptr);
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    QApplication::processEvents();
    QWidget* finestra = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Q_ImpBTz") && w->isVisible())
            finestra = w;
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->findChild<QLineEdit*>("Tx_Par_Tra_4")->text(), archivio.path() + u'/');
    auto* tData = finestra->findChild<QLineEdit*>("TData");
    auto* tDataF = finestra->findChild<QLineEdit*>("TDataF");
    // The dates are typed as digits into the focused box, and each box is left by moving the
    // focus, so the code tied to typing and to leaving a box has its turn before OK is pressed.
    tData->setFocus();
    QTest::keyClicks(tData, "01032026");
    tDataF->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(tDataF, "31032026");
    finestra->findChild<QPushButton*>("CmdOK")->setFocus();
    QApplication::processEvents();
    // Drops the messages shown so far, so the list compared below holds those of the run alone.
    a.dialoghi.svuota();
    // The click is handled before the call returns, so the results can be checked at once, without
    // waiting.
    finestra->findChild<QPushButton*>("CmdOK")->click();

    // The success message alone: no log to look at.
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Elaborazione terminata con successo; sono stati acquisiti n.< 2> DDT"});
    EXPECT_EQ(valore(host.azienda, "SELECT COUNT(*) FROM MG_MOVMAGT").toInt(), movimenti + 2);
    EXPECT_EQ(valore(host.azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE cod_clifor_c = '000150' "
                                   "AND des_num_doc IN ('101', '102')")
                  .toInt(),
              2);
    EXPECT_GE(valore(host.azienda, "SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento IN "
                                   "(SELECT prg_movimento FROM MG_MOVMAGT "
                                   "WHERE cod_clifor_c = '000150')")
                  .toInt(),
              2);
    EXPECT_EQ(valore(host.azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO WHERE prg_movimento IN "
                                   "(SELECT prg_movimento FROM MG_MOVMAGT "
                                   "WHERE cod_clifor_c = '000150')")
                  .toInt(),
              2);
    EXPECT_EQ(valore(host.comune, "SELECT COUNT(*) FROM CA_ANAGRAFICHE "
                                  "WHERE cod_anagra = '000150'")
                  .toInt(),
              1);
    EXPECT_EQ(
        valore(host.azienda, "SELECT COUNT(*) FROM CO_CLIFOR WHERE cod_clifor = '000150'").toInt(),
        1);
    // The run writes the last DDT transferred back to the stored record: its date in campo_02 and
    // its number, 102, in campo_03.
    EXPECT_EQ(
        valore(host.azienda, "SELECT campo_02 FROM XX_PAR_EXPORT WHERE cod_rec = '003'").toString(),
        "12/03/2026");
    EXPECT_EQ(
        valore(host.azienda, "SELECT campo_03 FROM XX_PAR_EXPORT WHERE cod_rec = '003'").toString(),
        "102");
    EXPECT_EQ(contenutoArchivio(), prima);
    finestra->close();
}

} // namespace
