#pragma once

// The opener of every file the suite writes for others (telematic and upload files, run logs,
// registers on file). The name is opened for writing without following a symbolic link at its
// last component: a link planted under that name, in a shared folder, is refused and nothing
// is written through it. The refusal is the open itself (O_NOFOLLOW), so no check made before
// it leaves a moment to plant one. The folders of the path are taken as they are.
//
//   FileUscita uscita = apriFileUscita(percorso, ModoUscita::Aggiungi);
//   if (uscita.errore) return *uscita.errore;   // a link: ELOOP, the system's own error
//   uscita.file->write(byte);

#include "platform/ErroreFile.h"

#include <QFile>
#include <QString>

#include <memory>
#include <optional>

enum class ModoUscita {
    Svuota,    // created, or emptied when it exists
    Aggiungi,  // created when missing; every write goes to its end
    Nuovo,     // created; a name that exists, of any kind (a link too), is refused: EEXIST
    Posiziona, // created when missing, kept as it is; a write goes where seek() puts it
};

struct FileUscita {
    // Open on the system's handle (so fileName() is empty); null after a failure.
    std::unique_ptr<QFile> file;
    std::optional<ErroreFile> errore;
};

// senzaBuffer: every write() of the file reaches the system at once.
FileUscita apriFileUscita(const QString& percorso, ModoUscita modo, bool senzaBuffer = false);

// A new file under modello whose last "XXXXXX" takes six random letters and digits, drawn
// again while the name exists (each made as ModoUscita::Nuovo makes it). Unlike QTemporaryFile,
// which keeps a file to its owner, it takes the permissions of every other output: for a file
// written under a passing name and then kept, or renamed to the name the user chose.
struct FileUscitaNuovo {
    FileUscita uscita;
    QString nome; // the name made; empty after a failure
};
FileUscitaNuovo apriFileUscitaNuovo(const QString& modello);

// A file the run wrote, opened again for reading by the same rule: a link found under its name
// is refused (ELOOP) rather than read, so no other file's bytes reach what the run writes.
FileUscita riapriFileUscita(const QString& percorso);
