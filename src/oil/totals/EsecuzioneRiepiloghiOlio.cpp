/*
 * Runs a half-year summary from the choice of the output device to the closing messages. esegui
 * opens the device and the log, lets stampaRiepilogo scan and print, then closes both before it
 * tells the user anything about the log. The scans, the totals and the print share the caller's
 * state, which is filled during the run and reset at its end. The result counts as complete only
 * when the print succeeded, was not interrupted and its output closed well.
 */
#include "oil/totals/EsecuzioneRiepiloghiOlio.h"

#include "core/CursoreAttesa.h"
#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "core/VideoDifferito.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "oil/register/AccumuloTotaliOlio.h"
#include "oil/register/DispositivoRegistroOlio.h"
#include "oil/register/FiltroRegistroOlio.h"
#include "oil/register/ListeRegistroOlio.h"
#include "oil/register/ScansioniRegistroOlio.h"
#include "oil/register/StampaRegistroOlio.h"
#include "oil/totals/ConsumatoreRiepiloghiOlio.h"
#include "oil/totals/RiepiloghiPeriodiciOlio.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "registers/ChiusuraRegistro.h"
#include "registers/CorniceRegistro.h"
#include "registers/LogRegistro.h"
#include "registers/PeriodoRegistro.h"

#include <memory>

