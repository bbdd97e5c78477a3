#include "core/FinestreCore.h"

#include "core/ContestoFinestra.h"
#include "core/Frmlstamp.h"
#include "core/StatoSuite.h"

void registraFinestreCore(const RegistraFinestra& registra) {
    registra(kFinestraFrmlstamp, [](const ContestoFinestra& contesto) {
        return new Frmlstamp(contesto.stato().stampa);
    });
}
