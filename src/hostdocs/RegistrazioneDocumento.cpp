/*
 * Posts a document in one transaction: its number is settled, the head is written under a new
 * movement number, then come the rows and the document counters. The caller's scriviTestata and
 * scriviRighe do the writing, and their outcomes gather in postato.esito. Each early return leaves
 * the transaction unconfirmed. It may also run inside a posting the caller has already opened,
 * which changes how late failures are returned.
 */
#include "hostdocs/RegistrazioneDocumento.h"

#include "hostdb/ValoriHost.h"

#include <algorithm>

namespace {

// The number the document is posted with, or the proposal's failure.
Lettura<qint32> numeroDaRegistrare(const ContestoHost& contesto,
                                   const RichiestaRegistrazione& richiesta) {
    const qint32 datoDalChiamante = richiesta.numeroDocumento.value_or(0);
    // The caller's number stands when no counters are used or when the user chose it; without one
    // it is 0.
    if (richiesta.senzaContatoriDocumento ||
        (richiesta.numeroDocumento && !richiesta.numeroProposto))
        return {Esito::kTrovato, datoDalChiamante};
    const auto proposta = proponiNumeroDocumento(contesto, richiesta.proposta);
    if (proposta.errore())
        return proposta;
    if (!proposta.trovato())
        return {Esito::kTrovato, datoDalChiamante};
    // With a proposal of 123, no number gives 123, a window's 120 also becomes 123, and a window's
    // 125 stays.
    if (!richiesta.numeroDocumento)
        return {Esito::kTrovato, proposta.valore};
    // The window's proposal was taken meanwhile by another workstation.
    return {Esito::kTrovato, std::max(datoDalChiamante, proposta.valore)};
}

// Whether the head was skipped for a movement number another program took meanwhile.
bool numeroPreso(const EsitoScrittura& testata) {
    return testata.Salta != 0 && !testata.Fallimenti.empty() &&
           testata.Fallimenti.back().errore.tipo == DbError::Tipo::ChiaveDuplicata;
}

} // namespace

DocumentoPostato registraDocumento(const ContestoHost& contesto,
                                   const RichiestaRegistrazione& richiesta) {
    // Read before the transaction below is opened, since afterwards the database would be in one
    // in either case.
    const bool nelPostingDelChiamante = contesto.azienda.inTransazione();
    DocumentoPostato postato;
    const auto fermato = [&postato](Fallimento fallimento) {
        postato.esito.Salta = 1;
        postato.esito.Fallimenti.push_back(std::move(fallimento));
        return postato;
    };
    Transazione transazione(contesto.azienda);
    if (!transazione.ok())
        return fermato({richiesta.routine, transazione.errore()});
    const auto numero = numeroDaRegistrare(contesto, richiesta);
    if (numero.errore())
        return fermato(numero.fallimento);

    // The head of the last number tried.
    EsitoScrittura testata;
    qint32 tentato = 0;
    RichiestaMovimento movimento;
    movimento.routine = richiesta.routine;
    movimento.creaContatoreMancante = richiesta.creaContatoreMovimentiMancante;
    movimento.scriviTestata = [&richiesta, &numero, &testata, &tentato](qint32 prg) {
        tentato = prg;
        // Overwritten at each attempt, so a head refused for a taken number leaves no failures
        // behind once a later number succeeds.
        testata = richiesta.scriviTestata(prg, numero.valore);
        if (testata.Salta == 0)
            return DbError::nessuno();
        // The numbering gives up: the head's own failures stand for its.
        return numeroPreso(testata) ? testata.Fallimenti.back().errore
                                    : DbError::transazioneAnnullata();
    };
    const auto numerato = numeraMovimento(contesto, movimento);
    postato.esito = testata;
    // Tested before the numbering's result, which in this case holds just the error handed back
    // above; the head's own message and failures are what the caller needs.
    if (testata.Salta != 0) {
        postato.rifiuto = DocumentoPostato::Rifiuto::Testata;
        postato.movimento = tentato;
        return postato;
    }
    if (!numerato.trovato())
        return fermato(numerato.fallimento);
    postato.movimento = numerato.valore;
    postato.numeroDocumento = numero.valore;
    postato.esito.Msg.clear();

    if (richiesta.scriviRighe) {
        const EsitoScrittura righe =
            richiesta.scriviRighe(postato.movimento, postato.numeroDocumento);
        // Failures are gathered even when the rows were not refused; the check before the commit
        // depends on them.
        postato.esito.conFallimenti(righe);
        if (righe.Salta != 0) {
            postato.esito.Salta = 1;
            postato.esito.Msg = righe.Msg;
            postato.rifiuto = DocumentoPostato::Rifiuto::Righe;
            return postato;
        }
    }

    if (!richiesta.senzaContatoriDocumento) {
        DocumentoRegistrato documento = richiesta.documento;
        // The request may hold no number or an outdated one, so the counters are given the number
        // really posted.
        documento.numero = postato.numeroDocumento;
        const auto contatori =
            aggiornaContatoriDocumento(contesto, documento, richiesta.aggiornamento);
        if (contatori.errore())
            return fermato(contatori.fallimento);
    }
    // A writer's failure refuses the commit: left unconfirmed, this part rolls back, and a
    // caller's posting with it.
    if (!postato.esito.Fallimenti.empty())
        return nelPostingDelChiamante
                   ? postato
                   : fermato({richiesta.routine, DbError::transazioneAnnullata()});
    if (const DbError errore = transazione.conferma())
        return fermato({richiesta.routine, errore});
    return postato;
}
