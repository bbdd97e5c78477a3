#pragma once

// What a register run records about the rows and parties it handles: the printed mark of a
// row in a final print, the day's operation number of an article row and the sent state of a
// party. Marks and sent states go into the run's change set, written at the run's end.
//
//   Aggiorna_Num_Operazione(stato, riga);  // before the row is printed
//   Aggiorna_Stato_Stampato(stato, servizi, riga, valori.Riga_Scar);

#include "oil/register/MovimentoOlio.h"
#include "oil/register/RigaDiScarico.h"
#include "oil/register/ServiziRegistroOlio.h"
#include "oil/register/StatoRegistroOlio.h"

#include <QString>

#include <optional>

namespace Olio {

// Position PosInd of the row's printed flags as the run sees them, read as a number: 1 printed
// in final, 0 not (a non-digit reads 0).
int statoStampatoOlio(const StatoRegistroOlio& stato, const MovimentoOlio& riga);

// In a final print: "1" at PosInd of the row's flags, the other fourteen kept, into the
// change set; with it the unload rows the row carries (their flags read now). Any other
// print records nothing. The failure of a read, unreported.
std::optional<Fallimento>
Aggiorna_Stato_Stampato(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                        const MovimentoOlio& riga,
                        const std::optional<RigaDiScarico>& scarico = std::nullopt);

// An article row's operation number within its movement date: the first of a date takes
// Ult_Riga + 1, each further one the previous number + 1. Other rows leave it.
void Aggiorna_Num_Operazione(StatoRegistroOlio& stato, const MovimentoOlio& riga);

// A party's sent flag as the run sees it: its state in the change set, else val_campo_libero9
// read as a number, a Null flag 0 (Esito 1 when the party is missing); kErroreDb with the
// failure, unreported.
Lettura<qint16> statoInviatoParte(const StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                  const QString& codAnagra);

// In a final print, or a control print that checks the parties: the party's flag becomes 2
// from 0 and 3 from 1, in the change set. Otherwise nothing.
void Aggiorna_Stato_Esportato(StatoRegistroOlio& stato, const QString& codAna, qint16 vl);

} // namespace Olio
