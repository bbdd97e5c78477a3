/*
 * Carries out one press of Ok, from the questions put to the user to the database writes. CmdOK
 * builds a run object, whose esegui first calls controlli and then hands eseguiRegistro the
 * callbacks for width, log, printing, storing and closing. The callbacks share the window's state
 * and the members of the run: registro fills the totals, the marks and the progress row it read,
 * and memorizza writes from them later, so printing has to come before storing. A failure that a
 * step hands to ferma waits in fallimento_ until the step has returned.
 */
#include "wine/bottling/EsecuzioneRegistroImbottigliamento.h"

#include "core/Formattazione.h"
#include "core/StatoStampa.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/Fallimento.h"
#include "platform/RiportoFallimenti.h"
#include "registers/CorniceRegistro.h"
#include "registers/CorsaRegistro.h"
#include "registers/LogRegistro.h"
#include "registers/MemorizzazioneRegistro.h"
#include "registers/PeriodoRegistro.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/TestiSuite.h"
#include "wine/bottling/RiepilogoFormati.h"
#include "wine/bottling/ScansioneImbottigliamento.h"
#include "wine/bottling/SelezioneImbottigliamento.h"
#include "wine/register/EsecuzioneRegistroCantina.h"

#include <QDate>

#include <algorithm>

namespace {

namespace I = Imbottigliamento;

// Routine name attached to the failures and to the storing transactions of this run.
const QString kRoutineRegistroImbottigliamento = QStringLiteral("Cmd_Ok_CLick");

} // namespace

// Takes the widths two digits at a time and adds one to each for its separator: "100805" gives 11
// + 9 + 6 = 26. A single digit left at the end is ignored, and a pair that is not a number counts
// as 0 plus its separator.
int larghezzaLayout(const QString& lunghezze) {
    int larghezza = 0;
    for (qsizetype i = 0; i + 1 < lunghezze.size(); i += 2)
        larghezza += lunghezze.mid(i, 2).toInt() + 1;
    return larghezza;
}

// One press of "&Ok".
class CorsaRegistroImbottigliamento {
public:
    // The request, the window's state and the host are held by reference, so the object must not
    // outlive the call that created it. cornice_ refers to the frame inside stato, so what the run
    // changes there stays visible to the window afterwards.
    CorsaRegistroImbottigliamento(const ContestoHost& host, StatoStampa& stampa, Desktop& desktop,
                                  StatoRegistroImbottigliamento& stato,
                                  const std::function<void(const QString&)>& pannello,
                                  const RichiestaRegistroImb& r)
        : host_(host), suite_(contestoSuite(host)), stampa_(stampa), desktop_(desktop),
          stato_(stato), pannello_(pannello), r_(r), d_(host.dialoghi), cache_(host),
          cornice_(stato.cornice) {}

    EsitoRegistroImb esegui();

private:
    void informa(const QString& testo) {
        d_.messaggio(testo, r_.titolo, Dialoghi::Icona::Informazione);
    }
    // A step stops on the failure it got back; esegui shows it as soon as the step returns.
    bool ferma(const DbError& errore) {
        // The fixed false lets a step end with "return ferma(...)".
        fallimento_ = Fallimento{kRoutineRegistroImbottigliamento, errore};
        return false;
    }
    void mostraFallimento() {
        if (fallimento_)
            ::riporta(d_, *fallimento_);
        // Clearing it keeps the same failure from being shown a second time.
        fallimento_.reset();
    }
    bool controllo() const { return r_.Tstampa == kStampaVerifica; }
    bool definitiva() const { return r_.Tstampa == kStampaDefinitiva; }
    // QList::value gives an empty string for -1 or an index past the end, so a missing selection
    // needs no test here.
    QString voceScelta() const { return stato_.depositi.value(r_.Deposito_Sel); }
    bool controlli(EsitoRegistroImb& esito);
    int larghezza() const;
    bool stampa(const QString& riga);
    bool chiudiPagina();
    bool registro();
    void depositiFuoriLista();
    void confrontoLitri();
    bool memorizza();
    // Options for the totals sections: layout 2 is the format summary, layout 3 the control print.
    // The layout decides the fields and widths; the year, the depot choices and the separator are
    // the same for both.
    OpzioniRiepilogoFormati opzioni(int layout) const {
        return {stato_.Anno_Reg,
                r_.TuttiIDepositi,
                r_.SommaPerFormato,
                stato_.CodDepSel,
                cornice_.Campi_Stampa.at(static_cast<size_t>(layout)),
                cornice_.Lunghezze_Stampa.at(static_cast<size_t>(layout)),
                cornice_.Car_Separatore};
    }

