#pragma once

// The run behind the "&Ok" of an import window, the same for every import: the window's own
// checks, the source check, the output (the video, unless the window offers a choice), the
// run's log (no run without it), the engine under the wait cursor, the last document
// remembered, the end message and what the log holds of the documents refused. The import
// gives its engine, the window its checks, its focus and its record (and the output the user
// chose, when it offers one):
//
//   MotoreImportDi motore(kImportXx, stato);
//   eseguiImport({contesto_, regole_, windowTitle(), *pannello_}, motore,
//                {.fuocoSenzaOrigine = Lista_File_, .ricorda = [&] { ... }});

#include "platform/ErroreFile.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

class ContestoFinestra;
class Dialoghi;
class FileLog;
class QLabel;
class QStatusBar;
class QWidget;
class RegoleUscita;
struct ContestoHost;

// The end message of a run: fatto, the number and unita when it took something; nessuno when
// it took nothing.
struct TestiFineImport {
    QString fatto =
        QStringLiteral("Elaborazione terminata con successo; sono stati acquisiti n.< ");
    QString unita = QStringLiteral("> DDT");
    QString nessuno = QStringLiteral("Non sono state individuati DDT da importare");
};

// What the end of a run says of the documents its log holds refused.
struct ErroriImport {
    enum class Log {
        Chiuso,
        Aperto,            // handed to the desktop; the user is told where it is when it fails
        ApertoSenzaAvviso, // handed to the desktop, nothing said when it fails
    };
    QString messaggio; // under the window's caption; empty: nothing is said
    Log log = Log::Chiuso;
};

// An import's engine over the values the window read.
class MotoreImport {
public:
    virtual ~MotoreImport() = default;
    // The source as it is (nothing created): false after the message that tells what is
    // missing.
    virtual bool verificaOrigine(Dialoghi& dialoghi, const QString& titolo) = 0;
    // The run's log in the folder of temporary files.
    virtual QString nomeLog() const = 0;
    // Each document posted in its own transaction; the log and the panel told.
    virtual void esegui(const ContestoHost& host, FileLog& log,
                        const std::function<void(const QString&)>& pannello) = 0;
    // The documents taken.
    virtual int acquisiti() const = 0;
    // A check of the whole source refused it and nothing was written: no count is told.
    virtual bool origineRifiutata() const { return false; }
    virtual TestiFineImport testiFine() const { return {}; }
    // cartellaLog: the folder the log was created in, as the settings give it.
    virtual ErroriImport errori(const FileLog& log, const QString& cartellaLog) const = 0;
};

// What an import gives the run beside the state its window read (Stato, which its engine
// counts in): its routines and texts. One table per import, in its folder:
//
//   const ImportDiStato<StatoImportXx> kImportXx{
//       .verificaOrigine = [](StatoImportXx& s, Dialoghi& d, const QString& t) { ... },
//       .nomeLog = ..., .esegui = ..., .acquisiti = ..., .errori = ...};
template <class Stato> struct ImportDiStato {
    using Pannello = std::function<void(const QString&)>;
    bool (*verificaOrigine)(Stato& stato, Dialoghi& dialoghi, const QString& titolo);
    QString (*nomeLog)(const Stato& stato);
    void (*esegui)(const ContestoHost& host, Stato& stato, FileLog& log, const Pannello& pannello);
    int (*acquisiti)(const Stato& stato);
    ErroriImport (*errori)(const Stato& stato, const FileLog& log, const QString& cartellaLog);
    TestiFineImport testiFine = {};
    // Whether a check of the whole source refused it; none when the import has no such check.
    bool (*origineRifiutata)(const Stato& stato) = nullptr;
};

// The engine of an import over its state, as its table tells.
template <class Stato> class MotoreImportDi final : public MotoreImport {
public:
    // The table outlives the engine.
    MotoreImportDi(const ImportDiStato<Stato>& import, Stato stato)
        : import_(import), stato_(std::move(stato)) {}

    // What the run found and counted; the window may complete it once the source is there.
    Stato& stato() { return stato_; }
    const Stato& stato() const { return stato_; }

    bool verificaOrigine(Dialoghi& dialoghi, const QString& titolo) override {
        return import_.verificaOrigine(stato_, dialoghi, titolo);
    }
    QString nomeLog() const override { return import_.nomeLog(stato_); }
    void esegui(const ContestoHost& host, FileLog& log,
                const std::function<void(const QString&)>& pannello) override {
        import_.esegui(host, stato_, log, pannello);
    }
    int acquisiti() const override { return import_.acquisiti(stato_); }
    bool origineRifiutata() const override {
        return import_.origineRifiutata && import_.origineRifiutata(stato_);
    }
    TestiFineImport testiFine() const override { return import_.testiFine; }
    ErroriImport errori(const FileLog& log, const QString& cartellaLog) const override {
        return import_.errori(stato_, log, cartellaLog);
    }

private:
    const ImportDiStato<Stato>& import_;
    Stato stato_;
};

// Where a run shows its progress: the window's label or status bar.
class PannelloImport {
public:
    PannelloImport(QLabel& etichetta) : etichetta_(&etichetta) {}
    PannelloImport(QStatusBar& barra) : barra_(&barra) {}
    void mostra(const QString& testo) const;
    void pulisci() const;

private:
    QLabel* etichetta_ = nullptr;
    QStatusBar* barra_ = nullptr;
};

// What the run takes from its window.
struct ContestoImport {
    const ContestoFinestra& contesto;
    RegoleUscita& regole;
    QString titolo;
    PannelloImport pannello; // the run's progress
};

// The output a window lets the user choose for the run: the device and the name proposed for
// its file.
struct UscitaImport {
    qint16 dispositivo = 0;
    QString nomeFile;
};

// What the window does at the steps of the run.
struct PassiImport {
    // Before the source check: false stops the run, the window having told why.
    std::function<bool()> controlli = {};
    // Where the focus goes back when the source check refused the run.
    QWidget* fuocoSenzaOrigine = nullptr;
    // Once the source is there, before the output opens: the window's last readings.
    std::function<void()> origineTrovata = {};
    // After a run that took something: the last document on the window and in its record.
    std::function<void()> ricorda = {};
    // Once the output closed, before the end message, whatever the run took: what the window
    // keeps of a run that tells more than its last document (what the source named, progress
    // written back after the output).
    std::function<void()> finita = {};
    // The output the user chose; without it the run shows on the video.
    std::optional<UscitaImport> uscita = {};
};

// The whole run, with the window's leaving rules held.
void eseguiImport(const ContestoImport& finestra, MotoreImport& motore, const PassiImport& passi);

// No run without its log: the message that stops a run, before it posts anything, when its log
// cannot be created (a link under its name, a folder that refuses it). It names the log and the
// system's reason.
QString logNonCreato(const ErroreFile& errore);
// The log of a run closed; a line or the closing that failed is shown (critical, titolo).
void chiudiLog(FileLog& log, Dialoghi& dialoghi, const QString& titolo);
