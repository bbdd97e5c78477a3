#include "oil/RecordOlio.h"

#include "suitedb/ParametriOlio.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

Risultato<qint16> letturaRecordOlio(Db& azienda, VettoreParametri& vettore, QString& densita) {
    const Risultato<qint16> letto =
        Leggi_XX_PAR_REGLUTEM_InTransazione(azienda, kRecordOlio, vettore);
    if (letto.ok())
        densita = letto.valore == Esito::kTrovato ? ParametriOlio::decodifica(vettore).densita
                                                  : kDensitaOlioPredefinita;
    return letto;
}

std::optional<Fallimento> leggiOCreaRecordOlio(ContestoSuite& contesto, VettoreParametri& vettore,
                                               QString& densita) {
    Risultato<qint16> letto = letturaRecordOlio(contesto.azienda, vettore, densita);
    if (letto.ok() && letto.valore == Esito::kNonTrovato) {
        if (const DbError errore = Crea_Rec_Vuoto_Su_XX_Par_RegLutem(contesto.azienda, kRecordOlio))
            return Fallimento{kRoutineCreaRecVuoto, errore};
        letto = letturaRecordOlio(contesto.azienda, vettore, densita);
    }
    if (!letto.ok())
        return Fallimento{kRoutineLeggiRegLutem, letto.errore};
    if (letto.valore == Esito::kNonTrovato)
        return Fallimento{kRoutineLeggiRegLutem,
                          TestiSuite::nessunRecord(QStringLiteral("XX_PAR_REGLUTEM"), kRecordOlio)};
    return std::nullopt;
}
