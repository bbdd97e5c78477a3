/*
 * Reads a typed character code, rounds it and gives back the separator or a refusal.
 */
#include "core/SeparatoreCampo.h"

#include "platform/ConversioniNumeriche.h"

namespace {

constexpr int kSeparatorePredefinito = 124;
constexpr int kTab = 9;

bool ammesso(double codice) {
    if (codice < 0 || codice > 255)
        return false;
    if (codice == kTab)
        return true;
    // NaN fails this comparison too, so it is refused.
    return codice >= 32 && codice != 127;
}

} // namespace

EsitoSeparatoreCampo verificaSeparatoreCampo(const QString& testo) {
    EsitoSeparatoreCampo esito;
    // A refused text is kept as typed.
    esito.testo = testo.trimmed().isEmpty() ? QString::number(kSeparatorePredefinito) : testo;
    const double codice =
        ConversioniNumeriche::arrotondaPari(ConversioniNumeriche::numeroIniziale(esito.testo));
    // The range is checked on the double, so the cast below only gets values from 0 to 255.
    if (!ammesso(codice)) {
        esito.messaggio = QStringLiteral("Valore non ammesso.");
        return esito;
    }
    esito.separatore = QChar(static_cast<char16_t>(codice));
    return esito;
}
