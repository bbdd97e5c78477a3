#pragma once

// The parametric line built: one line of the chosen definition from the current rows, and the
// totals blocks built from the values collected.

#include "prints/parametric/state/ContestoStampa.h"

#include <QString>
#include <QtGlobal>

namespace StampeParametriche {

// Builds one line of the chosen definition from the current rows and prints it, or, while
// Totali_In_Corso is 1, the totals line from Valori. Segnalato becomes 99 when the user
// cancels at the obsolescence question; Ok_Ord not 0 prints no order progressives; Anno is
// the year of the pass.
void Prepara_Stampa_Riga(ContestoStampa& c, qint16& Segnalato, qint16 Ok_Ord, const QString& Anno);

// Whether the lines of the run read the current movement or order row and its head: a detail
// print does, and so does a definition with a free field of the row (codes 37 to 40, 43, 99).
bool lineeLegonoRigaCorrente(const ContestoStampa& c);

// Rule, totals line, rule and commission lines: the grand totals (TpSt 1, then emptied) or the
// partial ones (then emptied with Valori).
void Stampa_Totali(ContestoStampa& c, qint16 TpSt);

} // namespace StampeParametriche
