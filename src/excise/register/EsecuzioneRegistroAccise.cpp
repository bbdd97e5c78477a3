/*
 * Carries out one press of "&Ok" as a chain of stages, where a stage that stops keeps the later
 * ones from running. CmdOK makes a CorsaRegistroAccise for the press and calls esegui, which goes
 * through controlli, then parametriRegistri, then hands eseguiRegistro the callbacks for log,
 * company, printing and storing. The stages talk through members: controlli leaves the period in
 * scelta_ and the prepared files in consegna_, the scan leaves its counters in stato_, and
 * memorizza turns those counters into the new progress. stato_ belongs to the window and outlives
 * the run, so esegui resets the per-run part of it at both ends.
 */
#include "excise/register/EsecuzioneRegistroAccise.h"

#include "core/ParametriCondivisi.h"
#include "core/SeparatoreCampo.h"
#include "core/StatoStampa.h"
#include "excise/register/LettoriRegistroAccise.h"
#include "excise/register/ScansioneRegistroAccise.h"
#include "excise/register/SelezioneRegistroAccise.h"
#include "excise/register/StampaPagineRegistroAccise.h"
#include "excise/telematic/FileInterchange.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/Fallimento.h"
#include "platform/RiportoFallimenti.h"
#include "registers/ConsegnaRegistro.h"
#include "registers/CorsaRegistro.h"
#include "registers/LogRegistro.h"
#include "registers/MemorizzazioneRegistro.h"
#include "registers/PeriodoRegistro.h"
#include "suitedb/AliquoteAccise.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/ParametriRegistroCantina.h"
#include "suitedb/ProgressivoAccise.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/TestiSuite.h"

#include <QDate>

#include <memory>

namespace {

const QString kRoutine = QStringLiteral("Cmd_Ok_CLick");
const QString kCrLf = QStringLiteral("\r\n");
const QString kLfCr = QStringLiteral("\n\r");
const QString kParametriMancanti =
    QStringLiteral("Uno o più informazioni utili per la trasmissione non sono stati impostati. "
                   "Controllare in Parametri. Impossibile Continuare.");

// Fields 1 to 10 of record "004" all set, the user code usable in a file name.
bool parametriTrasmissione(const ParametriAccise& parametri) {
    // The record is turned back into its numbered fields so that one loop can test them; a field
    // holding only blanks counts as not set. Fields 11 and 12 stay out of the test because
    // memorizza itself fills them after a definitive Interchange print.
    VettoreParametri campi{};
    parametri.codifica(campi);
    for (int i = 1; i <= 10; ++i)
        if (campi.at(static_cast<size_t>(i)).trimmed().isEmpty())
            return false;
    return codiceUtenteInterchangeValido(parametri.utente.trimmed());
}

} // namespace

// Shared by the window, when it loads record "004", and by parametriRegistri at the start of a
// run, so both see the same derived values. The options become 0 or 1. The causes for returns and
// DAA are trimmed here, while causaleScarico is copied as it stands.
void applicaParametriAccise(const ParametriAccise& parametri, StatoRegistroAccise& stato) {
    stato.N_Campo_Cod_Accisa = parametri.numeroCampoLiberoAccisa();
    stato.N_Campo_Causale = parametri.numeroCampoLiberoCausale();
    stato.Perc_Accisa = parametri.percentualeAccisa();
    stato.Arrotondamento = parametri.arrotondamentoEuro();
    stato.Causale_Rientro_DAA = parametri.causaleRientri.trimmed();
    stato.No_Accisa_Omaggi = parametri.opzione(ParametriAccise::kNoAccisaOmaggi) ? 1 : 0;
    stato.Ok_Interchange = parametri.opzione(ParametriAccise::kGeneraInterchange) ? 1 : 0;
    stato.Causale_Scarico_Fissa = parametri.causaleScarico;
    stato.Tipo_Movimentazione = parametri.tipoRegistro();
    stato.Causale_Uscita_DAA = parametri.causaleDaa.trimmed();
}

