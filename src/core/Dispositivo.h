#pragma once

#include "core/StatoStampa.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// Opens the device of Dispositivo_Stampa for lines of larghezzaRiga characters: 0 open (or no
// device), -1 not opened or cancelled.
qint16 Init_Dispositivo(StatoStampa& stato, qint16 larghezzaRiga);

// Writes one line on the open device. The page breaks are the printing window's; on the
// printer a line that would fall below the printable area starts a new page first.
std::optional<ErroreStampa> Scrive_Riga_Dispositivo(StatoStampa& stato, const QString& riga);

// Ends the printer document, shows the viewer, closes the text file or makes the workbook.
// true when the output completed: the document went to the printer, or the file was written
// whole and closed (the workbook made), and no line of it was lost; false with no device.
bool chiudi_dispositivo(StatoStampa& stato);
