/*
 * Ties the window's registered name to a factory that builds a new q_ImpLis per call.
 */
#include "exchange/price_list_import/FinestreImportListini.h"

#include "exchange/price_list_import/q_ImpLis.h"

void registraFinestreImportListini(const RegistraFinestra& registra) {
    registra(kFinestraq_ImpLis,
             [](const ContestoFinestra& contesto) { return new q_ImpLis(contesto); });
}
