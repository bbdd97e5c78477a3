/*
 * Stores the nine oil quantity totals of one category, depot and year in XX_PRO_CATOLIO, by update
 * or insert. Both statements take their column names from colonneQuantita() and their values from
 * valori(), bound by position, so the two orders must agree. Scrive_su_XX_PRO_CATOLIO() relies on
 * the update's found or not-found answer to decide whether to insert.
 */
#include "suitedb/ProgressiviOlio.h"

#include <QStringList>

namespace ProgressiviOlio {

namespace {

Parametri valori(const QuantitaTotaliOlio& quantita) {
    Parametri v;
    for (const double q : quantita)
        v << q;
    return v;
}

} // namespace

// The order is a contract with QuantitaTotaliOlio: element 0 goes to qta_carichi_sfuso, element 8
// to qta_sfridi_olive. Reordering one side alone would store totals in the wrong columns without
// any SQL error.
const std::array<QString, 9>& colonneQuantita() {
    static const std::array<QString, 9> colonne{
        QStringLiteral("qta_carichi_sfuso"),  QStringLiteral("qta_scarichi_sfuso"),
        QStringLiteral("qta_sfridi_sfuso"),   QStringLiteral("qta_carichi_confe"),
        QStringLiteral("qta_scarichi_confe"), QStringLiteral("qta_sfridi_confe"),
        QStringLiteral("qta_carichi_olive"),  QStringLiteral("qta_scarichi_olive"),
        QStringLiteral("qta_sfridi_olive")};
    return colonne;
}

Lettura<bool> Aggiorna_XX_PRO_CATOLIO(Db& azienda, const QString& cod, const QString& dep,
                                      qint32 es, const QuantitaTotaliOlio& quantita) {
    static const QString sql = [] {
        QStringList assegnazioni;
        for (const QString& colonna : colonneQuantita())
            assegnazioni << colonna + QStringLiteral(" = ?");
        return QStringLiteral("UPDATE XX_PRO_CATOLIO SET %1 "
                              "WHERE cod_cat = ? AND cod_dep = ? AND num_esercizio = ?")
            .arg(assegnazioni.join(QStringLiteral(", ")));
    }();
    // The nine quantities come first and the three keys last, following the SET and WHERE
    // placeholders; the insert binds them the other way round.
    const auto scritta = azienda.esegui(sql, valori(quantita) + Parametri{cod, dep, es});
    if (!scritta.ok())
        return Lettura<bool>::fallita(kRoutineScriveCatOlio, scritta.errore, false);
    return esitoLettura(scritta.valore > 0 ? Esito::kTrovato : Esito::kNonTrovato);
}

DbError Scrive_su_XX_PRO_CATOLIO(Db& azienda, qint16 uA, const QString& cod, const QString& dep,
                                 qint32 es, const QuantitaTotaliOlio& quantita) {
    // kInserisciTotali goes straight to the insert. Any other value tries the update first: a
    // failure returns at once, a row found ends the work, and only a missing row falls through to
    // the insert.
    if (uA != kInserisciTotali) {
        const auto aggiornato = Aggiorna_XX_PRO_CATOLIO(azienda, cod, dep, es, quantita);
        if (aggiornato.errore())
            return aggiornato.fallimento.errore;
        if (aggiornato.trovato())
            return {};
    }
    static const QString sql = [] {
        QStringList colonne{QStringLiteral("cod_cat"), QStringLiteral("cod_dep"),
                            QStringLiteral("num_esercizio")};
        for (const QString& colonna : colonneQuantita())
            colonne << colonna;
        // One placeholder per column: 3 keys and 9 quantities make 12, that is 11 times "?, " and
        // a final "?".
        const QString segnaposti = QStringLiteral("?, ").repeated(colonne.size() - 1) + u'?';
        return QStringLiteral("INSERT INTO XX_PRO_CATOLIO (%1) VALUES (%2)")
            .arg(colonne.join(QStringLiteral(", ")), segnaposti);
    }();
    return azienda.esegui(sql, Parametri{cod, dep, es} + valori(quantita)).errore;
}

} // namespace ProgressiviOlio
