#pragma once

// The captions of the host's free fields that the oil operations use.
//
//   Intesta_Campi_Liberi_Olio(contesto.stato()); // once, when the window opens for oil

#include <QList>
#include <QString>

struct DidascaliaCampo;
struct StatoSuite;

// The thirteen caption rows of the oil operations, in the order they are written, for the
// company key "AZI_" + aziendaSel.
QList<DidascaliaCampo> didascalieOlio(const QString& aziendaSel);

// Writes each caption row of the selected company that TS_CAMPILIBERI lacks; a row that exists
// is left as it is, even with an empty caption. Gives the number of rows written.
int Intesta_Campi_Liberi_Olio(StatoSuite& stato);
