#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/DatiImport.h"
#include "hostdocs/EsitoScrittura.h"

// A new party: its row in CA_ANAGRAFICHE and its history row in CA_ANAGRAFICHE_STO, on the
// common archives, inside the caller's posting when one is open. Each gives Salta 0 when the
// party row was written (a refused history row leaves its report and Salta 0), 1 when it was
// not. Every failure's report names INSERT_CA_ANAGRAFICHE and is left for the caller to show
// (riportaEsito); a failed counter read has shown its own.

namespace ImportArchivio {
// The party of the customer code Cod_Cli ("000123"), from the record of that number in the
// customers' file: a file that cannot be read, or that lacks the record, writes nothing.
EsitoScrittura INSERT_CA_ANAGRAFICHE(const ContestoHost& contesto, const ClienteDaArchivio& dati,
                                     const QString& Cod_Cli);
} // namespace ImportArchivio

namespace ImportFatture {
// The party of a line of the customers' file, under the code after the counter
// "CA_ANAGRAFICHE" of CA_PROGNUM, read under its lock in the caller's transaction on the
// company connection (required) and handed back in Cod_Cli; the counter is left to the caller
// to raise in the same transaction. A counter of 999999 or more (no code of six digits
// left), a missing counter row or a date that is not one write nothing.
EsitoScrittura INSERT_CA_ANAGRAFICHE(const ContestoHost& contesto, const ClienteDaFattura& cliente,
                                     const TestataFattura& testata, QString& Cod_Cli);
} // namespace ImportFatture
