/*
 * Builds an ordered list of codes without duplicates, each with a position that can be looked up.
 * The two readers share one ListaCategorieVino: Leggi_Lista_XX_TAB_CATVINO empties it first and
 * Leggi_CATEGORIE_DA_MG_ARTBASE only appends, so they must run in that order. Both leave out
 * obsolete entries by comparing with the date the caller passes. When a read fails midway, the
 * codes added before the failure stay in the list.
 */
#include "wine/register/ListaCategorieVino.h"

#include <QSqlRecord>

namespace {

constexpr int kLunghezzaCodiceCategoria = 15;

QDate comeData(const QString& testo) {
    return QDate::fromString(testo.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

void ListaCategorieVino::svuota() {
    codici_.clear();
    posizioni_.clear();
}

bool ListaCategorieVino::aggiungi(const QString& codice) {
    if (posizioni_.contains(codice))
        return false;
    codici_ << codice;
    // Taken after the append, the size is the position counted from 1: the first code gets 1, and
    // 0 stays free to mean absent.
    posizioni_.insert(codice, static_cast<int>(codici_.size()));
    return true;
}

QDate riferimentoObsolescenza(const QString& dtUltSt, const QString& tData) {
    const QDate ultima = comeData(dtUltSt);
    // An empty or malformed dtUltSt gives an invalid date, and that is what selects tData.
    return ultima.isValid() ? ultima : comeData(tData);
}

std::optional<Fallimento> Leggi_Lista_XX_TAB_CATVINO(ContestoSuite& contesto,
                                                     const ParametriRegistroCantina& p,
                                                     const QDate& riferimento,
                                                     ListaCategorieVino& lista) {
    lista.svuota();
    const bool ancheObsolete = p.opzione(ParametriRegistroCantina::kStampaArtObs);
    const DbError errore = contesto.azienda.scorri(
        QStringLiteral("SELECT Cod_Cat, Obs_Cat FROM XX_TAB_CATVINO ORDER BY Cod_Cat"), {},
        [&](const QSqlRecord& riga) {
            const QVariant obsoleta = riga.value(1);
            // The bound is inclusive here and exclusive in the article reader: with 31/12/2020 as
            // both the reference and the obsolete date, a category is left out but an article is
            // kept.
            if (!obsoleta.isNull() && !ancheObsolete && Db::data(obsoleta) <= riferimento)
                return true;
            lista.aggiungi(Db::testo(riga.value(0)));
            return true;
        });
    if (errore.ok())
        return std::nullopt;
    return Fallimento{QStringLiteral("Leggi_Lista_XX_TAB_CATVINO"), errore};
}

std::optional<Fallimento> Leggi_CATEGORIE_DA_MG_ARTBASE(ContestoSuite& contesto,
                                                        const ParametriRegistroCantina& p,
                                                        const QDate& riferimento,
                                                        ListaCategorieVino& lista) {
    const bool ancheObsoleti = p.opzione(ParametriRegistroCantina::kStampaArtObs);
    const QString gruppo = p.gruppoMerce().trimmed();
    const DbError errore = contesto.azienda.scorri(
        QStringLiteral("SELECT cod_art, dat_obsoleto, cod_grumerc FROM MG_ARTBASE "
                       "WHERE des_campo_libero3 IS NULL ORDER BY cod_art"),
        {}, [&](const QSqlRecord& riga) {
            const QVariant obsoleto = riga.value(1);
            if (!obsoleto.isNull() && !ancheObsoleti && Db::data(obsoleto) < riferimento)
                return true;
            const QVariant gruppoArt = riga.value(2);
            // With a group set, an article whose group is null is passed over too; both sides are
            // compared trimmed.
            if (!gruppo.isEmpty() &&
                (gruppoArt.isNull() || Db::testo(gruppoArt).trimmed() != gruppo))
                return true;
            // Articles whose codes agree in the first 15 characters share one entry, because
            // aggiungi refuses the second.
            lista.aggiungi(Db::testo(riga.value(0)).left(kLunghezzaCodiceCategoria));
            return true;
        });
    if (errore.ok())
        return std::nullopt;
    return Fallimento{QStringLiteral("Leggi_CATEGORIE_DA_MG_ARTBASE"), errore};
}
