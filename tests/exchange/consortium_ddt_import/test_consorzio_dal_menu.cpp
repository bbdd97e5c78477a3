/*
 * Runs the consortium import from the menu item to the stored documents, on the demo company.
 * SetUp starts the demo menu with the import windows registered and copies the demo file to a
 * temporary folder. The test then stores the parameter records, opens the window, types the period
 * and clicks CmdOK. The records must be written before the window opens, since the test types
 * nothing but the period into it.
 */
#include "support/CartelleProva.h"
#include "support/MenuDemoDiProva.h"
#include "support/ParametriImportDemo.h"

#include "exchange/consortium_ddt_import/FinestreImportConsorzio.h"
#include "exchange/consortium_ddt_import/RecordImportConsorzio.h"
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

// The demo's consortium file imported from the main window's item, with records "006" and
// "011" filled as the README tells.
class ConsorzioDalMenu : public MenuDemoDiProva {
protected:
    // Holds a copy of the demo file, so the run works in a folder of its own and not in the demo
    // folder.
    QTemporaryDir sorgente{QStringLiteral("/tmp/kv-XXXXXX")};
    QTemporaryDir temp;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(avviaMenuDemo(registraFinestreImportConsorzio));
        // Replaces the on-screen print view with a function that does nothing, so no report opens
        // during the run.
        a.stato.stampa.mostraVideo = [](const QString&) {
        };
        IniFile(a.stato.fileImpostazioni)
            .write(QStringLiteral("AMBIENTE"), QStringLiteral("PATH_FILE_TEMP"),
                   temp.path() + u'/');
        ASSERT_TRUE(QFile::copy(CartelleProva::demo() + QStringLiteral("/kelvaro/DDT_KELVARO.TXT"),
                                sorgente.filePath(QStringLiteral("DDT_KELVARO.TXT"))));
    }
};

TEST_F(ConsorzioDalMenu, TheDemoFileGivesFourDdt) {
    ContestoHost host = contestoHost(a.stato);
    ContestoSuite suite = contestoSuite(host);
    // Opening creates the two records with their defaults on the demo company; the writes further
    // down then put the demo values in them.
    ASSERT_TRUE(
        apriRecordParametriExport(suite, kRecordImportConsorzio, recordPredefinitoImportConsorzio())
            .trovato());
    ASSERT_TRUE(
        apriRecordParametriExport(suite, kRecordNoteConsorzio, recordPredefinitoNoteConsorzio())
            .trovato());
    const Consorzio::BoxConsorzio box = boxConsorzioDemo(sorgente.path() + u'/');
    ASSERT_FALSE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, kRecordImportConsorzio,
                                         recordDaBoxImportConsorzio(box)));
    ASSERT_FALSE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, kRecordNoteConsorzio,
                                         recordDaBoxNoteConsorzio(box)));
    const QStringList prima = QDir(sorgente.path()).entryList(QDir::Files);

    QWidget* finestra = apriDalMenu(QStringLiteral("M_Imp_Co"), QStringLiteral("Q_ImpBCo"));
    ASSERT_NE(finestra, nullptr);
    // Days come first here, 01032026 for 01/03/2026, while the log name checked below has the same
    // kind of date year first.
    scriviPeriodo(finestra, QStringLiteral("01032026"), QStringLiteral("31032026"));
    // Drops whatever was shown while opening, so the comparison below covers the run alone:
    // exactly one message, the successful end.
    a.dialoghi.svuota();
    finestra->findChild<QPushButton*>("CmdOK")->click();

    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Elaborazione terminata con successo; sono stati acquisiti n.< 4> DDT"});
    // Both document types are counted together; the four DDT are split between DCO and DQU.
    EXPECT_EQ(
        suite.azienda.scalare("SELECT COUNT(*) FROM MG_MOVMAGT WHERE cod_tipodoc IN ('DCO', 'DQU')")
            .valore->toInt(),
        4);
    // Number of the last DDT acquired, stored in the record by the run.
    EXPECT_EQ(suite.azienda.scalare("SELECT campo_03 FROM XX_PAR_EXPORT WHERE cod_rec = '006'")
                  .valore->toString(),
              "16");
    EXPECT_EQ(QDir(sorgente.path()).entryList(QDir::Files), prima);
    EXPECT_TRUE(QFile::exists(temp.filePath("Imp_DTT_al_20260331.log")));
    finestra->close();
}

} // namespace
