/*
 * Reads typed quantities as numbers and writes computed ones back as text, rounding first so that
 * binary remainders are not shown.
 */
#include "cellar/validation/NumeriOperazione.h"

#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"

#include <cmath>

namespace {

constexpr double kScalaDecimali = 1e6;

} // namespace

std::optional<double> numeroCampo(const QString& testo) {
    if (testo.trimmed().isEmpty())
        return 0.0;
    return ConversioniNumeriche::numeroItaliano(testo);
}

double quantitaCalcolata(double valore) {
    // 0.1 + 0.2 gives 0.30000000000000004; scaled and rounded it is 300000, which divides back to
    // 0.3.
    return std::round(valore * kScalaDecimali) / kScalaDecimali;
}

QString testoQuantitaOperazione(double valore) {
    return ValoriHost::testoNumero(quantitaCalcolata(valore));
}

QString messaggioNumeroNonValido(const QString& nomeCampo) {
    return QStringLiteral("Il valore indicato nel campo <") + nomeCampo +
           QStringLiteral("> non è un numero valido");
}
