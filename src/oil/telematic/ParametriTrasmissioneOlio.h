#pragma once

// What the window of the oil telematic parameters (record "012") checks and reads.
//
//   auto parametri = apriRecordExportOlio(suite);     // not found: close the window (a failure
//                                                     // comes with it, for the window to show)
//   const EsitoRegola e = verificaTrasmissioneOlio(campi); // e.messaggio empty: store it

#include "core/RegoleUscita.h"
#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriExportOlio.h"

#include <QString>
#include <QStringList>

#include <optional>

// The items of the operator kind, index = leading digit.
const QStringList& tipiOperatoreOlio();

// Record "012": a missing table is created and a missing record inserted empty, each once;
// nullopt when it still cannot be read (reported).
Lettura<ParametriExportOlio> apriRecordExportOlio(ContestoSuite& contesto);

// Found when MG_DEPOSITI has the depot (its code), Esito 1 when not; kErroreDb with the failure
// named "Leggi_d_MG_DEPOSITI", unreported.
Lettura<QString> Leggi_Id_MG_DEPOSITI(ContestoSuite& contesto, const QString& codice);

// The boxes that "&Ok" checks.
struct CampiTrasmissioneOlio {
    QString cuaa;
    QString cartella;
    QString deposito1;
    QString stabilimento1;
};

// The first failing check of "&Ok": its message and the box that takes the focus; an empty
// message when every check passes.
EsitoRegola verificaTrasmissioneOlio(const CampiTrasmissioneOlio& campi);
