/*
 * Answers whether the host already holds a code from sets kept in memory, so that most lookups
 * need no query. Each table has its own exact set, folded set and pending list; leggi fills the
 * sets, and conferma moves pending codes into them.
 */
#include "exchange/price_list_import/PresentiListino.h"

namespace {

// The code as the loosest engine compares it: capitals, trailing blanks dropped.
QString piegato(const QString& codice) {
    QString p = codice.toUpper();
    qsizetype fine = p.size();
    while (fine > 0 && p.at(fine - 1) == u' ')
        --fine;
    p.truncate(fine);
    return p;
}

} // namespace

PresentiListino::Presenza PresentiListino::Codici::cerca(const QString& codice) const {
    if (!letti)
        return Presenza::DaLeggere;
    // With "ART1" held, "ART1" gives Si, "art1 " gives DaLeggere because only its folded form
    // matches, and "ART2" gives No.
    if (esatti_.contains(codice))
        return Presenza::Si;
    return piegati_.contains(piegato(codice)) ? Presenza::DaLeggere : Presenza::No;
}

// Both sets must grow together: a code missing from piegati_ would make its variants in other case
// answer No.
void PresentiListino::Codici::aggiungi(const QString& codice) {
    esatti_.insert(codice);
    piegati_.insert(piegato(codice));
}

void PresentiListino::Codici::conferma() {
    // Pending codes are invisible to cerca until this point.
    for (const QString& codice : std::as_const(inSospeso_))
        aggiungi(codice);
    inSospeso_.clear();
}

void PresentiListino::conferma() {
    articoli_.conferma();
    prezzi_.conferma();
    barcode_.conferma();
}

void PresentiListino::scarta() {
    articoli_.scarta();
    prezzi_.scarta();
    barcode_.scarta();
}

std::optional<DbError> PresentiListino::leggiCodici(Db& azienda, const QString& sql,
                                                    const Parametri& parametri, Codici& codici) {
    const DbError errore = azienda.scorriQuery(sql, parametri, [&](const RigaCorrente& riga) {
        // A null code cannot match a line, so it is left out.
        if (!riga.isNull(0))
            codici.aggiungi(riga.testo(0));
        return true;
    });
    if (!errore.ok())
        return errore;
    // Set only after a complete scan; a partial set would answer No for codes the host does hold.
    codici.letti = true;
    return std::nullopt;
}

Lettura<PresentiListino> PresentiListino::leggi(Db& azienda, const QString& listino, bool barcode,
                                                const QString& routine) {
    PresentiListino presenti;
    if (auto e = leggiCodici(azienda, QStringLiteral("SELECT Cod_Art FROM MG_ARTBASE"), {},
                             presenti.articoli_))
        return Lettura<PresentiListino>::fallita(routine, *e, std::move(presenti));
    if (auto e = leggiCodici(azienda,
                             QStringLiteral("SELECT cod_art FROM PZ_PREZZIBASE WHERE cod_dep = "
                                            "'000' AND cod_listino = ? AND prg_listino = 1"),
                             {listino}, presenti.prezzi_))
        return Lettura<PresentiListino>::fallita(routine, *e, std::move(presenti));
    // Without the barcodes this set stays unread, and each barcode lookup gives DaLeggere.
    if (barcode) {
        if (auto e = leggiCodici(azienda, QStringLiteral("SELECT cod_agg FROM MG_ARTICOLIALIAS"),
                                 {}, presenti.barcode_))
            return Lettura<PresentiListino>::fallita(routine, *e, std::move(presenti));
    }
    return {Esito::kTrovato, std::move(presenti)};
}
