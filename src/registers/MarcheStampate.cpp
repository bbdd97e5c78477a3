#include "registers/MarcheStampate.h"

#include "registers/StatoStampatoRegistri.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>

namespace {

// Keys a statement: the servers' limit of bound values stays far.
constexpr qsizetype kChiaviPerIstruzioneMarche = 200;
// Fewer rows of one row number than this go with the others left, key by key.
constexpr qsizetype kMinimoPerNumeroRiga = 16;
// Rows of one row number on at least this many consecutive movements go as one range.
constexpr qsizetype kMinimoPerIntervallo = 8;

// The rows of one row number on a range of movements.
QString condizionePerIntervallo(qsizetype) {
    return QStringLiteral("prg_movimento_riga = ? AND prg_movimento BETWEEN ? AND ?");
}

// The rows of one row number among the given movements.
QString condizionePerNumeroRiga(qsizetype quante) {
    QString condizione = QStringLiteral("prg_movimento_riga = ? AND prg_movimento IN (");
    condizione.reserve(condizione.size() + 2 * quante + 1);
    for (qsizetype k = 0; k < quante; ++k)
        condizione += k == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return condizione + u')';
}

QString condizioneChiavi(qsizetype quante) {
    QStringList condizioni;
    for (qsizetype k = 0; k < quante; ++k)
        condizioni << QStringLiteral("(prg_movimento = ? AND prg_movimento_riga = ?)");
    return condizioni.join(QStringLiteral(" OR "));
}

// One batch of keys, run with `valori` bound before the keys. A short batch repeats its last
// key up to the full size, so each form is prepared once whatever the sizes.
class LottiMarche {
public:
    LottiMarche(Db& azienda, const QString& testa, const Parametri& valori)
        : azienda_(azienda), testa_(testa), valori_(valori) {}

    using Iteratore = std::vector<MarcheStampate::Chiave>::const_iterator;

    // Keys sharing their row number.
    DbError perNumeroRiga(Iteratore inizio, Iteratore fine) {
        Parametri parametri = valori_;
        parametri.reserve(valori_.size() + 1 + kChiaviPerIstruzioneMarche);
        parametri << inizio->second;
        for (qsizetype k = 0; k < kChiaviPerIstruzioneMarche; ++k)
            parametri << chiave(inizio, fine, k).first;
        return esegui(perNumeroRiga_, &condizionePerNumeroRiga, parametri);
    }
    // Keys sharing their row number on consecutive movements, first to last.
    DbError perIntervallo(const MarcheStampate::Chiave& prima,
                          const MarcheStampate::Chiave& ultima) {
        Parametri parametri = valori_;
        parametri << prima.second << prima.first << ultima.first;
        return esegui(perIntervallo_, &condizionePerIntervallo, parametri);
    }
    // Any keys.
    DbError chiaveAChiave(Iteratore inizio, Iteratore fine) {
        Parametri parametri = valori_;
        parametri.reserve(valori_.size() + 2 * kChiaviPerIstruzioneMarche);
        for (qsizetype k = 0; k < kChiaviPerIstruzioneMarche; ++k) {
            const MarcheStampate::Chiave& c = chiave(inizio, fine, k);
            parametri << c.first << c.second;
        }
        return esegui(chiaveAChiave_, &condizioneChiavi, parametri);
    }

private:
    // The k-th key of the batch, its last one past its end.
    static const MarcheStampate::Chiave& chiave(Iteratore inizio, Iteratore fine, qsizetype k) {
        return k < fine - inizio ? *(inizio + k) : *(fine - 1);
    }

    DbError esegui(std::optional<IstruzionePreparata>& istruzione, QString (*condizione)(qsizetype),
                   const Parametri& parametri) {
        if (!istruzione) {
            auto preparata = azienda_.preparaIstruzione(
                testa_ + u'(' + condizione(kChiaviPerIstruzioneMarche) + u')');
            if (!preparata.ok())
                return preparata.errore;
            istruzione = std::move(preparata.valore);
        }
        const auto scritta = azienda_.eseguiPreparata(*istruzione, parametri);
        return scritta.ok() ? DbError{} : scritta.errore;
    }