namespace Olio {
namespace {

const QString kRoutineRiepiloghiOlio = QStringLiteral("Cmd_Ok_CLick");

} // namespace

bool EsecuzioneRiepiloghiOlio::stampaRiepilogo(StampaRegistroOlio& stampa, LogEsecuzioneOlio& log) {
    StatoRegistroOlio& s = stato_;
    const QString ultimaStampa = richiesta_.progressivo.Dt_Ult_St.trimmed();
    // Without a last print date the origin table is read as of the start of the period; otherwise
    // that date is first converted to year, month, day order like DataIni.
    const QString riferimento =
        ultimaStampa.isEmpty() ? s.DataIni : PeriodoRegistro::aaaammgg(ultimaStampa);
    if (const auto fallimento = Leggi_Lista_CATEG_OLIO(host_, riferimento, s)) {
        riporta(host_.dialoghi, *fallimento);
        return false;
    }
    Prepara_Totali(s);

    CacheLetture cache(host_);
    ServiziRegistroOlio servizi{host_, cache, log};
    FiltroRegistroOlio filtro;
    ConsumatoreRiepiloghiOlio consumatore(stampa);
    // In the per-party summary the consumer prints during the scan, so the heading must come
    // before it and only the page end is left afterwards. The movement summary merely accumulates
    // while scanning and prints at the end.
    if (s.Sc_St == kStampaRiepiloghiCliFor) {
        s.Tipo_Intest = kIntestazioneCliFor;
        stampa.Prepara_Intestazione(s, servizi);
        const EsitoScansioneOlio scansione = Esamina_MG_MOVMAGT(s, servizi, filtro, consumatore);
        if (!riporta(servizi.host, scansione.fallimento))
            return false;
        stampa.Chiude_Pagina();
        return true;
    }
    s.Tipo_Intest = kIntestazioneRiepilogoMovimenti;
    const EsitoScansioneOlio scansione = s.Tipo_Ordinamento == 1
                                             ? Esamina_MG_MOVMAGR(s, servizi, filtro, consumatore)
                                             : Esamina_x_DATA_ORA(s, servizi, filtro, consumatore);
    if (!riporta(servizi.host, scansione.fallimento))
        return false;
    // An interruption is not a failure: true goes back, and esegui finds out from
    // stampa.interrotta() that the run is not complete.
    if (stampa.interrotta())
        return true;
    stampa.azzeraPrimst();
    Stampa_Riepilogo_Periodico_Mov(s, servizi, stampa);
    stampa.Chiude_Pagina();
    return true;
}

EsitoRegistroOlio EsecuzioneRiepiloghiOlio::esegui() {
    EsitoRegistroOlio esito;
    StatoRegistroOlio& s = stato_;
    const RichiestaRegistroOlio& r = richiesta_;
    Dialoghi& d = host_.dialoghi;
    const auto informa = [&](const QString& testo) {
        d.messaggio(testo, r.titolo, Dialoghi::Icona::Informazione);
    };

    Imposta_Dispositivo_Olio(stampa_, r.dstampa, nomeFileRiepilogoOlio(s.Sc_St, s.DataFin));
    const Lettura<QString> societa = Ragione_Sociale_Azienda(host_);
    // The failure is reported now but stops the run only later, where stampato stays false.
    if (societa.errore())
        riporta(host_, societa.fallimento);
    const RegoleRegistroOlio regole(
        s, {r.TData, r.TDataF, r.voceDeposito(), r.Origine_Sel_Testo, r.Categ_Sel_Testo});
    StampaRegistroOlio stampa(stampa_, regole, s, societa.valore, d);
    stampa.mostraPannello(pannello_);
    // Leaving here is possible without clean-up because the log file does not exist yet.
    if (Init_Dispositivo(stampa_, 200) == -1)
        return esito;

    const CursoreAttesa attesa;
    VideoDifferito video(stampa_);
    s.CodDepSel = r.voceDeposito().left(3);
    // Emptied before the scan because the end of the run reads it to decide whether to show the
    // log.
    s.Art_Segnalati.clear();
    stampa_.dispositivo.Ultima_Riga_Stampata.clear();
    // Depot "001" with DataFin "20240630" would give "Errori_00120240630.log".
    LogRegistro log(LogRegistro::Cartella{s.Path_UpLoad}, QStringLiteral("Errori_") +
                                                              s.Deposito_Corrente + s.DataFin +
                                                              QStringLiteral(".log"));
    LogFileOlio scrittore(log);
    bool stampato = false;
    if (const auto& e = log.erroreCreazione())
        riporta(d, Fallimento{kRoutineRiepiloghiOlio, DbError::diFile(*e)});
    else
        stampato = !societa.errore() && stampaRiepilogo(stampa, scrittore);

    // The log is closed before it is opened for the user or deleted below.
    if (const auto e = log.chiudi())
        riporta(d, Fallimento{kRoutineRiepiloghiOlio, DbError::diFile(*e)});
    // The closing call stands first in the condition so that it runs for an interrupted print too;
    // with the operands swapped, && would skip it and leave the output open. Its argument is true
    // when the output is to be abandoned.
    const bool completa =
        chiudiUscitaRegistro(stampa_, !stampato || stampa.interrotta()) && !stampa.interrotta();
    if (stampato && !completa && !stampa.interrotta())
        riporta(d, Fallimento::proprio(kRoutineRiepiloghiOlio,
                                       QStringLiteral("La stampa non è stata completata.")));

    if (!s.Art_Segnalati.isEmpty() || s.Ok_Errori == 1 || log.scritto()) {
        informa(QStringLiteral("Controllare il file <") + log.percorso() +
                QStringLiteral("> relativo ai movimenti di magazzino esclusi dalla elaborazione "
                               "e/o agli errori presenti sui files <OPERREGI> e <ANAGFCTO>"));
        log.apri(desktop_, d, r.titolo);
        if (r.dstampa == 1)
            informa(QStringLiteral("Digitare <OK> per visualizzare il registro"));
    } else {
        // With nothing to report the file is removed, so a log left in the folder means there is
        // something to look at.
        log.elimina();
    }
    // The deferred video comes after the log messages, as the text "Digitare <OK>" announces.
    if (stampato)
        video.mostra();
    const bool ok = stampato && completa;
    if (ok && r.dstampa != 1)
        informa(QStringLiteral("Elaborazione Terminata"));

    // The state belongs to the caller and outlives this run, so what was accumulated is cleared
    // once the page number has been taken over.
    esito.completata = ok;
    s.npag = stampa.npag();
    s.Azzera_Dati_Elaborazione();
    s.Ok_Olive = 0;
    stampa_.dispositivo.Ultima_Riga_Stampata.clear();
    return esito;
}

} // namespace Olio
