/*
 * Forwards the callbacks of a scan to the free functions of the summaries and to the print,
 * holding no data of its own beyond the reference to that print, which must outlive it.
 */
#include "oil/totals/ConsumatoreRiepiloghiOlio.h"

#include "oil/register/StampaRegistroOlio.h"
#include "oil/totals/RiepiloghiPeriodiciOlio.h"

namespace Olio {

void ConsumatoreRiepiloghiOlio::Prepara_Intestazione(StatoRegistroOlio& stato,
                                                     ServiziRegistroOlio& servizi) {
    stampa_.Prepara_Intestazione(stato, servizi);
}

void ConsumatoreRiepiloghiOlio::Elabora_X_Riep_Periodico_Mov(StatoRegistroOlio& stato,
                                                             ServiziRegistroOlio& servizi,
                                                             const MovimentoOlio& riga,
                                                             const ValoriScansioneOlio& valori) {
    // Of the scan's values just the kind St and the document type travel on; the accumulation
    // takes the rest from the row and the state.
    Olio::Elabora_X_Riep_Periodico_Mov(stato, servizi, riga, valori.St, valori.Tp_Doc);
}

void ConsumatoreRiepiloghiOlio::Elabora_X_Riep_Periodico_Cli_For(StatoRegistroOlio& stato,
                                                                 ServiziRegistroOlio& servizi,
                                                                 const MovimentoOlio& riga,
                                                                 qint16 categoria) {
    // The Olio:: prefix is essential: the member has the same name and parameters, so an
    // unqualified call would call itself without end.
    Olio::Elabora_X_Riep_Periodico_Cli_For(stato, servizi, riga, categoria);
}

void ConsumatoreRiepiloghiOlio::Stampa_Riepilogo_Periodico_Cli_For(StatoRegistroOlio& stato,
                                                                   ServiziRegistroOlio& servizi,
                                                                   const QString& codice,
                                                                   const QString& tipo) {
    // The print is added here, since the scan knows just the party code and its type.
    Olio::Stampa_Riepilogo_Periodico_Cli_For(stato, servizi, stampa_, codice, tipo);
}

} // namespace Olio
