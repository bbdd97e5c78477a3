/*
 * Registers kFinestraQ_ImpFFe with a factory that builds a new Q_ImpFFe from the given context.
 */
#include "exchange/invoice_import/FinestreImportFatture.h"

#include "exchange/invoice_import/Q_ImpFFe.h"

void registraFinestreImportFatture(const RegistraFinestra& registra) {
    registra(kFinestraQ_ImpFFe,
             [](const ContestoFinestra& contesto) { return new Q_ImpFFe(contesto); });
}
