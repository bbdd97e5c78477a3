#pragma once

// The output device of an oil register run as the window's "Direzione Stampa" chooses it.

#include <QString>
#include <QtGlobal>

struct StatoStampa;

namespace Olio {

// dstampa 0 the printer (landscape, 48 lines), 1 the viewer, 2 a text file, offered as
// "Reg_Olio_" + the period's end (yyyymmdd) + ".txt".
void Imposta_Dispositivo_Olio(StatoStampa& stampa, qint16 dstampa, const QString& dataFin);

} // namespace Olio
