#pragma once

// Kept for the files that still include it; the amount is DecimaleFisso<2>.
#include "core/DecimaleFisso.h"
