/*
 * Reads single stock values from the company database and returns each outcome as found, not found
 * or failed, leaving the report of a failure to the caller. The two readers differ on Null: in the
 * year row a Null column counts as not found, while a lot row is found as soon as it exists.
 */
#include "cellar/validation/GiacenzeArticolo.h"

#include "hostdb/ValoriHost.h"

Lettura<QVariant> Leggi_MG_CONART(const ContestoHost& contesto, qint16 selettore,
                                  const QString& attivita, int anno, const QString& deposito,
                                  const QString& articolo) {
    const QVariant zero = 0;
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT prg_conart, val_upv_vendit, val_uca_acquis, qta_esistenza "
                       "FROM MG_CONART WHERE cod_attivita_cont = ? AND num_esercizio = ? "
                       "AND cod_dep = ? AND cod_art = ?"),
        {attivita, anno, deposito, articolo});
    if (!riga.ok())
        return Lettura<QVariant>::fallita(QStringLiteral("Leggi_MG_CONART"), riga.errore, zero);
    if (!riga.valore || selettore < kProgressivoConart || selettore > kEsistenza)
        return {Esito::kNonTrovato, zero};
    // The selector is also the column's position in the SELECT, so the column order and the
    // selector constants must change together. The range test above keeps the index within the
    // four columns.
    const QVariant colonna = riga.valore->value(selettore);
    if (ValoriHost::nullo(colonna))
        return {Esito::kNonTrovato, zero};
    // The type inside the QVariant depends on the selector: prices leave as Italian text, the
    // stock as a double, the progressive as stored.
    switch (selettore) {
    case kUltimoPrezzoVendita:
    case kUltimoCostoAcquisto:
        return {Esito::kTrovato, ValoriHost::taglia(ValoriHost::testoItaliano(colonna))};
    case kEsistenza:
        return {Esito::kTrovato, colonna.toDouble()};
    default:
        return {Esito::kTrovato, ValoriHost::comeMemorizzato(colonna)};
    }
}

Lettura<QVariant> Leggi_MG_CONARTLOTTI(const ContestoHost& contesto, const QString& articolo,
                                       const QString& deposito, const QString& lotto) {
    const QVariant vuoto = QStringLiteral("");
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT qta_esistenza FROM MG_CONARTLOTTI WHERE cod_art = ? "
                       "AND cod_dep = ? AND cod_lotto = ? AND prg_art = 1 ORDER BY cod_lotto"),
        {articolo, deposito, lotto});
    if (!riga.ok())
        return Lettura<QVariant>::fallita(QStringLiteral("Leggi_MG_CONARTLOTTI"), riga.errore,
                                          vuoto);
    if (!riga.valore)
        return {Esito::kNonTrovato, vuoto};
    return {Esito::kTrovato, ValoriHost::comeMemorizzato(riga.valore->value(0))};
}
