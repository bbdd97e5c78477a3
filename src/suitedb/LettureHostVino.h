#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>

// The host readers the wine-module upgrade needs, behind plain results.

// The sign of a stock cause ("+" a load): "" when the cause is missing or has no sign; the
// failure of the lookup for the caller to report.
Lettura<QString> segnoCausaleMagazzino(const ContestoHost& contesto, const QString& codiceCausale);

// Esito 0 the document type exists, 1 it does not, or the failure for the caller to report.
Lettura<bool> esisteTipoDocumentoHost(const ContestoHost& contesto, const QString& codice);
