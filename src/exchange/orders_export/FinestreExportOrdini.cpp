/*
 * Registers a factory that makes a new Q_ExpIMP from the context of each call.
 */
#include "exchange/orders_export/FinestreExportOrdini.h"

#include "exchange/orders_export/Q_ExpIMP.h"

void registraFinestreExportOrdini(const RegistraFinestra& registra) {
    registra(kFinestraQ_ExpIMP,
             [](const ContestoFinestra& contesto) { return new Q_ExpIMP(contesto); });
}
