/*
 * Holds in memory the printed flags and sent parties a register run has decided on, and writes
 * them together at the end. Lookups during the run are answered from the maps; scrivi then passes
 * the rows to MarcheStampate and marks the parties one by one, stopping at the first failure. It
 * opens no transaction itself, so undoing what was already written is up to the caller.
 */
#include "oil/register/CambiamentiRegistroOlio.h"

#include "hostdb/Anagrafiche.h"
#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"
#include "registers/MarcheStampate.h"

namespace Olio {

void CambiamentiRegistroOlio::segnaStampato(const ChiaveRigaMovimento& chiave,
                                            const StatoStampatoRegistri& stato, int posizione) {
    // Both maps are always filled with the same keys; scrivi relies on this when it calls
    // posizioni_.at.
    stampati_[chiave] = stato;
    posizioni_[chiave] = posizione;
}

std::optional<StatoStampatoRegistri>
CambiamentiRegistroOlio::statoStampato(const ChiaveRigaMovimento& chiave) const {
    const auto trovato = stampati_.find(chiave);
    if (trovato == stampati_.end())
        return std::nullopt;
    return trovato->second;
}

void CambiamentiRegistroOlio::segnaInviato(const QString& codAnagra, qint16 stato) {
    inviati_.insert(codAnagra, stato);
}

std::optional<qint16> CambiamentiRegistroOlio::statoInviato(const QString& codAnagra) const {
    const auto trovato = inviati_.constFind(codAnagra);
    if (trovato == inviati_.cend())
        return std::nullopt;
    return *trovato;
}

void CambiamentiRegistroOlio::svuota() {
    stampati_.clear();
    posizioni_.clear();
    inviati_.clear();
}

std::optional<Fallimento> CambiamentiRegistroOlio::scrivi(const ContestoHost& contesto) const {
    MarcheStampate marche;
    for (const auto& [chiave, stato] : stampati_) {
        const int posizione = posizioni_.at(chiave);
        // Only the character at the marked position is handed over, not the whole set of flags.
        marche.segna(chiave.first, chiave.second, posizione, stato.carattere(posizione));
    }
    if (const DbError scritte = marche.scrivi(contesto.azienda))
        return Fallimento{QStringLiteral("Aggiorna_Stato_Stampato"), scritte};
    for (auto it = inviati_.cbegin(); it != inviati_.cend(); ++it) {
        const auto scritto = Marca_Inviato_CA_ANAGRAFICHE(contesto, it.key());
        // A database error is passed on as it is; a false value without an error is turned into a
        // failure below, so that the caller rolls back the printed marks too.
        if (scritto.errore())
            return scritto.fallimento;
        // The files of this run hold the party too: none of them may go.
        if (!scritto.valore)
            return Fallimento{
                kRoutineAggiornaAnagrafiche,
                DbError::proprio(QStringLiteral("Il soggetto <") + it.key() +
                                 QStringLiteral("> è stato inviato da un'altra postazione durante "
                                                "l'elaborazione: non è stato registrato nulla e "
                                                "i files per Upload sono stati eliminati."))};
    }
    return std::nullopt;
}

} // namespace Olio
