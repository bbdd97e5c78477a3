#pragma once

#include "core/ApriFinestre.h"

// Registers the re-invoicing export window under Exp_Fadi.
void registraFinestreRifatturazione(const RegistraFinestra& registra);
