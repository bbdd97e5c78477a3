/*
 * Rehearses SQL Server on SQLite files reached through ODBC. Once installaSeRichiesto has handed
 * the single instance to Db, statements written for the server reach perIlDriver, which traces
 * them, translates them and can make one fail on purpose. The scope objects of a test plant
 * refused locks and failures in one Piano shared by all threads behind its mutex, and read back
 * what the program executed afterwards. Installation has to come before the first connection
 * opens.
 */
#include "support/SqlServerDiProva.h"

#include "support/CartelleProva.h"
#include "support/CollazioneServer.h"
#include "support/TraduzioneTsql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTextStream>

#include <sql.h>
#include <sqlext.h>

#include <stdexcept>

namespace {

constexpr char kVariabile[] = "LUTEM_PROVA_SQLSERVER";

SqlServerDiProva* installato = nullptr;

// A count rather than a flag, so DellaProva scopes can nest. It belongs to the thread: statements
// another thread runs meanwhile still count as the program's.
thread_local int istruzioniDellaProva = 0;

// The failures a test has planted, for the whole program.
struct Piano {
    QMutex mutex;
    QList<TraduzioneTsql::RispostaBlocco> blocchi;
    bool dopoUnBlocco = false; // a lock was asked, and its transaction is still open
    QStringList dopoIlBlocco;
    QString frammento;
    int numero = 0;
    bool avvenuta = false;
    bool dopoIlFallimento = false; // failed, and its transaction is still open
    QStringList seguenti;
};

Piano& piano() {
    static Piano p;
    return p;
}

bool bloccoApplicazione(const QString& sql) {
    return sql.contains(QStringLiteral("sp_getapplock"));
}

// The host's identity columns as demo/host_tables.tsv marks them ("identity" in place of a
// width), by table in capitals.
QHash<QString, QString> colonneIdentita() {
    QFile file(CartelleProva::demo() + QStringLiteral("/host_tables.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read demo/host_tables.tsv");
    QHash<QString, QString> identita;
    QTextStream righe(&file);
    while (!righe.atEnd()) {
        // Lines that do not have exactly six tab-separated fields are passed over. Field 0 is the
        // table, field 1 the column, field 3 the width or "identity".
        const QStringList campi = righe.readLine().split(u'\t');
        if (campi.size() == 6 && campi.at(3) == u"identity")
            identita.insert(campi.at(0).toUpper(), campi.at(1));
    }
    return identita;
}

// Doubles the quotes inside the text, so that L'Aquila becomes 'L''Aquila' and a path with an
// apostrophe does not end the literal early.
QString letterale(const QString& testo) {
    QString escaped = testo;
    escaped.replace(u'\'', QStringLiteral("''"));
    return u'\'' + escaped + u'\'';
}

} // namespace

// The environment variable both turns the rehearsal on and names the trace folder; when it is
// unset or empty nothing changes. Later calls return at once, since installato is already set.
void SqlServerDiProva::installaSeRichiesto() {
    const QString cartella = qEnvironmentVariable(kVariabile);
    if (cartella.isEmpty() || installato)
        return;
    // Each test program runs in a folder of its own: a relative folder would scatter the trace.
    if (QDir::isRelativePath(cartella))
        throw std::runtime_error("LUTEM_PROVA_SQLSERVER must name an absolute folder");
    // Before any connection opens: its text columns compare as the server's.
    CollazioneServer::suOgniConnessione();
    // If the constructor throws, installato stays null and Db keeps its own behaviour; the static
    // is built again at the next call.
    static SqlServerDiProva prova(cartella);
    installato = &prova;
    Db::sostituisciSqlServer(installato);
}

bool SqlServerDiProva::attivo() {
    return installato != nullptr;
}

SqlServerDiProva::DellaProva::DellaProva() {
    ++istruzioniDellaProva;
}

SqlServerDiProva::DellaProva::~DellaProva() {
    --istruzioniDellaProva;
}

SqlServerDiProva::SqlServerDiProva(const QString& cartellaTraccia) {
    if (!QDir().mkpath(cartellaTraccia))
        throw std::runtime_error("cannot create the statement trace folder");
    // The process id keeps programs running side by side in separate files, as in
    // "prova-4711.jsonl".
    traccia_.setFileName(
        QDir(cartellaTraccia)
            .filePath(QStringLiteral("%1-%2.jsonl")
                          .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                          .arg(QCoreApplication::applicationPid())));
    if (!traccia_.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::runtime_error("cannot write the statement trace");
    identita_ = colonneIdentita();
}

// The driver reads no braces around a value: the test folders hold no ";" in their paths.
QString SqlServerDiProva::stringaOdbc(const QString& file) const {
    if (file.contains(u';'))
        throw std::runtime_error("a database path with ';' in the rehearsal");
    return QStringLiteral("DRIVER={SQLite3};Database=%1;SyncPragma=NORMAL;").arg(file);
}

// SQLite opens a file without reading it, so the count on sqlite_master is what makes a file that
// is not a database fail here instead of at the first real query.
QStringList SqlServerDiProva::apertura(const QString&) const {
    // SQL Server checks the declared foreign keys, and opens no file that is not a database.
    return QStringList{QStringLiteral("PRAGMA foreign_keys = ON"),
                       QStringLiteral("SELECT COUNT(*) FROM sqlite_master")} +
           TraduzioneTsql::apertura();
}

// The database attached under its name, as a server holds it beside the company's.
QString SqlServerDiProva::collegamento(const QString& file, const QString& nomeDatabase) const {
    return QStringLiteral("ATTACH DATABASE %1 AS %2")
        .arg(letterale(file), SqlDialect::identificatore(nomeDatabase));
}

// Traces the statement as the program wrote it, then translates it under the lock of the plan. The
// planted fragment is also sought in the original text, not in the translation.
QString SqlServerDiProva::perIlDriver(const QString& sql) {
    traccia(sql);
    TraduzioneTsql::Server server;
    const bool dellaProva = istruzioniDellaProva > 0;
    if (!dellaProva)
        server.identita = identita_;
    Piano& p = piano();
    const QMutexLocker blocco(&p.mutex);
    server.blocchi = p.blocchi;
    // The test's own statements leave here, so they neither trigger a planted failure nor show up
    // in the lists returned by dopo().
    if (dellaProva)
        return TraduzioneTsql::perSqlite(sql, server);
    const bool inTransazione = Db::transazioniAperte() > 0;
    if (!p.blocchi.isEmpty()) {
        // Each lock request starts the list afresh and is not part of it. What follows is kept
        // while a transaction is open; the first statement arriving with none open ends the
        // recording and is left out.
        if (bloccoApplicazione(sql)) {
            p.dopoUnBlocco = true;
            p.dopoIlBlocco.clear();
        } else if (p.dopoUnBlocco) {
            p.dopoUnBlocco = inTransazione;
            if (inTransazione)
                p.dopoIlBlocco << sql;
        }
    }
    // Stands before the check that triggers the failure, so the failing statement itself does not
    // enter seguenti.
    if (p.avvenuta && p.dopoIlFallimento) {
        p.dopoIlFallimento = inTransazione;
        if (inTransazione)
            p.seguenti << sql;
    }
    // Fails one statement only, inside a transaction, because avvenuta then stays true. The test
    // for an empty fragment matters: every string contains the empty one, so without it a disarmed
    // plan would still match.
    if (!p.frammento.isEmpty() && !p.avvenuta && inTransazione && sql.contains(p.frammento)) {
        p.avvenuta = true;
        p.dopoIlFallimento = true;
        return TraduzioneTsql::fallimento(p.numero, sql);
    }
    return TraduzioneTsql::perSqlite(sql, server);
}

SqlServerDiProva::BloccoNegato::BloccoNegato(const QString& risorsa, std::optional<int> esito) {
    Piano& p = piano();
    const QMutexLocker blocco(&p.mutex);
    p.blocchi.append({risorsa, esito});
    p.dopoUnBlocco = false;
    p.dopoIlBlocco.clear();
}

SqlServerDiProva::BloccoNegato::~BloccoNegato() {
    Piano& p = piano();
    const QMutexLocker blocco(&p.mutex);
    p.blocchi.clear();
}

QStringList SqlServerDiProva::BloccoNegato::dopo() const {
    Piano& p = piano();
    const QMutexLocker blocco(&p.mutex);
    return p.dopoIlBlocco;
}

// The plan holds one failure at a time: a new object replaces fragment and number and resets the
// outcome of the previous one.
SqlServerDiProva::IstruzioneFallita::IstruzioneFallita(const QString& frammento, int numero) {
    Piano& p = piano();
    const QMutexLocker blocco(&p.mutex);
    p.frammento = frammento;
    p.numero = numero;
    p.avvenuta = false;
    p.dopoIlFallimento = false;
    p.seguenti.clear();
}

SqlServerDiProva::IstruzioneFallita::~IstruzioneFallita() {
    Piano& p = piano();
    const QMutexLocker blocco(&p.mutex);
    p.frammento.clear();
}

bool SqlServerDiProva::IstruzioneFallita::avvenuta() const {
    Piano& p = piano();
    const QMutexLocker blocco(&p.mutex);
    return p.avvenuta;
}

QStringList SqlServerDiProva::IstruzioneFallita::dopo() const {
    Piano& p = piano();
    const QMutexLocker blocco(&p.mutex);
    return p.seguenti;
}

// A statement of the test's own on the connection, executed with a value the driver asks for
// and never gets: until it is cancelled, the driver manager refuses to change the connection's
// commit mode.
SqlServerDiProva::InizioRifiutato::InizioRifiutato(const QString& fileDatabase) {
    // The closing ";" that stringaOdbc writes is part of the search, so "dati.db" does not match a
    // connection to "dati.db2".
    const QString database = QStringLiteral("Database=") + fileDatabase + u';';
    for (const QString& nome : QSqlDatabase::connectionNames()) {
        const QSqlDatabase db = QSqlDatabase::database(nome, false);
        if (db.driverName() != u"QODBC" || !db.isOpen() || !db.databaseName().contains(database))
            continue;
        SQLHDBC connessione = *static_cast<const SQLHDBC*>(db.driver()->handle().constData());
        SQLHSTMT istruzione = SQL_NULL_HSTMT;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connessione, &istruzione)))
            return;
        // ODBC keeps the address of the length and reads it at execution, hence a static. The
        // value says the data will be supplied later; the pointer 1 in the binding is only a token
        // and is not dereferenced.
        static SQLLEN lunghezza = SQL_LEN_DATA_AT_EXEC(0);
        SQLCHAR testo[] = "SELECT ?";
        if (SQLPrepare(istruzione, testo, SQL_NTS) == SQL_SUCCESS &&
            SQLBindParameter(istruzione, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 10, 0,
                             reinterpret_cast<SQLPOINTER>(1), 0, &lunghezza) == SQL_SUCCESS &&
            SQLExecute(istruzione) == SQL_NEED_DATA) {
            istruzione_ = istruzione;
            return;
        }
        SQLFreeHandle(SQL_HANDLE_STMT, istruzione);
        return;
    }
}

