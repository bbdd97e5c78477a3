/*
 * Walks the entries in blocks: each block is prepared, sent entry by entry under one transaction,
 * then committed here. A failed block is rolled back, its files are cut back through the Corsa
 * callbacks, and the same range is sent again with daSola true. MarcaturaInvio holds the claims
 * and the running count of entries taken elsewhere, while Corsa does the reading and writing.
 * prendiVoce turns the result of a claim into the Passo that esegui acts on.
 */
#include "core/InvioABlocchi.h"

#include "core/MarcaturaInvio.h"

#include <algorithm>

namespace InvioABlocchi {

Esito esegui(MarcaturaInvio& marca, qsizetype voci, const Corsa& corsa, qsizetype perBlocco) {
    Esito esito;
    // At least 1, since a step of 0 would never advance da. With 1200 entries and 500 per block
    // the ranges are 0-499, 500-999 and 1000-1199.
    const qsizetype passo = std::max<qsizetype>(perBlocco, 1);
    for (qsizetype da = 0; da < voci; da += passo) {
        const qsizetype a = std::min(voci, da + passo);
        if (!corsa.prepara(da, a))
            return esito;
        corsa.ricordaInizio();
        // The marks' counter survives a rollback, so each pass adds only its own increase; the
        // count of a failed pass is dropped, or the second pass would count those entries twice.
        qint64 altrove = marca.preseAltrove();
        qsizetype fine = a; // the end of the entries to send
        bool guasto = false;
        qsizetype ultima = -1; // the entry that failed, else the last one claimed
        for (qsizetype i = da; i < fine && !guasto; ++i) {
            const int prese = marca.inSospeso();
            const Passo p = corsa.invia(i, false);
            if (p == Passo::Fermata) {
                marca.annulla();
                esito.preseAltrove += marca.preseAltrove() - altrove;
                return esito;
            }
            if (p == Passo::Fine)
                fine = i;
            guasto = p == Passo::Guasto;
            if (guasto || marca.inSospeso() > prese)
                ultima = i;
        }
        if (!guasto)
            guasto = !marca.conferma().ok();
        if (guasto) {
            marca.annulla();
            corsa.tornaAllInizio();
            if (marca.persa() && ultima >= 0) {
                // Told by the entry's own step, its claim answering the loss unsent.
                corsa.invia(ultima, true);
                return esito;
            }
            // Again one entry per transaction, from the block's start.
            altrove = marca.preseAltrove();
            // fine keeps the value a Passo::Fine gave it in the failed pass, so the second pass
            // stops at the same entry.
            for (qsizetype i = da; i < fine; ++i) {
                const Passo p = corsa.invia(i, true);
                if (p == Passo::Fermata || p == Passo::Guasto) {
                    marca.annulla();
                    esito.preseAltrove += marca.preseAltrove() - altrove;
                    return esito;
                }
                if (p == Passo::Fine)
                    fine = i;
            }
        }
        esito.preseAltrove += marca.preseAltrove() - altrove;
        // A block cut short by Passo::Fine ends the run with completa still false, though its
        // earlier entries are committed.
        if (fine < a)
            return esito;
    }
    esito.completa = true;
    return esito;
}

std::optional<Passo> prendiVoce(MarcaturaInvio& marca, const Parametri& chiave, bool giaMarcata,
                                bool daSola, const std::function<void()>& torna,
                                const std::function<void(const DbError&)>& rifiutata) {
    switch (marca.prendi(chiave, giaMarcata)) {
    case MarcaturaInvio::Esito::Presa:
        return std::nullopt;
    case MarcaturaInvio::Esito::PresaAltrove:
        if (!daSola)
            return Passo::Guasto;
        torna();
        return Passo::Saltata;
    case MarcaturaInvio::Esito::Errore:
        break;
    }
    if (!daSola)
        return Passo::Guasto;
    torna();
    rifiutata(marca.errore());
    return Passo::Fermata;
}

} // namespace InvioABlocchi
