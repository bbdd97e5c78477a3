#include "hostdb/ContestoHost.h"

#include "core/ContestoFinestra.h"
#include "core/StatoSuite.h"

ContestoHost contestoHost(StatoSuite& stato, const QString& tipoLavoro) {
    return ContestoHost{stato.connessioni.azienda(),
                        stato.connessioni.comune(),
                        stato.parametri.Nome_Db_Azienda,
                        stato.parametri.Nome_Db_Comune,
                        stato.parametri.Azienda_Sel,
                        tipoLavoro,
                        stato.dialoghi};
}

ContestoHost contestoHost(const ContestoFinestra& finestra) {
    return contestoHost(finestra.stato(), finestra.tipoLavoro());
}
