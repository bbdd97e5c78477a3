#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/Numerazione.h"
#include "hostdocs/EsitoScrittura.h"

#include <QString>

#include <functional>
#include <optional>

// Writes the movement head under its movement and document numbers, showing nothing. A head it
// skips ends the posting, unless its last failure is a duplicate key: another program took the
// movement number, and the posting tries the next one.
using ScritturaTestataDocumento =
    std::function<EsitoScrittura(qint32 movimento, qint32 numeroDocumento)>;
// Writes the rest of the document in its own order, showing nothing; a part it skips ends the
// posting.
using ScrittureDocumento = std::function<EsitoScrittura(qint32 movimento, qint32 numeroDocumento)>;

struct RichiestaRegistrazione {
    QString routine; // the name in the error reports of the posting
    ScritturaTestataDocumento scriviTestata;
    ScrittureDocumento scriviRighe;
    // Type, date, series, depot and series year of the document, as for its proposal.
    RichiestaProposta proposta;
    // Not given: the number proposed under the lock. Given with numeroProposto: the window's
    // proposal, taken anew when another workstation posted it meanwhile. Given alone: posted
    // as it stands.
    std::optional<qint32> numeroDocumento = std::nullopt;
    bool numeroProposto = false;
    // Only the movement is numbered: no proposal and no document counter.
    bool senzaContatoriDocumento = false;
    // A missing "MG_MOVMAGT" row of CO_PROGNUM is inserted; false leaves the host without it.
    bool creaContatoreMovimentiMancante = true;
    // The counters that take the posted number (its numero is set by the posting).
    DocumentoRegistrato documento;
    AggiornamentoContatori aggiornamento;
};

// What a posting gives back. esito.Salta 0: the document is posted (inside a caller's posting,
// written there). Salta 1: nothing is left of it, Msg being the message of the writer that
// skipped its part. esito.Fallimenti holds the writers' failures and then the posting's own, in
// order, none shown: the caller shows them once (riporta). Inside a caller's posting,
// failures beside Salta 0 leave that posting able only to roll back.
struct [[nodiscard]] DocumentoPostato {
    // The writer that skipped its part and ended the posting.
    enum class Rifiuto { Nessuno, Testata, Righe };

    // The number the document was posted under; after a refused head, the one it was refused
    // under.
    qint32 movimento = 0;
    qint32 numeroDocumento = 0;
    EsitoScrittura esito;
    Rifiuto rifiuto = Rifiuto::Nessuno;

    bool registrato() const { return esito.Salta == 0; }
};

// Posts one document whole in one transaction: the document number, the head under the next
// movement number (a missing "MG_MOVMAGT" counter row inserted unless the request says not),
// the rows, the document counters. Inside a caller's posting it joins it and the caller
// commits or rolls back. A failure a writer kept while writing its part refuses the commit: on
// its own the posting rolls back with the failure "La transazione è stata annullata." after the
// writers'; inside a caller's posting that posting refuses its commit.
DocumentoPostato registraDocumento(const ContestoHost& contesto,
                                   const RichiestaRegistrazione& richiesta);
