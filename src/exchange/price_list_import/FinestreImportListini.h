#pragma once

#include "core/ApriFinestre.h"

// The price-list import window, under the name the menu item opens.
void registraFinestreImportListini(const RegistraFinestra& registra);
