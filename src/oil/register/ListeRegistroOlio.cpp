/*
 * Two reads of the company database fill the lists of the oil register window. The depot read
 * builds its list locally and hands it out whole, while the origin read writes straight into the
 * shared run state, so a failure halfway leaves that state partly filled. Neither function reports
 * an error itself: it goes back to the caller under the function's own name.
 */
#include "oil/register/ListeRegistroOlio.h"

#include "hostdb/ValoriHost.h"

#include <QSqlRecord>

namespace Olio {

Lettura<ListaDepositiOlio> Leggi_Lista_MG_DEPOSITI(const ContestoHost& contesto,
                                                   const QString& primoDepositoExport) {
    ListaDepositiOlio lista;
    const DbError errore = contesto.azienda.scorri(
        QStringLiteral("SELECT cod_dep, Des_Dep FROM MG_DEPOSITI WHERE ind_tipodep = 0 "
                       "ORDER BY cod_dep"),
        {}, [&](const QSqlRecord& r) {
            const QString codice = Db::testo(r.value(0));
            // Tested before the append, so the size is the position this entry is about to get: a
            // match on the third row finds two entries and sets 2.
            if (codice == primoDepositoExport)
                lista.scelta = static_cast<int>(lista.voci.size());
            lista.voci << codice + QStringLiteral(" - ") + Db::testo(r.value(1));
            return true;
        });
    if (!errore.ok())
        return Lettura<ListaDepositiOlio>::fallita(QStringLiteral("Leggi_Lista_MG_DEPOSITI"),
                                                   errore);
    return {Esito::kTrovato, lista};
}

std::optional<Fallimento> Leggi_Lista_CATEG_OLIO(const ContestoHost& contesto,
                                                 const QString& dataRiferimento,
                                                 StatoRegistroOlio& stato) {
    stato.CatOlio.clear();
    stato.Origini.clear();
    const DbError errore = contesto.azienda.scorri(
        QStringLiteral("SELECT Cod_Ori, Des_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Fl_Bio, Obs_Ori "
                       "FROM XX_TAB_ORIGINE ORDER BY Cod_Ori"),
        {}, [&](const QSqlRecord& r) {
            OrigineRegistro origine{
                Db::testo(r.value(0)),           Db::testo(r.value(1)).trimmed(),
                Db::testo(r.value(2)).trimmed(), Db::testo(r.value(3)).trimmed(),
                Db::testo(r.value(4)).trimmed(), Db::testo(r.value(5)).trimmed()};
            const QDate obsoleta = Db::data(r.value(6));
            // Dates in yyyyMMdd form compare as text in calendar order. The test is strict: with
            // reference 20240131 an origin obsolete on 20240131 is left out, one obsolete on
            // 20240201 stays. Without a valid date it never lapses.
            const bool valida = !obsoleta.isValid() ||
                                obsoleta.toString(QStringLiteral("yyyyMMdd")) > dataRiferimento;
            if (valida)
                stato.CatOlio << origine.Cod_Ori;
            stato.Origini.emplace(origine.Cod_Ori, std::move(origine));
            return true;
        });
    if (!errore.ok())
        return Fallimento{QStringLiteral("Leggi_Lista_CATEG_OLIO"), errore};
    return std::nullopt;
}

} // namespace Olio
