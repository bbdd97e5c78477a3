/*
 * Exercises the database layer against real database files in a temporary directory: opening and
 * locking, parameters and dates, transactions, dialect statements, error kinds and the write-ahead
 * log. The fixture makes one database with a table T and each test drives Db and Transazione on
 * it, often with a second Db or a separate process playing another workstation. Counters such as
 * Db::transazioniAperte() and VersioniTabelle::versione() are static, so tests compare them with a
 * value taken beforehand. Tests that depend on SQLite's own locks or journal start with
 * SALTA_SU_SQLSERVER_DI_PROVA, while a few run only when SqlServerDiProva::attivo() holds.
 */
#include "platform/Db.h"
#include "platform/RiportoFallimenti.h"
#include "platform/VersioniTabelle.h"
#include "support/DueDatabaseInUnaTransazione.h"
#include "support/ScriptedDialoghi.h"
#include "support/SqlServerDiProva.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <ostream>
#include <thread>
#include <utility>

namespace {

// An embedded database with one table, created outside the layer.
class DbTest : public ::testing::Test {
protected:
    // The file has to be there before apri, because the layer refuses a missing database instead
    // of creating it. The key of T ignores case, and later tests rely on that: once 'A' is stored,
    // inserting 'a' is a duplicate and a search for 'a' finds it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        creaFile("PROVA");
        ASSERT_TRUE(db.apri(specifica("PROVA")).ok());
        ASSERT_TRUE(db.esegui("CREATE TABLE T (k varchar(10) COLLATE NOCASE PRIMARY KEY, "
                              "testo varchar(50), d date, n int)")
                        .ok());
    }

