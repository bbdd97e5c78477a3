#pragma once

#include "core/ApriFinestre.h"

// The oil windows, under the names the menu items and the other windows open.
void registraFinestreOlio(const RegistraFinestra& registra);
