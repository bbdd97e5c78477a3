#pragma once

// Where a scan hands each accepted row: the register, the half-year summaries, the control
// print and the telematic files. One implementation per print, which overrides the steps it
// takes part in (the others do nothing); a test one records instead of printing.

#include "oil/register/MovimentoOlio.h"
#include "oil/register/ServiziRegistroOlio.h"
#include "oil/register/StatoRegistroOlio.h"
#include "oil/register/ValoriScansioneOlio.h"

namespace Olio {

inline constexpr qint16 kRispostaExportAnnullato = 2;

class ConsumatoreRigheOlio {
public:
    virtual ~ConsumatoreRigheOlio() = default;

    // The page heading of the section a date scan starts.
    virtual void Prepara_Intestazione(StatoRegistroOlio& /*stato*/,
                                      ServiziRegistroOlio& /*servizi*/) {}
    // The register entry of the row (with its pending unload): its lines and, in a final run,
    // its marks; a summary-only run prints no line.
    virtual void Stampa_Riga_Registro(StatoRegistroOlio& /*stato*/,
                                      ServiziRegistroOlio& /*servizi*/,
                                      const MovimentoOlio& /*riga*/,
                                      const ValoriScansioneOlio& /*valori*/) {}
    virtual void Elabora_X_Riep_Periodico_Mov(StatoRegistroOlio& /*stato*/,
                                              ServiziRegistroOlio& /*servizi*/,
                                              const MovimentoOlio& /*riga*/,
                                              const ValoriScansioneOlio& /*valori*/) {}
    virtual void Elabora_X_Stampa_Controllo(StatoRegistroOlio& /*stato*/,
                                            ServiziRegistroOlio& /*servizi*/,
                                            const MovimentoOlio& /*riga*/,
                                            const ValoriScansioneOlio& /*valori*/) {}
    // The parties of the row's movement for the subjects file (valori.Lista_Soggetti).
    virtual void Verifica_X_Caricamento_ANAGFCTO(StatoRegistroOlio& /*stato*/,
                                                 ServiziRegistroOlio& /*servizi*/,
                                                 const MovimentoOlio& /*riga*/,
                                                 ValoriScansioneOlio& /*valori*/) {}
    // The operations-file record of the row; kRispostaExportAnnullato ends the scan. The
    // message is "" or the record's problems.
    virtual qint16 Prepara_Riga_OPERREGI(StatoRegistroOlio&, ServiziRegistroOlio&,
                                         const MovimentoOlio&, const ValoriScansioneOlio&,
                                         QString& messaggio) {
        messaggio.clear();
        return 0;
    }
    // Per-party scan: a row of the party, with its origin's category (Ex_Ori as a number).
    virtual void Elabora_X_Riep_Periodico_Cli_For(StatoRegistroOlio& /*stato*/,
                                                  ServiziRegistroOlio& /*servizi*/,
                                                  const MovimentoOlio& /*riga*/,
                                                  qint16 /*categoria*/) {}
    // Per-party scan: the summary of a party once its heads are over.
    virtual void Stampa_Riepilogo_Periodico_Cli_For(StatoRegistroOlio& /*stato*/,
                                                    ServiziRegistroOlio& /*servizi*/,
                                                    const QString& /*codice*/,
                                                    const QString& /*tipo*/) {}
    // Per-party scan: the reset after each party.
    virtual void Azzera_Dati_Elaborazione(StatoRegistroOlio& stato) {
        stato.Azzera_Dati_Elaborazione();
    }
};

} // namespace Olio
