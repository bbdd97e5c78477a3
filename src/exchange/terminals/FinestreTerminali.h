#pragma once

#include "core/ApriFinestre.h"

// The windows of the handheld terminals, under the names the menu items open: Q_V_IMEX
// ("&Import/Export verso Vexo Mobile ") and Q_V_TB_P ("Tabella Terminali/Depositi").
void registraFinestreTerminali(const RegistraFinestra& registra);
