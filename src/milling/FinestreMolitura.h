#pragma once

#include "core/ApriFinestre.h"

// The milling windows, under the names the menu items and the other windows open.
void registraFinestreMolitura(const RegistraFinestra& registra);