// "AB12" passes; "AB1" fails on its length and "AB-1" on the hyphen. The caller trims first,
// because a blank inside the four characters is refused as well.
bool codiceUtenteInterchangeValido(const QString& utente) {
    if (utente.size() != 4)
        return false;
    for (const QChar c : utente) {
        // The ranges are spelled out on the character code so that accented letters are refused;
        // QChar's own letter test would let them into the file name.
        const char16_t u = c.unicode();
        const bool cifra = u >= u'0' && u <= u'9';
        const bool lettera = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
        if (!cifra && !lettera)
            return false;
    }
    return true;
}

// One press of "&Ok".
class CorsaRegistroAccise {
public:
    // The arguments are kept as references, so the object must not outlive the call that made it.
    // scelta_ is a copy on purpose: the run writes the dates, the depot and the category reference
    // into it, and the request has to stay as the window gave it.
    CorsaRegistroAccise(const ContestoHost& host, StatoStampa& stampa, Desktop& desktop,
                        ParametriCondivisi& condivisi, StatoRegistroAccise& stato,
                        const RichiestaAccisaRientro& chiediAccisaRientro,
                        const std::function<void(const QString&)>& pannello,
                        const RichiestaRegistroAccise& r)
        : host_(host), suite_(contestoSuite(host)), stampa_(stampa), desktop_(desktop),
          condivisi_(condivisi), stato_(stato), chiediAccisaRientro_(chiediAccisaRientro),
          pannello_(pannello), r_(r), scelta_(r.scelta), d_(host.dialoghi) {}

    EsitoRegistroAccise esegui();

private:
    const QString& titolo() const { return scelta_.titolo; }
    void informa(const QString& testo) {
        d_.messaggio(testo, titolo(), Dialoghi::Icona::Informazione);
    }
    bool definitiva() const { return scelta_.definitiva(); }
    bool controlli(EsitoRegistroAccise& esito);
    bool preparaFile(EsitoRegistroAccise& esito);
    Lettura<bool> parametriRegistri();
    std::optional<Fallimento> leggiCategorie(ListaCategorieAccise& categorie);
    bool registro(const ListaCategorieAccise& categorie, EsitoScansioneAccise& scansione,
                  StampaPagineRegistroAccise& stampa);
    bool memorizza(const EsitoScansioneAccise& scansione, qint16 pagine,
                   EsitoRegistroAccise& esito);
    RichiestaAccisaRientro richiestaRientro() const;

    const ContestoHost& host_;
    ContestoSuite suite_;
    StatoStampa& stampa_;
    Desktop& desktop_;
    ParametriCondivisi& condivisi_;
    StatoRegistroAccise& stato_;
    const RichiestaAccisaRientro& chiediAccisaRientro_;
    const std::function<void(const QString&)>& pannello_;
    const RichiestaRegistroAccise& r_;
    SceltaRegistroAccise scelta_;
    Dialoghi& d_;
    // Empty until the .log callback in esegui makes it; the line writer given to the scan in
    // registro dereferences it without a test, so the log has to be opened before the scan.
    std::unique_ptr<LogRegistro> log_;
    // The files of ALCOAV, from their preparation to the end of the run.
    std::unique_ptr<ConsegnaFile> consegna_;
};

