/*
 * Runs a register's print from choosing the device to the end message, calling the steps the
 * register supplied at fixed points. esegui holds the order, and the private methods each handle
 * one stage of log, company name or device. They share the log pointer, the outcome of the
 * company-name read and whether the output goes to the viewer. Once the device is open, a failure
 * no longer returns early: it turns scorsa or completata false, and the closing steps still run.
 */
#include "registers/CorsaRegistro.h"

#include "core/CursoreAttesa.h"
#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "core/VideoDifferito.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "registers/ChiusuraRegistro.h"
#include "registers/ConsegnaRegistro.h"
#include "registers/CorniceRegistro.h"
#include "registers/LogRegistro.h"

#include <optional>

namespace {

// One run: what its steps left for the next ones.
class CorsaRegistro {
public:
    CorsaRegistro(const ContestoRegistro& c, const PassiRegistro& p)
        : c_(c), p_(p), d_(c.host.dialoghi) {}

    EsitoCorsaRegistro esegui();

private:
    void informa(const QString& testo) {
        d_.messaggio(testo, c_.titolo, Dialoghi::Icona::Informazione);
    }
    void riporta(const ErroreFile& errore) {
        ::riporta(d_, Fallimento{c_.routine, DbError::diFile(errore)});
    }
    // false when the log could not be created (told).
    bool apriLog();
    void leggiSocieta();
    // The device chosen, before anything else: the headings read its page settings.
    void impostaUscita();
    bool apriUscita();
    void chiudiLog();
    void annunciaLog();
    void annunciaFine(const EsitoCorsaRegistro& esito);
    bool video() const { return video_; }

