/*
 * Takes one press of Ok from the window's request to its result: the request is copied into the
 * long-lived StatoRegistroOlio, checked with messages and questions, then handed to the summaries,
 * the check print or the register. The register runs through eseguiRegistro, whose callbacks
 * create the log and the print object and start the scan that feeds the print and the telematic
 * files. The scan leaves its results in the shared state; PMovMag above all decides whether there
 * is anything to total or record. A final run with movements then stores marks, totals and
 * progressives in one transaction.
 */
#include "oil/register/EsecuzioneRegistroOlio.h"

#include "core/ParametriCondivisi.h"
#include "core/StatoStampa.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "oil/TestiMessaggiOlio.h"
#include "oil/register/AccumuloTotaliOlio.h"
#include "oil/register/DispositivoRegistroOlio.h"
#include "oil/register/FiltroRegistroOlio.h"
#include "oil/register/ListeRegistroOlio.h"
#include "oil/register/ScansioniRegistroOlio.h"
#include "oil/register/StampaRegistroOlio.h"
#include "oil/register/TotaliRegistroOlio.h"
#include "oil/telematic/CartelleUploadOlio.h"
#include "oil/telematic/ConsumatoreUploadOlio.h"
#include "oil/telematic/FileUploadOlio.h"
#include "oil/totals/EsecuzioneRiepiloghiOlio.h"
#include "oil/totals/EsecuzioneVerificaOlio.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/Fallimento.h"
#include "platform/ProgramFolder.h"
#include "platform/RiportoFallimenti.h"
#include "registers/CorniceRegistro.h"
#include "registers/CorsaRegistro.h"
#include "registers/LogRegistro.h"
#include "registers/MemorizzazioneRegistro.h"
#include "registers/PeriodoRegistro.h"
#include "suitedb/RecordProgressivi.h"

#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace Olio {
namespace {

const QString kRoutineRegistroOlio = QStringLiteral("Cmd_Ok_CLick");

// The first two entries are one sentence split over two printed lines, so their order matters.
const QStringList kNoteFinali{
    QStringLiteral("REGISTRO TENUTO CON SISTEMI INFORMATICI; RIPORTA TUTTE LE INDICAZIONI "
                   "RIFERITE ALLE TIPOLOGIE DI OLI D'OLIVA LAVORATE. PER OGNI TIPOLOGIA DI OLIO È "
                   "RIPORTATO IL RIEPILOGO PER LO SFUSO"),
    QStringLiteral("E LE OLIVE IN <CHILOGRAMMI(KG)> E IL CONFEZIONATO IN <LITRI(LT)> (ALLEGATO 1 "
                   "AL DM 8087, SEZ I PUNTI 1 LETTERA B] E PUNTI 2 E 6 DELLE ISTRUZIONI PER LA "
                   "COMPILAZIONE)."),
    QStringLiteral("I CODICI DELLE OPERAZIONI SONO QUELLI PUBBLICATI DAL <SIAN> CON DOCUMENTO "
                   "<Commercializzazione Olio - Specifiche Tecniche Upload v2.6.pdf> DEL "
                   "07/04/2015."),
    QStringLiteral("LA COLONNA <SALDO CONTO> RIPORTA IL SALDO DELLA TIPOLOGIA DI OLIO "
                   "(DESIGNAZIONE DELL'ORIGINE) DOPO L'OPERAZIONE, PER LO <SFUSO>, IL "
                   "<CONFEZIONATO>, LE <OLIVE> E LA <SANSA>."),
};

// The numeric value of a yyyymmdd text; 0 for an empty one.
qint64 numeroData(const QString& data) {
    // Text that is not a number also gives 0, so controlli refuses such a date just as it refuses
    // an empty one.
    return data.trimmed().toLongLong();
}

} // namespace

// One press of "&Ok".
class CorsaRegistroOlio {
public:
    CorsaRegistroOlio(const ContestoHost& host, StatoStampa& stampa, Desktop& desktop,
                      ParametriCondivisi& condivisi, StatoRegistroOlio& stato,
                      const std::function<void(const QString&)>& pannello, QDate oggi,
                      const RichiestaRegistroOlio& r)
        : host_(host), stampa_(stampa), desktop_(desktop), condivisi_(condivisi), stato_(stato),
          pannello_(pannello), oggi_(oggi), r_(r), d_(host.dialoghi) {}

