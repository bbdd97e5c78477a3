/*
 * Registers a factory per interest window under its name constant; each call allocates a new
 * window from its context.
 */
#include "interest/FinestreInteressi.h"

#include "interest/FrmCINT.h"
#include "interest/Par_Int.h"

void registraFinestreInteressi(const RegistraFinestra& registra) {
    registra(kFinestraFrmCINT,
             [](const ContestoFinestra& contesto) { return new FrmCINT(contesto); });
    registra(kFinestraPar_Int,
             [](const ContestoFinestra& contesto) { return new Par_Int(contesto); });
}
