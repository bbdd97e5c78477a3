#include "hostdb/LettureRicercaArticoli.h"

#include "core/ContestoFinestra.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/GruppiMerceologici.h"

LettureRicercaArticoli lettureRicercaArticoli(const ContestoFinestra& finestra) {
    LettureRicercaArticoli letture;
    letture.sottogruppo = [&finestra](const QString& gruppo,
                                      const QString& codice) -> std::optional<QString> {
        QString descrizione;
        if (Leggi_MG_SGRUMERC(contestoHost(finestra), gruppo, codice, kConDescrizione,
                              descrizione) == Esito::kNonTrovato)
            return std::nullopt;
        return descrizione;
    };
    letture.fornitore = [&finestra](const QString& codice) {
        using Fornitore = LettureRicercaArticoli::Fornitore;
        const ContestoHost host = contestoHost(finestra);
        if (Leggi_CO_CLIFOR(host, codice, 0, kFornitore).esito == Esito::kNonTrovato)
            return Fornitore{Fornitore::Esito::NonFornitore, {}};
        const auto nome = Leggi_CA_ANAGRAFICHE(host, codice, 1);
        if (nome.esito == Esito::kNonTrovato)
            return Fornitore{Fornitore::Esito::Assente, {}};
        return Fornitore{Fornitore::Esito::Trovato, nome.valore.toString()};
    };
    return letture;
}
