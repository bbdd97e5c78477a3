/*
 * Opens and saves the two milling parameter records as one unit. Opening reads both, inserting an
 * empty row for one that is missing, and decodes them only when both were read; saving writes both
 * inside one transaction.
 */
#include "suitedb/ParametriAttivitaMolitura.h"

#include "suitedb/RecordParametri.h"

namespace {

// The record, made empty once when missing: Esito 0 read, 1 still not there, or the failure.
Lettura<bool> leggiOCreaParametriRegLutem(ContestoSuite& contesto, const QString& codRec,
                                          VettoreParametri& vettore, bool& creato) {
    auto letto = Leggi_XX_PAR_REGLUTEM_InTransazione(contesto.azienda, codRec, vettore);
    if (letto.esito == Esito::kNonTrovato) {
        if (const DbError errore = Crea_Rec_Vuoto_Su_XX_Par_RegLutem(contesto.azienda, codRec))
            return Lettura<bool>::fallita(kRoutineCreaRecVuoto, errore);
        // Raised only after a successful insert and never lowered, so over two calls it tells
        // whether at least one record was created.
        creato = true;
        // The second read starts from an empty array, whatever the first one left in it.
        vettore = {};
        letto = Leggi_XX_PAR_REGLUTEM_InTransazione(contesto.azienda, codRec, vettore);
    }
    return letto;
}

} // namespace

Lettura<AperturaParametriMolitura> apriParametriAttivitaMolitura(ContestoSuite& contesto) {
    AperturaParametriMolitura aperti;
    VettoreParametri documenti{};
    VettoreParametri molitura{};
    // The pairs carry pointers, so each read fills the local arrays decoded after the loop.
    for (const auto& [codRec, vettore] :
         {std::pair{kRecordDocumentiMolitura, &documenti}, std::pair{kRecordMolitura, &molitura}}) {
        const auto letto = leggiOCreaParametriRegLutem(contesto, codRec, *vettore, aperti.creato);
        if (letto.errore())
            return letto.fallitaCome<AperturaParametriMolitura>();
        // Reached when a record is still absent after its insert; the result is then empty,
        // without the creato flag.
        if (!letto.trovato())
            return {Esito::kNonTrovato, {}};
    }
    aperti.parametri.documenti = ParametriDocumentiMolitura::decodifica(documenti);
    aperti.parametri.molitura = ParametriMolitura::decodifica(molitura);
    return {Esito::kTrovato, aperti};
}

std::optional<Fallimento>
salvaParametriAttivitaMolitura(ContestoSuite& contesto,
                               const ParametriAttivitaMolitura& parametri) {
    DbError errore;
    {
        // Each step runs only if the one before succeeded, so conferma is reached only with both
        // records written. The block ends the transaction's life before the failure is built.
        Transazione transazione(contesto.azienda);
        errore = transazione.errore();
        if (errore.ok())
            errore = salvaParametriDocumentiMolitura(contesto.azienda, parametri.documenti);
        if (errore.ok())
            errore = salvaParametriMolitura(contesto.azienda, parametri.molitura);
        if (errore.ok())
            errore = transazione.conferma();
    }
    std::optional<Fallimento> fallimento;
    // A failed opening, write or confirmation is reported under the same routine.
    Fallimento::primo(fallimento, kRoutineScriveRegLutem, errore);
    return fallimento;
}
