#pragma once

#include "core/ApriFinestre.h"

// The invoice import window, under the name the menu items open.
void registraFinestreImportFatture(const RegistraFinestra& registra);
