/*
 * Gives tests of the suite routines a database of their own: the constructor creates and opens it,
 * then esegui() prepares rows and valore() reads results back through the same connection.
 */
#pragma once

#include "suitedb/ContestoSuite.h"
#include "suitedb/SchemaSuite.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"
#include "support/SqlServerDiProva.h"

#include <gtest/gtest.h>

// A company database with the oil tables, scripted dialogs and the suite routines' context.
struct AmbienteOlio {
    DatabaseDiProva database;
    Db db;
    ScriptedDialoghi dialoghi;
    // Declared after db and dialoghi because members are initialised in declaration order and this
    // one is built from both.
    ContestoSuite contesto{db, dialoghi};

    explicit AmbienteOlio(bool tabelleOlio = true) {
        database.crea(QStringLiteral("QAZI001"), {QStringLiteral("azienda")});
        db = database.apri(QStringLiteral("QAZI001"));
        if (tabelleOlio) {
            // EXPECT is used because an ASSERT cannot return from a constructor.
            EXPECT_EQ(Crea_Tabelle_Olio(contesto).esito, 0);
        }
    }

    // A failed statement ends this method only; the calling test carries on unless it checks for
    // fatal failures itself.
    void esegui(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.esegui(sql, parametri);
        ASSERT_TRUE(r.ok()) << r.errore.descrizione.toStdString() << " in " << sql.toStdString();
    }
    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
};
