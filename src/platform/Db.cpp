#include "platform/Db.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <utility>

namespace {

constexpr QStringView kPrefissoIncorporato = u"sqlite:";

QString nuovoNomeConnessione() {
    static QAtomicInt contatore;
    return QStringLiteral("lutem-%1").arg(contatore.fetchAndAddRelaxed(1));
}

// A value inside braces in an ODBC connection string, so that ";" or "}" cannot end it.
QString valoreOdbc(const QString& valore) {
    QString escaped = valore;
    escaped.replace(u'}', QStringLiteral("}}"));
    return u'{' + escaped + u'}';
}

} // namespace

Db::Db() = default;

Db::~Db() {
    chiudi();
}

Db::Db(Db&& other) noexcept
    : nomeConnessione_(std::exchange(other.nomeConnessione_, {})),
      nomeDatabase_(std::move(other.nomeDatabase_)), file_(std::move(other.file_)),
      dialetto_(other.dialetto_), profondita_(std::exchange(other.profondita_, 0)),
      soloAnnullamento_(std::exchange(other.soloAnnullamento_, false)),
      idTransazione_(std::exchange(other.idTransazione_, 0)),
      istruzioni_(std::exchange(other.istruzioni_, 0)) {}

Db& Db::operator=(Db&& other) noexcept {
    if (this != &other) {
        chiudi();
        nomeConnessione_ = std::exchange(other.nomeConnessione_, {});
        nomeDatabase_ = std::move(other.nomeDatabase_);
        file_ = std::move(other.file_);
        dialetto_ = other.dialetto_;
        profondita_ = std::exchange(other.profondita_, 0);
        soloAnnullamento_ = std::exchange(other.soloAnnullamento_, false);
        idTransazione_ = std::exchange(other.idTransazione_, 0);
        istruzioni_ = std::exchange(other.istruzioni_, 0);
    }
    return *this;
}

DbError Db::erroreDi(const QSqlError& errore) const {
    return DbError::da(errore, !dialetto_.incorporato());
}

bool Db::motoreIncorporato(const QString& nomeServer) {
    return nomeServer.startsWith(kPrefissoIncorporato, Qt::CaseInsensitive);
}

QString Db::fileIncorporato(const QString& nomeServer, const QString& nomeDatabase) {
    const QString cartella = nomeServer.mid(kPrefissoIncorporato.size());
    return QDir(cartella).absoluteFilePath(nomeDatabase + QStringLiteral(".sqlite"));
}

DbError Db::apri(const SpecificaConnessione& specifica) {
    if (aperta())
        return DbError::di(DbError::Tipo::Altro, QStringLiteral("3705"),
                           QStringLiteral("La connessione è già aperta."));
    chiudi();
    nomeConnessione_ = nuovoNomeConnessione();
    nomeDatabase_ = specifica.nomeDatabase;

    if (motoreIncorporato(specifica.nomeServer)) {
        dialetto_ = SqlDialect(SqlDialect::Motore::Incorporato);
        file_ = fileIncorporato(specifica.nomeServer, specifica.nomeDatabase);
        if (specifica.nomeDatabase.isEmpty() || !QFileInfo(file_).isFile()) {
            const QString file = file_;
            chiudi();
            return DbError::di(DbError::Tipo::NonRaggiungibile, QStringLiteral("14"),
                               QStringLiteral("unable to open database file: ") + file);
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomeConnessione_);
        db.setDatabaseName(QStringLiteral("file:") + file_ + QStringLiteral("?mode=rw"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(60000));
    } else {
        dialetto_ = SqlDialect(SqlDialect::Motore::SqlServer);
        file_.clear();
        QString conn = QStringLiteral("DRIVER=%1;SERVER=%2;DATABASE=%3;")
                           .arg(valoreOdbc(specifica.driverOdbc), valoreOdbc(specifica.nomeServer),
                                valoreOdbc(specifica.nomeDatabase));
        if (specifica.sicurezzaIntegrata)
            conn += QStringLiteral("Trusted_Connection=yes;");
        else
            conn += QStringLiteral("UID=%1;PWD=%2;")
                        .arg(valoreOdbc(specifica.utente), valoreOdbc(specifica.password));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), nomeConnessione_);
        db.setDatabaseName(conn);
        db.setConnectOptions(
            QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(specifica.timeoutSecondi));
    }

    QSqlDatabase db = QSqlDatabase::database(nomeConnessione_, false);
    if (!db.open()) {
        DbError errore = erroreDi(db.lastError());
        if (errore.ok())
            errore = DbError::di(DbError::Tipo::NonRaggiungibile, QStringLiteral("0"),
                                 QStringLiteral("connessione non riuscita"));
        chiudi();
        return errore;
    }
    if (dialetto_.incorporato()) {
        // Checks that the file really is a database before anyone relies on it.
        QSqlQuery prova(db);
        if (!prova.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
            const DbError errore = erroreDi(prova.lastError());
            chiudi();
            return errore;
        }
    }
    return {};
}

