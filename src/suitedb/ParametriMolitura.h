#pragma once

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"

#include <QString>

// The milling parameters.
inline const QString kRecordMolitura = QStringLiteral("013");

// Parameter record "013" in named fields.
struct ParametriMolitura {
    // campo_01 1-5: the document type that unloads the oil of a milling.
    QString tipoDocScaricoOlio;

    // The fields of the record as the reader leaves it in the array.
    static ParametriMolitura decodifica(const VettoreParametri& vettore);
};

struct LetturaParametriMolitura {
    qint16 esito = 0; // Esito of Leggi_XX_PAR_REGLUTEM
    ParametriMolitura parametri;
};

// Reads record "013" into an array of its own; a missing record is not created.
LetturaParametriMolitura leggiParametriMolitura(ContestoSuite& contesto);
