/*
 * Converts the additional headings between their parameter record and a list of trimmed lines, and
 * loads them, creating the record when it is missing.
 */
#include "suitedb/IntestazioniAggiuntive.h"

IntestazioniAggiuntive IntestazioniAggiuntive::decodifica(const VettoreParametri& vettore) {
    IntestazioniAggiuntive i;
    // Keeps the whole record as read, so that codifica can write back the elements that righe does
    // not cover.
    i.letto = vettore;
    for (size_t k = 0; k < i.righe.size(); ++k)
        i.righe[k] = vettore[k].trimmed();
    return i;
}

VettoreParametri IntestazioniAggiuntive::codifica() const {
    VettoreParametri vettore = letto;
    for (size_t k = 0; k < righe.size(); ++k)
        vettore[k] = righe[k].trimmed();
    return vettore;
}

Lettura<IntestazioniAggiuntive> leggiIntestazioniAggiuntive(ContestoSuite& contesto) {
    return leggiRecordParametri<IntestazioniAggiuntive>(contesto, kRecordIntestazioni);
}

CaricamentoIntestazioni caricaIntestazioniAggiuntive(ContestoSuite& contesto) {
    CaricamentoIntestazioni caricamento;
    auto lettura = leggiIntestazioniAggiuntive(contesto);
    if (lettura.esito == Esito::kNonTrovato) {
        if (const DbError errore =
                Crea_Rec_Vuoto_Su_XX_Par_RegLutem(contesto.azienda, kRecordIntestazioni))
            caricamento.fallimenti.push_back({kRoutineCreaRecVuoto, errore});
        // Reads again even if the creation failed. The result can thus carry two failures, and the
        // headings are set only when a read finds the record.
        lettura = leggiIntestazioniAggiuntive(contesto);
    }
    if (lettura.esito == Esito::kErroreDb)
        caricamento.fallimenti.push_back(lettura.fallimento);
    if (lettura.esito == Esito::kTrovato)
        caricamento.intestazioni = lettura.valore;
    return caricamento;
}

// Looks up one register's heading without creating a missing record, unlike
// caricaIntestazioniAggiuntive; a record not found gives its Esito with an empty text.
Lettura<QString> intestazioneAggiuntiva(ContestoSuite& contesto, RegistroIntestato registro) {
    const auto lettura = leggiIntestazioniAggiuntive(contesto);
    if (lettura.esito == Esito::kErroreDb)
        return Lettura<QString>::fallita(lettura.fallimento);
    if (lettura.esito != Esito::kTrovato)
        return {lettura.esito, QString()};
    return {Esito::kTrovato, lettura.valore.riga(registro)};
}
