#pragma once

// The host context of company 001 on the test databases QAZI001 and QCOMUNE.

#include "hostdb/ContestoHost.h"

inline ContestoHost contestoHostDiProva(Db& azienda, Db& comune, Dialoghi& dialoghi,
                                        const QString& tipoLavoro) {
    return ContestoHost{azienda,
                        comune,
                        QStringLiteral("QAZI001"),
                        QStringLiteral("QCOMUNE"),
                        QStringLiteral("001"),
                        tipoLavoro,
                        dialoghi};
}
