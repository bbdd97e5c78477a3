/*
 * Checks the layer that lets statements written for SQL Server run on SQLite. TraduzioneTsql
 * rewrites the statement, gives SQLite's errors the server's numbers and adds to a schema the
 * checks that SQLite would not make by itself. Table cases compare the rewritten texts; a fixture
 * then runs rewritten statements on a database in memory and reads the first value or the mapped
 * error. What only the server would know, such as the answers to lock requests and the identity
 * columns, comes in through an optional TraduzioneTsql::Server.
 */
#include "platform/DbError.h"
#include "platform/SqlDialect.h"
#include "support/TraduzioneTsql.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct CasoTsql {
    const char* cosa;
    // Many rows take this text from SqlDialect itself, so a change in what the dialect writes
    // reaches the translator's test without copying it here.
    QString tsql;
    QString sqlite;
};

// These two must stay above the table of cases: its rows call them while it is being built, and
// objects of one source file are initialized in the order of their definitions.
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
     "SELECT CASE WHEN r IS NULL THEN -999 ELSE 0 END FROM (SELECT ? AS r)"},
    {"resource lock in another database", kServer.bloccoRisorsa("QCOM", 500),
     "SELECT CASE WHEN r IS NULL THEN -999 ELSE 0 END FROM (SELECT ? AS r)"},
    {"first rows of one branch of a union",
     "SELECT TOP 1 a FROM T WHERE k = ? UNION SELECT b FROM U",
     "SELECT * FROM (SELECT a FROM T WHERE k = ? LIMIT 1) UNION SELECT b FROM U"},
    {"first rows of the last branch of a union", "SELECT a FROM T UNION ALL SELECT TOP 2 b FROM U",
     "SELECT a FROM T UNION ALL SELECT * FROM (SELECT b FROM U LIMIT 2)"},
    {"first rows of a union inside a subquery",
     "SELECT x FROM (SELECT TOP 1 a AS x FROM T UNION SELECT b FROM U) q",
     "SELECT x FROM (SELECT * FROM (SELECT a AS x FROM T LIMIT 1) UNION SELECT b FROM U) q"},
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
     "UPDATE T SET f = (COALESCE(SUBSTRING((COALESCE(COALESCE(f, ''), '') || COALESCE('000', "
     "'')), 1, 2), '') || COALESCE(?, ''))"},
    {"table if missing",
     kServer.creaTabellaSeManca("XX_T",
                                {kServer.colonnaTesto("a", 3, false), "b decimal(19,6) NULL"}),
     "CREATE TABLE IF NOT EXISTS XX_T (a varchar(3) COLLATE Latin1_General_CI_AS CHECK "
     "(length(a) <= 3) NOT NULL, b numeric(19,6) NULL)"},
    {"primary key", kServer.aggiungiChiavePrimaria("XX_T", {"a", "b"}),
     "CREATE UNIQUE INDEX XPKXX_T ON XX_T (a, b)"},
    {"new column", kServer.aggiungiColonna("XX_T", kServer.colonnaTesto("c", 10)),
     "ALTER TABLE XX_T ADD COLUMN c varchar(10) COLLATE Latin1_General_CI_AS CHECK (length(c) "
     "<= 10)"},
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

// Each row runs as a test of its own, so one wrong translation does not hide the others.
TEST_P(TraduzioneTsqlTest, DiventaIlTestoDiSqlite) {
    EXPECT_EQ(TraduzioneTsql::perSqlite(GetParam().tsql).toStdString(),
              GetParam().sqlite.toStdString())
        << GetParam().cosa;
}

// The tests are named by the row's position, so a row inserted in the middle renumbers those after
// it.
INSTANTIATE_TEST_SUITE_P(Regole, TraduzioneTsqlTest, ::testing::ValuesIn(kCasi));

struct ErroreTsql {
    // The text has the form the ODBC driver gives it: a prefix, SQLite's message and the result
    // code in parentheses.
    const char* sqlite;
    const char* numero;
};

