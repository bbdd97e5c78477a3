/*
 * Hands the shared opening routine a callback that builds the first "025" record on the company
 * connection.
 */
#include "exchange/price_list_import/AperturaRecordListini.h"

#include "exchange/price_list_import/RecordImportListini.h"
#include "hostdb/Esito.h"
#include "platform/Db.h"
#include "suitedb/RecordParametri.h"

Lettura<VettoreParametri> apriRecordImportListini(ContestoSuite& contesto) {
    return apriRecordParametriExportCon(contesto, kRecordImportListini, [](Db& azienda) {
        VettoreParametri precedente{};
        const auto letto =
            Leggi_XX_PAR_EXPORT_InTransazione(azienda, kRecordImportListiniPrecedente, precedente);
        // Stopping here keeps an unreadable earlier record from being taken for a missing one and
        // replaced by defaults.
        if (letto.errore())
            return letto.fallimento.errore;
        // Presence is not enough: the record's content must also be the import's.
        const bool suo = letto.trovato() && recordDellImportListini(precedente);
        return Scrive_su_XX_PAR_EXPORT(azienda, 0, kRecordImportListini,
                                       suo ? precedente : recordPredefinitoImportListini());
    });
}
