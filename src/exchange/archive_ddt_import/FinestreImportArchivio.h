#pragma once

#include "core/ApriFinestre.h"

// The archive DDT import window, under the name the menu item opens.
void registraFinestreImportArchivio(const RegistraFinestra& registra);
