/*
 * Opens an export parameter record with up to three reads: the first, one after creating a missing
 * table (outcome 2) and one after inserting the defaults. The table comes first, since a new one
 * may still lack the record.
 */
#include "suitedb/RecordExport.h"

#include "hostdb/Esito.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"

bool apriRecordExport(ContestoSuite& contesto, const QString& codRec,
                      const VettoreParametri& predefinito, VettoreParametri& vettore) {
    qint16 esito = Leggi_XX_PAR_EXPORT(contesto, codRec, vettore);
    if (esito == 2) {
        if (Crea_Tabelle_Import_Export(contesto) != 0)
            return false;
        esito = Leggi_XX_PAR_EXPORT(contesto, codRec, vettore);
    }
    if (esito == Esito::kNonTrovato) {
        if (!Scrive_su_XX_PAR_EXPORT(contesto, 0, codRec, predefinito))
            return false;
        esito = Leggi_XX_PAR_EXPORT(contesto, codRec, vettore);
    }
    return esito == Esito::kTrovato;
}
