#pragma once

// The product kind of an oil article, from its goods group and subgroup against the group and
// the four subgroups of parameter record "009" (Gruppi_Olio).
//
//   const auto c = Controlla_Appartenenza_Gruppo_Olio(cache, stato.Gruppi_Olio, "OLIOSF");
//   if (c.No == 0) ... c.St_Olio (1 bulk, 2 packaged, 3 olives, 4 pomace), c.Tipo_Su_L ...

#include "platform/Fallimento.h"

#include <QString>

#include <array>
#include <optional>

class CacheLetture;

namespace Olio {

struct ClassificazioneOlio {
    int No = 0;                           // 0 an oil article, 1 not one (or a read failed)
    int St_Olio = 0;                      // 1 to 4; 0 when No is 1
    QString Tipo_Su_L;                    // "S", "C", "O" or "A"; "" when No is 1
    std::optional<Fallimento> fallimento; // a read failed: not shown here
};

// The article is outside the oil group when it is missing, has no group or another one; an
// article of the group is of the kind of the first of the four subgroups equal to its own
// (a Null subgroup reads "", so it takes the first empty subgroup parameter), else none.
ClassificazioneOlio Controlla_Appartenenza_Gruppo_Olio(CacheLetture& cache,
                                                       const std::array<QString, 5>& gruppiOlio,
                                                       const QString& codArticolo);

} // namespace Olio
