#pragma once

#include "core/ApriFinestre.h"

// The window of the water-haulage DDT, under the name its menu item opens.
void registraFinestreDdtAcqua(const RegistraFinestra& registra);
