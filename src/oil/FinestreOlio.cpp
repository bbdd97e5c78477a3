#include "oil/FinestreOlio.h"

#include "core/ContestoFinestra.h"
#include "oil/Par_ROli.h"
#include "oil/Q_TB_OLI.h"
#include "oil/telematic/Q_OlPaEx.h"

void registraFinestreOlio(const RegistraFinestra& registra) {
    registra(kFinestraQ_TB_OLI,
             [](const ContestoFinestra& contesto) { return new Q_TB_OLI(contesto); });
    registra(kFinestraPar_ROli,
             [](const ContestoFinestra& contesto) { return new Par_ROli(contesto); });
    registra(kFinestraQ_OlPaEx,
             [](const ContestoFinestra& contesto) { return new Q_OlPaEx(contesto); });
}
