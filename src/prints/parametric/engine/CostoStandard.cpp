/*
 * Copies an article's last purchase cost over its standard cost during a print, for operations 4
 * and 5. The tests come first, then both table updates inside one transaction, and last the row in
 * memory, so the row changes only after the commit.
 */
#include "prints/parametric/engine/CostoStandard.h"

#include "hostdb/ValoriHost.h"
#include "platform/RiportoFallimenti.h"
#include "prints/parametric/readers/LettureValori.h"
#include "prints/parametric/state/ContestoStampa.h"

#include <QVariant>

namespace StampeParametriche {

void Funzioni_Speciali_Su_Articoli(ContestoStampa& c) {
    const qint16 operazione = c.stato.Lav_Scelta;
    if ((operazione != 4 && operazione != 5) || !c.righe.articolo)
        return;
    QSqlRecord& articolo = *c.righe.articolo;
    const ColonneDellaStampa& colonne = c.colonne;
    const QVariant standard = colonne.val_costo_std.valore(articolo);
    if (ValoriHost::nullo(standard))
        return;
    const bool zero = Decimale::daNumero(standard.toDouble()).zero();
    // Operation 4 goes on with a zero cost, operation 5 with any other. A standard cost of 3,50
    // under operation 4 gives true != false and stops here.
    if ((operazione == 4) != zero)
        return;

    const QString codice = Db::testo(colonne.Cod_Art.valore(articolo));
    const Lettura<QString> ultimo = Leggi_MG_CONART(c, 1, codice);
    if (ultimo.errore()) {
        riporta(c.host, ultimo.fallimento);
        return;
    }
    const QString& testo = ultimo.valore;
    const auto costo = Decimale::daTesto(testo);
    // An empty text (a price row without price) counts as "0".
    if (!costo || testo == QStringLiteral("0"))
        return;

    QString routine = QStringLiteral("Funzioni_Speciali_Su_Articoli");
    // The failure is reported once the transaction is rolled back.
    const DbError errore = [&]() -> DbError {
        // The transaction lives inside the lambda, so it has ended before riporta runs below.
        Transazione t(c.host.azienda);
        if (!t.ok())
            return t.errore();
        const auto scritto = c.host.azienda.esegui(
            QStringLiteral("UPDATE MG_ARTBASE SET val_costo_std = ? WHERE cod_art = ?"),
            {costo->numero(), codice});
        if (!scritto.ok())
            return scritto.errore;
        if (const auto variante = Aggiorna_MG_ARTICOLI(c.host, codice, 1, 1, costo->testo());
            variante.errore()) {
            // The report then names the routine that failed instead of this one.
            routine = variante.fallimento.routine;
            return variante.fallimento.errore;
        }
        return t.conferma();
    }();
    if (!errore.ok()) {
        riporta(c.host, Fallimento{routine, errore});
        return;
    }
    // Columns read from this row later in the run see the cost just stored.
    articolo.setValue(colonne.val_costo_std.indice(articolo), costo->numero());
}

} // namespace StampeParametriche
