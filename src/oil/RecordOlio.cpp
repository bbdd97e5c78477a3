#include "oil/RecordOlio.h"

#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

qint16 leggiOCreaRecordOlio(ContestoSuite& contesto, VettoreParametri& vettore, QString& densita) {
    const qint16 esito = Leggi_XX_PAR_REGLUTEM(contesto, kRecordOlio, vettore, densita);
    if (esito != Esito::kNonTrovato)
        return esito;
    if (!TestiSuite::riuscito(contesto, kRoutineCreaRecVuoto,
                              Crea_Rec_Vuoto_Su_XX_Par_RegLutem(contesto.azienda, kRecordOlio)))
        return Esito::kNonTrovato;
    const qint16 riletto = Leggi_XX_PAR_REGLUTEM(contesto, kRecordOlio, vettore, densita);
    if (riletto == Esito::kNonTrovato)
        TestiSuite::riporta(
            contesto, QStringLiteral("Leggi_XX_PAR_REGLUTEM"),
            TestiSuite::nessunRecord(QStringLiteral("XX_PAR_REGLUTEM"), kRecordOlio));
    return riletto;
}