SqlServerDiProva::InizioRifiutato::~InizioRifiutato() {
    if (!istruzione_)
        return;
    // A statement still waiting for data must be cancelled first: the driver manager refuses to
    // free its handle in that state.
    SQLCancel(static_cast<SQLHSTMT>(istruzione_));
    SQLFreeHandle(SQL_HANDLE_STMT, static_cast<SQLHSTMT>(istruzione_));
}

QSqlError SqlServerDiProva::comeDalServer(const QSqlError& errore) const {
    return TraduzioneTsql::comeSqlServer(errore);
}

// blocchi_ is not the list of planted refusals in Piano: it belongs to this object and is told of
// executed statements and finished transactions by the two methods below.
std::optional<QSqlError> SqlServerDiProva::attesa(const QString& connessione, const QString& file,
                                                  const QString& sql) {
    return blocchi_.attesa(connessione, file, sql);
}

void SqlServerDiProva::eseguita(const QString& connessione, const QString& file, bool inTransazione,
                                const QString& sql) {
    blocchi_.eseguita(connessione, file, inTransazione, sql);
}

void SqlServerDiProva::transazioneFinita(const QString& connessione) {
    blocchi_.transazioneFinita(connessione);
}

// Writes one letter per bound value, in order: the text "VINO1", a null, the number 3 and a date
// give "T0ND". Nulls are sorted out before the type is looked at, and lists without any text are
// not traced.
void SqlServerDiProva::legati(const QString& sql, const QVariantList& valori) {
    QString tipi;
    for (const QVariant& v : valori) {
        switch (v.isNull() ? QMetaType::UnknownType : v.metaType().id()) {
        case QMetaType::QString:
            tipi += u'T';
            break;
        case QMetaType::QDate:
            tipi += u'D';
            break;
        case QMetaType::QDateTime:
            tipi += u'H';
            break;
        case QMetaType::UnknownType:
            tipi += u'0';
            break;
        default:
            tipi += v.canConvert<double>() ? u'N' : u'O';
        }
    }
    if (tipi.contains(u'T'))
        traccia(sql, tipi);
}

void SqlServerDiProva::traccia(const QString& sql, const QString& tipi) {
    if (istruzioniDellaProva > 0)
        return;
    // The types are part of the key, so one statement bound as "T" and as "TN" gives two lines,
    // while a repetition of either gives none.
    const QString chiave = tipi.isEmpty() ? sql : sql + u'\x1f' + tipi;
    const QMutexLocker blocco(&mutex_);
    if (tracciate_.contains(chiave))
        return;
    tracciate_.insert(chiave);
    QJsonArray riga{sql};
    if (!tipi.isEmpty())
        riga.append(tipi);
    traccia_.write(QJsonDocument(riga).toJson(QJsonDocument::Compact) + '\n');
    // Flushed line by line, so what was traced is not left in the buffer if the program ends
    // abruptly.
    traccia_.flush();
}
