#pragma once

// The invoice import as the import run drives it: the source check, the log, the invoice file
// read and decoded into its lines (a file that cannot be read is reported, and the run finds no
// document), and the engine over them.

#include "exchange/CorsaImport.h"
#include "exchange/invoice_import/ImportFattureConsorzio.h"

extern const ImportDiStato<StatoImportFatture> kImportFatture;