TEST(TraduzioneTsqlErrori, GliErroriDelMotoreHannoINumeriDelServer) {
    // Code 19 covers several failures, so the message has to tell them apart. For a CHECK, the
    // name of the constraint decides: numero_, intero_ and intervallo_ are the prefixes that
    // schemaPerSqlite writes, a length check gives 8152, and any other expression here gives 547.
    const ErroreTsql casi[] = {
        {"[SQLite]UNIQUE constraint failed: T.k (19)", "2627"},
        {"[SQLite]NOT NULL constraint failed: T.k (19)", "515"},
        {"[SQLite]CHECK constraint failed: length(a) <= 3 (19)", "8152"},
        {"[SQLite]CHECK constraint failed: numero_Qta_Merce (19)", "8114"},
        {"[SQLite]CHECK constraint failed: intero_num_riga (19)", "245"},
        {"[SQLite]CHECK constraint failed: intervallo_Qta_Merce (19)", "8115"},
        {"[SQLite]CHECK constraint failed: a > 0 (19)", "547"},
        {"[SQLite]database is locked (5)", "1222"},
        {"[SQLite]no such table: T (1)", "208"},
        {"[SQLite]table T has no column named x (1)", "207"},
        {"[SQLite]near \"LIMIT\": syntax error (1)", "1"},
    };
    for (const ErroreTsql& caso : casi) {
        // The native code is "1" in each case, so the server's number can come only from the text.
        const QSqlError errore = TraduzioneTsql::comeSqlServer(QSqlError(
            "QODBC: Unable to execute statement", caso.sqlite, QSqlError::StatementError, "1"));
        EXPECT_EQ(errore.nativeErrorCode().toStdString(), caso.numero) << caso.sqlite;
        // SQLite's own message must remain at the end of the new one, or the real cause would be
        // lost from the logs and from failed tests.
        EXPECT_TRUE(errore.databaseText().endsWith(caso.sqlite)) << caso.sqlite;
    }
}

// What a translated statement gives when SQLite runs it: its first value, or the number of
// the server's error it fails with.
class EsecuzioneTsql : public ::testing::Test {
protected:
    // Each test gets a new database: it lives in memory as long as its connection, so the rows one
    // test changes never reach the next.
    void SetUp() override {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kNome);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        // The translator's opening statements go first, on the same connection that will run the
        // translated ones.
        QStringList prime = TraduzioneTsql::apertura();
        // T has three rows and U one, so the counts in the tests on unions show which branch was
        // limited.
        prime << "CREATE TABLE T (a int)"
              << "INSERT INTO T VALUES (1), (2), (3)"
              << "CREATE TABLE U (b int)"
              << "INSERT INTO U VALUES (9)"
              << "CREATE TABLE CA_ANAGRAFICHE (cod_anagra varchar(6), prg_myq int)"
              << "CREATE TABLE CA_ANAGRAFICHE_STO (cod_anagra varchar(6))"
              << "CREATE TABLE CO_CLIFOR (cod_clifor varchar(6))";
        for (const QString& sql : prime) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
        }
    }
    // A connection must no longer be in use when it is removed. The handle in SetUp and the
    // queries in the tests are local objects, already destroyed at this point.
    void TearDown() override { QSqlDatabase::removeDatabase(kNome); }

    // On an error the value is empty, and so it is for a NULL or an empty text: the error has to
    // be checked before an empty value can be trusted to mean a result.
    struct Esito {
        QString valore;          // the first value, "<nessuna riga>" when none
        QString erroreDelServer; // the server's number of the error, "" when none
    };
    // Translates, prepares, binds by position and executes. The error is mapped at both steps,
    // because SQLite finds some mistakes, such as a missing table, while preparing and others,
    // such as a broken constraint, only when running.
    static Esito esegui(const QString& tsql, const QVariantList& valori = {},
                        const TraduzioneTsql::Server& server = {}) {
        QSqlQuery q(QSqlDatabase::database(kNome));
        if (!q.prepare(TraduzioneTsql::perSqlite(tsql, server)))
            return {{}, TraduzioneTsql::comeSqlServer(q.lastError()).nativeErrorCode()};
        for (const QVariant& v : valori)
            q.addBindValue(v);
        if (!q.exec())
            return {{}, TraduzioneTsql::comeSqlServer(q.lastError()).nativeErrorCode()};
        // A statement that returns no rows gives the number of rows it touched, as text.
        if (!q.isSelect())
            return {QString::number(q.numRowsAffected()), {}};
        // The marker keeps a result without rows apart from a first value that is NULL, which
        // reads as an empty text.
        return {q.next() ? q.value(0).toString() : QStringLiteral("<nessuna riga>"), {}};
    }
    static constexpr char kNome[] = "esecuzione-tsql";
};

