#pragma once

#include "core/ApriFinestre.h"

// The windows of the SYKOT export.
void registraFinestreSykot(const RegistraFinestra& registra);
