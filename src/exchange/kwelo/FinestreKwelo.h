#pragma once

#include "core/ApriFinestre.h"

// The windows of the Kwelo export.
void registraFinestreKwelo(const RegistraFinestra& registra);
