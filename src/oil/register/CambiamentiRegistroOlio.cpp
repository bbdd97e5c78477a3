#include "oil/register/CambiamentiRegistroOlio.h"

#include "hostdb/Anagrafiche.h"
#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"

namespace Olio {

void CambiamentiRegistroOlio::segnaStampato(const ChiaveRigaMovimento& chiave,
                                            const StatoStampatoRegistri& stato, int posizione) {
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

namespace {

// The flags with `posizione` replaced by the bound value, the others as the row holds them.
QString flagsConUnaPosizione(const SqlDialect& sql, int posizione) {
    const QString flags = sql.concatena(
        {QStringLiteral("COALESCE(des_campo_libero6, '')"),
         QStringLiteral("'%1'").arg(QString(StatoStampatoRegistri::kLunghezza, u'0'))});
    QStringList parti;
    if (posizione > 1)
        parti << sql.sottostringa(flags, 1, posizione - 1);
    parti << QStringLiteral("?");
    if (posizione < StatoStampatoRegistri::kLunghezza)
        parti << sql.sottostringa(flags, posizione + 1,
                                  StatoStampatoRegistri::kLunghezza - posizione);
    return sql.concatena(parti);
}

} // namespace

bool CambiamentiRegistroOlio::scrivi(const ContestoHost& contesto) const {
    for (const auto& [chiave, stato] : stampati_) {
        const int posizione = posizioni_.at(chiave);
        const auto scritto = contesto.azienda.esegui(
            QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = %1 "
                           "WHERE prg_movimento = ? AND prg_movimento_riga = ?")
                .arg(flagsConUnaPosizione(contesto.azienda.dialetto(), posizione)),
            {QString(stato.carattere(posizione)), chiave.first, chiave.second});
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
