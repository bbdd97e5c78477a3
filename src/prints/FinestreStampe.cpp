#include "prints/FinestreStampe.h"

void registraFinestreStampe(const RegistraFinestra& registra) {
    Q_UNUSED(registra);
}
