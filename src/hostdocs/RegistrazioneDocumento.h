#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/Numerazione.h"

#include <QString>

#include <functional>
#include <optional>

// Writes the movement head under its movement and document numbers. It gives the error it did
// not report: a duplicate movement number makes the posting try the next one, any other error
// is reported under the posting's routine.
using ScritturaTestataDocumento = std::function<DbError(qint32 movimento, qint32 numeroDocumento)>;
// Writes the rest of the document in its own order; false after an error it has reported.
using ScrittureDocumento = std::function<bool(qint32 movimento, qint32 numeroDocumento)>;

struct RichiestaRegistrazione {
    QString routine; // the name in the error reports of the posting
    ScritturaTestataDocumento scriviTestata;
    QString routineTestata{}; // the head writer's name in its report, when not routine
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

struct DocumentoPostato {
    qint32 movimento = 0;
    qint32 numeroDocumento = 0;
};

// Posts one document whole in one transaction: the document number, the head under the next
// movement number (a missing "MG_MOVMAGT" counter row inserted unless the request says not),
// the rows, the document
// counters. Inside a caller's posting it joins it and the caller commits or rolls back.
// After a failure Esito::kErroreDb with the failure unreported, for the caller to report once
// everything has rolled back; a failure of scriviRighe comes back without one (it is the
// caller's own).
Lettura<DocumentoPostato> registraDocumento(const ContestoHost& contesto,
                                            const RichiestaRegistrazione& richiesta);
