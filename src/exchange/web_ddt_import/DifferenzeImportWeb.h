#pragma once

// What the web DDT import window has of its own on the import frame.

#include "exchange/CorniceImport.h"

const CorniceImport::Differenze& differenzeImportWeb();
