#pragma once

#include "hostdb/ContestoHost.h"

#include <QChar>
#include <QLocale>

// What the loading of a list works with besides the request: the connections and dialogs
// and the decimal separator of the plain text of numbers.
struct AmbienteLista {
    ContestoHost host;
    QChar separatoreDecimale = QLocale().decimalPoint().at(0);
};
