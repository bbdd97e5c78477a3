#pragma once

// The price-list import as the import run drives it: the file check, its log and the engine over
// the state the window read (the articles of today's list; the engine logs nothing of its own).

#include "exchange/CorsaImport.h"
#include "exchange/price_list_import/ImportListini.h"

extern const ImportDiStato<StatoImportListini> kImportListini;
