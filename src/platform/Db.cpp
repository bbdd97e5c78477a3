/*
 * Runs SQL over one named Qt connection, to SQLite when the server name begins with "sqlite:" and
 * to SQL Server through ODBC otherwise. On SQLite, statements with positional parameters go to the
 * engine's own handle; the rest go through QSqlQuery. Both paths share the same bookkeeping:
 * contaScritture notes what was written, erroreIstruzione makes a lost transaction rollback-only.
 * Transactions nest by a depth counter, and just the outermost level begins, commits or rolls back
 * in the database. Its end raises the table versions, tells the process-wide observer and runs the
 * postponed reports. Transazione ties one level to a scope.
 */
#include "platform/Db.h"

#include "platform/VersioniTabelle.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

namespace {

constexpr QStringView kPrefissoIncorporato = u"sqlite:";

// Counts connections with an open transaction, not nesting levels, and leaves out those marked
// with altraPostazione. contaTransazione is the one place that changes it.
std::atomic<int> transazioniAperteProcesso{0};
std::atomic<int> lettureAperteProcesso{0};

Db::OsservatoreTransazioni osservatoreTransazioni;
std::atomic<bool> unDatabasePerTransazioneProcesso{false};

// The databases written by each open outermost transaction of this workstation, by its id.
struct ScrittureAperte {
    // Guards perTransazione. quante repeats the map's size after each change, so that a reader can
    // see that nothing is open without taking the lock.
    QMutex blocco;
    QHash<quint64, QStringList> perTransazione;
    std::atomic<int> quante{0};
};

ScrittureAperte& scrittureAperte() {
    static ScrittureAperte* s = new ScrittureAperte; // never destroyed: a Db may close at exit
    return *s;
}

// What the other open transactions of the workstation have written, each database once.
QStringList scrittiDaAltre(quint64 propria) {
    ScrittureAperte& aperte = scrittureAperte();
    // The usual case of no writer ends here without the mutex, which matters because
    // contaScritture can ask after each write outside a transaction.
    if (aperte.quante.load() == 0)
        return {};
    QStringList scritti;
    const QMutexLocker blocco(&aperte.blocco);
    for (auto it = aperte.perTransazione.cbegin(); it != aperte.perTransazione.cend(); ++it) {
        // Transaction ids start at 1, so a caller outside any transaction passes 0 and leaves
        // nobody out.
        if (it.key() == propria)
            continue;
        for (const QString& database : it.value()) {
            if (!scritti.contains(database, Qt::CaseInsensitive))
                scritti.append(database);
        }
    }
    return scritti;
}

// A scan counted in Db::lettureAperte() while it reads its rows.
class LetturaAperta {
public:
    // The flag is fixed at construction, so the destructor takes back exactly what was added even
    // if altraPostazione() is called while the rows are being read.
    explicit LetturaAperta(bool contata) : contata_(contata) {
        if (contata_)
            ++lettureAperteProcesso;
    }
    ~LetturaAperta() {
        if (contata_)
            --lettureAperteProcesso;
    }
    LetturaAperta(const LetturaAperta&) = delete;
    LetturaAperta& operator=(const LetturaAperta&) = delete;

private:
    bool contata_;
};

SostitutoSqlServer* sostitutoSqlServer = nullptr;

// A read held this long may have kept another workstation's log from being emptied.
constexpr qint64 kLetturaLungaMs = 500;

// Qt keeps its connections by name for the whole process, and adding one under a name in use
// replaces the earlier one. The counter gives "lutem-0", "lutem-1" and so on, so each opening has
// its own.
QString nuovoNomeConnessione() {
    static QAtomicInt contatore;
    return QStringLiteral("lutem-%1").arg(contatore.fetchAndAddRelaxed(1));
}

// A value inside braces in an ODBC connection string, so that ";" or "}" cannot end it.
QString valoreOdbc(const QString& valore) {
    // Doubling is how ODBC writes a closing brace inside braces: the value a}b;c becomes {a}}b;c},
    // and its semicolon stays part of the value.
    QString escaped = valore;
    escaped.replace(u'}', QStringLiteral("}}"));
    return u'{' + escaped + u'}';
}

// Whether the variant holds one of the types T and its value is a null one.
template <typename... T> bool nulloTra(const QVariant& valore) {
    // The fold makes one test for each type of T, joined by "or". It is needed because in Qt 6
    // QVariant::isNull() does not ask the held object: a variant holding a null QDate is not
    // itself null.
    return ((valore.typeId() == qMetaTypeId<T>() &&
             static_cast<const T*>(valore.constData())->isNull()) ||
            ...);
}

// What the Qt driver binds as NULL: a Null value, or a null text, date, time, bytes or UUID.
bool nulloPerIlDriver(const QVariant& valore) {
    return valore.isNull() || nulloTra<QString, QByteArray, QDateTime, QDate, QTime, QUuid>(valore);
}

// The engine's code of a failed step: a generic error is told by the reset after it.
int codiceDelPasso(sqlite3_stmt* istruzione, int passo) {
    // The reset gives back the error of the step that failed, more precise than the generic code.
    // Other codes, such as SQLITE_BUSY, pass through as they are.
    return passo == SQLITE_ERROR ? sqlite3_reset(istruzione) : passo;
}

// SQLITE_TRANSIENT makes the engine take its own copy, since the UTF-8 bytes die when this
// returns. The length is in bytes, not characters: "è" counts 2.
int legaTesto(sqlite3_stmt* istruzione, int posizione, const QString& testo) {
    const QByteArray utf8 = testo.toUtf8();
    return sqlite3_bind_text(istruzione, posizione, utf8.constData(), static_cast<int>(utf8.size()),
                             SQLITE_TRANSIENT);
}

// A value bound as the Qt driver binds it: what it takes for Null binds NULL, booleans and
// integers bind numbers, texts and any other value bind its text.
int legaValore(sqlite3_stmt* istruzione, int posizione, const QVariant& valore) {
    // Nulls are taken out before the switch, or a null date or time would reach its text
    // conversion and be stored as an empty text. A null QString passed through perMotore is
    // already "" here and so binds as a text.
    if (nulloPerIlDriver(valore))
        return sqlite3_bind_null(istruzione, posizione);
    switch (valore.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray dati = valore.toByteArray();
        return sqlite3_bind_blob(istruzione, posizione, dati.constData(),
                                 static_cast<int>(dati.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Bool:
    case QMetaType::Int:
        return sqlite3_bind_int(istruzione, posizione, valore.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(istruzione, posizione, valore.toDouble());
    // An unsigned value can exceed a signed 32-bit integer (4000000000 does), so it is bound with
    // 64 bits.
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(istruzione, posizione, valore.toLongLong());
    case QMetaType::QDateTime:
        return legaTesto(istruzione, posizione, valore.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime:
        return legaTesto(istruzione, posizione,
                         valore.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    default:
        return legaTesto(istruzione, posizione, valore.toString());
    }
}

} // namespace

Db::Db() = default;

Db::~Db() {
    // Destroying an open Db rolls back its transaction and runs the reports still waiting.
    chiudi();
}

// The source is left closed: no connection name, depth 0, not counted, no pending reports. Its
// destructor then does nothing, and the open transaction with its place in the process counter
// passes to the new object. The source receives a fresh statement cache rather than a null
// pointer, because it may be opened again and the engine path uses the cache without testing it.
Db::Db(Db&& other) noexcept
    : nomeConnessione_(std::exchange(other.nomeConnessione_, {})),
      nomeDatabase_(std::move(other.nomeDatabase_)), file_(std::move(other.file_)),
      dialetto_(other.dialetto_), profondita_(std::exchange(other.profondita_, 0)),
      soloAnnullamento_(std::exchange(other.soloAnnullamento_, false)),
      persa_(std::exchange(other.persa_, {})),
      idTransazione_(std::exchange(other.idTransazione_, 0)),
      altraPostazione_(other.altraPostazione_), contata_(std::exchange(other.contata_, false)),
      suUnDatabase_(other.suUnDatabase_),
      rifiutataSuPiuDatabase_(std::exchange(other.rifiutataSuPiuDatabase_, false)),
      archiviComuniDopo_(std::exchange(other.archiviComuniDopo_, false)),
      attesaBlocchiMs_(other.attesaBlocchiMs_),
      segnalazioni_(std::exchange(other.segnalazioni_, {})),
      istruzioni_(std::exchange(other.istruzioni_, 0)),
      osservatore_(std::exchange(other.osservatore_, {})),
      osservatoreScritture_(std::exchange(other.osservatoreScritture_, {})),
      scritteInTransazione_(std::exchange(other.scritteInTransazione_, {})),
      databaseScritti_(std::exchange(other.databaseScritti_, {})),
      collegati_(std::exchange(other.collegati_, {})),
      databaseDelleTabelle_(std::exchange(other.databaseDelleTabelle_, {})),
      istruzioniMotore_(
          std::exchange(other.istruzioniMotore_, std::make_unique<IstruzioniMotore>())) {}

Db& Db::operator=(Db&& other) noexcept {
    if (this != &other) {
        // The connection held until now is closed while its fields still describe it. Overwriting
        // the name first would leave it registered in Qt with its transaction open and its count
        // never taken back.
        chiudi();
        nomeConnessione_ = std::exchange(other.nomeConnessione_, {});
        nomeDatabase_ = std::move(other.nomeDatabase_);
        file_ = std::move(other.file_);
        dialetto_ = other.dialetto_;
        profondita_ = std::exchange(other.profondita_, 0);
        soloAnnullamento_ = std::exchange(other.soloAnnullamento_, false);
        persa_ = std::exchange(other.persa_, {});
        idTransazione_ = std::exchange(other.idTransazione_, 0);
        altraPostazione_ = other.altraPostazione_;
        contata_ = std::exchange(other.contata_, false);
        suUnDatabase_ = other.suUnDatabase_;
        rifiutataSuPiuDatabase_ = std::exchange(other.rifiutataSuPiuDatabase_, false);
        archiviComuniDopo_ = std::exchange(other.archiviComuniDopo_, false);
        attesaBlocchiMs_ = other.attesaBlocchiMs_;
        segnalazioni_ = std::exchange(other.segnalazioni_, {});
        istruzioni_ = std::exchange(other.istruzioni_, 0);
        osservatore_ = std::exchange(other.osservatore_, {});
        osservatoreScritture_ = std::exchange(other.osservatoreScritture_, {});
        scritteInTransazione_ = std::exchange(other.scritteInTransazione_, {});
        databaseScritti_ = std::exchange(other.databaseScritti_, {});
        collegati_ = std::exchange(other.collegati_, {});
        databaseDelleTabelle_ = std::exchange(other.databaseDelleTabelle_, {});
        // A swap keeps both pointers non-null, as in the move constructor.
        std::swap(istruzioniMotore_, other.istruzioniMotore_);
    }
    return *this;
}

DbError Db::erroreDi(const QSqlError& errore) const {
    // With the substitute in place the driver's error is first put in the server's terms, so that
    // DbError sorts it by the same numbers as a real SQL Server error.
    if (!dialetto_.incorporato() && sostitutoSqlServer)
        return DbError::da(sostitutoSqlServer->comeDalServer(errore), true);
    return DbError::da(errore, !dialetto_.incorporato());
}

// Unlike erroreDi, this also changes the state of the connection: an error that tells of a lost
// transaction bars its later commit. Statements report through here, while opening, BEGIN and
// COMMIT use erroreDi.
DbError Db::erroreIstruzione(const QSqlError& errore) {
    const DbError e = erroreDi(errore);
    if (e.tipo == DbError::Tipo::TransazionePersa)
        transazionePersa(e);
    return e;
}

void Db::transazionePersa(const DbError& errore) {
    // Outside a transaction there is nothing to bar: the statement failed alone and the next one
    // may run.
    if (profondita_ == 0)
        return;
    soloAnnullamento_ = true;
    // The first error is kept, as later ones are its consequences. While persa_ is set, prepara,
    // eseguiPreparata and the two engine methods return it without reaching the database, until
    // the outermost level ends. Otherwise a statement run after the server's own rollback would be
    // committed by itself.
    if (persa_.ok())
        persa_ = errore;
}

// The pointer is shared by all connections and is not owned: nothing here deletes it, so the
// object has to outlive every connection that uses it. connetti consults it to choose driver and
// dialect, so it has to be in place before a connection is opened.
void Db::sostituisciSqlServer(SostitutoSqlServer* sostituto) {
    sostitutoSqlServer = sostituto;
}

QString Db::perIlDriver(const QString& sql) const {
    if (dialetto_.incorporato() || !sostitutoSqlServer)
        return sql;
    return sostitutoSqlServer->perIlDriver(sql);
}

void Db::legatiAlSostituto(const QString& sql, const Parametri& parametri) const {
    if (!dialetto_.incorporato() && sostitutoSqlServer)
        sostitutoSqlServer->legati(sql, parametri);
}

bool Db::motoreIncorporato(const QString& nomeServer) {
    return nomeServer.startsWith(kPrefissoIncorporato, Qt::CaseInsensitive);
}

// The folder follows the prefix: "sqlite:C:/dati" with "Ditta" gives "C:/dati/Ditta.sqlite". The
// prefix is cut by length without a check, so callers ask motoreIncorporato first.
QString Db::fileIncorporato(const QString& nomeServer, const QString& nomeDatabase) {
    const QString cartella = nomeServer.mid(kPrefissoIncorporato.size());
    return QDir(cartella).absoluteFilePath(nomeDatabase + QStringLiteral(".sqlite"));
}

namespace {

// Qt's ODBC driver puts "DSN=" before a string that holds neither "DRIVER=" nor "SERVER=" (and
// "FILEDSN=" before one holding ".dsn"): a string opening with its own DSN goes without it, so
// that the driver gets it as written.
QString comeLaPassaQt(const QString& stringa) {
    // "DSN={Suite};DATABASE=..." is passed as "{Suite};DATABASE=...", and Qt puts the "DSN=" back.
    // When a value happens to contain "SERVER=", Qt adds nothing and the string has to stay whole.
    const bool prefissata = !stringa.contains(u"DRIVER=", Qt::CaseInsensitive) &&
                            !stringa.contains(u"SERVER=", Qt::CaseInsensitive) &&
                            !stringa.contains(u".dsn", Qt::CaseInsensitive);
    return prefissata && stringa.startsWith(u"DSN=") ? stringa.mid(4) : stringa;
}

} // namespace

// A DSN already names driver and server, so these two are written just when there is none. Values
// go through valoreOdbc, while the attributes' keys are written as they stand.
QString Db::stringaOdbc(const SpecificaConnessione& specifica) {
    QString conn =
        specifica.dsnOdbc.isEmpty()
            ? QStringLiteral("DRIVER=%1;SERVER=%2;")
                  .arg(valoreOdbc(specifica.driverOdbc), valoreOdbc(specifica.nomeServer))
            : QStringLiteral("DSN=%1;").arg(valoreOdbc(specifica.dsnOdbc));
    conn += QStringLiteral("DATABASE=%1;").arg(valoreOdbc(specifica.nomeDatabase));
    if (specifica.sicurezzaIntegrata)
        conn += QStringLiteral("Trusted_Connection=yes;");
    else
        conn += QStringLiteral("UID=%1;PWD=%2;")
                    .arg(valoreOdbc(specifica.utente), valoreOdbc(specifica.password));
    // Multiple active result sets: a callback of scorri can run another statement on this
    // connection while the rows of the first are still being read.
    conn += QStringLiteral("MARS_Connection=Yes;");
    for (const AttributiOdbc::Attributo& attributo : specifica.attributiOdbc.elenco())
        conn += attributo.chiave + u'=' + valoreOdbc(attributo.valore) + u';';
    return conn;
}

DbError Db::apri(const SpecificaConnessione& specifica) {
    if (aperta())
        return DbError::di(DbError::Tipo::Altro, QStringLiteral("3705"),
                           QStringLiteral("La connessione è già aperta."));
    // A connection can have a name and yet not be open; its leftovers are removed before a new
    // name takes their place.
    chiudi();
    nomeConnessione_ = nuovoNomeConnessione();
    nomeDatabase_ = specifica.nomeDatabase;
    attesaBlocchiMs_ = specifica.attesaBlocchiSecondi * 1000;
    // Every handle of the connection is gone by now: closing leaves nothing in use.
    DbError errore = connetti(specifica);
    if (!errore.ok()) {
        // connetti may fail after registering the connection, so the name is taken off here.
        // chiudi leaves file_ as it is, and the folder check below relies on that. The check is
        // made just for a database file that exists, where a failure may come from the log files
        // that SQLite has to create beside it.
        chiudi();
        if (motoreIncorporato(specifica.nomeServer) && QFileInfo(file_).isFile())
            errore = cartellaNonScrivibile(errore);
    }
    return errore;
}

DbError Db::connetti(const SpecificaConnessione& specifica) {
    const bool incorporato = motoreIncorporato(specifica.nomeServer);
    if (incorporato) {
        file_ = fileIncorporato(specifica.nomeServer, specifica.nomeDatabase);
        // An empty database name would lead to a file called ".sqlite", so it is refused like a
        // missing file, before any connection is registered.
        if (specifica.nomeDatabase.isEmpty() || !QFileInfo(file_).isFile())
            return DbError::di(DbError::Tipo::NonRaggiungibile, QStringLiteral("14"),
                               QStringLiteral("unable to open database file: ") + file_);
    } else {
        file_.clear();
    }
    QStringList delSostituto;
    if (incorporato && !sostitutoSqlServer) {
        dialetto_ = SqlDialect(SqlDialect::Motore::Incorporato);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomeConnessione_);
        // mode=rw opens for reading and writing but does not create a missing file, and it has
        // effect only with QSQLITE_OPEN_URI below. Without it a file removed after the check above
        // would come back as an empty database.
        db.setDatabaseName(QStringLiteral("file:") + file_ + QStringLiteral("?mode=rw"));
        // The wait for a lock holds from the first statement on.
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(attesaBlocchiMs_));
    } else {
        // This branch also takes an embedded server name when the substitute is set. The file is
        // then reached through ODBC with SQL Server's dialect, so from here on
        // dialetto_.incorporato() is false for it even though file_ is filled.
        dialetto_ = SqlDialect(SqlDialect::Motore::SqlServer);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), nomeConnessione_);
        if (incorporato) {
            db.setDatabaseName(sostitutoSqlServer->stringaOdbc(file_));
            delSostituto = sostitutoSqlServer->apertura(file_);
        } else {
            db.setDatabaseName(comeLaPassaQt(stringaOdbc(specifica)));
        }
        db.setConnectOptions(
            QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(specifica.timeoutSecondi));
        // A decimal column as a number, as the embedded engine gives it: the driver would
        // otherwise hand its text ("12.500000"), which reads as another value in Italian.
        db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    }

    // The second argument keeps Qt from opening the connection while fetching it, so that the
    // open() below is the one whose error is reported.
    QSqlDatabase db = QSqlDatabase::database(nomeConnessione_, false);
    if (!db.open()) {
        // A driver may refuse to open without giving an error. An empty DbError would read as
        // success, so a generic one takes its place.
        const DbError errore = erroreDi(db.lastError());
        return errore.ok() ? DbError::di(DbError::Tipo::NonRaggiungibile, QStringLiteral("0"),
                                         QStringLiteral("connessione non riuscita"))
                           : errore;
    }
    // The lock wait first, so that nothing after it fails at once on a busy database.
    QStringList prime = dialetto_.apertura(attesaBlocchiMs_);
    for (QString& sql : prime)
        sql = perIlDriver(sql);
    // Added after the loop, so that the substitute's own statements do not go through its
    // translation.
    prime += delSostituto;
    // Checks that the file really is a database before anyone relies on it.
    if (dialetto_.incorporato())
        prime.append(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    // SQLite opens a file without reading it, so one that is not a database is found out here, at
    // the first statement that has to read it. The first failure ends the opening, and apri then
    // closes the connection.
    for (const QString& sql : prime) {
        QSqlQuery q(db);
        if (!q.exec(sql))
            return erroreDi(q.lastError());
    }
    if (dialetto_.incorporato())
        return registroWal(db);
    QSqlQuery stato(db);
    if (!stato.exec(perIlDriver(dialetto_.queryStatoDatabase())))
        return erroreDi(stato.lastError());
    // Without a row both values go on as invalid variants, which statoDatabaseServer reports as a
    // state that could not be read.
    const bool riga = stato.next();
    return statoDatabaseServer(specifica.nomeDatabase, riga ? stato.value(0) : QVariant(),
                               riga ? stato.value(1) : QVariant());
}

// Decides from the two values alone, without a query. The order counts: first whether they could
// be read, then read-only, then the isolation level. An empty DbError means that the database can
// be used.
DbError Db::statoDatabaseServer(const QString& nomeDatabase, const QVariant& solaLettura,
                                const QVariant& isolamento) {
    if (!solaLettura.isValid() || !isolamento.isValid())
        return DbError::di(DbError::Tipo::Altro, QStringLiteral("0"),
                           QStringLiteral("Non è stato possibile leggere lo stato del database ") +
                               nomeDatabase + QStringLiteral(" (sys.databases)."));
    if (solaLettura.toInt() != 0)
        return DbError::di(DbError::Tipo::Altro, QStringLiteral("0"),
                           QStringLiteral("Il database ") + nomeDatabase +
                               QStringLiteral(" è in sola lettura: la suite vi registra "
                                              "movimenti, numeri e stampe definitive. Va reso "
                                              "scrivibile (ALTER DATABASE ... SET READ_WRITE)."));
    static const QStringList kLivelli = {
        QStringLiteral("non specificato"), QStringLiteral("READ UNCOMMITTED"),
        QStringLiteral("READ COMMITTED"),  QStringLiteral("REPEATABLE READ"),
        QStringLiteral("SERIALIZABLE"),    QStringLiteral("SNAPSHOT")};
    // The number is an index into the list above: 2 is READ COMMITTED and passes, 1 is refused as
    // "READ UNCOMMITTED", and a number beyond the list, such as 7, is shown as "7".
    const int livello = isolamento.toInt();
    if (livello == 2)
        return {};
    return DbError::di(
        DbError::Tipo::Altro, QStringLiteral("0"),
        QStringLiteral("La connessione al database ") + nomeDatabase +
            QStringLiteral(" lavora con l'isolamento ") +
            kLivelli.value(livello, QString::number(livello)) +
            QStringLiteral(": la suite richiede READ COMMITTED, il livello predefinito del "
                           "server. Controllare le opzioni della connessione ODBC."));
}

// A reader never blocks another workstation's commit in the write-ahead log. The mode stays
// with the file: a database made before, or by another program, is put in it once. One that
// cannot take it is not opened: its readers would hold up every posting again.
DbError Db::registroWal(const QSqlDatabase& db) const {
    const QString nonPuo = QStringLiteral("Il database ") + file_ +
                           QStringLiteral(" non può passare in modalità WAL (write-ahead log): ");
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) {
        // A lock not granted in time keeps its kind: another workstation holds the file.
        DbError errore = erroreDi(q.lastError());
        if (errore.tipo != DbError::Tipo::TransazionePersa)
            errore.tipo = DbError::Tipo::NonRaggiungibile;
        errore.descrizione = nonPuo + errore.descrizione;
        return errore;
    }
    // When the mode cannot change, SQLite does not have to fail: it answers with the mode still in
    // force, such as "delete". The answer therefore has to be read, not just the outcome of the
    // statement.
    const QString modo = q.next() ? q.value(0).toString() : QString();
    if (modo.compare(u"wal", Qt::CaseInsensitive) == 0) {
        // Unlike the WAL mode, this limit belongs to the connection and not to the file, so it is
        // set at each opening.
        QSqlQuery limite(db);
        if (!limite.exec(QStringLiteral("PRAGMA journal_size_limit = %1").arg(kLimiteRegistroWal)))
            return erroreDi(limite.lastError());
        return {};
    }
    return DbError::di(DbError::Tipo::NonRaggiungibile, QStringLiteral("0"),
                       nonPuo + QStringLiteral("la sua modalità resta ") + modo + u'.');
}

// Tells whether the folder explains a failed opening by creating a file in it. The random name
// together with NewOnly means that no existing file is touched. If the file can be made, the
// folder is not the cause and the first error is returned unchanged; otherwise its number and text
// go into the new message.
DbError Db::cartellaNonScrivibile(const DbError& errore) const {
    const QString cartella = QFileInfo(file_).absolutePath();
    QFile prova(QDir(cartella).filePath(QFileInfo(file_).fileName() + QStringLiteral("-prova-") +
                                        QUuid::createUuid().toString(QUuid::WithoutBraces)));
    if (prova.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        prova.close();
        prova.remove();
        return errore;
    }
    return DbError::di(DbError::Tipo::Altro, errore.numero,
                       QStringLiteral("Non si può scrivere nella cartella ") +
                           QDir::toNativeSeparators(cartella) + QStringLiteral(" del database ") +
                           QFileInfo(file_).fileName() +
                           QStringLiteral(": la cartella deve essere scrivibile, perché accanto "
                                          "al database si scrivono i file del suo registro "
                                          "(-wal e -shm). (") +
                           errore.descrizione + u')');
}

// Empties the write-ahead logs that have grown past the limit. It does nothing on SQL Server,
// where connessioneMotore gives null, or inside a transaction, because a connection cannot
// checkpoint while it is writing. conferma, chiudi and the end of a long read call it.
void Db::restituisciRegistro() {
    sqlite3* motore = connessioneMotore();
    if (!motore || profondita_ > 0)
        return;
    QStringList files{file_};
    for (int i = 0; const char* nome = sqlite3_db_name(motore, i); ++i) {
        // Index 0 is the main database, already in the list through file_. The temporary database
        // and those in memory have an empty file name and are passed over.
        if (const char* f = sqlite3_db_filename(motore, nome); f && *f && i > 0)
            files.append(QString::fromUtf8(f));
    }
    // A missing log has size 0. One log above the limit is enough, since the checkpoint below
    // takes in all the attached databases.
    const bool cresciuto = std::any_of(files.cbegin(), files.cend(), [](const QString& f) {
        return QFileInfo(f + QStringLiteral("-wal")).size() > kLimiteRegistroWal;
    });
    if (!cresciuto)
        return;
    // A reader or a writer of another workstation makes it give up at once.
    sqlite3_busy_timeout(motore, 0);
    // The result is not looked at: a log that could not be emptied is tried again at the next
    // call. TRUNCATE cuts the file to zero length, where the milder modes leave its size.
    sqlite3_wal_checkpoint_v2(motore, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Without this the next statement to find a lock would fail at once instead of waiting.
    sqlite3_busy_timeout(motore, attesaBlocchiMs_);
}

// Can be called again at no cost: an empty name means that nothing is open. The log is handled
// first, while the engine's handle still exists, and the reports run last, when the object is
// already back in its closed state. nomeDatabase_ and file_ keep their values.
void Db::chiudi() {
    if (nomeConnessione_.isEmpty())
        return;
    restituisciRegistro();
    // The compiled statements go before the connection: SQLite refuses to close a handle that
    // still has some.
    istruzioniMotore_->svuota();
    {
        // Closing drops an open transaction: it rolls back.
        QSqlDatabase db = QSqlDatabase::database(nomeConnessione_, false);
        if (db.isOpen())
            db.close();
    }
    // removeDatabase needs every copy of the QSqlDatabase to be gone, hence the inner block above.
    QSqlDatabase::removeDatabase(nomeConnessione_);
    nomeConnessione_.clear();
    profondita_ = 0;
    soloAnnullamento_ = false;
    persa_ = {};
    // The id is kept aside for transazioneFinita, which has to remove this transaction from the
    // shared map. The depth is already 0, so contaTransazione takes it out of the count.
    const quint64 finita = std::exchange(idTransazione_, 0);
    contaTransazione();
    transazioneFinita(false, finita);
    collegati_.clear();
    databaseDelleTabelle_.clear();
    eseguiSegnalazioni();
}

bool Db::aperta() const {
    return !nomeConnessione_.isEmpty() && QSqlDatabase::database(nomeConnessione_, false).isOpen();
}

// Prepares a value for binding. A null text becomes an empty one on both engines, so a QString
// never stores NULL; an invalid QVariant does. For SQLite dates become texts that sort in time
// order, and milliseconds are dropped: 14:07:09.250 on 5 March 2024 is stored as "2024-03-05
// 14:07:09".
QVariant Db::perMotore(const QVariant& valore) const {
    const auto tipo = valore.metaType().id();
    if (tipo == QMetaType::QString && valore.toString().isNull())
        return QVariant(QStringLiteral(""));
    if (!dialetto_.incorporato() || valore.isNull())
        return valore;
    if (tipo == QMetaType::QDate)
        return valore.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (tipo == QMetaType::QDateTime)
        return valore.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return valore;
}

Risultato<QSqlQuery> Db::prepara(const QString& sql) {
    Risultato<QSqlQuery> r{QSqlQuery(QSqlDatabase::database(nomeConnessione_, false)), {}};
    if (!aperta()) {
        r.errore = DbError::di(DbError::Tipo::NonRaggiungibile, QStringLiteral("3704"),
                               QStringLiteral("La connessione al database è chiusa."));
        return r;
    }
    // In a lost transaction nothing more is sent, and the caller sees the error that lost it.
    if (!persa_.ok()) {
        r.errore = persa_;
        return r;
    }
    // Set before preparing, so that the driver need not keep the rows already read. Callers can
    // therefore only move forward through the result.
    r.valore.setForwardOnly(true);
    if (const auto attesa = attesaSuAltraConnessione(sql)) {
        r.errore = erroreIstruzione(*attesa);
        return r;
    }
    if (!r.valore.prepare(perIlDriver(sql)))
        r.errore = erroreIstruzione(r.valore.lastError());
    return r;
}

// Runs a statement and returns the number of rows changed. SQLite takes the direct path; what
// follows serves SQL Server, the substitute and a driver whose handle is not recognised. A failed
// statement still counts in istruzioni_ and still passes through contaScritture, while
// scrittaRiuscita hears just of those that succeeded.
Risultato<int> Db::esegui(const QString& sql, const Parametri& parametri) {
    if (sqlite3* motore = connessioneMotore())
        return eseguiNelMotore(motore, sql, parametri);
    auto q = prepara(sql);
    if (!q.ok())
        return {0, q.errore};
    for (const QVariant& valore : parametri)
        q.valore.addBindValue(perMotore(valore));
    legatiAlSostituto(sql, parametri);
    ++istruzioni_;
    const bool eseguita = q.valore.exec();
    contaScritture(sql, eseguita);
    if (!eseguita)
        return {0, erroreIstruzione(q.valore.lastError())};
    scrittaRiuscita(sql, parametri);
    return {q.valore.numRowsAffected(), {}};
}

// legaNelMotore binds by position, so named parameters go through QSqlQuery on both engines. A
// name may come with or without its colon: "codice" and ":codice" bind the same placeholder.
Risultato<int> Db::esegui(const QString& sql, const ParametriNominati& parametri) {
    auto q = prepara(sql);
    if (!q.ok())
        return {0, q.errore};
    for (auto it = parametri.cbegin(); it != parametri.cend(); ++it) {
        const QString nome = it.key().startsWith(u':') ? it.key() : u':' + it.key();
        q.valore.bindValue(nome, perMotore(it.value()));
    }
    ++istruzioni_;
    const bool eseguita = q.valore.exec();
    contaScritture(sql, eseguita);
    if (!eseguita)
        return {0, erroreIstruzione(q.valore.lastError())};
    return {q.valore.numRowsAffected(), {}};
}

// The text is kept beside the query because the two engines use different halves: on SQLite
// eseguiPreparata finds its compiled statement again by the text, elsewhere it runs the QSqlQuery.
Risultato<IstruzionePreparata> Db::preparaIstruzione(const QString& sql) {
    auto q = prepara(sql);
    return {{sql, std::move(q.valore)}, q.errore};
}

Risultato<int> Db::eseguiPreparata(IstruzionePreparata& istruzione, const Parametri& parametri) {
    if (sqlite3* motore = connessioneMotore())
        return eseguiNelMotore(motore, istruzione.sql, parametri);
    // Needed here because a statement prepared before the transaction was lost does not pass
    // through prepara again.
    if (!persa_.ok())
        return {0, persa_};
    // Binding by index overwrites the values of the previous run, so each run has to pass them
    // all.
    for (qsizetype i = 0; i < parametri.size(); ++i)
        istruzione.query.bindValue(static_cast<int>(i), perMotore(parametri.at(i)));
    legatiAlSostituto(istruzione.sql, parametri);
    ++istruzioni_;
    if (const auto attesa = attesaSuAltraConnessione(istruzione.sql))
        return {0, erroreIstruzione(*attesa)};
    const bool eseguita = istruzione.query.exec();
    contaScritture(istruzione.sql, eseguita);
    if (!eseguita)
        return {0, erroreIstruzione(istruzione.query.lastError())};
    scrittaRiuscita(istruzione.sql, parametri);
    return {istruzione.query.numRowsAffected(), {}};
}

// Called after positional statements run by esegui or eseguiPreparata have succeeded, without a
// check that they write. The scans do not call it.
void Db::scrittaRiuscita(const QString& sql, const Parametri& parametri) const {
    if (osservatoreScritture_)
        osservatoreScritture_(sql, parametri);
}

// A long read may have kept the log from being emptied: once it is over, it is.
class Db::FineLettura {
public:
    explicit FineLettura(Db& db) : db_(db) { durata_.start(); }
    ~FineLettura() {
        if (durata_.elapsed() >= kLetturaLungaMs)
            db_.restituisciRegistro();
    }
    FineLettura(const FineLettura&) = delete;
    FineLettura& operator=(const FineLettura&) = delete;

private:
    Db& db_;
    QElapsedTimer durata_;
};

// Passes the rows one by one to perRiga, which returns false to stop early. righe, primaRiga and
// scalare are built on it.
DbError Db::scorri(const QString& sql, const Parametri& parametri,
                   const std::function<bool(const QSqlRecord&)>& perRiga) {
    // Declared first and so destroyed last, when the query below has been released: a read still
    // active on this connection would itself keep the log from being emptied. A scan of 620 ms
    // looks at the log, one of 499 ms does not.
    const FineLettura fine(*this);
    const LetturaAperta aperta(!altraPostazione_);
    if (sqlite3* motore = connessioneMotore())
        return scorriNelMotore(motore, sql, parametri, [&perRiga](const RigaCorrente& riga) {
            return perRiga(riga.record());
        });
    auto q = prepara(sql);
    if (!q.ok())
        return q.errore;
    for (const QVariant& valore : parametri)
        q.valore.addBindValue(perMotore(valore));
    legatiAlSostituto(sql, parametri);
    ++istruzioni_;
    const bool eseguita = q.valore.exec();
    contaScritture(sql, eseguita);
    if (!eseguita)
        return erroreIstruzione(q.valore.lastError());
    qint64 righe = 0;
    while (q.valore.next()) {
        ++righe;
        if (!perRiga(q.valore.record()))
            break;
    }
    // The count includes the row at which perRiga stopped, and a read broken off by an error is
    // told too.
    if (osservatore_)
        osservatore_(sql, parametri, righe);
    // next() returns false both at the end and on a failure, and just lastError tells them apart.
    // After a complete read it holds no error and the result is ok.
    return erroreIstruzione(q.valore.lastError());
}

// Like scorri, but the callback gets a view of the current row instead of a QSqlRecord built for
// each one. The same RigaCorrente serves the whole scan, so a callback must not keep a reference
// to it after returning.
DbError Db::scorriQuery(const QString& sql, const Parametri& parametri,
                        const std::function<bool(const RigaCorrente&)>& perRiga) {
    const FineLettura fine(*this);
    const LetturaAperta aperta(!altraPostazione_);
    if (sqlite3* motore = connessioneMotore())
        return scorriNelMotore(motore, sql, parametri, perRiga);
    auto q = prepara(sql);
    if (!q.ok())
        return q.errore;
    for (const QVariant& valore : parametri)
        q.valore.addBindValue(perMotore(valore));
    legatiAlSostituto(sql, parametri);
    ++istruzioni_;
    const bool eseguita = q.valore.exec();
    contaScritture(sql, eseguita);
    if (!eseguita)
        return erroreIstruzione(q.valore.lastError());
    const RigaCorrente riga(q.valore);
    qint64 righe = 0;
    while (q.valore.next()) {
        ++righe;
        if (!perRiga(riga))
            break;
    }
    if (osservatore_)
        osservatore_(sql, parametri, righe);
    return erroreIstruzione(q.valore.lastError());
}

// Gives SQLite's handle, which the Qt driver still owns and which is not to be closed here. Null
// means SQL Server, a closed connection or a driver with another kind of handle, and sends the
// callers to QSqlQuery. The type name is checked because the cast below trusts it.
sqlite3* Db::connessioneMotore() const {
    if (!dialetto_.incorporato() || !aperta())
        return nullptr;
    const QVariant connessione = QSqlDatabase::database(nomeConnessione_, false).driver()->handle();
    if (!connessione.isValid() || qstrcmp(connessione.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(connessione.constData());
}

// An error of the engine told as the Qt driver tells it: its text, the engine's message and
// code.
DbError Db::erroreMotore(sqlite3* motore, const char* testo, int tipo, int codice) {
    // sqlite3_errmsg tells of the connection's latest call, so this has to run before another call
    // to the engine replaces the message. A busy or deadlock error may also make the transaction
    // rollback-only, through erroreIstruzione.
    return erroreIstruzione(
        QSqlError(QString::fromLatin1(testo), QString::fromUtf8(sqlite3_errmsg(motore)),
                  static_cast<QSqlError::ErrorType>(tipo), QString::number(codice)));
}

// Takes the compiled statement from the cache and binds its values. The result holds either a
// statement ready to step or an error, so callers test uso.
Db::IstruzioneLegata Db::legaNelMotore(sqlite3* motore, const QString& sql,
                                       const Parametri& parametri) {
    IstruzioneLegata legata;
    auto compilata = istruzioniMotore_->prendi(motore, sql);
    if (compilata.altreIstruzioni) {
        // A text with more than one statement is refused, as SQLite compiles only the first and
        // the rest would be silently dropped.
        legata.errore = erroreMotore(motore, "Unable to execute multiple statements at a time",
                                     QSqlError::StatementError, compilata.codice);
    } else if (!compilata.uso && compilata.codice == SQLITE_OK) {
        // No statement and yet no error: the text was empty or held just a comment.
        legata.errore =
            erroreIstruzione(QSqlError(QStringLiteral("Unable to fetch row"),
                                       QStringLiteral("No query"), QSqlError::ConnectionError));
    } else if (!compilata.uso) {
        legata.errore = erroreMotore(motore, "Unable to execute statement",
                                     QSqlError::StatementError, compilata.codice);
    } else if (sqlite3_bind_parameter_count(compilata.uso->istruzione()) != parametri.size()) {
        // The count is checked first because SQLite treats a parameter left unbound as NULL, and a
        // value too few would go unnoticed.
        legata.errore = erroreIstruzione(QSqlError(QStringLiteral("Parameter count mismatch"),
                                                   QString(), QSqlError::StatementError));
    } else {
        // SQLite numbers its parameters from 1, so the value at index 0 goes to position 1.
        for (qsizetype i = 0; i < parametri.size(); ++i) {
            if (const int legato = legaValore(compilata.uso->istruzione(), static_cast<int>(i + 1),
                                              perMotore(parametri.at(i)));
                legato != SQLITE_OK) {
                legata.errore = erroreMotore(motore, "Unable to bind parameters",
                                             QSqlError::StatementError, legato);
                return legata;
            }
        }
        legata.uso.emplace(std::move(*compilata.uso));
    }
    return legata;
}

Risultato<int> Db::eseguiNelMotore(sqlite3* motore, const QString& sql,
                                   const Parametri& parametri) {
    if (!persa_.ok())
        return {0, persa_};
    IstruzioneLegata legata = legaNelMotore(motore, sql, parametri);
    if (!legata.uso)
        return {0, legata.errore};
    sqlite3_stmt* istruzione = legata.uso->istruzione();
    ++istruzioni_;
    // One step, as the driver runs a statement: one that returns rows (RETURNING) has done
    // its work by then, and its end counts the rows it changed.
    int passo = sqlite3_step(istruzione);
    int codice = codiceDelPasso(istruzione, passo);
    if (passo == SQLITE_ROW) {
        // Ending the statement here counts as completion: with three rows changed and returned by
        // RETURNING, the first step gives SQLITE_ROW, the reset SQLITE_OK, and the call succeeds.
        codice = sqlite3_reset(istruzione);
        passo = codice == SQLITE_OK ? SQLITE_DONE : codice;
    }
    contaScritture(sql, passo == SQLITE_DONE);
    if (passo != SQLITE_DONE)
        return {0, erroreMotore(motore, "Unable to fetch row", QSqlError::ConnectionError, codice)};
    scrittaRiuscita(sql, parametri);
    // The engine's count belongs to the latest INSERT, UPDATE or DELETE, so it has a meaning only
    // after one of these.
    return {sqlite3_changes(motore), {}};
}

DbError Db::scorriNelMotore(sqlite3* motore, const QString& sql, const Parametri& parametri,
                            const std::function<bool(const RigaCorrente&)>& perRiga) {
    if (!persa_.ok())
        return persa_;
    IstruzioneLegata legata = legaNelMotore(motore, sql, parametri);
    if (!legata.uso)
        return legata.errore;
    IstruzioniMotore::Uso& uso = *legata.uso;
    sqlite3_stmt* preparata = uso.istruzione();
    ++istruzioni_;
    // The first step stands outside the loop, so that a statement that cannot start is reported
    // before perRiga or the observer hears of it.
    int passo = sqlite3_step(preparata);
    contaScritture(sql, passo == SQLITE_ROW || passo == SQLITE_DONE);
    if (passo != SQLITE_ROW && passo != SQLITE_DONE)
        return erroreMotore(motore, "Unable to fetch row", QSqlError::ConnectionError,
                            codiceDelPasso(preparata, passo));
    RigaCorrente riga(uso);
    qint64 righe = 0;
    bool avanti = true;
    while (avanti && passo == SQLITE_ROW) {
        ++righe;
        // When perRiga stops the scan no further step is taken and passo stays SQLITE_ROW. That is
        // not a failure, which is why the test after the loop also asks for avanti.
        avanti = perRiga(riga);
        if (avanti) {
            passo = sqlite3_step(preparata);
            // Comes after the step, to tell the shared view that the statement now stands on
            // another row.
            riga.rigaSeguente();
        }
    }
    if (osservatore_)
        osservatore_(sql, parametri, righe);
    if (avanti && passo != SQLITE_DONE)
        return erroreMotore(motore, "Unable to fetch row", QSqlError::ConnectionError,
                            codiceDelPasso(preparata, passo));
    return {};
}

// Keeps the whole result in memory. After a failure midway, the rows read until then remain beside
// the error.
Risultato<QList<QSqlRecord>> Db::righe(const QString& sql, const Parametri& parametri) {
    Risultato<QList<QSqlRecord>> r;
    r.errore = scorri(sql, parametri, [&r](const QSqlRecord& riga) {
        r.valore.append(riga);
        return true;
    });
    return r;
}

// No row is not an error: the value is then nullopt and the result is still ok.
Risultato<std::optional<QSqlRecord>> Db::primaRiga(const QString& sql, const Parametri& parametri) {
    Risultato<std::optional<QSqlRecord>> r;
    r.errore = scorri(sql, parametri, [&r](const QSqlRecord& riga) {
        r.valore = riga;
        return false;
    });
    return r;
}

// Tells two absences apart: nullopt when there is no row, a null QVariant when the row holds NULL.
// SELECT MAX(x) on an empty table gives one row with NULL, hence the second.
Risultato<std::optional<QVariant>> Db::scalare(const QString& sql, const Parametri& parametri) {
    Risultato<std::optional<QVariant>> r;
    r.errore = scorri(sql, parametri, [&r](const QSqlRecord& riga) {
        r.valore = riga.value(0);
        return false;
    });
    return r;
}

DbError Db::collegaArchivioComune(const Db& comune) {
    if (!dialetto_.incorporato()) {
        // SQL Server reaches the other database by its name.
        if (!sostitutoSqlServer || !aperta())
            return {};
        QSqlQuery q(QSqlDatabase::database(nomeConnessione_, false));
        if (!q.exec(sostitutoSqlServer->collegamento(comune.fileDatabase(), comune.nomeDatabase())))
            return erroreDi(q.lastError());
        return {};
    }
    // The path can be bound as a value, but the schema name is an identifier and has to be quoted
    // into the text.
    const DbError errore = esegui(QStringLiteral("ATTACH DATABASE ? AS ") +
                                      SqlDialect::identificatore(comune.nomeDatabase()),
                                  {comune.fileDatabase()})
                               .errore;
    if (errore.ok()) {
        // Appending keeps the order of attachment, which databaseDi follows to resolve unqualified
        // names.
        collegati_.append(comune.nomeDatabase());
        databaseDelleTabelle_.clear();
    }
    return errore;
}

// A call inside an open transaction just raises the depth, and a matching conferma or annulla has
// to lower it. If the outermost cannot begin, the depth stays 0 and there is nothing to undo.
DbError Db::inizia() {
    if (profondita_ > 0) {
        ++profondita_;
        return {};
    }
    if (!aperta())
        return DbError::di(DbError::Tipo::NonRaggiungibile, QStringLiteral("3704"),
                           QStringLiteral("La connessione al database è chiusa."));
    QSqlDatabase db = QSqlDatabase::database(nomeConnessione_, false);
    if (dialetto_.incorporato()) {
        QSqlQuery q(db);
        // IMMEDIATE takes the write lock now, so the wait for another writer happens here. A plain
        // BEGIN would take it at the first write, which can fail after the transaction has already
        // read.
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return erroreDi(q.lastError());
    } else if (!db.transaction()) {
        return erroreDi(db.lastError());
    }
    profondita_ = 1;
    soloAnnullamento_ = false;
    rifiutataSuPiuDatabase_ = false;
    archiviComuniDopo_ = false;
    persa_ = {};
    static std::atomic<quint64> ultimaTransazione{0};
    // Ids grow from 1 across all connections of the process, and 0 means no transaction. With them
    // a Transazione can see that its own has ended even if another was begun on the same Db.
    idTransazione_ = ++ultimaTransazione;
    contaTransazione();
    return {};
}

DbError Db::conferma() {
    if (profondita_ == 0)
        return DbError::proprio(QStringLiteral("Nessuna transazione aperta da confermare."));
    // With depth 2 this confirms an inner level: the depth goes to 1 and nothing is committed yet.
    if (profondita_ > 1) {
        --profondita_;
        return {};
    }
    if (soloAnnullamento_) {
        // Copied first because annulla clears it. The caller gets the error that lost the
        // transaction, or a general one when an inner level had asked for the rollback.
        const DbError persa = persa_;
        annulla();
        return persa.ok() ? DbError::transazioneAnnullata() : persa;
    }
    // The exception to the one-database rule: with archiviComuniDopo_ set, exactly two databases
    // are accepted if one is the connection's own. "Ditta" and "Comuni" written from "Ditta" pass;
    // a third database does not.
    const bool soloArchiviDopo = archiviComuniDopo_ && databaseScritti_.size() == 2 &&
                                 databaseScritti_.contains(nomeDatabase_, Qt::CaseInsensitive);
    if (databaseScritti_.size() > 1 && !soloArchiviDopo &&
        (suUnDatabase_ || unDatabasePerTransazioneProcesso.load())) {
        rifiutataSuPiuDatabase_ = true;
        // The names are joined before annulla, which empties databaseScritti_.
        // rifiutataSuPiuDatabase_ stays set until the next inizia, so the reason can still be
        // asked for.
        const QString scritti = databaseScritti_.join(QStringLiteral(", "));
        annulla();
        return DbError::proprio(QStringLiteral("La transazione ha scritto in più database (") +
                                scritti + QStringLiteral("): è stata annullata."));
    }
    QSqlDatabase db = QSqlDatabase::database(nomeConnessione_, false);
    DbError errore;
    if (dialetto_.incorporato()) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("COMMIT"))) {
            errore = erroreDi(q.lastError());
            // A COMMIT refused because the database is busy leaves SQLite's transaction open.
            // Without this rollback the lock would stay held while depth 0 says that nothing is
            // open.
            q.exec(QStringLiteral("ROLLBACK"));
        }
    } else if (!db.commit()) {
        errore = erroreDi(db.lastError());
        db.rollback();
    }
    // The state is cleared whether the commit succeeded or not. What follows depends on it:
    // contaTransazione and restituisciRegistro both look at the depth, and a report may begin a
    // new transaction.
    profondita_ = 0;
    soloAnnullamento_ = false;
    persa_ = {};
    const quint64 finita = std::exchange(idTransazione_, 0);
    contaTransazione();
    transazioneFinita(errore.ok(), finita);
    restituisciRegistro();
    eseguiSegnalazioni();
    return errore;
}

// Rolls back just when the outermost level ends. From depth 2 it goes to 1 and marks the
// transaction, so that the outer conferma rolls back too and returns an error.
void Db::annulla() {
    if (profondita_ == 0)
        return;
    if (--profondita_ > 0) {
        // An inner part failed: the whole transaction is rolled back by the outermost.
        soloAnnullamento_ = true;
        return;
    }
    soloAnnullamento_ = false;
    persa_ = {};
    const quint64 finita = std::exchange(idTransazione_, 0);
    QSqlDatabase db = QSqlDatabase::database(nomeConnessione_, false);
    if (dialetto_.incorporato()) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        db.rollback();
    }
    contaTransazione();
    transazioneFinita(false, finita);
    eseguiSegnalazioni();
}

