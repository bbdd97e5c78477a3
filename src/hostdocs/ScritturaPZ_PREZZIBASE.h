#pragma once

#include "hostdb/ContestoHost.h"

namespace ImportConsorzio {
// The base price of an article in a price list (PZ_PREZZIBASE), depot "000", list row 1.
// Skip flag 1 when the row was refused (after the error report).
qint16 INSERT_PZ_PREZZIBASE(const ContestoHost& contesto, double prezzo, const QString& Cod_A,
                            const QString& listino);
} // namespace ImportConsorzio
