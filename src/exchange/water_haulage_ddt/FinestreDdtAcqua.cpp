/*
 * Hands the registrar a factory that builds a new FrmVARDDT under the key kFinestraFrmVARDDT.
 */
#include "exchange/water_haulage_ddt/FinestreDdtAcqua.h"

#include "exchange/water_haulage_ddt/FrmVARDDT.h"

void registraFinestreDdtAcqua(const RegistraFinestra& registra) {
    registra(kFinestraFrmVARDDT,
             [](const ContestoFinestra& contesto) { return new FrmVARDDT(contesto); });
}
