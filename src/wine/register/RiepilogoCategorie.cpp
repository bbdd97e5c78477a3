/*
 * Prints the closing summary per wine category and depot, and writes the run's quantities into the
 * yearly totals. For each category the stored balance is read from the archive, combined with the
 * run's cells, printed through StampaRiepilogo and added to a grand total. Printing and updating
 * take their depots from posizioniDepositiStampa, so they cover the same cells for the same
 * choices. The summary has to be printed before the totals are updated, otherwise the stored
 * balance would already include the quantities of this run.
 */
#include "wine/register/RiepilogoCategorie.h"

#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/CacheLetture.h"
#include "platform/Dialoghi.h"
#include "registers/CorniceRegistro.h"
#include "registers/TotaliCatVino.h"
#include "wine/register/ColonneRiepilogoCategorie.h"
#include "wine/register/ListaCategorieVino.h"

namespace {

// The stored balance the summary starts from: the register year's row, plus the previous
// year's while the stock year is still open ("N").
const QString kRoutineStampaTotali = QStringLiteral("Stampa_Totali_Categorie");

// A missing row counts as 0 and is not an error, so the result is either a failure or kTrovato.
// With 100 stored for the register year and 40 for the year before, the balance is 140 while the
// state is "N" and 100 otherwise.
Lettura<double> saldoMemorizzato(ArchivioCatVino& archivio, const StatoRegistroCantina& stato,
                                 const QString& categoria, const QString& deposito) {
    double saldo = 0;
    const auto corrente =
        archivio.riga({categoria, deposito, stato.Anno_Reg}, kRoutineStampaTotali);
    if (corrente.errore())
        return corrente.fallitaCome<double>();
    if (corrente.trovato())
        saldo = corrente.valore.saldo();
    if (stato.Stato_Esercizio_Mag == QStringLiteral("N")) {
        const auto precedente =
            archivio.riga({categoria, deposito, stato.Anno_Reg - 1}, kRoutineStampaTotali);
        if (precedente.errore())
            return precedente.fallitaCome<double>();
        if (precedente.trovato())
            saldo += precedente.valore.saldo();
    }
    return {Esito::kTrovato, saldo};
}

// Serves one summary: categoria adds each printed row to totale_, and chiudi prints that sum, so
// chiudi must come last and once. It holds references, so the objects passed in must outlive it.
class StampaRiepilogo {
public:
    StampaRiepilogo(CorniceRegistro& cornice, CacheLetture& cache,
                    const StatoRegistroCantina& stato, const SceltePerRiepilogo& scelte)
        : cornice_(cornice), cache_(cache), stato_(stato), scelte_(scelte),
          dialoghi_(cache.contesto().dialoghi) {}

    DbError categoria(const QString& codice, const QString& deposito, double saldo,
                      const CellaCategoria& cella) {
        // Each figure is tested on its own, not their net effect: loads of 5 and unloads of 5
        // still give a row. With Par_Stampa_Cat_a_0 at 1 all-zero rows are printed too. A row left
        // out holds only zeros in these figures, so the grand total loses nothing.
        const bool daStampare = saldo != 0 || stato_.Par_Stampa_Cat_a_0 == 1 ||
                                cella.Progr_Carichi != 0 || cella.Progr_Scarichi != 0 ||
                                cella.Progr_Saldo_Iniziale != 0;
        if (!daStampare)
            return {};
        const DescrizioneCategoria descrizione = descrizioneCategoria(cache_, codice);
        if (!descrizione.errore.ok())
            return descrizione.errore;
        // The opening balance is shown in the previous balance, not among the loads. A stored
        // balance of 100, opening 20, loads 30 and unloads 50 print as 120, 30 and 50, with a new
        // stock of 100.
        const ValoriRiepilogo valori{codice,
                                     descrizione.testo,
                                     deposito,
                                     saldo + cella.Progr_Saldo_Iniziale,
                                     cella.Progr_Carichi,
                                     cella.Progr_Scarichi};
        totale_.saldoPrecedente += valori.saldoPrecedente;
        totale_.carichi += valori.carichi;
        totale_.scarichi += valori.scarichi;
        return riga(0, valori);
    }

    // Prints the rule line first, then the total row; a failure on the rule leaves the total
    // unprinted.
    DbError chiudi() {
        if (const auto errore = cornice_.Stampa_Riga(cornice_.Righe_Intestazione[5]))
            return erroreStampaCategorie(*errore);
        totale_.descrizione = kTotaleGeneraleCategorie;
        return riga(1, totale_);
    }

private:
    DbError riga(qint16 totale, const ValoriRiepilogo& valori) {
        const QString linea = Prepara_Riga_Riepilogo(
            totale, valori, stato_.Campi_Stampa[2], stato_.Lunghezze_Stampa[2],
            stato_.Car_Separatore, scelte_.Solo_Intra, dialoghi_);
        if (const auto errore = cornice_.Stampa_Riga(linea))
            return erroreStampaCategorie(*errore);
        return {};
    }

