#include "hostdocs/FinestreDocumentiHost.h"

void registraFinestreDocumentiHost(const RegistraFinestra& registra) {
    (void)registra;
}
