#pragma once

// What the windows keeping their parameters in one record of XX_PAR_EXPORT share, without
// widgets: the leaving rule of a box, the check's answer, the record to save. Each window keeps
// its own copy of its record.

#include "core/ParametriCondivisi.h"

#include <QString>

// The text a parameter box keeps once left: trimmed and upper case; the folder box (4) keeps
// its case and ends with the system's separator (when not empty).
QString parametroOrdiniLasciato(int campo, const QString& testo);

// What stops a save: the box to put the focus on (0 none) and the message.
struct ControlloParametriOrdini {
    int campo = 0;
    QString messaggio;
};

// The record to save: fields 1 to ultimo from the boxes (the folder with its separator), the
// others as the opening read them.
VettoreParametri recordOrdiniDaCaselle(const VettoreParametri& letto,
                                       const VettoreParametri& caselle, int ultimo);
