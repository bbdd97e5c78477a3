/*
 * Writes a held unload as a fixed-width text record.
 */
#include "oil/register/RigaDiScarico.h"

namespace Olio {
namespace {

QString campo(const QString& testo, int larghezza) {
    // The last argument cuts longer text, so that the following fields keep their positions:
    // "12345" in 3 places becomes "123".
    return testo.leftJustified(larghezza, u' ', true);
}

} // namespace

QString RigaDiScarico::testoQuantita() const {
    return QString::number(quantita, 'g', 15);
}

QString RigaDiScarico::testo() const {
    return campo(recipiente.trimmed().isEmpty() ? QString() : recipiente, 10) + campo(exOri, 2) +
           campo(tpOri, 2) + campo(spOri, 3) + campo(testoQuantita(), 13) + campo(lotto, 20) +
           QString::number(tipo) + campo(QString::number(indCat), 3) +
           campo(articolo.trimmed(), 15);
}

} // namespace Olio
