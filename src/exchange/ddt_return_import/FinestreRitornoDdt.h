#pragma once

#include "core/ApriFinestre.h"

// The window of the DDT return import, under the name its menu item opens.
void registraFinestreRitornoDdt(const RegistraFinestra& registra);
