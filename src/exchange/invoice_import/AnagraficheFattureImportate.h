#pragma once

#include "exchange/invoice_import/DatiFattureImportate.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

// The master rows an imported invoice needs, on the writers of src/hostdocs, inside the
// caller's posting when one is open. Each leaves its failures for the caller to show
// (riporta).

namespace ImportFatture {

// The party of a line of the customers' file in CA_ANAGRAFICHE and its history, under the
// code after the counter "CA_ANAGRAFICHE" of CA_PROGNUM, read under its lock in the caller's
// transaction on the company connection (required) and handed back in Cod_Cli; the counter is
// left to the caller to raise in the same transaction. A counter of 999999 or more (no code of
// six digits left), a missing counter row or a date that is not one write nothing. Salta as
// nuovaAnagrafica gives it.
EsitoScrittura INSERT_CA_ANAGRAFICHE(const ContestoHost& contesto, const ClienteDaFattura& cliente,
                                     const TestataFattura& testata, QString& Cod_Cli);

// The party of kind testata.tipoCliFor in CO_CLIFOR with the data of the invoice head. Its
// account is contoCorrente; when that is empty and sottocontoRiepilogo is not,
// sottocontoRiepilogo, which then becomes contoCorrente too. Salta as nuovoCliFor gives it.
EsitoScrittura INSERT_CO_CLIFOR(const ContestoHost& contesto, const TestataFattura& testata,
                                const QString& Cod_Cli, QString& contoCorrente,
                                const QString& sottocontoRiepilogo);

// The base row of a new article in MG_ARTBASE, everything from the invoice line: a missing
// unit is created first; when it cannot be, the unit writer's message followed by ". Non è
// stato possibile caricare in CA_UM l'unità di misura <" + unit + ">". The VAT code is written
// as the line has it, also when empty, and neither looked up nor created here. Salta 0 and Msg
// "" when the article was written.
EsitoScrittura INSERT_MG_ARTBASE(const ContestoHost& contesto, const RigaArticoloFattura& riga);

// The first variant row of the article in MG_ARTICOLI, Des_Art cut to its first 60
// characters.
EsitoScrittura INSERT_MG_ARTICOLI(const ContestoHost& contesto, const QString& Cd_Art,
                                  const QString& Des_Art);

} // namespace ImportFatture
