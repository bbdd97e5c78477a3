#include "hostdocs/RegistrazioneDocumento.h"

#include "hostdb/ValoriHost.h"

#include <algorithm>

namespace {

// The number the document is posted with, or the proposal's failure.
Lettura<qint32> numeroDaRegistrare(const ContestoHost& contesto,
                                   const RichiestaRegistrazione& richiesta) {
    const qint32 datoDalChiamante = richiesta.numeroDocumento.value_or(0);
    if (richiesta.senzaContatoriDocumento ||
        (richiesta.numeroDocumento && !richiesta.numeroProposto))
        return {Esito::kTrovato, datoDalChiamante};
    const auto proposta = proponiNumeroDocumento(contesto, richiesta.proposta);
    if (proposta.errore())
        return proposta;
    if (!proposta.trovato())
        return {Esito::kTrovato, datoDalChiamante};
    if (!richiesta.numeroDocumento)
        return {Esito::kTrovato, proposta.valore};
    // The window's proposal was taken meanwhile by another workstation.
    return {Esito::kTrovato, std::max(datoDalChiamante, proposta.valore)};
}

} // namespace

Lettura<DocumentoPostato> registraDocumento(const ContestoHost& contesto,
                                            const RichiestaRegistrazione& richiesta) {
    Transazione transazione(contesto.azienda);
    if (!transazione.ok())
        return Lettura<DocumentoPostato>::fallita(richiesta.routine, transazione.errore());
    const auto numero = numeroDaRegistrare(contesto, richiesta);
    if (numero.errore())
        return numero.fallitaCome<DocumentoPostato>();

    RichiestaMovimento movimento;
    movimento.routine = richiesta.routine;
    movimento.creaContatoreMancante = richiesta.creaContatoreMovimentiMancante;
    movimento.routineTestata = richiesta.routineTestata;
    movimento.scriviTestata = [&richiesta, &numero](qint32 prg) {
        return richiesta.scriviTestata(prg, numero.valore);
    };
    const auto numerato = numeraMovimento(contesto, movimento);
    if (!numerato.trovato())
        return numerato.fallitaCome<DocumentoPostato>();
    const DocumentoPostato postato{numerato.valore, numero.valore};

    // The rows' failure is the caller's own: its writer knows it.
    if (richiesta.scriviRighe && !richiesta.scriviRighe(postato.movimento, postato.numeroDocumento))
        return {Esito::kErroreDb, {}};

    if (!richiesta.senzaContatoriDocumento) {
        DocumentoRegistrato documento = richiesta.documento;
        documento.numero = postato.numeroDocumento;
        const auto contatori =
            aggiornaContatoriDocumento(contesto, documento, richiesta.aggiornamento);
        if (contatori.errore())
            return contatori.fallitaCome<DocumentoPostato>();
    }
    if (const DbError errore = transazione.conferma())
        return Lettura<DocumentoPostato>::fallita(richiesta.routine, errore);
    return {Esito::kTrovato, postato};
}
