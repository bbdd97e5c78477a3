#pragma once

// What the DAA return and ARC window keeps of the parameter records: the return and DAA
// causes and two options of export record "004", the option of articles without wine
// category of record "002".
//
//   ParametriRientroDaa p;
//   leggiParametriCantinaDaa(suite, p);   // record "002", created empty when missing
//   if (leggiParametriExportDaa(suite, p).esito == Esito::kNonTrovato) ... open Par_Exp1

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QString>
#include <QtGlobal>

struct ParametriRientroDaa {
    static constexpr int PosInd = 7; // the DAA return in the printed flags

    QString Cau_Rientri;
    QString Cau_DAA;
    bool Fl_Escluso_Acc_0 = false;
    bool Fl_No_Acc_Omaggi = false;
    bool Cat_Art = false; // rows of articles without wine category of the group Grp_Mer count
    QString Grp_Mer;
};

// Record "004": Esito 0 with the four values set, 1 when missing (the four values emptied), 2
// when its table is missing, or kErroreDb with the failure for the caller to report.
Lettura<bool> leggiParametriExportDaa(ContestoSuite& contesto, ParametriRientroDaa& parametri);
// Record "002", inserted empty when missing: valore true when read. kErroreDb with the failure
// of the read or of the insert, for the caller to report.
Lettura<bool> leggiParametriCantinaDaa(ContestoSuite& contesto, ParametriRientroDaa& parametri);
