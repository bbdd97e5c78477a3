/*
 * Registers the excise windows, each under its own name constant with a function that creates it.
 * Registering builds no window: a lambda runs only when it is called with a context, and it
 * returns a new window as a raw pointer that it does not keep, so its lifetime is up to the
 * receiver.
 */
#include "excise/FinestreAccise.h"

#include "core/ContestoFinestra.h"
#include "excise/daa/FrmRIEDAA.h"
#include "excise/parameters/Par_Exp1.h"
#include "excise/parameters/Pro_Acc.h"
#include "excise/rates/TbAccise.h"
#include "excise/register/FrmTrCom.h"
#include "excise/register/Rie_Acc.h"

void registraFinestreAccise(const RegistraFinestra& registra) {
    registra(kFinestraPar_Exp1,
             [](const ContestoFinestra& contesto) { return new Par_Exp1(contesto); });
    registra(kFinestraPro_Acc,
             [](const ContestoFinestra& contesto) { return new Pro_Acc(contesto); });
    registra(kFinestraTbAccise,
             [](const ContestoFinestra& contesto) { return new TbAccise(contesto); });
    registra(kFinestraFrmTrCom,
             [](const ContestoFinestra& contesto) { return new FrmTrCom(contesto); });
    registra(kFinestraRie_Acc,
             [](const ContestoFinestra& contesto) { return new Rie_Acc(contesto); });
    registra(kFinestraFrmRIEDAA,
             [](const ContestoFinestra& contesto) { return new FrmRIEDAA(contesto); });
}
