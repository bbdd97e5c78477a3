#pragma once

#include "platform/Db.h"
#include "support/BlocchiTraConnessioni.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringList>

#include <optional>

#include <gtest/gtest.h>

// The rehearsal engine: SQL Server's dialect and the ODBC code of Db over Debian's SQLite ODBC
// driver, on the embedded engine's database files. A test program runs on it when the
// environment variable LUTEM_PROVA_SQLSERVER names a folder; each distinct statement text
// goes, as Db sends it, to a trace file of the program's own in that folder, and again with the
// kinds of its values when a text is bound to it.
class SqlServerDiProva : public SostitutoSqlServer {
public:
    // Installs it for the whole program when the environment asks for it.
    static void installaSeRichiesto();
    static bool attivo();

    // While one lives on a thread, the statements it sends are the test's own (a fixture's
    // rows, a check of what a run wrote, a trigger planted for a fault), left out of the trace:
    // the trace holds the suite's statements, which must be SQL Server's.
    class DellaProva {
    public:
        DellaProva();
        ~DellaProva();
        DellaProva(const DellaProva&) = delete;
        DellaProva& operator=(const DellaProva&) = delete;
    };

    // While one lives, every application lock of the resource answers `esito` as
    // sp_getapplock does (-1 not granted in time, -3 deadlock victim, -999 a wrong call), or
    // gives no row when it is nullopt. It keeps the statements sent after the last lock asked
    // while a transaction was still open: none, when the suite gives the transaction up there.
    class BloccoNegato {
    public:
        BloccoNegato(const QString& risorsa, std::optional<int> esito);
        ~BloccoNegato();
        BloccoNegato(const BloccoNegato&) = delete;
        BloccoNegato& operator=(const BloccoNegato&) = delete;
        QStringList dopo() const;
    };

    // While one lives, the next statement of the suite sent inside a transaction whose text
    // holds `frammento` fails as the server fails it with `numero`: 1222, a lock not granted in
    // time (the statement cancelled, the transaction still open, XACT_ABORT being off), or
    // 1205, a deadlock victim (the server has rolled the transaction back). It keeps the
    // statements sent after it while a transaction was still open.
    class IstruzioneFallita {
    public:
        IstruzioneFallita(const QString& frammento, int numero);
        ~IstruzioneFallita();
        IstruzioneFallita(const IstruzioneFallita&) = delete;
        IstruzioneFallita& operator=(const IstruzioneFallita&) = delete;
        bool avvenuta() const;
        QStringList dopo() const;
    };

    // While one lives, the driver refuses to start a transaction on the connection of the
    // database file (a statement of its own left waiting for data holds the connection, as a
    // busy or broken link holds a server's).
    class InizioRifiutato {
    public:
        explicit InizioRifiutato(const QString& fileDatabase);
        ~InizioRifiutato();
        InizioRifiutato(const InizioRifiutato&) = delete;
        InizioRifiutato& operator=(const InizioRifiutato&) = delete;
        bool preso() const { return istruzione_ != nullptr; }

    private:
        void* istruzione_ = nullptr;
    };

    QString stringaOdbc(const QString& file) const override;
    QStringList apertura(const QString& file) const override;
    QString collegamento(const QString& file, const QString& nomeDatabase) const override;
    QString perIlDriver(const QString& sql) override;
    QSqlError comeDalServer(const QSqlError& errore) const override;
    std::optional<QSqlError> attesa(const QString& connessione, const QString& file,
                                    const QString& sql) override;
    void eseguita(const QString& connessione, const QString& file, bool inTransazione,
                  const QString& sql) override;
    void transazioneFinita(const QString& connessione) override;
    // The kinds of the values, one letter each ("T" a text, "D" a date...), beside the
    // statement when one of them is a text: the check refuses a text given to a date column.
    void legati(const QString& sql, const QVariantList& valori) override;

private:
    explicit SqlServerDiProva(const QString& cartellaTraccia);
    void traccia(const QString& sql, const QString& tipi = {});

    QMutex mutex_;
    QFile traccia_;
    QSet<QString> tracciate_;
    QHash<QString, QString> identita_; // the host's identity columns, by table in capitals
    BlocchiTraConnessioni blocchi_;
};

// Skips a test that cannot run on the rehearsal engine by its nature, with the reason.
#define SALTA_SU_SQLSERVER_DI_PROVA(motivo)                                                        \
    do {                                                                                           \
        if (SqlServerDiProva::attivo())                                                            \
            GTEST_SKIP() << "rehearsal engine: " << motivo;                                        \
    } while (false)
