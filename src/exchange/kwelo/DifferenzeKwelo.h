#pragma once

// What the Kwelo export window has of its own on the export frame.

#include "hostdocs/CorniceExport.h"

const CorniceExport::Differenze& differenzeKwelo();
