#pragma once

// The search of the interest window (ESAMINA_DOCUMENTI): the instalments of a customer open up
// to a date, or collected in a period with the minimum delay, filtered through the interest
// parameters. Each mode reads its rows with one query.

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "interest/ParametriInteressi.h"
#include "interest/ScadenzeInteressi.h"

#include <QList>
#include <QString>

struct SelezioneScadenze {
    QString cliente;
    qint16 tipoPartite = 0; // 0 open items up to dal, 1 collected from dal to al
    QString dal;            // DT(0), dd/mm/yyyy
    QString al;             // DT(3)
    ParametriInteressi parametri;
};

// The lines in scan order: documents by date, then instalments by row (open items) or
// payments by instalment (collected items). kErroreDb with the failure, unreported.
Lettura<QList<ScadenzaInteressi>> ESAMINA_DOCUMENTI(const ContestoHost& contesto,
                                                    const SelezioneScadenze& selezione);

// The document head filter (Filtra_Testate_Documenti): whether a document with that cause and
// amounts passes in the mode.
bool testataAmmessa(const SelezioneScadenze& selezione, const QString& causale, bool causaleNulla,
                    double valoreDocumento, double pagatoDocumento);
