#include "hostdb/LettureRicercaArticoli.h"

#include "core/ContestoFinestra.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/GruppiMerceologici.h"
#include "hostdb/ValoriHost.h"

LettureRicercaArticoli lettureRicercaArticoli(const ContestoFinestra& finestra) {
    LettureRicercaArticoli letture;
    letture.sottogruppo = [&finestra](const QString& gruppo,
                                      const QString& codice) -> std::optional<QString> {
        QString descrizione;
        const Lettura<QString> letto =
            Leggi_MG_SGRUMERC(contestoHost(finestra), gruppo, codice, kConDescrizione);
        if (letto.errore())
            ValoriHost::riporta(contestoHost(finestra), letto.fallimento);
        descrizione = letto.valore;
        if (letto.esito == Esito::kNonTrovato)
            return std::nullopt;
        return descrizione;
    };
    letture.fornitore = [&finestra](const QString& codice) {
        using Fornitore = LettureRicercaArticoli::Fornitore;
        const ContestoHost host = contestoHost(finestra);
        const Lettura<QString> fornitore = Leggi_CO_CLIFOR(host, codice, 0, kFornitore);
        if (fornitore.errore())
            ValoriHost::riporta(host, fornitore.fallimento);
        if (fornitore.esito == Esito::kNonTrovato)
            return Fornitore{Fornitore::Esito::NonFornitore, {}};
        const auto nome = Leggi_CA_ANAGRAFICHE(host, codice, 1);
        if (nome.esito == Esito::kNonTrovato)
            return Fornitore{Fornitore::Esito::Assente, {}};
        return Fornitore{Fornitore::Esito::Trovato, nome.valore.toString()};
    };
    return letture;
}
