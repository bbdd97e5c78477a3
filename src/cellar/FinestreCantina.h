#pragma once

#include "core/ApriFinestre.h"

// The cellar windows, under the names the menu items and the other windows open.
void registraFinestreCantina(const RegistraFinestra& registra);
