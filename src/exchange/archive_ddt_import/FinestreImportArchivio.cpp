/*
 * Registers a factory that makes a new import window from the context it is given.
 */
#include "exchange/archive_ddt_import/FinestreImportArchivio.h"

#include "exchange/archive_ddt_import/Q_ImpBTz.h"

void registraFinestreImportArchivio(const RegistraFinestra& registra) {
    registra(kFinestraQ_ImpBTz,
             [](const ContestoFinestra& contesto) { return new Q_ImpBTz(contesto); });
}
