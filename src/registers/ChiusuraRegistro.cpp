#include "registers/ChiusuraRegistro.h"

#include "core/Dispositivo.h"
#include "core/StatoStampa.h"

bool chiudiUscitaRegistro(StatoStampa& stampa, bool interrotta) {
    const StatoDispositivo& d = stampa.dispositivo;
    // A failed line stays failed: the device reports it at closing.
    if (interrotta && d.righeScritte && !d.righePerse)
        static_cast<void>(Scrive_Riga_Dispositivo(stampa, kRigaRegistroInterrotto));
    return chiudi_dispositivo(stampa);
}
