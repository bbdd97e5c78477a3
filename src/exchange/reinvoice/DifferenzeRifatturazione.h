#pragma once

// What the re-invoicing export window has of its own on the export frame.

#include "exchange/CorniceExport.h"

const CorniceExport::Differenze& differenzeRifatturazione();

// Its own leaving rules: box 0 (where the shop code is taken) 0 or 1, box 13 (the
// customisation) at most 2, box 8 (the layout) two digits, and only layout "02" opens box 13.
std::optional<EsitoRegola> regolaCasellaRifatturazione(int indice, const QString& testo);
