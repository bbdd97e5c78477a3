#pragma once

#include "platform/Db.h"

#include <QFile>
#include <QMutex>
#include <QSet>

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

    QString stringaOdbc(const QString& file) const override;
    QStringList apertura(const QString& file) const override;
    QString collegamento(const QString& file, const QString& nomeDatabase) const override;
    QString perIlDriver(const QString& sql) override;
    QSqlError comeDalServer(const QSqlError& errore) const override;
    // The kinds of the values, one letter each ("T" a text, "D" a date...), beside the
    // statement when one of them is a text: the check refuses a text given to a date column.
    void legati(const QString& sql, const QVariantList& valori) override;

private:
    explicit SqlServerDiProva(const QString& cartellaTraccia);
    void traccia(const QString& sql, const QString& tipi = {});

    QMutex mutex_;
    QFile traccia_;
    QSet<QString> tracciate_;
};

// Skips a test that cannot run on the rehearsal engine by its nature, with the reason.
#define SALTA_SU_SQLSERVER_DI_PROVA(motivo)                                                        \
    do {                                                                                           \
        if (SqlServerDiProva::attivo())                                                            \
            GTEST_SKIP() << "rehearsal engine: " << motivo;                                        \
    } while (false)
