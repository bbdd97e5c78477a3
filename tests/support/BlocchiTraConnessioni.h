#pragma once

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QString>

#include <optional>

// What the server's locks would make one connection of the process wait for on another, at
// the isolation the suite runs with (READ COMMITTED, without row versions): a statement that
// reads or writes a table another connection's open transaction has written, or writes a
// table whose rows that transaction read WITH (UPDLOCK, ...). One thread runs both, so on the
// server the wait would last the whole lock wait and end with error 1222; here it ends at once
// with that error, naming both statements. Tables, not rows: a table another transaction
// wrote is held whole. Thread-safe.
class BlocchiTraConnessioni {
public:
    // The error the statement of the connection (on its file) meets, if it would wait.
    std::optional<QSqlError> attesa(const QString& connessione, const QString& file,
                                    const QString& sql);
    // A statement that ran: inside a transaction, what it wrote and locked is held until its end.
    void eseguita(const QString& connessione, const QString& file, bool inTransazione,
                  const QString& sql);
    void transazioneFinita(const QString& connessione);

    // The tables of a statement, each as "<folder>/<database>|<table>" folded: those it reads
    // or writes, those it writes, those it reads under an update lock.
    struct Tabelle {
        QSet<QString> toccate;
        QSet<QString> scritte;
        QSet<QString> bloccate;
    };
    static Tabelle tabelle(const QString& file, const QString& sql);

private:
    struct Tenute {
        QHash<QString, QString> scritte;  // table -> the statement that wrote it
        QHash<QString, QString> bloccate; // table -> the statement that locked it
    };
    QMutex mutex_;
    QHash<QString, Tenute> aperte_; // connection -> what its open transaction holds
};
