/*
 * Registers a factory under kFinestraExpSykot; each call allocates a new window.
 */
#include "exchange/sykot/FinestreSykot.h"

#include "exchange/sykot/ExpSykot.h"

void registraFinestreSykot(const RegistraFinestra& registra) {
    registra(kFinestraExpSykot,
             [](const ContestoFinestra& contesto) { return new ExpSykot(contesto); });
}
