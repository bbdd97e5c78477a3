#pragma once

#include "core/ApriFinestre.h"

// The open-items collection window, under the name the menu item opens.
void registraFinestreRaccoltaPartite(const RegistraFinestra& registra);
