#pragma once

#include <QString>

class QSqlError;

// A database error in the suite's own terms: every caller asks the kind, never a provider
// error number. The number and description shown to the user are the database's own.
struct DbError {
    enum class Tipo {
        Nessuno,          // no error
        NessunaRiga,      // the statement found no row where one was required
        TabellaMancante,  // no such table
        ColonnaMancante,  // no such column
        OggettoEsistente, // table, key or index already exists
        VincoloViolato,   // duplicate key, NOT NULL, CHECK or foreign key
        NonRaggiungibile, // server or database cannot be reached or opened
        Altro,
    };

    Tipo tipo = Tipo::Nessuno;
    QString numero;
    QString descrizione;

    bool ok() const { return tipo == Tipo::Nessuno; }
    explicit operator bool() const { return !ok(); }

    static DbError nessuno() { return {}; }
    // sqlServer: the error comes from SQL Server through ODBC (its native numbers apply).
    static DbError da(const QSqlError& error, bool sqlServer = false);
    static DbError di(Tipo tipo, QString numero, QString descrizione);
};
