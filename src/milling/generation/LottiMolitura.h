#pragma once

// The lot of a goods row of a milling run (MG_LOTTI) and its lot row (MG_LOTTI_RIG).
//
//   LottoMolitura l;  l.Op = 0;  l.Cod_Art = "OLIOSF";  l.N_mov = 501; ...
//   if (const auto fallimento = Inserisci_Lotto(host, cache, deposito, carico, l)) ... the run
//   fails

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "milling/generation/ScrittureMolitura.h"

#include <QString>

// Op 0 or -1: the conventional lot "Lcs_" + article (30 characters at most) of oil loaded and
// handed on at once; 1: the lot of the storage vessel given in Cod_Lotto; 2: the lot the milled
// olive load already carries (never created here). Dates "dd/mm/yyyy".
struct LottoMolitura {
    qint16 Op = 0;
    QString Cod_Art;
    qint32 N_mov = 0;
    qint16 Riga = 1;
    QString Cod_Um;
    QString Qta_R; // decimal comma or point
    QString Cod_Doc;
    QString Ind_CliFor; // "C" or ""
    QString Id_Cli;
    QString Cod_Lotto; // in for Op 1 (the vessel), out: the lot code used
    QString N_doc;
    QString A_Doc;
    QString Dt_Mov;
    QString Dt_Doc;
    QString Rif_Doc; // "" or the reference of the load documents
};

// Writes the lot when it is missing and the lot row, advancing the counter "MG_LOTTI_RIG" (its
// row created with 0 when missing). An article that keeps no lots, a load without lot (Op 2)
// or another Op write nothing. The failure unreported: the run must not go on.
// carico is the load the olives come from (Op 2: its lot and price).
std::optional<Fallimento> Inserisci_Lotto(const ContestoHost& contesto, CacheLetture& cache,
                                          const QString& deposito, const CaricoMolitura& carico,
                                          LottoMolitura& lotto);
