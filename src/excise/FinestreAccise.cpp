#include "excise/FinestreAccise.h"

void registraFinestreAccise(const RegistraFinestra& /*registra*/) {}
