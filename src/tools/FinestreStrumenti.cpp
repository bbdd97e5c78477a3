/*
 * Registers the two maintenance windows under their names, each with a function that builds a new
 * window from the context given.
 */
#include "tools/FinestreStrumenti.h"

#include "core/ContestoFinestra.h"
#include "tools/Q_CMDSQL.h"
#include "tools/Ripri_St.h"

void registraFinestreStrumenti(const RegistraFinestra& registra) {
    registra(QStringLiteral("Q_CMDSQL"),
             [](const ContestoFinestra& contesto) { return new Q_CMDSQL(contesto); });
    registra(QStringLiteral("Ripri_St"),
             [](const ContestoFinestra& contesto) { return new Ripri_St(contesto); });
}
