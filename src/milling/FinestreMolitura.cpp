/*
 * Hands the registration function one name and one factory for each milling window, so that
 * windows can be opened by name without their callers knowing the classes.
 */
#include "milling/FinestreMolitura.h"

#include "milling/Par_ScaM.h"
#include "milling/parameters/PAR_RMOL.h"
#include "milling/register/FrmRegMoli.h"
#include "milling/register/Par_Riep.h"
#include "milling/workbench/FrmGDDT.h"
#include "milling/workbench/Frm_Temp.h"

// No window is built here: each factory runs when it is called, and returns a new window made from
// that call's context.
void registraFinestreMolitura(const RegistraFinestra& registra) {
    registra(kFinestraPar_ScaM,
             [](const ContestoFinestra& contesto) { return new Par_ScaM(contesto); });
    registra(kFinestraPAR_RMOL,
             [](const ContestoFinestra& contesto) { return new PAR_RMOL(contesto); });
    registra(kFinestraFrmRegMoli,
             [](const ContestoFinestra& contesto) { return new FrmRegMoli(contesto); });
    registra(kFinestraPar_Riep,
             [](const ContestoFinestra& contesto) { return new Par_Riep(contesto); });
    registra(kFinestraFrmGDDT,
             [](const ContestoFinestra& contesto) { return new FrmGDDT(contesto); });
    registra(kFinestraFrm_Temp,
             [](const ContestoFinestra& contesto) { return new Frm_Temp(contesto); });
}
