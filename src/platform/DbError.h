#pragma once

#include <QString>

class QSqlError;

// A database error in the suite's own terms: every caller asks the kind, never a provider
// error number. The number and description shown to the user are the database's own.
struct DbError {
    enum class Tipo {
        Nessuno,            // no error
        NessunaRiga,        // the statement found no row where one was required
        TabellaMancante,    // no such table
        ColonnaMancante,    // no such column
        OggettoEsistente,   // table, key or index already exists
        ChiaveDuplicata,    // a primary key or unique index already holds the value
        RiferimentoViolato, // foreign key: no row referred to, or a row still referred to
        ValoreNonAmmesso,   // NOT NULL or CHECK refused the value
        TransazionePersa,   // deadlock victim, lock not granted in time, transaction no longer
                            // committable: the open transaction can only roll back
        NonRaggiungibile,   // server or database cannot be reached or opened
        Altro,
    };

    Tipo tipo = Tipo::Nessuno;
    QString numero;
    QString descrizione;

    bool ok() const { return tipo == Tipo::Nessuno; }
    explicit operator bool() const { return !ok(); }
    // Any integrity violation: a duplicate key, a foreign key or a refused value.
    bool integrita() const {
        return tipo == Tipo::ChiaveDuplicata || tipo == Tipo::RiferimentoViolato ||
               tipo == Tipo::ValoreNonAmmesso;
    }

    static DbError nessuno() { return {}; }
    // sqlServer: the error comes from SQL Server through ODBC (its native numbers apply).
    static DbError da(const QSqlError& error, bool sqlServer = false);
    static DbError di(Tipo tipo, QString numero, QString descrizione);
    // A failure the suite found itself (a value it cannot use, a state it refuses): kind Altro,
    // number "0", the description the user reads.
    static DbError proprio(QString descrizione);
    // What a transaction that cannot commit gives when it is confirmed (a failure already kept).
    static DbError transazioneAnnullata();
};
