#pragma once

#include "hostdb/ContestoHost.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"
#include "support/SqlServerDiProva.h"

#include <gtest/gtest.h>

// Company, common archives and system databases of the host schema (no demo rows), with the
// context of the host readers on them.
struct AmbienteAnagrafiche {
    DatabaseDiProva database;
    Db azienda;
    Db comune;
    Db sistema;
    ScriptedDialoghi dialoghi;
    QString nomeDbAzienda = QStringLiteral("QAZI001");
    QString nomeDbComune = QStringLiteral("QCOMUNE");

    AmbienteAnagrafiche() {
        database.crea(QStringLiteral("qSYS"), {QStringLiteral("sistema")});
        database.crea(QStringLiteral("QCOMUNE"), {QStringLiteral("comune")});
        database.crea(QStringLiteral("QAZI001"), {QStringLiteral("azienda")});
        azienda = database.apri(QStringLiteral("QAZI001"));
        comune = database.apri(QStringLiteral("QCOMUNE"));
        sistema = database.apri(QStringLiteral("qSYS"));
        // As the connection opener does: a posting reaches the common archives from here.
        EXPECT_TRUE(azienda.collegaArchivioComune(comune).ok());
    }

    ContestoHost contesto() {
        return ContestoHost{azienda,   comune,  nomeDbAzienda, nomeDbComune, QStringLiteral("001"),
                            QString(), dialoghi};
    }

    static void esegui(Db& db, const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.esegui(sql, parametri);
        ASSERT_TRUE(r.ok()) << r.errore.descrizione.toStdString() << " in " << sql.toStdString();
    }
    static QVariant valore(Db& db, const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
};
