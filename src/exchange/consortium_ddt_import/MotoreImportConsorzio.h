#pragma once

// The consortium DDT import as the import run drives it: the source check, the log and the
// engine over the state the window read; a checking pass that found errors refuses the whole
// source, its log opened for the user.

#include "exchange/CorsaImport.h"
#include "exchange/consortium_ddt_import/ImportDdtConsorzio.h"

extern const ImportDiStato<StatoImportConsorzio> kImportConsorzio;