    // Opening for writing and closing at once leaves a file of zero bytes, which SQLite takes as a
    // valid empty database. Used on a name that already exists, it would empty that database. A
    // failed assertion here returns from this helper alone, not from the test that called it.
    void creaFile(const QString& nome) {
        QFile f(dir.filePath(nome + ".sqlite"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // Describes a connection without opening or checking anything. The folder travels in the
    // server name after "sqlite:" and the file is found as nome plus ".sqlite", the same path
    // creaFile writes, so the two must keep the same extension.
    SpecificaConnessione specifica(const QString& nome) const {
        SpecificaConnessione s;
        s.nomeServer = "sqlite:" + dir.path();
        s.nomeDatabase = nome;
        return s;
    }

    // Declared before db so that it is destroyed after it: the connection closes first, and then
    // the directory and its files are removed.
    QTemporaryDir dir;
    Db db;
};

// Another workstation holding the database under an exclusive lock, from its own thread,
// until rilascia() or until durata has passed; lasciato() tells whether it has let go. It
// works with the engine alone and keeps the database in the rollback journal, as a program
// before the write-ahead log did: only there does a lock keep the others from reading. No
// other connection may be open on the database when it starts.
class BloccoEsclusivo {
public:
    // Returns once the thread has either taken the lock or failed to, so a test can go straight on
    // to the contended opening. A failure is not thrown: the test has to check preso() before it
    // relies on the lock.
    BloccoEsclusivo(const SpecificaConnessione& specifica, std::chrono::milliseconds durata) {
        std::promise<bool> preso;
        std::future<bool> esito = preso.get_future();
        const QString file = Db::fileIncorporato(specifica.nomeServer, specifica.nomeDatabase);
        // The whole life of the connection stays inside this thread, since Qt allows a
        // QSqlDatabase to be used only by the thread that created it. The promise cannot be
        // copied, so it is moved into the lambda, which must be mutable to set it.
        thread_ = std::thread([this, file, durata, preso = std::move(preso)]() mutable {
            // The connection name is fixed, so two of these locks must not be alive together:
            // adding a connection under a name in use replaces the earlier one.
            const QString nome = QStringLiteral("blocco-esclusivo");
            {
                // The inner block makes the query and the database handle go out of scope before
                // removeDatabase below. With either still alive, Qt would warn that the connection
                // is in use.
                QSqlDatabase altra = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
                altra.setDatabaseName(file);
                const bool aperta = altra.open();
                QSqlQuery q(altra);
                const bool ok = aperta && q.exec("PRAGMA journal_mode = DELETE") && q.next() &&
                                q.value(0).toString() == "delete" && q.exec("BEGIN EXCLUSIVE");
                // The answer goes out before the wait below; otherwise the constructor would stay
                // blocked for as long as the lock is held.
                preso.set_value(ok);
                if (ok) {
                    // Wakes at rilascia() or when durata runs out, whichever comes first. The flag
                    // is raised before the COMMIT, so a connection that gets in thanks to that
                    // COMMIT is sure to find lasciato() true. In the opposite order it could get
                    // through and still read false.
                    rilascio_.get_future().wait_for(durata);
                    lasciato_ = true;
                    q.exec("COMMIT");
                }
            }
            QSqlDatabase::removeDatabase(nome);
        });
        preso_ = esito.get();
    }
    // Releasing comes first, or the join would last until durata expires, up to 30 seconds in the
    // test that uses the longest lock. The join also keeps the members alive until the thread has
    // stopped using them.
    ~BloccoEsclusivo() {
        rilascia();
        thread_.join();
    }
    bool preso() const { return preso_; }
    bool lasciato() const { return lasciato_; }
    void rilascia() {
        // The exchange lets just the first call set the promise, because setting it twice throws.
        // A second call is normal: a test may release by hand, and then the destructor releases
        // again.
        if (!rilasciato_.exchange(true))
            rilascio_.set_value();
    }

private:
    std::promise<void> rilascio_;
    std::atomic<bool> rilasciato_{false};
    std::atomic<bool> lasciato_{false};
    // A plain bool is enough here, since the constructing thread writes it after the future has
    // delivered the result. lasciato_ is atomic because the lock's thread writes it while the test
    // may be reading it.
    bool preso_ = false;
    std::thread thread_;
};

// The journal mode of a database file, read by the engine alone; with modo, set first (as
// another program may).
QString modoDelFile(const QString& file, const QString& modo) {
    const QString nome = QStringLiteral("modo-del-file");
    QString letto;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(file);
        const bool aperto = db.open();
        QSqlQuery q(db);
        // Setting the mode returns a row with the resulting mode, just as reading it does, so one
        // fetch serves both cases. SQLite answers in lower case: asked for "DELETE", it gives
        // "delete".
        if (aperto &&
            q.exec(modo.isEmpty() ? QStringLiteral("PRAGMA journal_mode")
                                  : QStringLiteral("PRAGMA journal_mode = ") + modo) &&
            q.next())
            letto = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(nome);
    return letto;
}

// The warnings Qt logs while it is alive.
class AvvisiQt {
public:
    // Qt keeps a single message handler and returns the one it replaces, which the destructor puts
    // back. While this object lives, messages are collected and not passed on to the previous
    // handler.
    AvvisiQt() { precedente_ = qInstallMessageHandler(&AvvisiQt::registra); }
    ~AvvisiQt() { qInstallMessageHandler(precedente_); }
    static QStringList testi() {
        QMutexLocker lock(&mutex_);
        return testi_;
    }

private:
    // Static, because Qt accepts a plain function and not a bound method. The message type is
    // ignored, so messages of every level are collected, and the lock is there because Qt may call
    // the handler from any thread.
    static void registra(QtMsgType, const QMessageLogContext&, const QString& testo) {
        QMutexLocker lock(&mutex_);
        testi_.append(testo);
    }

    QtMessageHandler precedente_;
    static inline QMutex mutex_;
    // Shared by all instances and not emptied when one is built or destroyed, so a second instance
    // in the same process would still show what the first one collected.
    static inline QStringList testi_;
};

TEST_F(DbTest, ApostropheRoundTripsThroughBoundParameters) {
    ASSERT_TRUE(db.esegui("INSERT INTO T (k, testo) VALUES (?, ?)", {"D'ALBA", "l'olio"}).ok());
    // Looked up in lower case although it was stored in capitals: the match depends on the key's
    // NOCASE collation. The apostrophe in the searched value goes through a bound parameter too,
    // so both directions are covered.
    const auto letto = db.scalare("SELECT testo FROM T WHERE k = ?", {"d'alba"});
    ASSERT_TRUE(letto.ok());
    ASSERT_TRUE(letto.valore.has_value());
    EXPECT_EQ(letto.valore->toString(), "l'olio");
}

TEST_F(DbTest, NamedParametersBind) {
    const SqlServerDiProva::DellaProva dellaProva;
    ASSERT_TRUE(
        db.esegui("INSERT INTO T (k, n) VALUES (:k, :n)", ParametriNominati{{"k", "A"}, {"n", 7}})
            .ok());
    EXPECT_EQ(db.scalare("SELECT n FROM T WHERE k = 'A'").valore->toInt(), 7);
}

TEST_F(DbTest, NullStringBindsEmptyTextAndInvalidVariantBindsNull) {
    ASSERT_TRUE(db.esegui("INSERT INTO T (k, testo) VALUES (?, ?)", {"A", QString()}).ok());
    ASSERT_TRUE(db.esegui("INSERT INTO T (k, testo) VALUES (?, ?)", {"B", QVariant()}).ok());
    // In SQL a NULL is not equal to '', so the two counts are disjoint. Had both rows been stored
    // the same way, one count would be 2 and the other 0.
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T WHERE testo = ''").valore->toInt(), 1);
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T WHERE testo IS NULL").valore->toInt(), 1);
}

TEST_F(DbTest, DatesAreStoredAsIsoTextAndReadBack) {
    ASSERT_TRUE(db.esegui("INSERT INTO T (k, d) VALUES (?, ?)", {"A", QDate(2010, 5, 3)}).ok());
    const auto d = db.scalare("SELECT d FROM T");
    // The column is declared as a date, but the embedded engine hands back text. Callers therefore
    // go through Db::data, which also accepts a time after the date and drops it: "2010-05-03
    // 10:11:12" gives 3 May 2010.
    EXPECT_EQ(d.valore->toString(), "2010-05-03");
    EXPECT_EQ(Db::data(*d.valore), QDate(2010, 5, 3));
    EXPECT_EQ(Db::data(QVariant("2010-05-03 10:11:12")), QDate(2010, 5, 3));
    EXPECT_EQ(db.scalare("SELECT " + db.dialetto().dataAnnoMeseGiorno("d") + " FROM T")
                  .valore->toString(),
              "20100503");
}

TEST(DbData, TestoNonDataDaDataNonValida) {
    // The accepted form is four, two and two digits with dashes, optionally followed by a time,
    // and the day must exist: 29 February passes for 2024, a leap year, and fails for 2023. A
    // one-digit month, missing dashes or a letter among the digits give an invalid QDate, not a
    // guess.
    const struct {
        const char* testo;
        QDate attesa;
    } casi[] = {
        {"2024-12-31", QDate(2024, 12, 31)},
        {"2024-02-29 23:59:59", QDate(2024, 2, 29)},
        {"2023-02-29", QDate()},
        {"2024-13-01", QDate()},
        {"2024-1-01", QDate()},
        {"20240101", QDate()},
        {"2024-0a-01", QDate()},
        {"", QDate()},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Db::data(QVariant(QString::fromUtf8(c.testo))), c.attesa) << c.testo;
}

TEST_F(DbTest, NoRowIsNotAnError) {
    // The outcome and the value are separate: ok() says the query ran, has_value() says it found a
    // row. A caller that reads valore after testing ok() alone would dereference an empty
    // optional.
    const auto r = db.primaRiga("SELECT * FROM T WHERE k = ?", {"X"});
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.valore.has_value());
}

TEST_F(DbTest, ErrorsAreClassified) {
    using Tipo = DbError::Tipo;
    // This row is what turns the later insert of 'a' into a duplicate key, as the key ignores
    // case. The T made by SetUp likewise makes the CREATE TABLE fail with OggettoEsistente.
    db.esegui("INSERT INTO T (k) VALUES ('A')");
    const struct {
        const char* sql;
        Tipo tipo;
    } casi[] = {
        {"SELECT * FROM NESSUNA", Tipo::TabellaMancante},
        {"SELECT nessuna FROM T", Tipo::ColonnaMancante},
        {"INSERT INTO T (k) VALUES ('a')", Tipo::ChiaveDuplicata},
        {"CREATE TABLE T (x int)", Tipo::OggettoEsistente},
        {"SELEKT 1", Tipo::Altro},
    };
    // Statements of the test's own, wrong on purpose.
    const SqlServerDiProva::DellaProva dellaProva;
    for (const auto& c : casi) {
        const DbError e = db.esegui(c.sql).errore;
        EXPECT_EQ(e.tipo, c.tipo) << c.sql << " -> " << e.descrizione.toStdString();
        EXPECT_FALSE(e.descrizione.isEmpty());
    }
}

TEST_F(DbTest, MissingDatabaseIsUnreachableAndNeverCreated) {
    Db altro;
    const DbError e = altro.apri(specifica("MANCANTE"));
    EXPECT_EQ(e.tipo, DbError::Tipo::NonRaggiungibile);
    // By default SQLite creates a missing file when it opens it, so an error alone would not be
    // enough: a mistyped name must not leave an empty database on the disk.
    EXPECT_FALSE(QFile::exists(dir.filePath("MANCANTE.sqlite")));
    EXPECT_FALSE(altro.aperta());
}

TEST_F(DbTest, OpeningWaitsForAnotherWorkstationsLockAsLongAsTheLockWait) {
    SALTA_SU_SQLSERVER_DI_PROVA("another workstation's lock here is SQLite's lock of the file");
    using namespace std::chrono_literals;
    db.chiudi();
    {
        // The lock lasts 300 ms, less than the default lock wait, so the opening is expected to
        // succeed after a delay. If the default wait ever fell below this, the test would fail
        // with a lost transaction.
        BloccoEsclusivo blocco(specifica("PROVA"), 300ms);
        ASSERT_TRUE(blocco.preso());
        Db seconda;
        const DbError e = seconda.apri(specifica("PROVA"));
        EXPECT_TRUE(e.ok()) << e.descrizione.toStdString();
        // It got through only once the other workstation had let go: it waited for the lock.
        EXPECT_TRUE(blocco.lasciato());
        // With value_or(-1) a failed read gives -1, so an error cannot pass for the empty table
        // expected here.
        EXPECT_EQ(seconda.scalare("SELECT COUNT(*) FROM T").valore.value_or(-1).toInt(), 0);
    }
    // No wait asked: the lock refuses the opening at once.
    SpecificaConnessione senzaAttesa = specifica("PROVA");
    senzaAttesa.attesaBlocchiSecondi = 0;
    // Held for 30 seconds, far beyond the 2 seconds allowed below. The opening runs on this same
    // thread, before rilascia(), so it can finish in time only by giving up and not by outwaiting
    // the lock.
    BloccoEsclusivo blocco(senzaAttesa, 30s);
    ASSERT_TRUE(blocco.preso());
    QElapsedTimer tempo;
    tempo.start();
    Db seconda;
    const DbError e = seconda.apri(senzaAttesa);
    const qint64 attesa = tempo.elapsed();
    blocco.rilascia();
    // A lock that is not granted is told apart from a database that cannot be reached: the first
    // gives TransazionePersa, a missing file gives NonRaggiungibile.
    EXPECT_EQ(e.tipo, DbError::Tipo::TransazionePersa) << e.descrizione.toStdString();
    EXPECT_LT(attesa, 2000);
    EXPECT_FALSE(seconda.aperta());
}

TEST_F(DbTest, AFailedOpeningLeavesNoConnectionInUse) {
    QFile testo(dir.filePath("TESTO.sqlite"));
    ASSERT_TRUE(testo.open(QIODevice::WriteOnly));
    // The text is 21 bytes repeated 300 times, 6300 in all, well beyond the 100 bytes of SQLite's
    // file header. The engine therefore finds a wrong header; an empty file would have been
    // accepted as a new database.
    testo.write(QByteArray("non sono un database\n").repeated(300));
    testo.close();
    AvvisiQt avvisi;
    Db altro;
    const DbError e = altro.apri(specifica("TESTO"));
    EXPECT_FALSE(e.ok());
    EXPECT_FALSE(altro.aperta());
    // These words belong to the warning Qt logs when a connection is removed while a query or a
    // handle still uses it. Their absence shows that the failing path let go of its handles before
    // it removed the connection.
    for (const QString& avviso : AvvisiQt::testi())
        EXPECT_FALSE(avviso.contains("still in use")) << avviso.toStdString();
    // The name is free again: the same Db opens a real database.
    EXPECT_TRUE(altro.apri(specifica("PROVA")).ok());
}

TEST_F(DbTest, OpeningAnOpenConnectionFails) {
    // The refusal must leave the existing connection as it was: the second call neither closes nor
    // replaces it.
    EXPECT_FALSE(db.apri(specifica("PROVA")).ok());
    EXPECT_TRUE(db.aperta());
}

TEST_F(DbTest, ClosedConnectionReportsUnreachable) {
    db.chiudi();
    EXPECT_EQ(db.esegui("SELECT 1").errore.tipo, DbError::Tipo::NonRaggiungibile);
}

TEST_F(DbTest, TransactionNotConfirmedIsRolledBack) {
    {
        // The braces end the life of the guard before the count. Destroyed without conferma(), it
        // rolls back; a count taken inside the block would still see the connection's own
        // uncommitted row.
        Transazione t(db);
        ASSERT_TRUE(t.ok());
        db.esegui("INSERT INTO T (k) VALUES ('A')");
    }
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T").valore->toInt(), 0);
    {
        Transazione t(db);
        db.esegui("INSERT INTO T (k) VALUES ('B')");
        EXPECT_TRUE(t.conferma().ok());
    }
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T").valore->toInt(), 1);
}

TEST_F(DbTest, FailedInnerTransactionRollsBackTheWholePosting) {
    {
        Transazione esterna(db);
        db.esegui("INSERT INTO T (k) VALUES ('A')");
        {
            // Nested guards share one database transaction, so the inner one cannot undo just its
            // own part. Dropped without confirmation, it condemns the outer one: 'A', written
            // before, and 'C', written after, are lost with 'B', and the outer conferma() must say
            // so.
            Transazione interna(db);
            db.esegui("INSERT INTO T (k) VALUES ('B')");
        } // not confirmed
        db.esegui("INSERT INTO T (k) VALUES ('C')");
        EXPECT_FALSE(esterna.conferma().ok());
    }
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T").valore->toInt(), 0);
}

TEST_F(DbTest, TransactionOutlivingItsConnectionDoesNotReportSuccess) {
    Transazione t(db);
    db.esegui("INSERT INTO T (k) VALUES ('A')");
    db.chiudi();
    // The same Db object is open again, but with a new connection. The guard belongs to the
    // transaction that ended with the old one, so its conferma() must fail instead of reporting
    // success for a row that closing has discarded.
    ASSERT_TRUE(db.apri(specifica("PROVA")).ok());
    EXPECT_FALSE(t.conferma().ok());
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T").valore->toInt(), 0);
}

TEST_F(DbTest, ScanStopsWhenAsked) {
    for (const char* k : {"A", "B", "C"})
        db.esegui("INSERT INTO T (k) VALUES (?)", {k});
    QStringList visti;
    // The callback returns true to go on. After 'A' the list holds 1 and 1 < 2 continues; after
    // 'B' it holds 2 and the scan stops, so 'C' is never visited. Stopping early is still a
    // success.
    EXPECT_TRUE(db.scorri("SELECT k FROM T ORDER BY k", {}, [&](const QSqlRecord& r) {
                      visti << r.value(0).toString();
                      return visti.size() < 2;
                  }).ok());
    EXPECT_EQ(visti, QStringList({"A", "B"}));
    // Reading all three rows afterwards shows that the interrupted scan has not left the
    // connection busy.
    EXPECT_EQ(db.righe("SELECT k FROM T").valore.size(), 3);
}

TEST_F(DbTest, EveryStatementRunCountsTheTablesItWrites) {
    SALTA_SU_SQLSERVER_DI_PROVA("it writes with SQLite's RETURNING");
    ASSERT_TRUE(db.esegui("CREATE TABLE ALTRA (k varchar(10) PRIMARY KEY)").ok());
    // How many times T and ALTRA were counted while fai ran.
    const auto conteggi = [](const std::function<void()>& fai) {
        // Counts differences, since SetUp and earlier tests have already moved the counters. Each
        // name is read in one case before and in the other case after, which also proves that
        // versions are kept by name regardless of case.
        const quint64 t = VersioniTabelle::versione(u"T");
        const quint64 altra = VersioniTabelle::versione(u"altra");
        fai();
        return std::pair{VersioniTabelle::versione(u"t") - t,
                         VersioniTabelle::versione(u"ALTRA") - altra};
    };
    using Conteggi = std::pair<quint64, quint64>;
    EXPECT_EQ(conteggi([&] { EXPECT_TRUE(db.esegui("INSERT INTO T (k) VALUES ('A')").ok()); }),
              Conteggi(1, 0));
    EXPECT_EQ(conteggi([&] {
                  // The lower-case t counts for T, while ALTRA appears only in the subquery and
                  // stays at 0: what matters is the table written, not each table named.
                  EXPECT_TRUE(db.esegui("UPDATE t SET n = :n WHERE k IN (SELECT k FROM ALTRA)",
                                        ParametriNominati{{"n", 1}})
                                  .ok());
              }),
              Conteggi(1, 0));
    // Also a write that changed nothing or failed.
    EXPECT_EQ(conteggi([&] {
                  // The DELETE matches no row and the INSERT collides with the 'A' stored earlier.
                  // Both were executed, so each adds one to its table. A statement with an unknown
                  // column, tried last, fails before it runs and adds nothing.
                  EXPECT_TRUE(db.esegui("DELETE FROM ALTRA WHERE k = 'X'").ok());
                  EXPECT_FALSE(db.esegui("INSERT INTO T (k) VALUES ('a')").ok());
              }),
              Conteggi(1, 1));
    // Reads count nothing; a write that returns rows counts.
    EXPECT_EQ(conteggi([&] {
                  EXPECT_TRUE(db.scalare("SELECT COUNT(*) FROM T, ALTRA").ok());
                  EXPECT_TRUE(db.righe("SELECT k FROM T").ok());
                  EXPECT_TRUE(db.scorriQuery("SELECT k FROM ALTRA", {}, [](const RigaCorrente&) {
                                    return true;
                                }).ok());
              }),
              Conteggi(0, 0));
    EXPECT_EQ(conteggi([&] {
                  // The write goes through scalare, a method normally used to read, so the count
                  // must depend on the statement and not on the method called.
                  const auto k = db.scalare("INSERT INTO ALTRA (k) VALUES ('B') RETURNING k");
                  EXPECT_TRUE(k.ok() && k.valore && k.valore->toString() == "B");
              }),
              Conteggi(0, 1));
    // A statement that never ran counts nothing.
    EXPECT_EQ(conteggi([&] { EXPECT_FALSE(db.esegui("INSERT INTO T (nessuna) VALUES (1)").ok()); }),
              Conteggi(0, 0));
}

TEST_F(DbTest, TheTablesWrittenInATransactionAreCountedAgainWhenItEnds) {
    const auto conteggio = [](const std::function<void()>& fai) {
        const quint64 prima = VersioniTabelle::versione(u"T");
        fai();
        return VersioniTabelle::versione(u"T") - prima;
    };
    for (const bool confermata : {true, false}) {
        SCOPED_TRACE(confermata);
        Transazione t(db);
        ASSERT_TRUE(t.ok());
        // The INSERT and the UPDATE count one each, and the inner confirmation adds nothing
        // because it does not end the transaction. In the second round 'A' is already stored and
        // the INSERT fails, but a write that fails when run counts as well, so the sum is still 2.
        EXPECT_EQ(conteggio([&] {
                      db.esegui("INSERT INTO T (k) VALUES ('A')");
                      Transazione interna(db);
                      db.esegui("UPDATE T SET n = 1");
                      EXPECT_TRUE(interna.conferma().ok());
                  }),
                  2u);
        // The end of the transaction adds one for the table, not one for each of the two
        // statements, and a rollback counts just as a commit does.
        EXPECT_EQ(conteggio([&] {
                      if (confermata) {
                          EXPECT_TRUE(t.conferma().ok());
                      } else {
                          db.annulla();
                      }
                  }),
                  1u);
        // Later statements do not count it again at the end of their own transaction.
        EXPECT_EQ(conteggio([&] {
                      // The guard t is still in scope, but its transaction has ended, so this one
                      // is a new outermost transaction. It only reads, and the 0 expected shows
                      // that the list of written tables was emptied when the previous one ended.
                      Transazione altra(db);
                      db.scalare("SELECT COUNT(*) FROM T");
                      EXPECT_TRUE(altra.conferma().ok());
                  }),
                  0u);
    }
    // Closing the connection ends the transaction too.
    db.inizia();
    db.esegui("DELETE FROM T");
    // The DELETE was counted before the lambda started, so the 1 found here comes from the closing
    // alone.
    EXPECT_EQ(conteggio([&] { db.chiudi(); }), 1u);
}

TEST_F(DbTest, DialectStatementsRunOnTheEmbeddedEngine) {
    const SqlDialect& d = db.dialetto();
    db.esegui("INSERT INTO T (k, testo) VALUES ('A', '  abc  ')");
    db.esegui("INSERT INTO T (k, testo) VALUES ('B', 'xyz')");
    // The text passed starts after the word SELECT, which leaves the dialect free to put the limit
    // where its engine wants it, before the columns or at the end of the statement.
    EXPECT_EQ(db.righe(d.primeRighe(1, "k FROM T ORDER BY k DESC")).valore.size(), 1);
    EXPECT_EQ(db.scalare("SELECT " + d.concatena({"k", "'-'", "testo"}) + " FROM T WHERE k='B'")
                  .valore->toString(),
              "B-xyz");
    // Positions start at 1: two characters of "xyz" from position 2 are "yz".
    EXPECT_EQ(db.scalare("SELECT " + d.sottostringa("testo", 2, 2) + " FROM T WHERE k='B'")
                  .valore->toString(),
              "yz");
    EXPECT_EQ(
        db.scalare("SELECT " + d.senzaSpazi("testo") + " FROM T WHERE k='A'").valore->toString(),
        "abc");
    // The value is two spaces, "abc" and two more spaces, 7 characters in all. The expected 5
    // counts the leading spaces and not the trailing ones, which is how LEN behaves on SQL Server.
    EXPECT_EQ(db.scalare("SELECT " + d.lunghezza("testo") + " FROM T WHERE k='A'").valore->toInt(),
              5);

    const QStringList colonne = {d.colonnaTesto("cod", 3, false), "n int"};
    // Run twice on purpose: the second time the table is there and the statement must still
    // succeed. Adding a primary key is not repeatable in the same way and gives OggettoEsistente,
    // which is why there is a query to ask first whether the key exists.
    ASSERT_TRUE(db.esegui(d.creaTabellaSeManca("XX_P", colonne)).ok());
    ASSERT_TRUE(db.esegui(d.creaTabellaSeManca("XX_P", colonne)).ok());
    EXPECT_EQ(db.scalare(d.queryChiavePrimariaEsiste(), {"XX_P"}).valore->toInt(), 0);
    ASSERT_TRUE(db.esegui(d.aggiungiChiavePrimaria("XX_P", {"cod"})).ok());
    EXPECT_EQ(db.esegui(d.aggiungiChiavePrimaria("XX_P", {"cod"})).errore.tipo,
              DbError::Tipo::OggettoEsistente);
    EXPECT_GT(db.scalare(d.queryChiavePrimariaEsiste(), {"XX_P"}).valore->toInt(), 0);
    EXPECT_TRUE(db.esegui("INSERT INTO XX_P (cod) VALUES ('abc')").ok());
    // 'ABC' collides with the 'abc' just stored, so text columns built by colonnaTesto compare
    // without regard to case, even when the key is added afterwards.
    EXPECT_EQ(db.esegui("INSERT INTO XX_P (cod) VALUES ('ABC')").errore.tipo,
              DbError::Tipo::ChiaveDuplicata);
    // Too long for its column: a failure, never mistaken for "already present".
    {
        const SqlServerDiProva::DellaProva dellaProva; // wrong on purpose
        EXPECT_EQ(db.esegui("INSERT INTO XX_P (cod) VALUES ('abcd')").errore.tipo,
                  DbError::Tipo::Altro);
    }
    ASSERT_TRUE(db.esegui(d.aggiungiColonna("XX_P", d.colonnaTesto("des", 10))).ok());
    // Asked in lower case for a table created in capitals, and below in capitals for a column
    // created in lower case: the catalogue queries must ignore case too.
    EXPECT_EQ(db.scalare(d.queryTabellaEsiste(), {"xx_p"}).valore->toInt(), 1);
    EXPECT_EQ(db.scalare(d.queryColonnaEsiste(), {"XX_P", "DES"}).valore->toInt(), 1);
    EXPECT_EQ(db.scalare(d.queryColonnaEsiste(), {"XX_P", "nessuna"}).valore->toInt(), 0);
}

TEST_F(DbTest, CommonArchivesAreReadableFromTheCompanyConnection) {
    creaFile("COMUNE");
    Db comune;
    ASSERT_TRUE(comune.apri(specifica("COMUNE")).ok());
    ASSERT_TRUE(comune.esegui("CREATE TABLE CA_UM (cod_um varchar(3))").ok());
    ASSERT_TRUE(comune.esegui("INSERT INTO CA_UM VALUES ('LT')").ok());
    // Needed before the cross-database name below can work on the embedded engine, where one
    // connection sees the tables of another file only after attaching it.
    ASSERT_TRUE(db.collegaArchivioComune(comune).ok());
    const QString tabella = db.dialetto().tabellaComune("PROVA", "COMUNE", "CA_UM");
    EXPECT_EQ(db.scalare("SELECT cod_um FROM " + tabella).valore->toString(), "LT");
    // When the table's database is the current one, the name stays unqualified. The first two
    // arguments are compared for this, so the current database comes first and the one that holds
    // the table second.
    EXPECT_EQ(db.dialetto().tabellaComune("PROVA", "PROVA", "CA_UM"), "CA_UM");
    EXPECT_EQ(SqlDialect(SqlDialect::Motore::SqlServer).tabellaComune("A", "B", "CA_UM"),
              "[B].dbo.CA_UM");
    // A closing bracket inside a name is doubled, so "B]; DROP" becomes [B]]; DROP] and the server
    // reads it all as one identifier. Without the doubling, the name would end at the first
    // bracket.
    EXPECT_EQ(SqlDialect(SqlDialect::Motore::SqlServer).tabellaComune("A", "B]; DROP", "CA_UM"),
              "[B]]; DROP].dbo.CA_UM");
}

TEST_F(DbTest, TwoProcessesUnderTheNumberingLockNeverTakeTheSameNumber) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    ASSERT_TRUE(db.esegui("CREATE TABLE NUMERI (n int PRIMARY KEY, chi varchar(1))").ok());
    db.chiudi();
    // The helper program is looked for beside the test executable, so it has to be built into the
    // same directory.
    const QString worker = QCoreApplication::applicationDirPath() + "/numerazione_worker";
    QProcess a, b;
    const QString server = "sqlite:" + dir.path();
    // Both processes are started before either is waited for, so they compete for the numbers.
    // Waiting for the first before starting the second would make them run in turn and prove
    // nothing about the lock.
    a.start(worker, {server, "PROVA", "500", "A"});
    b.start(worker, {server, "PROVA", "500", "B"});
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

    ASSERT_TRUE(db.apri(specifica("PROVA")).ok());
    // Two processes taking 500 numbers each give 1000. The distinct count rules out a number used
    // twice, and a maximum of 1000 rules out gaps in a numbering that starts at 1.
    EXPECT_EQ(db.scalare("SELECT COUNT(DISTINCT n) FROM NUMERI").valore->toInt(), 1000);
    EXPECT_EQ(db.scalare("SELECT MAX(n) FROM NUMERI").valore->toInt(), 1000);
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM NUMERI WHERE chi = 'A'").valore->toInt(), 500);
}

TEST_F(DbTest, IntegrityRefusalsAreThreeKindsOfOneClass) {
    using Tipo = DbError::Tipo;
    ASSERT_TRUE(db.esegui("CREATE TABLE PADRE (id int PRIMARY KEY)").ok());
    // By default SQLite does not enforce foreign keys unless the connection turns them on, so the
    // two RiferimentoViolato cases also show that the layer's connections do.
    ASSERT_TRUE(db.esegui("CREATE TABLE FIGLIO (id int PRIMARY KEY, padre int NOT NULL "
                          "REFERENCES PADRE (id), qta int CHECK (qta >= 0))")
                    .ok());
    ASSERT_TRUE(db.esegui("INSERT INTO PADRE (id) VALUES (1)").ok());
    // Serves two purposes: a quantity of 0 is the lowest value the CHECK accepts, and the
    // reference to parent 1 is what makes the later DELETE of that parent fail.
    ASSERT_TRUE(db.esegui("INSERT INTO FIGLIO (id, padre, qta) VALUES (1, 1, 0)").ok());
    ASSERT_TRUE(
        db.esegui(db.dialetto().creaTabellaSeManca("LARGO", {db.dialetto().colonnaTesto("cod", 3)}))
            .ok());
    const struct {
        const char* sql;
        Tipo tipo;
        bool integrita;
    } casi[] = {
        {"INSERT INTO PADRE (id) VALUES (1)", Tipo::ChiaveDuplicata, true},
        {"INSERT INTO FIGLIO (id, padre) VALUES (2, 9)", Tipo::RiferimentoViolato, true},
        // A delete refused because another row refers to the row.
        {"DELETE FROM PADRE WHERE id = 1", Tipo::RiferimentoViolato, true},
        {"INSERT INTO FIGLIO (id, padre) VALUES (3, NULL)", Tipo::ValoreNonAmmesso, true},
        {"INSERT INTO FIGLIO (id, padre, qta) VALUES (4, 1, -1)", Tipo::ValoreNonAmmesso, true},
        // Too long for its column: a real failure, not a refused value of the class.
        {"INSERT INTO LARGO (cod) VALUES ('abcd')", Tipo::Altro, false},
        {"SELEKT 1", Tipo::Altro, false},
    };
    // Statements of the test's own, wrong on purpose.
    const SqlServerDiProva::DellaProva dellaProva;
    for (const auto& c : casi) {
        const DbError e = db.esegui(c.sql).errore;
        EXPECT_EQ(e.tipo, c.tipo) << c.sql << " -> " << e.descrizione.toStdString();
        EXPECT_EQ(e.integrita(), c.integrita) << c.sql;
    }
    // One row left means that neither the refused INSERT nor the refused DELETE had any effect on
    // PADRE.
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM PADRE").valore->toInt(), 1);
}

TEST(DbErrorSqlServer, NativeNumbersAndTextsGiveTheKind) {
    using Tipo = DbError::Tipo;
    // Several numbers may arrive joined by semicolons, one for each message of the server. Number
    // 547 covers both references and CHECK constraints, so the text has to decide between them. A
    // lost transaction wins over the rest: "2627;1205" is TransazionePersa and not a duplicate
    // key, since the deadlock has already undone the work.
    const struct {
        const char* numero;
        const char* testo;
        Tipo tipo;
    } casi[] = {
        {"2627",
         "Violation of PRIMARY KEY constraint 'PK_T'. Cannot insert duplicate key in "
         "object 'dbo.T'.",
         Tipo::ChiaveDuplicata},
        {"2601;3621",
         "Cannot insert duplicate key row in object 'dbo.T' with unique index 'IX'. "
         "The statement has been terminated.",
         Tipo::ChiaveDuplicata},
        // Only the last record's number: the server's text tells the kind.
        {"3621", "Violation of UNIQUE KEY constraint 'UQ'. The statement has been terminated.",
         Tipo::ChiaveDuplicata},
        {"547", "The INSERT statement conflicted with the FOREIGN KEY constraint \"FK_A\".",
         Tipo::RiferimentoViolato},
        {"547;3621",
         "The DELETE statement conflicted with the REFERENCE constraint \"FK_A\". "
         "The statement has been terminated.",
         Tipo::RiferimentoViolato},
        {"547", "The UPDATE statement conflicted with the CHECK constraint \"CK_Q\".",
         Tipo::ValoreNonAmmesso},
        {"515",
         "Cannot insert the value NULL into column 'k', table 'T'; column does not allow "
         "nulls. INSERT fails.",
         Tipo::ValoreNonAmmesso},
        {"1205",
         "Transaction (Process ID 52) was deadlocked on lock resources with another "
         "process and has been chosen as the deadlock victim. Rerun the transaction.",
         Tipo::TransazionePersa},
        {"1222", "Lock request time out period exceeded.", Tipo::TransazionePersa},
        {"3998",
         "Uncommittable transaction is detected at the end of the batch. The "
         "transaction is rolled back.",
         Tipo::TransazionePersa},
        {"2627;1205",
         "Violation of PRIMARY KEY constraint 'PK_T'. Transaction (Process ID 52) "
         "was deadlocked",
         Tipo::TransazionePersa},
        {"8152", "String or binary data would be truncated.", Tipo::Altro},
        {"208", "Invalid object name 'XX_A'.", Tipo::TabellaMancante},
    };
    for (const auto& c : casi) {
        // The driver's error is built by hand, so the classification of the server's messages is
        // tested without a server.
        const DbError e = DbError::da(QSqlError("QODBC: Unable to execute statement", c.testo,
                                                QSqlError::StatementError, c.numero),
                                      true);
        EXPECT_EQ(e.tipo, c.tipo) << c.numero << " " << c.testo;
    }
}

TEST_F(DbTest, CommittingWithAnInnerTransactionOpenKeepsNothing) {
    // Held in an optional outside the block so that the inner guard outlives the outer one, the
    // reverse of the usual nesting. This is the case where a commit arrives while a nested part is
    // still undecided.
    std::optional<Transazione> interna;
    {
        Transazione esterna(db);
        ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES ('A')").ok());
        interna.emplace(db);
        ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES ('B')").ok());
        // The outer confirmation cannot assume that the inner part went well, so it fails and
        // rolls everything back at once. The inner guard is then left without a transaction, and
        // its own conferma() must fail too.
        EXPECT_FALSE(esterna.conferma().ok());
        EXPECT_FALSE(db.inTransazione());
    }
    EXPECT_FALSE(interna->conferma().ok());
    interna.reset();
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T").valore->toInt(), 0);
    // The connection is free for the next posting.
    Transazione dopo(db);
    ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES ('C')").ok());
    EXPECT_TRUE(dopo.conferma().ok());
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T").valore->toInt(), 1);
}

// The reporter's box inside a transaction: after the rollback, under the title the window gave
// (kept by the report, not by its caller), and the transaction cannot commit.
TEST_F(DbTest, FailureReportedInATransactionShownAfterTheRollbackUnderItsTitle) {
    ScriptedDialoghi dialoghi;
    const Fallimento fallimento{QStringLiteral("Cmd_Ok_Click"),
                                DbError::nessunaRiga(QStringLiteral("Manca"))};
    {
        Transazione t(db);
        ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES ('A')").ok());
        // The title is a temporary that is gone at the end of this statement, while the box
        // appears only after the block. The pending report therefore has to hold its own copy.
        riporta({db, dialoghi}, fallimento, QString(QStringLiteral("Finestra")));
        EXPECT_TRUE(dialoghi.voci().isEmpty());
        // Reporting a failure is enough to condemn the transaction, even though the INSERT itself
        // succeeded.
        EXPECT_FALSE(t.conferma().ok());
    }
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].titolo, QStringLiteral("Finestra"));
    EXPECT_EQ(dialoghi.voci()[0].testo, fallimento.testo());
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T").valore->toInt(), 0);
}

