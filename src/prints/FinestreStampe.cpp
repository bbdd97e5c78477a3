#include "prints/FinestreStampe.h"

#include "prints/parametric/FrmZqQXSTAR.h"

void registraFinestreStampe(const RegistraFinestra& registra) {
    registra(kFinestraFrmZqQXSTAR,
             [](const ContestoFinestra& contesto) { return new FrmZqQXSTAR(contesto); });
}
