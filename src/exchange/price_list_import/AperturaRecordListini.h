#pragma once

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"

#include <optional>

// The record as the window opens it; a missing "025" is inserted with the import's settings of
// "022" when that holds them, else with the defaults. nullopt when it cannot be read (reported).
std::optional<VettoreParametri> apriRecordImportListini(ContestoSuite& contesto);
