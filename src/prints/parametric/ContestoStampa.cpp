/*
 * Asks whether a matching article is to be handled, and serves list prices from a cache that fills
 * as prices are requested.
 */
#include "prints/parametric/ContestoStampa.h"

#include "hostdb/EserciziDepositiPrezzi.h"

namespace StampeParametriche {

Dialoghi::Risposta ContestoStampa::confermaArticolo(const QString& codice,
                                                    const QString& descrizione) const {
    return dialoghi().domandaSiNoAnnulla(
        QStringLiteral("L'articolo <") + codice + QStringLiteral("> - ") + descrizione +
            QStringLiteral("> soddisfa le selezioni impostate. ") +
            QStringLiteral(" Vuoi trattarlo ?"),
        QStringLiteral("Stampa Pilotata"), Dialoghi::Icona::Nessuna);
}

Lettura<QString> ContestoStampa::prezzoListino(const QString& articolo, const QString& listino,
                                               qint16 selettore) {
    // The deposit is part of the key, so changing CodDepSel never returns another deposit's price.
    const QString chiave = articolo + u'\x1f' + listino + u'\x1f' + stato.CodDepSel + u'\x1f' +
                           QString::number(selettore);
    const auto trovato = prezzi_.constFind(chiave);
    if (trovato != prezzi_.constEnd())
        return *trovato;
    const Lettura<QString> r =
        Leggi_PZ_PREZZIBASE(host, articolo, listino, stato.CodDepSel, selettore);
    // A price that was not found is remembered too; a failed read is not, so the next request
    // tries again.
    if (!r.errore())
        prezzi_.insert(chiave, r);
    return r;
}

} // namespace StampeParametriche
