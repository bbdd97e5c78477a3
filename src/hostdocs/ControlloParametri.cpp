/*
 * Looks up the host codes of one or two charge groups and gives back one sentence as the verdict,
 * empty when nothing is missing. Both public overloads go through controllaGruppo, which tries
 * document type, account, VAT code and price list in that order and returns at the first that is
 * not found. Callers must therefore test the text and not the Esito, which is kTrovato for a
 * missing code too.
 */
#include "hostdocs/ControlloParametri.h"

#include "hostdb/LettureImport.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"

namespace {

QString mancante(const QString& cosa, const QString& codice, const QString& tabella) {
    return cosa + QStringLiteral(" <") + codice + QStringLiteral("> non esiste in ") + tabella;
}

// The sentence naming the group's first missing code ("" when none); a code that could not be
// read counts as missing, and the read's failure comes with the sentence.
Lettura<QString> controllaGruppo(const ContestoHost& contesto, const GruppoAddebito& gruppo) {
    // Keeps two cases apart under the same sentence: a read that failed carries its failure along,
    // while a code simply absent comes back as kTrovato with the sentence as value.
    const auto manca = [](const auto& letto, const QString& sentenza) {
        return letto.errore() ? letto.template fallitaCome<QString>(sentenza)
                              : Lettura<QString>{Esito::kTrovato, sentenza};
    };
    const QString tipo = ValoriHost::taglia(gruppo.tipoDocumento);
    const auto tipoDoc = Leggi_MG_TIPODOC(contesto, 1, tipo);
    if (!tipoDoc.trovato())
        return manca(tipoDoc, mancante(QStringLiteral("Il Tipo Documento"), tipo,
                                       QStringLiteral("MG_TIPODOC")));
    const auto conto = LettureImport::Leggi_ID_CA_PIACON(contesto, gruppo.conto);
    if (!conto.trovato())
        return manca(
            conto, mancante(QStringLiteral("Il Conto"), gruppo.conto, QStringLiteral("CA_PIACON")));
    const auto iva = Leggi_CA_IVA(contesto, 0, gruppo.codiceIva, 1);
    if (!iva.trovato())
        return manca(iva, mancante(QStringLiteral("Il Codice Iva"), gruppo.codiceIva,
                                   QStringLiteral("CA_IVA")));
    const auto listino = Leggi_ID_PZ_LISTINI(contesto, gruppo.listino, 1);
    if (!listino.trovato())
        return manca(listino, mancante(QStringLiteral("Il Listino"), gruppo.listino,
                                       QStringLiteral("PZ_LISTINI")));
    return {Esito::kTrovato, QStringLiteral("")};
}

} // namespace

Lettura<QString> Controlla_Parametri(const ContestoHost& contesto,
                                     const GruppoAddebito& contrassegni,
                                     const GruppoAddebito& quote) {
    // The text from mancante is never empty, even for a blank code, so a non-empty value is a sure
    // sign that the first group failed and the second need not be read.
    auto messaggio = controllaGruppo(contesto, contrassegni);
    if (!messaggio.valore.isEmpty())
        return messaggio;
    return controllaGruppo(contesto, quote);
}

Lettura<QString> Controlla_Parametri(const ContestoHost& contesto, const GruppoAddebito& gruppo) {
    return controllaGruppo(contesto, gruppo);
}
