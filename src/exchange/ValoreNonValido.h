#pragma once

#include "platform/DbError.h"

#include <QString>

// The error of a value from an outside file that its column cannot take.
DbError valoreNonValido(const QString& campo, const QString& valore);
