#pragma once

// "&Genera Documento" of the interest window apart from its widgets: the checks, then the
// interest document posted whole in one transaction holding the numbering lock (head, three
// rows per charged instalment, footer with its revenue, VAT and due-date rows, counters, the
// histories of an invoice and the last calculation date), or nothing at all.
//
//   if (auto v = verificaTotaleInteressi(campi)) ...show v->testo, v->titolo
//   if (!dialoghi.domanda(domandaGenerazione(...))) return;
//   const auto esito = generaDocumentoInteressi(host, campi, modello, richiesta);
//   // messages after the transaction has ended, in order

#include "hostdb/ContestoHost.h"
#include "interest/CalcoloInteressi.h"
#include "interest/ScadenzeInteressi.h"

#include <QString>

#include <optional>

struct MessaggioInteressi {
    QString testo;
    QString titolo;      // "" the window's caption
    QString fuoco;       // control that takes the focus afterwards
    QString errore = {}; // the error report shown before it (critical icon), "" none
};

inline const QString kTitoloTotaleFattura = QStringLiteral("TOTALE FATTURA");
inline const QString kTitoloGenerazione =
    QStringLiteral("Creazione Documento da Calcolo Interessi");
inline const QString kTitoloDocumentoCaricato = QStringLiteral("CREAZIONE DOCUMENTO DI ADDEBITO");

// Steps 2 and 3: the total interest is 0, or below the minimum document value. A minimum that
// does not read as a number is reported as an error, then refused as a total below it.
std::optional<MessaggioInteressi> verificaTotaleInteressi(const CampiInteressi& campi);

// The question of step 4.
QString domandaGenerazione(const CampiInteressi& campi, bool proForma);

struct RichiestaDocumentoInteressi {
    bool proForma = false;
    // The number in Cal_Int(8) is the window's proposal: another workstation may have taken it,
    // and the number is proposed again under the lock. A typed number is kept.
    bool numeroProposto = false;
    QString oraDocumento; // hh:mm
};

struct EsitoDocumentoInteressi {
    bool generato = false;
    // Shown in order once the transaction has ended: the refusal of a check, or the failure
    // after the rollback, or the final warning.
    std::optional<MessaggioInteressi> messaggio;
    qint32 numero = 0;
};

// The lines charged: not marked "X", interest not 0.
QList<int> righeDaAddebitare(const ModelloScadenze& modello);

// Runs the checks of step 6 on the first charged line, then the posting. On success the
// charged lines are marked "X", the instalment fields emptied, the total "0" and Cal_Int(8)
// holds the number posted; otherwise the list and the marks are untouched (the fields hold the
// first charged line after a refused check). An instalment that another document charged
// meanwhile for any of the days of its line refuses the invoice, nothing written.
EsitoDocumentoInteressi generaDocumentoInteressi(const ContestoHost& contesto,
                                                 CampiInteressi& campi, ModelloScadenze& modello,
                                                 const RichiestaDocumentoInteressi& richiesta);
