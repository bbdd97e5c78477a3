#pragma once

#include "cellar/posting/IntestazioneCantina.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

#include <QString>

#include <optional>

// The unloading of the components of the load article's bill of materials (DB_DIBA) into the
// unload movement that the posting has just written: one article row each, numbered after
// its last row. Runs inside the posting's Transazione.
//
//   DistintaDaScaricare d{Cod_Art_0, Cod_Art_1, Qta_0, movimento, causale, anno};
//   qint16 riga = ultimaRiga;
//   const auto esito = Scarica_Componenti_DIBA(contesto, intestazione, d, riga);
//   if (esito && esito->Salta != 0) ... // roll the posting back, show its failures after it
struct DistintaDaScaricare {
    QString Cod_Art_0;        // the parent: the load article
    QString Cod_Art_1;        // the unload article, which the operation unloads already
    QString Qta_0;            // the load quantity as typed ("12,5")
    qint32 Prg_Movimento = 0; // the unload movement
    QString Cod_Caumag;       // the unload frame's cause
    QString Anno;             // written into the rows; also the year of the stock rows read
};

// The lines of the parent valid on the registration date DT_0 (begun on or before it, and
// not ended before it) that are real components other than the unload article: the quantity
// is the load quantity times qta_comp, the unit value by ind_valorizz_scar ("L" the list
// price of cod_listino_scar in the header's depot, "S" the standard cost, anything else the
// last purchase cost of the activity, year and depot) plus the markup prc_ricarico_scar.
// Num_Riga is in/out: the last row of the movement, then the last row written. nullopt: the
// parent has no valid line; Salta 0: done (also when every line was passed over); Salta 1: a
// failure (a load quantity that is no number, a read, a row) stopped it, its failures in
// Fallimenti, unshown.
std::optional<EsitoScrittura> Scarica_Componenti_DIBA(const ContestoHost& contesto,
                                                      const IntestazioneCantina& intestazione,
                                                      const DistintaDaScaricare& distinta,
                                                      qint16& Num_Riga);
