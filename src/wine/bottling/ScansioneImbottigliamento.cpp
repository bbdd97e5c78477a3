/*
 * Walks the period's movements head by head and sends each row the selection keeps down one of
 * three paths: cask-unload litres, control totals, or register lines that are built and printed.
 * Failed reads gather in fallimenti_ and are handed out as soon as the step that met them returns,
 * so they come out in row order. A false from a row stops the scan.
 */
#include "wine/bottling/ScansioneImbottigliamento.h"

#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "wine/bottling/LetturaMovimentiImbottigliamento.h"
#include "wine/bottling/ProgressivoRegistroImbottigliamento.h"
#include "wine/bottling/RiepilogoFormati.h"

namespace {

using ValoriHost::testoItaliano;

} // namespace

bool ScansioneImbottigliamento::Esamina_MG_MOVMAGR(CorsaRegistroImb& corsa, TotaliFormati& totali) {
    // Held outside the lambda because a row can stop the scan without a database error, for
    // instance when the line writer returns false.
    bool riuscito = true;
    errore_ = scorriMovimentiImbottigliamento(azienda_, parametri_.dal, parametri_.al,
                                              [&](MovimentoImbottigliamento& m) {
                                                  riuscito = movimento(m, corsa, totali);
                                                  return riuscito;
                                              });
    return errore_.ok() && riuscito;
}

void ScansioneImbottigliamento::consegna() {
    for (const Fallimento& f : fallimenti_)
        mostra_(f);
    // Emptied so that the next step starts with no failures and none is shown twice.
    fallimenti_.clear();
}

bool ScansioneImbottigliamento::movimento(MovimentoImbottigliamento& m, CorsaRegistroImb& corsa,
                                          TotaliFormati& totali) {
    const TestataImbottigliamento& testa = m.testa;
    if (selezione_.Filtra_Testate_Documenti(testa.cod_tipodoc, m.dat_movimento) == 1)
        return true;
    // Reset for each head, so the separator at the end answers only for lines of this movement.
    corsa.Stampato_Qualcosa = 0;
    const bool controllo = parametri_.Tstampa == 2;
    const bool definitiva = parametri_.Tstampa == 1;
    const bool scarico = selezione_.regole().scaricoBotte(testa.cod_tipodoc);
    ContestoRigaImb contesto{cache_, dialoghi_, parametri_.riga, corsa, totali};
    for (RigaMovimentoImb& letta : m.righe) {
        RigaImbottigliamento& riga = letta.riga;
        EsitoFiltroImb filtro = selezione_.Filtra_Righe_Documenti(testa, riga, letta.num_esercizio);
        // The filter's failed reads before anything of the row.
        if (!filtro.fallimenti.empty()) {
            for (Fallimento& f : filtro.fallimenti)
                fallimenti_.push_back(std::move(f));
            consegna();
        }
        // Tested before Salta: a failed write also comes back with Salta 1 and would otherwise
        // pass for a skipped row.
        if (!filtro.ok()) {
            errore_ = filtro.errore;
            return false;
        }
        if (filtro.Salta == 1)
            continue;
        // The panel callback is optional, and calling an empty std::function would throw.
        if (pannello_)
            pannello_(Imbottigliamento::Prepara_Riga_Pannello(
                {riga.ind_tiporiga, riga.Cod_Art, testa.Des_Num_Doc, testa.sig_serie_doc,
                 testa.Dat_Doc}));
        const Chiave chiave{riga.prg_movimento, riga.prg_movimento_riga};
        // Comes before the control test, so cask unloads are totalled here in a control print too.
        if (scarico) {
            const auto segno = cache_.Leggi_CA_CAUMAG(testoItaliano(riga.Cod_Caumag), 1);
            if (segno.errore()) {
                fallimenti_.push_back(segno.fallimento);
                consegna();
                return false;
            }
            // Only a causal whose sign is "-" adds litres: 120 bottles of format "0,75" add 90.
            if (segno.trovato() && ValoriHost::taglia(testoItaliano(segno.valore)) == u"-") {
                const auto litri = Calcola_QTA_I(cache_, riga, 0);
                if (litri.errore())
                    fallimenti_.push_back(litri.fallimento);
                else
                    totali.Tot_Litri[0] += litri.valore;
                consegna();
            }
        } else if (controllo) {
            const bool riuscito =
                Elabora_X_Stampa_Controllo(cache_, parametri_.riga.tipiSfridi, testa, riga, totali,
                                           corsa.PMovMag, fallimenti_);
            consegna();
            if (!riuscito)
                return false;
            continue;
        } else {
            // The row's failures before the lines it prints: they came while it was built.
            RigheRegistroImb r = Prepara_Riga_RImb(contesto, testa, riga);
            // Replacing the list loses nothing, since every earlier step has already handed over
            // and cleared its failures.
            fallimenti_ = std::move(r.fallimenti);
            consegna();
            if (!Stampa_Righe_Registro_Imb(contesto, r, stampa_))
                return false;
        }
        // Reached by cask-unload rows whatever their sign, and by register rows only once their
        // lines went through.
        if (definitiva)
            marche_.segna(chiave.first, chiave.second, Imbottigliamento::kPosInd, u'1');
    }
    // A movement that printed nothing gets no separator and still counts as a success.
    return corsa.Stampato_Qualcosa != 1 || stampa_(parametri_.separatore);
}
