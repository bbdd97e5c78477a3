#pragma once

// Both milling parameter records, "012" and "013", as the milling windows open and save them.
//
//   auto aperti = apriParametriAttivitaMolitura(suite);   // errore(): a record could not be made
//   if (aperti.trovato() && aperti.valore.creato) ...    // a record was missing and made
//   salvaParametriAttivitaMolitura(suite, aperti.valore.parametri);

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriDocumentiMolitura.h"
#include "suitedb/ParametriMolitura.h"

#include <optional>

struct ParametriAttivitaMolitura {
    ParametriDocumentiMolitura documenti; // "012"
    ParametriMolitura molitura;           // "013"
};

struct AperturaParametriMolitura {
    ParametriAttivitaMolitura parametri;
    bool creato = false; // "012" or "013" was missing and was made empty
};

// Reads both records, making a missing one empty once; Esito 1 when a record is still missing,
// or the failure of the reader or the writer, for the caller to report.
Lettura<AperturaParametriMolitura> apriParametriAttivitaMolitura(ContestoSuite& contesto);

// Updates both records in one transaction: both or neither. The failure, once the transaction
// has rolled back, for the caller to report.
std::optional<Fallimento>
salvaParametriAttivitaMolitura(ContestoSuite& contesto, const ParametriAttivitaMolitura& parametri);
