/*
 * Carries out one press of the register window's OK button, from the checks on the request to the
 * stored progress. EsecuzioneRegistroCantina::CmdOK builds a run object whose esegui checks the
 * request and then hands a set of callbacks to eseguiRegistro, which drives log, print, storing
 * and delivery. The print step loads the category lists and makes one pass per depot; the passes
 * collect their writes in members of the run, and memorizza later stores them together. Steps
 * report trouble by returning false, with the failure, if there is one, kept in fallimento_.
 */
#include "wine/register/EsecuzioneRegistroCantina.h"

#include "core/StatoStampa.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "platform/Dialoghi.h"
#include "platform/Fallimento.h"
#include "platform/RiportoFallimenti.h"
#include "registers/CorniceRegistro.h"
#include "registers/CorsaRegistro.h"
#include "registers/LogRegistro.h"
#include "registers/MemorizzazioneRegistro.h"
#include "registers/PeriodoRegistro.h"
#include "registers/TotaliCatVino.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/TestiSuite.h"
#include "wine/register/CorniceRegistroCantina.h"
#include "wine/register/DisponibilitaArticoli.h"
#include "wine/register/ListaCategorieVino.h"
#include "wine/register/PassiRigaCantina.h"
#include "wine/register/ProgressiviCategorie.h"
#include "wine/register/RiepilogoCategorie.h"
#include "wine/register/ScansioneRegistroCantina.h"
#include "wine/register/StampaControlloRegistro.h"
#include "wine/register/StatiStampatiRaccolti.h"

#include <QDate>

#include <vector>

namespace {

const QString kRoutineRegistroCantina = QStringLiteral("Cmd_Ok_CLick");

// A progress row the run stores: the values to write and, for the row the pass numbered from,
// what it read, so that a row moved meanwhile by another workstation is noticed.
struct ScritturaProgressivo {
    QString deposito;
    qint32 riga = 0;
    qint16 pagina = 0;
    QString data;
    // True for the row the pass read and numbered from; the rows added per depot by an all-depots
    // pass leave it false and are written without a comparison.
    bool controlla = false;
    // Whether the row was there when the pass read it. Without this flag a row created in the
    // meantime could not be told from one that was there all along.
    bool esisteva = false;
    ProgressivoRegistro letto;
};

// One depot to scan and the entry of the depot list it is.
struct Passata {
    QString codice;
    // Index in the depot list; -1 stands for no entry and is not remembered as the last depot
    // passed.
    int posizione = -1;
};

// One press of "&Ok": the state of the run across its passes.
class CorsaRegistroCantina {
public:
    // Most arguments are kept as references, so they must outlive the run; CmdOK uses the object
    // within one call. Members are initialised in the order of their declaration, not of this
    // list: regole_ has to stay declared before cornice_, which receives it, and host_ and stato_
    // before the members built from them.
    CorsaRegistroCantina(const ContestoHost& host, StatoStampa& stampa, Desktop& desktop,
                         StatoRegistroCantina& stato, EsportazioneRegistro* esportazione,
                         const std::function<void(const QString&)>& pannello,
                         const RichiestaRegistroCantina& r)
        : host_(host), suite_(contestoSuite(host)), stampa_(stampa), desktop_(desktop),
          stato_(stato), esportazione_(esportazione), pannello_(pannello), r_(r), d_(host.dialoghi),
          cache_(host), archivio_(host.azienda), progressivi_(stato.depositi.voci),
          regole_({r.Tstampa, r.Solo_Intra, r.Solo_Riepilogo, r.St_Des_Art}),
          cornice_(stampa, regole_) {}

