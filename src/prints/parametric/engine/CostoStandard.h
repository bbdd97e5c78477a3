#pragma once

// The standard cost set from the last purchase cost while a parametric print treats an
// article: operation 4 where it is 0, operation 5 where it is not.

namespace StampeParametriche {

struct ContestoStampa;

// On the article row of the run (c.righe.articolo): writes the cost into MG_ARTBASE and into
// variant 1 of MG_ARTICOLI together, or neither; the row then holds the new cost. A failure
// is reported after the rollback. Nothing for a Null standard cost, a cost of "0" or another
// operation.
void Funzioni_Speciali_Su_Articoli(ContestoStampa& c);

} // namespace StampeParametriche
