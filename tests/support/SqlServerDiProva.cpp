#include "support/SqlServerDiProva.h"

#include "support/TraduzioneTsql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>

#include <stdexcept>

namespace {

constexpr char kVariabile[] = "LUTEM_PROVA_SQLSERVER";

SqlServerDiProva* installato = nullptr;

thread_local int istruzioniDellaProva = 0;

QString letterale(const QString& testo) {
    QString escaped = testo;
    escaped.replace(u'\'', QStringLiteral("''"));
    return u'\'' + escaped + u'\'';
}

} // namespace

void SqlServerDiProva::installaSeRichiesto() {
    const QString cartella = qEnvironmentVariable(kVariabile);
    if (cartella.isEmpty() || installato)
        return;
    // Each test program runs in a folder of its own: a relative folder would scatter the trace.
    if (QDir::isRelativePath(cartella))
        throw std::runtime_error("LUTEM_PROVA_SQLSERVER must name an absolute folder");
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
    traccia_.setFileName(
        QDir(cartellaTraccia)
            .filePath(QStringLiteral("%1-%2.jsonl")
                          .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                          .arg(QCoreApplication::applicationPid())));
    if (!traccia_.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::runtime_error("cannot write the statement trace");
}

// The driver reads no braces around a value: the test folders hold no ";" in their paths.
QString SqlServerDiProva::stringaOdbc(const QString& file) const {
    if (file.contains(u';'))
        throw std::runtime_error("a database path with ';' in the rehearsal");
    return QStringLiteral("DRIVER={SQLite3};Database=%1;SyncPragma=NORMAL;").arg(file);
}

QStringList SqlServerDiProva::apertura(const QString&) const {
    // SQL Server checks the declared foreign keys, and opens no file that is not a database.
    return {QStringLiteral("PRAGMA foreign_keys = ON"),
            QStringLiteral("SELECT COUNT(*) FROM sqlite_master")};
}

// The database attached under its name, as a server holds it beside the company's.
QString SqlServerDiProva::collegamento(const QString& file, const QString& nomeDatabase) const {
    return QStringLiteral("ATTACH DATABASE %1 AS %2")
        .arg(letterale(file), SqlDialect::identificatore(nomeDatabase));
}

QString SqlServerDiProva::perIlDriver(const QString& sql) {
    traccia(sql);
    return TraduzioneTsql::perSqlite(sql);
}

QSqlError SqlServerDiProva::comeDalServer(const QSqlError& errore) const {
    return TraduzioneTsql::comeSqlServer(errore);
}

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
    const QString chiave = tipi.isEmpty() ? sql : sql + u'\x1f' + tipi;
    const QMutexLocker blocco(&mutex_);
    if (tracciate_.contains(chiave))
        return;
    tracciate_.insert(chiave);
    QJsonArray riga{sql};
    if (!tipi.isEmpty())
        riga.append(tipi);
    traccia_.write(QJsonDocument(riga).toJson(QJsonDocument::Compact) + '\n');
    traccia_.flush();
}
