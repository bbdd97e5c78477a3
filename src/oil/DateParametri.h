#pragma once

#include "core/DateVuote.h"

#include <QString>

// A date box as the parameter windows leave it: the empty mask or blanks give
// kDataZero, a date is written "dd/mm/yyyy", any other text stays as it is.
QString dataParametri(const QString& testo);
