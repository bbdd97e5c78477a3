#pragma once

// The walk over the articles of a parametric print: by supplier, or all of them by wine
// category, oil origin or code range, each article filtered, confirmed on request and handed
// to the line builder once for the year chosen and, on request, once more for the year before.

#include <QtGlobal>

namespace StampeParametriche {

struct ContestoStampa;
class ScansioniPeriodo;

// The articles linked to the supplier in Fornitore, by code; a link to a missing article is
// skipped. salta holds the last filter answer (unchanged when no article was met).
void Esamina_MG_ARTBASE_FOR(ContestoStampa& c, ScansioniPeriodo& periodo, qint16& salta);
// The articles of the category, the origin, the code range or all, by code or description.
void Esamina_MG_ARTBASE(ContestoStampa& c, ScansioniPeriodo& periodo, qint16& salta);

} // namespace StampeParametriche
