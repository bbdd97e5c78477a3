/*
 * Zeroes the values, totals and commissions of a run; the page counter npag and the discarded
 * articles are not touched.
 */
#include "prints/parametric/state/StatoStampeParametriche.h"

namespace StampeParametriche {

void Azzera_Variabili(StatoFrmZqQXSTAR& stato) {
    stato.PMovMag = 0;
    stato.Valori.azzera();
    stato.Totali_Parziali.azzera();
    stato.Totali_Generali.azzera();
    stato.Tabella_Provvigioni = {};
    stato.Ult_Art.clear();
    stato.Totali_In_Corso = 0;
    stato.Esistenza_Incoerente = QStringLiteral("0");
}

} // namespace StampeParametriche
