/*
 * Holds new des_campo_libero6 values in memory, by movement and row number, until scrivi stores
 * them. Until then applica lays them over rows read again from the table, which still has the old
 * value.
 */
#include "wine/StatiStampatiRaccolti.h"

void StatiStampatiRaccolti::imposta(RigaMovimentoRegistro& riga, const QString& testo) {
    raccolti_.insert({riga.prg_movimento, riga.prg_movimento_riga}, testo);
    riga.des_campo_libero6 = testo;
}

void StatiStampatiRaccolti::applica(RigaMovimentoRegistro& riga) const {
    const auto trovato = raccolti_.constFind({riga.prg_movimento, riga.prg_movimento_riga});
    if (trovato != raccolti_.cend())
        riga.des_campo_libero6 = *trovato;
}

// Stops at the first failure; raccolti_ is not emptied, so a second call writes the same values
// again.
DbError StatiStampatiRaccolti::scrivi(Db& azienda) const {
    for (auto it = raccolti_.cbegin(); it != raccolti_.cend(); ++it) {
        const auto r =
            azienda.esegui(QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = ? "
                                          "WHERE prg_movimento = ? AND prg_movimento_riga = ?"),
                           {it.value(), it.key().first, it.key().second});
        if (!r.ok())
            return r.errore;
    }
    return {};
}
