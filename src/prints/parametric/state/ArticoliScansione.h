#pragma once

// The articles of a walk as it selects them: a condition on MG_ARTBASE a ("" all of them) and
// its values.

#include "platform/Db.h"

#include <QString>

namespace StampeParametriche {

struct ArticoliScansione {
    QString condizione;
    Parametri valori;
};

} // namespace StampeParametriche
