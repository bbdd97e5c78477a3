#pragma once

// The end of a register's output. A run that stopped on an error ends what it already put on
// the device with kRigaRegistroInterrotto, so that no printout of it reads as a complete
// register; then the device closes as usual. The run then shows no "Elaborazione Terminata"
// and stores nothing.
//
//   const bool completa = chiudiUscitaRegistro(stampa, !scorso);
//   const bool ok = scorso && completa && memorizza();

#include <QString>

struct StatoStampa;

inline const QString kRigaRegistroInterrotto =
    QStringLiteral("*** L'elaborazione è stata interrotta: la stampa non è completa ***");

// Writes the interruption line when interrotta and the device took lines and lost none, then
// closes the device. true when the output completed (as chiudi_dispositivo).
bool chiudiUscitaRegistro(StatoStampa& stampa, bool interrotta);
