/*
 * Collects, in the order they are taken, the flag texts a register run gives to movement rows, and
 * stores them at the end. imposta, azzera and segna put the new text in the row through decidi,
 * which appends a decision pointing into a pool of distinct texts; applica and raccolti read the
 * decisions back, the last one of a row winning. What has to be written is gathered separately in
 * marche_, except the zeroings, which scrivi adds just before writing.
 */
#include "wine/register/StatiStampatiRaccolti.h"

#include "registers/StatoStampatoRegistri.h"

#include <algorithm>

namespace {

const QString& flagsAzzerati() {
    static const QString testo = StatoStampatoRegistri().testo();
    return testo;
}

} // namespace

void StatiStampatiRaccolti::decidi(RigaMovimentoRegistro& riga, const QString& flags,
                                   bool azzerati) {
    quint32 testo = 0;
    if (!testi_.isEmpty() && testi_.constLast() == flags) {
        testo = static_cast<quint32>(testi_.size() - 1);
    } else {
        const auto trovato = posizioniTesti_.constFind(flags);
        if (trovato != posizioniTesti_.cend()) {
            testo = *trovato;
        } else {
            testo = static_cast<quint32>(testi_.size());
            testi_.append(flags);
            posizioniTesti_.insert(flags, testo);
        }
    }
    decisioni_.push_back({{riga.prg_movimento, riga.prg_movimento_riga}, testo, azzerati});
    riga.des_campo_libero6 = testi_.at(testo);
}

// Indexes only the decisions added since the previous call, so a later decision replaces an
// earlier one of the same row. The pointer leads into decisioni_ and holds only until the next
// decision is added.
const StatiStampatiRaccolti::Decisione* StatiStampatiRaccolti::ultima(const Chiave& chiave) const {
    for (; indicizzate_ < decisioni_.size(); ++indicizzate_)
        ultime_.insert(decisioni_[indicizzate_].chiave, indicizzate_);
    const auto trovata = ultime_.constFind(chiave);
    return trovata == ultime_.cend() ? nullptr : &decisioni_[*trovata];
}

void StatiStampatiRaccolti::imposta(RigaMovimentoRegistro& riga, const QString& testo) {
    marche_.imposta(riga.prg_movimento, riga.prg_movimento_riga, testo);
    decidi(riga, testo, false);
}

void StatiStampatiRaccolti::azzera(RigaMovimentoRegistro& riga) {
    decidi(riga, flagsAzzerati(), true);
}

void StatiStampatiRaccolti::segna(RigaMovimentoRegistro& riga, int posizione) {
    // A run marks row after row on the same flags: the last result serves again.
    const QString prima = riga.des_campo_libero6.value_or(QString());
    // The result depends only on the position and the flags before, so these are the key. Null is
    // compared apart because prima is empty both for Null and for an empty text.
    if (!ultimoSegno_ || ultimoSegno_->posizione != posizione || ultimoSegno_->prima != prima ||
        ultimoSegno_->primaNulla != !riga.des_campo_libero6) {
        StatoStampatoRegistri stato = StatoStampatoRegistri::daCampo(
            riga.des_campo_libero6 ? QVariant(*riga.des_campo_libero6) : QVariant());
        stato.imposta(posizione, u'1');
        ultimoSegno_ = UltimoSegno{posizione, prima, !riga.des_campo_libero6, stato.testo()};
    }
    marche_.segna(riga.prg_movimento, riga.prg_movimento_riga, posizione, u'1');
    decidi(riga, ultimoSegno_->dopo, false);
}

void StatiStampatiRaccolti::applica(RigaMovimentoRegistro& riga) const {
    if (const Decisione* d = ultima({riga.prg_movimento, riga.prg_movimento_riga}))
        riga.des_campo_libero6 = testi_.at(d->testo);
}

QHash<StatiStampatiRaccolti::Chiave, QString> StatiStampatiRaccolti::raccolti() const {
    QHash<Chiave, QString> tutti;
    for (const Decisione& d : decisioni_)
        tutti.insert(d.chiave, testi_.at(d.testo));
    return tutti;
}

DbError StatiStampatiRaccolti::scrivi(Db& azienda) const {
    // A row whose last decision is not the zeroing needs none: its mark reads Null as zeros.
    std::vector<std::pair<Chiave, bool>> ultime;
    ultime.reserve(decisioni_.size());
    for (const Decisione& d : decisioni_)
        ultime.emplace_back(d.chiave, d.azzerati);
    // The sort must be stable: decisions of one row stay in the order taken, so the last of a
    // group of equal keys is the one that counts. A row zeroed and then marked gets no zeroing
    // here.
    std::stable_sort(ultime.begin(), ultime.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The zeroings go into a copy, so marche_ stays as collected and a second call starts from the
    // same marks.
    MarcheStampate marche = marche_;
    for (size_t i = 0; i < ultime.size(); ++i) {
        const bool ultimaDellaRiga =
            i + 1 == ultime.size() || ultime[i + 1].first != ultime[i].first;
        if (ultimaDellaRiga && ultime[i].second)
            marche.azzera(ultime[i].first.first, ultime[i].first.second);
    }
    return marche.scrivi(azienda);
}