    EsitoRegistroCantina esegui();

private:
    void informa(const QString& testo) {
        d_.messaggio(testo, r_.titolo, Dialoghi::Icona::Informazione);
    }
    // A step stops on the failure it got back; esegui shows it as soon as the step returns.
    bool ferma(Fallimento fallimento) {
        fallimento_ = std::move(fallimento);
        return false;
    }
    // Empties the slot after showing it, so a second call for the same failure shows nothing.
    void mostraFallimento() {
        if (fallimento_)
            ::riporta(d_, *fallimento_);
        fallimento_.reset();
    }
    bool controlli(EsitoRegistroCantina& esito);
    std::vector<Passata> passate();
    int depositiDaTrattare() const;
    bool elenchiTelematici();
    // The request alone is not enough: without an export object the run goes on and produces no
    // files. The calls on esportazione_ rely on this test or on one of their own against null.
    bool esporta() const { return r_.Genera_Files && esportazione_ != nullptr; }
    bool marche() const { return definitiva() && esporta() && esportazione_->marcheDaRegistrare(); }
    bool passata(const Passata& p, bool piuPassate);
    bool disponibilita(const Passata& p);
    bool chiudiPagina();
    bool memorizza();
    bool stampaRegistro();
    AvvisoLog avvisoLog() const;
    void dopoFine(bool consegnati, EsitoRegistroCantina& esito);
    ConsegnaFile* consegna() { return esporta() ? esportazione_->consegna() : nullptr; }
    // Looks the depot up again by its code, because the position in the progressives is a separate
    // index from Passata::posizione.
    SceltePerRiepilogo scelte(const Passata& p) {
        return {r_.Stampa_Tutti_Dep, r_.SommaPerCategoria, r_.Solo_Riepilogo, r_.Solo_Intra,
                progressivi_.posizioneDeposito(p.codice)};
    }
    // value() gives an empty text for an index outside the list, so a run without a chosen depot
    // ends up with an empty code and not with an invalid access.
    QString voceScelta() const { return stato_.depositi.voci.value(r_.Deposito_Sel); }
    bool controllo() const { return r_.Tstampa == PassataRegistro::kControllo; }
    bool definitiva() const { return r_.Tstampa == PassataRegistro::kDefinitiva; }
    bool verificaDisponibilita() const { return r_.Tstampa == PassataRegistro::kDisponibilita; }

    const ContestoHost& host_;
    ContestoSuite suite_;
    StatoStampa& stampa_;
    Desktop& desktop_;
    StatoRegistroCantina& stato_;
    EsportazioneRegistro* esportazione_;
    const std::function<void(const QString&)>& pannello_;
    const RichiestaRegistroCantina& r_;
    Dialoghi& d_;

    CacheLetture cache_;
    ArchivioCatVino archivio_;
    ProgressiviCategorie progressivi_;
    StatiStampatiRaccolti stati_;
    StatoEsecuzioneRegistro esecuzione_;
    // Belongs to the run and not to a pass: it is handed to the row steps of each depot, and
    // avvisoLog reads it at the end.
    QSet<QString> artSegnalati_;
    ListaCategorieVino lista_;
    RegoleRegistroCantina regole_;
    CorniceRegistro cornice_;
    std::unique_ptr<LogRegistro> log_;
    // Set from the answer on reprinting in controlli and read by each pass; a control print
    // returns before the question and leaves it false.
    bool ristampa_ = false;
    qint16 esitoControllo_ = kControlloConcorde;
    // Filled by final passes and written by memorizza, so a run that stops halfway has stored no
    // progress row.
    std::vector<ScritturaProgressivo> progressi_;
    qint64 righeStampate_ = 0; // by the final passes, for the record of the delivery
    std::optional<int> ultimoDepositoPassata_;
    std::optional<Fallimento> fallimento_;
};

} // namespace

