#pragma once

#include "core/ApriFinestre.h"

// The web DDT import window, under the name the menu item opens.
void registraFinestreImportWeb(const RegistraFinestra& registra);
