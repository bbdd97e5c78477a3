/*
 * Works out a document's total with VAT from an interest amount given as text. The VAT code is the
 * customer's or, when that is empty, the article's; its rate is then looked up and applied. The
 * result carries one of three things: the total, a message text, or the failure of a database
 * read, and the first problem met ends the calculation.
 */
#include "hostdocs/TotaleDocumento.h"

#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ListiniIva.h"

#include <cmath>

namespace {

CalcoloTotaleDocumento fallito(const QString& errore) {
    return CalcoloTotaleDocumento{std::nullopt, errore, std::nullopt};
}

CalcoloTotaleDocumento fallito(const Fallimento& fallimento) {
    return CalcoloTotaleDocumento{std::nullopt, QString(), fallimento};
}

std::optional<double> numeroConVirgola(QString testo) {
    bool ok = false;
    const double valore = Converte_Virgola_in_Punto(testo).trimmed().toDouble(&ok);
    return ok && std::isfinite(valore) ? std::optional<double>(valore) : std::nullopt;
}

} // namespace

CalcoloTotaleDocumento Calcola_Totale_Documento(const ContestoHost& contesto,
                                                const QString& interesseTotale,
                                                const QString& cliente, const QString& articolo) {
    const auto interesse = numeroConVirgola(interesseTotale);
    if (!interesse)
        return fallito(kDescrizioneTipoNonCorrispondente);
    // A zero amount ends here with a default total, before any read, so an unknown customer or VAT
    // code raises no error.
    if (*interesse == 0)
        return CalcoloTotaleDocumento{TotaleDocumento{}, QString(), std::nullopt};

    const auto ivaCliente = Leggi_CO_CLIFOR(contesto, cliente, 19, kCliente);
    if (ivaCliente.errore())
        return fallito(ivaCliente.fallimento);
    QString codiceIva = ivaCliente.valore;
    if (codiceIva.isEmpty()) {
        const auto ivaArticolo = Leggi_MG_ArtBase(contesto, articolo, 14);
        if (ivaArticolo.errore())
            return fallito(ivaArticolo.fallimento);
        codiceIva = senzaBlanchi(ivaArticolo.valore.toString().left(3));
    }
    const auto percentuale = Leggi_CA_IVA(contesto, 0, codiceIva, 0);
    if (percentuale.errore())
        return fallito(percentuale.fallimento);
    // A code absent from the table is an error, kept apart from a rate of 0, which is valid.
    if (!percentuale.trovato())
        return fallito(QStringLiteral("Il codice IVA <") + codiceIva +
                       QStringLiteral("> non è nella tabella IVA"));
    const auto aliquota = numeroConVirgola(percentuale.valore);
    if (!aliquota)
        return fallito(QStringLiteral("Aliquota non valida per il codice IVA <") + codiceIva +
                       u'>');

    TotaleDocumento totale;
    totale.Aliquota_Iva = *aliquota;
    totale.Imponibile_Documento = Importo::daNumero(*interesse);
    totale.Totale_Documento = totale.Imponibile_Documento;
    if (*aliquota != 0) {
        // The tax is computed on the amount as Importo holds it, not on the parsed text, so total
        // and taxable amount agree: 1000 at 22 gives 1000 + 22 * 1000 / 100 = 1220.
        const double imponibile = totale.Imponibile_Documento.numero();
        totale.Totale_Documento = Importo::daNumero(imponibile + *aliquota * imponibile / 100);
    }
    return CalcoloTotaleDocumento{totale, QString(), std::nullopt};
}
