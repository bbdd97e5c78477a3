/*
 * Answers lookups on the run state and resets its counters between runs and scans. Printed flags
 * come from the run's pending changes first and from the stored row otherwise.
 */
#include "oil/register/StatoRegistroOlio.h"

namespace Olio {

const OrigineRegistro* StatoRegistroOlio::origine(const QString& codice) const {
    const auto trovata = Origini.find(codice);
    return trovata == Origini.end() ? nullptr : &trovata->second;
}

StatoStampatoRegistri StatoRegistroOlio::statoStampato(const MovimentoOlio& riga) const {
    if (const auto raccolto = cambiamenti.statoStampato(riga.chiave()))
        return *raccolto;
    return StatoStampatoRegistri::daCampo(riga.flags());
}

QDate StatoRegistroOlio::inizioPeriodo() const {
    return QDate::fromString(DataIni, QStringLiteral("yyyyMMdd"));
}

QDate StatoRegistroOlio::finePeriodoEsclusa() const {
    // The end is exclusive: "20240229" gives 1 March 2024, so times during the last day stay
    // inside the period.
    return QDate::fromString(DataFin, QStringLiteral("yyyyMMdd")).addDays(1);
}

void StatoRegistroOlio::Azzera_Dati_Elaborazione() {
    totali.azzera();
    PMovMag = 0;
    PAnaGra = 0;
    Ok_Solo_Riep = 0;
    RiStampa = 0;
    Num_Op_UpLoad = 0;
    Data_Op_UpLoad.clear();
}

void StatoRegistroOlio::azzeraInizioScansione() {
    PMovMag = 0;
    PAnaGra = 0;
    MovMagPre = 0;
    npag = 0;
    Primst = 0;
    Cr = 0;
    Ok_Errori = 0;
    Ok_Mov_No_UpLoad = 0;
    Ult_Doc = 0;
    Data_Op_UpLoad.clear();
    Dep_Cercato.clear();
    UltimaData.clear();
    // A summary-only run keeps Ok_Olive across the scan start.
    if (!Solo_Riepilogo)
        Ok_Olive = 0;
}

} // namespace Olio