void Db::chiudi() {
    if (nomeConnessione_.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(nomeConnessione_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(nomeConnessione_);
    nomeConnessione_.clear();
    profondita_ = 0;
    idTransazione_ = 0;
}

bool Db::aperta() const {
    return !nomeConnessione_.isEmpty() && QSqlDatabase::database(nomeConnessione_, false).isOpen();
}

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
    r.valore.setForwardOnly(true);
    if (!r.valore.prepare(sql))
        r.errore = erroreDi(r.valore.lastError());
    return r;
}

Risultato<int> Db::esegui(const QString& sql, const Parametri& parametri) {
    auto q = prepara(sql);
    if (!q.ok())
        return {0, q.errore};
    for (const QVariant& valore : parametri)
        q.valore.addBindValue(perMotore(valore));
    ++istruzioni_;
    if (!q.valore.exec())
        return {0, erroreDi(q.valore.lastError())};
    return {q.valore.numRowsAffected(), {}};
}

Risultato<int> Db::esegui(const QString& sql, const ParametriNominati& parametri) {
    auto q = prepara(sql);
    if (!q.ok())
        return {0, q.errore};
    for (auto it = parametri.cbegin(); it != parametri.cend(); ++it) {
        const QString nome = it.key().startsWith(u':') ? it.key() : u':' + it.key();
        q.valore.bindValue(nome, perMotore(it.value()));
    }
    ++istruzioni_;
    if (!q.valore.exec())
        return {0, erroreDi(q.valore.lastError())};
    return {q.valore.numRowsAffected(), {}};
}

DbError Db::scorri(const QString& sql, const Parametri& parametri,
                   const std::function<bool(const QSqlRecord&)>& perRiga) {
    auto q = prepara(sql);
    if (!q.ok())
        return q.errore;
    for (const QVariant& valore : parametri)
        q.valore.addBindValue(perMotore(valore));
    ++istruzioni_;
    if (!q.valore.exec())
        return erroreDi(q.valore.lastError());
    while (q.valore.next()) {
        if (!perRiga(q.valore.record()))
            break;
    }
    return erroreDi(q.valore.lastError());
}

Risultato<QList<QSqlRecord>> Db::righe(const QString& sql, const Parametri& parametri) {
    Risultato<QList<QSqlRecord>> r;
    r.errore = scorri(sql, parametri, [&r](const QSqlRecord& riga) {
        r.valore.append(riga);
        return true;
    });
    return r;
}

Risultato<std::optional<QSqlRecord>> Db::primaRiga(const QString& sql, const Parametri& parametri) {
    Risultato<std::optional<QSqlRecord>> r;
    r.errore = scorri(sql, parametri, [&r](const QSqlRecord& riga) {
        r.valore = riga;
        return false;
    });
    return r;
}

Risultato<std::optional<QVariant>> Db::scalare(const QString& sql, const Parametri& parametri) {
    Risultato<std::optional<QVariant>> r;
    r.errore = scorri(sql, parametri, [&r](const QSqlRecord& riga) {
        r.valore = riga.value(0);
        return false;
    });
    return r;
}

DbError Db::collegaArchivioComune(const Db& comune) {
    if (!dialetto_.incorporato())
        return {};
    return esegui(QStringLiteral("ATTACH DATABASE ? AS ") +
                      SqlDialect::identificatore(comune.nomeDatabase()),
                  {comune.fileDatabase()})
        .errore;
}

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
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return erroreDi(q.lastError());
    } else if (!db.transaction()) {
        return erroreDi(db.lastError());
    }
    profondita_ = 1;
    soloAnnullamento_ = false;
    static std::atomic<quint64> ultimaTransazione{0};
    idTransazione_ = ++ultimaTransazione;
    return {};
}

DbError Db::conferma() {
    if (profondita_ == 0)
        return DbError::di(DbError::Tipo::Altro, QStringLiteral("0"),
                           QStringLiteral("Nessuna transazione aperta da confermare."));
    if (--profondita_ > 0)
        return {};
    idTransazione_ = 0;
    QSqlDatabase db = QSqlDatabase::database(nomeConnessione_, false);
    if (soloAnnullamento_) {
        ++profondita_;
        annulla();
        return DbError::di(DbError::Tipo::Altro, QStringLiteral("0"),
                           QStringLiteral("La transazione è stata annullata."));
    }
    if (dialetto_.incorporato()) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("COMMIT"))) {
            const DbError errore = erroreDi(q.lastError());
            q.exec(QStringLiteral("ROLLBACK"));
            return errore;
        }
        return {};
    }
    if (!db.commit()) {
        const DbError errore = erroreDi(db.lastError());
        db.rollback();
        return errore;
    }
    return {};
}

void Db::annulla() {
    if (profondita_ == 0)
        return;
    if (--profondita_ > 0) {
        // An inner part failed: the whole transaction is rolled back by the outermost.
        soloAnnullamento_ = true;
        return;
    }
    soloAnnullamento_ = false;
    idTransazione_ = 0;
    QSqlDatabase db = QSqlDatabase::database(nomeConnessione_, false);
    if (dialetto_.incorporato()) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        db.rollback();
    }
}

QString Db::testo(const QVariant& valore) {
    return valore.isNull() ? QStringLiteral("") : valore.toString();
}

QDate Db::data(const QVariant& valore) {
    if (valore.isNull())
        return {};
    const auto tipo = valore.metaType().id();
    if (tipo == QMetaType::QDate)
        return valore.toDate();
    if (tipo == QMetaType::QDateTime)
        return valore.toDateTime().date();
    return QDate::fromString(valore.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}

Transazione::Transazione(Db& db) : db_(db), errore_(db.inizia()) {
    chiusa_ = !errore_.ok();
}

Transazione::~Transazione() {
    if (!chiusa_)
        db_.annulla();
}

DbError Transazione::conferma() {
    if (chiusa_)
        return errore_.ok() ? DbError::di(DbError::Tipo::Altro, QStringLiteral("0"),
                                          QStringLiteral("Transazione già chiusa."))
                            : errore_;
    chiusa_ = true;
    errore_ = db_.conferma();
    return errore_;
}
