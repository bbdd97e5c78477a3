#pragma once

#include "hostdocs/DatiImport.h"
#include "hostdocs/EsitoScrittura.h"

class CacheLetture;

// The base row of a new article in MG_ARTBASE, with the unit it needs; on the company
// connection, inside the caller's posting when one is open.

namespace ImportArchivio {
// A missing unit is created first; when it cannot be, Msg becomes "Non è stato possibile
// caricare in CA_UM l'unità di misura <" + Un_M + ">" and nothing more is written. The VAT
// code is the row's, translated from the archive's three-digit codes: none for 0 (or an
// empty translation), else looked up and created when missing (a refused creation leaves its
// report in Msg, and the article is written all the same). Salta 1 when the article was not
// written. The reports of the writers called come back in Riporti, for the caller to show
// (riportaEsito).
EsitoScrittura INSERT_MG_ARTBASE(const ContestoHost& contesto, const QString& Cod_A,
                                 const QString& Un_M, const RigaArticoloArchivio& riga);
} // namespace ImportArchivio

namespace ImportFatture {
// Everything from the invoice line: a missing unit is created first; when it cannot be, the
// unit writer's message followed by ". Non è stato possibile caricare in CA_UM l'unità di
// misura <" + unit + ">". The VAT code is written as the line has it, also when empty, and
// neither looked up nor created here. Salta 0 and Msg "" when the article was written.
EsitoScrittura INSERT_MG_ARTBASE(const ContestoHost& contesto, const RigaArticoloFattura& riga);
} // namespace ImportFatture

namespace ImportConsorzio {
// A missing unit is not created: Salta 1 and the unit message, nothing written. A VAT code
// the host lacks is created first (a refused creation leaves its report in Msg, and the
// article is written all the same).
EsitoScrittura INSERT_MG_ARTBASE(const ContestoHost& contesto, const QString& C_Iva,
                                 const QString& Cod_A, const QString& Un_M, const QString& Des_Art,
                                 const QString& Con_Pa);
} // namespace ImportConsorzio

namespace ImportWeb {
// The web DDT import writes the consortium's article row: a missing unit refuses it, a VAT
// code the host lacks is created first.
using ImportConsorzio::INSERT_MG_ARTBASE;
} // namespace ImportWeb

namespace ImportListini {
// The price-list article, every column written, no revenue account. An empty Un_M becomes
// "N." and Des_Art is cut to its first 60 characters, both handed back. A unit missing from
// CA_UM gives Salta 1 and "Non esiste l'unità di misura <" + Un_M + ">", nothing written; the
// VAT code is written as given, never created. The unit is looked up through the run's cache
// when one is given.
EsitoScrittura INSERT_MG_ARTBASE(const ContestoHost& contesto, const QString& C_Iva,
                                 const QString& Cod_A, QString& Un_M, QString& Des_Art,
                                 CacheLetture* cache = nullptr);
} // namespace ImportListini
