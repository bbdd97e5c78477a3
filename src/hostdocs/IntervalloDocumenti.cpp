/*
 * Decides whether a document falls in a range by comparing the series first and the number only
 * when the series are equal. The range test wants whole numbers throughout, while
 * numeroDocumentoIntero takes the digits it finds at the start.
 */
#include "hostdocs/IntervalloDocumenti.h"

#include <limits>
#include <optional>

namespace {

// The number as a whole number; "" is 0 when vuotoZero, else none.
std::optional<qint64> interoIntervallo(const QString& testo, bool vuotoZero) {
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return vuotoZero ? std::optional<qint64>(0) : std::nullopt;
    // Eighteen digits always fit a qint64, so toLongLong cannot overflow; leading zeros count
    // towards the limit.
    if (t.size() > 18)
        return std::nullopt;
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return t.toLongLong();
}

// Below 0, equal 0, above 1.
int confrontoIntervallo(const QString& serie1, qint64 numero1, const QString& serie2,
                        qint64 numero2) {
    const int serie = QString::compare(serie1, serie2, Qt::CaseSensitive);
    if (serie != 0)
        return serie;
    return numero1 < numero2 ? -1 : (numero1 > numero2 ? 1 : 0);
}

} // namespace

bool nelIntervalloNumeri(const NumeroSerie& documento, const NumeroSerie& da,
                         const NumeroSerie& a) {
    const auto numero = interoIntervallo(documento.numero, false);
    const auto minimo = interoIntervallo(da.numero, true);
    const auto massimo = interoIntervallo(a.numero, true);
    if (!numero || !minimo || !massimo)
        return false;
    return confrontoIntervallo(da.serie, *minimo, documento.serie, *numero) <= 0 &&
           confrontoIntervallo(documento.serie, *numero, a.serie, *massimo) <= 0;
}

qint64 numeroDocumentoIntero(const QString& numero) {
    const QString t = numero.trimmed();
    qint64 valore = 0;
    for (const QChar c : t) {
        if (!c.isDigit() || c.unicode() > 127)
            break;
        // Stops while another digit, even a 9, would still fit; a longer number keeps the digits
        // read so far. "12/A" gives 12.
        if (valore > (std::numeric_limits<qint64>::max() - 9) / 10)
            break;
        valore = valore * 10 + (c.unicode() - u'0');
    }
    return valore;
}

bool IntervalloDocumenti::comprende(const QString& serie, const QString& numero) const {
    // Only the lower number switches the range on. With it set to 5 and the upper one empty, the
    // upper bound is 0.
    if (!attivo())
        return true;
    return nelIntervalloNumeri({serie.trimmed(), numero}, {serieDa.trimmed(), numeroDa},
                               {serieA.trimmed(), numeroA});
}
