#pragma once

// The lookups and the accumulation of the running totals of a register run.

#include "oil/register/StatoRegistroOlio.h"

#include <QString>

namespace Olio {

// The running totals of a run: a column for each entry of the depot list (its first three
// characters), a row for each loaded origin, all 0.
void Prepara_Totali(StatoRegistroOlio& stato);

// The depot column of a code, answered from Dep_Cercato and Ind_Dep when the code is the one
// found last. In a run over all depots a depot outside the list gets a column of its own under
// its code; otherwise a code not found gives 0 and empties Dep_Cercato.
int Cerca_Deposito(StatoRegistroOlio& stato, const QString& codice);
// The row 1 to PCatOlio of an origin code, compared in code: exact, case-sensitive and
// untrimmed, whatever the collation. 0 when it is not there.
int Cerca_Origine(const StatoRegistroOlio& stato, const QString& codice);
// Adds the quantity to the table of the sign ("+", "-", "s", "t") and product kind (1 to 4);
// any other sign or kind adds nothing. Loads of the first upload-excluded document type go to
// the _Doc tables of bulk and packaged oil.
void Accumula_Totali_Categoria(StatoRegistroOlio& stato, const QString& segno, qint16 tipo,
                               int colonna, int riga, double quantita, const QString& tipoDoc);

} // namespace Olio