    EsitoRegistroOlio esegui();

private:
    void informa(const QString& testo) {
        d_.messaggio(testo, r_.titolo, Dialoghi::Icona::Informazione);
    }
    // Shows the text and names the window field to go back to. The result is always false, so that
    // a check can stop the run with a single return.
    bool ferma(EsitoRegistroOlio& esito, const QString& testo, const QString& fuoco) {
        informa(testo);
        esito.fuoco = fuoco;
        return false;
    }
    void applicaRichiesta();
    bool controlli(EsitoRegistroOlio& esito);
    bool stampaRegistro();
    // Without telematic files upload_ is null, and the answer is false.
    bool fileInterrotti() const { return upload_ && upload_->interrotta(); }
    bool memorizza(qint16 pagine, EsitoRegistroOlio& esito);

    // The run holds references to nearly everything it is given, so the request and the states
    // must outlive it; CmdOK keeps the run within a single call.
    const ContestoHost& host_;
    StatoStampa& stampa_;
    Desktop& desktop_;
    ParametriCondivisi& condivisi_;
    StatoRegistroOlio& stato_;
    const std::function<void(const QString&)>& pannello_;
    QDate oggi_;
    const RichiestaRegistroOlio& r_;
    Dialoghi& d_;
    // Null until the log and societa callbacks of esegui have run; stampaRegistro dereferences
    // this pointer and the next without a test.
    std::unique_ptr<LogRegistro> log_;
    std::unique_ptr<StampaRegistroOlio> stampa_registro_;
    // The telematic files of the run, with the consumer that writes them during the scan.
    std::unique_ptr<FileUploadOlio> file_;
    // It is built on the print object and the files, and being declared last it is destroyed
    // before them.
    std::unique_ptr<ConsumatoreUploadOlio> upload_;
};

// The window's choices and records into the run state; the flags a previous run may have
// left are cleared.
void CorsaRegistroOlio::applicaRichiesta() {
    StatoRegistroOlio& s = stato_;
    s.Sc_St = r_.Sc_St;
    s.Tstampa = r_.Tstampa;
    s.TuttiIDepositi = r_.TuttiIDepositi;
    s.SommaPerCategoria = r_.SommaPerCategoria;
    s.Solo_Riepilogo = r_.Solo_Riepilogo;
    // The telematic files go with a register print only, never its summary alone.
    s.Genera_File_UpLoad = r_.Genera_File_UpLoad && r_.Sc_St == kStampaRegistro &&
                           r_.Tstampa != kElaborazioneVerifica && !r_.Solo_Riepilogo;
    s.A_Scelta = r_.A_Scelta;
    s.Stampa_Dop_Igt = r_.Stampa_Dop_Igt;
    s.Solo_Bio = r_.Solo_Bio;
    s.Solo_Conv = r_.Solo_Conv;
    s.Origine_Sel = r_.Origine_Sel;
    s.Categ_Sel = r_.Categ_Sel;
    s.Tp_Sel = r_.Tp_Sel;
    s.Nota = r_.Nota;
    s.Ult_Riga = r_.Ult_Riga;
    s.DT_Upload = r_.DT_Upload;
    s.Br = QString(r_.Sep_Campo);
    s.Tipo_Ordinamento = r_.Tipo_Ordinamento;
    s.Deposito_Sel = r_.Deposito_Sel;
    s.Deposito_Sel_Scelto = r_.Deposito_Sel_Scelto;
    s.Deposito_Corrente = r_.Deposito_Corrente;
    s.Int_Agg = r_.Int_Agg;
    s.UltRiga = r_.progressivo.UltRiga;
    s.UltPag = r_.progressivo.UltPag;

    const ParametriOlio& p = r_.parametri;
    s.Tp_Doc_Perdite = p.tipiPerdite;
    s.Tp_Doc_Diba = p.tipiScaricoDistinta;
    // Slot 0 holds the opening balances type and the excluded types follow from slot 1: with A and
    // B excluded the array starts balances, A, B. It therefore needs at least one slot more than
    // tipiEsclusiUpload, since at() throws beyond the end.
    s.Tp_Doc_No_UpLoad.at(0) = p.tipoSaldiIniziali;
    for (size_t i = 0; i < p.tipiEsclusiUpload.size(); ++i)
        s.Tp_Doc_No_UpLoad.at(i + 1) = p.tipiEsclusiUpload.at(i);
    // The positions carry meaning for Controlla_Appartenenza_Gruppo_Olio: entry 0 is the group,
    // and entries 1 to 4 are the subgroups that give the kind. An article of the group whose own
    // subgroup first matches entry 3 is classed as olives.
    s.Gruppi_Olio = {p.gruppoOlio, p.sottogruppoSfusi, p.sottogruppoConfezionati,
                     p.sottogruppoOlive, p.sottogruppoSansa};
    s.Codice_Produttore = p.campo06;
    s.Fl_Riga_Stacco = p.rigaDiStacco ? QStringLiteral("1") : QStringLiteral("0");
    s.Fl_Int_Reg = p.intestazioneSuDefinitiva ? 1 : 0;
    s.Densita_Olio = p.densita;
    // The density is also copied to the shared parameters, so the two values must change together.
    condivisi_.Densita_Olio = p.densita;
    s.Tp_Doc_Scarico = r_.Tp_Doc_Scarico;
    s.Cod_CUAA = r_.parametriExport.cuaa;
    s.Path_UpLoad = ProgramFolder::resolve(r_.parametriExport.cartella);
    s.Dep_UpLoad = r_.parametriExport.depositi;
    s.Id_Stab = r_.parametriExport.stabilimenti;
    s.Pos_Dep_UpLoad = r_.Pos_Dep_UpLoad;
    s.Nomi_File_UpLoad = {};

    // controlli raises the first three flags but does not lower them. A RiStampa left at 1, for
    // example, would turn this run into a reprint nobody had asked for.
    s.RiStampa = 0;
    s.Ok_Solo_Riep = 0;
    s.Ok_Olive = 0;
    s.Ok_Verifica_Sian = 0;
}

