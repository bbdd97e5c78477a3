/*
 * Reads the prices, costs and quantities that the parametric print works with, and writes an
 * article's standard cost. Outcomes travel as Esito codes next to the value, so a missing row can
 * be told from a failed read. Most failures are shown to the operator here, whereas
 * Aggiorna_MG_ARTICOLI hands its error back to the caller. Calcola_QTA_S depends on the current
 * row having been placed in the context beforehand.
 */
#include "prints/parametric/LettureValori.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "prints/parametric/ContestoStampa.h"

#include <QSqlRecord>
#include <QVariant>

namespace StampeParametriche {

// A party with several contracts gets the lowest cod_contratto, because the first row of the
// ordered result is taken.
Lettura<QString> Leggi_PZ_CONTRATTO(const ContestoHost& host, const QString& indClifor,
                                    const QString& codClifor) {
    const auto r = host.azienda.scalare(
        QStringLiteral("SELECT cod_contratto FROM PZ_CONTRATTI WHERE ind_clifor = ? AND "
                       "cod_clifor = ? ORDER BY cod_contratto"),
        {indClifor, codClifor});
    if (!r.ok())
        return ValoriHost::erroreLettura<QString>(host, QStringLiteral("Leggi_PZ_CONTRATTO"),
                                                  r.errore);
    if (!r.valore)
        return {Esito::kNonTrovato, QString()};
    return {Esito::kTrovato, Db::testo(*r.valore)};
}

// Gives the value of the whole quantity, not a unit price. When several rows match, the ordering
// picks the lowest price first.
qint16 Leggi_PZ_PREZZI_CONTRATTI(const ContestoHost& host, const QString& contratto,
                                 const QString& articolo, const QString& quantita,
                                 Decimale& valore) {
    const QString routine = QStringLiteral("Leggi_PZ_PREZZI_CONTRATTI");
    const auto r = host.azienda.primaRiga(
        QStringLiteral("SELECT Prz_Merce, prc_sconto1, prc_sconto2, prc_sconto3, prc_sconto4 "
                       "FROM PZ_PREZZICONTR WHERE cod_contratto = ? AND cod_art_base = ? "
                       "ORDER BY Prz_Merce, prc_sconto1, prc_sconto2, prc_sconto3, prc_sconto4"),
        {contratto, articolo});
    if (!r.ok())
        return ValoriHost::riporta(host, routine, r.errore);
    if (!r.valore)
        return Esito::kNonTrovato;
    const QSqlRecord& riga = *r.valore;
    const QVariant prezzo = riga.value(0);
    // A null, zero or negative price still counts as found, with a value of zero, so the caller
    // can tell it from a contract without this article.
    if (ValoriHost::nullo(prezzo) || prezzo.toDouble() <= 0) {
        valore = Decimale{};
        return Esito::kTrovato;
    }
    const auto q = Decimale::daTesto(quantita);
    if (!q) {
        host.dialoghi.erroreSub(routine, DbError::di(DbError::Tipo::Altro,
                                                     QString::number(kErroreTipoNonCorrispondente),
                                                     kDescrizioneTipoNonCorrispondente));
        return Esito::kTrovato;
    }
    // The four discounts compound rather than add up: 10 pieces at 5 with discounts of 10 and 5
    // give 50, then 45, then 42,75. Rounding to two decimals happens once, at the end.
    double v = q->numero() * prezzo.toDouble();
    for (int i = 1; i <= 4; ++i)
        v *= 1.0 - riga.value(i).toDouble() / 100.0; // Null reads 0
    valore = Decimale::daNumero(Arrotonda_Due_Decimali(v));
    return Esito::kTrovato;
}

// Selector 1 returns the purchase cost as text and selector 2 the last sale date. The defaults,
// "0" and empty text, are set before the outcome is examined, so they hold when the row is missing
// or its column is null.
qint16 Leggi_MG_CONART(ContestoStampa& c, qint16 selettore, const QString& articolo,
                       QString& valore) {
    qint16 esito = Esito::kTrovato;
    const auto r = c.host.azienda.primaRiga(
        QStringLiteral("SELECT val_uca_acquis, dat_upv_vendit FROM MG_CONART WHERE cod_art = ? "
                       "AND num_esercizio = ? AND cod_dep = ? ORDER BY prg_conart"),
        {articolo, c.sel.Anno_Sel, c.stato.CodDepSel});
    if (selettore == 1)
        valore = QStringLiteral("0");
    else if (selettore == 2)
        valore.clear();
    if (!r.ok()) {
        esito = ValoriHost::riporta(c.host, QStringLiteral("Leggi_MG_CONART"), r.errore);
    } else if (!r.valore) {
        esito = Esito::kNonTrovato;
    } else if (selettore == 1 && !ValoriHost::nullo(r.valore->value(0))) {
        valore = ValoriHost::testoItaliano(r.valore->value(0));
    } else if (selettore == 2 && !ValoriHost::nullo(r.valore->value(1))) {
        valore = ValoriHost::testoData(r.valore->value(1));
    }
    // A zero cost falls back on the price list named in Lis_Ult_Costo, if there is one. Outcome
    // and value then both come from that lookup, so an article without a MG_CONART row can still
    // be reported as found.
    if (selettore == 1 && !c.stato.Lis_Ult_Costo.isEmpty() &&
        Decimale::daTesto(valore).value_or(Decimale{}).zero()) {
        const Lettura<QString> prezzo = c.prezzoListino(articolo, c.stato.Lis_Ult_Costo, 0);
        esito = prezzo.esito;
        valore = prezzo.valore;
    }
    return esito;
}

Risultato<qint16> Aggiorna_MG_ARTICOLI(const ContestoHost& host, const QString& articolo,
                                       qint16 variante, qint16 selettore, const QString& valore) {
    // The count separates an unknown article, returned as kNonTrovato, from an update that fails.
    const auto c = host.azienda.scalare(
        QStringLiteral("SELECT COUNT(*) FROM MG_ARTICOLI WHERE cod_art = ? AND prg_art = ?"),
        {articolo, variante});
    if (!c.ok())
        return {Esito::kErroreDb, c.errore};
    if (!c.valore || c.valore->toInt() == 0)
        return {Esito::kNonTrovato, {}};
    // With another selector the call is just an existence check and writes nothing.
    if (selettore != 1)
        return {Esito::kTrovato, {}};
    const auto numero = Decimale::daTesto(valore);
    if (!numero)
        return {Esito::kErroreDb,
                DbError::di(DbError::Tipo::Altro, QString::number(kErroreTipoNonCorrispondente),
                            kDescrizioneTipoNonCorrispondente)};
    const auto w = host.azienda.esegui(
        QStringLiteral(
            "UPDATE MG_ARTICOLI SET val_costo_std = ? WHERE cod_art = ? AND prg_art = ?"),
        {numero->numero(), articolo, variante});
    if (!w.ok())
        return {Esito::kErroreDb, w.errore};
    return {Esito::kTrovato, {}};
}

// Converts Qta_Merce (selector 0) or Qta_evasa (selector 1) of the current row into the article's
// unit. It returns false after showing a report, and quantita is then left as it was; another
// selector returns true and also leaves it alone.
bool Calcola_QTA_S(ContestoStampa& c, qint16 selettore, Decimale& quantita) {
    const QString routine = QStringLiteral("Calcola_QTA_S");
    auto errore = [&](int numero, const QString& descrizione) {
        c.dialoghi().erroreSub(
            routine, DbError::di(DbError::Tipo::Altro, QString::number(numero), descrizione));
        return false;
    };
    if (!c.righe.riga)
        return errore(91, QStringLiteral("Variabile oggetto o variabile del blocco With non "
                                         "impostata"));
    if (selettore != 0 && selettore != 1)
        return true;
    const QSqlRecord& riga = *c.righe.riga;
    qint16 principale = 0;
    QString moltiplicatore;
    QString divisore;
    c.cache.Leggi_MG_ARTBASEUM(Db::testo(riga.value(QStringLiteral("Cod_Art"))),
                               Db::testo(riga.value(QStringLiteral("Cod_Um_Doc"))), principale,
                               moltiplicatore, divisore);
    const QVariant q =
        riga.value(selettore == 0 ? QStringLiteral("Qta_Merce") : QStringLiteral("Qta_evasa"));
    const auto m = Decimale::daTesto(moltiplicatore);
    const auto d = Decimale::daTesto(divisore);
    if (!m || !d || ValoriHost::nullo(q))
        return errore(kErroreTipoNonCorrispondente, kDescrizioneTipoNonCorrispondente);
    // The quantity is multiplied by divisore and divided by moltiplicatore, so the latter must not
    // be zero: 5 with divisore 2 and moltiplicatore 4 gives 10 / 4 = 2,5.
    if (m->zero())
        return errore(11, QStringLiteral("Divisione per zero"));
    // Unrounded: the product first, then the division, at fifteen significant digits.
    quantita = Decimale::daNumero((Decimale::daNumero(q.toDouble()) * *d).numero() / m->numero());
    return true;
}

} // namespace StampeParametriche
