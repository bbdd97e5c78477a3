#include "platform/SqlDialect.h"
#include "support/TraduzioneTsql.h"

#include <gtest/gtest.h>

namespace {

struct CasoTsql {
    const char* cosa;
    QString tsql;
    QString sqlite;
};

const SqlDialect kServer(SqlDialect::Motore::SqlServer);
const SqlDialect kSqlite(SqlDialect::Motore::Incorporato);

// What SqlDialect writes for SQL Server, and what the rehearsal runs for it.
const std::vector<CasoTsql> kCasi = {
    {"first rows", kServer.primeRighe(1, "k FROM T WHERE a = ? ORDER BY k DESC"),
     "SELECT k FROM T WHERE a = ? ORDER BY k DESC LIMIT 1"},
    {"first rows of a subquery",
     "SELECT a, (SELECT TOP 1 b FROM U WHERE U.k = T.k ORDER BY b) AS c FROM T",
     "SELECT a, (SELECT b FROM U WHERE U.k = T.k ORDER BY b LIMIT 1) AS c FROM T"},
    {"numbering lock",
     "SELECT MAX(num_doc) FROM " + kServer.bloccoNumerazione("MG_MOVMAGT") + " WHERE a = ?",
     "SELECT MAX(num_doc) FROM MG_MOVMAGT WHERE a = ?"},
    {"row lock", "SELECT val FROM " + kServer.bloccoRiga("CO_PROGNUM") + " p JOIN X ON X.k = p.k",
     "SELECT val FROM CO_PROGNUM p JOIN X ON X.k = p.k"},
    {"resource lock", kServer.bloccoRisorsa("", 60000),
     "SELECT CASE WHEN ? IS NULL THEN -999 ELSE 0 END"},
    {"resource lock in another database", kServer.bloccoRisorsa("QCOM", 500),
     "SELECT CASE WHEN ? IS NULL THEN -999 ELSE 0 END"},
    {"lock timeout", kServer.apertura(60000).value(0), "PRAGMA busy_timeout = 60000"},
    {"date format", kServer.apertura(60000).value(1), "SELECT 1"},
    {"another date format", "SET DATEFORMAT dmy", "SET DATEFORMAT dmy"},
    {"a date format with more after it", "SET DATEFORMAT ymd GARBAGE",
     "SET DATEFORMAT ymd GARBAGE"},
    {"identity insert",
     kServer.inserimentoIdentita("[QCOM].dbo.CA_ANAGRAFICHE",
                                 "INSERT INTO [QCOM].dbo.CA_ANAGRAFICHE (a) VALUES (?)"),
     "INSERT INTO \"QCOM\".CA_ANAGRAFICHE (a) VALUES (?)"},
    {"common-archives table",
     "SELECT c.des FROM " + kServer.tabellaComune("QAZI", "Q]COM", "CA_IVA") + " c WHERE c.cod = ?",
     "SELECT c.des FROM \"Q]COM\".CA_IVA c WHERE c.cod = ?"},
    {"date as yyyymmdd",
     "SELECT " + kServer.dataAnnoMeseGiorno("t.dat_doc") + " FROM T t ORDER BY 1",
     "SELECT " + kSqlite.dataAnnoMeseGiorno("t.dat_doc") + " FROM T t ORDER BY 1"},
    {"length of a text", "SELECT k FROM T WHERE " + kServer.lunghezza("des") + " > ?",
     "SELECT k FROM T WHERE " + kSqlite.lunghezza("des") + " > ?"},
    {"concatenation",
     "UPDATE T SET f = " +
         kServer.concatena(
             {kServer.sottostringa(kServer.concatena({"COALESCE(f, '')", "'000'"}), 1, 2), "?"}),
     "UPDATE T SET f = (SUBSTRING((COALESCE(f, '') || '000'), 1, 2) || ?)"},
    {"table if missing",
     kServer.creaTabellaSeManca("XX_T",
                                {kServer.colonnaTesto("a", 3, false), "b decimal(19,6) NULL"}),
     "CREATE TABLE IF NOT EXISTS XX_T (a varchar(3) COLLATE NOCASE CHECK (length(a) <= 3) NOT "
     "NULL, b numeric(19,6) NULL)"},
    {"primary key", kServer.aggiungiChiavePrimaria("XX_T", {"a", "b"}),
     "CREATE UNIQUE INDEX XPKXX_T ON XX_T (a, b)"},
    {"new column", kServer.aggiungiColonna("XX_T", kServer.colonnaTesto("c", 10)),
     "ALTER TABLE XX_T ADD COLUMN c varchar(10) COLLATE NOCASE CHECK (length(c) <= 10)"},
    {"table exists", kServer.queryTabellaEsiste(), kSqlite.queryTabellaEsiste()},
    {"column exists", kServer.queryColonnaEsiste(), kSqlite.queryColonnaEsiste()},
    {"primary key exists", kServer.queryChiavePrimariaEsiste(),
     kSqlite.queryChiavePrimariaEsiste()},
    {"declared width", kServer.queryLarghezzaColonna(), kSqlite.queryLarghezzaColonna()},
    {"a quoted text stays as it is",
     "SELECT 'SELECT TOP 1 x WITH (UPDLOCK, ROWLOCK) LEN(x)' FROM T WHERE des = 'it''s [a].dbo.'",
     "SELECT 'SELECT TOP 1 x WITH (UPDLOCK, ROWLOCK) LEN(x)' FROM T WHERE des = 'it''s [a].dbo.'"},
    // Anything else passes unchanged: what only SQLite reads fails on SQL Server, and so it
    // must here.
    {"SQLite's first rows", "SELECT k FROM T LIMIT 1", "SELECT k FROM T LIMIT 1"},
    {"SQLite's insert or replace", "INSERT OR REPLACE INTO T (k) VALUES (?)",
     "INSERT OR REPLACE INTO T (k) VALUES (?)"},
    {"SQLite's concatenation", "SELECT a || b FROM T", "SELECT a || b FROM T"},
    {"a column widened", kServer.modificaColonna("XX_T", kServer.colonnaTesto("a", 9)),
     "ALTER TABLE XX_T ALTER COLUMN a varchar(9)"},
};

class TraduzioneTsqlTest : public ::testing::TestWithParam<CasoTsql> {};

TEST_P(TraduzioneTsqlTest, DiventaIlTestoDiSqlite) {
    EXPECT_EQ(TraduzioneTsql::perSqlite(GetParam().tsql).toStdString(),
              GetParam().sqlite.toStdString())
        << GetParam().cosa;
}

INSTANTIATE_TEST_SUITE_P(Regole, TraduzioneTsqlTest, ::testing::ValuesIn(kCasi));

struct ErroreTsql {
    const char* sqlite;
    const char* numero;
};

TEST(TraduzioneTsqlErrori, GliErroriDelMotoreHannoINumeriDelServer) {
    const ErroreTsql casi[] = {
        {"[SQLite]UNIQUE constraint failed: T.k (19)", "2627"},
        {"[SQLite]NOT NULL constraint failed: T.k (19)", "515"},
        {"[SQLite]CHECK constraint failed: length(a) <= 3 (19)", "8152"},
        {"[SQLite]CHECK constraint failed: a > 0 (19)", "547"},
        {"[SQLite]database is locked (5)", "1222"},
        {"[SQLite]no such table: T (1)", "208"},
        {"[SQLite]table T has no column named x (1)", "207"},
        {"[SQLite]near \"LIMIT\": syntax error (1)", "1"},
    };
    for (const ErroreTsql& caso : casi) {
        const QSqlError errore = TraduzioneTsql::comeSqlServer(QSqlError(
            "QODBC: Unable to execute statement", caso.sqlite, QSqlError::StatementError, "1"));
        EXPECT_EQ(errore.nativeErrorCode().toStdString(), caso.numero) << caso.sqlite;
        EXPECT_TRUE(errore.databaseText().endsWith(caso.sqlite)) << caso.sqlite;
    }
}

} // namespace