// The checks and questions before anything is opened; false stops the run.
bool CorsaRegistroAccise::controlli(EsitoRegistroAccise& esito) {
    if (scelta_.verifica())
        informa(QStringLiteral("La stampa di verifica riporta i soli documenti per i quali non "
                               "risulta rientrato il 3° esemplare del DAA o documento "
                               "equivalente"));
    // From here on the dates travel as yyyymmdd text, whose alphabetical order is also the order
    // of time; the comparison with the last definitive print further down relies on it.
    const QString inizio = PeriodoRegistro::aaaammgg(r_.TData);
    const QString fine = PeriodoRegistro::aaaammgg(r_.TDataF);
    if (inizio.isEmpty() || fine.isEmpty()) {
        informa(QStringLiteral("Il Periodo di Stampa e' obbligatorio"));
        esito.fuoco = QStringLiteral("TData");
        return false;
    }
    if (const auto rifiuto = PeriodoRegistro::controlla(inizio, fine)) {
        informa(rifiuto->messaggio);
        esito.fuoco = rifiuto->fuoco;
        return false;
    }
    // The separator splits every line: a control character would break them.
    const EsitoSeparatoreCampo separatore =
        verificaSeparatoreCampo(QString::number(scelta_.separatore.unicode()));
    // The check receives the separator as the decimal text of its character code, so ';' arrives
    // as "59". An empty result means refused, and the message comes from the check.
    if (!separatore.separatore) {
        d_.messaggio(separatore.messaggio, QStringLiteral("Errore"), Dialoghi::Icona::Avviso);
        esito.fuoco = QStringLiteral("Sep_Campo");
        return false;
    }
    // The run's dates are set only after the period has been accepted, so the later stages can
    // take scelta_.dal and scelta_.al without testing them again.
    scelta_.dal = QDate::fromString(inizio, QStringLiteral("yyyyMMdd"));
    scelta_.al = QDate::fromString(fine, QStringLiteral("yyyyMMdd"));

    // Tested before preparaFile, so that an incomplete record "004" stops an Interchange run
    // before a folder or a file is touched. A run without Interchange does not need these fields.
    if (scelta_.interchange && !parametriTrasmissione(r_.parametri)) {
        d_.critico(kParametriMancanti);
        esito.fuoco = QStringLiteral("Cmd_Par");
        return false;
    }
    // Comes before the remaining questions. A No or a Cancel given later therefore ends a run that
    // already holds its files; consegna_ is then destroyed together with the run object when CmdOK
    // returns.
    if (!preparaFile(esito))
        return false;
    if (definitiva() &&
        !d_.domandaSiNo(QStringLiteral("Prima di utilizzare il presente programma si consiglia di "
                                       "eseguire le copie degli archivi.") +
                            kCrLf + QStringLiteral("Vuoi Continuare ?"),
                        QStringLiteral("Stampa Definitiva"), Dialoghi::Icona::Nessuna))
        return false;
    if (stato_.Rettifica == 1) {
        if (scelta_.interchange && stato_.Nota.trimmed().isEmpty())
            d_.critico(QStringLiteral(
                "Attenzione, il campo Note è obbligatorio nel caso di rettifiche comunicate dopo "
                "il 5° giorno lavorativo del secondo mese successivo al mese di riferimento, e "
                "dopo il primo invio di almeno un record relativo al mese di riferimento."));
        if (!d_.domandaSiNo(
                QStringLiteral("La funzione scelta consente di ricercare in archivio i movimenti") +
                    kCrLf +
                    QStringLiteral("erroneamente comunicati (movimento di prodotto o riaccredito) "
                                   "al") +
                    kCrLf +
                    QStringLiteral("fine di generare la scrittura di cancellazione. Per ogni "
                                   "documento") +
                    kCrLf + QStringLiteral("rilevato nel periodo viene richiesta la conferma.") +
                    kCrLf + QStringLiteral("Vuoi Continuare ?"),
                QStringLiteral("Generazione Rettifiche su Registro"), Dialoghi::Icona::Nessuna))
            return false;
    }
    // Cleared before the question, since the question is not always asked: an answer from an
    // earlier run must not carry over.
    stato_.RiStampa = 0;
    const QString ultimaStampa = PeriodoRegistro::aaaammgg(r_.progressivo.Dt_Ult_St);
    // With a last print on 31/03/2024, a period from 20240331 brings the question and one from
    // 20240401 does not. A verification print never asks, and neither does a register that has no
    // definitive print yet.
    if (!scelta_.verifica() && !ultimaStampa.isEmpty() && inizio <= ultimaStampa) {
        const auto risposta = d_.domandaSiNoAnnulla(
            QStringLiteral("Il periodo richiesto in stampa include anche un periodo già stampato "
                           "in definitiva. Quale azione vuoi Intraprendere ?") +
                kLfCr + QStringLiteral("<SI>         = Ristampo anche il periodo già stampato.") +
                kLfCr +
                QStringLiteral("<NO>       = Stampo solo eventuali scritture non stampate.") +
                kLfCr + QStringLiteral("<Annulla> = Abbandono la Stampa."),
            QStringLiteral("Ristampa del Registro delle Accise"), Dialoghi::Icona::Nessuna);
        if (risposta == Dialoghi::Risposta::Annulla) {
            esito.fuoco = QStringLiteral("TData");
            return false;
        }
        // Yes reprints the rows already printed (1), No leaves them out (0). The value also
        // reaches the page heading through PaginaRegistroAccise.
        stato_.RiStampa = risposta == Dialoghi::Risposta::Si ? 1 : 0;
    }
    return true;
}

