/*
 * Records what a run does to rows and parties: the printed mark, the operation number and the sent
 * state. Marks and sent states go into stato.cambiamenti, and the lookups made here for unload
 * rows and parties ask it before the database, so that a change made earlier in the run counts.
 * The operation number lives in the state and relies on rows arriving in date order.
 */
#include "oil/register/RegistrazioniOlio.h"

#include "core/TestoData.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/RigaCaricoOlive.h"
#include "hostdb/ValoriHost.h"
#include "platform/DateInCifre.h"
#include "registers/StatoStampatoRegistri.h"

namespace Olio {

namespace {

constexpr qint16 kSelettoreInviato = 27;

} // namespace

int statoStampatoOlio(const StatoRegistroOlio& stato, const MovimentoOlio& riga) {
    const QChar c = stato.statoStampato(riga).carattere(stato.PosInd);
    return c.isDigit() ? c.digitValue() : 0;
}

std::optional<Fallimento> Aggiorna_Stato_Stampato(StatoRegistroOlio& stato,
                                                  ServiziRegistroOlio& servizi,
                                                  const MovimentoOlio& riga,
                                                  const std::optional<RigaDiScarico>& scarico) {
    if (!stato.definitiva())
        return std::nullopt;
    StatoStampatoRegistri flags = stato.statoStampato(riga);
    flags.imposta(stato.PosInd, u'1');
    stato.cambiamenti.segnaStampato(riga.chiave(), flags, stato.PosInd);
    if (!scarico)
        return std::nullopt;
    for (const ChiaveRigaMovimento& chiave : scarico->righe) {
        StatoStampatoRegistri flagsScarico;
        // Flags already changed in this run are newer than the stored ones; starting again from
        // the database would lose them.
        if (const auto marcato = stato.cambiamenti.statoStampato(chiave)) {
            flagsScarico = *marcato;
        } else {
            const auto letta = Leggi_MG_MOVMAGR(servizi.host, chiave.first, chiave.second);
            // A failed read stops here, with the carrying row and the earlier unload rows already
            // in the change set.
            if (letta.errore())
                return letta.fallimento;
            if (letta.trovato())
                flagsScarico = StatoStampatoRegistri(letta.valore.libero6.value_or(QString()));
        }
        flagsScarico.imposta(stato.PosInd, u'1');
        stato.cambiamenti.segnaStampato(chiave, flagsScarico, stato.PosInd);
    }
    return std::nullopt;
}

void Aggiorna_Num_Operazione(StatoRegistroOlio& stato, const MovimentoOlio& riga) {
    if (!riga.rigaArticolo())
        return;
    const QString data = DateInCifre::ggmmaaaa(riga.datMovimento());
    // Only the last date is remembered, so the rows of one date must follow one another or its
    // numbering starts again.
    if (data != stato.Data_Op_UpLoad) {
        stato.Data_Op_UpLoad = data;
        // With Ult_Riga reading as 120, the article rows of a date get 121, 122 and so on, and the
        // next date starts at 121 again.
        stato.Num_Op_UpLoad = static_cast<qint32>(ValoriHost::numeroIniziale(stato.Ult_Riga)) + 1;
    } else {
        ++stato.Num_Op_UpLoad;
    }
}

Lettura<qint16> statoInviatoParte(const StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                  const QString& codAnagra) {
    if (const auto inviato = stato.cambiamenti.statoInviato(codAnagra))
        return {Esito::kTrovato, *inviato};
    const auto riga =
        servizi.cache.rigaCA_ANAGRAFICHE(QStringLiteral("Leggi_CA_ANAGRAFICHE"), codAnagra);
    if (riga.errore())
        return riga.fallitaCome<qint16>();
    if (!riga.trovato())
        return {Esito::kNonTrovato};
    // A Null flag is a party never sent.
    const auto letto = valoreCA_ANAGRAFICHE(riga.valore, kSelettoreInviato);
    return {Esito::kTrovato,
            static_cast<qint16>(ValoriHost::numeroIniziale(letto.valore.toString()))};
}

void Aggiorna_Stato_Esportato(StatoRegistroOlio& stato, const QString& codAna, qint16 vl) {
    const bool agisce = stato.definitiva() || (stato.verifica() && stato.Ok_Verifica_Sian == 1);
    if (!agisce)
        return;
    // Any value other than 0 gives 3, so a party already at 2 or 3 ends at 3.
    stato.cambiamenti.segnaInviato(codAna, vl == 0 ? 2 : 3);
}

} // namespace Olio
