#include "oil/FinestreOlio.h"

#include "core/ContestoFinestra.h"
#include "oil/Q_TB_OLI.h"

void registraFinestreOlio(const RegistraFinestra& registra) {
    registra(kFinestraQ_TB_OLI,
             [](const ContestoFinestra& contesto) { return new Q_TB_OLI(contesto); });
}
