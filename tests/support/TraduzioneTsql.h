#pragma once

#include <QHash>
#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <optional>

// What the rehearsal engine (SQL Server's dialect over the SQLite ODBC driver) runs for a
// statement written for SQL Server: the constructs SqlDialect writes for SQL Server that SQLite
// lacks become SQLite's; any other text passes through unchanged, so that a statement written
// for one engine only fails there.
namespace TraduzioneTsql {

// What an application lock of a resource answers: sp_getapplock's result, or no row at all.
struct RispostaBlocco {
    QString risorsa; // compared as the server compares it, case and all
    std::optional<int> esito;
};

// What the server knows beside the statement.
struct Server {
    // The identity column of a host table, by the table's name in capitals.
    QHash<QString, QString> identita;
    // The answers of the application locks that are not granted; any other is granted.
    QList<RispostaBlocco> blocchi;
};

QString perSqlite(const QString& tsql, const Server& server = {});

// What the rehearsal runs on a new connection before anything else: the temporary table whose
// insert fails with one of the server's errors (fallimento()).
QStringList apertura();

// The statement that fails as the server fails with error `numero` (1222, 1205, 544, 545,
// 8106, 15600, 50000), keeping the placeholders of tsql so that its values bind as before.
QString fallimento(int numero, const QString& tsql);

// A statement of the host's schema file as the rehearsal's databases declare it: a decimal by
// its synonym numeric, and each column refusing what the server refuses (a text past its
// width, a text that is no number, a number past its precision or type).
QString schemaPerSqlite(const QString& istruzione);

// The error SQL Server would give for an error of the SQLite ODBC driver: its number and the
// start of its text, with the engine's own text after them.
QSqlError comeSqlServer(const QSqlError& errore);

} // namespace TraduzioneTsql
