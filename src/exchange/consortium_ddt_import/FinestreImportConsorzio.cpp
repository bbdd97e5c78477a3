/*
 * Binds the window name kFinestraQ_ImpBCo to a factory that builds a new Q_ImpBCo from its
 * context.
 */
#include "exchange/consortium_ddt_import/FinestreImportConsorzio.h"

#include "exchange/consortium_ddt_import/Q_ImpBCo.h"

void registraFinestreImportConsorzio(const RegistraFinestra& registra) {
    registra(kFinestraQ_ImpBCo,
             [](const ContestoFinestra& contesto) { return new Q_ImpBCo(contesto); });
}