    CorniceRegistro& cornice_;
    CacheLetture& cache_;
    const StatoRegistroCantina& stato_;
    const SceltePerRiepilogo& scelte_;
    Dialoghi& dialoghi_;
    ValoriRiepilogo totale_;
};

// Categories form the outer loop so that all depots of one category come together, which the
// grouped form needs to add them into a single row. The first read or print failure ends the
// summary without a total.
std::optional<Fallimento>
stampaRiepilogo(CorniceRegistro& cornice, CacheLetture& cache, const StatoRegistroCantina& stato,
                const SceltePerRiepilogo& scelte, const ListaCategorieVino& lista,
                const ProgressiviCategorie& progressivi, ArchivioCatVino& archivio) {
    cornice.iniziaSezione(kIntestazioneRiepilogo);
    StampaRiepilogo stampa(cornice, cache, stato, scelte);
    const std::vector<int> posizioni = posizioniDepositiStampa(progressivi, scelte);
    const bool raggruppa = scelte.Stampa_Tutti_Dep && scelte.SommaPerCategoria;
    for (int cat = 1; cat <= lista.PCatVin(); ++cat) {
        const QString& codice = lista.Lista_Categorie().at(cat - 1);
        double sommaSaldi = 0;
        CellaCategoria somma;
        for (const int dep : posizioni) {
            const QString deposito = progressivi.codiceDeposito(dep);
            auto saldo = saldoMemorizzato(archivio, stato, codice, deposito);
            if (saldo.errore())
                return saldo.fallimento;
            const CellaCategoria cella = progressivi.cella(dep, cat);
            // The correction counts only in a summary-only run, and is added before grouping so
            // that single and grouped rows both include it.
            if (scelte.Solo_Riepilogo)
                saldo.valore += cella.Progr_Rettifica_Saldo;
            // Grouped depots are tested for zero only as a sum: balances of 5 and -5 without
            // movements give 0, and the category is then left out unless zero rows are requested.
            if (raggruppa) {
                sommaSaldi += saldo.valore;
                somma.Progr_Carichi += cella.Progr_Carichi;
                somma.Progr_Scarichi += cella.Progr_Scarichi;
                somma.Progr_Saldo_Iniziale += cella.Progr_Saldo_Iniziale;
                continue;
            }
            if (const DbError e = stampa.categoria(codice, deposito, saldo.valore, cella); !e.ok())
                return Fallimento{kRoutineStampaTotali, e};
        }
        // The empty depot text leaves that column blank on a grouped row. Without the check on
        // posizioni, a run with no depots could print a zero row for every category when zero rows
        // are requested.
        if (raggruppa && !posizioni.empty())
            if (const DbError e = stampa.categoria(codice, QString(), sommaSaldi, somma); !e.ok())
                return Fallimento{kRoutineStampaTotali, e};
    }
    // The total row closes the summary even when no category was printed; its figures are then 0.
    return Fallimento::seErrore(kRoutineStampaTotali, stampa.chiudi());
}

} // namespace

// With all depots chosen the list includes the unlisted ones met in the run, after the listed
// ones. Otherwise it holds just the selected position, which is not checked here: one without
// cells reads as zeros.
std::vector<int> posizioniDepositiStampa(const ProgressiviCategorie& progressivi,
                                         const SceltePerRiepilogo& scelte) {
    if (!scelte.Stampa_Tutti_Dep)
        return {scelte.depositoSelezionato};
    std::vector<int> posizioni;
    for (int i = 0; i < progressivi.numeroDepositi(); ++i)
        posizioni.push_back(i);
    return posizioni;
}

// Looks in the category table first and, only when the code is missing there, uses the same code
// as an article code. A read error ends the search at once, so it is not mistaken for a missing
// category.
DescrizioneCategoria descrizioneCategoria(CacheLetture& cache, const QString& codice) {
    const auto categoria = cache.rigaXX_TAB_CATVINO(QStringLiteral("Leggi_MG_ArtBase"), codice);
    if (categoria.errore())
        return {categoria.fallimento.errore, {}};
    if (categoria.trovato())
        return {{}, Db::testo(categoria.valore.value(QStringLiteral("Des_Cat")))};
    const auto articolo = cache.rigaMG_ARTBASE(QStringLiteral("Leggi_MG_ArtBase"), codice);
    if (articolo.errore())
        return {articolo.fallimento.errore, {}};
    return {{},
            valoreMG_ArtBase(cache.contesto(), articolo.seTrovato(), 0, std::nullopt)
                .valore.toString()};
}

