#include "milling/FinestreMolitura.h"

void registraFinestreMolitura(const RegistraFinestra& /*registra*/) {}
