#include "oil/FinestreOlio.h"

void registraFinestreOlio(const RegistraFinestra& /*registra*/) {}
