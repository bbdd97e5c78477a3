/*
 * Checks the year totals of the register against the movements and, if the user agrees, rewrites
 * them. esegui prepares folder, device and log, scans the movements into the shared state, saves
 * the parties marked by the scan, and then prints the comparison. Both database writes go through
 * inTransazione, which keeps dialogs outside the open transaction. The rewrite comes last, after
 * log and output are closed, because it depends on how everything before it ended.
 */
#include "oil/totals/EsecuzioneVerificaOlio.h"

#include "core/CursoreAttesa.h"
#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "core/VideoDifferito.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "oil/TestiMessaggiOlio.h"
#include "oil/register/AccumuloTotaliOlio.h"
#include "oil/register/DispositivoRegistroOlio.h"
#include "oil/register/FiltroRegistroOlio.h"
#include "oil/register/ListeRegistroOlio.h"
#include "oil/register/ScansioniRegistroOlio.h"
#include "oil/register/StampaRegistroOlio.h"
#include "oil/register/TotaliRegistroOlio.h"
#include "oil/telematic/CartelleUploadOlio.h"
#include "oil/totals/VerificaRegistroOlio.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "registers/ChiusuraRegistro.h"
#include "registers/CorniceRegistro.h"
#include "registers/LogRegistro.h"
#include "registers/PeriodoRegistro.h"
#include "suitedb/ContestoSuite.h"

#include <QApplication>