    Db& azienda_;
    const QString& testa_;
    const Parametri& valori_;
    std::optional<IstruzionePreparata> perNumeroRiga_;
    std::optional<IstruzionePreparata> perIntervallo_;
    std::optional<IstruzionePreparata> chiaveAChiave_;
};

// Runs `testa` + a condition on the keys for every batch of keys: the keys sharing a row number
// by ranges of consecutive movements, then by movement lists, the few left key by key. `valori`
// are bound before the keys.
DbError perLotti(Db& azienda, const QString& testa, const Parametri& valori,
                 std::vector<MarcheStampate::Chiave> chiavi) {
    const auto perRiga = [](const MarcheStampate::Chiave& x, const MarcheStampate::Chiave& y) {
        return std::tie(x.second, x.first) < std::tie(y.second, y.first);
    };
    std::sort(chiavi.begin(), chiavi.end(), perRiga);
    chiavi.erase(std::unique(chiavi.begin(), chiavi.end()), chiavi.end());
    LottiMarche lotti(azienda, testa, valori);
    // A range holds exactly its keys: every movement number between its ends is one of them.
    std::vector<MarcheStampate::Chiave> sparse;
    for (auto inizio = chiavi.cbegin(); inizio != chiavi.cend();) {
        auto fine = inizio + 1;
        while (fine != chiavi.cend() && fine->second == inizio->second &&
               static_cast<qint64>(fine->first) == static_cast<qint64>((fine - 1)->first) + 1)
            ++fine;
        if (fine - inizio < kMinimoPerIntervallo) {
            sparse.insert(sparse.end(), inizio, fine);
        } else if (const DbError e = lotti.perIntervallo(*inizio, *(fine - 1)); !e.ok()) {
            return e;
        }
        inizio = fine;
    }
    std::vector<MarcheStampate::Chiave> rimaste;
    for (auto inizio = sparse.cbegin(); inizio != sparse.cend();) {
        auto fine = inizio;
        while (fine != sparse.cend() && fine->second == inizio->second &&
               fine - inizio < kChiaviPerIstruzioneMarche)
            ++fine;
        if (fine - inizio < kMinimoPerNumeroRiga) {
            rimaste.insert(rimaste.end(), inizio, fine);
        } else if (const DbError e = lotti.perNumeroRiga(inizio, fine); !e.ok()) {
            return e;
        }
        inizio = fine;
    }
    std::sort(rimaste.begin(), rimaste.end());
    for (auto inizio = rimaste.cbegin(); inizio != rimaste.cend();) {
        const auto fine =
            inizio + std::min<qsizetype>(kChiaviPerIstruzioneMarche, rimaste.cend() - inizio);
        if (const DbError e = lotti.chiaveAChiave(inizio, fine); !e.ok())
            return e;
        inizio = fine;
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
    // A mark reads Null flags as zeros already: the rows it reaches need no zeros first.
    std::vector<Chiave> segnateTutte;
    for (const auto& [segno, chiavi] : segnate_)
        segnateTutte.insert(segnateTutte.end(), chiavi.begin(), chiavi.end());
    std::sort(segnateTutte.begin(), segnateTutte.end());
    std::vector<Chiave> soloAzzerate;
    std::copy_if(azzerate_.begin(), azzerate_.end(), std::back_inserter(soloAzzerate),
                 [&segnateTutte](const Chiave& c) {
                     return !std::binary_search(segnateTutte.begin(), segnateTutte.end(), c);
                 });
    if (!soloAzzerate.empty()) {
        const DbError e =
            perLotti(azienda,
                     QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = ? WHERE "
                                    "des_campo_libero6 IS NULL AND "),
                     {QString(StatoStampatoRegistri::kLunghezza, u'0')}, std::move(soloAzzerate));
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
