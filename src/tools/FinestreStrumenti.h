#pragma once

#include "shell/RegistroFinestre.h"

#include <functional>

// The maintenance windows of the "Utilità" menu, under the names its items open.
using RegistraFinestra = std::function<void(const QString& nome, RegistroFinestre::Fabbrica)>;
void registraFinestreStrumenti(const RegistraFinestra& registra);
