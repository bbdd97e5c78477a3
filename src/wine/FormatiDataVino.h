#pragma once

#include <QDate>
#include <QString>

// A date as the wine windows and registers write it.
inline const QString kFormatoDataVino = QStringLiteral("dd/MM/yyyy");

// The date a register window's box holds for no date.
inline const QString kDataZeroVino = QStringLiteral("00/00/0000");

// "yyyymmdd" of a date, "" when Null.
inline QString aaaammggDellaData(const QDate& data) {
    return data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString();
}
