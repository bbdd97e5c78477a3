#pragma once

// One holder at a time of a folder, across processes and workstations: a lock file in the folder
// held open under the system's lock on the whole file (an open-file-description lock, which two
// opens in one process also feel). Whatever path leads to the folder (a link, another mount
// point, a network name), the lock file is the same file. The system releases the lock when the
// holder's process ends, however it ends; the file itself stays and is never removed, so that
// two workstations never lock two different files of one name. The holder writes who it is
// into the file, for the workstation that finds it busy.
//
//   auto presa = BloccoCartella::prendi(cartella, QStringLiteral("PC2\t2026-12-29T10:15:00"));
//   if (presa.occupata) return told(*presa.occupata);   // the holder's text
//   if (presa.errore) return *presa.errore;

#include "platform/ErroreFile.h"

#include <QString>

#include <memory>
#include <optional>

class BloccoCartella {
public:
    // The lock file's name inside the folder.
    static const QString kNomeFile;

    struct Presa {
        std::unique_ptr<BloccoCartella> blocco; // held until it is destroyed
        std::optional<QString> occupata;        // held elsewhere: the holder's text
        std::optional<ErroreFile> errore;       // the lock file could not be opened
    };
    // Takes the folder at once or tells who holds it; it never waits.
    static Presa prendi(const QString& cartella, const QString& titolare);

    ~BloccoCartella();
    BloccoCartella(const BloccoCartella&) = delete;
    BloccoCartella& operator=(const BloccoCartella&) = delete;

    const QString& cartella() const { return cartella_; }

private:
    BloccoCartella(QString cartella, int fd) : cartella_(std::move(cartella)), fd_(fd) {}

    QString cartella_;
    int fd_ = -1;
};
