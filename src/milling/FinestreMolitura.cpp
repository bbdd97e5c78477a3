#include "milling/FinestreMolitura.h"

#include "milling/Par_ScaM.h"

void registraFinestreMolitura(const RegistraFinestra& registra) {
    registra(kFinestraPar_ScaM,
             [](const ContestoFinestra& contesto) { return new Par_ScaM(contesto); });
}
