#pragma once

// A bulk unload that the register prints inside the entry of the load carrying it: a milling
// unload row kept until the next accepted row, or the bulk row of the bill-of-materials
// unload that follows a packaging load. It keeps the unload rows it stands for, so that the
// run marks them printed only together with their carrying row.

#include "oil/register/MovimentoOlio.h"

#include <QString>

#include <vector>

namespace Olio {

struct RigaDiScarico {
    QString recipiente;  // des_campo_libero4 as stored, "" when blank
    QString exOri;       // Ex_Ori of the article's origin, "" when no origin
    QString tpOri;       // Tp_Ori
    QString spOri;       // Sp_Ori
    double quantita = 0; // kilograms or litres by its kind, full precision
    QString lotto;
    qint16 tipo = 0;   // product kind 1 to 4
    qint16 indCat = 0; // category row of the totals
    QString articolo;  // article code, trimmed
    // The run-log text that reports it when no load takes it (Desc_Riga_di_Scar).
    QString descrizione;
    // The unload rows it stands for: marked printed only with the row that carries it.
    std::vector<ChiaveRigaMovimento> righe;

    // The 69-character work record: vessel (10), Ex_Ori (2), Tp_Ori (2), Sp_Ori (3), quantity
    // with a point (13), lot (20), kind (1), category row (3), article (15).
    QString testo() const;
    // The quantity as the record writes it: point decimal, no grouping, no leading blank.
    QString testoQuantita() const;
};

} // namespace Olio
