#pragma once

#include <QString>

// The printed flags of a bottling movement row: never printed, and printed on the bottling
// register.
inline const QString kFlagImbNonStampata = QString(15, u'0');
inline const QString kFlagImbStampata = QStringLiteral("01") + QString(13, u'0');
