/*
 * Compares, for one depot, the wine category totals stored at the last print with the totals built
 * up from the register's movements, and prints the two side by side. Elabora_X_Stampa_Controllo
 * must first have seen the rows of the period, since it fills the progressives that
 * Stampa_Totali_Da_Controllo then reads. Each category becomes a line through
 * Prepara_Riga_Controllo, and a grand total closes the section. The flag of that last line goes
 * back to the caller, and chiediAggiornamentoProgressivi turns it into a question for the user.
 */
#include "wine/register/StampaControlloRegistro.h"

#include "core/Formattazione.h"
#include "hostdb/CacheLetture.h"
#include "platform/Dialoghi.h"
#include "registers/TotaliCatVino.h"
#include "wine/register/ColonneRiepilogoCategorie.h"
#include "wine/register/ListaCategorieVino.h"

namespace {

// Passed as the routine name to the archive read and to the failures built here, so they carry the
// public function's name rather than the local helper's.
const QString kStampaTotali = QStringLiteral("Stampa_Totali_Da_Controllo");

// Printed balance minus movement balance. With 120 in and 50 out printed, against 130 in and 55
// out from movements, it gives 70 - 75 = -5.
double differenza(const ValoriControllo& v) {
    return (v.caricoStampato - v.scaricoStampato) - (v.caricoMovimenti - v.scaricoMovimenti);
}

// The lines of the selected depot; the flag 1 or 99, or the failure.
Lettura<qint16> stampaControllo(CorniceRegistro& cornice, CacheLetture& cache,
                                const StatoRegistroCantina& stato, const SceltePerRiepilogo& scelte,
                                const ListaCategorieVino& lista,
                                const ProgressiviCategorie& progressivi,
                                ArchivioCatVino& archivio) {
    Dialoghi& dialoghi = cache.contesto().dialoghi;
    // The flag goes by reference because building the line can change it; a device error is
    // converted so that both kinds of failure reach the loop as a DbError.
    const auto stampa = [&](qint16& flag, const ValoriControllo& valori) -> DbError {
        const QString linea =
            Prepara_Riga_Controllo(flag, valori, stato.Campi_Stampa[3], stato.Lunghezze_Stampa[3],
                                   stato.Car_Separatore, dialoghi);
        if (const auto errore = cornice.Stampa_Riga(linea))
            return erroreStampaCategorie(*errore);
        return {};
    };

    cornice.iniziaSezione(kIntestazioneControllo);
    qint16 flag = 0;
    const int dep = scelte.depositoSelezionato;
    const QString deposito = progressivi.codiceDeposito(dep);
    ValoriControllo totale{QString(), kTotaleGeneraleCategorie, deposito};
    for (int cat = 1; cat <= lista.PCatVin(); ++cat) {
        // Categories count from 1 in the progressives and from 0 in the list, hence the shift.
        const QString& codice = lista.Lista_Categorie().at(cat - 1);
        const auto memorizzata = archivio.riga({codice, deposito, stato.Anno_Reg}, kStampaTotali);
        if (memorizzata.errore())
            return memorizzata.fallitaCome<qint16>();
        // A category with no stored row is still compared, as a default row, so movements without
        // a printed counterpart show up as a difference.
        const RigaCatVino stampata = memorizzata.seTrovato().value_or(RigaCatVino{});
        const CellaCategoria cella = progressivi.cella(dep, cat);
        // A category left out has zero in all five amounts, so skipping it takes nothing away from
        // the grand total.
        const bool daStampare = stato.Par_Stampa_Cat_a_0 == 1 || stampata.qta_carichi != 0 ||
                                stampata.qta_scarichi != 0 || cella.Progr_Carichi != 0 ||
                                cella.Progr_Scarichi != 0 || cella.Progr_Saldo_Iniziale != 0;
        if (!daStampare)
            continue;
        const DescrizioneCategoria descrizione = descrizioneCategoria(cache, codice);
        if (!descrizione.errore.ok())
            return Lettura<qint16>::fallita(kStampaTotali, descrizione.errore);
        // The opening balance counts as a load on the movements side: an opening of 30 and loads
        // of 100 are compared with the printed loads as 130.
        const ValoriControllo valori{codice,
                                     descrizione.testo,
                                     deposito,
                                     stampata.qta_carichi,
                                     stampata.qta_scarichi,
                                     cella.Progr_Carichi + cella.Progr_Saldo_Iniziale,
                                     cella.Progr_Scarichi};
        totale.caricoStampato += valori.caricoStampato;
        totale.scaricoStampato += valori.scaricoStampato;
        totale.caricoMovimenti += valori.caricoMovimenti;
        totale.scaricoMovimenti += valori.scaricoMovimenti;
        if (const DbError e = stampa(flag, valori); !e.ok())
            return Lettura<qint16>::fallita(kStampaTotali, e);
    }
    if (const auto errore = cornice.Stampa_Riga(cornice.Righe_Intestazione[5]))
        return Lettura<qint16>::fallita(kStampaTotali, erroreStampaCategorie(*errore));
    // Set only after the category lines: at 0 a line shows its own code and description and cannot
    // raise the discrepancy, at 1 it is the grand total and can.
    flag = 1;
    if (const DbError e = stampa(flag, totale); !e.ok())
        return Lettura<qint16>::fallita(kStampaTotali, e);
    // Read after the total line was built, so it is still 1 when the balances agree and
    // kControlloDiscorde when they don't.
    return {Esito::kTrovato, flag};
}

} // namespace

