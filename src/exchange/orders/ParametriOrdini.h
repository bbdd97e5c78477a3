#pragma once

// Records "018" (orders export) and "019" (DDT return import) of XX_PAR_EXPORT as their windows
// read, check and save them, without widgets. Each window keeps its own copy of its record.

#include "core/ParametriCondivisi.h"

#include <QString>

inline const QString kRecordExportOrdini = QStringLiteral("018");
inline const QString kRecordImportDdt = QStringLiteral("019");

// The rows a window inserts when its record is missing.
VettoreParametri predefinitoExportOrdini();
VettoreParametri predefinitoImportDdt();

// The text a parameter box keeps once left: trimmed and upper case; the folder box (4) keeps
// its case and ends with the system's separator (when not empty).
QString parametroOrdiniLasciato(int campo, const QString& testo);

// What stops a save: the box to put the focus on (0 none) and the message.
struct ControlloParametriOrdini {
    int campo = 0;
    QString messaggio;
};
// Boxes 1 to 10 all filled, the extension beginning with ".".
ControlloParametriOrdini controllaExportOrdini(const VettoreParametri& caselle);
// Boxes 1 to 9 filled but the series (7).
ControlloParametriOrdini controllaImportDdt(const VettoreParametri& caselle);

// The record to save: fields 1 to ultimo from the boxes (the folder with its separator), the
// others as the opening read them.
VettoreParametri recordOrdiniDaCaselle(const VettoreParametri& letto,
                                       const VettoreParametri& caselle, int ultimo);
