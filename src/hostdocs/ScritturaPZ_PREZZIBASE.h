#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

namespace ImportConsorzio {
// The base price of an article in a price list (PZ_PREZZIBASE), depot "000", list row 1.
// Salta 1 when the row was refused, with the error report for the caller to show
// (riportaEsito).
EsitoScrittura INSERT_PZ_PREZZIBASE(const ContestoHost& contesto, double prezzo,
                                    const QString& Cod_A, const QString& listino);
} // namespace ImportConsorzio

namespace ImportWeb {
using ImportConsorzio::INSERT_PZ_PREZZIBASE;
} // namespace ImportWeb

namespace ImportListini {
using ImportConsorzio::INSERT_PZ_PREZZIBASE;

// The list price (prz_listino) of the article's base price row, depot "000", list row 1, set
// to prezzo; no other column changes. Salta 1 with the report when the update fails or finds
// no row.
EsitoScrittura AGGIORNA_PZ_PREZZIBASE(const ContestoHost& contesto, double prezzo,
                                      const QString& Cod_A, const QString& listino);
} // namespace ImportListini
