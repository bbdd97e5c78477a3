#pragma once

#include "hostdb/ContestoHost.h"
#include "tools/ListeFisse.h"

#include <QChar>
#include <QLocale>

// What the loading of a list works with besides the request: the connections and dialogs,
// the fixed lists and the decimal separator of the plain text of numbers.
struct AmbienteLista {
    ContestoHost host;
    ListeFisse liste = listeFisseSuite();
    QChar separatoreDecimale = QLocale().decimalPoint().at(0);
};
