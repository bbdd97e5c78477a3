/*
 * Runs the collection end to end as a user would start it from the demo program's menu. Set-up
 * points the program's temporary-file setting at a scratch folder, and the test saves parameters
 * naming that same folder before it opens the window. It then enters a period, presses the button
 * and compares the closing message, the four files, the marks in the journal and the stored
 * parameter record with one another.
 */
#include "AmbienteRaccolta.h"
#include "support/MenuDemoDiProva.h"
#include "support/SqlServerDiProva.h"

#include "core/ConsegnaFile.h"
#include "exchange/open_items/FinestreRaccoltaPartite.h"
#include "exchange/open_items/ParametriRaccolta.h"
#include "hostdb/ContestoHost.h"
#include "platform/IniFile.h"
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

// The demo company's invoice and receipt of 000101, collected from the menu item.
class RaccoltaDalMenu : public MenuDemoDiProva {
protected:
    QTemporaryDir destinazione{QStringLiteral("/tmp/qm-XXXXXX")};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(avviaMenuDemo(registraFinestreRaccoltaPartite));
        a.stato.stampa.mostraVideo = [](const QString&) {
        };
        IniFile(a.stato.fileImpostazioni)
            .write(QStringLiteral("AMBIENTE"), QStringLiteral("PATH_FILE_TEMP"),
                   destinazione.path());
    }

    QStringList record(const QString& nome, int lunghezza) const {
        return recordDelFile(QDir(destinazione.path()).filePath(nome), lunghezza);
    }
    qint64 conta(Db& db, const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        // Meant for COUNT(*), which gives a row even when nothing matches; the value is
        // dereferenced without a test.
        return db.scalare(sql).valore->toLongLong();
    }
};

TEST_F(RaccoltaDalMenu, FatturaEIncassoDelCliente) {
    ContestoHost host = contestoHost(a.stato);
    ContestoSuite suite = contestoSuite(host);
    {
        ParametriRaccolta p = apriParametriRaccolta(suite).valore;
        // The folder is stored with its closing separator; the paths expected in the message are
        // built by QDir::filePath, so they carry a single one.
        p.cartella = destinazione.path() + QDir::separator();
        p.nazioni[0] = QStringLiteral("IT");
        p.apertura[0] = QStringLiteral("001");
        p.chiusura[0] = QStringLiteral("INC");
        ASSERT_FALSE(salvaParametriRaccolta(suite.azienda, p));
    }
    QWidget* finestra = apriDalMenu(QStringLiteral("M_ExVaspe"), QStringLiteral("Ex_Vaspe"));
    ASSERT_NE(finestra, nullptr);
    scriviPeriodo(finestra, QStringLiteral("01012026"), QStringLiteral("31122026"));
    // Drops what opening the window and typing the period may have shown, so that the comparison
    // below covers the run's own messages only.
    a.dialoghi.svuota();
    finestra->findChild<QPushButton*>("CmdOK")->click();

    const QDir d(destinazione.path());
    EXPECT_EQ(
        a.dialoghi.testi(),
        QStringList{"Elaborazione terminata con successo. Scritture Trattate n. 2" +
                    ConsegnaFile::rigaConsegnati({d.filePath("ANAGRA"), d.filePath("MOVIME"),
                                                  d.filePath("PAGAME"), d.filePath("CAUCON")})});
    EXPECT_EQ(record("ANAGRA", 200).size(), 1);
    const QStringList mov = record("MOVIME", 124);
    ASSERT_EQ(mov.size(), 3);
    EXPECT_TRUE(mov[2].startsWith("000101|12             |10/03/2026|00000901|"))
        << mov[2].toStdString();
    // Seven head fields take 76 characters; the next 27 are the due date, the amount in hundredths
    // (0000000061000 is 610,00) and the sign column, A for this receipt.
    EXPECT_EQ(mov[2].mid(76, 27), "30/04/2026|0000000061000|A|");
    // Compared with the tables' own counts, so the check holds whatever number of codes the demo
    // data carry; the causals are limited to STD.
    EXPECT_EQ(
        record("PAGAME", 67).size(),
        conta(host.archiviComuni(), "SELECT COUNT(*) FROM " + host.tabellaComune("CA_PAGAMT")));
    EXPECT_EQ(record("CAUCON", 42).size(),
              conta(host.archiviComuni(), "SELECT COUNT(*) FROM " +
                                              host.tabellaComune("CA_CAUCON") +
                                              " WHERE cod_piacont_mod = 'STD'"));
    EXPECT_EQ(conta(host.azienda, "SELECT COUNT(*) FROM CG_PRINOTAT WHERE prg_prinota IN (1, "
                                  "902) AND flg_trasf_coge = 1"),
              2);
    VettoreParametri v{};
    // Read again from the archive after the run, so these values are the ones stored there and not
    // the window's copy.
    ASSERT_EQ(Leggi_XX_PAR_EXPORT(suite, kRecordRaccolta, v).esito, 0);
    EXPECT_EQ(v[2], "30/04/2026");
    EXPECT_EQ(v[3], "52");
    finestra->close();
}

} // namespace
