#pragma once

// The oil checks of "&Genera Movimenti", after the common ones and before the posting. They
// read the operation value, ask their questions through contesto.dialoghi and write back into
// it what the posting takes: the origin types of the load and unload articles (Origini_Olio,
// emptied first) and, when every check passed, the notes as line 1 of each side of the
// annotation store (emptied first).
//
//   controlli.Cmd_OK_Olio = [&](DatiOperazioneCantina& op) {
//       const EsitoValidazioneCantina e = Cmd_OK_Olio(contestoHost(contesto), op);
//       if (e.fermata() && !e.fuoco.isEmpty()) vaiA(e.fuoco);
//       return e.stop;
//   };

#include "cellar/validation/DatiOperazioneCantina.h"
#include "cellar/validation/EsitoValidazione.h"
#include "hostdb/ContestoHost.h"

// Nothing is written to the database. A reader's database error (shown as it comes back)
// stops the validation without a focus.
EsitoValidazioneCantina Cmd_OK_Olio(const ContestoHost& contesto, DatiOperazioneCantina& op);

// Whether an oil operation code (three characters as stored, "T1 ") is in a list of 3-character
// cells such as Codici_Vasi_Uguali. An empty code is in none.
bool codiceInLista(const QString& codice, const QString& lista);
