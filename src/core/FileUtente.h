#pragma once

// Files the suite makes for the user (a print on the PDF printer, a register's run log) are
// handed to the desktop's program for their type; when none can be started, the user is told
// where the file is, so that it can be opened from there.
//
//   apriFileUtente(stato.desktop, stato.dialoghi, log.percorso(), titolo);

#include "platform/Dialoghi.h"

#include <QString>

class Desktop;

// "Il file <full path> è stato salvato ma non è stato possibile aprirlo."
QString testoFileNonAperto(const QString& file);
// "La stampa è stata salvata nel file <full path>."
QString testoStampaSalvata(const QString& file);

// Opens the file with the desktop; false when it could not (the caller tells the user).
bool apriFileUtente(Desktop& desktop, const QString& file);

// Opens the file with the desktop; false, after the message above, when it could not.
bool apriFileUtente(Desktop& desktop, Dialoghi& dialoghi, const QString& file,
                    const QString& titolo = Dialoghi::kTitoloPredefinito);
