#pragma once

#include "core/ApriFinestre.h"

// The windows of the host-document layer, under the names the menu items open.
void registraFinestreDocumentiHost(const RegistraFinestra& registra);
