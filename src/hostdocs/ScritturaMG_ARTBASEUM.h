#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

// The unit row of an article in MG_ARTBASEUM: multipliers 1 and 1, not the main unit. Each
// gives Salta 1 when the row was refused, with the error report for the caller to show
// (riportaEsito).

namespace ImportArchivio {
EsitoScrittura INSERT_MG_ARTBASEUM(const ContestoHost& contesto, const QString& Cod_A,
                                   const QString& Um);
} // namespace ImportArchivio

namespace ImportFatture {
// The same writer as the archive's.
using ImportArchivio::INSERT_MG_ARTBASEUM;
} // namespace ImportFatture

namespace ImportConsorzio {
EsitoScrittura INSERT_MG_ARTBASEUM(const ContestoHost& contesto, const QString& Cod_A,
                                   const QString& Um);
} // namespace ImportConsorzio

namespace ImportWeb {
// The web DDT import writes the consortium's unit row, flg_produzione "0" included.
using ImportConsorzio::INSERT_MG_ARTBASEUM;
} // namespace ImportWeb

namespace ImportListini {
// The unit row of a price-list article: the same row without flg_produzione (11 columns).
EsitoScrittura INSERT_MG_ARTBASEUM(const ContestoHost& contesto, const QString& Cod_A,
                                   const QString& Um);
} // namespace ImportListini
