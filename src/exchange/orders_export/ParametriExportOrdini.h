#pragma once

// Record "018" of XX_PAR_EXPORT: the parameters of the orders export.

#include "exchange/ParametriOrdini.h"

inline const QString kRecordExportOrdini = QStringLiteral("018");

// The rows the window inserts when its record is missing.
VettoreParametri predefinitoExportOrdini();
// Boxes 1 to 10 all filled, the extension beginning with ".".
ControlloParametriOrdini controllaExportOrdini(const VettoreParametri& caselle);
