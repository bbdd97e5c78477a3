#pragma once

#include <QtGlobal>

// Results of the readers of the host and suite tables. kErroreDb is a real database error,
// already reported (inside a transaction the report is shown once it has rolled back):
// callers treat it as failure, never as "found" or "not found".
namespace Esito {
inline constexpr qint16 kTrovato = 0;
inline constexpr qint16 kNonTrovato = 1;
inline constexpr qint16 kErroreDb = -99;
} // namespace Esito

// What a reader returns when its value does not keep the caller's content.
template <typename T> struct Lettura {
    qint16 esito = Esito::kTrovato;
    T valore{};

    bool trovato() const { return esito == Esito::kTrovato; }
    bool errore() const { return esito == Esito::kErroreDb; }
};
