#pragma once

// Printer-command lines of text templates ("\" first).

#include "platform/Stampante.h"
#include "prints/templates/state/ContestoFusione.h"

#include <QString>

#include <optional>

namespace StampeDocumenti {

// Carries out the command of the line, which comes back in upper case: blank lines on any
// device; font size and styles, escape sequences, page breaks every n records, the end of the
// print job and the scale mode on the printer only. A printer failure is returned.
std::optional<ErroreStampa> Comandi_X_Stampante(AmbienteFusione& ambiente, QString& riga);

} // namespace StampeDocumenti
