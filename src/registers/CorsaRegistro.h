#pragma once

// The run of a register's print once its checks passed, the same for every register: the run
// log, the output device, the wait cursor and the held-back viewer, the company name of the
// headings, the scan and print, the log and the device closed (an interrupted output says so on
// its last line), the final writes when the output completed, the telematic files under their
// names, the log told and opened (or deleted when empty), the viewer, the end message. The
// register gives its steps, and where its log and company name come around the device:
//
//   const EsitoCorsaRegistro esito = eseguiRegistro(
//       {host, stampa, desktop, r.titolo, kRoutine},
//       {.uscita = {"RCom_" + fine + ".txt", r.dispositivo},
//        .log = [&]() -> LogRegistro& { ...create it...; return *log_; },
//        .stampa = [&] { return scansione(); },
//        .memorizza = [&] { return memorizza(); },
//        .avvisoLog = [&] { return AvvisoLog{log_->scritto(), "> relativo ..."}; }});

#include "hostdb/Esito.h"

#include <QString>

#include <functional>

class ConsegnaFile;
class Desktop;
class LogRegistro;
struct ContestoHost;
struct StatoStampa;

// What the run takes from its register.
struct ContestoRegistro {
    const ContestoHost& host;
    StatoStampa& stampa;
    Desktop& desktop;
    QString titolo;  // the caption of the run's messages
    QString routine; // the name in the error reports of the log
};

// The output device chosen and the name its save dialog proposes.
struct DispositivoScelto {
    QString nomeFile;
    qint16 dispositivo = 0;
};

// Where the run log is created, and what a log that cannot be created does to the run (the
// failure is told in each case).
enum class AperturaLog {
    PrimaDelDispositivo,      // before the device: the run stops there
    DopoIlDispositivo,        // once the device is open: nothing is scanned
    DopoIlDispositivoComunque // once the device is open: the run goes on without it
};

// The company name of the headings, read before the device opens or once it is open.
enum class AperturaSocieta { PrimaDelDispositivo, DopoIlDispositivo };

// What the end of the run says of its log.
struct AvvisoLog {
    bool segnalato = false;         // the log is announced and opened; otherwise deleted
    QString coda;                   // what follows "Controllare il file <" and the log's path
    bool invitoVideo = true;        // on the viewer, "Digitare <OK> ..." follows the announcement
    QString senzaSegnalazioni = {}; // told when the log is deleted, "" nothing
};

// How the run ended.
struct EsitoCorsaRegistro {
    bool aperta = false;     // the device was opened
    bool scorsa = false;     // the scan got to its end
    bool completata = false; // and the output completed and the final writes were stored
    bool consegnati = true;  // the files are under their names (or there were none)
    QString fileConsegnati;  // the end message's line that names them, "" none
};

struct PassiRegistro {
    DispositivoScelto uscita = {};
    // Sets the device in place of uscita, when the register sets more than its kind and name.
    std::function<void(StatoStampa&)> impostaUscita = {};
    // The line width the device opens with, read as it opens; 0 without it.
    std::function<qint16()> larghezza = {};
    // Cleans up what the register prepared when the device does not open.
    std::function<void()> senzaUscita = {};

    // Creates the log and hands it over; no log without it.
    std::function<LogRegistro&()> log = {};
    AperturaLog aperturaLog = AperturaLog::DopoIlDispositivo;

    // Reads the company name; Ragione_Sociale_Azienda without it.
    std::function<Lettura<QString>()> leggiSocieta = {};
    AperturaSocieta aperturaSocieta = AperturaSocieta::DopoIlDispositivo;
    // Takes the company name (empty after a failed read).
    std::function<void(const QString&)> societa = {};
    // A failed read of the company name (told) leaves the run to its scan.
    bool senzaSocietaProsegue = false;

    // Once the device and the log are open, before the scan.
    std::function<void()> avviata = {};
    // The scan and print: false when it stopped (its failure shown, the output interrupted).
    std::function<bool()> stampa = {};
    // The output broke off during a scan that went on to its end: it is not complete.
    std::function<bool()> interrotta = {};
    // After the scan, whether or not it ran, before the log closes.
    std::function<void()> dopoStampa = {};
    // When the device did not complete the output of a scan that went to its end.
    std::function<void()> uscitaIncompleta = {};
    // The final writes, once the output completed: false when nothing was stored (told).
    std::function<bool()> memorizza = {};
    // After the final writes, given whether the run completed.
    std::function<void(bool)> memorizzata = {};
    // The files the run hands over (null: none), given their final names after the writes.
    std::function<ConsegnaFile*()> consegna = {};
    // What the end says of the log.
    std::function<AvvisoLog()> avvisoLog = {};
    // The viewer is shown only after a scan that got to its end.
    bool videoSoloDopoLaScansione = false;
    // After a completed run off the viewer the end message is "Elaborazione Terminata", with the
    // line naming the files delivered; none when the register says so. The text of what another
    // workstation sent meanwhile goes with it, or alone when there is no end message.
    bool senzaMessaggioFine = false;
    std::function<QString()> inviatiAltrove = {};
    // After the end message, whatever the run's outcome.
    std::function<void(const EsitoCorsaRegistro&)> dopoFine = {};
};

EsitoCorsaRegistro eseguiRegistro(const ContestoRegistro& contesto, const PassiRegistro& passi);
