/*
 * Reads single values for the parametric line and hands each back as a Lettura, which carries an
 * Esito, a value and, after an error, the failure. Where the same value can also come from a row
 * already in memory, the work is split into a fetch and a calculation without database access
 * (valorePZ_PREZZI_CONTRATTI, valoreConartLetto, quantitaNellUnita), so both routes give the same
 * result. The functions that query here test for a database error before they test for an absent
 * row, because the two give different Esito values. Aggiorna_MG_ARTICOLI is the one function here
 * that writes.
 */
#include "prints/parametric/readers/LettureValori.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "prints/parametric/state/ContestoStampa.h"

#include <QSqlRecord>
#include <QVariant>

namespace StampeParametriche {

Lettura<QString> Leggi_PZ_CONTRATTO(const ContestoHost& host, const QString& indClifor,
                                    const QString& codClifor) {
    const auto r = host.azienda.scalare(
        QStringLiteral("SELECT cod_contratto FROM PZ_CONTRATTI WHERE ind_clifor = ? AND "
                       "cod_clifor = ? ORDER BY cod_contratto"),
        {indClifor, codClifor});
    if (!r.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_PZ_CONTRATTO"), r.errore);
    if (!r.valore)
        return {Esito::kNonTrovato, QString()};
    return {Esito::kTrovato, Db::testo(*r.valore)};
}

Lettura<Decimale> Leggi_PZ_PREZZI_CONTRATTI(const ContestoHost& host, const QString& contratto,
                                            const QString& articolo, const QString& quantita,
                                            Decimale senzaPrezzo) {
    const auto r = host.azienda.primaRiga(
        QStringLiteral("SELECT Prz_Merce, prc_sconto1, prc_sconto2, prc_sconto3, prc_sconto4 "
                       "FROM PZ_PREZZICONTR WHERE cod_contratto = ? AND cod_art_base = ? "
                       "ORDER BY Prz_Merce, prc_sconto1, prc_sconto2, prc_sconto3, prc_sconto4"),
        {contratto, articolo});
    if (!r.ok())
        return Lettura<Decimale>::fallita(QStringLiteral("Leggi_PZ_PREZZI_CONTRATTI"), r.errore,
                                          senzaPrezzo);
    // Stays nullopt when the query gave no row, which the calculation turns into kNonTrovato. The
    // positions 0 to 4 below follow the order of the select list.
    std::optional<PrezzoContratto> riga;
    if (r.valore)
        riga = PrezzoContratto{
            r.valore->value(0),
            {r.valore->value(1), r.valore->value(2), r.valore->value(3), r.valore->value(4)}};
    return valorePZ_PREZZI_CONTRATTI(riga, quantita, senzaPrezzo);
}

Lettura<Decimale> valorePZ_PREZZI_CONTRATTI(const std::optional<PrezzoContratto>& riga,
                                            const QString& quantita, Decimale senzaPrezzo) {
    if (!riga)
        return {Esito::kNonTrovato, senzaPrezzo};
    const QVariant& prezzo = riga->Prz_Merce;
    // A Null, zero or negative price counts as found with value 0, and senzaPrezzo is not used.
    // This comes before the quantity is parsed, so a quantity text that is no number fails only
    // when the price is above 0.
    if (ValoriHost::nullo(prezzo) || prezzo.toDouble() <= 0)
        return {Esito::kTrovato, Decimale{}};
    const auto q = Decimale::daTesto(quantita);
    if (!q)
        return Lettura<Decimale>::fallita(QStringLiteral("Leggi_PZ_PREZZI_CONTRATTI"),
                                          DbError::tipoNonCorrispondente(), senzaPrezzo);
    // Each discount applies to what the one before it left, and rounding happens once, after the
    // last. Quantity 10 at price 5 with discounts 10 and 20 goes 50, 45, 36; adding the
    // percentages would give 35.
    double v = q->numero() * prezzo.toDouble();
    for (const QVariant& sconto : riga->sconti)
        v *= 1.0 - sconto.toDouble() / 100.0; // Null reads 0
    return {Esito::kTrovato, Decimale::daNumero(Arrotonda_Due_Decimali(v))};
}

namespace {

// Holds both columns whatever the selector, so a row from the walk and a row from the query reach
// valoreConartLetto in the same form. They stay QVariant so that a Null can still be told from a
// 0.
struct RigaMG_CONART {
    QVariant val_uca_acquis;
    QVariant dat_upv_vendit;
};

// What Leggi_MG_CONART gives without a row.
QString valoreSenzaConart(qint16 selettore) {
    return selettore == 1 ? QStringLiteral("0") : QString();
}

// The values of Leggi_MG_CONART from the row read (nullopt: none).
Lettura<QString> valoreConartLetto(ContestoStampa& c, qint16 selettore, const QString& articolo,
                                   const std::optional<RigaMG_CONART>& riga) {
    // Starts from the answer without a row. A row whose column is Null therefore keeps kTrovato
    // together with the default value.
    Lettura<QString> letto{riga ? Esito::kTrovato : Esito::kNonTrovato,
                           valoreSenzaConart(selettore)};
    if (riga && selettore == 1 && !ValoriHost::nullo(riga->val_uca_acquis))
        letto.valore = ValoriHost::testoItaliano(riga->val_uca_acquis);
    else if (riga && selettore == 2 && !ValoriHost::nullo(riga->dat_upv_vendit))
        letto.valore = ValoriHost::testoData(riga->dat_upv_vendit);
    // The test is on the number, not on the Esito: a missing row, a Null cost, a stored 0 and a
    // text that does not parse all lead to the list price. That result replaces letto whole, so a
    // stock row found with cost 0 can still end as kNonTrovato when the list has no price.
    if (selettore == 1 && !c.stato.Lis_Ult_Costo.isEmpty() &&
        Decimale::daTesto(letto.valore).value_or(Decimale{}).zero())
        return c.prezzoListino(articolo, c.stato.Lis_Ult_Costo, 0);
    return letto;
}

} // namespace

Lettura<QString> Leggi_MG_CONART(ContestoStampa& c, qint16 selettore, const QString& articolo) {
    // An article of a walk: its first row of those the walk read.
    if (const auto righe = c.saldi.conart(articolo, c.sel.Anno_Sel, c.stato.CodDepSel)) {
        // An empty list means that the walk covered the article and found no stock row, so riga
        // stays nullopt and no query is made. The query further down serves the articles for which
        // saldi gives no list at all.
        std::optional<RigaMG_CONART> riga;
        if (!righe->isEmpty())
            riga = RigaMG_CONART{c.colonne.val_uca_acquis.valore(righe->first()),
                                 c.colonne.dat_upv_vendit.valore(righe->first())};
        return valoreConartLetto(c, selettore, articolo, riga);
    }
    const auto r = c.host.azienda.primaRiga(
        QStringLiteral("SELECT val_uca_acquis, dat_upv_vendit FROM MG_CONART WHERE cod_art = ? "
                       "AND num_esercizio = ? AND cod_dep = ? ORDER BY prg_conart"),
        {articolo, c.sel.Anno_Sel, c.stato.CodDepSel});
    // A row that cannot be read takes no list price either.
    if (!r.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_MG_CONART"), r.errore,
                                         valoreSenzaConart(selettore));
    std::optional<RigaMG_CONART> riga;
    if (r.valore)
        riga = RigaMG_CONART{r.valore->value(0), r.valore->value(1)};
    return valoreConartLetto(c, selettore, articolo, riga);
}

Lettura<bool> Aggiorna_MG_ARTICOLI(const ContestoHost& host, const QString& articolo,
                                   qint16 variante, qint16 selettore, const QString& valore) {
    // The variant is looked up before the selector and the text are examined, so a missing one
    // gives kNonTrovato whatever the other arguments hold.
    const auto c = host.azienda.scalare(
        QStringLiteral("SELECT COUNT(*) FROM MG_ARTICOLI WHERE cod_art = ? AND prg_art = ?"),
        {articolo, variante});
    if (!c.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaArticoli, c.errore, false);
    if (!c.valore || c.valore->toInt() == 0)
        return esitoLettura(Esito::kNonTrovato);
    // Another selector writes nothing and still gives kTrovato, since the variant exists.
    if (selettore != 1)
        return esitoLettura(Esito::kTrovato);
    const auto numero = Decimale::daTesto(valore);
    if (!numero)
        return Lettura<bool>::fallita(kRoutineAggiornaArticoli, DbError::tipoNonCorrispondente(),
                                      false);
    // The parsed number is bound instead of the text, so the decimal comma does not reach the
    // database.
    const auto w = host.azienda.esegui(
        QStringLiteral(
            "UPDATE MG_ARTICOLI SET val_costo_std = ? WHERE cod_art = ? AND prg_art = ?"),
        {numero->numero(), articolo, variante});
    if (!w.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaArticoli, w.errore, false);
    return esitoLettura(Esito::kTrovato);
}

Lettura<Decimale> Calcola_QTA_S(ContestoStampa& c, qint16 selettore, Decimale quantita) {
    // The current row is required even for a selector that then returns quantita as it came.
    if (!c.righe.riga)
        return Lettura<Decimale>::fallita(kRoutineCalcolaQta, DbError::oggettoNonImpostato(),
                                          quantita);
    if (selettore != 0 && selettore != 1)
        return {Esito::kTrovato, quantita};
    const QSqlRecord& riga = *c.righe.riga;
    const auto unita =
        c.cache.Leggi_MG_ARTBASEUM(Db::testo(riga.value(QStringLiteral("Cod_Art"))),
                                   Db::testo(riga.value(QStringLiteral("Cod_Um_Doc"))));
    if (unita.errore())
        return unita.fallitaCome<Decimale>(quantita);
    const QVariant q =
        riga.value(selettore == 0 ? QStringLiteral("Qta_Merce") : QStringLiteral("Qta_evasa"));
    // quantita is this function's own copy. It is overwritten only on success, so the failure goes
    // back with the quantity the caller passed.
    if (auto fallimento =
            quantitaNellUnita(ValoriHost::nullo(q) ? std::nullopt : std::optional(q.toDouble()),
                              unita.valore.moltiplicatore, unita.valore.divisore, quantita))
        return Lettura<Decimale>::fallita(std::move(*fallimento), quantita);
    return {Esito::kTrovato, quantita};
}

// Despite the names, divisore multiplies and moltiplicatore divides: a quantity of 24 with
// moltiplicatore 12 and divisore 1 gives 2. That is why only a moltiplicatore of 0 is refused as a
// division by zero, while a divisore of 0 simply gives 0.
std::optional<Fallimento> quantitaNellUnita(const std::optional<double>& qta,
                                            const QString& moltiplicatore, const QString& divisore,
                                            Decimale& quantita) {
    const auto m = Decimale::daTesto(moltiplicatore);
    const auto d = Decimale::daTesto(divisore);
    if (!m || !d || !qta)
        return Fallimento{kRoutineCalcolaQta, DbError::tipoNonCorrispondente()};
    if (m->zero())
        return Fallimento{kRoutineCalcolaQta, DbError::divisionePerZero()};
    // Unrounded: the product first, then the division, at fifteen significant digits.
    quantita = Decimale::daNumero((Decimale::daNumero(*qta) * *d).numero() / m->numero());
    return std::nullopt;
}

} // namespace StampeParametriche
