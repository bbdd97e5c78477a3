#pragma once

#include <QString>

// A text of the tests as written, accented letters included.
inline QString k(const char* testo) {
    return QString::fromUtf8(testo);
}

// A date box with nothing typed in it.
inline const QString kCasellaDataVuota = QStringLiteral("  /  /    ");