// Returns false both for a refusal already told to the user, with the field to focus in esito
// where one applies, and for a failed read, left in fallimento_ for esegui. Later checks use what
// earlier ones set, so the order matters.
bool CorsaRegistroCantina::controlli(EsitoRegistroCantina& esito) {
    // A control print leaves here: it does not test the period or set the year and the depot
    // again, so the passes use the values already in stato_.
    if (controllo()) {
        if (r_.Anno_Sel.trimmed().isEmpty()) {
            informa(QStringLiteral(
                "Occorre impostare l'esercizio sul quale eseguire la stampa di controllo"));
            esito.fuoco = QStringLiteral("Anno_Sel");
            return false;
        }
        if (r_.Dt_Ult_St.trimmed().isEmpty()) {
            informa(QStringLiteral("Nell'anno ") + r_.Anno_Sel +
                    QStringLiteral(" non risulta stampato il registro del deposito <") +
                    voceScelta() +
                    QStringLiteral(">. Impossibile eseguire la stampa di controllo."));
            esito.fuoco = QStringLiteral("Tstampa_2");
            return false;
        }
        informa(testoConfrontoControllo(r_.TData, r_.TDataF, voceScelta()));
        return true;
    }
    const QString& inizio = stato_.DataIniSel;
    const QString& fine = stato_.DataFinSel;
    if (const auto rifiuto = PeriodoRegistro::controlla(inizio, fine)) {
        informa(rifiuto->messaggio);
        esito.fuoco = rifiuto->fuoco;
        return false;
    }
    const QString ultimaStampa = PeriodoRegistro::aaaammgg(r_.Dt_Ult_St);
    // Both dates are yyyymmdd texts, so <= follows the calendar. After a last print of 31/03/2024,
    // a start of 20240301 brings the question and a start of 20240401 does not.
    if (!verificaDisponibilita() && !r_.Solo_Riepilogo && !ultimaStampa.isEmpty() &&
        inizio <= ultimaStampa) {
        const auto scelta = PeriodoRegistro::chiediRistampa(d_);
        if (scelta == PeriodoRegistro::Ristampa::Annulla) {
            esito.fuoco = QStringLiteral("TData");
            return false;
        }
        // An answer that is neither this one nor Annulla goes on with the run and leaves the
        // reprint off.
        ristampa_ = scelta == PeriodoRegistro::Ristampa::AncheGiaStampato;
    }
    esito.Anno_Sel = inizio.left(4);
    // Anno_Reg is the key of the progress rows for the rest of the run: a start of 20240301 gives
    // 2024. It must be set before the fiscal year is read just below.
    stato_.Anno_Reg = static_cast<qint16>(inizio.left(4).toInt());
    // The dates are filled only when the year exists (a Null state gives Esito 1 as well).
    const QString assente = QStringLiteral("?");
    QString dataInizio = assente;
    QString dataFine = assente;
    const Lettura<QString> anno = Leggi_CA_ATTIVITA_CONT(host_, 2, QStringLiteral("01"),
                                                         stato_.Anno_Reg, dataInizio, dataFine);
    if (anno.errore())
        return ferma(anno.fallimento);
    // Both dates must still hold the marker: one filled date is enough to show that the year was
    // found.
    if (dataInizio == assente && dataFine == assente) {
        informa(QStringLiteral("L'esercizio <") + *esito.Anno_Sel +
                QStringLiteral("> non esiste su q/. Impossibile proseguire"));
        esito.fuoco = QStringLiteral("Anno_Sel");
        return false;
    }
    stato_.Stato_Esercizio_Mag = anno.valore.trimmed();
    if (r_.Solo_Riepilogo && definitiva() &&
        !d_.domandaSiNo(QStringLiteral("Attenzione!!! E' stata selezionata la stampa del Solo "
                                       "Riepilogo.") +
                            kACapo + kACapo + QStringLiteral("Vuoi Continuare ?"),
                        QStringLiteral("Stampa Definitiva"), Dialoghi::Icona::Nessuna))
        return false;
    // A depot already current is kept; otherwise the first three characters of the chosen list
    // entry serve as its code.
    if (stato_.Deposito_Corrente.isEmpty())
        stato_.Deposito_Corrente = voceScelta().left(3);
    if (verificaDisponibilita() &&
        !d_.domandaSiNo(QStringLiteral("La presente funzione segnala i movimenti che determinano "
                                       "giacenza insufficiente sugli articoli alla data/ora della "
                                       "operazione.") +
                            kACapo + QStringLiteral("Vuoi Continuare ?"),
                        QStringLiteral("Verifica Giacenza Articoli alla Data/Ora della Operazione"),
                        Dialoghi::Icona::Nessuna))
        return false;
    // Stands ahead of preparaFile, so that a run refused for this setting has prepared no file.
    if (r_.Genera_Files && stato_.Cat_Art == u"1") {
        informa(QStringLiteral("Non è possibile gestire il flusso dati verso <MIPAAF> se attiva la "
                               "gestione degli Articoli senza <Categoria Vino>. Rimuovere "
                               "l'impostazione in <Parametri>."));
        esito.fuoco = QStringLiteral("Cmd_Par");
        return false;
    }
    if (r_.Genera_Files && esportazione_ && !esportazione_->preparaFile(d_, r_.titolo)) {
        esito.fuoco = QStringLiteral("DT_Upload");
        return false;
    }
    return true;
}

