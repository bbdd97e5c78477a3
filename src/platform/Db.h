#pragma once

#include "platform/AttributiOdbc.h"
#include "platform/DbError.h"
#include "platform/RigaCorrente.h"
#include "platform/SqlDialect.h"
#include "platform/VersioniTabelle.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

// Where and how a connection goes: the server name picks the engine. "sqlite:<folder>" is the
// embedded engine (database X is the file <folder>/X.sqlite, opened in the write-ahead log);
// any other name is a SQL Server reached through ODBC.
struct SpecificaConnessione {
    QString nomeServer;
    QString nomeDatabase;
    bool sicurezzaIntegrata = true; // false: SQL Server login with utente and password
    QString utente;
    QString password;
    QString driverOdbc = QStringLiteral("FreeTDS");
    // A data source of odbc.ini in place of the driver and the server: it names both, with
    // whatever else it sets (FreeTDS takes no server beside a DSN).
    QString dsnOdbc;
    // Added after what the connection writes itself, which they cannot change.
    AttributiOdbc attributiOdbc;
    int timeoutSecondi = 25;
    // A statement that waits longer for a lock fails, and its transaction is lost.
    int attesaBlocchiSecondi = 60;
};

// Stands for SQL Server in the tests: while one is installed, a database of an embedded-engine
// folder opens through ODBC with the SQL Server dialect, and every statement text goes to it
// before the driver gets it. The program never installs one.
class SostitutoSqlServer {
public:
    virtual ~SostitutoSqlServer() = default;
    // The ODBC connection string of a database file.
    virtual QString stringaOdbc(const QString& file) const = 0;
    // What a new connection to the file runs before anything else.
    virtual QStringList apertura(const QString& file) const = 0;
    // What makes another database readable under its name (Db::collegaArchivioComune).
    virtual QString collegamento(const QString& file, const QString& nomeDatabase) const = 0;
    // The text the driver runs for a statement written for SQL Server.
    virtual QString perIlDriver(const QString& sql) = 0;
    // The error SQL Server would give for one of the driver's.
    virtual QSqlError comeDalServer(const QSqlError& errore) const = 0;
    // The statements of each connection (named as Db names it, on the file it opened) as they
    // run, and the end of its transactions: what the server would make wait on another
    // connection of the process, answered with the error that ends the wait.
    virtual std::optional<QSqlError> attesa(const QString& connessione, const QString& file,
                                            const QString& sql) {
        (void)connessione, (void)file, (void)sql;
        return std::nullopt;
    }
    virtual void eseguita(const QString& connessione, const QString& file, bool inTransazione,
                          const QString& sql) {
        (void)connessione, (void)file, (void)inTransazione, (void)sql;
    }
    virtual void transazioneFinita(const QString& connessione) { (void)connessione; }
    // The values bound to a statement's "?" markers, in order, as it runs.
    virtual void legati(const QString& sql, const QVariantList& valori) = 0;
};

template <typename T> struct Risultato {
    T valore{};
    DbError errore;
    bool ok() const { return errore.ok(); }
};

// Positional ("?") parameters. A null QVariant binds SQL NULL; a QString, even a null one,
// binds text, so that "" never turns into NULL by accident.
using Parametri = QVariantList;
// Named (":nome") parameters.
using ParametriNominati = QVariantMap;

// A statement prepared once on a connection and run many times (Db::eseguiPreparata).
struct IstruzionePreparata {
    QString sql;
    QSqlQuery query;
};

// One connection to one database. Values always travel as bound parameters. Every statement
// run, whatever it returns, counts the tables it may write in VersioniTabelle once it has run;
// those written inside a transaction are counted again when it ends.
class Db {
public:
    Db();
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    Db(Db&& other) noexcept;
    Db& operator=(Db&& other) noexcept;

    static bool motoreIncorporato(const QString& nomeServer);
    // Embedded engine: the size the write-ahead log of a database is brought back to once what
    // it holds is in the database. A long read of another workstation holds the log's frames
    // and lets it grow; the commit, the long read or the closing that finds it past this size
    // and no one else reading gives its space back at once, waiting for no one.
    static constexpr qint64 kLimiteRegistroWal = 4 * 1024 * 1024;
    // Installed for the whole process, before any connection opens; nullptr removes it.
    static void sostituisciSqlServer(SostitutoSqlServer* sostituto);
    // The file of a database of the embedded engine.
    static QString fileIncorporato(const QString& nomeServer, const QString& nomeDatabase);
    // The ODBC connection string of a SQL Server, every value in braces. It asks for multiple
    // active result sets, since scorri() runs statements on the connection while its own query
    // is still open. It holds the password: it is never written to a log or a message.
    static QString stringaOdbc(const SpecificaConnessione& specifica);

