#pragma once

// The wine checks of "&Genera Movimenti", after the common ones and before the posting.
// They read the operation value, ask their questions through contesto.dialoghi and write
// back into it what the window shows anew and the posting takes: quantities ("" becomes
// "0", corrected sums), Contr_0 and Contr_6, the notes, the annotation store and the ageing
// days (Giorni_Invecchiamento, stored by the posting).
//
//   controlli.Cmd_OK_Vino = [&](DatiOperazioneCantina& op) {
//       const EsitoValidazioneCantina e = Cmd_OK_Vino(contestoHost(contesto), op);
//       mostraCorrezioni(op); // Qta_0-2, Contr_0, Contr_6, Nota_0, Nota_1
//       if (e.fermata() && !e.fuoco.isEmpty()) vaiA(e.fuoco);
//       return e.stop;
//   };

#include "cellar/validation/DatiOperazioneCantina.h"
#include "cellar/validation/EsitoValidazione.h"
#include "hostdb/ContestoHost.h"

// Nothing is written to the database. A reader's database error (shown as it comes back)
// stops the validation without a focus.
EsitoValidazioneCantina Cmd_OK_Vino(const ContestoHost& contesto, DatiOperazioneCantina& op);

// The document type index of Lista_Parametri for an article frame of operation T: frame 0
// T; frame 1 T for 19, 20, 25, 23 for 21, else T + 1; frame 2 9 for 8, 15 for 10, 24 for 21,
// else T + 2.
int indiceTipoDocTelaio(int operazione, int telaio);
