/*
 * Looks up the excise rate that applies on a date. The first request for a nation and wine type
 * reads its decrees from the database into decreti_, latest first; later requests for the pair
 * scan that list without a query. Rates are held as whole hundred-thousandths, so no binary
 * fraction survives the read.
 */
#include "suitedb/AliquoteAccise.h"

#include <cmath>

namespace {

const QString kPrimoDecreto = QStringLiteral("20090101");

} // namespace

// 0.00123 becomes 123 units and 12.5 becomes 1250000.
AliquotaAccisa AliquotaAccisa::daValore(double valore) {
    // Rounded in hundred-thousandths as the rate has always been read: the double's own
    // product, a half away from zero.
    return daCentomillesimi(std::llround(valore * 100000.0));
}

QString AliquotaAccisa::testo() const {
    return valore_.testo().replace(u',', u'.');
}

Lettura<AliquotaAccisa> AliquoteAccise::Leggi_ID_XX_TAB_ACCISE(const QString& codNaz,
                                                               const QString& tpVino,
                                                               const QString& data) {
    const QString chiave = codNaz + u'|' + tpVino;
    auto trovati = decreti_.find(chiave);
    if (trovati == decreti_.end()) {
        const SqlDialect& dialetto = contesto_.azienda.dialetto();
        std::vector<Decreto> letti;
        const DbError errore = contesto_.azienda.scorri(
            QStringLiteral("SELECT %1 AS giorno, Val_Accisa FROM XX_TAB_ACCISE_2 WHERE Cod_Naz = ? "
                           "AND Tp_Vino = ? ORDER BY dat_dec DESC")
                .arg(dialetto.dataAnnoMeseGiorno(QStringLiteral("dat_dec"))),
            {codNaz, tpVino}, [&letti](const QSqlRecord& r) {
                letti.push_back(
                    {r.value(0).toString(), AliquotaAccisa::daValore(r.value(1).toDouble())});
                return true;
            });
        // Both failures return before the insert, so the next call queries again. An empty result
        // is kept, and that pair then answers kNonTrovato without a query.
        if (!errore.ok()) {
            if (errore.tipo == DbError::Tipo::TabellaMancante)
                return {kTabellaAcciseMancante};
            return Lettura<AliquotaAccisa>::fallita(QStringLiteral("Leggi_ID_XX_TAB_ACCISE"),
                                                    errore);
        }
        trovati = decreti_.insert(chiave, std::move(letti));
    }
    // Fixed-width yyyymmdd text sorts as dates do, so plain string comparison is enough;
    // "20081231" is raised to "20090101".
    const QString riferimento = data < kPrimoDecreto ? kPrimoDecreto : data;
    // The descending order makes the first match the latest decree. With decrees 20240101 and
    // 20120101, 20240101 already takes the first and 20231231 the second.
    for (const Decreto& d : *trovati)
        if (d.data <= riferimento)
            return {Esito::kTrovato, d.valore};
    return {Esito::kNonTrovato};
}
