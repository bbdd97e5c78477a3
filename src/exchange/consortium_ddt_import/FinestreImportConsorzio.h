#pragma once

#include "core/ApriFinestre.h"

// The consortium DDT import window, under the name the menu item opens.
void registraFinestreImportConsorzio(const RegistraFinestra& registra);
