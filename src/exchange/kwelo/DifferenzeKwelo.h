#pragma once

// What the Kwelo export window has of its own on the export frame.

#include "exchange/CorniceExport.h"

const CorniceExport::Differenze& differenzeKwelo();
