/*
 * Gives the registry a factory that makes a new, parentless ExpFadi per call.
 */
#include "exchange/reinvoice/FinestreRifatturazione.h"

#include "exchange/reinvoice/ExpFadi.h"

void registraFinestreRifatturazione(const RegistraFinestra& registra) {
    registra(kFinestraExpFadi,
             [](const ContestoFinestra& contesto) { return new ExpFadi(contesto); });
}
