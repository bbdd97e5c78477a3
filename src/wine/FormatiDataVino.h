#pragma once

#include <QString>

// The date a register window's box holds for no date.
inline const QString kDataZeroVino = QStringLiteral("00/00/0000");
