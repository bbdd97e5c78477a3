#pragma once

// The copies of an article document printed from a text template.

#include "prints/templates/state/ContestoFusione.h"

namespace StampeDocumenti {

// After a document made with Salta 0: with a text template, lines in the page buffer and
// Copie_Scambio above 0, writes the buffer Copie_Scambio - 1 times more (the printer turns the
// page after every Documenti_Per_Foglio prints when that is above 1) and empties it. true when
// the same document is to be made again (Ripeti_Documento 1 after the copies).
bool stampaCopieDocumento(AmbienteFusione& ambiente);

} // namespace StampeDocumenti
