/*
 * Fills in the two callbacks with which the article search frame looks up a goods subgroup and a
 * supplier. Both keep a reference to the window context, which must therefore outlive the returned
 * struct. The supplier callback chains two reads, first the check that the code is a supplier and
 * then the party's name.
 */
#include "hostdb/LettureRicercaArticoli.h"

#include "core/ContestoFinestra.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/GruppiMerceologici.h"

LettureRicercaArticoli lettureRicercaArticoli(const ContestoFinestra& finestra) {
    LettureRicercaArticoli letture;
    letture.sottogruppo = [&finestra](const QString& gruppo, const QString& codice) {
        using Sottogruppo = LettureRicercaArticoli::Sottogruppo;
        const Lettura<QString> letto =
            Leggi_MG_SGRUMERC(contestoHost(finestra), gruppo, codice, kConDescrizione);
        if (letto.errore())
            return Sottogruppo{letto.valore, letto.fallimento};
        // A missing subgroup gives neither a value nor a failure, so it stays distinct from one
        // found with an empty description.
        if (letto.esito == Esito::kNonTrovato)
            return Sottogruppo{std::nullopt, std::nullopt};
        return Sottogruppo{letto.valore, std::nullopt};
    };
    letture.fornitore = [&finestra](const QString& codice) {
        using Fornitore = LettureRicercaArticoli::Fornitore;
        const ContestoHost host = contestoHost(finestra);
        std::vector<Fallimento> fallimenti;
        const Lettura<QString> fornitore = Leggi_CO_CLIFOR(host, codice, 0, kFornitore);
        // A failed check is collected and does not by itself stop the lookup, so up to two
        // failures can come back together.
        if (fornitore.errore())
            fallimenti.push_back(fornitore.fallimento);
        if (fornitore.esito == Esito::kNonTrovato)
            return Fornitore{Fornitore::Esito::NonFornitore, {}, std::move(fallimenti)};
        const auto nome = Leggi_CA_ANAGRAFICHE(host, codice, 1);
        if (nome.errore())
            fallimenti.push_back(nome.fallimento);
        // Just this outcome gives Assente; any other returns Trovato, with the collected failures
        // beside the name.
        if (nome.esito == Esito::kNonTrovato)
            return Fornitore{Fornitore::Esito::Assente, {}, std::move(fallimenti)};
        return Fornitore{Fornitore::Esito::Trovato, nome.valore.toString(), std::move(fallimenti)};
    };
    return letture;
}
