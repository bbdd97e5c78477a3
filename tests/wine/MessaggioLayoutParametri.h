#pragma once

#include <QString>

// The refusal of a print layout with empty or uneven fields and widths by the register
// parameter windows.
inline const QString kMessaggioLayoutParametri = QStringLiteral(
    "I campi non possono essere lasciati in bianco e devono essere della stessa lunghezza per "
    "ciascun tipo di stampa");
