#include "suitedb/ParametriAttivitaMolitura.h"

#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

namespace {

// The record, made empty once when missing; false when it is still not there.
bool leggiOCreaParametriRegLutem(ContestoSuite& contesto, const QString& codRec,
                                 VettoreParametri& vettore, bool& creato) {
    QString densita;
    qint16 esito = Leggi_XX_PAR_REGLUTEM(contesto, codRec, vettore, densita);
    if (esito == Esito::kNonTrovato) {
        if (!TestiSuite::riuscito(contesto, kRoutineCreaRecVuoto,
                                  Crea_Rec_Vuoto_Su_XX_Par_RegLutem(contesto.azienda, codRec)))
            return false;
        creato = true;
        vettore = {};
        esito = Leggi_XX_PAR_REGLUTEM(contesto, codRec, vettore, densita);
    }
    return esito == Esito::kTrovato;
}

} // namespace

std::optional<AperturaParametriMolitura> apriParametriAttivitaMolitura(ContestoSuite& contesto) {
    AperturaParametriMolitura aperti;
    VettoreParametri documenti{};
    VettoreParametri molitura{};
    if (!leggiOCreaParametriRegLutem(contesto, kRecordDocumentiMolitura, documenti,
                                     aperti.creato) ||
        !leggiOCreaParametriRegLutem(contesto, kRecordMolitura, molitura, aperti.creato))
        return std::nullopt;
    aperti.parametri.documenti = ParametriDocumentiMolitura::decodifica(documenti);
    aperti.parametri.molitura = ParametriMolitura::decodifica(molitura);
    return aperti;
}

bool salvaParametriAttivitaMolitura(ContestoSuite& contesto,
                                    const ParametriAttivitaMolitura& parametri) {
    DbError errore;
    {
        Transazione transazione(contesto.azienda);
        errore = transazione.errore();
        if (errore.ok())
            errore = salvaParametriDocumentiMolitura(contesto.azienda, parametri.documenti);
        if (errore.ok())
            errore = salvaParametriMolitura(contesto.azienda, parametri.molitura);
        if (errore.ok())
            errore = transazione.conferma();
    }
    return TestiSuite::riuscito(contesto, kRoutineScriveRegLutem, errore);
}
