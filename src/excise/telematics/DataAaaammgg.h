#pragma once

#include <QDate>
#include <QString>

// The date as the telematic records write it, yyyymmdd; "" for no date.
inline QString dataAaaammgg(const QDate& data) {
    return data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString();
}