    const ContestoRegistro& c_;
    const PassiRegistro& p_;
    Dialoghi& d_;
    // Owned by the register, which hands it over through its log step; null until apriLog has run,
    // and for a register without a log.
    LogRegistro* log_ = nullptr;
    bool societaLetta_ = true;
    bool video_ = false; // the output goes to the viewer
};

bool CorsaRegistro::apriLog() {
    log_ = &p_.log();
    if (const auto& errore = log_->erroreCreazione()) {
        riporta(*errore);
        return false;
    }
    return true;
}

// A company that is merely not found is no error, so the print goes on with an empty name. Only a
// failed read holds back the scan, unless senzaSocietaProsegue is set.
void CorsaRegistro::leggiSocieta() {
    const Lettura<QString> societa =
        p_.leggiSocieta ? p_.leggiSocieta() : Ragione_Sociale_Azienda(c_.host);
    if (societa.errore())
        ::riporta(c_.host, societa.fallimento);
    societaLetta_ = !societa.errore() || p_.senzaSocietaProsegue;
    if (p_.societa)
        p_.societa(societa.valore);
}

void CorsaRegistro::impostaUscita() {
    if (p_.impostaUscita) {
        p_.impostaUscita(c_.stampa);
    } else {
        c_.stampa.dispositivo.Nome_File_Stampa = p_.uscita.nomeFile;
        c_.stampa.dispositivo.Dispositivo_Stampa = p_.uscita.dispositivo;
    }
    // Read back from the device state, so it is right whether the register's own hook or uscita
    // filled it in.
    video_ = c_.stampa.dispositivo.Dispositivo_Stampa == Dispositivo::Video;
}

bool CorsaRegistro::apriUscita() {
    const qint16 larghezza = p_.larghezza ? p_.larghezza() : qint16{0};
    if (Init_Dispositivo(c_.stampa, larghezza) == 0)
        return true;
    // A log exists at this point only when it was created before the device. It is closed first
    // and then deleted, since nothing was printed that it could report on.
    if (log_) {
        static_cast<void>(log_->chiudi());
        log_->elimina();
    }
    if (p_.senzaUscita)
        p_.senzaUscita();
    return false;
}

void CorsaRegistro::chiudiLog() {
    if (!log_)
        return;
    if (const auto errore = log_->chiudi())
        riporta(*errore);
}

void CorsaRegistro::annunciaLog() {
    if (!log_)
        return;
    // Without an avvisoLog step, a log that was written to is announced with nothing after its
    // path, and one left empty is deleted silently.
    const AvvisoLog avviso = p_.avvisoLog ? p_.avvisoLog() : AvvisoLog{log_->scritto(), {}};
    if (avviso.segnalato) {
        informa(QStringLiteral("Controllare il file <") + log_->percorso() + avviso.coda);
        log_->apri(c_.desktop, d_, c_.titolo);
        if (video() && avviso.invitoVideo)
            informa(QStringLiteral("Digitare <OK> per visualizzare il registro"));
    } else {
        log_->elimina();
        if (!avviso.senzaSegnalazioni.isEmpty())
            informa(avviso.senzaSegnalazioni);
    }
}

// Text about files sent elsewhere joins the end message when there is one. On the viewer, or with
// senzaMessaggioFine, it is told alone, and if it is empty nothing is said.
void CorsaRegistro::annunciaFine(const EsitoCorsaRegistro& esito) {
    const QString altrove = p_.inviatiAltrove ? p_.inviatiAltrove() : QString();
    if (!video() && !p_.senzaMessaggioFine)
        informa(QStringLiteral("Elaborazione Terminata") +
                (altrove.isEmpty() ? QString() : kACapo + altrove) + esito.fileConsegnati);
    else if (!altrove.isEmpty())
        informa(altrove);
}

EsitoCorsaRegistro CorsaRegistro::esegui() {
    EsitoCorsaRegistro esito;
    impostaUscita();
    if (p_.log && p_.aperturaLog == AperturaLog::PrimaDelDispositivo && !apriLog())
        return esito;
    if (p_.aperturaSocieta == AperturaSocieta::PrimaDelDispositivo)
        leggiSocieta();
    if (!apriUscita())
        return esito;
    esito.aperta = true;

    const CursoreAttesa attesa;
    // Set up before the scan writes anything and shown by mostra near the end, after the log has
    // been dealt with.
    VideoDifferito viewer(c_.stampa);
    bool scorsa = true;
    // apriLog is tried in both cases. If it fails, DopoIlDispositivo leaves scorsa false and the
    // scan is skipped, while DopoIlDispositivoComunque keeps it true.
    if (p_.log && p_.aperturaLog != AperturaLog::PrimaDelDispositivo)
        scorsa = apriLog() || p_.aperturaLog == AperturaLog::DopoIlDispositivoComunque;
    if (p_.avviata)
        p_.avviata();
    if (p_.aperturaSocieta == AperturaSocieta::DopoIlDispositivo)
        leggiSocieta();
    // The order of the tests matters: stampa is not called once the log or the company name has
    // failed. A register without a stampa step counts as scanned.
    scorsa = scorsa && societaLetta_ && (!p_.stampa || p_.stampa());
    if (p_.dopoStampa)
        p_.dopoStampa();

    chiudiLog();
    const bool interrotta = p_.interrotta && p_.interrotta();
    const bool chiusa = chiudiUscitaRegistro(c_.stampa, !scorsa || interrotta);
    // Called just when the device itself failed to complete. A scan that stopped or was
    // interrupted is left out.
    if (scorsa && !chiusa && !interrotta && p_.uscitaIncompleta)
        p_.uscitaIncompleta();
    const bool completa = chiusa && !interrotta;
    esito.scorsa = scorsa;
    // memorizza comes last in the chain, so the final writes happen only for complete output. With
    // a finished scan but interrotta true, scorsa is true, completata is false and nothing is
    // stored.
    esito.completata = scorsa && completa && (!p_.memorizza || p_.memorizza());
    if (p_.memorizzata)
        p_.memorizzata(esito.completata);
    // Asked for whatever the outcome of the writes. When there is nothing to hand over, consegnati
    // keeps its initial true and does not block the end message.
    if (ConsegnaFile* const consegna = p_.consegna ? p_.consegna() : nullptr) {
        // A failure told leaves the files to the next run's recovery.
        esito.consegnati = concludiConsegnaRegistro(*consegna, d_);
        if (esito.consegnati)
            esito.fileConsegnati = testoFileConsegnati(*consegna);
    }

    // The log comes before the viewer, so its prompt to press OK is answered before the register
    // appears.
    annunciaLog();
    if (scorsa || !p_.videoSoloDopoLaScansione)
        viewer.mostra();
    if (esito.completata && esito.consegnati)
        annunciaFine(esito);
    if (p_.dopoFine)
        p_.dopoFine(esito);
    return esito;
}

} // namespace

EsitoCorsaRegistro eseguiRegistro(const ContestoRegistro& contesto, const PassiRegistro& passi) {
    CorsaRegistro corsa(contesto, passi);
    return corsa.esegui();
}