    DbError apri(const SpecificaConnessione& specifica);
    void chiudi();
    bool aperta() const;
    const QString& nomeDatabase() const { return nomeDatabase_; }
    const QString& fileDatabase() const { return file_; }
    SqlDialect::Motore motore() const { return dialetto_.motore(); }
    const SqlDialect& dialetto() const { return dialetto_; }

    // Statements that change rows; the result is the number of rows affected.
    Risultato<int> esegui(const QString& sql, const Parametri& parametri = {});
    Risultato<int> esegui(const QString& sql, const ParametriNominati& parametri);
    // The same statement for many rows: prepared once, then run with each row's values.
    Risultato<IstruzionePreparata> preparaIstruzione(const QString& sql);
    Risultato<int> eseguiPreparata(IstruzionePreparata& istruzione, const Parametri& parametri);

    // The first column of the first row; nullopt when no row.
    Risultato<std::optional<QVariant>> scalare(const QString& sql, const Parametri& parametri = {});
    Risultato<std::optional<QSqlRecord>> primaRiga(const QString& sql,
                                                   const Parametri& parametri = {});
    Risultato<QList<QSqlRecord>> righe(const QString& sql, const Parametri& parametri = {});
    // Calls perRiga for each row until it returns false.
    DbError scorri(const QString& sql, const Parametri& parametri,
                   const std::function<bool(const QSqlRecord&)>& perRiga);
    // The same with the row's values read by position: no record is built per row, for the
    // scans of many rows. On the embedded engine the rows come from the engine itself, each
    // column decoded only when read.
    DbError scorriQuery(const QString& sql, const Parametri& parametri,
                        const std::function<bool(const RigaCorrente&)>& perRiga);

    // Makes the common-archives database readable from this connection under the names that
    // SqlDialect::tabellaComune gives (embedded engine: attaches its file).
    DbError collegaArchivioComune(const Db& comune);

    // Transactions: see Transazione.
    DbError inizia();
    DbError conferma();
    void annulla();
    // Rolls back the open transaction whatever its depth.
    void annullaTutto();
    bool inTransazione() const { return profondita_ > 0; }
    int profondita() const { return profondita_; }
    // The open outermost transaction, unique in the run; 0 outside a transaction. What was
    // read inside one is known only while the same one is open (it may still roll back).
    quint64 transazioneCorrente() const { return idTransazione_; }
    // Whether the open transaction has written the table (named as VersioniTabelle names
    // it); false outside a transaction.
    bool scrittaInTransazione(QStringView tabella) const;
    // The databases the open transaction has written, each once, in the order written: this
    // connection's own by its name, another one reached from it by the name it is reached
    // under (collegaArchivioComune); empty outside a transaction. On the embedded engine each
    // is a file, and a commit is whole in each file, not across them.
    const QStringList& databaseScrittiInTransazione() const { return databaseScritti_; }

