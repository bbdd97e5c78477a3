#pragma once

#include <QString>

// The routine the wine and the oil attributes of an article report their errors under.
inline const QString kRoutineRW_MG_ARTBASE = QStringLiteral("RW_MG_ARTBASE");
