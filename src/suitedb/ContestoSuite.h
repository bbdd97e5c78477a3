#pragma once

#include "platform/Db.h"
#include "platform/Dialoghi.h"

#include <QtGlobal>

// What the routines of the suite tables work with: the company connection and the dialogs
// that show their error reports.
struct ContestoSuite {
    Db& azienda;
    Dialoghi& dialoghi;
};

#if __has_include("hostdb/Esito.h")
#include "hostdb/Esito.h"
#else
// Results of the readers. kErroreDb is a real database error, already shown to the user:
// callers treat it as failure, never as "found" or "not found".
namespace Esito {
inline constexpr qint16 kTrovato = 0;
inline constexpr qint16 kNonTrovato = 1;
inline constexpr qint16 kErroreDb = -99;
} // namespace Esito
#endif
