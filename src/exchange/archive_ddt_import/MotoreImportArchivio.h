#pragma once

// The archive DDT import as the import run drives it: the source check, the log and the engine
// over the state the window read.

#include "exchange/CorsaImport.h"
#include "exchange/archive_ddt_import/ImportDdtArchivio.h"

extern const ImportDiStato<StatoImportArchivio> kImportArchivio;
