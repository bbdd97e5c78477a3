/*
 * Fills the window's parameter structure from two parameter records, turning each read into a
 * Lettura the caller can test without looking at the fields.
 */
#include "excise/daa/ParametriRientroDaa.h"

#include "hostdb/Esito.h"
#include "suitedb/ParametriAccise.h"
#include "suitedb/ParametriRegistroCantina.h"

Lettura<bool> leggiParametriExportDaa(ContestoSuite& contesto, ParametriRientroDaa& parametri) {
    const LetturaParametriAccise lettura = leggiParametriAccise(contesto);
    // Without a found record a default one is copied, so the four fields are overwritten and
    // values of an earlier read do not survive.
    const ParametriAccise letti =
        lettura.esito == Esito::kTrovato ? lettura.valore : ParametriAccise{};
    parametri.Cau_Rientri = letti.causaleRientri.trimmed();
    parametri.Cau_DAA = letti.causaleDaa.trimmed();
    parametri.Fl_Escluso_Acc_0 = letti.opzione(ParametriAccise::kEsclusoAccisaZero);
    parametri.Fl_No_Acc_Omaggi = letti.opzione(ParametriAccise::kNoAccisaOmaggi);
    return {lettura.esito, lettura.esito == Esito::kTrovato, lettura.fallimento};
}

Lettura<bool> leggiParametriCantinaDaa(ContestoSuite& contesto, ParametriRientroDaa& parametri) {
    // Creation comes first so that the read below has a record to find. Each early return leaves
    // Cat_Art and Grp_Mer as they were.
    if (const auto creato = creaParametriRegistroCantinaSeManca(contesto); !creato.trovato()) {
        if (creato.errore())
            return creato.fallitaCome<bool>(false);
        return {Esito::kNonTrovato, false};
    }
    const LetturaParametriRegistroCantina lettura = leggiParametriRegistroCantina(contesto);
    if (lettura.esito == Esito::kErroreDb)
        return Lettura<bool>::fallita(lettura.fallimento, false);
    if (lettura.esito != Esito::kTrovato)
        return {Esito::kNonTrovato, false};
    parametri.Cat_Art = lettura.valore.opzione(ParametriRegistroCantina::kCategUgualeCodArt);
    parametri.Grp_Mer = lettura.valore.gruppoMerce();
    return {Esito::kTrovato, true};
}