// The folders and the files of ALCOAV, handed over whole: what a killed run left put right
// and told, the overwrite question, then the folder taken and the files made under temporary
// names. false stops the run (told).
bool CorsaRegistroAccise::preparaFile(EsitoRegistroAccise& esito) {
    // The common way out for stops that the user cures in the parameters: it gives up the files
    // taken so far and sends the focus to "Cmd_Par". The two plain returns below leave the focus
    // unset.
    const auto ferma = [&] {
        consegna_.reset();
        esito.fuoco = QStringLiteral("Cmd_Par");
        return false;
    };
    if (creaCartelleInterchange(r_.parametri, d_, titolo()) == 1)
        return ferma();
    // What an interrupted run left must be settled before this run takes the same folder,
    // otherwise old and new files would be mixed.
    if (!recuperaConsegnaRegistro(host_.azienda, kEsportazioneAccise, d_, titolo()))
        return false;
    if (scelta_.interchange &&
        chiediSovrascritturaInterchange(scelta_.nomeInterchange, r_.parametri, d_) == 1)
        return ferma();
    // Fills consegna_ on success. The definitive flag is passed along because the files of a final
    // print are registered in the database transaction of memorizza.
    if (!iniziaConsegnaRegistro(
            host_.azienda,
            {kEsportazioneAccise, kVociRegistro, cartellaInterchange(r_.parametri),
             nomiFileAccise(scelta_.nomeInterchange, scelta_.interchange), definitiva()},
            d_, titolo(), consegna_))
        return false;
    // The call with 0 belongs to the Interchange file and is skipped without it; the call with 1
    // that follows is made in both cases. Both need consegna_, so they cannot come before
    // iniziaConsegnaRegistro.
    if (scelta_.interchange &&
        Verifica_Esistenza_Path_Archivi(0, scelta_.nomeInterchange, r_.parametri, stato_, d_,
                                        titolo(), consegna_.get()) == 1)
        return ferma();
    if (Verifica_Esistenza_Path_Archivi(1, scelta_.nomeInterchange, r_.parametri, stato_, d_,
                                        titolo(), consegna_.get()) == 1)
        return ferma();
    return true;
}

