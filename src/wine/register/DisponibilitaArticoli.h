#pragma once

// The article availability check of the cellar register: for every wine article moved in the
// period, its movements replayed from 1 January in date and time order, and a run-log line
// for every movement after which its stock is below zero.
//
//   const Lettura<QStringList> righe = Esamina_CRONOLOGIA(cache, selezione);
//   if (righe.errore()) return ferma(righe.fallimento);   // the run shows it
//   for (const QString& r : righe.valore) log.scrivi(r);

#include "hostdb/Esito.h"

#include <QString>
#include <QStringList>

class CacheLetture;

struct SelezioneDisponibilita {
    QString DataIniSel;            // yyyymmdd
    QString DataFinSel;            // yyyymmdd
    QString Anno_Sel;              // the year of the replay
    QString CodDepSel;             // the depot of the pass
    bool Stampa_Tutti_Dep = false; // one stock over every depot
    QString Dt_Ult_St;             // last final print "dd/mm/yyyy", "" when never printed
    QString grumercVini;           // Gruppi_Merc slot 0
};

// The log lines, in article and movement order; the movements are read in one query, the
// causes' signs through the cache. Esito kErroreDb after a failure (unreported; no line is
// returned then). An empty or invalid period gives no line.
Lettura<QStringList> Esamina_CRONOLOGIA(CacheLetture& cache,
                                        const SelezioneDisponibilita& selezione);