TEST_F(DbTest, ReportInsideATransactionWaitsForTheRollback) {
    QStringList visti;
    // Records the state at the moment it runs, not when it is handed over. Run too early, it would
    // write "1 in transazione, 1 righe", because the connection sees its own uncommitted row.
    const auto segnala = [&] {
        visti << QString("%1 in transazione, %2 righe")
                     .arg(db.inTransazione())
                     .arg(db.scalare("SELECT COUNT(*) FROM T").valore->toInt());
    };
    // With no transaction open there is nothing to wait for, so the report runs during the call
    // itself.
    db.segnalaFuoriTransazione(segnala);
    EXPECT_EQ(visti, QStringList{"0 in transazione, 0 righe"});
    visti.clear();
    {
        Transazione t(db);
        ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES ('A')").ok());
        {
            Transazione interna(db);
            // Handed over in the inner transaction, the report must wait for the outermost one:
            // confirming the inner part ends nothing in the database, so the list is still empty
            // after it.
            db.segnalaFuoriTransazione(segnala);
            EXPECT_TRUE(interna.conferma().ok());
        }
        EXPECT_TRUE(visti.isEmpty());
        // A posting that met a reported error cannot be committed.
        EXPECT_FALSE(t.conferma().ok());
    }
    EXPECT_EQ(visti, QStringList{"0 in transazione, 0 righe"});
}

