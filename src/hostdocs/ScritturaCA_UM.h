#pragma once

#include "hostdocs/EsitoScrittura.h"

// A unit of measure in CA_UM (its code also as description), on the common archives; inside
// the caller's posting when one is open.

namespace ImportArchivio {
// Salta 1 and the error report, as Msg and for the caller to show (riportaEsito), when the
// row is refused.
EsitoScrittura INSERT_CA_UM(const ContestoHost& contesto, const QString& Un_M);
} // namespace ImportArchivio

namespace ImportFatture {
// The same writer as the archive's.
using ImportArchivio::INSERT_CA_UM;
} // namespace ImportFatture
