#pragma once

// The parties' data that the oil telematic files need, kept right in the common party
// master (CA_ANAGRAFICHE and its history CA_ANAGRAFICHE_STO).
//
//   const auto esito = importaSoggettiSian(host, fileCsv, cartellaLog, titolo, pannello);
//   const auto contati = marcaSoggettiSian(host);            // parties with a SIAN code
//   const auto allineati = allineaPartiteIvaSegnaposto(host); // "00000000000" removed

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/Fallimento.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace SoggettiSian {

// The SIAN subject code of a party, on its row and its history row in one transaction. 0
// written; 1 no party row (nothing written) or no history row (the party row stays
// written); Esito::kErroreDb and the failure under kRoutineAggiornaLocalita, unreported, for
// the caller to report once the transaction has rolled back: nothing written.
Lettura<bool> Aggiorna_CA_LOCALITA(const ContestoHost& contesto, const QString& codAnagra,
                                   const QString& codiceSian);

// VAT number (Null for an invalid QVariant or ""), check flag and sent state of the party's
// history rows; no history row is no error. The failure unreported, for the caller to report
// under kRoutineStorico.
inline const QString kRoutineStorico = QStringLiteral("Aggiorna_CA_ANAGRAFICHE_STO");
DbError Aggiorna_CA_ANAGRAFICHE_STO(const ContestoHost& contesto, const QString& codAnagra,
                                    const QVariant& partitaIva, int flag, int stato);

} // namespace SoggettiSian

inline const QString kFileSoggettiSian = QStringLiteral("esportaDati.csv");
inline const QString kLogSoggettiSian = QStringLiteral("Export.Log");

// The import of the SIAN subject codes from the file exported by SIAN. Export.Log is made
// anew in cartellaLog (a link or another user's file under its name is refused); each party
// found gets its code with SoggettiSian::Aggiorna_CA_LOCALITA; the closing message (titled
// titolo) names the log. A database failure rolls that party back and stops the import.
// pannello shows the progress ("" clears it). The import shows its failures itself, in their
// place among its messages.
struct EsitoImportSoggettiSian {
    int aggiornate = 0; // parties updated
};
EsitoImportSoggettiSian importaSoggettiSian(const ContestoHost& contesto,
                                            const QString& fileSoggetti, const QString& cartellaLog,
                                            const QString& titolo,
                                            const std::function<void(const QString&)>& pannello);

// The number of parties a pass changed, and the failure that stopped it, unreported, for the
// caller to report.
struct ConteggioSoggettiSian {
    int numero = 0;
    std::optional<Fallimento> fallimento;
};

// Sets ind_dom_diverso to 9 on every party whose sig_tel2_fis holds a code; their number.
ConteggioSoggettiSian marcaSoggettiSian(const ContestoHost& contesto);

// Removes the placeholder VAT number "00000000000" from the parties not yet sent (state 0 or
// 1): an Italian party loses it, and with flag 1 also the flag and is marked sent; a foreign
// one with flag 1 keeps it and loses the flag, marked sent. Each party with its history rows
// in one transaction. The number of parties changed; after a failure that party stays as it
// was.
ConteggioSoggettiSian allineaPartiteIvaSegnaposto(const ContestoHost& contesto);