    const ContestoHost& host_;
    ContestoSuite suite_;
    StatoStampa& stampa_;
    Desktop& desktop_;
    StatoRegistroImbottigliamento& stato_;
    const std::function<void(const QString&)>& pannello_;
    const RichiestaRegistroImb& r_;
    Dialoghi& d_;
    CacheLetture cache_;
    CorniceRegistro& cornice_;
    // Created by the log callback in esegui. registro and confrontoLitri write through it, so the
    // log has to be opened before printing begins.
    std::unique_ptr<LogRegistro> log_;
    // Set with each line written to the log. It goes into the closing notice and holds back the
    // update offered in dopoFine.
    bool scrittoLog_ = false;
    bool ristampa_ = false;
    // Together with letto_, records the progress row as it was when registro began; memorizza
    // compares both with the row it reads inside its transaction.
    bool progressivoTrovato_ = false;
    I::Progressivo letto_;
    MarcheStampate marche_;
    MarcheStampate azzerate_; // Null flags read as fifteen "0"
    bool scriviAzzerate();
    void dopoFine(bool ok, EsitoRegistroImb& esito);
    QString UltimaData_;
    // Starts as concordant, so the update question can follow only from a control print that
    // really found a difference.
    qint16 esitoControllo_ = kControlloConcordeImb;
    // Becomes true on the last step of registro and only for a final print. A scan that stops
    // early, a control print or an empty period therefore never reaches memorizza.
    bool memorizzare_ = false;
    std::optional<Fallimento> fallimento_;
};

// Returns false when the run must not start, with esito.fuoco naming the control to go back to
// where there is one. It also prepares what registro relies on: Anno_Reg, and Deposito_Corrente if
// still empty. A control print takes the year from the year field, the other kinds take it from
// the start of the period.
bool CorsaRegistroImbottigliamento::controlli(EsitoRegistroImb& esito) {
    if (controllo()) {
        if (r_.Anno_Sel.trimmed().isEmpty()) {
            informa(QStringLiteral(
                "Occorre impostare l'esercizio sul quale eseguire la stampa di controllo"));
            esito.fuoco = QStringLiteral("Anno_Sel");
            return false;
        }
        // A control print compares the movements with the last final print, so without the date of
        // one there is nothing to compare.
        if (stato_.progressivo.Dt_Ult_St.trimmed().isEmpty()) {
            informa(QStringLiteral("Nell'anno ") + r_.Anno_Sel +
                    QStringLiteral(" non risulta stampato il registro del deposito <") +
                    voceScelta() +
                    QStringLiteral(">. Impossibile eseguire la stampa di controllo."));
            esito.fuoco = QStringLiteral("Tstampa_2");
            return false;
        }
        // This message only informs: its result is not looked at and the run goes on.
        informa(QStringLiteral("Con la presente scelta la procedura esegue un confronto fra le "
                               "risultanze degli imbottigliamenti alla data dell'utima stampa in "
                               "bollato (") +
                r_.TDataF +
                QStringLiteral(") e la somma delle operazioni di imbottigliamento alla stessa "
                               "data (dal ") +
                r_.TData + QStringLiteral(" al ") + r_.TDataF + QStringLiteral(")."));
        stato_.Anno_Reg = static_cast<qint16>(r_.Anno_Sel.trimmed().toInt());
        // The first three characters of a list entry are the depot code. A depot already set by
        // the window is kept.
        if (stato_.Deposito_Corrente.isEmpty())
            stato_.Deposito_Corrente = voceScelta().left(3);
        // The control print leaves here, so the period check, the reprint question and the
        // warnings of a final print below do not apply to it.
        return true;
    }
    const QString& inizio = stato_.DataIniSel;
    const QString& fine = stato_.DataFinSel;
    if (const auto rifiuto = PeriodoRegistro::controlla(inizio, fine)) {
        informa(rifiuto->messaggio);
        esito.fuoco = rifiuto->fuoco;
        return false;
    }
    const QString ultimaStampa = PeriodoRegistro::aaaammgg(stato_.progressivo.Dt_Ult_St);
    // Both dates are in year-month-day form, so comparing the strings compares the days. A start
    // on the very day of the last print already counts as an overlap. A summary-only print skips
    // the question, and so does a register without a last print date.
    if (!r_.Solo_Riepilogo && !ultimaStampa.isEmpty() && inizio <= ultimaStampa) {
        const auto scelta = PeriodoRegistro::chiediRistampa(d_);
        if (scelta == PeriodoRegistro::Ristampa::Annulla) {
            esito.fuoco = QStringLiteral("TData");
            return false;
        }
        // Any answer left other than AncheGiaStampato goes on without a reprint. The choice is
        // kept twice: ristampa_ for the selection rules and the frame, RiStampa for the window.
        ristampa_ = scelta == PeriodoRegistro::Ristampa::AncheGiaStampato;
        stato_.RiStampa = ristampa_ ? 1 : 0;
    }
    // The year is handed back so that the window's year field follows the period that was printed.
    esito.Anno_Sel = inizio.left(4);
    stato_.Anno_Reg = static_cast<qint16>(inizio.left(4).toInt());
    // The tests before the question keep it from appearing for other print kinds. A No ends the
    // run with no control to focus, as does a No to the backup question below.
    if (r_.Solo_Riepilogo && definitiva() &&
        !d_.domandaSiNo(QStringLiteral("Attenzione!!! E' stata selezionata la stampa del Solo "
                                       "Riepilogo.") +
                            kACapo + kACapo + QStringLiteral("Vuoi Continuare ?"),
                        QStringLiteral("Stampa Definitiva"), Dialoghi::Icona::Nessuna))
        return false;
    if (stato_.Deposito_Corrente.isEmpty())
        stato_.Deposito_Corrente = voceScelta().left(3);
    if (definitiva() &&
        !d_.domandaSiNo(QStringLiteral("Prima di utilizzare il presente programma si consiglia di "
                                       "eseguire le copie del Data Base di Q/.") +
                            kACapo + QStringLiteral("Vuoi Continuare ?"),
                        QStringLiteral("Stampa Definitiva"), Dialoghi::Icona::Nessuna))
        return false;
    return true;
}

