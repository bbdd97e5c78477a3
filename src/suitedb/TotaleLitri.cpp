#include "suitedb/TotaleLitri.h"

#include "hostdb/CacheLetture.h"

namespace {

RichiestaMovimentiRecipiente richiestaScansione(const RichiestaTotLitri& richiesta) {
    RichiestaMovimentiRecipiente r;
    r.Cod_Rec = richiesta.recipiente;
    r.dataInizio = richiesta.dataDa;
    r.dataFine = richiesta.dataA;
    if (richiesta.deposito.trimmed() != kTuttiIDepositi)
        r.deposito = richiesta.deposito;
    r.settore = richiesta.settore;
    r.densitaOlio = richiesta.densitaOlio;
    r.ordine = OrdineNelGiorno::MovimentoDecrescente;
    r.cercaLotto = richiesta.cercaLotto;
    r.routine = QStringLiteral("Carica_Tot_Litri");
    r.posizioneOrigine = richiesta.posizioneOrigine;
    r.posizioneCategoria = richiesta.posizioneCategoria;
    r.origini = richiesta.origini;
    r.soloTotali = true;
    return r;
}

TotLitri totaleDi(const RichiestaTotLitri& richiesta, const ScansioneRecipiente& s) {
    TotLitri t;
    t.esito = s.esito;
    t.totale = s.totale;
    if (richiesta.cercaLotto && s.caricoTrovato)
        t.lotto = s.lotto ? s.lotto->Cod_Lotto : QString();
    return t;
}

} // namespace

TotLitri Carica_Tot_Litri(CacheLetture& cache, const RichiestaTotLitri& richiesta) {
    return totaleDi(richiesta, scansionaMovimentiRecipiente(cache, richiestaScansione(richiesta)));
}

std::map<QString, TotLitri> Carica_Tot_Litri_Recipienti(CacheLetture& cache,
                                                        const RichiestaTotLitri& richiesta,
                                                        const QStringList& codici) {
    std::map<QString, TotLitri> totali;
    for (const auto& [codice, s] :
         scansionaMovimentiRecipienti(cache, richiestaScansione(richiesta), codici))
        totali.emplace(codice, totaleDi(richiesta, s));
    return totali;
}