TEST_F(DbTest, AnOpenTransactionIsCountedUntilItEndsAndItsReportsSeeItEnded) {
    const int prima = Db::transazioniAperte();
    const auto aperte = [prima] {
        return Db::transazioniAperte() - prima;
    };
    // Each entry ends an open transaction in its own way. The connection is passed as an optional
    // so that one of them can destroy it outright, and fine names the case in a failure message.
    const struct {
        const char* fine;
        std::function<void(std::optional<Db>&)> termina;
    } casi[] = {
        {"conferma",
         [](std::optional<Db>& d) {
             d->conferma();
         }},
        {"annulla",
         [](std::optional<Db>& d) {
             d->annulla();
         }},
        {"annullaTutto",
         [](std::optional<Db>& d) {
             d->annullaTutto();
         }},
        {"chiudi",
         [](std::optional<Db>& d) {
             d->chiudi();
         }},
        {"distruttore",
         [](std::optional<Db>& d) {
             d.reset();
         }},
        {"spostamento su una connessione aperta",
         [this](std::optional<Db>& d) {
             // Assigning over a connection with an open transaction must end that transaction
             // first, exactly as closing would. The count falls back to 0 because the connection
             // moved in has none open.
             Db altra;
             ASSERT_TRUE(altra.apri(specifica("PROVA")).ok());
             *d = std::move(altra);
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.fine);
        std::optional<Db> d(std::in_place);
        ASSERT_TRUE(d->apri(specifica("PROVA")).ok());
        ASSERT_TRUE(d->inizia().ok());
        ASSERT_TRUE(d->inizia().ok()); // an inner one changes nothing
        EXPECT_EQ(aperte(), 1);
        // Confirms just the inner level: inizia() was called twice, so the first conferma() leaves
        // the real transaction open and the count at 1. Ending that one is left to termina.
        EXPECT_TRUE(d->conferma().ok());
        EXPECT_EQ(aperte(), 1);
        // Starts at -1 so that a report that never ran can be told from one that ran and found 0
        // transactions open. The report must come after the count has gone down, not before.
        int vista = -1;
        d->segnalaFuoriTransazione([&] { vista = aperte(); });
        c.termina(d);
        EXPECT_EQ(aperte(), 0);
        EXPECT_EQ(vista, 0);
    }

    // Moved with its transaction open, it is still one.
    std::optional<Db> spostata;
    {
        Db d;
        ASSERT_TRUE(d.apri(specifica("PROVA")).ok());
        ASSERT_TRUE(d.inizia().ok());
        // The open transaction moves along with the connection. When the emptied d is destroyed at
        // the end of the block it must neither roll back nor lower the count, which would
        // otherwise be 0 with a transaction still open.
        spostata.emplace(std::move(d));
        EXPECT_EQ(aperte(), 1);
    }
    EXPECT_EQ(aperte(), 1);
    EXPECT_TRUE(spostata->inTransazione());
    spostata.reset();
    EXPECT_EQ(aperte(), 0);

    // Another workstation's transactions are not this one's.
    Db altra;
    ASSERT_TRUE(altra.apri(specifica("PROVA")).ok());
    // A connection marked as another workstation's is left out of the count. Changing the mark
    // while a transaction is open must correct the count at once: 0 while marked, 1 after the mark
    // is removed, 0 again after the commit.
    altra.altraPostazione(true);
    Transazione t(altra);
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(aperte(), 0);
    altra.altraPostazione(false);
    EXPECT_EQ(aperte(), 1);
    EXPECT_TRUE(t.conferma().ok());
    EXPECT_EQ(aperte(), 0);
}

TEST_F(DbTest, LockNotGrantedInTimeLosesTheTransaction) {
    SALTA_SU_SQLSERVER_DI_PROVA("another workstation's lock here is SQLite's lock of the file");
    SpecificaConnessione senzaAttesa = specifica("PROVA");
    senzaAttesa.attesaBlocchiSecondi = 0;
    Db altra;
    ASSERT_TRUE(altra.apri(senzaAttesa).ok());
    ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES ('A')").ok());
    {
        // Another workstation's posting holds the write lock.
        Transazione registrazione(db);
        // The first guard has not run a single statement, yet the second cannot start: beginning a
        // transaction takes the write lock immediately. A conflict therefore shows up at the start
        // and not halfway through a posting.
        Transazione t(altra);
        EXPECT_EQ(t.errore().tipo, DbError::Tipo::TransazionePersa);
        EXPECT_FALSE(altra.inTransazione());
    }
}

TEST_F(DbTest, AReadHeldOpenLetsAnotherWorkstationPostAtOnce) {
    SALTA_SU_SQLSERVER_DI_PROVA("another workstation's lock here is SQLite's lock of the file");
    // The other workstation waits for no lock: any lock the read held would fail it.
    SpecificaConnessione senzaAttesa = specifica("PROVA");
    senzaAttesa.attesaBlocchiSecondi = 0;
    Db altra;
    ASSERT_TRUE(altra.apri(senzaAttesa).ok());
    for (const char* k : {"A", "B"})
        ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES (?)", {k}).ok());
    QStringList letti;
    DbError registrata;
    EXPECT_TRUE(db.scorri("SELECT k FROM T ORDER BY k", {}, [&](const QSqlRecord& r) {
                      letti << r.value(0).toString();
                      // The posting is made once, at the first row, while the scan still has a row
                      // to read. Errors are gathered in registrata and checked afterwards, because
                      // an ASSERT cannot be used in a callback that returns a value.
                      if (letti.size() == 1) {
                          Transazione t(altra);
                          registrata = t.errore();
                          if (t.ok())
                              registrata = altra.esegui("INSERT INTO T (k) VALUES ('C')").errore;
                          if (registrata.ok())
                              registrata = t.conferma();
                      }
                      return true;
                  }).ok());
    EXPECT_TRUE(registrata.ok()) << registrata.descrizione.toStdString();
    // The read goes on with the rows as they were when it started.
    EXPECT_EQ(letti, (QStringList{"A", "B"}));
    // The new row is there once the scan is over: its absence from letti came from the snapshot
    // the scan was reading, not from a failed posting.
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T").valore->toInt(), 3);
}

// A read of the company connection, of its own database or of the common archives it has
// attached, held open while a second workstation's process posts to the database it reads.
struct LetturaDi {
    const char* database;
};

// GoogleTest finds this function through the type of its argument and uses it to show the
// parameter. Without it, a failure would print the raw bytes of the struct.
void PrintTo(const LetturaDi& lettura, std::ostream* os) {
    *os << lettura.database;
}

class LetturaAperta : public DbTest, public testing::WithParamInterface<LetturaDi> {};

TEST_P(LetturaAperta, AnotherProcessPostsWhileItIsOpen) {
    SALTA_SU_SQLSERVER_DI_PROVA("another workstation's lock here is SQLite's lock of the file");
    const QString database = QString::fromLatin1(GetParam().database);
    Db comune;
    if (database != "PROVA") {
        creaFile(database);
        ASSERT_TRUE(comune.apri(specifica(database)).ok());
        ASSERT_TRUE(db.collegaArchivioComune(comune).ok());
    }
    // The connection that owns the table under test. The scan below always goes through db, so for
    // "COMUNE" it reads the attached file while letta creates the rows and checks them.
    Db& letta = database == "PROVA" ? db : comune;
    ASSERT_TRUE(letta.esegui("CREATE TABLE NUMERI (n int PRIMARY KEY, chi varchar(1))").ok());
    ASSERT_TRUE(letta.esegui("INSERT INTO NUMERI (n, chi) VALUES (1, 'T'), (2, 'T')").ok());
    const QString tabella = db.dialetto().tabellaComune("PROVA", database, "NUMERI");
    const QString worker = QCoreApplication::applicationDirPath() + "/numerazione_worker";
    QProcess altra;
    QList<int> letti;
    EXPECT_TRUE(db.scorri("SELECT n FROM " + tabella + " ORDER BY n", {}, [&](const QSqlRecord& r) {
                      letti << r.value(0).toInt();
                      if (letti.size() == 1) {
                          // Started and waited for inside the callback, so the worker's whole run
                          // falls while the scan is open. If the scan blocked writers, the worker
                          // could not finish its 20 numbers.
                          altra.start(worker, {"sqlite:" + dir.path(), database, "20", "B"});
                          altra.waitForFinished(120000);
                      }
                      return true;
                  }).ok());
    EXPECT_EQ(altra.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(altra.exitCode(), 0) << altra.readAllStandardError().toStdString();
    // The read went on with the rows as they were when it started.
    EXPECT_EQ(letti, (QList<int>{1, 2}));
    EXPECT_EQ(letta.scalare("SELECT COUNT(*) FROM NUMERI WHERE chi = 'B'").valore->toInt(), 20);
    // The table started with 1 and 2, and 20 more numbers end at 22. With the count of 20 above,
    // this shows that the worker really ran and continued the existing numbering.
    EXPECT_EQ(letta.scalare("SELECT MAX(n) FROM NUMERI").valore->toInt(), 22);
}

INSTANTIATE_TEST_SUITE_P(Letture, LetturaAperta,
                         testing::Values(LetturaDi{"PROVA"}, LetturaDi{"COMUNE"}));

TEST_F(DbTest, ADatabaseInTheRollbackJournalOpensInTheWriteAheadLog) {
    SALTA_SU_SQLSERVER_DI_PROVA("it reads SQLite's journal mode of the file");
    const QString file = dir.filePath("PROVA.sqlite");
    db.chiudi();
    // SetUp created the file through the layer, so it is already in the write-ahead log. It is
    // then put back to "delete" from outside, as an older program would leave it, so that the next
    // opening has something to convert.
    EXPECT_EQ(modoDelFile(file, QString()), "wal");
    ASSERT_EQ(modoDelFile(file, "DELETE"), "delete");
    ASSERT_TRUE(db.apri(specifica("PROVA")).ok());
    db.chiudi();
    // The mode stays with the file, for every connection after; the last one to close leaves
    // no log beside it.
    EXPECT_EQ(modoDelFile(file, QString()), "wal");
    EXPECT_FALSE(QFile::exists(file + "-wal"));
}

TEST_F(DbTest, ADatabaseThatCannotTakeTheWriteAheadLogIsNotOpened) {
    SALTA_SU_SQLSERVER_DI_PROVA("it reads SQLite's journal mode of the file");
    const QString file = dir.filePath("PROVA.sqlite");
    db.chiudi();
    // The file must start outside the write-ahead log: only then does opening it require a change
    // of mode, and so a write.
    ASSERT_EQ(modoDelFile(file, "DELETE"), "delete");
    // A file nobody may write, root included: the immutable attribute, or no write permission.
    const bool immutabile = QProcess::execute("chattr", {"+i", file}) == 0;
    // Setting the immutable attribute can be refused, by privileges or by the file system.
    // Removing the write permission is the fallback, but it does not stop root, so in that case
    // the test is skipped.
    if (!immutabile) {
        if (geteuid() == 0)
            GTEST_SKIP() << "the superuser writes a read-only file, and chattr is refused here";
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
    }
    Db altro;
    const DbError e = altro.apri(specifica("PROVA"));
    // The file is made writable again before the checks, so that whatever they find, the temporary
    // directory can still be deleted.
    if (immutabile)
        QProcess::execute("chattr", {"-i", file});
    else
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(e.tipo, DbError::Tipo::NonRaggiungibile) << e.descrizione.toStdString();
    EXPECT_TRUE(e.descrizione.startsWith("Il database " + file +
                                         " non può passare in modalità WAL (write-ahead log): "))
        << e.descrizione.toStdString();
    EXPECT_FALSE(altro.aperta());
    // The failed attempt must leave the file in the mode it had.
    EXPECT_EQ(modoDelFile(file, QString()), "delete");
}

TEST_F(DbTest, AScanIsCountedOpenWhileItReadsItsRows) {
    const int prima = Db::lettureAperte();
    for (const char* k : {"A", "B"})
        ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES (?)", {k}).ok());
    QList<int> durante;
    // T has two rows. For each, the outer scan sees 1 open read, then the nested scan sees 2 and
    // stops after its first row, which gives 1, 2, 1, 2. The second 1 shows that a scan stopped
    // early is taken off the count at once.
    EXPECT_TRUE(db.scorri("SELECT k FROM T", {}, [&](const QSqlRecord&) {
                      durante << Db::lettureAperte() - prima;
                      return db
                          .scorriQuery("SELECT k FROM T", {},
                                       [&](const RigaCorrente&) {
                                           durante << Db::lettureAperte() - prima;
                                           return false;
                                       })
                          .ok();
                  }).ok());
    EXPECT_EQ(durante, (QList<int>{1, 2, 1, 2}));
    EXPECT_EQ(Db::lettureAperte(), prima);
    // A read that fails is not left counted.
    {
        const SqlServerDiProva::DellaProva dellaProva;
        EXPECT_FALSE(
            db.scorri("SELECT k FROM MANCANTE", {}, [](const QSqlRecord&) { return true; }).ok());
    }
    EXPECT_EQ(Db::lettureAperte(), prima);
    // Another workstation's reads are not this one's.
    Db altra;
    ASSERT_TRUE(altra.apri(specifica("PROVA")).ok());
    altra.altraPostazione(true);
    // Starts at -1, so the 0 expected below also proves that the callback ran.
    int vista = -1;
    EXPECT_TRUE(altra
                    .scorri("SELECT k FROM T", {},
                            [&](const QSqlRecord&) {
                                vista = Db::lettureAperte() - prima;
                                return false;
                            })
                    .ok());
    EXPECT_EQ(vista, 0);
}

TEST_F(DbTest, ResourceLockBelongsToATransaction) {
    // The lock lives as long as a transaction and is given back when that ends. Without one
    // nothing would ever release it, so the request is refused.
    EXPECT_FALSE(db.bloccaRisorsa("CO_PROGNUM:MG_MOVMAGT").ok());
    Transazione t(db);
    EXPECT_TRUE(db.bloccaRisorsa("CO_PROGNUM:MG_MOVMAGT").ok());
    EXPECT_TRUE(t.conferma().ok());
}

int righeDi(Db& db, const char* tabella) {
    const SqlServerDiProva::DellaProva dellaProva;
    // A table name cannot be a bound parameter, so it is put into the text. A failed count gives
    // -1, which cannot be mistaken for the 0 rows many tests expect.
    return db.scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabella)))
        .valore.value_or(-1)
        .toInt();
}