// The widest section the run will print, so that the device turns before its first page.
int CorsaRegistroImbottigliamento::larghezza() const {
    // A control print uses layout 3 alone. The other kinds can print movement lines with layout 0
    // or 1 and then the summary with layout 2, so the larger counts: widths of 120 and 90 give
    // 120. The movement layout is counted even for a summary-only print.
    if (controllo())
        return larghezzaLayout(cornice_.Lunghezze_Stampa[3]);
    return std::max(larghezzaLayout(cornice_.Lunghezze_Stampa[r_.TuttiIDepositi ? 1 : 0]),
                    larghezzaLayout(cornice_.Lunghezze_Stampa[2]));
}

// Shows a print failure at once instead of leaving it in fallimento_. The scan and the totals
// sections receive this method as a callback, and registro passes on only an error they hold
// themselves, so a failure shown here is not shown again.
bool CorsaRegistroImbottigliamento::stampa(const QString& riga) {
    if (const auto errore = cornice_.Stampa_Riga(riga)) {
        riporta(d_, Fallimento{kRoutineRegistroImbottigliamento, DbError::diStampa(*errore)});
        return false;
    }
    return true;
}

bool CorsaRegistroImbottigliamento::chiudiPagina() {
    if (const auto errore = cornice_.Chiudi_Pagina())
        return ferma(DbError::diStampa(*errore));
    return true;
}

