#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/DatiImport.h"
#include "hostdocs/EsitoScrittura.h"

// A new customer or supplier: its row in CO_CLIFOR and its account row in CO_CLIFOR_PIACONT,
// on the company connection, inside the caller's posting when one is open. Each gives Salta 0
// when the customer row was written (a refused account row leaves its report and Salta 0), 1
// when it was not. Every failure's report names INSERT_CO_CLIFOR and is left for the caller to
// show (riportaEsito).

namespace ImportArchivio {
// The customer ("C") of code Cod_Cli with the data of the DDT head; its summary and
// last-prices flags from its record of the customers' file, which must be readable.
EsitoScrittura INSERT_CO_CLIFOR(const ContestoHost& contesto, const ClienteDaArchivio& dati,
                                const QString& Cod_Cli);
} // namespace ImportArchivio

namespace ImportFatture {
// The party of kind testata.tipoCliFor with the data of the invoice head. Its account is
// contoCorrente; when that is empty and sottocontoRiepilogo is not, sottocontoRiepilogo, which
// then becomes contoCorrente too.
EsitoScrittura INSERT_CO_CLIFOR(const ContestoHost& contesto, const TestataFattura& testata,
                                const QString& Cod_Cli, QString& contoCorrente,
                                const QString& sottocontoRiepilogo);
} // namespace ImportFatture
