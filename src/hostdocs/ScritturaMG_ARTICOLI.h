#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

// The first variant row of an article in MG_ARTICOLI (prg_art 1). Each gives Salta 1 when the
// row was refused, with the error report for the caller to show (riportaEsito).

namespace ImportArchivio {
// The description is the archive row's, cleaned as the archive texts are (upper case).
EsitoScrittura INSERT_MG_ARTICOLI(const ContestoHost& contesto, const QString& Cod_A,
                                  const QString& descrizioneRiga);
} // namespace ImportArchivio

namespace ImportFatture {
// Des_Art cut to its first 60 characters.
EsitoScrittura INSERT_MG_ARTICOLI(const ContestoHost& contesto, const QString& Cd_Art,
                                  const QString& Des_Art);
} // namespace ImportFatture

namespace ImportConsorzio {
EsitoScrittura INSERT_MG_ARTICOLI(const ContestoHost& contesto, const QString& Cod_A,
                                  const QString& Des_Art);
} // namespace ImportConsorzio

namespace ImportWeb {
using ImportConsorzio::INSERT_MG_ARTICOLI;
} // namespace ImportWeb

namespace ImportListini {
// The price-list import writes the same variant row as the consortium.
using ImportConsorzio::INSERT_MG_ARTICOLI;
} // namespace ImportListini
