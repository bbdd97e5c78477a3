#pragma once

#include "core/ApriFinestre.h"

// The windows of the orders exchange, under the names the menu items open.
void registraFinestreOrdini(const RegistraFinestra& registra);