// The depots of the telematic parameters, one pass each, when the run goes by them; a
// configured depot missing from the depot list gets a log line and no pass.
std::vector<Passata> CorsaRegistroCantina::passate() {
    // Without files or an availability check the telematic parameters are not consulted, and the
    // run is one pass on the depot chosen in the window.
    const QString scelto = voceScelta().left(3);
    if (!r_.Genera_Files && !verificaDisponibilita())
        return {{scelto, r_.Deposito_Sel}};
    std::vector<Passata> elenco;
    const ValoriTelematiciRegistro& t = stato_.telematici;
    const bool perDeposito = depositiDaTrattare() > 1;
    for (const QString& configurato : t.Dep_Export) {
        const QString codice = configurato.trimmed();
        if (codice.isEmpty())
            continue;
        // The position comes from the depot list and not from the slot number, since the two lists
        // may be ordered differently.
        if (const auto posizione = Cerca_Deposito(stato_.depositi.voci, codice)) {
            elenco.push_back({codice, *posizione});
        } else {
            log_->scrivi(QStringLiteral("-Attenzione!!, il deposito <") + codice +
                         QStringLiteral("> dei parametri MIPAAF non è presente nella lista dei "
                                        "depositi e pertanto non verrà elaborato."));
            esecuzione_.Log_Scritto = true;
        }
        // A run not split by depot ends at the first slot that is not blank, even if its depot was
        // missing from the list; the result is then empty and no pass is made.
        if (!perDeposito)
            return elenco;
    }
    // The chosen depot steps in only when no telematic depot is configured at all, not when the
    // configured ones could not be found.
    if (elenco.empty() && t.N_Dep_Export == 0)
        elenco.push_back({scelto, r_.Deposito_Sel});
    return elenco;
}

// The depot slots the run treats: all of them when the run goes by depots.
int CorsaRegistroCantina::depositiDaTrattare() const {
    const ValoriTelematiciRegistro& t = stato_.telematici;
    // With three configured depots and files requested the result is 3; with Stampa_Tutti_Dep also
    // set it is 1, because a single pass then covers them all.
    const bool perDeposito =
        (r_.Genera_Files || verificaDisponibilita()) && t.N_Dep_Export > 1 && !r_.Stampa_Tutti_Dep;
    return perDeposito ? t.N_Dep_Export : 1;
}

// The complete lists of vessels, vineyards and articles, before any movement.
bool CorsaRegistroCantina::elenchiTelematici() {
    if (!esporta() || !r_.Genera_Files_Vari)
        return true;
    QStringList stabilimenti;
    const int n = depositiDaTrattare();
    // Blank entries are kept as empty texts, so the index in the list still equals the slot
    // number.
    for (int i = 0; i < n; ++i)
        stabilimenti << stato_.telematici.Stab_Export.at(static_cast<size_t>(i)).trimmed();
    if (auto fallimento = esportazione_->esportaElenchi(stabilimenti, esecuzione_.Lista_Articoli))
        return ferma(std::move(*fallimento));
    return true;
}

bool CorsaRegistroCantina::chiudiPagina() {
    // A print failure is turned into a DbError, so that ferma and the caller deal with one kind of
    // failure.
    if (const auto errore = cornice_.Chiudi_Pagina())
        return ferma({kRoutineRegistroCantina, DbError::diStampa(*errore)});
    return true;
}

bool CorsaRegistroCantina::disponibilita(const Passata& p) {
    const SelezioneDisponibilita selezione{stato_.DataIniSel,
                                           stato_.DataFinSel,
                                           QString::number(stato_.Anno_Reg),
                                           p.codice,
                                           r_.Stampa_Tutti_Dep,
                                           r_.Dt_Ult_St,
                                           stato_.Gruppi_Merc[0]};
    // Nothing is printed on this path: the lines go to the log, and the flag below makes avvisoLog
    // announce them.
    const Lettura<QStringList> righe = Esamina_CRONOLOGIA(cache_, selezione);
    if (righe.errore())
        return ferma(righe.fallimento);
    for (const QString& riga : righe.valore)
        log_->scrivi(riga);
    if (!righe.valore.isEmpty())
        esecuzione_.Log_Scritto = true;
    return true;
}

