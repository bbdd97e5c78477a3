#include "exchange/orders/FinestreOrdini.h"

#include "exchange/orders/FrmVARDDT.h"

void registraFinestreOrdini(const RegistraFinestra& registra) {
    registra(kFinestraFrmVARDDT,
             [](const ContestoFinestra& contesto) { return new FrmVARDDT(contesto); });
}