// Adds one movement row to the cell of its depot and category. The sign of the cause picks the
// direction and, for "+", the document type separates opening stock from ordinary loads. Rows
// skipped on purpose return nullopt just like rows added, so a value always means a failure.
std::optional<Fallimento> Elabora_X_Stampa_Controllo(CacheLetture& cache, const RigaControllo& riga,
                                                     const QString& tipoDocSaldoIniziale,
                                                     ProgressiviCategorie& progressivi,
                                                     qint32& PMovMag) {
    if (riga.ind_tiporiga != u"A" || riga.Ind_Cat < 1)
        return std::nullopt;
    // Counted before the sign is read, so article rows whose cause moves no quantity are included
    // as well.
    ++PMovMag;
    const int dep = progressivi.posizioneDeposito(riga.cod_dep_mov);
    const Lettura<QVariant> segno = cache.Leggi_CA_CAUMAG(riga.Cod_Caumag, 1);
    if (segno.errore())
        return segno.fallimento;
    const QString verso = segno.valore.toString().trimmed();
    // A cause with any other sign, blank included, leaves the totals untouched.
    if (verso != u"+" && verso != u"-")
        return std::nullopt;
    const Lettura<double> quantita = Calcola_QTA(cache, 0, riga.movimento, QString());
    if (!quantita.trovato()) // Calcola_QTA gives a quantity or its failure
        return quantita.fallimento;
    CellaCategoria& cella = progressivi.cella(dep, riga.Ind_Cat);
    // The sign is tested before the document type: a "-" row of the opening-stock type is still an
    // unload, and only a "+" row can reach the opening balance.
    if (verso == u"-")
        cella.Progr_Scarichi += quantita.valore;
    else if (riga.cod_tipodoc.trimmed() == tipoDocSaldoIniziale.trimmed())
        cella.Progr_Saldo_Iniziale += quantita.valore;
    else
        cella.Progr_Carichi += quantita.valore;
    return std::nullopt;
}

