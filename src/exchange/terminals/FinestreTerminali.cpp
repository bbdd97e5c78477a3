/*
 * Hands the given registry one factory for each of the two terminal windows, keyed by the name
 * constant that opens it.
 */
#include "exchange/terminals/FinestreTerminali.h"

#include "exchange/terminals/Q_V_IMEX.h"
#include "exchange/terminals/Q_V_TB_P.h"

void registraFinestreTerminali(const RegistraFinestra& registra) {
    registra(kFinestraQ_V_IMEX,
             [](const ContestoFinestra& contesto) { return new Q_V_IMEX(contesto); });
    registra(kFinestraQ_V_TB_P,
             [](const ContestoFinestra& contesto) { return new Q_V_TB_P(contesto); });
}