// Makes one depot's pass: reads its progress, sets up the page frame, scans the movements, prints
// the summary and, for a final print, queues what has to be stored. An early return of true means
// there was nothing more to do for this depot, and the run goes on with the next.
bool CorsaRegistroCantina::passata(const Passata& p, bool piuPassate) {
    if (p.posizione >= 0)
        ultimoDepositoPassata_ = p.posizione;
    // Leaves before the progress row is read, so an availability check numbers nothing and queues
    // no write.
    if (verificaDisponibilita())
        return disponibilita(p);

    // Each telematic depot of a run by depots keeps its own progress row.
    const QString depositoProgressivo = piuPassate ? p.codice : stato_.Deposito_Corrente;
    ProgressivoRegistro letto;
    const Lettura<bool> lettura = Leggi_Progr_Registro(suite_, 0, kRegistroCantina,
                                                       depositoProgressivo, stato_.Anno_Reg, letto);
    if (lettura.errore())
        return ferma(lettura.fallimento);
    // With no row stored yet, the page typed in the window is kept as the starting point; it must
    // be taken before the next line overwrites the state.
    if (!lettura.trovato())
        letto.Ult_Pag_Def = stato_.progressivo.Ult_Pag_Def; // the page typed in Pag_Ult
    stato_.progressivo = letto;

    cornice_.Ult_Pag_Def = letto.Ult_Pag_Def;
    cornice_.selezione = {r_.TData, r_.TDataF, r_.Stampa_Tutti_Dep,
                          stato_.depositi.voci.value(p.posizione), ristampa_};
    PassataRegistro passata;
    passata.Tstampa = r_.Tstampa;
    passata.Stampa_Tutti_Dep = r_.Stampa_Tutti_Dep;
    passata.Genera_Files = r_.Genera_Files && esportazione_ != nullptr;
    passata.Solo_GIIN = r_.Solo_GIIN;
    passata.Solo_Riepilogo = r_.Solo_Riepilogo;
    passata.Solo_Intra = r_.Solo_Intra;
    passata.St_Des_Art = r_.St_Des_Art;
    passata.St_Riga_2 = r_.St_Riga_2;
    passata.RiStampa = ristampa_;
    passata.CodDepSel = p.codice;
    // Row numbering goes on from the last row stored as final for this depot, as page numbering
    // does through cornice_.
    passata.Ult_Riga_Def = letto.Ult_Riga_Def;

    if (passata.Genera_Files)
        esportazione_->iniziaDeposito(p.codice);
    UscitaCornice uscita(cornice_);
    // The row steps share with the run the collected marks, the archive, the progressives and the
    // log flag, by which one pass hands its results to memorizza and to avvisoLog. They print
    // through uscita, which wraps cornice_, so it has to be built first.
    PassiRigaCantina passi(
        cache_, stato_, passata, lista_,
        {stati_, archivio_, progressivi_, artSegnalati_, esecuzione_.Log_Scritto}, uscita,
        [this](const QString& riga) { log_->scrivi(riga); },
        [this](const QString& testo) {
            if (pannello_)
                pannello_(testo);
        });
    ScansioneRegistroCantina scansione(
        cache_, suite_, stato_, passata, passi, ricercaMovimentiCollegati(cache_, stato_),
        articoliTelematici(cache_, stato_), passata.Genera_Files ? esportazione_ : nullptr, stati_);
    // The scan can stop without a failure; false then ends the run with no message from here.
    if (!scansione.Esamina_MG_MOVMAGT(esecuzione_))
        return scansione.fallimento() ? ferma(*scansione.fallimento()) : false;

    const SceltePerRiepilogo sceltePassata = scelte(p);
    // The control print queues no progress row. Its outcome is kept because the offer to update
    // the progressives comes in dopoFine, after the run has ended.
    if (controllo()) {
        const Lettura<qint16> esito = Stampa_Totali_Da_Controllo(
            cornice_, cache_, stato_, sceltePassata, lista_, progressivi_, archivio_);
        if (esito.errore())
            return ferma(esito.fallimento);
        esitoControllo_ = esito.valore;
        return chiudiPagina();
    }

    // Shared by the branch with movements and the one without, so that the summary is followed by
    // the closing of its page in both.
    const auto riepilogo = [&] {
        if (auto fallimento = Stampa_Totali_Categorie(cornice_, cache_, stato_, sceltePassata,
                                                      lista_, progressivi_, archivio_))
            return ferma(std::move(*fallimento));
        return chiudiPagina();
    };
    // A period without movement rows still prints the summary when only that was asked for, or
    // closes the page when annotations were printed. With neither, the pass ends here and, even in
    // a final print, changes no progress.
    if (passi.PMovMag() == 0) {
        QString testo = QStringLiteral("Non Ci Sono Movimenti da trattare per il periodo "
                                       "selezionato");
        if (piuPassate)
            testo += QStringLiteral("- Deposito <") + p.codice + u'>';
        if (passi.stampatoQualcosa())
            testo += QStringLiteral(", ma ci sono delle Annotazioni.");
        informa(testo);
        if (r_.Solo_Riepilogo) {
            if (!riepilogo())
                return false;
        } else if (passi.stampatoQualcosa()) {
            if (!chiudiPagina())
                return false;
        } else {
            return true;
        }
    } else {
        // The page of the movements is closed before the summary starts. With Solo_Riepilogo this
        // step is skipped.
        if (!r_.Solo_Riepilogo && !chiudiPagina())
            return false;
        cornice_.Primst = 0;
        if (!riepilogo())
            return false;
    }
    if (!definitiva())
        return true;

    // The progressives are updated after the summary has been printed from them, and the result
    // waits in archivio_ until memorizza.
    if (auto fallimento =
            Aggiorna_Totali_Categorie(0, stato_, sceltePassata, lista_, progressivi_, archivio_))
        return ferma(std::move(*fallimento));
    // The stored date never goes back; none is stored for the opening-stock export.
    QString data;
    // With 31/03/2024 stored, a last movement of 20240415 gives 15/04/2024, while one of 20240310
    // leaves 31/03/2024. For Solo_GIIN the date stays empty.
    if (!r_.Solo_GIIN) {
        const QString ultima = scansione.UltimaData();
        const QString precedente = PeriodoRegistro::aaaammgg(letto.Dt_Ult_St);
        data = precedente.isEmpty() || ultima > precedente ? PeriodoRegistro::ggmmaaaa(ultima)
                                                           : letto.Dt_Ult_St;
    }
    const qint32 righe = passi.PMovMag();
    righeStampate_ += righe;
    const qint16 pagine = cornice_.npag;
    // The new totals are the values read plus this pass: row 120 with 30 movements gives 150, page
    // 8 with 4 pages gives 12. The copy of what was read goes along for the comparison in
    // memorizza.
    progressi_.push_back({depositoProgressivo, letto.Ult_Riga_Def + righe,
                          static_cast<qint16>(letto.Ult_Pag_Def + pagine), data, true,
                          lettura.trovato(), letto});
    // A pass stored under the all-depots code also queues a row for each depot that has figures,
    // with this pass's own row and page counts.
    if (depositoProgressivo == kDepositiTuttiCantina) {
        for (int dep = 0; dep < progressivi_.numeroDepositi(); ++dep) {
            bool movimentato = false;
            // Categories are counted from 1 up to PCatVin() included, and the search ends at the
            // first one with a load, an unload or an opening balance other than zero.
            for (int cat = 1; cat <= lista_.PCatVin() && !movimentato; ++cat) {
                // as_const makes this a read through const access, so the search cannot alter the
                // progressives.
                const CellaCategoria cella = std::as_const(progressivi_).cella(dep, cat);
                movimentato = cella.Progr_Carichi != 0 || cella.Progr_Scarichi != 0 ||
                              cella.Progr_Saldo_Iniziale != 0;
            }
            if (movimentato)
                progressi_.push_back(
                    {progressivi_.codiceDeposito(dep), righe, pagine, data, false, false, {}});
        }
    }
    return true;
}