// The scan and what closes it; false after a failure (reported).
bool CorsaRegistroImbottigliamento::registro() {
    // The row is read again here instead of being taken from the window, so page and line numbers
    // go on from what is stored now. memorizza needs this same copy to notice a change made during
    // the run.
    const Lettura<bool> progressivo =
        I::Leggi_Progr_Registro(suite_, 0, stato_.Deposito_Corrente, stato_.Anno_Reg, letto_);
    if (progressivo.errore()) {
        fallimento_ = progressivo.fallimento;
        return false;
    }
    const qint16 esitoProgressivo = progressivo.esito;
    // A missing row is accepted, since a register may not have one yet; another outcome stops the
    // run.
    if (esitoProgressivo != Esito::kTrovato && esitoProgressivo != Esito::kNonTrovato)
        return false;
    progressivoTrovato_ = esitoProgressivo == Esito::kTrovato;
    cornice_.Ult_Pag_Def = letto_.Ult_Pag_Def;
    cornice_.selezione = {r_.TData, r_.TDataF, r_.TuttiIDepositi, voceScelta(), ristampa_};

    RegoleSelezioneImb regole;
    // The selection takes bottling and waste types together, while the line settings further down
    // receive them as two separate lists.
    regole.tipiRegistro = stato_.parametri.tipiImbottigliamento() + stato_.parametri.tipiSfridi();
    regole.tipiScaricoBotte = stato_.TipiDoc_Scarico_Botte;
    regole.Data_Finale_Rov = stato_.DataFinSel;
    regole.tuttiDepositi = r_.TuttiIDepositi;
    regole.CodDepSel = stato_.CodDepSel;
    regole.Tstampa = r_.Tstampa;
    regole.RiStampa = ristampa_;
    // A control print needs the movements themselves, so the summary-only choice is switched off
    // for it here. The line settings take this value and not the one in the request.
    regole.Solo_Riepilogo = r_.Solo_Riepilogo && !controllo();
    regole.Cat_Art = stato_.Cat_Art;
    regole.Grp_Mer = stato_.Grp_Mer;

    ParametriScansioneImb parametri;
    parametri.dal = QDate::fromString(stato_.DataIniSel, QStringLiteral("yyyyMMdd"));
    parametri.al = QDate::fromString(stato_.DataFinSel, QStringLiteral("yyyyMMdd"));
    parametri.Tstampa = r_.Tstampa;
    ImpostazioniRigaImb& riga = parametri.riga;
    // Layout 1 serves a register of all depots, layout 0 that of a single depot.
    const size_t layout = r_.TuttiIDepositi ? 1 : 0;
    riga.campi = cornice_.Campi_Stampa.at(layout);
    riga.lunghezze = cornice_.Lunghezze_Stampa.at(layout);
    riga.Car_Separatore = cornice_.Car_Separatore;
    // Line numbers go on from the last one stored; memorizza adds the lines of this run to the
    // same number.
    riga.Ult_Riga_Def = letto_.Ult_Riga_Def;
    riga.Solo_Riepilogo = regole.Solo_Riepilogo;
    riga.tipiImbottigliamento = stato_.parametri.tipiImbottigliamento();
    riga.tipiSfridi = stato_.parametri.tipiSfridi();
    riga.Opz_Stampa_Lotto = stato_.Opz_Stampa_Lotto;
    riga.Opz_Stampa_Cl5 = stato_.Opz_Stampa_Cl5;

    // The window's state outlives the run, so counters and totals of an earlier print are cleared
    // before the scan adds to them.
    stato_.corsa = {};
    stato_.MovMagPre = 0;
    stato_.totali.azzera();
    cornice_.iniziaScansione();
    cornice_.iniziaSezione(kIntestazioneRegistro);
    // Heading row 5 serves as separator line. It is read after the section has been started, as in
    // the two totals sections below.
    parametri.separatore = cornice_.Righe_Intestazione[5];

    SelezioneImbottigliamento selezione(cache_, host_.azienda, regole, stato_.totali,
                                        [this](const QString& l) {
                                            log_->scrivi(l);
                                            scrittoLog_ = true;
                                        });
    ScansioneImbottigliamento scansione(
        cache_, host_.azienda, d_, parametri, selezione,
        [this](const QString& l) { return stampa(l); },
        [this](const Fallimento& f) { ::riporta(d_, f); }, pannello_);
    // A false result with no error held covers failures already shown through the callbacks, such
    // as one from stampa. An error still held goes to ferma and is shown once registro has
    // returned.
    if (!scansione.Esamina_MG_MOVMAGR(stato_.corsa, stato_.totali))
        return scansione.errore().ok() ? false : ferma(scansione.errore());
    // The scan and the selection end with this method, while storing comes later, so the marks,
    // the flags to reset and the last date are taken over into members.
    marche_ = scansione.marche();
    azzerate_ = selezione.azzerate();
    UltimaData_ = selezione.UltimaData();
    stato_.UltimaData = UltimaData_;
    // Has to follow the scan, because it looks for depots among the totals just collected.
    depositiFuoriLista();

    DbError errore;
    if (controllo()) {
        cornice_.iniziaSezione(kIntestazioneControllo);
        const auto esito = Stampa_Totali_Da_Controllo(
            host_.azienda, d_, stato_.totali, opzioni(3), cornice_.Righe_Intestazione[5],
            [this](const QString& l) { return stampa(l); }, errore);
        if (!esito)
            return errore.ok() ? false : ferma(errore);
        // Kept for dopoFine, which decides from it whether to offer the update. The control print
        // ends here, with memorizzare_ still false.
        esitoControllo_ = *esito;
        return chiudiPagina();
    }

    const CorsaRegistroImb& corsa = stato_.corsa;
    // With no numbered movement there are two cases. If nothing at all was printed, the run ends
    // well with no page to close and nothing to store as final. If there were annotations, their
    // page is closed and the summary is left out.
    if (corsa.PMovMag == 0) {
        QString testo =
            QStringLiteral("Non Ci Sono Dati contabili da trattare per il periodo selezionato");
        if (corsa.Stampato_Qualcosa == 1)
            testo += QStringLiteral(", ma ci sono delle Annotazioni.");
        informa(testo);
        if (corsa.Stampato_Qualcosa == 0)
            return true;
        if (!r_.Solo_Riepilogo && !chiudiPagina())
            return false;
    } else {
        if (!r_.Solo_Riepilogo && !chiudiPagina())
            return false;
        cornice_.Primst = 0;
        cornice_.iniziaSezione(kIntestazioneRiepilogo);
        if (!Stampa_Totali_Formati(
                host_.azienda, d_, stato_.totali, opzioni(2), cornice_.Righe_Intestazione[5],
                [this](const QString& l) { return stampa(l); }, errore))
            return errore.ok() ? false : ferma(errore);
        if (!chiudiPagina())
            return false;
    }
    // A final print with annotations alone gets here too and is stored; PMovMag is 0 then, so the
    // last line number stays where it was.
    memorizzare_ = definitiva();
    return true;
}

