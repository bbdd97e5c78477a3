/*
 * Registers a factory that creates a new Q_ImOlwka from the context it receives.
 */
#include "exchange/web_ddt_import/FinestreImportWeb.h"

#include "exchange/web_ddt_import/Q_ImOlwka.h"

void registraFinestreImportWeb(const RegistraFinestra& registra) {
    registra(kFinestraQ_ImOlwka,
             [](const ContestoFinestra& contesto) { return new Q_ImOlwka(contesto); });
}
