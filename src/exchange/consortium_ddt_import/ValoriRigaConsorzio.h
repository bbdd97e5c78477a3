#pragma once

// The values of a consortium line against the host columns they reach, checked before any
// posting.

#include "exchange/consortium_ddt_import/RigaConsorzio.h"

#include <QString>

namespace Consorzio {

// The first value of a line with a number that the host would refuse, or that is no number
// where the line needs one (a format, a vintage): its message naming the file, the line, the
// field and the value; "" when all are taken. The rows' values at the prices of the grid (box).
// After controlliFinali (the format taken).
QString valoreRifiutato(const Campi_Riga& campi, const BoxConsorzio& box, const QString& file,
                        int numeroRiga);

} // namespace Consorzio
