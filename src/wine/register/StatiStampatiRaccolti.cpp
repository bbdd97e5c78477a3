#include "wine/register/StatiStampatiRaccolti.h"

#include "registers/StatoStampatoRegistri.h"

void StatiStampatiRaccolti::imposta(RigaMovimentoRegistro& riga, const QString& testo) {
    raccolti_.insert({riga.prg_movimento, riga.prg_movimento_riga}, testo);
    marche_.imposta(riga.prg_movimento, riga.prg_movimento_riga, testo);
    riga.des_campo_libero6 = testo;
}

void StatiStampatiRaccolti::azzera(RigaMovimentoRegistro& riga) {
    static const QString testo = StatoStampatoRegistri().testo();
    raccolti_.insert({riga.prg_movimento, riga.prg_movimento_riga}, testo);
    marche_.azzera(riga.prg_movimento, riga.prg_movimento_riga);
    riga.des_campo_libero6 = testo;
}

void StatiStampatiRaccolti::segna(RigaMovimentoRegistro& riga, int posizione) {
    StatoStampatoRegistri stato = StatoStampatoRegistri::daCampo(
        riga.des_campo_libero6 ? QVariant(*riga.des_campo_libero6) : QVariant());
    stato.imposta(posizione, u'1');
    raccolti_.insert({riga.prg_movimento, riga.prg_movimento_riga}, stato.testo());
    marche_.segna(riga.prg_movimento, riga.prg_movimento_riga, posizione, u'1');
    riga.des_campo_libero6 = stato.testo();
}

void StatiStampatiRaccolti::applica(RigaMovimentoRegistro& riga) const {
    const auto trovato = raccolti_.constFind({riga.prg_movimento, riga.prg_movimento_riga});
    if (trovato != raccolti_.cend())
        riga.des_campo_libero6 = *trovato;
}
