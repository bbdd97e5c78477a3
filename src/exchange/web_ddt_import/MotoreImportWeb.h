#pragma once

// The web DDT import as the import run drives it: the source check, the log and the engine over
// the state the window read.

#include "exchange/CorsaImport.h"
#include "exchange/web_ddt_import/ImportDdtWeb.h"

extern const ImportDiStato<StatoImportWeb> kImportWeb;
