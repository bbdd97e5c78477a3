#include "support/DatabaseDiProva.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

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

void DatabaseDiProva::crea(const QString& nome, const QStringList& sezioni, bool datiDemo) {
    const QString file = dir_.filePath(nome + QStringLiteral(".sqlite"));
    const QString connessione = QStringLiteral("crea-") + nome;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connessione);
        db.setDatabaseName(file);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        QStringList tutte = istruzioni(QStringLiteral(LUTEM_DEMO_DIR "/host_schema.sql"), sezioni);
        if (datiDemo)
            tutte += istruzioni(QStringLiteral(LUTEM_DEMO_DIR "/demo_data.sql"), sezioni);
        QSqlQuery q(db);
        // One transaction for the whole script: a fixture is built in milliseconds.
        q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        q.exec(QStringLiteral("BEGIN"));
        for (const QString& sql : tutte) {
            if (!q.exec(sql))
                throw std::runtime_error((q.lastError().text() + " in: " + sql).toStdString());
        }
        if (!q.exec(QStringLiteral("COMMIT")))
            throw std::runtime_error(q.lastError().text().toStdString());
        db.close();
    }
    QSqlDatabase::removeDatabase(connessione);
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
