#pragma once

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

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

using LetturaParametriMolitura = LetturaRecordParametri<ParametriMolitura>;

// Reads record "013" into an array of its own; a missing record is not created.
LetturaParametriMolitura leggiParametriMolitura(ContestoSuite& contesto);
