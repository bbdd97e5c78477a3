#include "suitedb/ParametriMolitura.h"

#include "suitedb/RecordParametri.h"

ParametriMolitura ParametriMolitura::decodifica(const VettoreParametri& vettore) {
    ParametriMolitura p;
    p.tipoDocScaricoOlio = vettore[0].left(5).trimmed();
    return p;
}

LetturaParametriMolitura leggiParametriMolitura(ContestoSuite& contesto) {
    VettoreParametri vettore{};
    QString densita;
    LetturaParametriMolitura lettura;
    lettura.esito = Leggi_XX_PAR_REGLUTEM(contesto, kRecordMolitura, vettore, densita);
    if (lettura.esito == Esito::kTrovato)
        lettura.parametri = ParametriMolitura::decodifica(vettore);
    return lettura;
}
