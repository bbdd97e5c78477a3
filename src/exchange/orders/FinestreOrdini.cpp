/*
 * Hands the caller's registra one factory per window name of the orders exchange; a factory builds
 * its window from the context when it is called, not at registration.
 */
#include "exchange/orders/FinestreOrdini.h"

#include "exchange/orders/FrmVARDDT.h"
#include "exchange/orders/Q_ExpIMP.h"
#include "exchange/orders/Q_ImpDDT.h"

void registraFinestreOrdini(const RegistraFinestra& registra) {
    registra(kFinestraQ_ExpIMP,
             [](const ContestoFinestra& contesto) { return new Q_ExpIMP(contesto); });
    registra(kFinestraQ_ImpDDT,
             [](const ContestoFinestra& contesto) { return new Q_ImpDDT(contesto); });
    registra(kFinestraFrmVARDDT,
             [](const ContestoFinestra& contesto) { return new FrmVARDDT(contesto); });
}
