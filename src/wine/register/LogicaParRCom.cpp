/*
 * Holds the rules of a parameters window apart from the window itself. Each function takes the
 * field contents and returns an EsitoRegola with the message, the values to write and the field to
 * focus, which the caller applies. The first rule that is broken ends the check, so one message
 * comes back at a time.
 */
#include "wine/register/LogicaParRCom.h"

#include "core/ControlliFinestra.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "platform/RiportoFallimenti.h"

EsitoRegola
verificaOkParRCom(bool stampaTuttiDepositi, bool sommaPerCategoria,
                  const std::array<QString, ParametriRegistroCantina::kTestiLayout>& layout) {
    EsitoRegola e;
    if (!stampaTuttiDepositi && sommaPerCategoria) {
        e.messaggio = QStringLiteral(
            "La scelta <Raggruppa i depositi per Categoria> è ammessa solo congiuntamente con "
            "la <Stampa unica per tutti i depositi>");
        e.fuoco = QStringLiteral("Somma_Per_Categoria");
        return e;
    }
    // The texts go in pairs, codes at the even index and widths at the next, so kTestiLayout must
    // be even. Codes of 5 characters with widths of 4 are refused, and the focus goes to the codes
    // text.
    for (int i = 0; i < ParametriRegistroCantina::kTestiLayout; i += 2) {
        const QString& campi = layout.at(static_cast<size_t>(i));
        const QString& lunghezze = layout.at(static_cast<size_t>(i + 1));
        if (campi.isEmpty() || campi.size() != lunghezze.size()) {
            e.messaggio = QStringLiteral("I campi non possono essere lasciati in bianco e devono "
                                         "essere della stessa lunghezza per ciascun tipo di "
                                         "stampa");
            e.fuoco = nomeConIndice("Par_Stampa", i);
            return e;
        }
    }
    return e;
}

EsitoRegola uscitaTipoDocParRCom(const ContestoHost& host, int indice, const QString& testo) {
    EsitoRegola e;
    const QString codice = testo.trimmed();
    const QString campo = nomeConIndice("Cod_Doc", indice);
    const QString descrizione = nomeConIndice("Des_Doc", indice);
    e.valori.insert(campo, codice);
    // An emptied field is valid: its description is cleared and no lookup is made.
    if (codice.isEmpty()) {
        e.valori.insert(descrizione, QString());
        return e;
    }
    const auto lettura = Leggi_MG_TIPODOC(host, 1, codice);
    if (lettura.errore())
        riporta(host, lettura.fallimento);
    if (lettura.trovato()) {
        e.valori.insert(descrizione, lettura.valore);
        return e;
    }
    // A failed read does not prove that the type is missing, so the typed code stays and the "does
    // not exist" message is not given.
    if (lettura.errore())
        return e;
    e.messaggio = QStringLiteral("Il Tipo documento indicato non esiste.");
    e.valori.insert(campo, QString());
    e.valori.insert(descrizione, QString());
    e.fuoco = campo;
    return e;
}
