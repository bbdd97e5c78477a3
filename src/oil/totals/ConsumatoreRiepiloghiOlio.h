#pragma once

// Where the scans of a half-year summary run hand their rows: the movement summary's rows to
// its accumulation, each party's rows and end to the per-party summary, the page heading to
// the print. The register's own steps never reach a summary run: the date scan routes every
// row of a movement summary to its accumulation.

#include "oil/register/ConsumatoreRigheOlio.h"

namespace Olio {

class StampaRegistroOlio;

class ConsumatoreRiepiloghiOlio final : public ConsumatoreRigheOlio {
public:
    explicit ConsumatoreRiepiloghiOlio(StampaRegistroOlio& stampa) : stampa_(stampa) {}

    void Prepara_Intestazione(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi) override;
    void Elabora_X_Riep_Periodico_Mov(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                      const MovimentoOlio& riga,
                                      const ValoriScansioneOlio& valori) override;
    void Elabora_X_Riep_Periodico_Cli_For(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                          const MovimentoOlio& riga, qint16 categoria) override;
    void Stampa_Riepilogo_Periodico_Cli_For(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                            const QString& codice, const QString& tipo) override;

private:
    StampaRegistroOlio& stampa_;
};

} // namespace Olio
