/*
 * Compares the SQL text that SqlDialect writes for each of its two engines, the embedded one and
 * SQL Server, with texts fixed in a table. One test runs each row through two constant dialect
 * objects; no database is opened and no statement is executed. The comparison is exact, so a
 * change of spacing or case in a generated statement fails even where the engine would read it the
 * same way. The last test does the same for the ODBC connection string that Db builds from a
 * SpecificaConnessione.
 */
#include "platform/Db.h"
#include "platform/SqlDialect.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One statement piece as each engine must read it.
struct Testo {
    const char* cosa;
    // Takes the dialect as a parameter so that one row serves both engines. A method that gives
    // several statements, such as apertura, has to be joined into one QString inside the lambda.
    std::function<QString(const SqlDialect&)> rendi;
    // An empty text means that the method must write nothing for that engine, as bloccoRisorsa and
    // modificaColonna do for the embedded one.
    const char* incorporato;
    const char* sqlServer;
};

const SqlDialect kIncorporato(SqlDialect::Motore::Incorporato);
const SqlDialect kSqlServer(SqlDialect::Motore::SqlServer);

// Names are quoted as each engine wants: a closing bracket is doubled, so database Q]COM becomes
// [Q]]COM], and a double quote likewise in identificatore. When both databases given to
// tabellaComune are the same, the table name stays bare.
const Testo kTesti[] = {
    {"first rows", [](const SqlDialect& d) { return d.primeRighe(1, "k FROM T ORDER BY k"); },
     "SELECT k FROM T ORDER BY k LIMIT 1", "SELECT TOP 1 k FROM T ORDER BY k"},
    {"concatenation",
     [](const SqlDialect& d) {
         // The pieces are SQL expressions, not values, so a literal brings its own quotes. A
         // single piece comes back as it is, because CONCAT wants at least two arguments.
         return d.concatena({"a", "'-'", "b"});
     },
     "a || '-' || b", "CONCAT(a, '-', b)"},
    {"concatenation of one piece", [](const SqlDialect& d) { return d.concatena({"a"}); }, "a",
     "a"},
    {"substring", [](const SqlDialect& d) { return d.sottostringa("des", 2, 5); },
     "substr(des, 2, 5)", "SUBSTRING(des, 2, 5)"},
    {"trim", [](const SqlDialect& d) { return d.senzaSpazi("des"); }, "LTRIM(RTRIM(des))",
     "LTRIM(RTRIM(des))"},
    {"length", [](const SqlDialect& d) { return d.lunghezza("des"); }, "length(RTRIM(des))",
     "LEN(des)"},
    {"date as yyyymmdd", [](const SqlDialect& d) { return d.dataAnnoMeseGiorno("dat_mov"); },
     "replace(substr(dat_mov, 1, 10), '-', '')", "CONVERT(varchar(8), dat_mov, 112)"},
    {"numbering lock", [](const SqlDialect& d) { return d.bloccoNumerazione("MG_MOVMAGT"); },
     "MG_MOVMAGT", "MG_MOVMAGT WITH (UPDLOCK, HOLDLOCK)"},
    {"row lock", [](const SqlDialect& d) { return d.bloccoRiga("CO_PROGNUM"); }, "CO_PROGNUM",
     "CO_PROGNUM WITH (UPDLOCK, ROWLOCK)"},
    {"resource lock", [](const SqlDialect& d) { return d.bloccoRisorsa("", 60000); }, "",
     "SET NOCOUNT ON; DECLARE @esito int; EXEC @esito = sp_getapplock @Resource = ?, "
     "@LockMode = 'Exclusive', @LockOwner = 'Transaction', @LockTimeout = 60000; "
     "SET NOCOUNT OFF; SELECT @esito"},
    {"resource lock in another database",
     [](const SqlDialect& d) { return d.bloccoRisorsa("Q]COM", 1500); }, "",
     "SET NOCOUNT ON; DECLARE @esito int; EXEC @esito = [Q]]COM].sys.sp_getapplock "
     "@Resource = ?, @LockMode = 'Exclusive', @LockOwner = 'Transaction', @LockTimeout = 1500; "
     "SET NOCOUNT OFF; SELECT @esito"},
    {"opening", [](const SqlDialect& d) { return d.apertura(60000).join(" / "); },
     "PRAGMA busy_timeout = 60000 / PRAGMA foreign_keys = ON",
     "SET LOCK_TIMEOUT 60000 / SET DATEFORMAT ymd"},
    {"identity insert",
     [](const SqlDialect& d) {
         // SQL Server allows IDENTITY_INSERT to be ON for one table per session, so the batch
         // turns it off on both ways out: after the insert, and in the CATCH before THROW passes
         // the error on. The embedded engine gets the insert unchanged.
         return d.inserimentoIdentita("[QCOM].dbo.CA_ANAGRAFICHE",
                                      "INSERT INTO [QCOM].dbo.CA_ANAGRAFICHE (a) VALUES (?)");
     },
     "INSERT INTO [QCOM].dbo.CA_ANAGRAFICHE (a) VALUES (?)",
     "SET IDENTITY_INSERT [QCOM].dbo.CA_ANAGRAFICHE ON; BEGIN TRY "
     "INSERT INTO [QCOM].dbo.CA_ANAGRAFICHE (a) VALUES (?); END TRY BEGIN CATCH "
     "SET IDENTITY_INSERT [QCOM].dbo.CA_ANAGRAFICHE OFF; THROW; END CATCH; "
     "SET IDENTITY_INSERT [QCOM].dbo.CA_ANAGRAFICHE OFF"},
    {"common table", [](const SqlDialect& d) { return d.tabellaComune("QAZI", "QCOM", "CA_UM"); },
     "\"QCOM\".CA_UM", "[QCOM].dbo.CA_UM"},
    {"common table, one database",
     [](const SqlDialect& d) { return d.tabellaComune("QAZI", "QAZI", "CA_UM"); }, "CA_UM",
     "CA_UM"},
    {"create table",
     [](const SqlDialect& d) {
         return d.creaTabellaSeManca("XX_A", {"a int", "b int"});
     },
     "CREATE TABLE IF NOT EXISTS XX_A (a int, b int)",
     "IF OBJECT_ID(N'XX_A', N'U') IS NULL CREATE TABLE XX_A (a int, b int)"},
    {"primary key",
     [](const SqlDialect& d) {
         // SQLite cannot add a primary key to an existing table, so a unique index takes its
         // place. Its name, XPK plus the table name, is also what queryChiavePrimariaEsiste looks
         // for, so the two must change together.
         return d.aggiungiChiavePrimaria("XX_A", {"a", "b"});
     },
     "CREATE UNIQUE INDEX XPKXX_A ON XX_A (a, b)",
     "ALTER TABLE XX_A ADD CONSTRAINT XPKXX_A PRIMARY KEY (a, b)"},
    {"add column", [](const SqlDialect& d) { return d.aggiungiColonna("XX_A", "c int"); },
     "ALTER TABLE XX_A ADD COLUMN c int", "ALTER TABLE XX_A ADD c int"},
    {"text column", [](const SqlDialect& d) { return d.colonnaTesto("cod", 3); },
     "cod varchar(3) COLLATE NOCASE CHECK (length(cod) <= 3)", "cod varchar(3)"},
    {"text column not null", [](const SqlDialect& d) { return d.colonnaTesto("cod", 3, false); },
     "cod varchar(3) COLLATE NOCASE CHECK (length(cod) <= 3) NOT NULL", "cod varchar(3) NOT NULL"},
    {"column widened",
     [](const SqlDialect& d) { return d.modificaColonna("XX_A", "c varchar(5) NULL"); }, "",
     "ALTER TABLE XX_A ALTER COLUMN c varchar(5) NULL"},
    {"table exists", [](const SqlDialect& d) { return d.queryTabellaEsiste(); },
     "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
     "SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = ?"},
    {"column exists", [](const SqlDialect& d) { return d.queryColonnaEsiste(); },
     "SELECT COUNT(*) FROM sqlite_master m, pragma_table_info(m.name) c "
     "WHERE m.type = 'table' AND m.name = ? COLLATE NOCASE AND c.name = ? COLLATE NOCASE",
     "SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ? AND COLUMN_NAME = ?"},
    {"primary key exists", [](const SqlDialect& d) { return d.queryChiavePrimariaEsiste(); },
     "SELECT COUNT(*) FROM sqlite_master m WHERE m.type = 'table' AND m.name = ? COLLATE NOCASE "
     "AND (EXISTS (SELECT 1 FROM pragma_table_info(m.name) c WHERE c.pk > 0) "
     "     OR EXISTS (SELECT 1 FROM sqlite_master i WHERE i.type = 'index' "
     "                AND i.tbl_name = m.name AND i.name = 'XPK' || m.name COLLATE NOCASE))",
     "SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS "
     "WHERE TABLE_NAME = ? AND CONSTRAINT_TYPE = 'PRIMARY KEY'"},
    {"name", [](const SqlDialect&) { return SqlDialect::identificatore("Q\"A"); }, "\"Q\"\"A\"",
     "\"Q\"\"A\""},
};

} // namespace

