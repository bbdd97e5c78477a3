#pragma once

#include "core/ParametriCondivisi.h"
#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <optional>

// The record as the window opens it; a missing "025" is inserted with the import's settings of
// "022" when that holds them, else with the defaults. The failure for the window to report
// when it cannot be read.
Lettura<VettoreParametri> apriRecordImportListini(ContestoSuite& contesto);
