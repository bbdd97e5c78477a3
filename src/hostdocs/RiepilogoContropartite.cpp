/*
 * Totals sit in a fixed array filled from the front; usate_ counts them and marks the next free
 * slot.
 */
#include "hostdocs/RiepilogoContropartite.h"

bool Riepilogo_Contropartite::aggiungi(const QString& codiceIva, const QString& conto,
                                       Importo importo) {
    for (int i = 0; i < usate_; ++i) {
        Voce& voce = voci_[static_cast<std::size_t>(i)];
        if (voce.codiceIva == codiceIva && voce.conto == conto) {
            voce.totale = voce.totale + importo;
            return true;
        }
    }
    // Tested after the search, so a full table still adds to a pair it holds.
    if (usate_ == kVoci)
        return false;
    voci_[static_cast<std::size_t>(usate_++)] = Voce{codiceIva, conto, importo};
    return true;
}

QList<Riepilogo_Contropartite::Voce> Riepilogo_Contropartite::voci() const {
    return QList<Voce>(voci_.cbegin(), voci_.cbegin() + usate_);
}
