/*
 * Ties each oil window's name to a function that builds that window, so code that opens one by
 * name needs no include of its class.
 */
#include "oil/FinestreOlio.h"

#include "core/ContestoFinestra.h"
#include "oil/FrmZqOLANAG.h"
#include "oil/FrmZqOLPROD.h"
#include "oil/Par_ROli.h"
#include "oil/Q_TB_OLI.h"
#include "oil/Qx_OlInS.h"
#include "oil/register/FrmZqRegOli.h"
#include "oil/telematic/Q_OlPaEx.h"

// The lambdas capture nothing, so they stay valid after this call returns. A window is built with
// new, and without a parent, only when its lambda runs, from the context handed over at that
// moment.
void registraFinestreOlio(const RegistraFinestra& registra) {
    registra(kFinestraQ_TB_OLI,
             [](const ContestoFinestra& contesto) { return new Q_TB_OLI(contesto); });
    registra(kFinestraPar_ROli,
             [](const ContestoFinestra& contesto) { return new Par_ROli(contesto); });
    registra(kFinestraQ_OlPaEx,
             [](const ContestoFinestra& contesto) { return new Q_OlPaEx(contesto); });
    registra(kFinestraFrmZqOLPROD,
             [](const ContestoFinestra& contesto) { return new FrmZqOLPROD(contesto); });
    registra(kFinestraFrmZqOLANAG,
             [](const ContestoFinestra& contesto) { return new FrmZqOLANAG(contesto); });
    registra(kFinestraQx_OlInS,
             [](const ContestoFinestra& contesto) { return new Qx_OlInS(contesto); });
    registra(kFinestraFrmZqRegOli,
             [](const ContestoFinestra& contesto) { return new FrmZqRegOli(contesto); });
}
