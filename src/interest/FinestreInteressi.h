#pragma once

#include "core/ApriFinestre.h"

// The late-payment interest windows, under the names the menu item and the interest window open.
void registraFinestreInteressi(const RegistraFinestra& registra);
