#include "prints/FinestreStampe.h"

#include "prints/parametric/FrmZqQXSTAR.h"
#include "prints/parametric/Par_STAR.h"
#include "prints/parametric/Par_Stam.h"
#include "prints/templates/FrmZqQXSTDO.h"

void registraFinestreStampe(const RegistraFinestra& registra) {
    registra(kFinestraFrmZqQXSTAR,
             [](const ContestoFinestra& contesto) { return new FrmZqQXSTAR(contesto); });
    registra(kFinestraPar_STAR,
             [](const ContestoFinestra& contesto) { return new Par_STAR(contesto); });
    registra(kFinestraPar_Stam,
             [](const ContestoFinestra& contesto) { return new Par_Stam(contesto); });
    registra(kFinestraFrmZqQXSTDO,
             [](const ContestoFinestra& contesto) { return new FrmZqQXSTDO(contesto); });
}
