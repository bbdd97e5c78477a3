/*
 * Replays the stock of each article from its movements and gathers a warning line where it falls
 * below zero. One ordered query feeds a callback that keeps a single running balance, adds or
 * subtracts the quantity by the sign of the movement's cause and starts again at a change of
 * article, so the sort order is part of the logic. A failure of the query or of the cache comes
 * back in place of the lines.
 */
#include "wine/register/DisponibilitaArticoli.h"

#include "core/Formattazione.h"
#include "hostdb/CacheLetture.h"
#include "wine/register/ProgressiviCategorie.h"

#include <QSqlRecord>

namespace {

const QString kRoutineCronologia = QStringLiteral("Esamina_CRONOLOGIA");

// Each movement row of the articles moved in the period, from 1 January, article by article in
// date and time order.
const QString kMovimenti =
    QStringLiteral("SELECT r.Cod_Art, r.Cod_Caumag, r.Qta_Merce, t.dat_movimento, t.ora_movimento, "
                   "t.Des_Num_Doc, t.sig_serie_doc, t.cod_tipodoc, t.cod_dep_mov "
                   "FROM MG_MOVMAGT t JOIN MG_MOVMAGR r ON r.prg_movimento = t.prg_movimento "
                   "WHERE r.Cod_Art IN (SELECT p.Cod_Art FROM MG_MOVMAGR p "
                   "JOIN MG_ARTBASE a ON a.Cod_Art = p.Cod_Art "
                   "WHERE a.cod_grumerc = ? AND p.Dat_Doc >= ? AND p.Dat_Doc < ?) "
                   "AND t.Dat_Doc >= ? AND t.Dat_Doc < ?");
const QString kSoloDeposito = QStringLiteral(" AND r.cod_dep_mov = ?");
// The movement and row numbers break ties within the same date and time, so the balance passes
// through the same values at each run.
const QString kOrdine = QStringLiteral(
    " ORDER BY r.Cod_Art, t.dat_movimento, t.ora_movimento, t.prg_movimento, r.num_riga");

QDate dataDa(const QString& aaaammgg) {
    return QDate::fromString(aaaammgg, QStringLiteral("yyyyMMdd"));
}

struct Replay {
    QString articolo;
    double giacenza = 0;
};

} // namespace

Lettura<QStringList> Esamina_CRONOLOGIA(CacheLetture& cache,
                                        const SelezioneDisponibilita& selezione) {
    const QDate inizio = dataDa(selezione.DataIniSel);
    const QDate fine = dataDa(selezione.DataFinSel);
    const QDate inizioAnno = dataDa(selezione.Anno_Sel.left(4) + QStringLiteral("0101"));
    if (!inizio.isValid() || !fine.isValid() || !inizioAnno.isValid())
        return {};
    QString ultimaStampa = selezione.Dt_Ult_St.trimmed();
    const QString ultimaDefinitiva =
        ultimaStampa.isEmpty() ? QString() : RovesciaData(ultimaStampa);

    // The order must match the question marks of kMovimenti, with the depot of kSoloDeposito last.
    // The upper bounds are exclusive: a period ending 20240331 binds 1 April, so a document date
    // that carries a time on 31 March is still taken.
    Parametri parametri{selezione.grumercVini.trimmed(), inizio, fine.addDays(1), inizioAnno,
                        fine.addDays(1)};
    QString sql = kMovimenti;
    if (!selezione.Stampa_Tutti_Dep) {
        sql += kSoloDeposito;
        parametri << selezione.CodDepSel;
    }
    sql += kOrdine;

    Lettura<QStringList> esito;
    Replay replay;
    std::optional<Fallimento> fallita;
    const DbError errore =
        cache.contesto().azienda.scorri(sql, parametri, [&](const QSqlRecord& r) {
            const QString articolo = Db::testo(r.value(0));
            // Relies on the rows of one article being adjacent. The balance starts from 0, so an
            // opening stock counts only if it is itself a movement of the year.
            if (articolo != replay.articolo)
                replay = {articolo, 0};
            const Lettura<QVariant> segno = cache.Leggi_CA_CAUMAG(Db::testo(r.value(1)), 1);
            if (segno.errore()) {
                // Kept outside the callback, since returning false just stops the scan and cannot
                // carry the reason.
                fallita = segno.fallimento;
                return false;
            }
            const QString verso = segno.valore.toString().trimmed();
            const double quantita = r.value(2).toDouble();
            // A cause with any other sign leaves the balance alone and gives no line, even when
            // the stock is already negative. With +10, -15 and +3 the balance goes 10, -5, -2, and
            // both the second and the third movement are reported.
            if (verso == u"+")
                replay.giacenza += quantita;
            else if (verso == u"-")
                replay.giacenza -= quantita;
            else
                return true;
            const QDate data = Db::data(r.value(3));
            // Dates written as yyyyMMdd compare correctly as text. With a last final print on
            // 20240331, a movement of 31 March gives no line and one of 1 April can; without a
            // last print this filter is off.
            if (replay.giacenza >= 0 ||
                (!ultimaDefinitiva.isEmpty() &&
                 data.toString(QStringLiteral("yyyyMMdd")) <= ultimaDefinitiva))
                return true;
            esito.valore << QStringLiteral("Attenzione! giacenza negativa (") +
                                testoQuantitaCategoria(replay.giacenza) +
                                QStringLiteral(") su Articolo <") + articolo +
                                QStringLiteral("> dopo operazione con doc. n.<") +
                                Db::testo(r.value(5)) + u'/' + Db::testo(r.value(6)) +
                                QStringLiteral("> del <") +
                                data.toString(QStringLiteral("dd/MM/yyyy")) +
                                QStringLiteral(">, ora <") + Db::testo(r.value(4)) +
                                QStringLiteral(">, Tipo Doc. <") + Db::testo(r.value(7)) +
                                QStringLiteral(">, Deposito <") + Db::testo(r.value(8)) +
                                QStringLiteral(">. Controllare.");
            return true;
        });
    // Tested before the scan's own error, so the failure of the cache keeps its own routine and
    // cause.
    if (fallita)
        return Lettura<QStringList>::fallita(*fallita);
    if (!errore.ok())
        return Lettura<QStringList>::fallita(kRoutineCronologia, errore);
    return esito;
}
