/*
 * Registers a factory that allocates a new Ex_Vaspe, without parent, on each call.
 */
#include "exchange/open_items/FinestreRaccoltaPartite.h"

#include "exchange/open_items/Ex_Vaspe.h"

void registraFinestreRaccoltaPartite(const RegistraFinestra& registra) {
    registra(kFinestraEx_Vaspe,
             [](const ContestoFinestra& contesto) { return new Ex_Vaspe(contesto); });
}
