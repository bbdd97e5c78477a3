/*
 * Finds a placeholder by locating the first "#" and widening from it, right over the marks and
 * left over the digits.
 */
#include "prints/templates/engine/SegnapostoModello.h"

namespace StampeDocumenti {

namespace {

// Codes this long name no field; the reading stops growing here.
constexpr int kCodiceFuoriScala = 1000000;

bool segnoSegnaposto(QChar c) {
    return c == u'#' || c == u'.' || c == u',';
}

bool cifraDecimale(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<Segnaposto> trovaSegnaposto(const QString& riga, qsizetype da) {
    const qsizetype cancelletto = riga.indexOf(u'#', da);
    if (cancelletto < 0)
        return std::nullopt;
    Segnaposto s;
    s.segni = cancelletto;
    // At most one mark before the "#" joins the run: "12.#" gives code 12, while "12..#" starts at
    // the second point and gives code 0.
    if (cancelletto > da && (riga[cancelletto - 1] == u'.' || riga[cancelletto - 1] == u','))
        --s.segni;
    s.fine = cancelletto;
    while (s.fine < riga.size() && segnoSegnaposto(riga[s.fine]))
        ++s.fine;
    s.inizio = s.segni;
    while (s.inizio > da && cifraDecimale(riga[s.inizio - 1]))
        --s.inizio;
    for (qsizetype i = s.inizio; i < s.segni; ++i) {
        s.codice = s.codice * 10 + (riga[i].unicode() - u'0');
        // Clamping at every digit keeps the next multiplication by ten within int, however long
        // the digit run is.
        if (s.codice >= kCodiceFuoriScala)
            s.codice = kCodiceFuoriScala;
    }
    return s;
}

} // namespace StampeDocumenti
