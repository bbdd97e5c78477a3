#pragma once

#include <QString>

// The line break inside the oil messages.
inline const QString kCrLfOlio = QStringLiteral("\r\n");

// A count as the oil messages write it: a leading blank before a positive number.
inline QString contaNeiMessaggi(int numero) {
    return numero >= 0 ? u' ' + QString::number(numero) : QString::number(numero);
}
