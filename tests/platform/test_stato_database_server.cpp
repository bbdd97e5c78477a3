/*
 * Checks how Db decides whether a server database is fit for the suite: it must be writable and
 * the connection must work in READ COMMITTED. The first test passes the two readings to
 * statoDatabaseServer by hand, so it needs no server; the second opens a test database and, on SQL
 * Server, reads the same two values with the dialect's query, the read-only flag first and the
 * isolation level second.
 */
#include "platform/Db.h"
#include "support/DatabaseDiProva.h"
#include "support/SqlServerDiProva.h"

#include <gtest/gtest.h>

namespace {

// The readings are QVariant so that a row can also stand for a state that could not be read: two
// nulls give an error, not a default.
struct CasoStato {
    QVariant solaLettura;
    QVariant isolamento;
    const char* messaggio; // "" when the suite can work on it
};

TEST(StatoDatabaseServer, LaSuitePretendeUnDatabaseScrivibileInReadCommitted) {
    const CasoStato casi[] = {
        {0, 2, ""},
        {1, 2,
         "Il database QAZI è in sola lettura: la suite vi registra movimenti, numeri e stampe "
         "definitive. Va reso scrivibile (ALTER DATABASE ... SET READ_WRITE)."},
        {0, 1,
         "La connessione al database QAZI lavora con l'isolamento READ UNCOMMITTED: la suite "
         "richiede READ COMMITTED, il livello predefinito del server. Controllare le opzioni "
         "della connessione ODBC."},
        {0, 5, "lavora con l'isolamento SNAPSHOT"},
        {0, 4, "lavora con l'isolamento SERIALIZABLE"},
        {0, 9, "lavora con l'isolamento 9:"},
        {QVariant(), QVariant(),
         "Non è stato possibile leggere lo stato del database QAZI (sys.databases)."},
    };
    for (const CasoStato& c : casi) {
        const DbError e = Db::statoDatabaseServer("QAZI", c.solaLettura, c.isolamento);
        const QString atteso = QString::fromUtf8(c.messaggio);
        EXPECT_EQ(e.ok(), atteso.isEmpty()) << c.messaggio;
        // Some rows hold only a fragment of the message, hence contains. An empty text is
        // contained in anything, so for the good case the check on ok() decides.
        EXPECT_TRUE(e.descrizione.contains(atteso)) << e.descrizione.toStdString();
    }
}

// On the rehearsal engine the opening reads the state through the same query as on the server.
TEST(StatoDatabaseServer, UnDatabaseCheSiPuoScrivereSiApre) {
    DatabaseDiProva dbs;
    dbs.crea(QStringLiteral("QAZI"));
    Db db;
    SpecificaConnessione s;
    s.nomeServer = dbs.server();
    s.nomeDatabase = QStringLiteral("QAZI");
    const DbError e = db.apri(s);
    EXPECT_TRUE(e.ok()) << e.descrizione.toStdString();
    if (SqlServerDiProva::attivo()) {
        const auto stato = db.primaRiga(db.dialetto().queryStatoDatabase());
        ASSERT_TRUE(stato.ok() && stato.valore) << stato.errore.descrizione.toStdString();
        EXPECT_EQ(stato.valore->value(0).toInt(), 0);
        EXPECT_EQ(stato.valore->value(1).toInt(), 2);
    } else {
        EXPECT_TRUE(db.dialetto().queryStatoDatabase().isEmpty());
    }
}

} // namespace