// Steps before anything is opened; false stops the run.
bool CorsaRegistroOlio::controlli(EsitoRegistroOlio& esito) {
    StatoRegistroOlio& s = stato_;
    s.Tipo_Intest = s.Sc_St == kStampaRiepilogoMovimenti ? 2 : 0;
    // The dates become yyyymmdd text, whose alphabetical order is also the order of time, and the
    // comparisons below rely on it: "20240131" sorts before "20240201", while "31/01/2024" would
    // sort after "01/02/2024".
    s.DataIni = PeriodoRegistro::aaaammgg(r_.TData);
    s.DataFin = PeriodoRegistro::aaaammgg(r_.TDataF);
    const QString ultimaStampa = PeriodoRegistro::aaaammgg(r_.progressivo.Dt_Ult_St);

    // The check print needs a year and a last final print to compare with. It leaves the method
    // inside this block, so the period, year and folder checks further down do not apply to it.
    if (s.verifica()) {
        if (r_.Anno_Sel.trimmed().isEmpty())
            return ferma(esito,
                         QStringLiteral("Occorre impostare l'esercizio sul quale eseguire la "
                                        "stampa di controllo"),
                         QStringLiteral("Anno_Sel"));
        if (r_.progressivo.Dt_Ult_St.trimmed().isEmpty())
            return ferma(esito,
                         QStringLiteral("Nell'anno ") + r_.Anno_Sel +
                             QStringLiteral(" non risulta stampato il registro del deposito <") +
                             r_.voceDeposito() +
                             QStringLiteral(">. Impossibile eseguire la stampa di controllo."),
                         QStringLiteral("Tstampa_2"));
        // Answering no does not stop the check print; it only leaves out the verification of the
        // records' sent state.
        const bool anagrafiche = d_.domandaSiNo(
            QStringLiteral("Con la presente scelta la procedura esegue un confronto fra le "
                           "risultanze delle Tipologie Olio alla data dell'utima stampa "
                           "Definitiva (") +
                r_.TDataF +
                QStringLiteral(") e la somma dei movimenti di magazzino alla stessa data (dal ") +
                r_.TData + QStringLiteral(" al ") + r_.TDataF + QStringLiteral(").") + kCrLfOlio +
                QStringLiteral("Vuoi anche verificare lo stato di <Trasmesse al SIAN> delle "
                               "Anagrafiche coinvolte nel flusso TELEMATICO ? "),
            QStringLiteral("Verifica Scritture già trasmesse al SIAN"), Dialoghi::Icona::Domanda);
        s.Ok_Verifica_Sian = anagrafiche ? 1 : 0;
        return true;
    }

    if (numeroData(s.DataIni) == 0 || numeroData(s.DataFin) == 0)
        return ferma(esito, QStringLiteral("Il Periodo di Stampa e' obbligatorio"),
                     QStringLiteral("TData"));
    // Equal dates pass, so a single day can be printed.
    if (s.DataIni > s.DataFin)
        return ferma(esito,
                     QStringLiteral("La Data Finale deve essere maggiore della data Iniziale"),
                     QStringLiteral("TDataF"));
    // The first four characters are the year: 20231201 to 20240115 is refused because 2023 differs
    // from 2024.
    if (s.DataIni.left(4) != s.DataFin.left(4))
        return ferma(esito,
                     QStringLiteral("Non è consentita la stampa di un periodo a cavallo di due "
                                    "esercizi"),
                     QStringLiteral("TData"));

    // An empty or non-numeric year becomes 0, and the read below then decides whether such a year
    // exists.
    s.Esercizio_Sel = static_cast<qint16>(r_.Anno_Sel.trimmed().toInt());
    QString inizioEsercizio;
    QString fineEsercizio;
    const Lettura<QString> esercizio = Leggi_CA_ATTIVITA_CONT(
        host_, 2, QStringLiteral("01"), s.Esercizio_Sel, inizioEsercizio, fineEsercizio);
    // A failed read is kept apart from a year that was not found: the first is reported as a
    // failure with no field to return to, the second sends the user back to the year.
    if (esercizio.errore()) {
        riporta(d_, esercizio.fallimento);
        return false;
    }
    if (!esercizio.trovato())
        return ferma(esito,
                     QStringLiteral("L'esercizio <") + QString::number(s.Esercizio_Sel) +
                         QStringLiteral("> non esiste su q/. Impossibile proseguire"),
                     QStringLiteral("Anno_Sel"));
    s.Stato_Es_Mag = esercizio.valore.trimmed();

    // This tests the flag as reduced by applicaRichiesta, not the window's tick, so a summary-only
    // run is not stopped by conditions that concern the telematic files alone.
    if (s.Genera_File_UpLoad) {
        if (s.Tp_Doc_Scarico.trimmed().isEmpty())
            return ferma(esito,
                         QStringLiteral("Attenzione!! non è indicato il Tipo Documento per le "
                                        "operazioni di Scarico (Vedi Parametri per Attività di "
                                        "molitura). Impossibile Proseguire."),
                         QStringLiteral("Genera_File_UpLoad"));
        if (s.Categ_Sel == 10)
            return ferma(esito,
                         QStringLiteral("Non è consentito generare il file UPLOAD per <l'Olio di "
                                        "Semi>. Impossibile Proseguire."),
                         QStringLiteral("Genera_File_UpLoad"));
    }
    if (s.Sc_St == kStampaRiepiloghiCliFor && s.Tp_Sel.isEmpty())
        return ferma(esito, QStringLiteral("Occorre scegliere il tipo di rilevazione"),
                     QStringLiteral("Tp_Sel"));

    const QString oggi = oggi_.toString(QStringLiteral("yyyyMMdd"));
    // The question is asked only for a register of more than one day that reaches today or later.
    // With today at 20240510, the period 20240501 to 20240510 asks, while 20240510 alone or a
    // period ending on 20240509 goes straight on.
    if (s.registro() && s.DataIni != s.DataFin && s.DataFin >= oggi &&
        !d_.domandaSiNo(
            QStringLiteral("Confermi la Stampa/Generazione Flusso SIAN fino alla data odierna ?"),
            QStringLiteral("Stampa fino a data ") + r_.TDataF, Dialoghi::Icona::Domanda)) {
        esito.fuoco = QStringLiteral("TDataF");
        return false;
    }
    // The two questions that follow are opposites. The register and the party summaries ask for
    // confirmation when they start on 1 January; the movement summary asks when they do not,
    // because its closing stock is worked out from the start of the year.
    const bool primoGennaio = s.DataIni.endsWith(QStringLiteral("0101"));
    const QString titoloGennaio = QStringLiteral("Stampa dal Primo Gennaio");
    if (primoGennaio && s.Sc_St != kStampaRiepilogoMovimenti &&
        !d_.domandaSiNo(QStringLiteral("Confermi la stampa dal 01 Gennaio dell'anno ?"),
                        titoloGennaio, Dialoghi::Icona::Domanda)) {
        esito.fuoco = QStringLiteral("TData");
        return false;
    }
    if (!primoGennaio && s.Sc_St == kStampaRiepilogoMovimenti &&
        !d_.domandaSiNo(
            QStringLiteral("Ai fini del Calcolo delle giacenze alla data finale è "
                           "consigliato la stampa dal 01 Gennaio dell'anno. Prosegui ?"),
            titoloGennaio, Dialoghi::Icona::Domanda)) {
        esito.fuoco = QStringLiteral("TData");
        return false;
    }
    // With a last final print at 20240331, a start of 20240315 asks and a start of 20240401 does
    // not; with no final print there is nothing to ask. Yes sets RiStampa, no leaves it at 0 so
    // that only entries not yet printed are taken, and Cancel stops the run.
    if (s.registro() && !s.Solo_Riepilogo && !ultimaStampa.isEmpty() && s.DataIni <= ultimaStampa) {
        const Dialoghi::Risposta risposta = d_.domandaSiNoAnnulla(
            QStringLiteral("Il periodo richiesto in stampa include anche un periodo già stampato "
                           "in definitiva. Quale azione vuoi Intraprendere ?") +
                kCrLfOlio +
                QStringLiteral("<SI>         = Ristampo anche il periodo già stampato.") +
                kCrLfOlio +
                QStringLiteral("<NO>       = Stampo solo eventuali scritture non stampate.") +
                kCrLfOlio + QStringLiteral("<Annulla> = Abbandono la Stampa."),
            QStringLiteral("Ristampa del Registro"), Dialoghi::Icona::Domanda);
        if (risposta == Dialoghi::Risposta::Annulla) {
            esito.fuoco = QStringLiteral("TData");
            return false;
        }
        if (risposta == Dialoghi::Risposta::Si)
            s.RiStampa = 1;
    }
    if (s.Solo_Riepilogo) {
        // Only a final run asks here, and a refusal stops it without naming a field.
        if (s.definitiva() &&
            !d_.domandaSiNo(QStringLiteral("Attenzione!!! E' stata selezionata la stampa del "
                                           "Solo Riepilogo.") +
                                kCrLfOlio + QStringLiteral("Vuoi Continuare ?"),
                            QStringLiteral("Stampa Definitiva"), Dialoghi::Icona::Domanda))
            return false;
        s.Ok_Solo_Riep = 1;
        s.Ok_Olive = 1;
    }
    // The first three characters of the deposit's label serve as its code. This must come before
    // the folder check, and the log name and the progress row use the same code later.
    if (s.Deposito_Corrente.isEmpty())
        s.Deposito_Corrente = r_.voceDeposito().left(3);
    // The folders are checked even when no telematic file is wanted, because the register's error
    // log is written under Path_UpLoad too.
    if (Verifica_Cartelle_UpLoad(s.Path_UpLoad, s.Deposito_Corrente, d_, r_.titolo) == 1) {
        esito.fuoco = QStringLiteral("DT_Upload");
        return false;
    }
    // The files come last, after all the questions that could still stop the run. On refusal the
    // pointer is reset, so from here on a non-null file_ means that the telematic files are on.
    if (s.Genera_File_UpLoad) {
        file_ = std::make_unique<FileUploadOlio>(d_, r_.titolo);
        file_->consegnaCon(host_.azienda, s.definitiva());
        if (file_->Verifica_Esistenza_Path_Archivi(s, r_.Nome_File_upload) == 1) {
            file_.reset();
            esito.fuoco = QStringLiteral("DT_Upload");
            return false;
        }
    }
    return true;
}

