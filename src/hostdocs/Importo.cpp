/*
 * Turns doubles and typed text into amounts held as whole hundredths: 12.5 becomes 1250, and text
 * without a finite number gives none.
 */
#include "hostdocs/Importo.h"

#include "core/Formattazione.h"

#include <cmath>

Importo Importo::arrotondato(double valore) {
    return Importo(std::llround(Arrotonda_Due_Decimali(valore) * 100.0));
}

std::optional<Importo> Importo::daTesto(QString testo) {
    bool ok = false;
    const double valore = Converte_Virgola_in_Punto(testo).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(valore))
        return std::nullopt;
    return arrotondato(valore);
}
