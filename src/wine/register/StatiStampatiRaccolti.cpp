#include "wine/register/StatiStampatiRaccolti.h"

#include "registers/StatoStampatoRegistri.h"

void StatiStampatiRaccolti::imposta(RigaMovimentoRegistro& riga, const QString& testo) {
    raccolti_.insert({riga.prg_movimento, riga.prg_movimento_riga}, testo);
    marche_.imposta(riga.prg_movimento, riga.prg_movimento_riga, testo);
    riga.des_campo_libero6 = testo;
}

namespace {

const QString& flagsAzzerati() {
    static const QString testo = StatoStampatoRegistri().testo();
    return testo;
}

} // namespace

void StatiStampatiRaccolti::azzera(RigaMovimentoRegistro& riga) {
    const Chiave chiave{riga.prg_movimento, riga.prg_movimento_riga};
    if (!raccolti_.isEmpty())
        raccolti_.remove(chiave); // the last decision counts
    azzerati_.insert(chiave);
    riga.des_campo_libero6 = flagsAzzerati();
}

void StatiStampatiRaccolti::segna(RigaMovimentoRegistro& riga, int posizione) {
    // A run marks row after row on the same flags: the last result serves again.
    const QString prima = riga.des_campo_libero6.value_or(QString());
    if (!ultimoSegno_ || ultimoSegno_->posizione != posizione || ultimoSegno_->prima != prima ||
        ultimoSegno_->primaNulla != !riga.des_campo_libero6) {
        StatoStampatoRegistri stato = StatoStampatoRegistri::daCampo(
            riga.des_campo_libero6 ? QVariant(*riga.des_campo_libero6) : QVariant());
        stato.imposta(posizione, u'1');
        ultimoSegno_ = UltimoSegno{posizione, prima, !riga.des_campo_libero6, stato.testo()};
    }
    raccolti_.insert({riga.prg_movimento, riga.prg_movimento_riga}, ultimoSegno_->dopo);
    marche_.segna(riga.prg_movimento, riga.prg_movimento_riga, posizione, u'1');
    riga.des_campo_libero6 = ultimoSegno_->dopo;
}

void StatiStampatiRaccolti::applica(RigaMovimentoRegistro& riga) const {
    const Chiave chiave{riga.prg_movimento, riga.prg_movimento_riga};
    const auto trovato = raccolti_.constFind(chiave);
    if (trovato != raccolti_.cend())
        riga.des_campo_libero6 = *trovato;
    else if (azzerati_.contains(chiave))
        riga.des_campo_libero6 = flagsAzzerati();
}

QHash<StatiStampatiRaccolti::Chiave, QString> StatiStampatiRaccolti::raccolti() const {
    QHash<Chiave, QString> tutti = raccolti_;
    for (const Chiave& chiave : azzerati_)
        if (!tutti.contains(chiave)) // the decided text stays
            tutti.insert(chiave, flagsAzzerati());
    return tutti;
}

DbError StatiStampatiRaccolti::scrivi(Db& azienda) const {
    // A row whose flags the run decided needs no zeroing first: its mark reads Null as zeros.
    MarcheStampate marche = marche_;
    for (const Chiave& chiave : azzerati_)
        if (!raccolti_.contains(chiave))
            marche.azzera(chiave.first, chiave.second);
    return marche.scrivi(azienda);
}
