#pragma once

#include <QString>

// Shown when a final print finds its register's progress row changed by another workstation
// since the print began: nothing of the print is stored.
inline const QString kRegistroMossoAltrove = QStringLiteral(
    "Il registro è stato stampato nel frattempo da un'altra postazione. Ripetere la stampa.");
