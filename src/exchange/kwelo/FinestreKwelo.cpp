/*
 * Hands the caller's registra callback the factory that builds an ExpKweloE window.
 */
#include "exchange/kwelo/FinestreKwelo.h"

#include "exchange/kwelo/ExpKweloE.h"

void registraFinestreKwelo(const RegistraFinestra& registra) {
    registra(kFinestraExpKweloE,
             [](const ContestoFinestra& contesto) { return new ExpKweloE(contesto); });
}
