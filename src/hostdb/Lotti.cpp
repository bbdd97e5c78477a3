/*
 * Reads the lots of movement rows and of articles, and inserts or updates a lot, all on the
 * company database. The readers wrap their first row in a Lettura, while the writer gives back a
 * bare DbError. An update first reads the article the lot has now and then uses it as a condition
 * of the write, both steps inside one transaction.
 */
#include "hostdb/Lotti.h"

#include "hostdb/ValoriHost.h"

using namespace ValoriHost;

Lettura<LottoDellaRiga> Leggi_MG_LOTTI_RIG(const ContestoHost& contesto,
                                           const QString& codiceArticolo, qint32 numeroMovimento,
                                           qint16 numeroRiga, QVariant valoreUnitario) {
    // Starts as the answer for a missing row, so both early returns can hand back the caller's
    // unit value untouched.
    LottoDellaRiga lotto{QStringLiteral(""), std::move(valoreUnitario)};
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT Cod_Lotto, qta_lotto, val_lotto FROM MG_LOTTI_RIG "
                       "WHERE cod_art = ? AND prg_movimento = ? AND prg_movimento_riga = ?"),
        {codiceArticolo, numeroMovimento, numeroRiga});
    if (!riga.ok())
        return Lettura<LottoDellaRiga>::fallita(QStringLiteral("Leggi_MG_LOTTI_RIG"), riga.errore,
                                                std::move(lotto));
    if (!riga.valore)
        return {Esito::kNonTrovato, std::move(lotto)};
    lotto.codiceLotto = testoItaliano(riga.valore->value(QStringLiteral("Cod_Lotto")));
    const QVariant quantita = riga.valore->value(QStringLiteral("qta_lotto"));
    const QVariant valore = riga.valore->value(QStringLiteral("val_lotto"));
    // A value of 100 on a quantity of 3 gives 33.33. Without a usable quantity or value the Null
    // replaces the caller's value too, because the row does exist.
    if (nullo(quantita) || nullo(valore) || quantita.toDouble() == 0.0)
        lotto.valoreUnitario = QVariant();
    else
        lotto.valoreUnitario = arrotondaDueDecimali(valore.toDouble() / quantita.toDouble());
    return {Esito::kTrovato, std::move(lotto)};
}

Lettura<QString> Leggi_MG_LOTTI(const ContestoHost& contesto, const QString& codiceArticolo,
                                const QString& codiceLotto) {
    // Article and lot code are matched together, so the same lot code under another article does
    // not count.
    const auto riga =
        contesto.azienda.primaRiga(QStringLiteral("SELECT Cod_Lotto, Des_Lotto FROM MG_LOTTI "
                                                  "WHERE cod_art = ? AND cod_lotto = ?"),
                                   {codiceArticolo, codiceLotto});
    if (!riga.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_MG_LOTTI"), riga.errore,
                                         QStringLiteral(""));
    if (!riga.valore)
        return {Esito::kNonTrovato, QStringLiteral("")};
    return {Esito::kTrovato, testoItaliano(riga.valore->value(QStringLiteral("Des_Lotto")))};
}

DbError Scrive_su_MG_LOTTI(const ContestoHost& contesto, qint16 modo, const QString& codiceLotto,
                           const QString& descrizione, const QString& codiceArticolo) {
    Db& db = contesto.azienda;
    // The insert is a single statement and opens no transaction here.
    if (modo == 0) {
        const auto scritto = db.esegui(QStringLiteral("INSERT INTO MG_LOTTI (Cod_Lotto, "
                                                      "Des_Lotto, Cod_Art, prg_art) "
                                                      "VALUES (?, ?, ?, 1)"),
                                       {codiceLotto, descrizione, codiceArticolo});
        return scritto.errore;
    }

    Transazione transazione(db);
    if (!transazione.ok())
        return transazione.errore();
    // Searched by lot code alone: codiceArticolo is the article to write, which may differ from
    // the one stored.
    const auto primo = db.primaRiga(
        QStringLiteral("SELECT Cod_Art FROM MG_LOTTI WHERE cod_lotto = ?"), {codiceLotto});
    if (!primo.ok())
        return primo.errore;
    if (!primo.valore)
        return DbError::nessunaRiga(QStringLiteral("Il lotto ") + codiceLotto +
                                    QStringLiteral(" non esiste."));
    const QVariant articoloAttuale = primo.valore->value(0);
    // In SQL a comparison with NULL is never true, so a lot without an article needs IS NULL,
    // which takes no parameter.
    const QString condizioneArticolo =
        nullo(articoloAttuale) ? QStringLiteral("cod_art IS NULL") : QStringLiteral("cod_art = ?");
    // The order follows the placeholders. Moving lot L1 from article A to B binds the description,
    // B, L1 and then A, so rows of L1 under other articles stay as they are.
    Parametri parametri{descrizione, codiceArticolo, codiceLotto};
    if (!nullo(articoloAttuale))
        parametri.append(articoloAttuale);
    const auto scritto = db.esegui(QStringLiteral("UPDATE MG_LOTTI SET Des_Lotto = ?, "
                                                  "Cod_Art = ?, prg_art = 1 "
                                                  "WHERE cod_lotto = ? AND ") +
                                       condizioneArticolo,
                                   parametri);
    if (!scritto.ok())
        return scritto.errore;
    // Each return above leaves the transaction unconfirmed; the outcome of the confirmation is the
    // result of the update.
    return transazione.conferma();
}
