/*
 * Binds each wine window name to a factory that builds the window from the ContestoFinestra passed
 * to it. The lambdas capture nothing, so that context is all a window gets from outside, and each
 * call makes a new window whose pointer goes to the caller.
 */
#include "wine/FinestreVino.h"

#include "core/ContestoFinestra.h"
#include "wine/bottling/FrmZqRegImb.h"
#include "wine/bottling/Par_RImb.h"
#include "wine/master/FrmZqQXPROD.h"
#include "wine/master/L_Mipaaf.h"
#include "wine/master/Q_TB_VIN.h"
#include "wine/master/TB_MIPAAF.h"
#include "wine/register/FrmRegcom.h"
#include "wine/register/Par_RCom.h"
#include "wine/telematic/PvMIPAAF.h"

void registraFinestreVino(const RegistraFinestra& registra) {
    registra(kFinestraQ_TB_VIN,
             [](const ContestoFinestra& contesto) { return new Q_TB_VIN(contesto); });
    registra(kFinestraFrmZqQXPROD,
             [](const ContestoFinestra& contesto) { return new FrmZqQXPROD(contesto); });
    registra(kFinestraPar_RCom,
             [](const ContestoFinestra& contesto) { return new Par_RCom(contesto); });
    registra(kFinestraFrmRegcom,
             [](const ContestoFinestra& contesto) { return new FrmRegcom(contesto); });
    registra(kFinestraPvMIPAAF,
             [](const ContestoFinestra& contesto) { return new PvMIPAAF(contesto); });
    registra(kFinestraTB_MIPAAF,
             [](const ContestoFinestra& contesto) { return new TB_MIPAAF(contesto); });
    registra(kFinestraL_Mipaaf,
             [](const ContestoFinestra& contesto) { return new L_Mipaaf(contesto); });
    registra(kFinestraPar_RImb,
             [](const ContestoFinestra& contesto) { return new Par_RImb(contesto); });
    // The factory that can yield no window: when caricata() answers false, the object is deleted
    // here, as nobody else has its pointer yet, and the caller gets nullptr. The return type is
    // spelled out because FrmZqRegImb* and nullptr would not deduce to one type.
    registra(kFinestraFrmZqRegImb, [](const ContestoFinestra& contesto) -> QWidget* {
        auto* finestra = new FrmZqRegImb(contesto);
        if (finestra->caricata())
            return finestra;
        delete finestra;
        return nullptr;
    });
}
