#pragma once

// The file list of the import windows that pick a file of their source folder.

#include "platform/ErroreFile.h"

#include <QString>
#include <QStringList>

#include <variant>

// The names of the ordinary files of the folder (no sub-folders, hidden or system files),
// sorted by name; the folder created first when missing. An empty folder text lists nothing.
std::variant<QStringList, ErroreFile> fileDellaCartellaImport(const QString& cartella);

// The message of a listing that failed: "Si è verificato l'errore " + number + ". l'esecuzione
// del programma riprende dalla riga successiva".
QString messaggioListaFileImport(const ErroreFile& errore);
