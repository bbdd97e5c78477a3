/*
 * Ties each window key to a function that builds a new window from the context it is given at
 * opening time.
 */
#include "vessels/FinestreRecipienti.h"

#include "core/ContestoFinestra.h"
#include "vessels/Q_TB_REC.h"
#include "vessels/Q_VIS_CAN.h"

void registraFinestreRecipienti(const RegistraFinestra& registra) {
    registra(kFinestraQ_TB_REC,
             [](const ContestoFinestra& contesto) { return new Q_TB_REC(contesto); });
    registra(kFinestraQ_VIS_CAN,
             [](const ContestoFinestra& contesto) { return new Q_VIS_CAN(contesto); });
}