    // What an outermost transaction that wrote rows left when it ended.
    struct TransazioneFinita {
        QString database;        // the connection's own
        QStringList scritti;     // databaseScrittiInTransazione() at its end
        QStringList tabelle;     // the tables it wrote, as VersioniTabelle names them
        QStringList aperteAltri; // what the other open transactions of the workstation wrote
        bool confermata = false;
    };
    // Told of every such transaction of the process (other workstations' connections aside),
    // for the tests that list the transactions writing more than one database. None by default.
    using OsservatoreTransazioni = std::function<void(const TransazioneFinita&)>;
    static void osservaTransazioni(OsservatoreTransazioni osservatore);
    // While set, for the whole process, a transaction that has written more than one database
    // does not commit: it rolls back and its commit fails. The tests set it, so that a posting
    // written across two database files cannot slip in.
    static void unDatabasePerTransazione(bool si);
    // For the open transaction: it may write the attached common archives besides this
    // connection's own database. The engine commits this connection's file first and the
    // attached ones after it, so a crash at the commit can keep this file's rows without the
    // archives', never the reverse: only for archive writes that a later run does again when
    // they are missing (the sent marks of a final print's parties).
    void archiviComuniDopo() { archiviComuniDopo_ = true; }
    // The same for this connection alone, while set.
    void confermaSuUnDatabase(bool si) { suUnDatabase_ = si; }
    bool confermaSuUnDatabase() const { return suUnDatabase_; }
    // Whether the last outermost transaction of the connection was refused its commit for
    // having written more than one database; cleared when the next one starts.
    bool rifiutataSuPiuDatabase() const { return rifiutataSuPiuDatabase_; }
    // The connections of the process with an outermost transaction open, from its start
    // until it has committed or rolled back (reports waiting for the rollback already see it
    // ended).
    static int transazioniAperte();
    // The scans of the process still reading their rows (scorri, scorriQuery and the reads
    // built on them): no run asks the user anything while one is open.
    static int lettureAperte();
    // A connection standing for another workstation inside this process: its transactions
    // and scans are left out of transazioniAperte() and lettureAperte().
    void altraPostazione(bool si);

    // The exclusive lock of a named resource (a counter, a progress record) until the open
    // transaction ends, for a caller that reads a row and stores it again before then: a
    // second workstation asking for the same name waits. SQL Server: an application lock in
    // nomeDatabase ("" for this connection's own), besides the row lock of the read
    // (SqlDialect::bloccoRiga); embedded engine: nothing to take, the transaction already
    // holds the write lock. An error outside a transaction; a lock not granted in time loses
    // the transaction.
    DbError bloccaRisorsa(const QString& nome, const QString& nomeDatabase = QString());

    // The report of an error: outside a transaction it runs at once. Inside one it waits
    // until the transaction has rolled back, so that no message waits on the user while
    // locks are held; the transaction is then marked to roll back (a commit fails).
    void segnalaFuoriTransazione(std::function<void()> segnalazione);
    // Statements run on this connection (esegui, scorri and the reads built on them), for the
    // tests and benchmarks that count the queries of a routine.
    quint64 istruzioniEseguite() const { return istruzioni_; }
    // Told of every read (scorri and the reads built on it) once its rows are done: its text,
    // its parameters and the rows it gave; for the benchmarks that set a routine beside the
    // plain run of its statements. None by default.
    using OsservatoreLetture =
        std::function<void(const QString& sql, const Parametri& parametri, qint64 righe)>;
    void osservaLetture(OsservatoreLetture osservatore) { osservatore_ = std::move(osservatore); }
    // Told of every write with its values by position (esegui with a value list,
    // eseguiPreparata) once it has run without error. None by default.
    using OsservatoreScritture =
        std::function<void(const QString& sql, const Parametri& parametri)>;
    void osservaScritture(OsservatoreScritture osservatore) {
        osservatoreScritture_ = std::move(osservatore);
    }

    // SQL Server: why the suite cannot work on the database of this state
    // (SqlDialect::queryStatoDatabase), or no error. It writes, and its postings read at READ
    // COMMITTED: no snapshot, no database option.
    static DbError statoDatabaseServer(const QString& nomeDatabase, const QVariant& solaLettura,
                                       const QVariant& isolamento);

