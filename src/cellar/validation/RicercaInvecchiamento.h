#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>

// The ageing dates of a wine batch, read back from the cellar rows of its article: four slots
// of ten characters, start, suspension, resumption and end ("dd/mm/yyyy" or "0000000000").
//
//   const auto date = Ricerca_Inizio_Invecchiamento(contesto, Cod_Art_1, partita);
//   if (date.errore()) ... // reported; date.valore is forty "0"
//   const QString inizio = date.valore.mid(0, 10);
namespace InvecchiamentoPartita {
inline constexpr int kInizio = 0;
inline constexpr int kSospensione = 10;
inline constexpr int kRipresa = 20;
inline constexpr int kFine = 30;
inline constexpr int kLunghezzaSlot = 10;
} // namespace InvecchiamentoPartita

// The rows of the article whose batch (qta_campo_libero16) is the number of partita, newest
// first (within a date by movement and row number, descending), up to the latest start of
// ageing: each start, suspension, resumption or end (character 9 of the printed flags, "1" to
// "4") puts its date in its slot, an older row of the same event overwriting a newer one. A
// batch whose number is 0 or empty (no batch) gives forty "0" without reading; so does a
// batch without rows. Esito::kErroreDb and the failure, unreported, with forty "0".
Lettura<QString> Ricerca_Inizio_Invecchiamento(const ContestoHost& contesto,
                                               const QString& articolo, const QString& partita);
