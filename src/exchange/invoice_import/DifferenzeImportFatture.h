#pragma once

// What the invoice import window has of its own on the import frame.

#include "exchange/CorniceImport.h"

const CorniceImport::Differenze& differenzeImportFatture();