// The register with its totals and closing notes; false when the origins or the scan failed
// (reported).
bool CorsaRegistroOlio::stampaRegistro() {
    StatoRegistroOlio& s = stato_;
    // The origins are read as at the last final print, or as at the start of the period when there
    // has been none: a last print of 31/03/2024 gives 20240331.
    const QString riferimento = r_.progressivo.Dt_Ult_St.trimmed().isEmpty()
                                    ? s.DataIni
                                    : PeriodoRegistro::aaaammgg(r_.progressivo.Dt_Ult_St);
    if (const auto fallimento = Leggi_Lista_CATEG_OLIO(host_, riferimento, s)) {
        riporta(d_, *fallimento);
        return false;
    }
    Prepara_Totali(s);

    CacheLetture cache(host_);
    LogFileOlio log(*log_);
    ServiziRegistroOlio servizi{host_, cache, log};
    StampaRegistroOlio& stampa = *stampa_registro_;
    FiltroRegistroOlio filtro;
    // The scan talks to a single consumer. With the files on it is the upload consumer, built on
    // top of the print; otherwise it is the print itself.
    if (file_)
        upload_ = std::make_unique<ConsumatoreUploadOlio>(stampa, *file_);
    // The cast gives both branches the base class as their common type, so the reference binds to
    // the existing object.
    ConsumatoreRigheOlio& consumatore =
        upload_ ? static_cast<ConsumatoreRigheOlio&>(*upload_) : stampa;
    // Both scans take the same arguments and return the same result, so nothing below depends on
    // the chosen order.
    const EsitoScansioneOlio scansione = s.Tipo_Ordinamento == 1
                                             ? Esamina_MG_MOVMAGR(s, servizi, filtro, consumatore)
                                             : Esamina_x_DATA_ORA(s, servizi, filtro, consumatore);
    if (!riporta(servizi.host, scansione.fallimento))
        return false;
    // The files are completed before the interruption test below, so a stop raised while
    // completing them is caught there too. That test returns true because eseguiRegistro learns of
    // an interruption through the interrotta callback, while false is kept for failures.
    if (upload_ && !stampa.interrotta())
        upload_->completaFile(s, servizi);
    // An output error, or a record the files could not take or Cancel to the confirmation of a
    // record (the files already deleted): nothing more is printed nor recorded.
    if (stampa.interrotta() || fileInterrotti())
        return true;

    TotaliRegistroOlio totali(s, servizi, stampa);
    // The files are closed before the test for an empty period, so they are closed in both cases,
    // and are told whether there were movements. The note that comes back is printed only at the
    // very end.
    const QString notaFile = file_ ? file_->Chiudi_File_UpLoad(s, s.PMovMag > 0) : QString();
    // An empty period is not a failure and returns true. A summary-only run still prints its
    // totals, but without the closing notes.
    if (s.PMovMag == 0) {
        informa(QStringLiteral("Non Ci Sono Movimenti da trattare per il periodo selezionato"));
        if (s.Solo_Riepilogo) {
            s.Ok_Olive = 1;
            s.Tipo_Intest = kIntestazioneRiepilogo;
            if (!totali.Stampa_Totali_Oli_e_Olive())
                return false;
            stampa.Chiude_Pagina();
        }
        return true;
    }
    if (!s.Solo_Riepilogo) {
        // The legend must be printed before the page is closed to stay with the register's
        // entries.
        if (file_ && s.Ok_Mov_No_UpLoad == 1)
            stampa.Stampa_Riga(QStringLiteral("(*) Movimenti esclusi dal flusso Upload"));
        stampa.Chiude_Pagina();
    }
    // The heading type changes only after the register's last page is closed, so that the summary
    // heading applies to the pages of totals that follow.
    s.Tipo_Intest = kIntestazioneRiepilogo;
    stampa.azzeraPrimst();
    if (!totali.Stampa_Totali_Oli_e_Olive())
        return false;
    for (const QString& nota : kNoteFinali)
        stampa.Stampa_Riga(nota);
    if (file_) {
        stampa.Stampa_Riga(stampa.rigaIntestazione(1));
        stampa.Stampa_Riga(notaFile);
    }
    stampa.Chiude_Pagina();
    return true;
}