// Every collected write in one transaction, after the output completed; nothing when a
// progress row was moved by another workstation since the pass read it. The files of a final
// run are registered in it, just before its commit, whatever else it stores.
bool CorsaRegistroCantina::memorizza() {
    const bool conMarche = marche();
    ConsegnaFile* const fileFinali = definitiva() ? consegna() : nullptr;
    // Having nothing to store counts as success. The test must name each kind of write made below,
    // or a run with only that kind would skip it.
    if (stati_.vuoto() && !archivio_.inSospeso() && progressi_.empty() && !conMarche && !fileFinali)
        return true;
    Db& db = host_.azienda;
    const EsitoMemorizzazione esito = memorizzaRegistro(
        db, kRoutineRegistroCantina, fileFinali, righeStampate_, [&](ScrittureRegistro& w) {
            // The parties' sent marks go with the marks of the movements: a crash at the commit
            // keeps the movements' without them, and the next final print sends those parties
            // again.
            db.archiviComuniDopo();
            // This loop compares all the checked rows before the first write of the transaction.
            // The rows are read again here, inside it, because the values in s.letto date from the
            // pass and may be old by now.
            for (const ScritturaProgressivo& s : progressi_) {
                if (!w.avanti())
                    break;
                if (!s.controlla)
                    continue;
                ProgressivoRegistro ora;
                const Lettura<bool> letto = Leggi_XX_PRO_REGLUTEM_PerAggiornare(
                    db, kRegistroCantina, s.deposito, stato_.Anno_Reg, ora.Ult_Riga_Def,
                    ora.Ult_Pag_Def, ora.Dt_Ult_St);
                if (letto.errore())
                    w.fallisce(letto.fallimento);
                // A row counts as moved if it appeared, disappeared or changed: read as 120 by the
                // pass and found at 150 now, it would otherwise be overwritten with a total that
                // misses 30 rows.
                if (!letto.errore() &&
                    (letto.trovato() != s.esisteva || (s.esisteva && !(ora == s.letto))))
                    w.segnaMosso();
            }
            // avanti() is asked before each group of writes, so after a failure or a moved row the
            // remaining ones are not tried.
            if (w.avanti())
                w.fallisce(kRoutineRegistroCantina, stati_.scrivi(db));
            if (w.avanti())
                w.fallisce(kRoutineRegistroCantina, archivio_.scrivi());
            if (w.avanti() && conMarche)
                w.fallisce(esportazione_->registraMarche(host_));
            for (const ScritturaProgressivo& s : progressi_) {
                if (!w.avanti())
                    break;
                w.fallisce(kRoutineScriveProRegLutem,
                           Scrive_su_XX_PRO_REGLUTEM(db, 1, kRegistroCantina, s.deposito,
                                                     stato_.Anno_Reg, s.riga, s.pagina, s.data));
            }
        });
    if (esito.ok())
        return true;
    // The queued archive writes are cancelled before the failure is shown, since this object lives
    // on and may be asked to store again.
    archivio_.annulla();
    esito.riporta(d_, r_.titolo);
    return false;
}