void Db::annullaTutto() {
    if (profondita_ == 0)
        return;
    // Depth 1 makes annulla take its outermost branch at once, however many levels are open. The
    // Transazione objects of those levels then find another id and do nothing.
    profondita_ = 1;
    annulla();
}

// Takes a named lock for the rest of the work, so it asks for an open transaction. An empty
// statement from the dialect means that there is none to take, and counts as success.
DbError Db::bloccaRisorsa(const QString& nome, const QString& nomeDatabase) {
    if (profondita_ == 0)
        return DbError::proprio(QStringLiteral("Il blocco di ") + nome +
                                QStringLiteral(" richiede una transazione aperta."));
    const QString sql = dialetto_.bloccoRisorsa(nomeDatabase, attesaBlocchiMs_);
    if (sql.isEmpty())
        return {};
    const auto esito = scalare(sql, {nome});
    if (!esito.ok())
        return esito.errore;
    // No row is treated as a wrong call. Zero and above mean that the lock is held.
    const int codice = esito.valore ? esito.valore->toInt() : -999;
    if (codice >= 0)
        return {};
    // -1 not granted in time, -2 cancelled, -3 deadlock victim, -999 a wrong call. Whatever
    // the reason, what the transaction goes on to write would go unguarded: it is given up.
    const DbError errore = DbError::di(
        codice == -999 ? DbError::Tipo::Altro : DbError::Tipo::TransazionePersa,
        QString::number(codice),
        QStringLiteral("Il blocco di ") + nome + QStringLiteral(" non è stato ottenuto."));
    // Marks the transaction for every failed outcome, including -999, whose kind alone would not
    // do it.
    transazionePersa(errore);
    return errore;
}

