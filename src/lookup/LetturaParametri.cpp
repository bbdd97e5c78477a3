#include "lookup/LetturaParametri.h"

#include "suitedb/RecordParametri.h"

VettoreParametri vettoreDelRecord(Db& azienda, Dialoghi& dialoghi, const QString& codRec,
                                  VettoreParametri vettore) {
    ContestoSuite contesto{azienda, dialoghi};
    QString densita = kDensitaOlioPredefinita;
    Leggi_XX_PAR_REGLUTEM(contesto, codRec, vettore, densita);
    return vettore;
}
