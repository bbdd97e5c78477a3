#pragma once

#include "hostdb/ContestoHost.h"
#include "suitedb/ContestoSuite.h"
#include "support/AmbienteTools.h"
#include "support/SqlServerDiProva.h"

// A company with the host's tables and the suite's (common archives in their own database),
// for the readers and writers of the cellar window.
struct AziendaCantina : AmbienteTools {
    AziendaCantina() : AmbienteTools(true) {}

    ContestoHost host(const QString& tipoLavoro = QStringLiteral("00")) {
        return ContestoHost{azienda,    archivi(), kAzienda, nomeComune, QStringLiteral("001"),
                            tipoLavoro, dialoghi};
    }
    ContestoSuite suite() { return ContestoSuite{azienda, dialoghi}; }

    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore ? *r.valore : QVariant();
    }
};