// Builds one line from the configured columns, in layout order. It also decides the outcome of the
// comparison: with flag 1 on entry, column 7 may change it to kControlloDiscorde, so a layout
// without that column leaves it at 1.
QString Prepara_Riga_Controllo(qint16& flag, const ValoriControllo& valori, const QString& campi,
                               const QString& lunghezze, QChar separatore, Dialoghi& dialoghi) {
    // Fixed before the loop because column 7 can change the flag, and the columns after it must
    // still be treated as part of the total line.
    const bool totale = flag == 1;
    QString linea;
    for (const ColonnaLayout& c : colonneLayout(campi, lunghezze)) {
        QString testo;
        switch (c.codice) {
        case 0:
            testo =
                colonnaCategorie(totale ? QString() : valori.categoria, 0, c.larghezza, dialoghi);
            break;
        case 1:
            testo = colonnaCategorie(totale ? kTotaleGeneraleCategorie : valori.descrizione, 0,
                                     c.larghezza, dialoghi);
            break;
        case 2:
            testo = colonnaCategorie(valori.deposito, 0, c.larghezza, dialoghi);
            break;
        case 3:
            testo = colonnaNumeroCategorie(valori.caricoStampato, c.larghezza, dialoghi);
            break;
        case 4:
            testo = colonnaNumeroCategorie(valori.scaricoStampato, c.larghezza, dialoghi);
            break;
        case 5:
            testo = colonnaNumeroCategorie(valori.caricoMovimenti, c.larghezza, dialoghi);
            break;
        case 6:
            testo = colonnaNumeroCategorie(valori.scaricoMovimenti, c.larghezza, dialoghi);
            break;
        case 7:
            testo = colonnaNumeroCategorie(differenza(valori), c.larghezza, dialoghi);
            // Rounded before the test so that the residue of summing doubles doesn't count: 0.001
            // leaves the flag alone, 0.01 changes it. Only the total line is tested; a difference
            // on a category line is just printed.
            if (totale && Arrotonda_Due_Decimali(differenza(valori)) != 0)
                flag = kControlloDiscorde;
            break;
        default:
            // An unknown column code still takes up its width, so the columns after it stay
            // aligned.
            testo = colonnaCategorie(QString(), 0, c.larghezza, dialoghi);
            break;
        }
        // The separator follows every column, the last one included.
        linea += testo + separatore;
    }
    return linea;
}

// The keys are the column codes handled by the switch in Prepara_Riga_Controllo; a new column
// needs its entry in both places.
TabellaColonne Intestazione_X_Stampa_Controllo() {
    return {
        {0, {QStringLiteral("Categoria"), QStringLiteral("Vino")}},
        {1, {QStringLiteral("Descrizione della Categoria"), QString()}},
        {2, {QStringLiteral("N.ro"), QStringLiteral("Dep.")}},
        {3, {QStringLiteral("Totale Carichi"), QStringLiteral("Ultima Stampa")}},
        {4, {QStringLiteral("Totale Scarichi"), QStringLiteral("Ultima Stampa")}},
        {5, {QStringLiteral("Totale Carichi"), QStringLiteral("Da Movimenti")}},
        {6, {QStringLiteral("Totale Scarichi"), QStringLiteral("Da Movimenti")}},
        {7, {QStringLiteral("Differenza"), QString()}},
    };
}

// Expects progressives already filled for the selected depot, and gives back the flag that
// chiediAggiornamentoProgressivi tests.
Lettura<qint16> Stampa_Totali_Da_Controllo(CorniceRegistro& cornice, CacheLetture& cache,
                                           const StatoRegistroCantina& stato,
                                           const SceltePerRiepilogo& scelte,
                                           const ListaCategorieVino& lista,
                                           const ProgressiviCategorie& progressivi,
                                           ArchivioCatVino& archivio) {
    return stampaControllo(cornice, cache, stato, scelte, lista, progressivi, archivio);
}

// TDataF appears twice, as the date of the last stamped print and as the end of the movement
// range, because both sides are compared at the same day.
QString testoConfrontoControllo(const QString& TData, const QString& TDataF,
                                const QString& voceDeposito) {
    return QStringLiteral("Con la presente scelta la procedura esegue un confronto fra le "
                          "risultanze delle categorie vino alla data dell'utima stampa in "
                          "bollato (") +
           TDataF +
           QStringLiteral(") e la somma dei movimenti di magazzino alla stessa data (dal ") +
           TData + QStringLiteral(" al ") + TDataF + QStringLiteral(") del Deposito ") +
           voceDeposito + u'.';
}

// True only when the user answers yes. A matching total or a run log with lines gives false
// without asking; the update itself is left to the caller.
bool chiediAggiornamentoProgressivi(qint16 flag, bool logScritto, Dialoghi& dialoghi) {
    if (flag != kControlloDiscorde || logScritto)
        return false;
    return dialoghi.domandaSiNo(
        QStringLiteral("Sono state riscontrate delle discordanze sui progressivi del registro.") +
            kACapo + QStringLiteral("Vuoi Aggiornarli con i Progressivi dei Movimenti Stampati ?"),
        QStringLiteral("Aggiornamento Progressivi Carico/Scarico"), Dialoghi::Icona::Domanda);
}
