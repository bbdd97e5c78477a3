#pragma once

// What the SYKOT export window has of its own on the export frame.

#include "exchange/CorniceExport.h"

const CorniceExport::Differenze& differenzeSykot();
