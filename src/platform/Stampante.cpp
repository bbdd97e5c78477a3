/*
 * Builds the two texts that name a printer and looks up the current one by position, giving
 * nothing when indiceCorrente() is negative or past the list's end.
 */
#include "platform/Stampante.h"

QString chiaveStampante(const InfoStampante& stampante) {
    return stampante.DeviceName + u',' + stampante.DriverName + u',' + stampante.Port;
}

QString didascaliaStampante(const InfoStampante& stampante) {
    return stampante.DeviceName + QStringLiteral(" su ") + stampante.Port;
}

std::optional<InfoStampante> Stampante::corrente() const {
    const QList<InfoStampante> elenco = stampanti();
    const int indice = indiceCorrente();
    if (indice < 0 || indice >= elenco.size())
        return std::nullopt;
    return elenco[indice];
}
