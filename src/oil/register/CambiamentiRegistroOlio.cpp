#include "oil/register/CambiamentiRegistroOlio.h"

#include "hostdb/Anagrafiche.h"
#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"

namespace Olio {

void CambiamentiRegistroOlio::segnaStampato(const ChiaveRigaMovimento& chiave,
                                            const StatoStampatoRegistri& stato) {
    stampati_[chiave] = stato;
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
    inviati_.clear();
}

bool CambiamentiRegistroOlio::scrivi(const ContestoHost& contesto) const {
    for (const auto& [chiave, stato] : stampati_) {
        const auto scritto =
            contesto.azienda.esegui(QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = ? "
                                                   "WHERE prg_movimento = ? "
                                                   "AND prg_movimento_riga = ?"),
                                    {stato.testo(), chiave.first, chiave.second});
        if (!scritto.ok()) {
            ValoriHost::riporta(contesto.azienda, contesto.dialoghi,
                                QStringLiteral("Aggiorna_Stato_Stampato"), scritto.errore);
            return false;
        }
    }
    for (auto it = inviati_.cbegin(); it != inviati_.cend(); ++it) {
        if (Aggiorna_CA_ANAGRAFICHE(contesto, kAggiornaFlagInviato, it.key(),
                                    QString::number(it.value())) == Esito::kErroreDb)
            return false;
    }
    return true;
}

} // namespace Olio
