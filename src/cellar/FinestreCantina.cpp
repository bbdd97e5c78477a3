/*
 * Links the two cellar window names to factories that create a new window, from the context given,
 * at each call.
 */
#include "cellar/FinestreCantina.h"

#include "cellar/windows/ParRegPro.h"
#include "cellar/windows/Q_G_PROD.h"
#include "core/ContestoFinestra.h"

void registraFinestreCantina(const RegistraFinestra& registra) {
    registra(kFinestraParRegPro,
             [](const ContestoFinestra& contesto) { return new ParRegPro(contesto); });
    registra(kFinestraQ_G_PROD,
             [](const ContestoFinestra& contesto) { return new Q_G_PROD(contesto); });
}
