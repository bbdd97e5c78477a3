#pragma once

#include <QString>

// A date as the oil windows and register write it.
inline const QString kFormatoDataOlio = QStringLiteral("dd/MM/yyyy");
