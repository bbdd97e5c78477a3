#pragma once

#include <QString>
#include <QStringList>

// The only place that knows which engine is underneath. Every other file writes its SQL in
// the subset both engines accept and asks here for the rest.
class SqlDialect {
public:
    enum class Motore { Incorporato, SqlServer };

    explicit SqlDialect(Motore motore = Motore::Incorporato) : motore_(motore) {}
    Motore motore() const { return motore_; }
    bool incorporato() const { return motore_ == Motore::Incorporato; }

    // "SELECT <first n rows of> corpo", corpo being what follows SELECT.
    QString primeRighe(int n, const QString& corpo) const;
    // The texts joined; on SQL Server a Null piece joins as "" (CONCAT).
    QString concatena(const QStringList& espressioni) const;
    // 1-based start, as SUBSTRING.
    QString sottostringa(const QString& espressione, int inizio, int lunghezza) const;
    QString senzaSpazi(const QString& espressione) const; // blanks removed on both sides
    QString lunghezza(const QString& espressione) const;
    // A date column as the 8-digit text year-month-day the registers compare and sort on.
    QString dataAnnoMeseGiorno(const QString& colonna) const;

    // The table with the hint that keeps the rows read until the transaction ends; used by
    // the readers of a number to hand out (MAX + 1).
    QString bloccoNumerazione(const QString& tabella) const;
    // The table with the hint that locks, until the transaction ends, the rows read for a
    // later update (the row lock the host's programs honour), and only those rows.
    QString bloccoRiga(const QString& tabella) const;
    // The statement that takes the exclusive lock of a named resource (the one bound
    // parameter) until the transaction ends, waiting at most attesaMs; it gives one value,
    // the server's result (0 or 1 granted, below 0 refused). nomeDatabase: where the lock
    // lives, "" for the connection's own database. Empty on the embedded engine, whose
    // transactions hold the write lock of the database from their start.
    QString bloccoRisorsa(const QString& nomeDatabase, int attesaMs) const;
    // What a new connection runs first: how long a statement waits for a lock before it
    // fails, the checks of declared foreign keys on the embedded engine, the order of a date
    // read from text on SQL Server.
    QStringList apertura(int attesaMs) const;

    // An insert that gives the identity column of the table its value: on SQL Server one
    // batch that switches the table's identity insert on, runs it and switches it off again,
    // also when the insert fails (a switch run alone in a prepared statement would end with
    // it); the insert unchanged on the embedded engine, which has no such switch.
    QString inserimentoIdentita(const QString& tabella, const QString& inserimento) const;

    // A common-archives table named inside a query on the company connection.
    QString tabellaComune(const QString& nomeDbAzienda, const QString& nomeDbComune,
                          const QString& tabella) const;

    // DDL
    QString creaTabellaSeManca(const QString& tabella, const QStringList& colonne) const;
    QString aggiungiChiavePrimaria(const QString& tabella, const QStringList& colonne) const;
    QString aggiungiColonna(const QString& tabella, const QString& definizione) const;
    // A text column of at most `larghezza` characters; the embedded engine checks the width
    // as SQL Server does.
    QString colonnaTesto(const QString& nome, int larghezza, bool nulla = true) const;
    // Changes the declaration of an existing column (definizione as colonnaTesto gives it);
    // "" on the embedded engine, which cannot alter a column: there the table is rebuilt.
    QString modificaColonna(const QString& tabella, const QString& definizione) const;

    // Catalogue queries, one bound parameter each (table, then column).
    QString queryTabellaEsiste() const;
    QString queryColonnaEsiste() const;
    QString queryChiavePrimariaEsiste() const;
    // The declared width of a text column as one integer; no row when the column is missing.
    QString queryLarghezzaColonna() const;
    // SQL Server: whether the database is read-only, and the isolation level of the session
    // (1 read uncommitted, 2 read committed, 3 repeatable read, 4 serializable, 5 snapshot);
    // one row, no parameter. "" on the embedded engine.
    QString queryStatoDatabase() const;

    static QString identificatore(const QString& nome); // quoted as a name

private:
    static QString nomeSqlServer(const QString& nome); // [nome], "]" doubled

    Motore motore_;
};