// However the server refuses the lock (not granted in time, deadlock victim, a wrong call,
// no answer at all), the transaction is given up: nothing more of it reaches the server,
// nothing of it is kept, and its report comes after the rollback.
TEST_F(DbTest, ALockNotGrantedLosesTheTransactionWhateverTheServerAnswers) {
    if (!SqlServerDiProva::attivo())
        GTEST_SKIP() << "the embedded engine takes no application lock";
    // A lock not granted in time and a deadlock victim are TransazionePersa, while a wrong call
    // and no answer are Altro. When there is no answer, the error carries -999 as its number, the
    // same as a wrong call.
    const struct {
        std::optional<int> esito;
        const char* numero;
        DbError::Tipo tipo;
    } casi[] = {
        {-1, "-1", DbError::Tipo::TransazionePersa},
        {-3, "-3", DbError::Tipo::TransazionePersa},
        {-999, "-999", DbError::Tipo::Altro},
        {std::nullopt, "-999", DbError::Tipo::Altro},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.numero);
        const SqlServerDiProva::BloccoNegato negato("CO_PROGNUM:MG_MOVMAGT", caso.esito);
        QStringList segnalazioni;
        {
            Transazione t(db);
            ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES ('A')").ok());
            // A different resource, one letter apart, is still granted: this shows that the
            // refusal prepared above hits the intended lock and that the transaction was sound
            // until then.
            EXPECT_TRUE(db.bloccaRisorsa("CO_PROGNUM:MG_MOVMAGR").ok());
            const DbError e = db.bloccaRisorsa("CO_PROGNUM:MG_MOVMAGT");
            EXPECT_EQ(e.tipo, caso.tipo);
            EXPECT_EQ(e.numero.toStdString(), caso.numero);
            db.segnalaFuoriTransazione([&] {
                segnalazioni << QString::number(db.inTransazione()) + u' ' + e.descrizione;
            });
            // The statement is not sent. It returns the number of the original refusal, so a
            // caller that missed the first error still learns the real cause from the next one.
            const auto dopo = db.esegui("INSERT INTO T (k) VALUES ('B')");
            EXPECT_EQ(dopo.errore.numero, e.numero);
            EXPECT_FALSE(t.conferma().ok());
        }
        EXPECT_EQ(negato.dopo(), QStringList());
        // The leading 0 is inTransazione() at the moment the report runs: it was handed over while
        // the guard was alive and waited for the rollback.
        EXPECT_EQ(segnalazioni,
                  QStringList{"0 Il blocco di CO_PROGNUM:MG_MOVMAGT non è stato ottenuto."});
        EXPECT_EQ(righeDi(db, "T"), 0);
    }
    // The next posting takes the lock.
    Transazione t(db);
    EXPECT_TRUE(db.bloccaRisorsa("CO_PROGNUM:MG_MOVMAGT").ok());
    EXPECT_TRUE(t.conferma().ok());
}

