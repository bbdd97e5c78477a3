#include "cellar/FinestreCantina.h"

#include "cellar/ParRegPro.h"
#include "core/ContestoFinestra.h"

void registraFinestreCantina(const RegistraFinestra& registra) {
    registra(kFinestraParRegPro,
             [](const ContestoFinestra& contesto) { return new ParRegPro(contesto); });
}
