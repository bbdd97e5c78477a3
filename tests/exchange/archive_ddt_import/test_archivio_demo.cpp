/*
 * Imports a sample archive into a freshly created demo company and checks the outcome from end to
 * end. The parameters are set directly in the import state, the source files are verified, and the
 * import then runs on the company and common databases while writing a log. Counters, a parameter
 * and a customer record show the result.
 */
#include "exchange/archive_ddt_import/ImportDdtArchivio.h"
#include "support/CartelleProva.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The demo company and the synthetic archive of demo/talzo, with the values the README tells
// the user to type.
TEST(ArchivioDemo, TheDemoArchiveImportsIntoTheDemoCompany) {
    DatabaseDiProva database;
    database.creaAziendaDemo();
    Db azienda = database.apri(QStringLiteral("QAZI001"));
    Db comune = database.apri(QStringLiteral("QCOMUNE"));
    // As the connection opener does: a posting reaches the common archives from here.
    ASSERT_TRUE(azienda.collegaArchivioComune(comune).ok());
    ScriptedDialoghi dialoghi;
    const ContestoHost contesto{azienda,
                                comune,
                                QStringLiteral("QAZI001"),
                                QStringLiteral("QCOMUNE"),
                                QStringLiteral("001"),
                                QStringLiteral("00"),
                                dialoghi};
    StatoImportArchivio stato;
    stato.Tx_Par_Tra[4] = CartelleProva::demo() + QStringLiteral("/talzo/");
    stato.Tx_Par_Tra[5] = QStringLiteral("01");
    stato.Tx_Par_Tra[6] = QStringLiteral("DDV");
    stato.Tx_Par_Tra[7] = QStringLiteral("000");
    stato.Tx_Par_Tra[8] = QStringLiteral("000");
    stato.Tx_Par_Tra[9] = QStringLiteral("0501001");
    stato.Tx_Par_Tra[20] = QStringLiteral("001");
    // The period is given as yyyymmdd, both ends written out: the whole of March 2026.
    stato.selezione.dataIniziale = QStringLiteral("20260301");
    stato.selezione.dataFinale = QStringLiteral("20260331");
    // Stops the test when the source files are not found, as the import would have nothing to
    // read.
    ASSERT_TRUE(Verifica_Esistenza_Files_Origine(stato, dialoghi, QStringLiteral("T")));
    QTemporaryDir temp;
    FileLog log(temp.path(), QStringLiteral("demo.log"));
    EXPECT_TRUE(Esamina_DATBOL(contesto, stato, log, {}).completato);
    // Closed before reading, so that the file holds everything written to it.
    log.chiudi();
    QFile letto(temp.filePath(QStringLiteral("demo.log")));
    letto.open(QIODevice::ReadOnly);
    // Used just as failure text, to show the log beside a wrong error count.
    const QByteArray righe = letto.readAll();
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2) << dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(stato.Num_Errori, 0) << righe.toStdString();
    // The test never sets this entry, so the value comes from the run itself.
    EXPECT_EQ(stato.Tx_Par_Tra[3], "102");
    // Read from the common database, not the company's: the customer must have arrived there.
    // Trimming drops any padding of the column.
    EXPECT_EQ(comune.scalare("SELECT des_ragsoc FROM CA_ANAGRAFICHE WHERE cod_anagra = '000150'")
                  .valore->toString()
                  .trimmed(),
              "FRANTOIO COLLI SENESI");
}

} // namespace
