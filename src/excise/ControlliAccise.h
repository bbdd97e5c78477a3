#pragma once

// What the excise windows share: the tooltip of their field separator box.

#include <QString>

inline const QString kAiutoSeparatore =
    QStringLiteral("Numero del codice ascii del carattere utilizzato come separatore di campo nel "
                   "file Generato o stampato (consigliato 124 o 9)");
