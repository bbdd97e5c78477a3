#pragma once

// The one-line description of the movement row being examined: the status panel's text and
// the reference the run log's messages quote.
//
//   Prepara_Riga_Pannello(riga)  // " Articolo <OLIOSF>. Doc.n. 15 del 03/03/2025 Tipo Doc ACO"

#include "oil/register/MovimentoOlio.h"

#include <QString>

namespace Olio {

QString Prepara_Riga_Pannello(const MovimentoOlio& riga);

} // namespace Olio
