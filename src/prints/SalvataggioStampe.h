#pragma once

#include "suitedb/ContestoSuite.h"
#include "suitedb/DefinizioneStampa.h"

#include <QString>

// Storing a print definition of a family, as the parametric and the template prints do.
namespace SalvataggioStampe {

// How a definition was stored.
enum class EsitoSalvataggio { Inserita, Sovrascritta, NonSalvata };
// The save step of the print windows: inserts the definition, or overwrites the stored one of
// the same name after asking. A failed read or write shows its error report and stores nothing;
// no success message is shown.
EsitoSalvataggio salvaDefinizione(ContestoSuite& suite, const QString& famiglia,
                                  const DefinizioneStampa& definizione);

} // namespace SalvataggioStampe
