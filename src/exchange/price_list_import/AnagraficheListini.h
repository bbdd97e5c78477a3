#pragma once

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdocs/EsitoScrittura.h"

// The master rows of a price-list article that the import writes its own way, on the company
// connection inside the caller's posting. Each gives Salta 1 when its row was refused, with the
// report for the caller to show (riporta).

namespace ImportListini {

// The price-list article in MG_ARTBASE, every column written, no revenue account. An empty
// Un_M becomes "N." and Des_Art is cut to its first 60 characters, both handed back. A unit
// missing from CA_UM gives Salta 1 and "Non esiste l'unità di misura <" + Un_M + ">", nothing
// written; the VAT code is written as given, never created. The unit is looked up through the
// run's cache when one is given.
EsitoScrittura INSERT_MG_ARTBASE(const ContestoHost& contesto, const QString& C_Iva,
                                 const QString& Cod_A, QString& Un_M, QString& Des_Art,
                                 CacheLetture* cache = nullptr);

// The unit row of a price-list article in MG_ARTBASEUM: the common unit row without
// flg_produzione (11 columns).
EsitoScrittura INSERT_MG_ARTBASEUM(const ContestoHost& contesto, const QString& Cod_A,
                                   const QString& Um);

// The list price (prz_listino) of the article's base price row, depot "000", list row 1, set
// to prezzo; no other column changes. Salta 1 with the failure when the update fails or finds
// no row.
EsitoScrittura AGGIORNA_PZ_PREZZIBASE(const ContestoHost& contesto, double prezzo,
                                      const QString& Cod_A, const QString& listino);

// A barcode alias of an article (MG_ARTICOLIALIAS, 31 columns): variant 1, alias 1, type "05".
EsitoScrittura INSERT_MG_ARTICOLIALIAS(const ContestoHost& contesto, const QString& Cod_A,
                                       const QString& barcode);

// Whether any article already has the barcode as an alias: Esito 0 yes, 1 no, or the failure
// for the caller to report.
Lettura<bool> Leggi_ID_MG_ARTICOLIALIAS(const ContestoHost& contesto, const QString& barcode);

} // namespace ImportListini
