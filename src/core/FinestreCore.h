#pragma once

#include "core/ApriFinestre.h"

// The shared windows that other windows open by name: the printer settings window.
void registraFinestreCore(const RegistraFinestra& registra);
