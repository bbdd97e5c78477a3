/*
 * Hands the registrar one factory for each print window, keyed by its kFinestra constant. Nothing
 * is built at this point: a window comes into being when its factory is called with a context. A
 * new print window needs its header and its own call here.
 */
#include "prints/FinestreStampe.h"

#include "prints/parametric/windows/FrmZqQXSTAR.h"
#include "prints/parametric/windows/Par_STAR.h"
#include "prints/parametric/windows/Par_Stam.h"
#include "prints/templates/windows/FrmZqQXSTDO.h"
#include "prints/templates/windows/Input_Va.h"
#include "prints/templates/windows/Par_StDo.h"
#include "prints/templates/windows/Par_Sta2.h"

void registraFinestreStampe(const RegistraFinestra& registra) {
    // The lambdas capture nothing, so they can outlive this function. Each call makes a new window
    // and keeps no pointer to it.
    registra(kFinestraFrmZqQXSTAR,
             [](const ContestoFinestra& contesto) { return new FrmZqQXSTAR(contesto); });
    registra(kFinestraPar_STAR,
             [](const ContestoFinestra& contesto) { return new Par_STAR(contesto); });
    registra(kFinestraPar_Stam,
             [](const ContestoFinestra& contesto) { return new Par_Stam(contesto); });
    registra(kFinestraFrmZqQXSTDO,
             [](const ContestoFinestra& contesto) { return new FrmZqQXSTDO(contesto); });
    registra(kFinestraPar_StDo,
             [](const ContestoFinestra& contesto) { return new Par_StDo(contesto); });
    registra(kFinestraPar_Sta2,
             [](const ContestoFinestra& contesto) { return new Par_Sta2(contesto); });
    registra(kFinestraInput_Va,
             [](const ContestoFinestra& contesto) { return new Input_Va(contesto); });
}