// The recording of a final print: one transaction that reads the progress row again under
// its lock, then writes the marks, the year totals and the progress row. Nothing when the
// progress row moved since the run read it.
bool CorsaRegistroOlio::memorizza(qint16 pagine, EsitoRegistroOlio& esito) {
    StatoRegistroOlio& s = stato_;
    ContestoSuite suite = contestoSuite(host_);
    Db& db = host_.azienda;
    // This runs before the transaction, so a failure here ends the recording before any of its
    // writes.
    std::optional<Fallimento> fallimento = Colonne_Olive_XX_PRO_CATOLIO(db);
    if (fallimento) {
        riporta(d_, *fallimento);
        return false;
    }
    // The sends are advanced in memory inside the transaction, and a rollback does not undo
    // memory, so the earlier pair is kept for the failure branch.
    const auto inviiPrima = std::pair{s.Dt_Invii, s.Prg_Invii};
    const EsitoMemorizzazione memorizzata = memorizzaRegistro(
        db, kRoutineRegistroOlio, file_ ? file_->consegna() : nullptr, s.PMovMag,
        [&](ScrittureRegistro& w) {
            // The subjects' sent marks go with the marks of the movements: a crash at the
            // commit keeps the movements' without them, and the next final print sends those
            // subjects again.
            db.archiviComuniDopo();
            qint32 riga = 0;
            qint16 pagina = 0;
            QString data;
            const Lettura<bool> letto = Leggi_XX_PRO_REGLUTEM_PerAggiornare(
                db, kRegistroOlio, s.Deposito_Corrente, s.Esercizio_Sel, riga, pagina, data);
            if (letto.errore())
                w.fallisce(letto.fallimento);
            // The printed numbers continue from the values the window had read. If it had row 120
            // and page 8 but the table now says 150 and 10, another print has already used those
            // numbers, so the run is marked as overtaken and the writes below are skipped.
            if (!letto.errore() &&
                (riga != r_.progressivo.UltRiga || pagina != r_.progressivo.UltPag))
                w.segnaMosso();
            // Each write is behind w.avanti(), so after the first failure the remaining ones are
            // skipped.
            if (w.avanti())
                w.fallisce(s.cambiamenti.scrivi(host_));
            if (w.avanti())
                w.fallisce(Aggiorna_Totali_Cat_Olio(s, db, 0));
            // The sums are made in 64 bits so that an excess is seen before the values are
            // narrowed. From page 32760, 10 more pages give 32770, above the 32767 a qint16 can
            // hold, and the recording fails instead of storing a negative page.
            const qint64 nuovaRiga = static_cast<qint64>(riga) + s.PMovMag;
            const qint64 nuovaPagina = static_cast<qint64>(pagina) + pagine;
            if (w.avanti() && (nuovaRiga > std::numeric_limits<qint32>::max() ||
                               nuovaPagina > std::numeric_limits<qint16>::max()))
                w.fallisce(kRoutineRegistroOlio, DbError::overflow());
            if (w.avanti()) {
                const QString memorizzata = PeriodoRegistro::aaaammgg(data);
                // The stored date does not move backwards. With 20240331 stored, a reprint ending
                // at 20240315 keeps the stored date, while one ending at 20240430 replaces it.
                const QString nuovaData = memorizzata.isEmpty() || s.UltimaData > memorizzata
                                              ? PeriodoRegistro::ggmmaaaa(s.UltimaData)
                                              : data;
                w.fallisce(kRoutineScriveProRegLutem,
                           Scrive_su_XX_PRO_REGLUTEM(db, 1, kRegistroOlio, s.Deposito_Corrente,
                                                     s.Esercizio_Sel,
                                                     static_cast<qint32>(nuovaRiga),
                                                     static_cast<qint16>(nuovaPagina), nuovaData));
            }
            // The progressives of the sends are written in the same transaction as the marks, so
            // neither is stored without the other.
            if (w.avanti() && s.Genera_File_UpLoad)
                w.fallisce(Aggiorna_Progr_Invii(db, s));
        });
    if (!memorizzata.ok()) {
        // The window's copy of the sends follows the record only when it was stored.
        s.Dt_Invii = inviiPrima.first;
        s.Prg_Invii = inviiPrima.second;
        memorizzata.riporta(d_, r_.titolo);
        return false;
    }

    const Lettura<ProgressivoOlio> progressivo =
        Leggi_Progr_Registro(suite, kRegistroOlio, s.Deposito_Corrente, s.Esercizio_Sel);
    // The recording has already been committed, so a failed read is reported but the method still
    // returns true; a false would make the memorizzata callback delete files whose progressives
    // are stored.
    if (progressivo.errore())
        riporta(d_, progressivo.fallimento); // the recording's transaction has ended
    if (progressivo.trovato()) {
        const ProgressivoOlio& letto = progressivo.valore;
        esito.progressivo = letto;
        s.UltRiga = letto.UltRiga;
        s.UltPag = letto.UltPag;
        // A summary-only run prints no entries, so it proposes no new start for the period.
        if (!s.Solo_Riepilogo)
            esito.inizioProposto = inizioProposto(letto, s.DataIni, oggi_);
    }
    return true;
}

