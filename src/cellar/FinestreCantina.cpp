#include "cellar/FinestreCantina.h"

#include "core/ContestoFinestra.h"

void registraFinestreCantina(const RegistraFinestra& registra) {
    (void)registra;
}