// Rows of a depot that is not in the list keep their own code; the log names the depot.
void CorsaRegistroImbottigliamento::depositiFuoriLista() {
    // The totals are keyed by depot and a second part, so one depot can turn up several times.
    // This list makes sure it is logged once.
    QStringList nominati;
    for (const auto& [chiave, celle] : stato_.totali.celle()) {
        const QString& deposito = chiave.first;
        const bool inLista = std::any_of(stato_.depositi.cbegin(), stato_.depositi.cend(),
                                         [&](const QString& v) { return v.left(3) == deposito; });
        if (inLista || nominati.contains(deposito))
            continue;
        nominati.append(deposito);
        log_->scrivi(QStringLiteral("Attenzione!!, il deposito <") + deposito +
                     QStringLiteral("> non è nella lista dei depositi del registro: i suoi "
                                    "movimenti sono riepilogati sotto il proprio codice."));
        scrittoLog_ = true;
    }
}

// Compares the litres taken from the casks with those bottled and logs a difference; neither the
// run nor the storing is stopped by it. Both values are rounded first, and written back rounded,
// so that remainders of floating-point sums do not count: 1250.001 and 1250.004 agree, 1250.00 and
// 1250.01 do not.
void CorsaRegistroImbottigliamento::confrontoLitri() {
    auto& litri = stato_.totali.Tot_Litri;
    litri[0] = Arrotonda_Due_Decimali(litri[0]);
    litri[1] = Arrotonda_Due_Decimali(litri[1]);
    if (litri[0] == litri[1])
        return;
    log_->scrivi(QStringLiteral("Attenzione !!!. Il <Totale Scarico> con tipi Documento <") +
                 stato_.TipiDoc_Scarico_Botte[0] + u'-' + stato_.TipiDoc_Scarico_Botte[1] +
                 QStringLiteral(">, pari a Litri ") + ValoriHost::testoNumero(litri[0]) +
                 QStringLiteral(" non coincide con il <Totale Carico> sulle bottiglie pari a "
                                "Litri ") +
                 ValoriHost::testoNumero(litri[1]) +
                 QStringLiteral(". Controllare i <Movimenti di Magazzino> del periodo "
                                "selezionato."));
    scrittoLog_ = true;
}