// The run state of records "004", "009" and "002": valore false when it stops, with the failure
// of the read of "009", the insert or the read of "002".
Lettura<bool> CorsaRegistroAccise::parametriRegistri() {
    // Stops the run without a failure: esegui reports on errore() and then leaves because valore
    // is false, so this value ends the run without a report from there.
    const Lettura<bool> fermata{Esito::kNonTrovato, false};
    // Applied again although the window has done it on loading, because the window skips it when
    // campo_10 is empty, while the run must follow the record it was handed.
    applicaParametriAccise(r_.parametri, stato_);
    VettoreParametri olio{};
    QString densita;
    const Lettura<bool> olioLetto = Leggi_XX_PAR_REGLUTEM(suite_, kRecordOlio, olio, densita);
    if (olioLetto.errore())
        return olioLetto.fallitaCome<bool>(false);
    const qint16 esitoOlio = olioLetto.esito;
    // Reached for a missing record too, since only a database failure returns above. The goods
    // group, on the other hand, is replaced only when the record was found.
    condivisi_.Densita_Olio = densita;
    if (esitoOlio == Esito::kTrovato)
        stato_.Grp_Mer_Olio = ParametriOlio::decodifica(olio).gruppoOlio.trimmed();
    // Creates first and reads afterwards, so that a first run on a new company finds a record to
    // read. If the record is neither there nor created, the run stops.
    if (const auto creato = creaParametriRegistroCantinaSeManca(suite_); !creato.trovato())
        return creato.errore() ? creato.fallitaCome<bool>(false) : fermata;
    const LetturaParametriRegistroCantina cantina = leggiParametriRegistroCantina(suite_);
    if (cantina.esito == Esito::kErroreDb)
        return Lettura<bool>::fallita(cantina.fallimento, false);
    if (cantina.esito != Esito::kTrovato)
        return fermata;
    // Reduced to "1" or an empty text because leggiCategorie compares with exactly "1" to decide
    // whether articles count as categories.
    stato_.Cat_Art = cantina.valore.opzione(ParametriRegistroCantina::kCategUgualeCodArt)
                         ? QStringLiteral("1")
                         : QString();
    stato_.Grp_Mer = cantina.valore.gruppoMerce();
    return {Esito::kTrovato, true};
}

// Without Rie_Acc the computed duty of a return is kept.
RichiestaAccisaRientro CorsaRegistroAccise::richiestaRientro() const {
    if (chiediAccisaRientro_)
        return chiediAccisaRientro_;
    // The answer has to be text, as the one from the window is, so the computed amount is
    // converted and returned unchanged.
    return [](const DatiRientroFuoriProcedura& dati) {
        return ValoriHost::testoNumero(dati.accisa.numero());
    };
}

// The wine categories and, by the parameters, the articles taken as categories.
std::optional<Fallimento> CorsaRegistroAccise::leggiCategorie(ListaCategorieAccise& categorie) {
    // Both readers add to the same list. The second runs only if the first had no failure and the
    // option is on, so the failure returned is the first one met.
    std::optional<Fallimento> lettura =
        Leggi_Lista_XX_TAB_CATVINO(suite_, scelta_.riferimentoCategorie, titolo(), categorie);
    if (!lettura && stato_.Cat_Art == QStringLiteral("1"))
        lettura = Leggi_CATEGORIE_DA_MG_ARTBASE(suite_, scelta_.riferimentoCategorie,
                                                stato_.Grp_Mer, titolo(), categorie);
    return lettura;
}

// Scan and closing lines; false after a failure (reported).
bool CorsaRegistroAccise::registro(const ListaCategorieAccise& categorie,
                                   EsitoScansioneAccise& scansione,
                                   StampaPagineRegistroAccise& stampa) {

    // This cache and the duty rates live as long as the scan that refers to them; they are
    // declared before it so that they are destroyed after it.
    CacheLetture cache(host_);
    AliquoteAccise aliquote(suite_);
    ScansioneRegistroAccise scan(
        cache, aliquote, r_.parametri, stato_, scelta_, categorie, d_,
        [this](const QString& riga) { log_->scrivi(riga); }, stampa, richiestaRientro());
    // The result is stored in the caller's variable because memorizza later needs its marks and
    // its Interchange progressive.
    scansione = scan.Esamina_MG_MOVMAGT();
    if (scansione.erroreDb)
        return false;
    // An empty period is no failure: the user is told, no closing lines are printed and true is
    // returned, so that the run still goes on to its end.
    if (stato_.Num_Opz == 0)
        informa(QStringLiteral("Non Ci Sono Movimenti da trattare per il periodo selezionato"));
    else
        stampa.Chiudi_Ultima_Pagina();
    return true;
}

