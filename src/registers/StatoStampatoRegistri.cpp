/*
 * Holds the flag text at exactly fifteen characters, which both constructors establish and imposta
 * keeps by replacing a character in place, so a position checked against 1 to 15 can index it
 * directly.
 */
#include "registers/StatoStampatoRegistri.h"

StatoStampatoRegistri::StatoStampatoRegistri() : testo_(kLunghezza, u'0') {}

// For example, "12" becomes "120000000000000".
StatoStampatoRegistri::StatoStampatoRegistri(const QString& testo)
    : testo_(testo.leftJustified(kLunghezza, u'0', true)) {}

StatoStampatoRegistri StatoStampatoRegistri::daCampo(const QVariant& campo) {
    if (campo.isNull())
        return {};
    return StatoStampatoRegistri(campo.toString());
}

QChar StatoStampatoRegistri::carattere(int posizione) const {
    if (posizione < 1 || posizione > kLunghezza)
        return u'0';
    return testo_.at(posizione - 1);
}

void StatoStampatoRegistri::imposta(int posizione, QChar valore) {
    if (posizione < 1 || posizione > kLunghezza)
        return;
    testo_[posizione - 1] = valore;
}
