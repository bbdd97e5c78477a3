#include "registers/MarcheStampate.h"

#include "registers/StatoStampatoRegistri.h"

#include <QStringList>

#include <algorithm>

namespace {

// Keys a statement: the servers' limit of bound values stays far.
constexpr qsizetype kChiaviPerIstruzioneMarche = 200;

QString condizioneChiavi(qsizetype quante) {
    QStringList condizioni;
    for (qsizetype k = 0; k < quante; ++k)
        condizioni << QStringLiteral("(prg_movimento = ? AND prg_movimento_riga = ?)");
    return condizioni.join(QStringLiteral(" OR "));
}

// Runs `testa` + the condition of the keys for every batch of keys, in key order: a full batch
// and the last one each prepared once. `valori` are bound before the keys.
DbError perLotti(Db& azienda, const QString& testa, const Parametri& valori,
                 std::vector<MarcheStampate::Chiave> chiavi) {
    std::sort(chiavi.begin(), chiavi.end());
    chiavi.erase(std::unique(chiavi.begin(), chiavi.end()), chiavi.end());
    const qsizetype totale = static_cast<qsizetype>(chiavi.size());
    std::optional<IstruzionePreparata> piena;
    for (qsizetype inizio = 0; inizio < totale; inizio += kChiaviPerIstruzioneMarche) {
        const qsizetype quante = std::min(kChiaviPerIstruzioneMarche, totale - inizio);
        std::optional<IstruzionePreparata> ultima;
        std::optional<IstruzionePreparata>& istruzione =
            quante == kChiaviPerIstruzioneMarche ? piena : ultima;
        if (!istruzione) {
            auto preparata =
                azienda.preparaIstruzione(testa + u'(' + condizioneChiavi(quante) + u')');
            if (!preparata.ok())
                return preparata.errore;
            istruzione = std::move(preparata.valore);
        }
        Parametri parametri = valori;
        parametri.reserve(valori.size() + 2 * quante);
        for (qsizetype k = inizio; k < inizio + quante; ++k)
            parametri << chiavi[static_cast<size_t>(k)].first
                      << chiavi[static_cast<size_t>(k)].second;
        const auto scritta = azienda.eseguiPreparata(*istruzione, parametri);
        if (!scritta.ok())
            return scritta.errore;
    }
    return {};
}

} // namespace

void MarcheStampate::azzera(qint32 prgMovimento, qint32 prgRiga) {
    azzerate_.emplace_back(prgMovimento, prgRiga);
}

void MarcheStampate::imposta(qint32 prgMovimento, qint32 prgRiga, const QString& flags) {
    impostate_[{prgMovimento, prgRiga}] = flags;
}

void MarcheStampate::segna(qint32 prgMovimento, qint32 prgRiga, int posizione, QChar segno,
                           int quante) {
    segnate_[{posizione, quante, segno}].emplace_back(prgMovimento, prgRiga);
}

void MarcheStampate::riferimento(qint32 prgMovimento, qint32 prgRiga, const QString& rifRegistro) {
    riferite_.push_back({{prgMovimento, prgRiga}, rifRegistro});
}

void MarcheStampate::svuota() {
    impostate_.clear();
    azzerate_.clear();
    segnate_.clear();
    riferite_.clear();
}

QString MarcheStampate::flagsConPosizioni(const SqlDialect& sql, int posizione, int quante) {
    constexpr int kLunghezza = StatoStampatoRegistri::kLunghezza;
    const QString flags = sql.concatena({QStringLiteral("COALESCE(des_campo_libero6, '')"),
                                         QStringLiteral("'%1'").arg(QString(kLunghezza, u'0'))});
    QStringList parti;
    if (posizione > 1)
        parti << sql.sottostringa(flags, 1, posizione - 1);
    parti << QStringLiteral("?");
    const int dopo = posizione + quante;
    if (dopo <= kLunghezza)
        parti << sql.sottostringa(flags, dopo, kLunghezza - dopo + 1);
    return sql.concatena(parti);
}

DbError MarcheStampate::scrivi(Db& azienda) const {
    std::map<QString, std::vector<Chiave>> perFlags;
    for (const auto& [chiave, flags] : impostate_)
        perFlags[flags].push_back(chiave);
    for (const auto& [flags, chiavi] : perFlags) {
        const DbError e =
            perLotti(azienda, QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = ? WHERE "),
                     {flags}, chiavi);
        if (!e.ok())
            return e;
    }
    if (!azzerate_.empty()) {
        const DbError e =
            perLotti(azienda,
                     QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = ? WHERE "
                                    "des_campo_libero6 IS NULL AND "),
                     {QString(StatoStampatoRegistri::kLunghezza, u'0')}, azzerate_);
        if (!e.ok())
            return e;
    }
    for (const auto& [segno, chiavi] : segnate_) {
        const DbError e =
            perLotti(azienda,
                     QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = %1 WHERE ")
                         .arg(flagsConPosizioni(azienda.dialetto(), segno.posizione, segno.quante)),
                     {QString(segno.quante, segno.carattere)}, chiavi);
        if (!e.ok())
            return e;
    }
    if (riferite_.empty())
        return {};
    auto preparata = azienda.preparaIstruzione(
        QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero3 = ? WHERE prg_movimento = ? AND "
                       "prg_movimento_riga = ?"));
    if (!preparata.ok())
        return preparata.errore;
    for (const auto& [chiave, rif] : riferite_) {
        const auto scritta =
            azienda.eseguiPreparata(preparata.valore, {rif, chiave.first, chiave.second});
        if (!scritta.ok())
            return scritta.errore;
    }
    return {};
}
