#pragma once

// Placeholders of a template line: a field code in digits followed by a run of "#", "." and
// "," marks.

#include <QString>

#include <optional>

namespace StampeDocumenti {

struct Segnaposto {
    qsizetype inizio = 0; // first digit (the mark run when there is none)
    qsizetype segni = 0;  // first mark
    qsizetype fine = 0;   // just past the last mark
    int codice = 0;       // 0: no digits, or only zeros (names no field)

    qsizetype larghezza() const { return fine - inizio; }
    qsizetype cifre() const { return segni - inizio; }
};

// The first placeholder of the line at or after da: its mark run starts at the first "#"
// (one character earlier after a "." or ","), its code is the digits just before it.
std::optional<Segnaposto> trovaSegnaposto(const QString& riga, qsizetype da = 0);

} // namespace StampeDocumenti
