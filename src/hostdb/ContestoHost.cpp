#include "hostdb/ContestoHost.h"

#include "shell/StatoSuite.h"

ContestoHost contestoHost(StatoSuite& stato) {
    return ContestoHost{stato.connessioni.azienda(),
                        stato.connessioni.comune(),
                        stato.parametri.Nome_Db_Azienda,
                        stato.parametri.Nome_Db_Comune,
                        stato.parametri.Azienda_Sel,
                        stato.Tipo_Lavoro,
                        stato.dialoghi};
}
