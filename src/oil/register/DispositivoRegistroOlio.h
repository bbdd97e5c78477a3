#pragma once

// The output device of an oil register run as the window's "Direzione Stampa" chooses it.

#include <QString>
#include <QtGlobal>

struct StatoStampa;

namespace Olio {

// dstampa 0 the printer (landscape, 48 lines), 1 the viewer, 2 a text file, offered as nomeFile.
void Imposta_Dispositivo_Olio(StatoStampa& stampa, qint16 dstampa, const QString& nomeFile);

// The register's own name: "Reg_Olio_" + the period's end (yyyymmdd) + ".txt".
QString nomeFileRegistroOlio(const QString& dataFin);
// A half-year summary's own name: "Riep_Movimenti_Olio_" (the movement summary) or
// "Riep_Cli_For_Olio_" (the summaries per supplier or customer) + the period's end + ".txt".
QString nomeFileRiepilogoOlio(qint16 scelta, const QString& dataFin);

} // namespace Olio
