#pragma once

#include <QString>

class QSqlError;
struct ErroreFile;
struct ErroreStampa;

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

    // What the suite finds itself, under the number and in the words the user reads:
    // a value of the wrong kind (13, "Tipo non corrispondente" unless the routine says which),
    static DbError
    tipoNonCorrispondente(QString descrizione = QStringLiteral("Tipo non corrispondente"));
    // a row it needs and does not find (kind NessunaRiga, "0" unless the routine numbers it),
    static DbError nessunaRiga(QString descrizione, QString numero = QStringLiteral("0"));
    // a value it refuses ("0", kind ValoreNonAmmesso),
    static DbError valoreNonAmmesso(QString descrizione);
    // a column a row lacks ("0", kind ColonnaMancante),
    static DbError colonnaMancante(QString descrizione);
    // an item a collection lacks (3265, kind ColonnaMancante),
    static DbError elementoNonTrovato(const QString& nome);
    // a file it could not read or write, or a page it could not print: the system's number and
    // text (a file's with its path),
    static DbError diFile(const ErroreFile& errore);
    static DbError diStampa(const ErroreStampa& errore);
    // a Null where a value is needed (94), a number past its type (6, "Overflow"), a division by
    // zero (11), an object not set (91),
    static DbError
    usoNonValidoDiNull(QString descrizione = QStringLiteral("Utilizzo non valido di Null"));
    static DbError overflow();
    static DbError divisionePerZero();
    static DbError oggettoNonImpostato();
    // a connection used closed (3704, kind NonRaggiungibile) or opened twice (3705),
    static DbError oggettoChiuso();
    static DbError oggettoAperto();
    // anything else the routine refuses, told in its words alone (no number).
    static DbError soloTesto(QString descrizione);
};
