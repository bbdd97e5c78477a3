#pragma once

#include "exchange/archive_ddt_import/DatiImportArchivio.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

// The master rows an archive DDT needs, on the writers of src/hostdocs, inside the caller's
// posting when one is open. Each leaves its failures for the caller to show (riporta).

namespace ImportArchivio {

// The party of the customer code Cod_Cli ("000123") in CA_ANAGRAFICHE and its history, from
// the record of that number in the customers' file: a file that cannot be read, or that lacks
// the record, writes nothing. Salta as nuovaAnagrafica gives it.
EsitoScrittura INSERT_CA_ANAGRAFICHE(const ContestoHost& contesto, const ClienteDaArchivio& dati,
                                     const QString& Cod_Cli);

// The customer ("C") of code Cod_Cli in CO_CLIFOR with its account, from the data of the DDT
// head; its summary and last-prices flags from its record of the customers' file, which must
// be readable. Salta as nuovoCliFor gives it.
EsitoScrittura INSERT_CO_CLIFOR(const ContestoHost& contesto, const ClienteDaArchivio& dati,
                                const QString& Cod_Cli);

// The base row of a new article in MG_ARTBASE. A missing unit is created first; when it
// cannot be, Msg becomes "Non è stato possibile caricare in CA_UM l'unità di misura <" + Un_M
// + ">" and nothing more is written. The VAT code is the row's, translated from the archive's
// three-digit codes: none for 0 (or an empty translation), else looked up and created when
// missing (a refused creation leaves its text in Msg, and the article is written all the
// same). Salta 1 when the article was not written.
EsitoScrittura INSERT_MG_ARTBASE(const ContestoHost& contesto, const QString& Cod_A,
                                 const QString& Un_M, const RigaArticoloArchivio& riga);

// The first variant row of the article in MG_ARTICOLI, the description the archive row's,
// cleaned as the archive texts are (upper case).
EsitoScrittura INSERT_MG_ARTICOLI(const ContestoHost& contesto, const QString& Cod_A,
                                  const QString& descrizioneRiga);

} // namespace ImportArchivio
