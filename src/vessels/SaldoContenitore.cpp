/*
 * Turns one scan of vessel movements into a balance, newest loaded article, warnings and
 * per-article balances for the requested vessels. The request is translated once for the whole set
 * of codes, and the loop then works on the scan's result.
 */
#include "vessels/SaldoContenitore.h"

#include "hostdb/ValoriHost.h"
#include "suitedb/MovimentiRecipiente.h"

#include <QSet>

SaldiContenitori Calcola_Saldo_Contenitori(CacheLetture& cache,
                                           const RichiestaSaldoContenitore& richiesta,
                                           const QStringList& codici) {
    RichiestaMovimentiRecipiente r;
    r.dataInizio = richiesta.dataInizio;
    r.dataFine = richiesta.dataFine;
    // "999" stands for every depot, so the scan's depot filter is left unset.
    if (richiesta.deposito != QLatin1String("999"))
        r.deposito = richiesta.deposito;
    r.settore = richiesta.settore;
    r.densitaOlio = richiesta.densitaOlio;
    r.ordine = OrdineNelGiorno::MovimentoDecrescente;
    r.soloCliFor = richiesta.cliFor;
    r.soloTipoDocumento = richiesta.soloTipoDocumento;
    r.sottogruppoSfuso = richiesta.sottogruppoSfuso;
    r.routine = QStringLiteral("Calcola_Saldo_Contenitore");
    const QSet<QString> sfusi(richiesta.articoliSfusi.begin(), richiesta.articoliSfusi.end());

    ScansioneRecipienti scansioni = scansionaMovimentiRecipienti(cache, r, codici);
    SaldiContenitori saldi;
    saldi.fallimenti = std::move(scansioni.fallimenti);
    for (auto& [codice, scansione] : scansioni.recipienti) {
        SaldoContenitore s;
        s.esito = scansione.esito;
        s.saldo = scansione.totale;
        for (const MovimentoRecipiente& m : scansione.movimenti) {
            if (m.fuoriSfuso)
                s.avvisi << QStringLiteral("Attenzione!! L'Articolo <%1> su doc. n. %2 del %3 è "
                                           "stato associato per errore al Contenitore <%4>. "
                                           "Controllare!!")
                                .arg(m.Cod_Art, m.numeroDocumento,
                                     m.Dat_Doc.toString(QStringLiteral("dd/MM/yyyy")), codice);
            // Movements arrive newest first, so the first load met is the newest one; with another
            // order in the request this would name the wrong article.
            if (m.carico() && s.ultimoArticolo.isEmpty())
                s.ultimoArticolo = m.Cod_Art;
            if (!m.convertita || !sfusi.contains(m.Cod_Art))
                continue;
            // A new article starts from 0, and rounding follows each step. Going backwards in time
            // the figure may pass below zero: an unload of 40.25 gives -40.25, then the earlier
            // load of 100.50 brings it to 60.25.
            double& saldo = s.saldiArticoli[m.Cod_Art];
            saldo = ValoriHost::arrotondaDueDecimali(m.carico() ? saldo + m.quantita
                                                                : saldo - m.quantita);
        }
        saldi.saldi.emplace(codice, std::move(s));
    }
    return saldi;
}
