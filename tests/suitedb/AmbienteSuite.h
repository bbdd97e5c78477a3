/*
 * Gives the suite tests a fresh company database QAZI001, opened as db, and short helpers to run
 * statements and read single values. The helpers report a failed statement through the test
 * framework, while the two existence checks turn a failed query into false.
 */
#pragma once

#include "suitedb/ContestoSuite.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"
#include "support/SqlServerDiProva.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

// A company database with the host's tables and none of the suite's, scripted dialogs and
// the context the suite routines take.
struct AmbienteSuite {
    DatabaseDiProva database;
    Db db;
    ScriptedDialoghi dialoghi;
    // Built while db is still default-constructed; the constructor body then assigns the open
    // connection to that same db.
    ContestoSuite contesto{db, dialoghi};

    AmbienteSuite() {
        database.crea(QStringLiteral("QAZI001"), {QStringLiteral("azienda")});
        db = database.apri(QStringLiteral("QAZI001"));
    }

    void esegui(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.esegui(sql, parametri);
        // ASSERT leaves this function alone: the calling test goes on after a failure.
        ASSERT_TRUE(r.ok()) << r.errore.descrizione.toStdString() << " in " << sql.toStdString();
    }
    bool tabellaEsiste(const QString& tabella) {
        const auto r = db.scalare(db.dialetto().queryTabellaEsiste(), {tabella});
        return r.ok() && r.valore && r.valore->toInt() > 0;
    }
    bool chiaveEsiste(const QString& tabella) {
        const auto r = db.scalare(db.dialetto().queryChiavePrimariaEsiste(), {tabella});
        return r.ok() && r.valore && r.valore->toInt() > 0;
    }
    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
    int conta(const QString& tabella) {
        // A table name cannot be a bound parameter, hence the concatenation. A failed count also
        // returns 0.
        return valore(QStringLiteral("SELECT COUNT(*) FROM ") + tabella).toInt();
    }
};