QString Prepara_Riga_Riepilogo(qint16 totale, const ValoriRiepilogo& valori, const QString& campi,
                               const QString& lunghezze, QChar separatore, bool soloIntra,
                               Dialoghi& dialoghi) {
    // Derived from the three printed figures, so the total row is worked out in the same way from
    // the summed values: 120 + 30 - 50 = 100.
    const double nuovaGiacenza = valori.saldoPrecedente + valori.carichi - valori.scarichi;
    QString linea;
    for (const ColonnaLayout& c : colonneLayout(campi, lunghezze)) {
        QString testo;
        // The total row keeps every column but leaves category and depot blank, so its figures
        // stay under those of the rows above.
        switch (c.codice) {
        case 0:
            testo = colonnaCategorie(totale == 1 ? QString() : valori.categoria, 0, c.larghezza,
                                     dialoghi);
            break;
        case 1:
            testo = colonnaCategorie(totale == 1 ? kTotaleGeneraleCategorie : valori.descrizione, 0,
                                     c.larghezza, dialoghi);
            break;
        case 2:
            testo = colonnaCategorie(totale == 1 ? QString() : valori.deposito, 0, c.larghezza,
                                     dialoghi);
            break;
        case 3:
            // The balance columns 3 and 6 are blanked rather than dropped when soloIntra is set,
            // which keeps the other columns in place; loads and unloads are still printed.
            testo = soloIntra
                        ? colonnaCategorie(QString(), 0, c.larghezza, dialoghi)
                        : colonnaNumeroCategorie(valori.saldoPrecedente, c.larghezza, dialoghi);
            break;
        case 4:
            testo = colonnaNumeroCategorie(valori.carichi, c.larghezza, dialoghi);
            break;
        case 5:
            testo = colonnaNumeroCategorie(valori.scarichi, c.larghezza, dialoghi);
            break;
        case 6:
            testo = soloIntra ? colonnaCategorie(QString(), 0, c.larghezza, dialoghi)
                              : colonnaNumeroCategorie(nuovaGiacenza, c.larghezza, dialoghi);
            break;
        default:
            // An unknown column code gives a blank of the requested width, so the columns after it
            // do not shift.
            testo = colonnaCategorie(QString(), 0, c.larghezza, dialoghi);
            break;
        }
        // The separator follows every column, the last one included.
        linea += testo + separatore;
    }
    return linea;
}

std::optional<Fallimento> Stampa_Totali_Categorie(CorniceRegistro& cornice, CacheLetture& cache,
                                                  const StatoRegistroCantina& stato,
                                                  const SceltePerRiepilogo& scelte,
                                                  const ListaCategorieVino& lista,
                                                  const ProgressiviCategorie& progressivi,
                                                  ArchivioCatVino& archivio) {
    return stampaRiepilogo(cornice, cache, stato, scelte, lista, progressivi, archivio);
}

// With modo 0 the run's quantities are added to the stored totals; any other value replaces them.
// Progr_Rettifica_Saldo plays no part, as it corrects only the printed balance.
std::optional<Fallimento> Aggiorna_Totali_Categorie(qint16 modo, const StatoRegistroCantina& stato,
                                                    const SceltePerRiepilogo& scelte,
                                                    const ListaCategorieVino& lista,
                                                    const ProgressiviCategorie& progressivi,
                                                    ArchivioCatVino& archivio) {
    const std::vector<int> posizioni = posizioniDepositiStampa(progressivi, scelte);
    for (int cat = 1; cat <= lista.PCatVin(); ++cat) {
        for (const int dep : posizioni) {
            const CellaCategoria cella = progressivi.cella(dep, cat);
            // With modo 1 even all-zero cells are written, so that an old total is replaced by 0
            // instead of surviving. With modo 0 adding zeros would change nothing, so those cells
            // are skipped.
            const bool daScrivere = cella.Progr_Carichi != 0 || cella.Progr_Scarichi != 0 ||
                                    (cella.Progr_Saldo_Iniziale != 0 && modo == 0) || modo == 1;
            if (!daScrivere)
                continue;
            // The key always carries the register year, even when the summary also read the
            // previous year's balance.
            const ChiaveCatVino chiave{lista.Lista_Categorie().at(cat - 1),
                                       progressivi.codiceDeposito(dep), stato.Anno_Reg};
            // Here the opening balance is stored as part of the loads, unlike on paper: opening 20
            // and loads 30 are passed on as 50.
            const double carichi = cella.Progr_Carichi + cella.Progr_Saldo_Iniziale;
            const DbError errore =
                modo == 0 ? archivio.aggiungi(chiave, carichi, cella.Progr_Scarichi)
                          : archivio.sostituisci(chiave, carichi, cella.Progr_Scarichi);
            // Stops at the first failure; cells already passed to the archive are not undone here.
            if (!errore.ok())
                return Fallimento{QStringLiteral("Aggiorna_Totali_Categorie"), errore};
        }
    }
    return std::nullopt;
}
