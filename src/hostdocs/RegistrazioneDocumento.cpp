#include "hostdocs/RegistrazioneDocumento.h"

#include "hostdb/ValoriHost.h"

#include <algorithm>

namespace {

// The number the document is posted with; nullopt after a reported error.
std::optional<qint32> numeroDaRegistrare(const ContestoHost& contesto,
                                         const RichiestaRegistrazione& richiesta) {
    const qint32 datoDalChiamante = richiesta.numeroDocumento.value_or(0);
    if (richiesta.senzaContatoriDocumento ||
        (richiesta.numeroDocumento && !richiesta.numeroProposto))
        return datoDalChiamante;
    const auto proposta = proponiNumeroDocumento(contesto, richiesta.proposta);
    if (proposta.errore())
        return std::nullopt;
    if (!proposta.trovato())
        return datoDalChiamante;
    if (!richiesta.numeroDocumento)
        return proposta.valore;
    // The window's proposal was taken meanwhile by another workstation.
    return std::max(datoDalChiamante, proposta.valore);
}

} // namespace

Lettura<DocumentoPostato> registraDocumento(const ContestoHost& contesto,
                                            const RichiestaRegistrazione& richiesta) {
    Transazione transazione(contesto.azienda);
    if (!transazione.ok())
        return ValoriHost::erroreLettura<DocumentoPostato>(contesto, richiesta.routine,
                                                           transazione.errore());
    const auto numero = numeroDaRegistrare(contesto, richiesta);
    if (!numero)
        return {Esito::kErroreDb, {}};

    RichiestaMovimento movimento;
    movimento.routine = richiesta.routine;
    movimento.creaContatoreMancante = richiesta.creaContatoreMovimentiMancante;
    movimento.routineTestata = richiesta.routineTestata;
    movimento.scriviTestata = [&richiesta, &numero](qint32 prg) {
        return richiesta.scriviTestata(prg, *numero);
    };
    const auto numerato = numeraMovimento(contesto, movimento);
    if (!numerato.trovato())
        return {Esito::kErroreDb, {}};
    const DocumentoPostato postato{numerato.valore, *numero};

    if (richiesta.scriviRighe && !richiesta.scriviRighe(postato.movimento, postato.numeroDocumento))
        return {Esito::kErroreDb, {}};

    if (!richiesta.senzaContatoriDocumento) {
        DocumentoRegistrato documento = richiesta.documento;
        documento.numero = postato.numeroDocumento;
        if (aggiornaContatoriDocumento(contesto, documento, richiesta.aggiornamento) ==
            Esito::kErroreDb)
            return {Esito::kErroreDb, {}};
    }
    if (const DbError errore = transazione.conferma())
        return ValoriHost::erroreLettura<DocumentoPostato>(contesto, richiesta.routine, errore);
    return {Esito::kTrovato, postato};
}
