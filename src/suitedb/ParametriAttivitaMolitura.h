#pragma once

// Both milling parameter records, "012" and "013", as the milling windows open and save them.
//
//   auto aperti = apriParametriAttivitaMolitura(suite);   // nullopt: a record could not be made
//   if (aperti && aperti->creato) ...                     // a record was missing and made
//   salvaParametriAttivitaMolitura(suite, aperti->parametri);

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

// Reads both records, making a missing one empty once; nullopt when a record is still missing
// or could not be read (the failure reported once, by the reader or the writer).
std::optional<AperturaParametriMolitura> apriParametriAttivitaMolitura(ContestoSuite& contesto);

// Updates both records in one transaction: both or neither. false after a failure, reported
// once the transaction has rolled back.
bool salvaParametriAttivitaMolitura(ContestoSuite& contesto,
                                    const ParametriAttivitaMolitura& parametri);
