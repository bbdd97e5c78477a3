#pragma once

#include "core/ApriFinestre.h"

// The maintenance windows of the "Utilità" menu, under the names its items open.
void registraFinestreStrumenti(const RegistraFinestra& registra);
