#pragma once

#include <QSqlError>
#include <QString>

// What the rehearsal engine (SQL Server's dialect over the SQLite ODBC driver) runs for a
// statement written for SQL Server: the constructs SqlDialect writes for SQL Server that SQLite
// lacks become SQLite's; any other text passes through unchanged, so that a statement written
// for one engine only fails there.
namespace TraduzioneTsql {

QString perSqlite(const QString& tsql);

// A statement of the host's schema file as the rehearsal's databases declare it: a decimal by
// its synonym numeric, and each column refusing what the server refuses (a text past its
// width, a text that is no number, a number past its precision or type).
QString schemaPerSqlite(const QString& istruzione);

// The error SQL Server would give for an error of the SQLite ODBC driver: its number and the
// start of its text, with the engine's own text after them.
QSqlError comeSqlServer(const QSqlError& errore);

} // namespace TraduzioneTsql
