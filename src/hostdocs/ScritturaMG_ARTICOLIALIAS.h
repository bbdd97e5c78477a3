#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdocs/EsitoScrittura.h"

namespace ImportListini {

// A barcode alias of an article (MG_ARTICOLIALIAS, 31 columns): variant 1, alias 1, type "05".
// Salta 1 when the row was refused, with the report for the caller to show (riportaEsito).
EsitoScrittura INSERT_MG_ARTICOLIALIAS(const ContestoHost& contesto, const QString& Cod_A,
                                       const QString& barcode);

// Whether any article already has the barcode as an alias: Esito 0 yes, 1 no, kErroreDb after
// the reported error.
qint16 Leggi_ID_MG_ARTICOLIALIAS(const ContestoHost& contesto, const QString& barcode);

} // namespace ImportListini
