/*
 * Answers vessel total requests by translating them into a movement scan and cutting its result
 * down to total, lot, outcome and failures. The single and the many-vessel call share both
 * translations, so a filter added there applies to both.
 */
#include "suitedb/TotaleLitri.h"

#include "hostdb/CacheLetture.h"

namespace {

RichiestaMovimentiRecipiente richiestaScansione(const RichiestaTotLitri& richiesta) {
    RichiestaMovimentiRecipiente r;
    r.Cod_Rec = richiesta.recipiente;
    r.dataInizio = richiesta.dataDa;
    r.dataFine = richiesta.dataA;
    // Blanks around "999" are ignored in this test, but any other depot is passed on untrimmed;
    // for "999" the scan's depot keeps its default.
    if (richiesta.deposito.trimmed() != kTuttiIDepositi)
        r.deposito = richiesta.deposito;
    r.settore = richiesta.settore;
    r.densitaOlio = richiesta.densitaOlio;
    r.ordine = OrdineNelGiorno::MovimentoDecrescente;
    r.cercaLotto = richiesta.cercaLotto;
    r.routine = QStringLiteral("Carica_Tot_Litri");
    r.posizioneOrigine = richiesta.posizioneOrigine;
    r.posizioneCategoria = richiesta.posizioneCategoria;
    // Only the pointer is copied, so the caller's origins must outlive the scan.
    r.origini = richiesta.origini;
    r.soloTotali = true;
    return r;
}

TotLitri totaleDi(const RichiestaTotLitri& richiesta, ScansioneRecipiente s) {
    TotLitri t;
    t.esito = s.esito;
    t.totale = s.totale;
    // Three results are possible: "0" stays when no lot was asked for or no load was found, a load
    // without a lot gives "", otherwise the lot's code.
    if (richiesta.cercaLotto && s.caricoTrovato)
        t.lotto = s.lotto ? s.lotto->Cod_Lotto : QString();
    t.fallimenti = std::move(s.fallimenti);
    return t;
}

} // namespace

TotLitri Carica_Tot_Litri(CacheLetture& cache, const RichiestaTotLitri& richiesta) {
    return totaleDi(richiesta, scansionaMovimentiRecipiente(cache, richiestaScansione(richiesta)));
}

TotaliLitri Carica_Tot_Litri_Recipienti(CacheLetture& cache, const RichiestaTotLitri& richiesta,
                                        const QStringList& codici) {
    ScansioneRecipienti scansioni =
        scansionaMovimentiRecipienti(cache, richiestaScansione(richiesta), codici);
    TotaliLitri t;
    for (auto& [codice, s] : scansioni.recipienti)
        t.totali.emplace(codice, totaleDi(richiesta, std::move(s)));
    // These are the failures of the scan as a whole, kept apart from the single totals so that one
    // list holds them in order.
    t.fallimenti = std::move(scansioni.fallimenti);
    return t;
}
