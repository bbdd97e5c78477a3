#pragma once

// The pairing of bulk unloads with the loads that carry them: the work record of an unload
// row, and the bulk row of the bill-of-materials unload that follows a packaging load.

#include "oil/register/MovimentoOlio.h"
#include "oil/register/RigaDiScarico.h"
#include "oil/register/ServiziRegistroOlio.h"
#include "oil/register/StatoRegistroOlio.h"

#include <optional>

namespace Olio {

// The work record of an unload row (riga with its head): origin columns of its article, the
// lot, the kind, the category row Ind_Cat, and the log text that reports it.
RigaDiScarico Salva_Riga_di_Scarico(const StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                    const MovimentoOlio& riga, const QString& tipoDoc,
                                    qint16 statoOlio, double quantita);

struct EsitoScaricoSfuso {
    qint16 Salta = 1; // 0 paired, 1 no bulk row in the movement
    std::optional<RigaDiScarico> riga;
    bool ok = true; // false after a database error, reported
};

// The first bulk-oil article row of the unload movement, quantity in kilograms (litres by
// the density). Every further bulk row of the movement is logged as dropped ("****" and its
// text), Ok_Errori 1. Nothing is marked here.
EsitoScaricoSfuso Esamina_MG_MOVMAGR_X_Scarico_Sfuso(StatoRegistroOlio& stato,
                                                     ServiziRegistroOlio& servizi,
                                                     qint32 numMovimento, const QString& tipoDoc);

// Logs a pending unload that no load takes ("****" and its text); Ok_Errori 1.
void Scarta_Riga_di_Scarico(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                            const RigaDiScarico& scarico);

} // namespace Olio
