#pragma once

// The run log of a register: created afresh in the folder of PATH_FILE_TEMP at the start of a
// run, one line a call; at the end it is announced and opened with the desktop's program when
// it has lines, deleted when it has none.
//
//   LogRegistro log(stampa.fileImpostazioni, "RCom_" + DataFinSel + ".log");
//   log.scrivi(riga);
//   ... log.chiudi();
//   if (log.scritto()) { dialoghi.informazione("Controllare il file <" + log.percorso() ...);
//                        log.apri(desktop, dialoghi, titolo); } else log.elimina();

#include "platform/FileLog.h"

#include <QString>

#include <memory>

class Desktop;
class Dialoghi;

class LogRegistro {
public:
    LogRegistro(const QString& fileImpostazioni, const QString& nome);
    // A log in a folder of the register's own instead of PATH_FILE_TEMP.
    struct Cartella {
        QString percorso;
    };
    LogRegistro(const Cartella& cartella, const QString& nome);

    // The folder as stored, joined to the name.
    const QString& percorso() const { return log_->percorso(); }
    // Why it could not be created (the run goes on without it); nullopt when it was.
    const std::optional<ErroreFile>& erroreCreazione() const { return log_->erroreCreazione(); }

    void scrivi(const QString& riga);
    // A line was written.
    bool scritto() const { return scritto_; }

    // Closes the file; the first failure of its lines or closing, if any.
    std::optional<ErroreFile> chiudi() { return log_->chiudi(); }
    // Opens the closed log with the desktop's program; false, after telling the user where the
    // log is (titled titolo), when none could be started.
    bool apri(Desktop& desktop, Dialoghi& dialoghi, const QString& titolo) const;
    // Removes the closed log.
    void elimina() const;

private:
    std::unique_ptr<FileLog> log_;
    bool scritto_ = false;
};
