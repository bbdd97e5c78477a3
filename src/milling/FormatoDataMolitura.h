#pragma once

#include <QString>

// A date as the milling windows, runs and registers write it.
inline const QString kFormatoDataMolitura = QStringLiteral("dd/MM/yyyy");