TEST(SqlDialect, EachEngineReadsItsOwnText) {
    for (const Testo& t : kTesti) {
        // Converting to std::string makes the comparison one of contents and gives readable text
        // on failure.
        EXPECT_EQ(t.rendi(kIncorporato).toStdString(), t.incorporato) << t.cosa;
        EXPECT_EQ(t.rendi(kSqlServer).toStdString(), t.sqlServer) << t.cosa;
    }
}

TEST(SqlDialect, OdbcConnectionAsksForMultipleActiveResultSets) {
    // Integrated security is not set here: the first expected string relies on it being on by
    // default.
    SpecificaConnessione s;
    s.nomeServer = "SRV\\Q";
    s.nomeDatabase = "QAZI001";
    EXPECT_EQ(Db::stringaOdbc(s).toStdString(),
              "DRIVER={FreeTDS};SERVER={SRV\\Q};DATABASE={QAZI001};Trusted_Connection=yes;"
              "MARS_Connection=Yes;");
    // Without integrated security, UID and PWD replace Trusted_Connection, while MARS_Connection
    // stays. Values sit in braces so that a semicolon inside one does not end it, and a closing
    // brace inside is doubled.
    s.sicurezzaIntegrata = false;
    s.utente = "sa";
    s.password = "a;b}c";
    EXPECT_EQ(Db::stringaOdbc(s).toStdString(),
              "DRIVER={FreeTDS};SERVER={SRV\\Q};DATABASE={QAZI001};UID={sa};PWD={a;b}}c};"
              "MARS_Connection=Yes;");
}
