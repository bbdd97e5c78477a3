/*
 * Reads one parameter record with its density and, when the record is missing, creates it empty
 * and reads it again, so the caller gets either a completed read or a failure.
 */
#include "oil/RecordOlio.h"

#include "suitedb/ParametriOlio.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

// Only an error leaves densita as the caller passed it.
Lettura<bool> letturaRecordOlio(Db& azienda, VettoreParametri& vettore, QString& densita) {
    const Lettura<bool> letto = Leggi_XX_PAR_REGLUTEM_InTransazione(azienda, kRecordOlio, vettore);
    if (!letto.errore())
        densita =
            letto.trovato() ? ParametriOlio::decodifica(vettore).densita : kDensitaOlioPredefinita;
    return letto;
}

std::optional<Fallimento> leggiOCreaRecordOlio(ContestoSuite& contesto, VettoreParametri& vettore,
                                               QString& densita) {
    Lettura<bool> letto = letturaRecordOlio(contesto.azienda, vettore, densita);
    if (letto.esito == Esito::kNonTrovato) {
        if (const DbError errore = Crea_Rec_Vuoto_Su_XX_Par_RegLutem(contesto.azienda, kRecordOlio))
            return Fallimento{kRoutineCreaRecVuoto, errore};
        // The second read is what brings the new record into the array; until then densita holds
        // the default set by the first read.
        letto = letturaRecordOlio(contesto.azienda, vettore, densita);
    }
    if (letto.errore())
        return letto.fallimento;
    if (letto.esito == Esito::kNonTrovato)
        return Fallimento{kRoutineLeggiRegLutem,
                          TestiSuite::nessunRecord(QStringLiteral("XX_PAR_REGLUTEM"), kRecordOlio)};
    return std::nullopt;
}
