/*
 * Gathers both connections and both database names from StatoSuite into a ContestoHost, then picks
 * the connection for the common tables. archiviComuni() makes that choice; the table name and the
 * lock follow it, so a statement and its connection agree.
 */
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

Db& ContestoHost::archiviComuni() const {
    if (nomeDbAzienda == nomeDbComune || azienda.inTransazione())
        return azienda;
    return comune;
}

bool ContestoHost::comuneDallAzienda() const {
    // Compares addresses, so with different names it also holds when both references are the same
    // connection and no transaction is open.
    return nomeDbAzienda != nomeDbComune && &archiviComuni() == &azienda;
}

QString ContestoHost::tabellaComune(const QString& tabella) const {
    if (!comuneDallAzienda())
        return tabella;
    return azienda.dialetto().tabellaComune(nomeDbAzienda, nomeDbComune, tabella);
}

DbError ContestoHost::bloccaRisorsaComune(const QString& nome) const {
    return archiviComuni().bloccaRisorsa(nome, comuneDallAzienda() ? nomeDbComune : QString());
}

Db& ContestoHost::connessioneDelleSegnalazioni() const {
    // When both are inside a transaction, the company one wins.
    return !azienda.inTransazione() && comune.inTransazione() ? comune : azienda;
}