EsitoRegistroCantina CorsaRegistroCantina::esegui() {
    EsitoRegistroCantina esito;
    if (!controlli(esito)) {
        mostraFallimento();
        return esito;
    }

    // The passes overwrite stato_.progressivo with what they read; this copy lets a run that did
    // not complete put back what the window was showing.
    const ProgressivoRegistro mostrato = stato_.progressivo;
    // The callbacks capture the run and, in the last one, the local esito by reference, so they
    // must not be kept beyond this call.
    eseguiRegistro(
        {host_, stampa_, desktop_, r_.titolo, kRoutineRegistroCantina},
        {.uscita = {QStringLiteral("RCom_") + stato_.DataFinSel + QStringLiteral(".txt"),
                    r_.dispositivo},
         .log = [this]() -> LogRegistro& {
             // The log is created here and not in the constructor. The code that writes through
             // log_ does not test the pointer, so it must not run before this callback.
             log_ = std::make_unique<LogRegistro>(stampa_.fileImpostazioni,
                                                  QStringLiteral("RCom_") + stato_.DataFinSel +
                                                      QStringLiteral(".log"));
             return *log_;
         },
         .aperturaLog = AperturaLog::DopoIlDispositivoComunque,
         .societa =
             [this](const QString& societa) {
                 cornice_.Societa = societa;
                 cornice_.Campi_Stampa = stato_.Campi_Stampa;
                 cornice_.Lunghezze_Stampa = stato_.Lunghezze_Stampa;
                 cornice_.Car_Separatore = stato_.Car_Separatore;
             },
         .avviata =
             [this] {
                 if (!esportazione_)
                     return;
                 // Gives the export object a way to the log and to the dialogs; its lines raise
                 // the same flag as those of the run, so they too are announced at the end.
                 esportazione_->usaRegistro([this](const QString& riga) {
                     log_->scrivi(riga);
                     esecuzione_.Log_Scritto = true;
                 });
                 esportazione_->mostraFallimenti([this](const Fallimento& f) { ::riporta(d_, f); });
             },
         .stampa =
             [this] {
                 // The failure is shown as soon as the print step returns, before eseguiRegistro
                 // goes on with the outcome.
                 const bool scorsa = stampaRegistro();
                 mostraFallimento();
                 return scorsa;
             },
         .dopoStampa =
             [this] {
                 if (esporta())
                     esportazione_->completaFile();
             },
         .memorizza = [this] { return memorizza(); },
         .consegna = [this] { return consegna(); },
         .avvisoLog = [this] { return avvisoLog(); },
         .senzaMessaggioFine = verificaDisponibilita(),
         .inviatiAltrove =
             [this] { return esporta() ? esportazione_->giaInviatiAltrove() : QString(); },
         .dopoFine =
             [&](const EsitoCorsaRegistro& corsa) {
                 // The window moves to the last depot passed only when files were generated;
                 // otherwise the field stays unset and the selection is left alone.
                 if (ultimoDepositoPassata_ && r_.Genera_Files)
                     esito.Deposito_Sel = ultimoDepositoPassata_;
                 // Covers a stopped run: both the state and the result get back the earlier
                 // progress, and completata is not set here.
                 if (!corsa.completata) {
                     stato_.progressivo = mostrato;
                     esito.progressivo = mostrato;
                     return;
                 }
                 dopoFine(corsa.consegnati, esito);
             }});
    return esito;
}