// A statement the server cancels for a lock not granted in time (1222: the transaction stays
// open on the server) or fails as a deadlock victim (1205: the server has rolled it back)
// loses the transaction: no statement of it follows, nothing of it is kept.
TEST_F(DbTest, AStatementThatLostItsTransactionOnTheServerEndsIt) {
    if (!SqlServerDiProva::attivo())
        GTEST_SKIP() << "the embedded engine's own locks are SQLite's";
    for (const int numero : {1222, 1205}) {
        SCOPED_TRACE(numero);
        // The failure is tied to the statement that contains this text, so the insert of 'A' goes
        // through and the insert of 'B' fails with the chosen number.
        const SqlServerDiProva::IstruzioneFallita fallita("VALUES ('B')", numero);
        {
            Transazione t(db);
            ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES ('A')").ok());
            const DbError e = db.esegui("INSERT INTO T (k) VALUES ('B')").errore;
            EXPECT_EQ(e.tipo, DbError::Tipo::TransazionePersa);
            EXPECT_EQ(e.numero.toStdString(), std::to_string(numero));
            // From here on a write, a read and the commit all return the number of the first
            // failure. With 1205 this matters most: the server has already rolled back, and a
            // further statement would run outside any transaction.
            EXPECT_EQ(db.esegui("INSERT INTO T (k) VALUES ('C')").errore.numero, e.numero);
            EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T").errore.numero, e.numero);
            EXPECT_EQ(t.conferma().numero, e.numero);
        }
        // Confirms that the prepared failure really took place; without it the empty list below
        // could just mean that nothing was ever intercepted.
        EXPECT_TRUE(fallita.avvenuta());
        EXPECT_EQ(fallita.dopo(), QStringList());
        EXPECT_EQ(righeDi(db, "T"), 0);
    }
    Transazione t(db);
    ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES ('B')").ok());
    EXPECT_TRUE(t.conferma().ok());
    EXPECT_EQ(righeDi(db, "T"), 1);
}

