/*
 * Reads the two parameter records and turns them into one plain value, with the depot count, the
 * single register flag and the file paths worked out. leggiValoriTelematiciRegistro does the
 * reading and collects the failures, then passes what it got to valoriTelematiciRegistro, which
 * only converts records already read.
 */
#include "wine/telematic/ValoriTelematiciRegistro.h"

#include "hostdb/Esito.h"
#include "platform/Percorsi.h"
#include "platform/ProgramFolder.h"

namespace {

bool unRegistroPerTutti(const ValoriTelematiciRegistro& v) {
    const QString& primo = v.Stab_Export[0];
    // The first row counts itself unchecked. If it is blank no other row can match it, so the
    // count stays 1 and the test for more than one depot gives false.
    int uguali = 1;
    for (size_t i = 1; i < v.Stab_Export.size(); ++i)
        if (!v.Stab_Export[i].isEmpty() && v.Stab_Export[i] == primo)
            ++uguali;
    return v.N_Dep_Export > 1 && uguali == v.N_Dep_Export;
}

} // namespace

ValoriTelematiciRegistro valoriTelematiciRegistro(const ParametriTelematiciVino& invio,
                                                  const ParametriArticoliVino& articoli,
                                                  const std::array<QString, 5>& nomiFile) {
    ValoriTelematiciRegistro v;
    v.Cod_CUAA = invio.cuaa;
    v.Cli_Cons_Finali = invio.clienteConsumatoriFinali;
    v.Sep_Export = invio.separatore;
    v.Path_Export = ProgramFolder::resolve(invio.cartella);
    v.Dep_Export = invio.depositi;
    // Blank rows keep their place in Dep_Export, so this count is not the index of the last filled
    // row.
    for (const QString& deposito : v.Dep_Export)
        if (!deposito.trimmed().isEmpty())
            ++v.N_Dep_Export;
    v.Stab_Export = invio.stabilimenti;
    // Needs N_Dep_Export and Stab_Export already filled: three depots with establishments "A",
    // "A", "B" count 2 against 3 and give false.
    v.Stampa_Tutti_Dep = unRegistroPerTutti(v);
    v.Prg_Export = {invio.progrInvioOperazioni, invio.progrInvioAnagrafiche};
    v.Genera_Files = invio.opzione(1);
    for (int k = 0; k < 3; ++k)
        v.Opz_Export[static_cast<size_t>(k)] = invio.opzione(k + 2);
    v.Gruppi_Merc = articoli.gruppiMerce;
    v.Doc_Esclusi_Export = articoli.tipiDocEsclusi;
    v.Cat_Escluse_Export = articoli.categorieEscluse;
    for (size_t k = 0; k < nomiFile.size(); ++k)
        v.percorsiFile[k] = unisciPercorso(v.Path_Export.trimmed(), nomiFile[k] + ".CSV");
    return v;
}

LetturaValoriTelematici leggiValoriTelematiciRegistro(ContestoSuite& contesto,
                                                      const std::array<QString, 5>& nomiFile) {
    LetturaValoriTelematici letti;
    const LetturaParametriTelematiciVino invio = leggiParametriTelematiciVino(contesto);
    // A failed read is noted without stopping, so the other record is still read and converted.
    if (invio.esito == Esito::kErroreDb)
        letti.fallimenti.push_back(invio.fallimento);
    const LetturaParametriArticoliVino articoli = leggiParametriArticoliVino(contesto);
    if (articoli.esito == Esito::kErroreDb)
        letti.fallimenti.push_back(articoli.fallimento);
    letti.valori = valoriTelematiciRegistro(invio.valore, articoli.valore, nomiFile);
    return letti;
}
