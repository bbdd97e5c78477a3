/*
 * Stores a request in the QVariant of an Apertura and takes it out again.
 */
#include "hostdocs/RichiestaTb_Ex_Fe.h"

#include <QVariant>

Apertura aperturaTb_Ex_Fe(const QString& tipoLavoro, const RichiestaTb_Ex_Fe& richiesta) {
    Apertura apertura;
    apertura.Tipo_Lavoro = tipoLavoro;
    apertura.richiesta = QVariant::fromValue(richiesta);
    return apertura;
}

std::optional<RichiestaTb_Ex_Fe> richiestaTb_Ex_Fe(const Apertura& apertura) {
    // value() would turn another type into a default request, so the types are compared first.
    if (apertura.richiesta.metaType() != QMetaType::fromType<RichiestaTb_Ex_Fe>())
        return std::nullopt;
    return apertura.richiesta.value<RichiestaTb_Ex_Fe>();
}
