#pragma once

// The steps that make a file's bytes and name survive a crash of the system or a power cut:
// its data and its folder's entry on the disk, and a rename that replaces the file of the
// final name in one step (rename(2): QFile::rename refuses a name that exists).

#include "platform/ErroreFile.h"

#include <QString>

#include <optional>

// The file's bytes on the disk (fsync); a file that is not there is NonTrovato.
std::optional<ErroreFile> sincronizzaFile(const QString& percorso);
// The folder's entries (created, renamed, removed files) on the disk.
std::optional<ErroreFile> sincronizzaCartella(const QString& cartella);
// da takes the name a, replacing the file a names, in one step; neither follows a link.
std::optional<ErroreFile> sostituisciFile(const QString& da, const QString& a);
// The file cut back to lunghezza bytes when longer; a missing file is no failure.
std::optional<ErroreFile> accorciaFile(const QString& percorso, qint64 lunghezza);
// The file removed; one that is not there is no failure.
std::optional<ErroreFile> eliminaFile(const QString& percorso);
// Whether the name exists (a link counts, not followed), or why the system could not tell.
std::optional<ErroreFile> esisteFile(const QString& percorso, bool& esiste);
// The file's length, -1 when it does not exist.
qint64 lunghezzaFile(const QString& percorso);