// In SQLite a || b is NULL as soon as one side is, while CONCAT skips the nulls. The translator
// therefore puts COALESCE(piece, '') around each piece: CONCAT('a', NULL, 'b') joins 'a', '' and
// 'b' into "ab".
TEST_F(EsecuzioneTsql, ConcatenationReadsNullAsEmptyAndNumbersAsTheirText) {
    const struct {
        const char* tsql;
        const char* valore;
    } casi[] = {
        {"SELECT CONCAT(NULL, 'x')", "x"}, {"SELECT CONCAT('a', NULL, 'b')", "ab"},
        {"SELECT CONCAT(NULL, NULL)", ""}, {"SELECT CONCAT(1, 'x')", "1x"},
        {"SELECT CONCAT(12, 3)", "123"},   {"SELECT CONCAT(a, '-', NULL) FROM T WHERE a = 2", "2-"},
    };
    for (const auto& caso : casi) {
        const Esito e = esegui(QString::fromLatin1(caso.tsql));
        // Two nulls must give an empty text, the same value that a failed statement leaves, so the
        // absence of an error is checked as well.
        EXPECT_EQ(e.erroreDelServer.toStdString(), "") << caso.tsql;
        EXPECT_EQ(e.valore.toStdString(), caso.valore) << caso.tsql;
    }
    // What the dialect writes, with a NULL bound.
    const Esito e = esegui("SELECT " + kServer.concatena({"?", "'x'"}), {QVariant()});
    EXPECT_EQ(e.valore.toStdString(), "x");
}

// A LIMIT at the end of a union would cut the whole result, so the translator wraps the branch in
// a SELECT of its own. With TOP 1 on T and all of U the count is 1 + 1 = 2, where a limit on the
// whole would give 1; with U first and TOP 2 on T it is 1 + 2 = 3 instead of 2.
TEST_F(EsecuzioneTsql, FirstRowsOfOneBranchLimitThatBranchOnly) {
    const struct {
        const char* tsql;
        const char* righe;
    } casi[] = {
        {"SELECT COUNT(*) FROM (SELECT TOP 1 a FROM T UNION ALL SELECT b FROM U) q", "2"},
        {"SELECT COUNT(*) FROM (SELECT b FROM U UNION ALL SELECT TOP 2 a FROM T) q", "3"},
        {"SELECT COUNT(*) FROM (SELECT TOP 1 a FROM T UNION ALL SELECT TOP 1 b FROM U) q", "2"},
        {"SELECT COUNT(*) FROM (SELECT TOP 2 a FROM T) q", "2"},
    };
    for (const auto& caso : casi) {
        const Esito e = esegui(QString::fromLatin1(caso.tsql));
        EXPECT_EQ(e.erroreDelServer.toStdString(), "") << caso.tsql;
        EXPECT_EQ(e.valore.toStdString(), caso.righe) << caso.tsql;
    }
}

