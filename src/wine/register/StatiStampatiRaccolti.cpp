#include "wine/register/StatiStampatiRaccolti.h"

#include <QStringList>

#include <algorithm>

void StatiStampatiRaccolti::imposta(RigaMovimentoRegistro& riga, const QString& testo) {
    raccolti_.insert({riga.prg_movimento, riga.prg_movimento_riga}, testo);
    riga.des_campo_libero6 = testo;
}

void StatiStampatiRaccolti::applica(RigaMovimentoRegistro& riga) const {
    const auto trovato = raccolti_.constFind({riga.prg_movimento, riga.prg_movimento_riga});
    if (trovato != raccolti_.cend())
        riga.des_campo_libero6 = *trovato;
}

DbError StatiStampatiRaccolti::scrivi(Db& azienda) const {
    // Rows of the same flags in one statement, a few hundred keys at a time (the servers'
    // limit of bound values stays far).
    constexpr qsizetype kChiaviPerIstruzione = 200;
    QHash<QString, QList<Chiave>> perValore;
    for (auto it = raccolti_.cbegin(); it != raccolti_.cend(); ++it)
        perValore[it.value()].append(it.key());
    for (auto it = perValore.begin(); it != perValore.end(); ++it) {
        QList<Chiave>& chiavi = it.value();
        // In key order: neighbouring rows share their pages.
        std::sort(chiavi.begin(), chiavi.end());
        for (qsizetype inizio = 0; inizio < chiavi.size(); inizio += kChiaviPerIstruzione) {
            const qsizetype quante = std::min(kChiaviPerIstruzione, chiavi.size() - inizio);
            QStringList condizioni;
            Parametri parametri{it.key()};
            for (qsizetype k = inizio; k < inizio + quante; ++k) {
                condizioni << QStringLiteral("(prg_movimento = ? AND prg_movimento_riga = ?)");
                parametri << chiavi[k].first << chiavi[k].second;
            }
            const auto r = azienda.esegui(
                QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = ? WHERE ") +
                    condizioni.join(QStringLiteral(" OR ")),
                parametri);
            if (!r.ok())
                return r.errore;
        }
    }
    return {};
}
