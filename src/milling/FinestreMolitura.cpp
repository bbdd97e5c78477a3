#include "milling/FinestreMolitura.h"

#include "milling/Par_ScaM.h"
#include "milling/parameters/PAR_RMOL.h"

void registraFinestreMolitura(const RegistraFinestra& registra) {
    registra(kFinestraPar_ScaM,
             [](const ContestoFinestra& contesto) { return new Par_ScaM(contesto); });
    registra(kFinestraPAR_RMOL,
             [](const ContestoFinestra& contesto) { return new PAR_RMOL(contesto); });
}