// The lock batch as sp_getapplock answers it: granted, or as the plan says for a resource,
// named case and all; a parameter the server refuses fails the batch.
TEST_F(EsecuzioneTsql, TheLockBatchAnswersAsPlannedAndRefusesWhatTheServerRefuses) {
    // The resource is the only bound value of the batch; mode, owner and timeout are written in
    // its text, which is why the refused variants below are made by replacing text.
    const QString blocco = kServer.bloccoRisorsa("QCOM", 60000);
    TraduzioneTsql::Server piano;
    // The plan pairs a resource with the answer to give. An answer of nullopt makes the batch
    // return no row at all, a case the caller must tell from a refusal.
    piano.blocchi = {{"CO_PROGNUM:A", -1},
                     {"CO_PROGNUM:B", -3},
                     {"CO_PROGNUM:C", -999},
                     {"CO_PROGNUM:D", std::nullopt}};
    // A resource outside the plan is granted with 0. Names are matched with their case, so
    // co_prognum:a does not take the -1 planned for CO_PROGNUM:A, and a null resource gives -999
    // without being planned.
    const struct {
        QVariant risorsa;
        const char* esito;
    } risposte[] = {
        {"CO_PROGNUM:A", "-1"},   {"CO_PROGNUM:B", "-3"},
        {"CO_PROGNUM:C", "-999"}, {"CO_PROGNUM:D", "<nessuna riga>"},
        {"co_prognum:a", "0"},    {"CO_PROGNUM:E", "0"},
        {QVariant(), "-999"},
    };
    for (const auto& r : risposte) {
        const Esito e = esegui(blocco, {r.risorsa}, piano);
        EXPECT_EQ(e.erroreDelServer.toStdString(), "") << r.risorsa.toString().toStdString();
        EXPECT_EQ(e.valore.toStdString(), r.esito) << r.risorsa.toString().toStdString();
    }
    // Without a plan the same resource is granted: the answers belong to the call that carries
    // them and are not kept for the next.
    EXPECT_EQ(esegui(blocco, {"CO_PROGNUM:A"}).valore.toStdString(), "0");

    // Each row replaces one piece of the good batch and names the error expected. The owner
    // 'Session' has a number of its own, 50000, apart from the 15600 of a word that is no owner at
    // all.
    const struct {
        const char* da;
        const char* a;
        const char* errore;
    } rifiutati[] = {
        {"'Exclusive'", "'Exclusiv'", "15600"},
        {"'Transaction'", "'Sessione'", "15600"},
        {"'Transaction'", "'Session'", "50000"},
        {"@LockTimeout = 60000", "@LockTimeout = -2", "15600"},
        {"@LockTimeout = 60000", "@LockTimeout = 'sessanta'", "15600"},
        {"@LockMode = 'Exclusive', ", "", "15600"},
    };
    for (const auto& r : rifiutati) {
        QString sbagliato = blocco;
        sbagliato.replace(QString::fromLatin1(r.da), QString::fromLatin1(r.a));
        // If the dialect changed its wording, the replacement would find nothing and the good
        // batch would run in place of the altered one. This stops the test there.
        ASSERT_NE(sbagliato, blocco) << r.a;
        EXPECT_EQ(esegui(sbagliato, {"CO_PROGNUM:A"}).erroreDelServer.toStdString(), r.errore)
            << sbagliato.toStdString();
    }
    // What the server takes besides the suite's own form.
    for (const auto& [da, a] : {std::pair{"'Exclusive'", "'Update'"},
                                std::pair{"@LockTimeout = 60000", "@LockTimeout = -1"},
                                std::pair{", @LockOwner = 'Transaction'", ""}}) {
        QString altro = blocco;
        altro.replace(QString::fromLatin1(da), QString::fromLatin1(a));
        ASSERT_NE(altro, blocco) << a;
        // The batch without an owner is granted too, since Transaction is the default of
        // sp_getapplock.
        EXPECT_EQ(esegui(altro, {"CO_PROGNUM:A"}).valore.toStdString(), "0") << a;
    }
}

// A statement made to fail as the server fails it keeps its values' places, and its error
// is the server's: the transaction is lost.
TEST_F(EsecuzioneTsql, AStatementFailsWithTheServersLockErrors) {
    for (const int numero : {1222, 1205}) {
        // The three statements cover the kinds of placeholder: two by position, none, and one by
        // name.
        for (const char* tsql :
             {"UPDATE T SET a = ? WHERE a = ?", "SELECT a FROM T", "DELETE FROM T WHERE a = :a"}) {
            QSqlQuery q(QSqlDatabase::database(kNome));
            // The failing statement must still prepare: the error is wanted at execution, where a
            // real lock error would appear.
            ASSERT_TRUE(q.prepare(TraduzioneTsql::fallimento(numero, QString::fromLatin1(tsql))));
            // Counts the question marks and adds one if there is a colon, which is right as long
            // as a statement here has at most one named placeholder. The UPDATE gives 2, the
            // SELECT 0 and the DELETE 1.
            const int valori = static_cast<int>(QString::fromLatin1(tsql).count(u'?')) +
                               (QString::fromLatin1(tsql).contains(u':') ? 1 : 0);
            for (int i = 0; i < valori; ++i)
                q.addBindValue(i);
            // The values are bound first because a wrong number of them would also make exec fail,
            // but with an error of the driver and not the one under test.
            ASSERT_FALSE(q.exec()) << tsql;
            const QSqlError errore = TraduzioneTsql::comeSqlServer(q.lastError());
            EXPECT_EQ(errore.nativeErrorCode().toStdString(), std::to_string(numero)) << tsql;
            // Both numbers must reach the caller as a lost transaction, not as an ordinary failure
            // of the statement.
            EXPECT_EQ(DbError::da(errore, true).tipo, DbError::Tipo::TransazionePersa) << tsql;
        }
    }
    EXPECT_EQ(esegui("SELECT COUNT(*) FROM T").valore.toStdString(), "3");
}