// A commit the database refuses (here a reference checked only at the commit) ends the
// transaction rolled back, with the database's own error; the connection goes on.
TEST_F(DbTest, ACommitTheDatabaseRefusesRollsBackWithItsError) {
    {
        const SqlServerDiProva::DellaProva dellaProva;
        ASSERT_TRUE(db.esegui("CREATE TABLE P (k varchar(10) PRIMARY KEY)").ok());
        // The check of this reference is put off until the commit, so inserting 'X' with no such
        // row in P succeeds and the refusal comes from conferma().
        ASSERT_TRUE(db.esegui("CREATE TABLE F (k varchar(10) REFERENCES P (k) DEFERRABLE "
                              "INITIALLY DEFERRED)")
                        .ok());
    }
    DbError rifiutata;
    {
        Transazione t(db);
        ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES ('A')").ok());
        {
            const SqlServerDiProva::DellaProva dellaProva; // the test's own table
            ASSERT_TRUE(db.esegui("INSERT INTO F (k) VALUES ('X')").ok());
        }
        rifiutata = t.conferma();
        // After a COMMIT refused for a deferred reference, SQLite keeps the transaction open. The
        // layer has to roll it back itself, or the next posting would find itself inside the old
        // one.
        EXPECT_FALSE(db.inTransazione());
    }
    EXPECT_EQ(rifiutata.tipo, DbError::Tipo::RiferimentoViolato)
        << rifiutata.descrizione.toStdString();
    EXPECT_EQ(righeDi(db, "T"), 0);
    EXPECT_EQ(righeDi(db, "F"), 0);
    Transazione t(db);
    ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES ('B')").ok());
    EXPECT_TRUE(t.conferma().ok());
    EXPECT_EQ(righeDi(db, "T"), 1);
}

// A transaction the driver will not start is not open: the posting gets the driver's error,
// no statement of it runs inside a transaction, and the next start goes through.
TEST_F(DbTest, ATransactionTheDriverWillNotStartIsNotOpen) {
    if (!SqlServerDiProva::attivo())
        GTEST_SKIP() << "the embedded engine starts its transactions with a statement";
    const int aperte = Db::transazioniAperte();
    {
        const SqlServerDiProva::InizioRifiutato rifiutato(db.fileDatabase());
        ASSERT_TRUE(rifiutato.preso());
        Transazione t(db);
        EXPECT_FALSE(t.ok());
        EXPECT_FALSE(t.errore().descrizione.isEmpty());
        EXPECT_FALSE(db.inTransazione());
        EXPECT_EQ(Db::transazioniAperte(), aperte);
        // Confirming a guard that never started must fail as well, or a posting that ignored ok()
        // would take its work for committed.
        EXPECT_FALSE(t.conferma().ok());
    }
    Transazione t(db);
    ASSERT_TRUE(t.ok()) << t.errore().descrizione.toStdString();
    ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES ('A')").ok());
    EXPECT_TRUE(t.conferma().ok());
    EXPECT_EQ(righeDi(db, "T"), 1);
}

// What a transaction wrote, by database: the company's own, the common archives it reaches by
// their name, nothing for a temporary table.
TEST_F(DbTest, ATransactionKnowsTheDatabasesItWroteByTheNamesTheyAreReachedUnder) {
    creaFile("COMUNE");
    Db comune;
    ASSERT_TRUE(comune.apri(specifica("COMUNE")).ok());
    ASSERT_TRUE(comune.esegui("CREATE TABLE CA_UM (cod_um varchar(3))").ok());
    ASSERT_TRUE(db.collegaArchivioComune(comune).ok());
    const QString comuneDaAzienda = db.dialetto().tabellaComune("PROVA", "COMUNE", "CA_UM");
    struct Caso {
        QString sql;
        QStringList scritti;
    };
    const bool incorporato = db.dialetto().incorporato();
    const QList<Caso> casi{
        {"INSERT INTO T (k) VALUES ('A')", {"PROVA"}},
        {"INSERT INTO " + comuneDaAzienda + " (cod_um) VALUES ('LT')", {"COMUNE"}},
        // Unqualified, the embedded engine finds it in the attached file; SQL Server in its own.
        {"UPDATE CA_UM SET cod_um = 'KG'", {incorporato ? "COMUNE" : "PROVA"}},
        {"SELECT k FROM T", {}},
    };
    // No case is confirmed, so each guard rolls back at the end of its round and the next starts
    // with an empty list. The UPDATE finds CA_UM empty, since 'LT' was rolled back, and its
    // database is still listed: what counts is the statement, not the rows changed.
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.sql.toStdString());
        Transazione t(db);
        ASSERT_TRUE(t.ok());
        if (caso.sql.startsWith("SELECT"))
            ASSERT_TRUE(db.scalare(caso.sql).ok());
        else
            ASSERT_TRUE(db.esegui(caso.sql).ok());
        EXPECT_EQ(db.databaseScrittiInTransazione(), caso.scritti);
    }
    EXPECT_TRUE(db.databaseScrittiInTransazione().isEmpty());
}

