#pragma once

// Row 1 of the movements that the heads of types T0A, T0B and B3 name in their free field 1
// (7-character movement numbers at characters 1-7 and 8-14): the vessel and the quantity the
// register line shows and totals. Every such movement linked by a head of the period is read
// at the first request of a run, with one read of the heads and one of their rows, and then
// answered from memory.
//
//   MovimentiCollegatiOlio collegati;
//   const auto letto = collegati.valore(stato, host, prg, 2);  // Qta_Merce of row 1
//   if (!letto.errore.ok()) ... else if (!letto.valore.isEmpty()) ...

#include "hostdb/ContestoHost.h"
#include "hostdb/RigaCaricoOlive.h"
#include "oil/register/StatoRegistroOlio.h"

#include <QHash>
#include <QString>

#include <optional>

namespace Olio {

class MovimentiCollegatiOlio {
public:
    struct Valore {
        QString valore; // "" when the movement has no row 1
        DbError errore; // the read of the run failed: no value
    };

    // Selector 1 the vessel of row 1 of movement prg (trimmed, "" when Null), 2 its Qta_Merce
    // as text, as Leggi_MG_MOVMAGR gives them.
    Valore valore(const StatoRegistroOlio& stato, const ContestoHost& host, qint32 prg,
                  qint16 selettore);

private:
    DbError carica(const StatoRegistroOlio& stato, const ContestoHost& host);

    std::optional<QHash<qint32, RigaCaricoOlive>> righe_;
    DbError errore_;
};

} // namespace Olio
