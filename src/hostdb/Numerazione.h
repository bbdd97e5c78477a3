#pragma once

#include "hostdb/ContatoriHost.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// Writes the row that carries a number. A duplicate key (DbError::Tipo::ChiaveDuplicata) means
// that another program took the number: the operation tries again with the next one. Any
// other error is the operation's failure, under the routine name of the request.
using ScritturaNumerata = std::function<DbError(qint32 numero)>;

// Groups numbered on the VAT register in the milling and interest windows, and its kind.
bool numeratoSuRegistroIva(const QString& gruppo);
QString tipoRegistroIva(const QString& gruppo); // "V" for "FAV", "C" for "SCV"

// Every operation below runs in one transaction on the company connection: the caller's
// posting when one is open (it joins it, and the numbering lock is held until the posting
// ends), else a transaction of its own. After an error it gives its failure back unreported,
// having rolled back its own part: a failed operation inside a posting leaves the posting
// able only to roll back, and the posting shows the failure once it has.

// A new stock movement: the number after the greatest of MG_MOVMAGT (1 in an empty table),
// given to scriviTestata; then the counter "MG_MOVMAGT" of CO_PROGNUM is set to it. A missing
// counter row is inserted only with creaContatoreMancante.
struct RichiestaMovimento {
    QString routine; // the name in the error report of the caller's writes
    ScritturaNumerata scriviTestata;
    bool creaContatoreMancante = false;
    // The name in the report of a failed head, when not routine: the head writer's own.
    QString routineTestata{};
};
Lettura<qint32> numeraMovimento(const ContestoHost& contesto, const RichiestaMovimento& richiesta);

// A new lot row: the counter "MG_LOTTI_RIG" plus 1 (a missing counter row is inserted with 0),
// given to scriviRiga; the counter takes the number once the row is written.
struct RichiestaRigaLotto {
    QString routine;
    ScritturaNumerata scriviRiga;
    // The name in the report of a failed row, when not routine: the row writer's own.
    QString routineRiga{};
};
Lettura<qint32> numeraRigaLotto(const ContestoHost& contesto, const RichiestaRigaLotto& richiesta);

// The proposal of the next document number for a document type, date and series. It reserves
// nothing. Esito 1 when the document type does not exist.
struct RichiestaProposta {
    QString tipoDocumento;
    QDate dataDocumento;
    QString serie;
    QString deposito;
    QString attivita = QStringLiteral("01"); // the series' activity
    // Milling and interest windows: "FAV" and "SCV" are numbered on VAT register 1, whose row
    // is created when missing (last number 0).
    bool registroIvaPerFavScv = false;
    // Interest window: a missing series row is created at once with last number 0.
    bool creaSerieMancante = false;
    // Year of the series and register rows; the document date's year when not given.
    std::optional<int> annoSerie = std::nullopt;
};
Lettura<qint32> proponiNumeroDocumento(const ContestoHost& contesto,
                                       const RichiestaProposta& richiesta);

// After a numbered document has been posted its counters take its number, whether higher or
// lower than theirs. true when they did; Esito 1 (false) when a row was missing and not
// created.
struct DocumentoRegistrato {
    QString gruppo;
    QDate data;
    QString deposito;
    QString serie;
    qint32 numero = 0;
    QString attivita = QStringLiteral("01");
    // Year of the series and register rows; the date's year when not given.
    std::optional<int> annoSerie = std::nullopt;
};
struct AggiornamentoContatori {
    bool serie = true;             // update the document series
    bool creaSerieMancante = true; // false: the interest documents and the DDT-return import
    // An empty series sets only the row without series (the imports), not the first row of
    // another series.
    bool senzaSerieEsatta = false;
    bool registroIva = false; // update a VAT register too
    qint16 numeroRegistro = 1;
    QString tipoRegistro;              // "V" or "C"
    bool creaRegistroMancante = false; // the invoice import
};
Lettura<bool> aggiornaContatoriDocumento(const ContestoHost& contesto,
                                         const DocumentoRegistrato& documento,
                                         const AggiornamentoContatori& aggiornamento);