EsitoRegistroOlio CorsaRegistroOlio::esegui() {
    EsitoRegistroOlio esito;
    applicaRichiesta();
    if (!controlli(esito))
        return esito;
    StatoRegistroOlio& s = stato_;
    // The summaries return their own result whole, while the check print below passes on only
    // whether it was completed. Neither reaches the recording further down.
    if (!s.registro()) {
        EsecuzioneRiepiloghiOlio riepiloghi(host_, stampa_, desktop_, s, r_);
        riepiloghi.mostraPannello(pannello_);
        return riepiloghi.esegui();
    }
    if (s.verifica()) {
        EsecuzioneVerificaOlio verifica(host_, stampa_, desktop_, stato_, r_);
        verifica.mostraPannello(pannello_);
        esito.completata = verifica.esegui().completata;
        return esito;
    }
    // This run prints the register, trial or final, with its telematic files when they are on.
    const RegoleRegistroOlio regole(
        s, {r_.TData, r_.TDataF, r_.voceDeposito(), r_.Origine_Sel_Testo, r_.Categ_Sel_Testo});
    // The callbacks capture locals such as esito and regole by reference, so they are valid only
    // during this call. The named members must stay in the order in which their struct declares
    // them.
    const EsitoCorsaRegistro corsa = eseguiRegistro(
        {host_, stampa_, desktop_, r_.titolo, kRoutineRegistroOlio},
        {.impostaUscita =
             [&](StatoStampa& stampa) {
                 Imposta_Dispositivo_Olio(stampa, r_.dstampa, nomeFileRegistroOlio(s.DataFin));
             },
         .larghezza = [] { return qint16{200}; },
         .senzaUscita =
             [&] {
                 // The files were set up in controlli, before any output was opened, so they have
                 // to be removed when there is none.
                 if (file_)
                     file_->Elimina_File_UpLoad(s);
             },
         .log = [&]() -> LogRegistro& {
             // The log is dated by the upload date when the files are on and by the end of the
             // period otherwise: deposit 001 with a period ending on 20240331 gives
             // Errori_00120240331.log.
             const QString dataLog =
                 s.Genera_File_UpLoad ? PeriodoRegistro::aaaammgg(s.DT_Upload) : s.DataFin;
             log_ = std::make_unique<LogRegistro>(LogRegistro::Cartella{s.Path_UpLoad},
                                                  QStringLiteral("Errori_") + s.Deposito_Corrente +
                                                      dataLog + QStringLiteral(".log"));
             return *log_;
         },
         .aperturaSocieta = AperturaSocieta::PrimaDelDispositivo,
         .societa =
             [&](const QString& societa) {
                 stampa_registro_ =
                     std::make_unique<StampaRegistroOlio>(stampa_, regole, s, societa, d_);
                 stampa_registro_->mostraPannello(pannello_);
             },
         .avviata =
             [&] {
                 s.CodDepSel = r_.voceDeposito().left(3);
                 s.Art_Segnalati.clear();
                 // The state outlives the run, and marks left in it by a print that stopped
                 // halfway would be written by this run's recording.
                 s.cambiamenti.svuota();
                 stampa_.dispositivo.Ultima_Riga_Stampata.clear();
             },
         .stampa = [this] { return stampaRegistro(); },
         .interrotta = [this] { return stampa_registro_->interrotta() || fileInterrotti(); },
         .uscitaIncompleta =
             [this] {
                 riporta(d_,
                         Fallimento::proprio(kRoutineRegistroOlio,
                                             QStringLiteral("La stampa non è stata completata.")));
             },
         .memorizza =
             [&] {
                 // Only a final run with at least one movement is recorded. The others answer
                 // true, which lets a trial run keep its telematic files.
                 return !(s.definitiva() && s.PMovMag > 0) ||
                        memorizza(stampa_registro_->npag(), esito);
             },
         // Files of a run that recorded nothing would be sent with progressives never stored;
         // those removed go from the delivery's names too.
         .memorizzata =
             [&](bool ok) {
                 // Interrupted files have already been deleted, so they are not removed a second
                 // time.
                 if (file_ && !ok && !fileInterrotti())
                     file_->Elimina_File_UpLoad(s);
             },
         .consegna = [this] { return file_ ? file_->consegna() : nullptr; },
         .avvisoLog =
             [&] {
                 // The user is pointed to the log if an article was reported, an error flag was
                 // raised or something was written to it.
                 return AvvisoLog{
                     !s.Art_Segnalati.isEmpty() || s.Ok_Errori == 1 || log_->scritto(),
                     QStringLiteral("> relativo ai movimenti di magazzino esclusi dalla "
                                    "elaborazione e/o agli errori presenti sui files <OPERREGI> "
                                    "e <ANAGFCTO>")};
             },
         .videoSoloDopoLaScansione = true});

    // This return must stay ahead of the lines below, which dereference stampa_registro_: a run
    // that did not open may not have created it.
    if (!corsa.aperta)
        return esito;
    // A print that finished but whose files were not delivered does not count as completed.
    esito.completata = corsa.completata && corsa.consegnati;
    s.npag = stampa_registro_->npag();
    // The totals, pending marks and olive flag are cleared here because the next press of Ok finds
    // the same state object.
    s.Azzera_Dati_Elaborazione();
    s.cambiamenti.svuota();
    s.Ok_Olive = 0;
    stampa_.dispositivo.Ultima_Riga_Stampata.clear();
    return esito;
}

// Each press gets a new run object, so no log, print or file carries over, only the shared states.
// The day is read once, from oggi_ when it is set and from the system clock otherwise, so the
// whole run sees the same date.
EsitoRegistroOlio EsecuzioneRegistroOlio::CmdOK(const RichiestaRegistroOlio& richiesta) {
    const QDate oggi = oggi_ ? oggi_() : QDate::currentDate();
    CorsaRegistroOlio corsa(host_, stampa_, desktop_, condivisi_, stato_, pannello_, oggi,
                            richiesta);
    return corsa.esegui();
}

} // namespace Olio
