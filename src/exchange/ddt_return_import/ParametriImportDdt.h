#pragma once

// Record "019" of XX_PAR_EXPORT: the parameters of the DDT return import.

#include "exchange/ParametriOrdini.h"

inline const QString kRecordImportDdt = QStringLiteral("019");

// The rows the window inserts when its record is missing.
VettoreParametri predefinitoImportDdt();
// Boxes 1 to 9 filled but the series (7).
ControlloParametriOrdini controllaImportDdt(const VettoreParametri& caselle);
