#pragma once

#include "core/ApriFinestre.h"

// The window of the orders export, under the name its menu item opens.
void registraFinestreExportOrdini(const RegistraFinestra& registra);
