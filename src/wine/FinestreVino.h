#pragma once

#include "core/ApriFinestre.h"

// The wine master data windows, under the names the menu items and the other windows open.
void registraFinestreVino(const RegistraFinestra& registra);
