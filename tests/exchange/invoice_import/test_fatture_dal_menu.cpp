/*
 * Drives the invoice import through the real menu window on the demo company and checks what
 * reaches the database. The fixture opens the menu and puts a copy of the invoice file in a
 * temporary folder. The test then stores the parameters and link rows, which must be there before
 * the window opens and the import starts. After one click it compares the messages, the document
 * tables, the window's boxes and the parameter record.
 */
#include "support/CartelleProva.h"
#include "support/MenuDemoDiProva.h"
#include "support/ParametriImportDemo.h"
#include "support/SqlServerDiProva.h"

#include "exchange/invoice_import/FinestreImportFatture.h"
#include "exchange/invoice_import/RecordImportFatture.h"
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

// The demo company imports demo/fatture/FATTURE.TXT from the menu item, with the link rows
// and the record "005" the closing note of the import lists.
class FattureDalMenu : public MenuDemoDiProva {
protected:
    QTemporaryDir origine{QStringLiteral("/tmp/fe-XXXXXX")};
    QTemporaryDir temp;

    void SetUp() override {
        // A fatal failure inside a helper leaves only that helper; the wrapper ends the set-up as
        // well.
        ASSERT_NO_FATAL_FAILURE(avviaMenuDemo(registraFinestreImportFatture));
        a.stato.stampa.mostraVideo = [](const QString&) {
        };
        IniFile(a.stato.fileImpostazioni)
            .write(QStringLiteral("AMBIENTE"), QStringLiteral("PATH_FILE_TEMP"),
                   temp.path() + u'/');
        // The import works on a copy, so whatever it does to its source leaves the demo file as it
        // was.
        ASSERT_TRUE(QFile::copy(CartelleProva::demo() + "/fatture/FATTURE.TXT",
                                origine.filePath("FATTURE.TXT")));
    }
    // Meant for COUNT(*) queries, which return a row even when nothing matches, so there is a
    // value to read.
    qint64 conta(Db& db, const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        return db.scalare(sql).valore->toLongLong();
    }
};

TEST_F(FattureDalMenu, TheDemoInvoiceIsImportedWhole) {
    ContestoHost host = contestoHost(a.stato);
    const BoxImportFatture box = boxFattureDemo(origine.path() + "/");
    // Removing the record first makes the parameters come from the box values below, whatever the
    // demo database held.
    ASSERT_TRUE(host.azienda.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '005'").ok());
    ASSERT_FALSE(Scrive_su_XX_PAR_EXPORT(host.azienda, 0, kRecordImportFatture,
                                         recordDaBoxImportFatture(box)));
    const QStringList collegamenti[] = {{"C", "0401001", "0401001"}, {"C", "6101001", "6101001"},
                                        {"L", "001", "1"},           {"P", "RB", "RB"},
                                        {"D", "000", "000"},         {"I", "22", "22"}};
    // The target code is padded to ten characters: "RB" is stored with eight trailing spaces,
    // "0401001" with three.
    for (const auto& l : collegamenti)
        ASSERT_TRUE(host.azienda
                        .esegui("INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, "
                                "Cod_Tab_D, Des_Tab_Q) VALUES ('03', ?, ?, ?, 'demo')",
                                {l[0], l[1], l[2].leftJustified(10, u' ')})
                        .ok());
    // Taken before the import, so the check is on the increase and other movements don't matter.
    const qint64 testate = conta(host.azienda, "SELECT COUNT(*) FROM MG_MOVMAGT");

    QWidget* finestra = apriDalMenu(QStringLiteral("F_IMP_CO"), QStringLiteral("Q_ImpFFe"));
    ASSERT_NE(finestra, nullptr);
    scriviPeriodo(finestra, QStringLiteral("01012026"), QStringLiteral("31122026"));
    a.dialoghi.svuota();
    // The reply has to be queued before the click, which returns only after its directly connected
    // handlers have run.
    a.dialoghi.rispondi(true);
    finestra->findChild<QPushButton*>("CmdOK")->click();

    const QStringList testi = a.dialoghi.testi();
    // Fatal because testi[1] is read next; on failure the texts shown are printed.
    ASSERT_EQ(testi.size(), 2) << testi.join(" / ").toStdString();
    EXPECT_EQ(testi[1], "Elaborazione terminata con successo; sono stati acquisiti n.< 1> "
                        "Documenti");
    EXPECT_EQ(conta(host.azienda, "SELECT COUNT(*) FROM MG_MOVMAGT"), testate + 1);
    // Used as a scalar subquery: with no '090' movement the counts below are 0, and with more than
    // one SQL Server rejects the query, so the import must create the only one.
    const QString movimento = "(SELECT prg_movimento FROM MG_MOVMAGT WHERE cod_tipodoc = '090')";
    EXPECT_EQ(host.azienda
                  .scalare("SELECT cod_caucon_fatt FROM MG_MOVMAGT WHERE cod_tipodoc = "
                           "'090'")
                  .valore->toString(),
              "FA");
    EXPECT_EQ(
        conta(host.azienda, "SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = " + movimento),
        2);
    EXPECT_EQ(
        conta(host.azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO WHERE prg_movimento = " + movimento),
        1);
    EXPECT_EQ(conta(host.azienda,
                    "SELECT COUNT(*) FROM VN_DOCUMENTO_IVA WHERE prg_movimento = " + movimento),
              1);
    EXPECT_EQ(conta(host.azienda,
                    "SELECT COUNT(*) FROM VN_DOCUMENTO_CONTR WHERE prg_movimento = " + movimento),
              2);
    // The filter on RB also checks the payment code: an instalment with another code would lower
    // the count.
    EXPECT_EQ(conta(host.azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO_SCAD WHERE prg_movimento = " +
                                      movimento + " AND cod_tipo_pag = 'RB'"),
              2);
    EXPECT_EQ(finestra->findChild<QLineEdit*>("Tx_Par_Tra_2")->text(), "05/03/2026");
    EXPECT_EQ(finestra->findChild<QLineEdit*>("Tx_Par_Tra_3")->text(), "501");
    // The stored record must agree with the boxes, since the window alone would not prove that the
    // values were saved.
    EXPECT_EQ(host.azienda.scalare("SELECT campo_02 FROM XX_PAR_EXPORT WHERE cod_rec = '005'")
                  .valore->toString(),
              "05/03/2026");
    EXPECT_EQ(host.azienda.scalare("SELECT campo_03 FROM XX_PAR_EXPORT WHERE cod_rec = '005'")
                  .valore->toString(),
              "501");
    EXPECT_TRUE(a.desktop.aperti.isEmpty());
    finestra->close();
}

} // namespace
