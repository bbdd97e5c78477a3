#pragma once

#include "core/ApriFinestre.h"

// Registers every window of the suite, each area's own list, in the order of the menu.
void registraFinestreSuite(const RegistraFinestra& registra);
