#pragma once

// The windows of the storage vessels, for the main window's menu and for the windows that
// open the vessel table on one vessel.

#include "core/ApriFinestre.h"

void registraFinestreRecipienti(const RegistraFinestra& registra);
