#include "support/DatabaseDiProva.h"
#include "support/CartelleProva.h"
#include "support/SqlServerDiProva.h"
#include "support/TraduzioneTsql.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <filesystem>
#include <stdexcept>

const QStringList DatabaseDiProva::kTutte = {QStringLiteral("sistema"), QStringLiteral("comune"),
                                             QStringLiteral("azienda")};

DatabaseDiProva::DatabaseDiProva() {
    if (!dir_.isValid())
        throw std::runtime_error("temporary folder");
}

QStringList DatabaseDiProva::istruzioni(const QString& file, const QStringList& sezioni) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(("cannot read " + file).toStdString());
    static const QRegularExpression marcatore(QStringLiteral("^--\\s*@database\\s+(\\w+)"));
    QStringList result;
    QString corrente;
    QString sezione;
    const QStringList righe = QString::fromUtf8(f.readAll()).split(u'\n');
    for (const QString& riga : righe) {
        const auto m = marcatore.match(riga);
        if (m.hasMatch()) {
            sezione = m.captured(1);
            continue;
        }
        if (!sezioni.contains(sezione) || riga.trimmed().startsWith(QStringLiteral("--")))
            continue;
        corrente += riga + u'\n';
        if (riga.trimmed().endsWith(u';')) {
            result.append(corrente.trimmed());
            corrente.clear();
        }
    }
    return result;
}

namespace {

// A database in the write-ahead log keeps one beside it while a connection is open: its file
// alone misses what the log holds, and replacing the file under it would mix two databases.
void nessunaConnessione(const QString& file) {
    if (QFileInfo::exists(file + QStringLiteral("-wal")))
        throw std::runtime_error(("a connection is open on " + file).toStdString());
}

QByteArray contenuto(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + file).toStdString());
    return f.readAll();
}

// Builds the database file from the schema sections (and the demo rows).
void costruisci(const QString& file, const QStringList& sezioni, bool datiDemo) {
    const QString connessione = QStringLiteral("crea-") + file;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connessione);
        db.setDatabaseName(file);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        QStringList tutte = DatabaseDiProva::istruzioni(
            CartelleProva::demo() + QStringLiteral("/host_schema.sql"), sezioni);
        if (datiDemo)
            tutte += DatabaseDiProva::istruzioni(
                CartelleProva::demo() + QStringLiteral("/demo_data.sql"), sezioni);
        QSqlQuery q(db);
        // One transaction for the whole script: a fixture is built in milliseconds.
        q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        q.exec(QStringLiteral("BEGIN"));
        for (QString sql : tutte) {
            if (SqlServerDiProva::attivo())
                sql = TraduzioneTsql::schemaPerSqlite(sql);
            if (!q.exec(sql))
                throw std::runtime_error((q.lastError().text() + " in: " + sql).toStdString());
        }
        if (!q.exec(QStringLiteral("COMMIT")))
            throw std::runtime_error(q.lastError().text().toStdString());
        // The copies open in the write-ahead log, as every database of the suite.
        if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !q.next() ||
            q.value(0).toString() != u"wal")
            throw std::runtime_error(("no write-ahead log for " + file).toStdString());
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(connessione);
    // Closing the last connection checkpointed the log into the file and removed it.
    nessunaConnessione(file);
}

// The model of a set of sections, built once for the test run (the build folder keeps it
// while the schema and demo files stay the same) and copied for each test.
QString modello(const QStringList& sezioni, bool datiDemo) {
    QCryptographicHash impronta(QCryptographicHash::Sha1);
    impronta.addData(sezioni.join(u',').toUtf8());
    impronta.addData(datiDemo ? "demo" : "vuoto");
    impronta.addData(SqlServerDiProva::attivo()
                         ? TraduzioneTsql::schemaPerSqlite(
                               QStringLiteral("varchar(1) COLLATE NOCASE, decimal(1,0)"))
                               .toUtf8()
                         : QByteArrayLiteral("incorporato"));
    impronta.addData("wal");
    impronta.addData(contenuto(CartelleProva::demo() + QStringLiteral("/host_schema.sql")));
    // The rehearsal's model follows its declarations of the schema too.
    if (SqlServerDiProva::attivo())
        for (const QString& istruzione : DatabaseDiProva::istruzioni(
                 CartelleProva::demo() + QStringLiteral("/host_schema.sql"), sezioni))
            impronta.addData(TraduzioneTsql::schemaPerSqlite(istruzione).toUtf8());
    if (datiDemo)
        impronta.addData(contenuto(CartelleProva::demo() + QStringLiteral("/demo_data.sql")));
    const QDir cartella(CartelleProva::modelli());
    if (!cartella.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot create the models folder");
    const QString file =
        cartella.filePath(QString::fromLatin1(impronta.result().toHex()) + ".sqlite");
    if (QFileInfo::exists(file))
        return file;
    // Built aside and renamed into place: a parallel test never sees half a model. The POSIX
    // rename replaces atomically; QFile::rename would fall back to copying over a model that
    // another test made meanwhile, truncating it under the tests that copy it.
    const QString provvisorio = file + QStringLiteral(".") +
                                QString::number(QCoreApplication::applicationPid()) +
                                QStringLiteral(".tmp");
    QFile::remove(provvisorio);
    costruisci(provvisorio, sezioni, datiDemo);
    std::error_code errore;
    std::filesystem::rename(provvisorio.toStdString(), file.toStdString(), errore);
    if (errore) {
        QFile::remove(provvisorio);
        throw std::runtime_error("cannot store the model database: " + errore.message());
    }
    return file;
}

} // namespace

void DatabaseDiProva::copia(const QString& origine, const QString& destinazione) {
    nessunaConnessione(origine);
    nessunaConnessione(destinazione);
    if (!QFile::copy(origine, destinazione))
        throw std::runtime_error(("cannot copy " + origine + " to " + destinazione).toStdString());
    QFile(destinazione).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void DatabaseDiProva::crea(const QString& nome, const QStringList& sezioni, bool datiDemo) {
    const QString file = dir_.filePath(nome + QStringLiteral(".sqlite"));
    nessunaConnessione(file);
    QFile::remove(file);
    copia(modello(sezioni, datiDemo), file);
}

void DatabaseDiProva::creaAziendaDemo(const QString& dbAzienda, const QString& dbComune) {
    crea(QStringLiteral("qSYS"), {QStringLiteral("sistema")}, true);
    crea(dbComune, {QStringLiteral("comune")}, true);
    crea(dbAzienda, {QStringLiteral("azienda")}, true);
}

Db DatabaseDiProva::apri(const QString& nome) const {
    Db db;
    SpecificaConnessione s;
    s.nomeServer = server();
    s.nomeDatabase = nome;
    if (const DbError e = db.apri(s))
        throw std::runtime_error((e.numero + " " + e.descrizione).toStdString());
    return db;
}