// The identity insert as the server checks it: an explicit value of the identity column only
// inside its table's switch, which a table without one refuses, and which wants the value.
TEST_F(EsecuzioneTsql, TheIdentityInsertIsCheckedAsTheServerChecksIt) {
    TraduzioneTsql::Server server;
    // Maps a table to its identity column. SQLite has no such notion, so the translator can check
    // only the tables listed here.
    server.identita = {{"CA_ANAGRAFICHE", "prg_myq"}};
    const QString anagrafiche = "[QCOM].dbo.CA_ANAGRAFICHE";
    const auto conIdentita = [&](const QString& tabella, const QString& inserimento) {
        return kServer.inserimentoIdentita(tabella, inserimento);
    };
    // The switch concerns the table it names: an insert into CA_ANAGRAFICHE_STO inside the switch
    // of CA_ANAGRAFICHE passes. For the table itself, a value outside the switch gives 544, no
    // value inside it 545, and a switch on a table with no identity column 8106. The column is
    // recognized in brackets as well.
    const struct {
        const char* cosa;
        QString tsql;
        int valori;
        const char* errore;
    } casi[] = {
        {"the value inside the switch",
         conIdentita(anagrafiche, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, prg_myq) VALUES (?, ?)"),
         2, ""},
        {"no value of it outside", "INSERT INTO CA_ANAGRAFICHE (cod_anagra) VALUES (?)", 1, ""},
        {"another table inside the switch",
         conIdentita(anagrafiche, "INSERT INTO CA_ANAGRAFICHE_STO (cod_anagra) VALUES (?)"), 1, ""},
        {"the value outside the switch",
         "INSERT INTO CA_ANAGRAFICHE (cod_anagra, [prg_myq]) VALUES (?, ?)", 2, "544"},
        {"no value of it inside the switch",
         conIdentita(anagrafiche, "INSERT INTO CA_ANAGRAFICHE (cod_anagra) VALUES (?)"), 1, "545"},
        {"a table without an identity column",
         conIdentita("CO_CLIFOR", "INSERT INTO CO_CLIFOR (cod_clifor) VALUES (?)"), 1, "8106"},
    };
    for (const auto& caso : casi) {
        QVariantList valori;
        // The same text serves for both columns: SQLite turns it into the number 150 when it
        // stores it in the int one.
        for (int i = 0; i < caso.valori; ++i)
            valori << QStringLiteral("000150");
        QString tsql = caso.tsql;
        // The database in memory has no attached QCOM, so the prefix is taken away. This comes
        // after the dialect has built the batch, so that the switch and the insert lose it
        // together.
        tsql.replace(QStringLiteral("[QCOM].dbo."), QString());
        const Esito e = esegui(tsql, valori, server);
        EXPECT_EQ(e.erroreDelServer.toStdString(), caso.errore) << caso.cosa;
    }
}

// SQLite stores a text in a numeric column and ignores the declared width, so the refusals of the
// server have to be written as checks. The names of the constraints are part of the result:
// comeSqlServer reads their prefixes to choose the error number, so neither side can rename them
// alone.
TEST(TraduzioneTsqlSchema, OgniColonnaDelloSchemaRifiutaCiòCheIlServerRifiuta) {
    const QString schema = QStringLiteral("CREATE TABLE T (\n"
                                          "    k varchar(6) COLLATE NOCASE NOT NULL,\n"
                                          "    q decimal(18,6),\n"
                                          "    n smallint,\n"
                                          "    d date,\n"
                                          "    PRIMARY KEY (k)\n"
                                          ");");
    // The limits come from the types: decimal(18,6) leaves 18 - 6 = 12 digits before the point,
    // hence abs(q) < 1e12, and smallint goes from -32768 to 32767. Integer columns also let the
    // empty text through, which SQL Server converts to 0, and NULL passes the type checks. The
    // date column and the PRIMARY KEY line stay as they are.
    EXPECT_EQ(
        TraduzioneTsql::schemaPerSqlite(schema).toStdString(),
        "CREATE TABLE T (\n"
        "    k varchar(6) COLLATE Latin1_General_CI_AS NOT NULL CHECK (length(k) <= 6),\n"
        "    q numeric(18,6) CONSTRAINT numero_q CHECK (typeof(q) IN ('integer', 'real', "
        "'null')) CONSTRAINT intervallo_q CHECK (abs(q) < 1e12),\n"
        "    n smallint CONSTRAINT intero_n CHECK (typeof(n) IN ('integer', 'real', 'null') OR "
        "n = '') CONSTRAINT intervallo_n CHECK (n = '' OR n BETWEEN -32767 - 1 AND 32767),\n"
        "    d date,\n"
        "    PRIMARY KEY (k)\n"
        ");");
}

} // namespace
