#pragma once

// What the excise windows share: the date format of their boxes, the tooltip of their field
// separator box and the fixed-pitch font of their lists.

#include <QFont>
#include <QString>

inline const QString kFormatoDataAccise = QStringLiteral("dd/MM/yyyy");

inline const QString kAiutoSeparatore =
    QStringLiteral("Numero del codice ascii del carattere utilizzato come separatore di campo nel "
                   "file Generato o stampato (consigliato 124 o 9)");

inline QFont carattereFisso() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    return f;
}
