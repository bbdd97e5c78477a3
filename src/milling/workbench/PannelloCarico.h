#pragma once

// The processing panel filled from one load of the list: the selected-document frame, the
// account, the processing of its olives, the stored milling data of a processed load or the
// parameters' proposals, the generated rows and the milling charge.

#include "hostdb/ContestoHost.h"
#include "milling/workbench/FinestraBanco.h"
#include "milling/workbench/PannelloMolitura.h"
#include "milling/workbench/RigaListaDoc.h"
#include "milling/workbench/StatoMolitura.h"

#include <QString>

namespace Molitura {

// linea is the text handed by the selection (the total of the selection at 62-69); riga the
// list line whose values are the keys, and whose article changes with the olive type.
void Scorpora_Riga(const ContestoHost& host, StatoMolitura& stato, PannelloMolitura& pannello,
                   const FinestraBanco& finestra, const QString& linea, RigaListaDoc& riga);

// Loads of these types give no pomace or water: their rows switched off.
void spegniSansaAcqua(PannelloMolitura& pannello);

} // namespace Molitura
