/*
 * Checks who owns the system connection when several ConnessioneSistema objects use the same set
 * of connections. An object either opens the connection, and then closes it on request or when
 * destroyed, or joins one already open on the same database and leaves it alone. The tests rely on
 * scopes to time the destruction, then look at the connection state and the messages recorded.
 */
#include "support/AmbienteShell.h"

#include "core/ConnessioneSistema.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Gives each test its own environment with two databases. The server name is set before a
// connection is tried, since the opener takes its settings from the shared state.
struct Sistema {
    AmbienteShell a;
    Sistema() {
        a.database.crea("qSYS", {"sistema"});
        a.database.crea("QCOMUNE", {"comune"});
        a.stato.parametri.Nome_Server = a.database.server();
    }
    Connessioni& connessioni() { return a.stato.connessioni; }
};

// Only the start of the message, so it is matched with startsWith and the text after it is left
// free.
const QString kGiaAperta = QString::fromUtf8(
    "Si è verificato il seguente errore alla riga 10 nella Sub Apri_Data_Base_qXXX :");

} // namespace

TEST(ConnessioneSistema, OpensItsDatabaseAndClosesItAtTheEnd) {
    Sistema s;
    {
        const ConnessioneSistema sistema(s.a.stato);
        ASSERT_TRUE(sistema.aperta());
        EXPECT_TRUE(sistema.propria());
        EXPECT_EQ(sistema.nomeDatabase(), "qSYS");
        EXPECT_EQ(sistema.db().nomeDatabase(), "qSYS");
        EXPECT_TRUE(sistema.db().scalare("SELECT COUNT(*) FROM TS_AZIENDE").ok());
    }
    EXPECT_FALSE(s.connessioni().terzaAperta());
    EXPECT_TRUE(s.a.dialoghi.voci().isEmpty());
}

TEST(ConnessioneSistema, SharedUseJoinsAnOpeningOnTheSameDatabaseAndLeavesItOpen) {
    Sistema s;
    const ConnessioneSistema finestra(s.a.stato);
    {
        ConnessioneSistema routine(s.a.stato);
        ASSERT_TRUE(routine.aperta());
        EXPECT_FALSE(routine.propria());
        // The same object by address, not a second connection to the same database.
        EXPECT_EQ(&routine.db(), &finestra.db());
        EXPECT_FALSE(routine.chiudi()); // not opened here: refused
        EXPECT_TRUE(finestra.aperta());
    }
    EXPECT_TRUE(finestra.aperta());
    EXPECT_TRUE(s.a.dialoghi.voci().isEmpty());
}

// Another database, or an opening of its own while the connection is open: the opener refuses
// with its message, and the open connection stays as it was.
TEST(ConnessioneSistema, OpenConnectionOfAnotherIsNeitherUsedNorClosed) {
    struct Caso {
        const char* database;
        ConnessioneSistema::Uso uso;
    };
    // QCOMUNE with shared use is left out because it would join the open connection instead of
    // being refused.
    const Caso casi[] = {
        {"qSYS", ConnessioneSistema::Uso::Condivisa},
        {"qSYS", ConnessioneSistema::Uso::Propria},
        {"QCOMUNE", ConnessioneSistema::Uso::Propria},
    };
    for (const Caso& caso : casi) {
        Sistema s;
        const ConnessioneSistema comune(s.a.stato, "QCOMUNE");
        {
            ConnessioneSistema rifiutata(s.a.stato, QString::fromLatin1(caso.database), caso.uso);
            EXPECT_FALSE(rifiutata.aperta()) << caso.database;
            // A refused object can still be queried: the read returns error 3704 and does not
            // reach the open QCOMUNE connection.
            const auto lettura = rifiutata.db().scalare("SELECT COUNT(*) FROM CA_CAUMAG");
            EXPECT_EQ(lettura.errore.numero, "3704") << caso.database;
            EXPECT_FALSE(rifiutata.chiudi());
        }
        EXPECT_TRUE(comune.aperta()) << caso.database;
        EXPECT_EQ(comune.db().nomeDatabase(), "QCOMUNE");
        // One message, from the refused opening; the failed read and the refused close add none.
        ASSERT_EQ(s.a.dialoghi.voci().size(), 1) << caso.database;
        EXPECT_TRUE(s.a.dialoghi.voci()[0].testo.startsWith(kGiaAperta));
    }
}

TEST(ConnessioneSistema, ClosedEarlyItLeavesALaterOpeningAlone) {
    Sistema s;
    // Held in an optional so that it can be destroyed while the later connection is still open,
    // the reverse of the usual scope order.
    std::optional<ConnessioneSistema> prima;
    prima.emplace(s.a.stato);
    ASSERT_TRUE(prima->chiudi());
    EXPECT_FALSE(prima->aperta());
    EXPECT_FALSE(s.connessioni().terzaAperta());

    const ConnessioneSistema dopo(s.a.stato, "QCOMUNE");
    ASSERT_TRUE(dopo.aperta());
    EXPECT_FALSE(prima->aperta()); // bound to its own opening, not to the connection
    // The destructor runs after an explicit close and must not close the connection that dopo has
    // opened since.
    prima.reset();
    EXPECT_TRUE(dopo.aperta());
    EXPECT_TRUE(s.a.dialoghi.voci().isEmpty());
}

TEST(ConnessioneSistema, FailedOpeningIsReportedAndLeavesNothingOpen) {
    Sistema s;
    // The fixture does not create this database, so the opening fails on a server that is
    // otherwise set up.
    const ConnessioneSistema mancante(s.a.stato, "qSESSIONI");
    EXPECT_FALSE(mancante.aperta());
    EXPECT_FALSE(mancante.propria());
    EXPECT_FALSE(s.connessioni().terzaAperta());
    ASSERT_EQ(s.a.dialoghi.voci().size(), 1);
    EXPECT_EQ(s.a.dialoghi.voci()[0].testo,
              QString::fromUtf8("La connessione con il Data Base non è avvenuta. Controllare il "
                                "nome del Server Impostato"));
}