namespace Olio {
namespace {

const QString kRoutineVerificaOlio = QStringLiteral("Cmd_Ok_CLick");

} // namespace

void EsecuzioneVerificaOlio::informa(const QString& testo) {
    d_.messaggio(testo, r_.titolo, Dialoghi::Icona::Informazione);
}

// Takes the write as a function so that opening, confirming and reporting follow one path. The
// first failure wins, and the steps after it are skipped.
bool EsecuzioneVerificaOlio::inTransazione(
    const std::function<std::optional<Fallimento>()>& scrivi) {
    // Declared outside the inner block because it must survive the transaction, whose end comes
    // with the closing brace. An unconfirmed one is therefore rolled back before the dialog below
    // waits for the user, and no locks are held meanwhile.
    std::optional<Fallimento> fallimento;
    {
        Transazione transazione(host_.azienda);
        // The write runs only if the transaction opened without error.
        if (!Fallimento::primo(fallimento, kRoutineVerificaOlio, transazione.errore()))
            fallimento = scrivi();
        // A failed confirmation is itself the failure, so the caller gets false even when the
        // write went well.
        if (!fallimento)
            Fallimento::primo(fallimento, kRoutineVerificaOlio, transazione.conferma());
    }
    if (fallimento)
        riporta(d_, *fallimento);
    return !fallimento;
}

bool EsecuzioneVerificaOlio::scriviAnagrafiche() {
    // With nothing marked, success is returned without opening a transaction.
    if (stato_.cambiamenti.vuoto())
        return true;
    return inTransazione([this] { return stato_.cambiamenti.scrivi(host_); });
}

bool EsecuzioneVerificaOlio::riallinea() {
    QApplication::beep();
    // Answering No returns true: declining is a valid choice and leaves the run complete.
    if (!d_.domandaSiNo(
            QStringLiteral("Sono state riscontrate delle discordanze sui progressivi del "
                           "registro.") +
                kCrLfOlio +
                QStringLiteral("Vuoi Aggiornarli con i Progressivi dei Movimenti Stampati ?"),
            QStringLiteral("Aggiornamento Progressivi Carico/Scarico"), Dialoghi::Icona::Domanda))
        return true;
    // Done before the transaction starts; a failure here ends the realignment with the totals not
    // yet touched.
    if (const auto fallimento = Colonne_Olive_XX_PRO_CATOLIO(host_.azienda)) {
        riporta(d_, *fallimento);
        return false;
    }
    return inTransazione(
        [this] { return Aggiorna_Totali_Cat_Olio(stato_, host_.azienda, kAggiornaTotali); });
}

EsitoVerificaOlio EsecuzioneVerificaOlio::esegui() {
    EsitoVerificaOlio esito;
    StatoRegistroOlio& s = stato_;
    // Text that is not a number gives 0.
    s.Esercizio_Sel = static_cast<qint16>(r_.Anno_Sel.trimmed().toInt());
    // The depot code is the first three characters of the entry, so "001 Sede" gives "001".
    s.CodDepSel = r_.voceDeposito().left(3);
    // Must precede the folder check, which receives the current depot.
    if (s.Deposito_Corrente.isEmpty())
        s.Deposito_Corrente = s.CodDepSel;
    // The run log lives in the folder of the telematic files.
    if (Verifica_Cartelle_UpLoad(s.Path_UpLoad, s.Deposito_Corrente, d_, r_.titolo) == 1)
        return esito;

    Imposta_Dispositivo_Olio(stampa_, r_.dstampa, nomeFileRegistroOlio(s.DataFin));
    const Lettura<QString> societa = Ragione_Sociale_Azienda(host_);
    if (societa.errore())
        riporta(host_, societa.fallimento);
    const RegoleRegistroOlio regole(
        s, {r_.TData, r_.TDataF, r_.voceDeposito(), r_.Origine_Sel_Testo, r_.Categ_Sel_Testo});
    StampaRegistroOlio stampa(stampa_, regole, s, societa.valore, d_);
    if (Init_Dispositivo(stampa_, 200) == -1)
        return esito;

    const CursoreAttesa attesa;
    VideoDifferito video(stampa_);
    s.Art_Segnalati.clear();
    // Emptied before the scan so that scriviAnagrafiche writes only what this run has marked.
    s.cambiamenti.svuota();
    stampa_.dispositivo.Ultima_Riga_Stampata.clear();
    LogRegistro log(LogRegistro::Cartella{s.Path_UpLoad}, QStringLiteral("Errori_") +
                                                              s.Deposito_Corrente + s.DataFin +
                                                              QStringLiteral(".log"));
    bool stampato = false;
    // Starts true because a run that never reaches the write has no failed write; stampato already
    // keeps such a run from counting as complete.
    bool anagrafiche = true;
    // A function rather than a value, so the origin table is read only if the log was created and
    // the company name was found.
    const auto origini = [&] {
        const auto fallimento =
            Leggi_Lista_CATEG_OLIO(host_, PeriodoRegistro::aaaammgg(r_.progressivo.Dt_Ult_St), s);
        if (fallimento)
            riporta(d_, *fallimento);
        return !fallimento;
    };
    if (const auto& e = log.erroreCreazione()) {
        riporta(d_, Fallimento{kRoutineVerificaOlio, DbError::diFile(*e)});
    } else if (!societa.errore() && origini()) {
        Prepara_Totali(s);
        CacheLetture cache(host_);
        LogFileOlio logOlio(log);
        ServiziRegistroOlio servizi{host_, cache, logOlio};
        FiltroRegistroOlio filtro;
        VerificaRegistroOlio verifica(stampa);
        verifica.mostraPannello(pannello_);
        const EsitoScansioneOlio scansione = s.Tipo_Ordinamento == 1
                                                 ? Esamina_MG_MOVMAGR(s, servizi, filtro, verifica)
                                                 : Esamina_x_DATA_ORA(s, servizi, filtro, verifica);
        if (riporta(servizi.host, scansione.fallimento)) {
            // The parties are saved before the comparison is printed. A failure does not stop the
            // print, but it keeps ok false and so also blocks the realignment.
            anagrafiche = scriviAnagrafiche();
            const Lettura<qint16> totali = verifica.Stampa_Totali_Da_Controllo(s, servizi);
            if (totali.errore())
                riporta(servizi.dialoghi(), totali.fallimento); // the check holds no transaction
            else
                esito.risultato = totali.valore;
            stampa.Chiude_Pagina();
            // Only a comparison that gave a result counts as printed; after a failed one risultato
            // stays empty and the output is abandoned.
            stampato = esito.risultato.has_value();
        }
    }

    if (const auto e = log.chiudi())
        riporta(d_, Fallimento{kRoutineVerificaOlio, DbError::diFile(*e)});
    // The output is closed first and the interruption tested afterwards, because the reverse order
    // would leave an interrupted output unclosed.
    const bool completa =
        chiudiUscitaRegistro(stampa_, !stampato || stampa.interrotta()) && !stampa.interrotta();
    if (stampato && !completa && !stampa.interrotta())
        riporta(d_, Fallimento::proprio(kRoutineVerificaOlio,
                                        QStringLiteral("La stampa non è stata completata.")));

    // Decided after log.chiudi() and kept in a variable, as it selects the messages here and the
    // realignment further down.
    const bool segnalato = !s.Art_Segnalati.isEmpty() || s.Ok_Errori == 1 || log.scritto();
    if (segnalato) {
        QString testo = QStringLiteral("Controllare il file <") + log.percorso() +
                        QStringLiteral("> relativo ai movimenti di magazzino che risultano non "
                                       "stampati in modo <definitivo> sul registro");
        if (s.Ok_Verifica_Sian == 1)
            testo +=
                kCrLfOlio + QStringLiteral("e alle anagrafiche dichiarate <già trasmesse al SIAN>");
        informa(testo);
        log.apri(desktop_, d_, r_.titolo);
        if (r_.dstampa == 1)
            informa(QStringLiteral("Digitare <OK> per visualizzare il registro"));
    } else {
        log.elimina();
    }
    if (stampato)
        video.mostra();
    const bool ok = stampato && completa && anagrafiche;
    if (ok && r_.dstampa != 1)
        informa(QStringLiteral("Elaborazione Terminata"));
    // The totals are rewritten only from a verification the user has seen whole and whose log
    // reports nothing.
    bool riallineato = true;
    // An empty risultato compares unequal to kVerificaDiscordante, so the question appears only
    // after a comparison that really found differences.
    if (ok && !segnalato && esito.risultato == kVerificaDiscordante)
        riallineato = riallinea();

    // A realignment that failed makes the run incomplete; one that was not needed or was declined
    // does not.
    esito.completata = ok && riallineato;
    s.npag = stampa.npag();
    // The pending parties and the totals live in the caller's state, so they are cleared to keep
    // them out of the next run.
    s.Azzera_Dati_Elaborazione();
    s.cambiamenti.svuota();
    s.Ok_Olive = 0;
    stampa_.dispositivo.Ultima_Riga_Stampata.clear();
    return esito;
}

} // namespace Olio
