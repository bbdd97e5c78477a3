#pragma once

// The interest history of an instalment (des_campo_libero1 of CO_SCADENZE): up to four
// entries of 20 characters, oldest first, each the days charged (4, right-aligned), the
// interest document's number (5, right-aligned), its series (3) and its date ddmmyyyy.

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>

inline constexpr int kLunghezzaVoceStorico = 20;
inline constexpr int kLunghezzaStoricoPieno = 80;

inline const QString kTitoloStoricoInteressi =
    QStringLiteral("Sulla scadenza sono stati già calcolati Interessi di Mora come segue:");

struct LetturaStorico {
    qint32 giorni = 0; // the days already charged
    QString testo;     // "" for an empty history, else the heading and one line per entry
};

// The entries of a history text.
LetturaStorico leggiStoricoInteressi(const QString& storico);

// One entry: days and number as typed, the series, the document date dd/mm/yyyy.
QString voceStoricoInteressi(const QString& giorni, const QString& numero, const QString& serie,
                             const QString& dataDocumento);

// Controlla_Interessi_Precedenti: the history of the instalment read, its text and days; an
// instalment not found has none (found all the same). kErroreDb with the failure, unreported.
Lettura<LetturaStorico> Controlla_Interessi_Precedenti(const ContestoHost& contesto,
                                                       qint32 prgDocumento, qint16 numRiga);
