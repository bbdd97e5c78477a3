#pragma once

#include "hostdb/ContestoHost.h"

#include <QString>

#include <optional>

// The host readers the wine-module upgrade needs, behind plain results.

// The sign of a stock cause ("+" a load): "" when the cause is missing or has no sign;
// nullopt after a database error, already reported.
std::optional<QString> segnoCausaleMagazzino(const ContestoHost& contesto,
                                             const QString& codiceCausale);

// 0 the document type exists, 1 it does not, any other value a reported database error.
int esisteTipoDocumentoHost(const ContestoHost& contesto, const QString& codice);
