/*
 * Hands the registry a factory that creates a new import window at each call.
 */
#include "exchange/ddt_return_import/FinestreRitornoDdt.h"

#include "exchange/ddt_return_import/Q_ImpDDT.h"

void registraFinestreRitornoDdt(const RegistraFinestra& registra) {
    registra(kFinestraQ_ImpDDT,
             [](const ContestoFinestra& contesto) { return new Q_ImpDDT(contesto); });
}
