/*
 * Reads a parameter record over the vector received by value and returns that vector on every
 * outcome; the density read along with it is dropped here.
 */
#include "lookup/LetturaParametri.h"

#include "suitedb/RecordParametri.h"

Lettura<VettoreParametri> vettoreDelRecord(Db& azienda, Dialoghi& dialoghi, const QString& codRec,
                                           VettoreParametri vettore) {
    ContestoSuite contesto{azienda, dialoghi};
    QString densita = kDensitaOlioPredefinita;
    const Lettura<bool> letto = Leggi_XX_PAR_REGLUTEM(contesto, codRec, vettore, densita);
    if (letto.errore())
        return letto.fallitaCome<VettoreParametri>(vettore);
    return {letto.esito, vettore};
}