// Outside a transaction the report runs at once. Inside, it waits until the outermost level has
// ended, and the transaction can no longer be committed: by the time the report runs, the rollback
// has released the locks.
void Db::segnalaFuoriTransazione(std::function<void()> segnalazione) {
    if (profondita_ == 0) {
        segnalazione();
        return;
    }
    soloAnnullamento_ = true;
    segnalazioni_.push_back(std::move(segnalazione));
}

int Db::transazioniAperte() {
    return transazioniAperteProcesso.load();
}

int Db::lettureAperte() {
    return lettureAperteProcesso.load();
}

void Db::altraPostazione(bool si) {
    altraPostazione_ = si;
    // The flag can change while a transaction is open, so the process count is brought up to date
    // at once.
    contaTransazione();
}

// contata_ remembers whether this connection is in the process count, so the count moves just on a
// change and repeated calls do no harm. It has to be called whenever the depth leaves or reaches
// 0.
void Db::contaTransazione() {
    const bool contare = profondita_ > 0 && !altraPostazione_;
    if (contare != contata_) {
        contata_ = contare;
        transazioniAperteProcesso += contare ? 1 : -1;
    }
}

std::optional<QSqlError> Db::attesaSuAltraConnessione(const QString& sql) const {
    if (dialetto_.incorporato() || !sostitutoSqlServer)
        return std::nullopt;
    return sostitutoSqlServer->attesa(nomeConnessione_, file_, sql);
}