// Asked to, a connection refuses to commit a transaction that wrote two databases: nothing of
// it is kept in either, and the observer is told of it as rolled back.
TEST_F(DbTest, ATransactionThatWroteTwoDatabasesIsRefusedItsCommitWhenAsked) {
    creaFile("COMUNE");
    Db comune;
    ASSERT_TRUE(comune.apri(specifica("COMUNE")).ok());
    ASSERT_TRUE(comune.esegui("CREATE TABLE CA_UM (cod_um varchar(3))").ok());
    ASSERT_TRUE(db.collegaArchivioComune(comune).ok());
    const QString ca = db.dialetto().tabellaComune("PROVA", "COMUNE", "CA_UM");
    std::vector<Db::TransazioneFinita> finite;
    // The observer is shared by all connections and holds a reference to a local vector, so it
    // must be removed before this test returns.
    Db::osservaTransazioni([&](const Db::TransazioneFinita& t) { finite.push_back(t); });
    const auto scriviEntrambi = [&](const char* k) {
        Transazione t(db);
        EXPECT_TRUE(db.esegui("INSERT INTO T (k) VALUES (?)", {k}).ok());
        EXPECT_TRUE(db.esegui("INSERT INTO " + ca + " (cod_um) VALUES (?)", {k}).ok());
        return t.conferma();
    };
    db.confermaSuUnDatabase(true);
    const DbError rifiutata = scriviEntrambi("A");
    // Read before the next transaction, because the mark describes the latest refusal. After the
    // second posting commits, the mark is expected to be false again.
    const bool segnata = db.rifiutataSuPiuDatabase();
    db.confermaSuUnDatabase(false);
    // The lambda is called on the spot, so that dueDatabase lives for the second posting and no
    // longer.
    const DbError confermata = [&] {
        const DueDatabaseInUnaTransazione dueDatabase;
        return scriviEntrambi("B");
    }();
    // Removed before the checks: the ASSERT below may leave the function early, and the observer
    // would then outlive the vector it writes to.
    Db::osservaTransazioni({});
    EXPECT_FALSE(rifiutata.ok());
    EXPECT_TRUE(rifiutata.descrizione.contains("PROVA, COMUNE"))
        << rifiutata.descrizione.toStdString();
    EXPECT_TRUE(segnata);
    EXPECT_FALSE(db.rifiutataSuPiuDatabase());
    EXPECT_TRUE(confermata.ok());
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T").valore->toInt(), 1);
    EXPECT_EQ(comune.scalare("SELECT cod_um FROM CA_UM").valore->toString(), "B");
    ASSERT_EQ(finite.size(), 2u);
    EXPECT_FALSE(finite[0].confermata);
    EXPECT_TRUE(finite[1].confermata);
    // Databases and tables are listed in the order they were first written, T in PROVA and then
    // CA_UM in COMUNE; the refusal message above names them in the same order.
    EXPECT_EQ(finite[1].scritti, (QStringList{"PROVA", "COMUNE"}));
    EXPECT_EQ(finite[1].tabelle, (QStringList{"T", "CA_UM"}));
}

qint64 dimensioneRegistro(const QString& file) {
    // A missing file gives a size of 0, so a log that has been deleted counts as within the limit.
    return QFileInfo(file + "-wal").size();
}

// 300 postings while another connection holds a read open: the log grows past its limit, and
// once the read and the run have ended, whichever ends last, it is back within it.
class RegistroRestituito : public DbTest, public testing::WithParamInterface<bool> {};

TEST_P(RegistroRestituito, AfterThreeHundredPostingsUnderAHeldRead) {
    SALTA_SU_SQLSERVER_DI_PROVA("it reads the size of SQLite's write-ahead log");
    const bool letturaPrima = GetParam(); // the read ends before the run's last posting
    const QString file = dir.filePath("PROVA.sqlite");
    ASSERT_TRUE(db.esegui("CREATE TABLE R (k INTEGER PRIMARY KEY, testo TEXT)").ok());
    ASSERT_TRUE(db.esegui("INSERT INTO T (k) VALUES ('A')").ok());
    Db lettore;
    ASSERT_TRUE(lettore.apri(specifica("PROVA")).ok());
    const QString riga(1000, u'x');
    // Each posting writes 20 rows of a little over 1000 characters, about 20 KB. The 299 made
    // during the read put nearly 6 MB of text through the log.
    const auto registra = [&](int n) {
        Transazione t(db);
        for (int r = 0; r < 20 && t.ok(); ++r)
            EXPECT_TRUE(
                db.esegui("INSERT INTO R (testo) VALUES (?)", {riga + QString::number(n)}).ok());
        EXPECT_TRUE(t.conferma().ok());
    };
    qint64 durante = 0;
    QElapsedTimer durata;
    durata.start();
    ASSERT_TRUE(lettore
                    .scorri("SELECT k FROM T", {},
                            [&](const QSqlRecord&) {
                                for (int n = 1; n < 300; ++n)
                                    registra(n);
                                // Measured while the read is still open. The log cannot start
                                // again from its beginning as long as a reader depends on it, so
                                // at this point it must have grown past the limit; otherwise the
                                // final check would prove nothing.
                                durante = dimensioneRegistro(file);
                                // Long enough to be a read that may have held the log.
                                if (durata.elapsed() < 600)
                                    QThread::msleep(
                                        static_cast<unsigned long>(600 - durata.elapsed()));
                                return false;
                            })
                    .ok());
    // With this last posting, the run ends after the read and must bring the log back itself.
    // Without it, the end of the read is the last event and has to do the same.
    if (letturaPrima)
        registra(300);
    EXPECT_GT(durante, Db::kLimiteRegistroWal);
    EXPECT_LE(dimensioneRegistro(file), Db::kLimiteRegistroWal);
    // No posting may be lost while the log is cut back: 300 * 20 = 6000 rows in one case, 299 * 20
    // = 5980 in the other.
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM R").valore->toInt(),
              (letturaPrima ? 300 : 299) * 20);
}

INSTANTIATE_TEST_SUITE_P(DbTest, RegistroRestituito, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& i) {
                             return i.param ? "TheReadEndsFirst" : "TheRunEndsFirst";
                         });

// The superuser of the calling thread obeys the permission bits of files while it lives, as
// any other user does: capabilities belong to a thread.
class PermessiRispettati {
public:
    PermessiRispettati() {
        if (geteuid() != 0)
            return;
        // A process number of 0 means the calling thread. This version of the interface splits the
        // capabilities over two 32-bit blocks, hence the arrays of two elements.
        __user_cap_header_struct intestazione{_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &intestazione, prima_) != 0)
            return;
        __user_cap_data_struct ridotte[2] = {prima_[0], prima_[1]};
        // Clears the two capabilities that let root ignore permission bits, both found in the
        // first block. Only the effective set changes: they stay permitted, which is what allows
        // the destructor to take them back.
        ridotte[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        tolte_ = syscall(SYS_capset, &intestazione, ridotte) == 0;
    }
    ~PermessiRispettati() {
        if (!tolte_)
            return;
        __user_cap_header_struct intestazione{_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(SYS_capset, &intestazione, prima_);
    }
    // A copy would put the capabilities back when it was destroyed, while the original was still
    // meant to hold them down.
    PermessiRispettati(const PermessiRispettati&) = delete;
    PermessiRispettati& operator=(const PermessiRispettati&) = delete;
    // True for an ordinary user, or for root once the capabilities are gone. When false,
    // permission bits have no effect here and a test that depends on them must be skipped.
    bool valgono() const { return geteuid() != 0 || tolte_; }

private:
    __user_cap_data_struct prima_[2]{};
    bool tolte_ = false;
};

// A company database on a folder nobody may write (an archive of past years on a read-only
// share): the log cannot be made beside it, and the message says so, in Italian, naming the
// folder.
TEST_F(DbTest, ADatabaseInAFolderThatCannotBeWrittenIsRefusedNamingTheFolder) {
    SALTA_SU_SQLSERVER_DI_PROVA("it reads SQLite's write-ahead log beside the file");
    const QString cartella = dir.filePath("archivio 2019");
    ASSERT_TRUE(QDir().mkpath(cartella));
    SpecificaConnessione s = specifica("QAZI2019");
    s.nomeServer = "sqlite:" + cartella;
    {
        QFile f(cartella + "/QAZI2019.sqlite");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        Db creato;
        // The database is created through the layer, so the file is already in the write-ahead
        // log. Closing it at the end of the block removes the log, and the later opening has to
        // create it again in a folder that no longer allows it.
        ASSERT_TRUE(creato.apri(s).ok());
        ASSERT_TRUE(creato.esegui("CREATE TABLE T (k int)").ok());
    }
    ASSERT_FALSE(QFileInfo::exists(cartella + "/QAZI2019.sqlite-wal"));
    // Read and execute let the existing file be found and opened; the missing write permission is
    // what prevents a new file beside it.
    const auto lettura = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(cartella, lettura));
    DbError e;
    bool valgono = false;
    {
        // Declared before archivio so that it is destroyed after it: the connection is opened and
        // closed entirely under the reduced privileges.
        const PermessiRispettati permessi;
        valgono = permessi.valgono();
        Db archivio;
        e = archivio.apri(s);
        EXPECT_FALSE(archivio.aperta());
    }
    // Made writable again before the skip and the checks, because the temporary directory could
    // not otherwise delete what is inside it.
    QFile::setPermissions(cartella, lettura | QFileDevice::WriteOwner);
    if (!valgono)
        GTEST_SKIP() << "the superuser here cannot be made to obey the permission bits";
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(e.descrizione.startsWith("Non si può scrivere nella cartella " +
                                         QDir::toNativeSeparators(cartella) +
                                         " del database QAZI2019.sqlite: la cartella deve essere "
                                         "scrivibile"))
        << e.descrizione.toStdString();
}

} // namespace
