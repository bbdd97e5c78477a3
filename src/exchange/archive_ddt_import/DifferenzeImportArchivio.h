#pragma once

// What the archive DDT import window has of its own on the import frame.

#include "exchange/CorniceImport.h"

const CorniceImport::Differenze& differenzeImportArchivio();
