#pragma once

// The accounting causes (CA_CAUCON, common archives) and the payment codes (CO_PAGAMT,
// company) that windows and imports look up by code. A failure is given back, unreported, under
// the routine of the reader (Esito::kErroreDb); a code that is not there is Esito 1 and "".

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>

namespace CausaliPagamenti {

// The cause's des_caucon ("" when Null). piano: only the cause of that chart model ("STD");
// empty, the first cause of that code in any chart.
Lettura<QString> Leggi_CA_CAUCON(const ContestoHost& contesto, const QString& codice,
                                 const QString& piano);

// The payment code's Cod_Pag ("" when Null), its failure under routine.
Lettura<QString> leggiPagamento(const ContestoHost& contesto, const QString& codice,
                                const QString& routine);

} // namespace CausaliPagamenti
