#pragma once

#include "core/ApriFinestre.h"

// The excise windows, under the names the menu items and the other windows open.
void registraFinestreAccise(const RegistraFinestra& registra);