// Runs after each execution, failed ones included. The statement's text tells which tables it
// writes; one that writes none ends at the empty list.
void Db::contaScritture(const QString& sql, bool eseguita) {
    if (eseguita && sostitutoSqlServer && !dialetto_.incorporato())
        sostitutoSqlServer->eseguita(nomeConnessione_, file_, profondita_ > 0, sql);
    const VersioniTabelle::Scritture scritture = VersioniTabelle::scritture(sql);
    if (scritture.tabelle.isEmpty())
        return;
    // Raised for failed statements as well: rows are at worst read again, never kept when they may
    // have changed.
    VersioniTabelle::incrementa(scritture.tabelle);
    if (profondita_ == 0) {
        // A statement of its own commits at once: it overlaps only another transaction.
        if (eseguita && osservatoreTransazioni && !altraPostazione_) {
            TransazioneFinita finita{nomeDatabase_, {}, scritture.tabelle, scrittiDaAltre(0), true};
            for (const VersioniTabelle::TabellaScritta& tabella : scritture.nomiInteri) {
                const QString database = databaseDi(tabella);
                if (!database.isEmpty() && !finita.scritti.contains(database, Qt::CaseInsensitive))
                    finita.scritti.append(database);
            }
            // Without another transaction that has written, there is no overlap to tell of.
            if (!finita.aperteAltri.isEmpty())
                osservatoreTransazioni(finita);
        }
        return;
    }
    // Tables are noted even when the statement failed, databases just when it succeeded: the
    // databases decide whether conferma refuses the transaction, and a failed write must not count
    // there.
    for (const QString& tabella : scritture.tabelle) {
        if (!scritteInTransazione_.contains(tabella, Qt::CaseInsensitive))
            scritteInTransazione_.append(tabella);
    }
    if (!eseguita)
        return;
    for (const VersioniTabelle::TabellaScritta& tabella : scritture.nomiInteri)
        databaseScritto(databaseDi(tabella));
}

