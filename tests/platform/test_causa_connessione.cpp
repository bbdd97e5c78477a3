/*
 * Checks how a failed connection is sorted into a cause from the error number and the text the
 * driver gives. Some rows have a number that decides by itself, others the number 0 and only words
 * or an SQLSTATE to go by. What fits no known pattern has to stay Ignota.
 */
#include "platform/CausaConnessione.h"

#include <gtest/gtest.h>

// The texts as Qt's ODBC driver hands them over from unixODBC, FreeTDS and Microsoft's driver.
TEST(CausaConnessione, JudgedFromTheDriversError) {
    using C = CausaConnessione;
    // A specific number outweighs the general words around it: 18456 is a refused login even
    // though the text also says "Unable to connect to data source". Numbers may come joined by a
    // semicolon, and in 4060;18456 the missing database wins over the login failure that follows
    // from it. The two rows with an empty text show that the number is enough.
    const struct {
        const char* numero;
        const char* testo;
        C causa;
    } casi[] = {
        {"20009",
         "[FreeTDS][SQL Server]Unable to connect to data source [FreeTDS][SQL Server]Unable to "
         "connect: Adaptive Server is unavailable or does not exist",
         C::ServerIrraggiungibile},
        {"20013",
         "[FreeTDS][SQL Server]Unable to connect to data source [FreeTDS][SQL Server]Unknown "
         "host machine name.",
         C::ServerIrraggiungibile},
        {"0", "[FreeTDS][SQL Server]Could not find Servername or server parameter",
         C::ServerIrraggiungibile},
        {"0", "[08001] [Microsoft][ODBC Driver 18 for SQL Server]TCP Provider: Error code 0x2749",
         C::ServerIrraggiungibile},
        {"0", "[HYT00] [Microsoft][ODBC Driver 18 for SQL Server]Login timeout expired",
         C::ServerIrraggiungibile},
        {"0", "Communication link failure 08S01", C::ServerIrraggiungibile},
        {"0", "[unixODBC][Driver Manager]Can't open lib 'NessunDriver' : file not found",
         C::DriverMancante},
        {"0",
         "[unixODBC][Driver Manager]Data source name not found and no default driver "
         "specified",
         C::DriverMancante},
        {"18456",
         "[FreeTDS][SQL Server]Login failed for user 'qlutem'. [FreeTDS][SQL Server]Unable to "
         "connect to data source",
         C::LoginRifiutato},
        {"18456", "", C::LoginRifiutato},
        {"4060;18456",
         "[FreeTDS][SQL Server]Cannot open database \"QAZI009\" requested by the login. The "
         "login failed. [FreeTDS][SQL Server]Login failed for user 'qlutem'.",
         C::DatabaseMancante},
        {"4060", "", C::DatabaseMancante},
        {"14", "unable to open database file: /tmp/x/QAZI001.sqlite", C::Ignota},
        {"3705", "La connessione è già aperta.", C::Ignota},
        {"1", "QODBC: Unable to connect", C::Ignota},
    };
    for (const auto& c : casi) {
        // The type is the same for every row, so only number and text can make the difference.
        const DbError e = DbError::di(DbError::Tipo::NonRaggiungibile, QString::fromUtf8(c.numero),
                                      QString::fromUtf8(c.testo));
        EXPECT_EQ(causaConnessione(e), c.causa) << c.numero << " " << c.testo;
    }
    // An error with nothing filled in also has an answer.
    EXPECT_EQ(causaConnessione(DbError{}), C::Ignota);
}