// The Null flags a print that stores nothing else read as "0", in their own transaction.
bool CorsaRegistroImbottigliamento::scriviAzzerate() {
    // Having nothing to write counts as success and opens no transaction.
    if (azzerate_.vuote())
        return true;
    const EsitoMemorizzazione esito = memorizzaRegistro(
        host_.azienda, kRoutineRegistroImbottigliamento, nullptr, 0, [this](ScrittureRegistro& s) {
            s.fallisce(kRoutineRegistroImbottigliamento, azzerate_.scrivi(host_.azienda));
        });
    esito.riporta(d_, r_.titolo);
    return esito.ok();
}

// The marks, the format totals and the progress row in one transaction, after the output
// completed; nothing when another workstation stored a final print meanwhile.
bool CorsaRegistroImbottigliamento::memorizza() {
    // The stored date does not move back: when an earlier period is printed again, the later date
    // already stored stays. The comparison uses the year-first form, since day-first text does not
    // sort by time.
    const QString data =
        letto_.Dt_Ult_St.isEmpty() || UltimaData_ > PeriodoRegistro::aaaammgg(letto_.Dt_Ult_St)
            ? PeriodoRegistro::ggmmaaaa(UltimaData_)
            : letto_.Dt_Ult_St;
    const qint32 riga = letto_.Ult_Riga_Def + stato_.corsa.PMovMag;
    const auto pagina = static_cast<qint16>(letto_.Ult_Pag_Def + cornice_.npag);
    Db& db = host_.azienda;
    const EsitoMemorizzazione esito = memorizzaRegistro(
        db, kRoutineRegistroImbottigliamento, nullptr, 0, [&](ScrittureRegistro& s) {
            I::Progressivo ora;
            const Lettura<bool> letto = Leggi_XX_PRO_REGLUTEM_PerAggiornare(
                db, I::kRegistro, stato_.Deposito_Corrente, stato_.Anno_Reg, ora.Ult_Riga_Def,
                ora.Ult_Pag_Def, ora.Dt_Ult_St);
            if (letto.errore())
                s.fallisce(letto.fallimento);
            // Storing goes on only if the row is as registro saw it. One that has appeared or
            // vanished counts as moved, and so does one with other values; when both reads find
            // none, there are no values to compare.
            if (!letto.errore() && (letto.trovato() != progressivoTrovato_ ||
                                    (progressivoTrovato_ && !(ora == letto_))))
                s.segnaMosso();
            // Each write waits for avanti(), so after a failure or a moved row the remaining ones
            // are skipped. fallisce receives the outcome of every write attempted, a good one
            // included.
            if (s.avanti())
                s.fallisce(kRoutineRegistroImbottigliamento, azzerate_.scrivi(db));
            if (s.avanti())
                s.fallisce(kRoutineRegistroImbottigliamento, marche_.scrivi(db));
            if (s.avanti())
                s.fallisce(kRoutineRegistroImbottigliamento,
                           Aggiorna_Totali_Formati(db, 0, stato_.totali, opzioni(2)));
            // The progress row is written last, after the marks and totals it stands for.
            if (s.avanti())
                s.fallisce(kRoutineScriveProRegLutem,
                           Scrive_su_XX_PRO_REGLUTEM(db, 1, I::kRegistro, stato_.Deposito_Corrente,
                                                     stato_.Anno_Reg, riga, pagina, data));
        });
    esito.riporta(d_, r_.titolo);
    return esito.ok();
}