// Names the database that a written table belongs to; an empty answer stands for a temporary
// table, which databaseScritto ignores. Known names come back in the spelling the connection uses.
QString Db::databaseDi(const VersioniTabelle::TabellaScritta& tabella) {
    const auto uguale = [](const QString& a, QStringView b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    if (!dialetto_.incorporato()) {
        // [database].schema.table; a #table is in tempdb.
        if (tabella.nome.startsWith(u'#'))
            return {};
        const QStringList& q = tabella.qualificatori;
        // The database is the qualifier before the schema: "Comuni.dbo.Articoli" has the
        // qualifiers Comuni and dbo and gives Comuni, while "dbo.Articoli" has just one and gives
        // the connection's own database.
        if (q.size() < 2 || q.at(q.size() - 2).isEmpty())
            return nomeDatabase_;
        const QString& database = q.at(q.size() - 2);
        return uguale(database, nomeDatabase_) ? nomeDatabase_ : database;
    }
    if (!tabella.qualificatori.isEmpty()) {
        const QString& schema = tabella.qualificatori.constLast();
        if (uguale(schema, u"main"))
            return nomeDatabase_;
        if (uguale(schema, u"temp"))
            return {};
        for (const QString& collegato : collegati_) {
            if (uguale(collegato, schema))
                return collegato;
        }
        return schema;
    }
    if (collegati_.isEmpty())
        return nomeDatabase_;
    // An unqualified name is the first table of the name in temp, main, then the attached
    // databases in their order.
    const QString chiave = tabella.nome.toCaseFolded();
    // Searched with constFind because an empty text is a valid cached answer, the one for a
    // temporary table.
    if (const auto trovato = databaseDelleTabelle_.constFind(chiave);
        trovato != databaseDelleTabelle_.cend())
        return *trovato;
    sqlite3* motore = connessioneMotore();
    if (!motore)
        return nomeDatabase_;
    const QByteArray nome = tabella.nome.toUtf8();
    const auto ha = [&](const QString& schema) {
        // With a null column name the function just tells whether the schema has the table.
        return sqlite3_table_column_metadata(motore, schema.toUtf8().constData(), nome.constData(),
                                             nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr) == SQLITE_OK;
    };
    QString database;
    if (ha(QStringLiteral("temp")))
        database = QString();
    else if (ha(QStringLiteral("main")))
        database = nomeDatabase_;
    else {
        const auto collegato = std::find_if(collegati_.cbegin(), collegati_.cend(), ha);
        // This answer is not cached: the table may be created later, even in temp, and has to be
        // looked up again.
        if (collegato == collegati_.cend())
            return nomeDatabase_; // no such table yet: a new one is created in main
        database = *collegato;
    }
    databaseDelleTabelle_.insert(chiave, database);
    return database;
}

void Db::databaseScritto(const QString& database) {
    if (database.isEmpty() || databaseScritti_.contains(database, Qt::CaseInsensitive))
        return;
    databaseScritti_.append(database);
    // Transactions standing for another workstation stay out of the shared map, which holds just
    // this workstation's.
    if (altraPostazione_)
        return;
    ScrittureAperte& aperte = scrittureAperte();
    const QMutexLocker blocco(&aperte.blocco);
    // The whole list replaces the earlier one under the same id, so the map has one entry for each
    // transaction that has written.
    aperte.perTransazione.insert(idTransazione_, databaseScritti_);
    aperte.quante = static_cast<int>(aperte.perTransazione.size());
}

// True also for a table whose statement failed inside the transaction.
bool Db::scrittaInTransazione(QStringView tabella) const {
    for (const QString& scritta : scritteInTransazione_) {
        if (QStringView(scritta).compare(tabella, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Settles what the ended transaction wrote. The id comes as an argument because the callers have
// already set idTransazione_ to 0. A transaction that wrote no database is not told to the
// observer.
void Db::transazioneFinita(bool confermata, quint64 id) {
    if (sostitutoSqlServer && !dialetto_.incorporato())
        sostitutoSqlServer->transazioneFinita(nomeConnessione_);
    if (!databaseScritti_.isEmpty()) {
        ScrittureAperte& aperte = scrittureAperte();
        {
            // The lock is released at the end of this block: scrittiDaAltre below takes the same
            // mutex, which is not recursive, and would wait for itself.
            const QMutexLocker blocco(&aperte.blocco);
            aperte.perTransazione.remove(id);
            aperte.quante = static_cast<int>(aperte.perTransazione.size());
        }
        if (osservatoreTransazioni && !altraPostazione_)
            osservatoreTransazioni(TransazioneFinita{nomeDatabase_, databaseScritti_,
                                                     scritteInTransazione_, scrittiDaAltre(id),
                                                     confermata});
    }
    databaseScritti_.clear();
    // Rows another connection read while the transaction was open are now out of date, and
    // so are, after a rollback, the rows the transaction read of its own writes.
    VersioniTabelle::incrementa(std::exchange(scritteInTransazione_, {}));
}

void Db::osservaTransazioni(OsservatoreTransazioni osservatore) {
    osservatoreTransazioni = std::move(osservatore);
}

void Db::unDatabasePerTransazione(bool si) {
    unDatabasePerTransazioneProcesso = si;
}

void Db::eseguiSegnalazioni() {
    // Taken first: a report may start another transaction on this connection.
    const auto segnalazioni = std::exchange(segnalazioni_, {});
    for (const auto& segnalazione : segnalazioni)
        segnalazione();
}

// NULL becomes an empty text that is not null, so callers need not tell the two apart.
QString Db::testo(const QVariant& valore) {
    return valore.isNull() ? QStringLiteral("") : valore.toString();
}

// Takes the forms a date can arrive in: a date or a date with time from a driver that knows the
// types, or the text that perMotore wrote for SQLite. NULL gives an invalid date.
QDate Db::data(const QVariant& valore) {
    if (valore.isNull())
        return {};
    const auto tipo = valore.metaType().id();
    if (tipo == QMetaType::QDate)
        return valore.toDate();
    if (tipo == QMetaType::QDateTime)
        return valore.toDateTime().date();
    return dataDelTesto(valore.toString());
}

QDate Db::dataDelTesto(const QString& testo) {
    // "yyyy-MM-dd" read digit by digit: the scans of many rows read dates by the thousand.
    const auto cifra = [&testo](int i) {
        const char16_t c = testo.at(i).unicode();
        return c >= u'0' && c <= u'9' ? c - u'0' : -1;
    };
    // Longer texts are read by their first ten characters: "2024-03-05 14:07:09" gives the digits
    // 2, 0, 2, 4, then 0, 3 and 0, 5, so 5 March 2024. Well-placed digits that make no date, such
    // as month 13, give an invalid QDate.
    if (testo.size() >= 10 && testo.at(4) == u'-' && testo.at(7) == u'-') {
        int numeri[8];
        const int posizioni[8] = {0, 1, 2, 3, 5, 6, 8, 9};
        bool cifre = true;
        for (int k = 0; k < 8 && cifre; ++k) {
            numeri[k] = cifra(posizioni[k]);
            cifre = numeri[k] >= 0;
        }
        if (cifre)
            return QDate(numeri[0] * 1000 + numeri[1] * 100 + numeri[2] * 10 + numeri[3],
                         numeri[4] * 10 + numeri[5], numeri[6] * 10 + numeri[7]);
    }
    // Any other layout ends here, and a text that does not match the format gives an invalid date.
    return QDate::fromString(testo.left(10), QStringLiteral("yyyy-MM-dd"));
}

// Remembers the transaction's id and its own level, 1 for the outermost and 2 for one inside it;
// the destructor and conferma compare both with the state of the Db. If inizia fails, the object
// is born closed and conferma returns that error.
Transazione::Transazione(Db& db) : db_(db), errore_(db.inizia()) {
    chiusa_ = !errore_.ok();
    if (!chiusa_) {
        id_ = db_.transazioneCorrente();
        livello_ = db_.profondita();
    }
}

// Leaving the scope without conferma gives up the work. At the outermost level this rolls back, at
// an inner one it marks the whole transaction for rollback.
Transazione::~Transazione() {
    if (chiusa_ || db_.transazioneCorrente() != id_)
        return; // already ended, or ended with the one it belonged to
    if (db_.profondita() > livello_)
        db_.annullaTutto(); // one inside it outlived it
    else if (db_.profondita() == livello_)
        db_.annulla();
}

DbError Transazione::conferma() {
    if (chiusa_)
        return errore_.ok() ? DbError::proprio(QStringLiteral("Transazione già chiusa.")) : errore_;
    // Set before the outcome is known: whatever happens below, the destructor must not lower the
    // depth a second time.
    chiusa_ = true;
    // Another id means that the transaction has ended, perhaps with a new one begun since. A depth
    // below this level means that the level was closed from elsewhere, and confirming would close
    // an outer one.
    if (db_.transazioneCorrente() != id_ || db_.profondita() < livello_) {
        errore_ = DbError::proprio(QStringLiteral("La transazione è già terminata."));
        return errore_;
    }
    if (db_.profondita() > livello_) {
        // Committing now would keep half of the inner one's work: nothing is kept.
        db_.annullaTutto();
        errore_ =
            DbError::proprio(QStringLiteral("Conferma con una transazione interna ancora aperta: "
                                            "la transazione è stata annullata."));
        return errore_;
    }
    errore_ = db_.conferma();
    return errore_;
}
