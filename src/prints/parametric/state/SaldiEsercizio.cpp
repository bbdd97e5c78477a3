/*
 * Reads the stock or order rows of all the articles of a walk with one query for each key and
 * hands them out article by article. articoliDellaScansione sets the walk and empties both caches;
 * conart and orConart then differ only in table, condition and order, and share righe, which also
 * remembers a failed read.
 */
#include "prints/parametric/state/SaldiEsercizio.h"

namespace StampeParametriche {

void SaldiEsercizio::articoliDellaScansione(std::optional<ArticoliScansione> articoli) {
    articoli_ = std::move(articoli);
    conart_.clear();
    orConart_.clear();
}

std::optional<QList<QSqlRecord>>
SaldiEsercizio::conart(const QString& articolo, const QString& anno, const QString& deposito) {
    // The separator keeps year and depot apart in the key: without it "20" with "24001" and "2024"
    // with "001" would share one entry.
    return righe(conart_, anno + u'\x1f' + deposito, articolo, QStringLiteral("MG_CONART"),
                 QStringLiteral("t.num_esercizio = ? AND t.cod_dep = ?"), {anno, deposito},
                 QStringLiteral("t.prg_conart"));
}

std::optional<QList<QSqlRecord>> SaldiEsercizio::orConart(const QString& articolo,
                                                          const QString& deposito) {
    return righe(orConart_, deposito, articolo, QStringLiteral("OR_CONART"),
                 QStringLiteral("t.cod_dep = ?"), {deposito}, QStringLiteral("t.prg_art"));
}

std::optional<QList<QSqlRecord>>
SaldiEsercizio::righe(QHash<QString, RighePerArticolo>& lette, const QString& chiave,
                      const QString& articolo, const QString& tabella, const QString& condizione,
                      const Parametri& valori, const QString& ordine) {
    if (!articoli_)
        return std::nullopt;
    auto letto = lette.find(chiave);
    if (letto == lette.end()) {
        // Every article of the walk, with its rows when it has some: 0 the article, 1 the
        // row's code (Null: no row), then the row's own columns.
        QString sql = QStringLiteral("SELECT a.Cod_Art, t.Cod_Art, t.* FROM MG_ARTBASE a LEFT "
                                     "JOIN ") +
                      tabella + QStringLiteral(" t ON t.Cod_Art = a.Cod_Art AND ") + condizione;
        // The "?" are bound by position, so the join's values go before those of the WHERE clause,
        // as in the text.
        Parametri parametri = valori;
        if (!articoli_->condizione.isEmpty()) {
            sql += QStringLiteral(" WHERE ") + articoli_->condizione;
            parametri += articoli_->valori;
        }
        sql += QStringLiteral(" ORDER BY a.Cod_Art, ") + ordine;
        QHash<QString, QList<QSqlRecord>> perArticolo;
        QList<QSqlRecord>* dellArticolo = nullptr;
        QString ultimo;
        const DbError errore = db_.scorriQuery(sql, parametri, [&](const RigaCorrente& q) {
            QString codice = q.testo(0);
            // The rows come grouped by article.
            if (!dellArticolo || codice != ultimo) {
                // operator[] creates the entry even when no row follows, so an article without
                // rows later gives an empty list and not nullopt.
                dellArticolo = &perArticolo[codice];
                ultimo = std::move(codice);
            }
            if (q.isNull(1))
                return true;
            QSqlRecord riga = q.record();
            // The second remove also takes column 0, since the first shifted the rest; Cod_Art is
            // then found only once.
            riga.remove(0);
            riga.remove(0);
            dellArticolo->append(std::move(riga));
            return true;
        });
        // After a failure each article reads its own.
        letto = lette.insert(chiave,
                             errore.ok() ? RighePerArticolo(std::move(perArticolo)) : std::nullopt);
    }
    // A failed key stays nullopt and is not read again until a new walk is set.
    if (!*letto)
        return std::nullopt;
    const auto trovate = (*letto)->constFind(articolo);
    if (trovate == (*letto)->constEnd())
        return std::nullopt;
    return *trovate;
}

} // namespace StampeParametriche