    static QString testo(const QVariant& valore);    // Null reads as ""
    static QDate data(const QVariant& valore);       // "YYYY-MM-DD[ HH:MM:SS]" text or a date
    static QDate dataDelTesto(const QString& testo); // data() of a text

private:
    class FineLettura;
    // Opens the connection named nomeConnessione_; on a failure the caller closes it.
    DbError connetti(const SpecificaConnessione& specifica);
    // Embedded engine: the database in the write-ahead log, or why it cannot be.
    DbError registroWal(const QSqlDatabase& db) const;
    // The write-ahead logs of the connection's files (its own and those attached) emptied when
    // one has grown past kLimiteRegistroWal and nothing holds it; nothing when something does.
    void restituisciRegistro();
    // Why a database of the embedded engine in this folder cannot be opened, when the folder
    // cannot be written: the log and its index are created beside the file.
    DbError cartellaNonScrivibile(const DbError& errore) const;
    Risultato<QSqlQuery> prepara(const QString& sql);
    // Rehearsal engine: the error of a statement that would wait on another connection.
    std::optional<QSqlError> attesaSuAltraConnessione(const QString& sql) const;
    // The text the driver gets for a statement.
    QString perIlDriver(const QString& sql) const;
    // The embedded engine's own connection under the driver's; null on SQL Server.
    sqlite3* connessioneMotore() const;
    // Embedded engine: a statement kept or compiled with its values bound as the Qt driver
    // binds them, or the error as the driver tells it.
    struct IstruzioneLegata {
        std::optional<IstruzioniMotore::Uso> uso;
        DbError errore;
    };
    IstruzioneLegata legaNelMotore(sqlite3* motore, const QString& sql, const Parametri& parametri);
    DbError erroreMotore(sqlite3* motore, const char* testo, int tipo, int codice);
    Risultato<int> eseguiNelMotore(sqlite3* motore, const QString& sql, const Parametri& parametri);
    DbError scorriNelMotore(sqlite3* motore, const QString& sql, const Parametri& parametri,
                            const std::function<bool(const RigaCorrente&)>& perRiga);
    QVariant perMotore(const QVariant& valore) const;
    DbError erroreDi(const QSqlError& errore) const;
    // The error of a statement; a lost transaction marks the open one to roll back.
    DbError erroreIstruzione(const QSqlError& errore);
    void transazionePersa(const DbError& errore);
    void eseguiSegnalazioni();
    // Brings this connection's share of transazioniAperte() in line with its state.
    void contaTransazione();
    void contaScritture(const QString& sql, bool eseguita);
    // The database a statement on this connection writes the table in; "" for a temporary one.
    QString databaseDi(const VersioniTabelle::TabellaScritta& tabella);
    void databaseScritto(const QString& database);
    void scrittaRiuscita(const QString& sql, const Parametri& parametri) const;
    void legatiAlSostituto(const QString& sql, const Parametri& parametri) const;
    void transazioneFinita(bool confermata, quint64 id);

    QString nomeConnessione_;
    QString nomeDatabase_;
    QString file_;
    SqlDialect dialetto_;
    int profondita_ = 0;
    bool soloAnnullamento_ = false; // an inner transaction failed: roll back at the end
    DbError persa_; // the server gave up the open transaction: no statement runs until its end
    quint64 idTransazione_ = 0;
    bool altraPostazione_ = false;
    bool contata_ = false; // counted in transazioniAperte()
    bool suUnDatabase_ = false;
    bool rifiutataSuPiuDatabase_ = false;
    bool archiviComuniDopo_ = false; // archiviComuniDopo() for the open transaction
    int attesaBlocchiMs_ = 60000;
    std::vector<std::function<void()>> segnalazioni_; // shown once the transaction rolled back
    quint64 istruzioni_ = 0;
    OsservatoreLetture osservatore_;
    OsservatoreScritture osservatoreScritture_;
    QStringList scritteInTransazione_; // tables written in the open transaction
    QStringList databaseScritti_;      // databases written in the open transaction
    QStringList collegati_;            // databases attached to this connection (embedded)
    QHash<QString, QString> databaseDelleTabelle_; // unqualified names resolved among them
    std::unique_ptr<IstruzioniMotore> istruzioniMotore_ = std::make_unique<IstruzioniMotore>();
};

// One posting: everything written between the start and commit() is kept whole or not at
// all. On the embedded engine it takes the write lock at once (BEGIN IMMEDIATE), so a number
// read inside it (MAX + 1) stays ours until commit; on SQL Server the readers of a number add
// SqlDialect::bloccoNumerazione() to the table they read, and the readers of a counter take
// Db::bloccaRisorsa() first. A Transazione inside another joins it; it remembers its depth,
// and committing it while one inside it is still open is an error that rolls everything back.
// Not committed when it goes out of scope: rolled back.
class Transazione {
public:
    explicit Transazione(Db& db);
    ~Transazione();
    Transazione(const Transazione&) = delete;
    Transazione& operator=(const Transazione&) = delete;

    const DbError& errore() const { return errore_; }
    bool ok() const { return errore_.ok(); }
    DbError conferma();

private:
    Db& db_;
    DbError errore_;
    quint64 id_ = 0;  // the outermost transaction it belongs to
    int livello_ = 0; // its depth in it
    bool chiusa_ = false;
};
