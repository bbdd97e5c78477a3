/*
 * Calls the consortium import directly, with no window and no parameter records: the test fills
 * the state object itself. It creates the demo databases, links the common archive to the company,
 * sets boxes and period, checks that the source file exists and then runs the import. Counters and
 * last number come back in the same state object, while documents and articles are read from the
 * company database.
 */
#include "exchange/consortium_ddt_import/ImportDdtConsorzio.h"
#include "support/CartelleProva.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The demo company and the consortium file of demo/kelvaro, with the values the README tells
// the user to type.
TEST(ConsorzioDemo, TheDemoFileImportsIntoTheDemoCompany) {
    DatabaseDiProva database;
    database.creaAziendaDemo();
    Db azienda = database.apri(QStringLiteral("QAZI001"));
    Db comune = database.apri(QStringLiteral("QCOMUNE"));
    ASSERT_TRUE(azienda.collegaArchivioComune(comune).ok());
    ScriptedDialoghi dialoghi;
    const ContestoHost contesto{azienda,
                                comune,
                                QStringLiteral("QAZI001"),
                                QStringLiteral("QCOMUNE"),
                                QStringLiteral("001"),
                                QStringLiteral("00"),
                                dialoghi};
    StatoImportConsorzio stato;
    // A reference to the boxes inside the state, so what is set through it is what the import
    // reads.
    auto& b = stato.Tx_Par_Tra;
    b[4] = CartelleProva::demo() + QStringLiteral("/kelvaro/");
    b[5] = QStringLiteral("DDT_KELVARO.TXT");
    // Two groups of five values, for boxes 6 to 10 and 11 to 15, each opening with its document
    // type, DCO and DQU.
    const char* gruppi[] = {"DCO", "6101002", "22", "002", "C", "DQU", "6101003", "22", "002", "Q"};
    for (int i = 0; i < 10; ++i)
        b[std::size_t(6 + i)] = QString::fromLatin1(gruppi[i]);
    // Thirty values for boxes 16 to 45, placed by position: entry 10, "0,75", goes to box 26 and
    // entry 25, "5", to box 41. Empty strings hold the place of unused boxes; removing one would
    // shift all that follow. Decimals are typed with a comma, as in the window.
    const char* griglia[] = {"0,375", "",     "",     "",     "",     "0,50", "",     "",
                             "",      "",     "0,75", "1,50", "0,30", "0,80", "0,20", "1,50",
                             "3,00",  "0,60", "1,60", "0,40", "3",    "",     "",     "",
                             "",      "5",    "",     "",     "",     ""};
    for (int i = 0; i < 30; ++i)
        b[std::size_t(16 + i)] = QString::fromLatin1(griglia[i]);
    b[0] = QStringLiteral("0,02");
    b[46] = QStringLiteral("RS");
    b[47] = QStringLiteral("Art. 44  Regolamento  Interno-Delibera Cda del 15/10/2008");
    b[48] = QStringLiteral("EMESSO DA WALMORIKA SRL");
    // The period is given here year first, 20260301, not day first as it is typed in the window.
    stato.selezione.dataIniziale = QStringLiteral("20260301");
    stato.selezione.dataFinale = QStringLiteral("20260331");
    // Stops the test here if the demo file is not found, before a failed import could hide that
    // cause behind wrong counts.
    ASSERT_TRUE(Verifica_Esistenza_Files_Origine(stato, dialoghi, QStringLiteral("T")));
    QTemporaryDir temp;
    FileLog log(temp.path(), QStringLiteral("demo.log"));
    Esamina_FILE(contesto, stato, log, {});
    // Closed before the file is read back, so that its last lines are on disk. The text serves the
    // failure message of the error count below.
    log.chiudi();
    QFile letto(temp.filePath(QStringLiteral("demo.log")));
    letto.open(QIODevice::ReadOnly);
    const QByteArray righe = letto.readAll();
    EXPECT_EQ(stato.Num_Errori, 0) << righe.toStdString();
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 4) << dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(stato.Tx_Par_Tra[3], "16");
    // Rows are joined to their headers because type and series belong to the header. The series RS
    // is the one set in box 46, so a wrong series would also bring this count below 3.
    EXPECT_EQ(azienda
                  .scalare("SELECT COUNT(*) FROM MG_MOVMAGR r JOIN MG_MOVMAGT t ON "
                           "t.prg_movimento = r.prg_movimento WHERE t.cod_tipodoc = 'DQU' AND "
                           "t.sig_serie_doc = 'RS'")
                  .valore->toInt(),
              3);
    // The article has to be in the company's table exactly once after the import, neither absent
    // nor doubled.
    EXPECT_EQ(azienda.scalare("SELECT COUNT(*) FROM MG_ARTICOLI WHERE Cod_Art = 'FcBris19-150'")
                  .valore->toInt(),
              1);
}

} // namespace
