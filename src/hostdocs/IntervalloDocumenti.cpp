#include "hostdocs/IntervalloDocumenti.h"

#include <limits>
#include <utility>

qint64 numeroDocumentoIntero(const QString& numero) {
    const QString t = numero.trimmed();
    qint64 valore = 0;
    for (const QChar c : t) {
        if (!c.isDigit() || c.unicode() > 127)
            break;
        if (valore > (std::numeric_limits<qint64>::max() - 9) / 10)
            break;
        valore = valore * 10 + (c.unicode() - u'0');
    }
    return valore;
}

bool IntervalloDocumenti::comprende(const QString& serie, const QString& numero) const {
    if (!attivo())
        return true;
    const auto chiave = std::make_pair(serie.trimmed(), numeroDocumentoIntero(numero));
    const auto da = std::make_pair(serieDa.trimmed(), numeroDocumentoIntero(numeroDa));
    const auto a = std::make_pair(serieA.trimmed(), numeroDocumentoIntero(numeroA));
    return !(chiave < da) && !(a < chiave);
}
