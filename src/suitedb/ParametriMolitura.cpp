#include "suitedb/ParametriMolitura.h"

#include "suitedb/RecordParametri.h"

ParametriMolitura ParametriMolitura::decodifica(const VettoreParametri& vettore) {
    ParametriMolitura p;
    p.tipoDocScaricoOlio = vettore[0].left(5).trimmed();
    return p;
}

LetturaParametriMolitura leggiParametriMolitura(ContestoSuite& contesto) {
    return leggiRecordParametri<ParametriMolitura>(contesto, kRecordMolitura);
}