// One transaction: the Null flags and, after a definitive print, the marks, the progress row
// read again under its lock and, after an Interchange file, fields 11 and 12 of record "004".
// Nothing when the progress row moved since the run began.
bool CorsaRegistroAccise::memorizza(const EsitoScansioneAccise& scansione, qint16 pagine,
                                    EsitoRegistroAccise& esito) {
    // A definitive print with no operation leaves the progress row alone, although its marks and
    // its files may still have to be stored.
    const bool progresso = definitiva() && stato_.Num_Opz > 0;
    // The files of a final print are registered in its transaction, whatever else it stores.
    ConsegnaFile* const fileFinali = definitiva() ? consegna_.get() : nullptr;
    // Avoids opening a transaction with nothing to write: a trial print without marks ends here,
    // whereas a definitive one goes on for its files even when no row was printed.
    if (!progresso && scansione.marche.vuote() && !fileFinali)
        return true;
    const ProgressivoMostrato& prima = r_.progressivo;
    // Starts as a copy of the old progress and is filled inside the transaction. It reaches esito
    // and stato_ only after the commit, so a failed store changes nothing the window shows.
    ProgressivoMostrato nuovo = prima;
    Db& db = host_.azienda;
    const EsitoMemorizzazione memorizzata =
        memorizzaRegistro(db, kRoutine, fileFinali, stato_.PMovMag, [&](ScrittureRegistro& s) {
            qint32 riga = 0;
            qint16 pagina = 0;
            QString data;
            double iniziale = 0;
            double ultima = 0;
            if (progresso) {
                // Reading under the lock keeps another station from changing the row between this
                // comparison and the write. iniziale is read only to be written back unchanged.
                const Lettura<bool> letto = Leggi_XX_PRO_ACCISE_PerAggiornare(
                    db, kRegistroAccise, kDepositoAccise, riga, pagina, data, iniziale, ultima);
                if (letto.errore())
                    s.fallisce(letto.fallimento);
                if (!letto.errore() && (riga != prima.Ult_Riga || pagina != prima.Ult_Pag))
                    s.segnaMosso();
            }
            // The avanti() tests make a chain: after a failure, or after segnaMosso, the later
            // writes are skipped. Keep the test on each step that is added.
            if (s.avanti())
                s.fallisce(kRoutine, scansione.marche.scrivi(db));
            if (s.avanti() && progresso) {
                // The last print date never goes back. With 31/03/2024 stored, a reprint that ends
                // at 20240229 keeps 31/03/2024, and a print that ends at 20240430 moves it to
                // 30/04/2024.
                const QString memorizzata = PeriodoRegistro::aaaammgg(data);
                nuovo.Dt_Ult_St = !memorizzata.isEmpty() && stato_.UltimaData <= memorizzata
                                      ? data
                                      : PeriodoRegistro::ggmmaaaa(stato_.UltimaData);
                // Counted from the progress the run started with, which the check above has found
                // equal to the stored one: last row 120 with 35 printed rows gives 155, last page
                // 12 with 3 pages gives 15.
                nuovo.Ult_Riga = prima.Ult_Riga + stato_.PMovMag;
                nuovo.Ult_Pag = static_cast<qint16>(prima.Ult_Pag + pagine);
                nuovo.Cauzione_Ult_Stampa = prima.Cauzione_Ult_Stampa + stato_.Var_Cauzione;
                qint16 modo = 1;
                s.fallisce(kRoutineScriveProAccise,
                           Scrive_su_XX_PRO_ACCISE(
                               db, modo, kRegistroAccise, kDepositoAccise, iniziale, nuovo.Ult_Riga,
                               nuovo.Ult_Pag, nuovo.Dt_Ult_St, nuovo.Cauzione_Ult_Stampa.numero()));
            }
            // Done in the same transaction so that the register and the Interchange numbering move
            // together; a failure here also undoes the progress row.
            if (s.avanti() && progresso && scansione.progressivoInterchange) {
                VettoreParametri vettore{};
                const Lettura<bool> letto =
                    Leggi_XX_PAR_EXPORT_InTransazione(db, kRecordAccise, vettore);
                // A missing table is a missing record, as for the plain reader.
                const bool senzaTabella =
                    letto.fallimento.errore.tipo == DbError::Tipo::TabellaMancante;
                // Other errors of this read stop the store as they are; the missing table is left
                // to the next test, which gives it the same message as a missing record.
                if (!senzaTabella)
                    s.fallisce(kRoutineLeggiExport, letto.fallimento.errore);
                if (s.avanti() && (senzaTabella || !letto.trovato())) {
                    s.fallisce(kRoutine,
                               DbError::nessunaRiga(QStringLiteral("Record \"004\" di "
                                                                   "XX_PAR_EXPORT assente")));
                } else if (s.avanti()) {
                    // Record "004" is read again instead of writing the window's copy, so that
                    // fields changed elsewhere since the window loaded them are kept; just fields
                    // 11 and 12 are replaced.
                    ParametriAccise record = ParametriAccise::decodifica(vettore);
                    record.ultimoInterchange = scansione.progressivoInterchange->campo11;
                    record.dataUltimoInoltro = scansione.progressivoInterchange->campo12;
                    s.fallisce(kRoutineScriveExport, salvaParametriAccise(db, record));
                }
            }
        });
    if (!memorizzata.ok()) {
        memorizzata.riporta(d_, titolo());
        return false;
    }
    // Reached after the commit. The optional fields stay empty for other prints, which tells the
    // window to leave its labels and its record as they are.
    if (progresso) {
        esito.progressivo = nuovo;
        stato_.Ult_Riga = nuovo.Ult_Riga;
        stato_.Cauzione_Ult_Stampa = nuovo.Cauzione_Ult_Stampa;
        if (scansione.progressivoInterchange) {
            esito.ultimoInterchange = scansione.progressivoInterchange->campo11;
            esito.dataUltimoInoltro = scansione.progressivoInterchange->campo12;
        }
    }
    return true;
}

