#pragma once

#include "core/ApriFinestre.h"

// The print windows, under the names the menu items and the other windows open.
void registraFinestreStampe(const RegistraFinestra& registra);
