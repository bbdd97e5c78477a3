#pragma once

#include <QString>

// The date a box or a parameter record holds for no date.
inline const QString kDataZero = QStringLiteral("00/00/0000");
// The text of an empty date box: the mask with blanks.
inline const QString kMascheraDataVuota = QStringLiteral("  /  /    ");