EsitoRegistroAccise CorsaRegistroAccise::esegui() {
    EsitoRegistroAccise esito;
    if (!controlli(esito))
        return esito;
    const auto parametri = parametriRegistri();
    // Two tests, because a stop and a failure differ: the failure is reported, while valore
    // decides whether to go on.
    if (parametri.errore())
        riporta(suite_, parametri.fallimento);
    if (!parametri.valore)
        return esito;

    const QString dataFinale = scelta_.al.toString(QStringLiteral("yyyyMMdd"));
    const QDate ultimaStampa =
        QDate::fromString(r_.progressivo.Dt_Ult_St.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // The categories are read as of the last definitive print; before the first one there is no
    // such date and the start of the period takes its place.
    scelta_.riferimentoCategorie = ultimaStampa.isValid() ? ultimaStampa : scelta_.dal;
    if (scelta_.tuttiIDepositi)
        scelta_.codDepSel = kDepositoAccise;
    else if (scelta_.codDepSel.isEmpty())
        scelta_.codDepSel = r_.voceDeposito.left(3);
    // Starts this run clean whatever the previous one left. The flagged codes are cleared here and
    // not at the end, because they are still needed for the log notice.
    stato_.Codici_Segnalati.clear();
    stato_.Ult_Riga = r_.progressivo.Ult_Riga;
    stato_.Cauzione_Ult_Stampa = r_.progressivo.Cauzione_Ult_Stampa;
    stato_.Var_Cauzione = Importo();
    stato_.Totali_Operazione = {};

    const RegoleRegistroAccise regole(scelta_.tipoStampa, scelta_.stampaRiga2);
    // Stays null until the .societa callback builds it with the company name. The width,
    // interruption, printing and storing callbacks dereference it, hence the company is set to
    // open before the device.
    std::unique_ptr<StampaPagineRegistroAccise> stampa;
    CacheLetture cache(host_);
    EsitoScansioneAccise scansione;
    ListaCategorieAccise categorie;
    // The callbacks capture the locals above by reference, so they may be called only while
    // eseguiRegistro is running. Their order in time is decided there, guided by the two opening
    // options.
    const EsitoCorsaRegistro corsa = eseguiRegistro(
        {host_, stampa_, desktop_, titolo(), kRoutine},
        {.uscita = {QStringLiteral("RAccise_") + dataFinale + QStringLiteral(".txt"),
                    r_.dispositivo},
         .larghezza = [&] { return static_cast<qint16>(stampa->cornice().larghezza()); },
         .log = [&]() -> LogRegistro& {
             log_ = std::make_unique<LogRegistro>(stampa_.fileImpostazioni,
                                                  QStringLiteral("RAcc_") + dataFinale +
                                                      QStringLiteral(".log"));
             return *log_;
         },
         .aperturaLog = AperturaLog::PrimaDelDispositivo,
         .leggiSocieta =
             [&] {
                 // The company code is what follows the first underscore of the database name:
                 // "COM_ABC" gives "ABC". A name without an underscore is used whole.
                 const auto azienda = scelta_.nomeDbAzienda.indexOf(u'_');
                 const Lettura<QVariant> societa = RegistroAccise::Leggi_CA_ANAGRAFICHE(
                     cache,
                     azienda < 0 ? scelta_.nomeDbAzienda : scelta_.nomeDbAzienda.mid(azienda + 1),
                     1, stato_.N_Campo_Cod_Accisa);
                 return Lettura<QString>(societa.esito,
                                         societa.trovato() ? societa.valore.toString() : QString(),
                                         societa.fallimento);
             },
         .aperturaSocieta = AperturaSocieta::PrimaDelDispositivo,
         .societa =
             [&](const QString& societa) {
                 const PaginaRegistroAccise pagina{societa,
                                                   {r_.TData, r_.TDataF, scelta_.tuttiIDepositi,
                                                    r_.voceDeposito, stato_.RiStampa == 1},
                                                   r_.progressivo.Ult_Pag};
                 stampa = std::make_unique<StampaPagineRegistroAccise>(stampa_, regole, pagina,
                                                                       scelta_, d_);
                 stampa->mostraPannello(pannello_);
             },
         .stampa =
             [&] {
                 // A failed read of the categories ends the printing step before the scan, since a
                 // scan on a partial list would leave rows out of the register.
                 if (const auto lettura = leggiCategorie(categorie)) {
                     riporta(suite_, *lettura);
                     return false;
                 }
                 return registro(categorie, scansione, *stampa);
             },
         .interrotta = [&] { return stampa->fallita(); },
         .memorizza = [&] { return memorizza(scansione, stampa->npag(), esito); },
         .consegna = [this] { return consegna_.get(); },
         .avvisoLog =
             [this] {
                 QString coda = QStringLiteral("> relativo ai documenti e movimenti di magazzino "
                                               "da controllare");
                 if (scelta_.verifica())
                     coda += u'.';
                 return AvvisoLog{!stato_.Codici_Segnalati.isEmpty() || log_->scritto(), coda};
             },
         .videoSoloDopoLaScansione = true});

    if (!corsa.aperta)
        return esito;
    // Both are required: a run whose output ended but whose files were not handed over does not
    // count as completed.
    esito.completata = corsa.completata && corsa.consegnati;
    stato_.Var_Cauzione = Importo();
    // The counters go back to zero for the next press. This comes after memorizza, which reads
    // PMovMag, Num_Opz and Var_Cauzione to compute the new progress.
    stato_.PMovMag = 0;
    stato_.Num_Opz = 0;
    stato_.Num_Rec = 0;
    stato_.N_Rec_F = 0;
    stato_.N_Rec_C = 0;
    stato_.Liste_Codici_WDAA = {};
    stato_.Totali_Operazione = {};
    stato_.RiStampa = 0;
    return esito;
}

EsitoRegistroAccise EsecuzioneRegistroAccise::CmdOK(const RichiestaRegistroAccise& richiesta) {
    // A new object for each press, so that the choices, the log and the prepared files of one run
    // cannot reach the next; only stato_ and condivisi_ carry over.
    CorsaRegistroAccise corsa(host_, stampa_, desktop_, condivisi_, stato_, chiediAccisaRientro_,
                              pannello_, richiesta);
    return corsa.esegui();
}