// What follows the end message: the update of the progressives a control print found
// discordant, and the progress a final print stored.
void CorsaRegistroImbottigliamento::dopoFine(bool ok, EsitoRegistroImb& esito) {
    // The question comes last in the condition, so it appears only after a completed control print
    // that found differences and logged nothing. Log lines can name excluded movements, unlisted
    // depots or a mismatch in litres, and any of them holds the offer back.
    if (ok && controllo() && esitoControllo_ == kControlloDiscordeImb && !scrittoLog_ &&
        d_.domandaSiNo(QStringLiteral("Sono state riscontrate delle discordanze sui progressivi "
                                      "del registro.") +
                           kACapo +
                           QStringLiteral("Vuoi Aggiornarli con i Progressivi dei Movimenti "
                                          "Stampati ?"),
                       QStringLiteral("Aggiornamento Progressivi Carico/Scarico"),
                       Dialoghi::Icona::Nessuna)) {
        const EsitoMemorizzazione aggiornati = memorizzaRegistro(
            host_.azienda, kRoutineRegistroImbottigliamento, nullptr, 0,
            [this](ScrittureRegistro& s) {
                s.fallisce(kRoutineRegistroImbottigliamento,
                           Aggiorna_Totali_Formati(host_.azienda, 1, stato_.totali, opzioni(3)));
            });
        aggiornati.riporta(d_, r_.titolo);
        // A failed update makes the whole run count as not completed; a No to the question leaves
        // the result as it was.
        ok = aggiornati.ok();
    }
    if (ok && memorizzare_) {
        // Reads the row back after storing, straight into the window's state, so that the page,
        // the date and the next proposed start come from the database. A failed read is reported
        // but does not undo the completed result.
        const Lettura<bool> letto = I::Leggi_Progr_Registro(suite_, 0, stato_.Deposito_Corrente,
                                                            stato_.Anno_Reg, stato_.progressivo);
        if (letto.errore())
            ::riporta(suite_, letto.fallimento);
        esito.progressivo = stato_.progressivo;
        esito.TData = I::Inizio_Proposto(stato_.progressivo.Dt_Ult_St, stato_.DataIniSel,
                                         QDate::currentDate());
    }
    esito.completata = ok;
}

// Runs the checks before a log or a device is opened; if they refuse, the result goes back with
// completata still false. The callbacks below capture this object and the local esito by
// reference, so they must not be kept beyond the call to eseguiRegistro.
EsitoRegistroImb CorsaRegistroImbottigliamento::esegui() {
    EsitoRegistroImb esito;
    cornice_.Tipo_Intestazione = kIntestazioneRegistro;
    if (!controlli(esito))
        return esito;
    stato_.regoleCornice.Tstampa = r_.Tstampa;
    // The code of the selected entry is set even when all depots are printed; Deposito_Corrente is
    // the field that names the register being run.
    stato_.CodDepSel = voceScelta().left(3);

    const EsitoCorsaRegistro corsa = eseguiRegistro(
        {host_, stampa_, desktop_, r_.titolo, kRoutineRegistroImbottigliamento},
        {.uscita = {QStringLiteral("RImb_") + stato_.DataFinSel + QStringLiteral(".txt"),
                    r_.dispositivo},
         .larghezza = [this] { return static_cast<qint16>(larghezza()); },
         .log = [this]() -> LogRegistro& {
             // The log takes the same stem as the output, RImb_ and the end date, so the two can
             // be matched.
             log_ = std::make_unique<LogRegistro>(stampa_.fileImpostazioni,
                                                  QStringLiteral("RImb_") + stato_.DataFinSel +
                                                      QStringLiteral(".log"));
             return *log_;
         },
         .aperturaLog = AperturaLog::PrimaDelDispositivo,
         .societa = [this](const QString& societa) { cornice_.Societa = societa; },
         .stampa =
             [this] {
                 const bool scorso = registro();
                 mostraFallimento();
                 return scorso;
             },
         .dopoStampa = [this] { confrontoLitri(); },
         .memorizza = [this] { return memorizzare_ ? memorizza() : scriviAzzerate(); },
         .avvisoLog =
             [this] {
                 return AvvisoLog{
                     scrittoLog_,
                     controllo() ? QStringLiteral("> relativo ai movimenti di magazzino che non "
                                                  "risultano stampati in modo <definitivo> sul "
                                                  "registro")
                                 : QStringLiteral("> relativo ai movimenti di magazzino esclusi "
                                                  "dalla stampa")};
             },
         .dopoFine =
             [&](const EsitoCorsaRegistro& corsa) {
                 dopoFine(corsa.completata, esito);
             }});
    // A run refused by controlli has already returned, and one that was never opened leaves the
    // register variables untouched.
    if (corsa.aperta)
        stato_.Azzera_Variabili_Registro();
    return esito;
}

EsitoRegistroImb EsecuzioneRegistroImbottigliamento::CmdOK(const RichiestaRegistroImb& richiesta) {
    // A new object for each press, so the log flag, the marks and the failure of an earlier run
    // cannot carry over.
    CorsaRegistroImbottigliamento corsa(host_, stampa_, desktop_, stato_, pannello_, richiesta);
    return corsa.esegui();
}
