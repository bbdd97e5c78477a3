#pragma once

// The three scans of the oil register: each one ordered join of the period's movement heads
// and rows, streamed, the period bound as dates on the movement date. Every row goes through
// the filter and then to the consumer of the print.

#include "oil/register/ConsumatoreRigheOlio.h"
#include "oil/register/FiltroRigheOlio.h"
#include "platform/Fallimento.h"

#include <optional>

namespace Olio {

struct EsitoScansioneOlio {
    qint16 Salta = 0;       // the last answer of the head or row filter
    bool annullata = false; // the user cancelled the export: the scan ended at that row
    std::optional<Fallimento> fallimento; // the database error that ended the scan
};

// The filter's answer for a row (0 accepted, 1 skipped): each of its steps, what a step could
// not read or write and then its warnings shown before the next step.
qint16 Filtra_Riga(FiltroRigheOlio& filtro, StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                   MovimentoOlio& riga, ValoriScansioneOlio& valori);

// By date and movement number (Tipo_Ordinamento 1).
EsitoScansioneOlio Esamina_MG_MOVMAGR(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                      FiltroRigheOlio& filtro, ConsumatoreRigheOlio& consumatore);
// By date, time and movement number (any other Tipo_Ordinamento).
EsitoScansioneOlio Esamina_x_DATA_ORA(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                      FiltroRigheOlio& filtro, ConsumatoreRigheOlio& consumatore);
// By supplier or customer, for the per-party summaries.
EsitoScansioneOlio Esamina_MG_MOVMAGT(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                      FiltroRigheOlio& filtro, ConsumatoreRigheOlio& consumatore);

} // namespace Olio
