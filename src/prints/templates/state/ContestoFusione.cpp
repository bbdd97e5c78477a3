/*
 * Answers whether output goes to the printer; with no device, as for RTF templates, it is false.
 */
#include "prints/templates/state/ContestoFusione.h"

#include "core/Dispositivo.h"
#include "core/StatoStampa.h"

namespace StampeDocumenti {

bool AmbienteFusione::suStampante() const {
    return stampa && stampa->dispositivo.Dispositivo_Stampa == Dispositivo::Stampa;
}

} // namespace StampeDocumenti
