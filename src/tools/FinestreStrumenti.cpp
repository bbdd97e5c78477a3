#include "tools/FinestreStrumenti.h"

#include "tools/Q_CMDSQL.h"
#include "tools/Ripri_St.h"

void registraFinestreStrumenti(const RegistraFinestra& registra) {
    registra(QStringLiteral("Q_CMDSQL"), [](StatoSuite& stato) { return new Q_CMDSQL(stato); });
    registra(QStringLiteral("Ripri_St"), [](StatoSuite& stato) { return new Ripri_St(stato); });
}