// The run's log told when it has lines; the availability check says when it found none.
AvvisoLog CorsaRegistroCantina::avvisoLog() const {
    QString coda =
        QStringLiteral("> relativo alle anomalie riscontrate sui movimenti di magazzino");
    if (controllo())
        coda = QStringLiteral("> relativo ai movimenti di magazzino che non risultano stampati "
                              "in modo <definitivo> sul registro");
    else if (verificaDisponibilita())
        coda = QStringLiteral("> relativo ai movimenti di magazzino con giacenza insufficiente "
                              "alla data/ora delle operazioni");
    // Three sources are joined because a line may be written without going through the flag, and
    // reported articles may be known only from their set. The last text is filled for the
    // availability check alone, which also reports a period without findings.
    return {log_->scritto() || !artSegnalati_.isEmpty() || esecuzione_.Log_Scritto, coda,
            !verificaDisponibilita(),
            verificaDisponibilita()
                ? QStringLiteral("Non Sono presenti <giacenze insufficienti> per il periodo "
                                 "selezionato")
                : QString()};
}

// The category lists, the telematic lists and the passes; false when one stopped (its failure
// kept for esegui).
bool CorsaRegistroCantina::stampaRegistro() {
    const QDate riferimento = riferimentoObsolescenza(r_.Dt_Ult_St, r_.TData);
    // The categories taken from the articles are added to the same list, and only if the first
    // read succeeded and Cat_Art is "1".
    std::optional<Fallimento> fallimento =
        Leggi_Lista_XX_TAB_CATVINO(suite_, stato_.parametri, riferimento, lista_);
    if (!fallimento && stato_.Cat_Art == u"1")
        fallimento = Leggi_CATEGORIE_DA_MG_ARTBASE(suite_, stato_.parametri, riferimento, lista_);
    // Shown here and not passed to ferma, so fallimento_ stays empty and the caller does not show
    // it a second time.
    if (fallimento) {
        ::riporta(suite_, *fallimento);
        return false;
    }
    if (!elenchiTelematici())
        return false;
    const std::vector<Passata> elenco = passate();
    // Counts the passes to be made, not the configured slots: with two slots and one depot missing
    // from the list there is a single pass, and its progress goes under Deposito_Corrente.
    const bool piuPassate = elenco.size() > 1;
    // The first pass that fails ends the run; the progress rows of the earlier ones are still only
    // in progressi_.
    for (const Passata& p : elenco)
        if (!passata(p, piuPassate))
            return false;
    return true;
}

// After a completed run: the update of the progressives a control print found discordant, and
// the progress a final print stored read again.
void CorsaRegistroCantina::dopoFine(bool consegnati, EsitoRegistroCantina& esito) {
    bool ok = true;
    if (controllo() &&
        chiediAggiornamentoProgressivi(esitoControllo_, esecuzione_.Log_Scritto, d_)) {
        // Built again from the request, as the control print made its pass on this same depot
        // unless files were also requested.
        const Passata p{voceScelta().left(3), r_.Deposito_Sel};
        const auto fallimento =
            Aggiorna_Totali_Categorie(1, stato_, scelte(p), lista_, progressivi_, archivio_);
        if (fallimento)
            ::riporta(d_, *fallimento);
        // Here memorizza runs for the corrected progressives: a control print has queued no
        // progress rows and has no final files to register. After a failed update it is not
        // called.
        ok = !fallimento && memorizza();
    }
    // Read again from the database, so that the window shows what is stored and not what the last
    // pass had read.
    if (definitiva()) {
        const Lettura<bool> letto =
            Leggi_Progr_Registro(suite_, 1, kRegistroCantina, stato_.Deposito_Corrente,
                                 stato_.Anno_Reg, stato_.progressivo);
        if (letto.errore())
            ::riporta(suite_, letto.fallimento);
    }
    esito.progressivo = stato_.progressivo;
    // Both parts are needed: an update accepted by the user but not stored makes the run
    // incomplete even when its files were delivered. In the other modes ok stays true and the
    // delivery decides.
    esito.completata = ok && consegnati;
}

EsitoRegistroCantina EsecuzioneRegistroCantina::CmdOK(const RichiestaRegistroCantina& richiesta) {
    // A new object for each press, so marks, queued writes and failures of an earlier run cannot
    // reach this one; what passes from run to run is in stato_ and the other objects held by
    // reference.
    CorsaRegistroCantina corsa(host_, stampa_, desktop_, stato_, esportazione_, pannello_,
                               richiesta);
    return corsa.esegui();
}
