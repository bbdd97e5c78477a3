#pragma once

// The article availability check of the cellar register: for every wine article moved in the
// period, its movements replayed from 1 January in date and time order, and a run-log line
// for every movement after which its stock is below zero.
//
//   const Lettura<QStringList> righe = Esamina_CRONOLOGIA(host, selezione);
//   if (righe.errore()) return;            // reported
//   for (const QString& r : righe.valore) log.scrivi(r);

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>
#include <QStringList>

struct SelezioneDisponibilita {
    QString DataIniSel;            // yyyymmdd
    QString DataFinSel;            // yyyymmdd
    QString Anno_Sel;              // the year of the replay
    QString CodDepSel;             // the depot of the pass
    bool Stampa_Tutti_Dep = false; // one stock over every depot
    QString Dt_Ult_St;             // last final print "dd/mm/yyyy", "" when never printed
    QString grumercVini;           // Gruppi_Merc slot 0
};

// The log lines, in article and movement order. Esito kErroreDb after a failure (reported
// under the routine's name; no line is returned then).
Lettura<QStringList> Esamina_CRONOLOGIA(const ContestoHost& contesto,
                                        const SelezioneDisponibilita& selezione);
