/*
 * Asks the user whether to treat an article, and answers list prices from what has already been
 * read wherever it can. articoliDellaScansione sets the walk's articles for both the stock rows
 * and the prices. After that, prezzoListino looks first among the answers already given, then in
 * the whole list that prezziDelListino loads with one query per list and depot, and last asks
 * Leggi_PZ_PREZZIBASE for the single article.
 */
#include "prints/parametric/state/ContestoStampa.h"

#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/ValoriHost.h"

namespace StampeParametriche {

Dialoghi::Risposta ContestoStampa::confermaArticolo(const QString& codice,
                                                    const QString& descrizione) const {
    return dialoghi().domandaSiNoAnnulla(
        QStringLiteral("L'articolo <") + codice + QStringLiteral("> - ") + descrizione +
            QStringLiteral("> soddisfa le selezioni impostate. ") +
            QStringLiteral(" Vuoi trattarlo ?"),
        QStringLiteral("Stampa Pilotata"), Dialoghi::Icona::Nessuna);
}

void ContestoStampa::articoliDellaScansione(std::optional<ArticoliScansione> articoli) {
    // Operation 7 writes the last purchase costs of the stock rows: each article reads its own.
    saldi.articoliDellaScansione(stato.Lav_Scelta == 7 ? std::nullopt : articoli);
    // Moved only now, because the call above still reads articoli. The lists loaded so far cover
    // the former walk's articles and are dropped, while prezzi_ can stay, as its keys name the
    // article itself.
    articoliScansione_ = std::move(articoli);
    listini_.clear();
}

const std::optional<QHash<QString, std::optional<ContestoStampa::PrezzoArticolo>>>&
ContestoStampa::prezziDelListino(const QString& listino) {
    // The separator keeps the parts distinct: without it, list "1" with depot "12" and list "11"
    // with depot "2" would share the key "112".
    const QString chiave = listino + u'\x1f' + stato.CodDepSel;
    auto letti = listini_.find(chiave);
    // A stored nullopt, left by a failed read, also counts as found, so the failed query is not
    // repeated until listini_ is cleared.
    if (letti != listini_.end())
        return *letti;
    // Every article of the walk, with its row of the list when it has one.
    QString sql = QStringLiteral(
        "SELECT a.Cod_Art, p.Cod_Art, p.Prz_Listino, p.prc_sconto1, p.prc_sconto2, p.cod_listino "
        "FROM MG_ARTBASE a LEFT JOIN PZ_PREZZIBASE p ON p.cod_art = a.cod_art AND p.cod_dep = ? "
        "AND p.cod_listino = ? AND p.prg_listino = 1");
    Parametri parametri{stato.CodDepSel, listino};
    // articoliScansione_ must be set at this point; prezzoListino checks it before calling.
    if (!articoliScansione_->condizione.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + articoliScansione_->condizione;
        parametri += articoliScansione_->valori;
    }
    QHash<QString, std::optional<PrezzoArticolo>> prezzi;
    // 0 article, 1 the price row's article (Null: none), 2 Prz_Listino, 3 prc_sconto1,
    // 4 prc_sconto2, 5 cod_listino
    const DbError errore = host.azienda.scorriQuery(sql, parametri, [&](const RigaCorrente& q) {
        const QString articolo = q.testo(0);
        if (prezzi.contains(articolo))
            return true; // the first row of the list, as the reader takes it
        // Left unset for an article of the walk without a price row. It is inserted all the same,
        // so that a missing key means an article outside the walk.
        std::optional<PrezzoArticolo> prezzo;
        if (!q.isNull(1))
            prezzo = PrezzoArticolo{q.value(2), q.value(3), q.value(4), q.value(5)};
        prezzi.insert(articolo, prezzo);
        return true;
    });
    // After a failure each article is read on its own.
    return *listini_.insert(chiave, errore.ok() ? std::optional(std::move(prezzi)) : std::nullopt);
}

Lettura<QString> ContestoStampa::prezzoListino(const QString& articolo, const QString& listino,
                                               qint16 selettore) {
    const QString chiave = articolo + u'\x1f' + listino + u'\x1f' + stato.CodDepSel + u'\x1f' +
                           QString::number(selettore);
    const auto trovato = prezzi_.constFind(chiave);
    if (trovato != prezzi_.constEnd())
        return *trovato;
    std::optional<Lettura<QString>> letto;
    // The selector indexes the four columns below, so a value outside 0 to 3 goes to the single
    // reader.
    if (articoliScansione_ && selettore >= 0 && selettore <= 3) {
        const auto& prezzi = prezziDelListino(listino);
        // The default iterator only fills the other branch when the list could not be read; the
        // test of prezzi below comes first, so it is not compared.
        const auto prezzo = prezzi
                                ? prezzi->constFind(articolo)
                                : QHash<QString, std::optional<PrezzoArticolo>>::const_iterator();
        // An article of the walk: what Leggi_PZ_PREZZIBASE gives of its row.
        if (prezzi && prezzo != prezzi->constEnd()) {
            if (!*prezzo) {
                letto = Lettura<QString>{Esito::kNonTrovato, QStringLiteral("0")};
            } else {
                const QVariant colonne[] = {(*prezzo)->Prz_Listino, (*prezzo)->prc_sconto1,
                                            (*prezzo)->prc_sconto2, (*prezzo)->cod_listino};
                QString valore = ValoriHost::testoItaliano(colonne[selettore]);
                // Only the price turns an empty text into "0"; an empty discount or list code
                // stays empty.
                if (selettore == 0 && valore.isEmpty())
                    valore = QStringLiteral("0");
                letto = Lettura<QString>{Esito::kTrovato, valore};
            }
        }
    }
    const Lettura<QString> r =
        letto ? *letto : Leggi_PZ_PREZZIBASE(host, articolo, listino, stato.CodDepSel, selettore);
    // An error is not kept, so the next call tries again, while a price not found is kept like any
    // other answer.
    if (!r.errore())
        prezzi_.insert(chiave, r);
    return r;
}

} // namespace StampeParametriche
