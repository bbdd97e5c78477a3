#pragma once

// Opening a file in a program: a named program started on it without waiting, or the desktop's
// program for its type.

#include <QString>
#include <QStringList>

#include <functional>

class Desktop;

// Starts a program on a file without waiting; 0 when started, else the system's error number
// (ENOENT: no such program). The program gets an argument list, never a shell line.
using AvviaProgramma = std::function<int(const QString& programma, const QStringList& argomenti)>;
int avviaProgrammaStaccato(const QString& programma, const QStringList& argomenti);

// A program that could not be started gives no number of its own.
int erroreAvvioNonRiuscito();

// Opens the file with the desktop's program for its type; a missing file is made empty first,
// since the desktop opens only a file that exists. 0 when opened, else the system's error
// number (erroreAvvioNonRiuscito() when the desktop found no program).
int apriConDesktop(Desktop& desktop, const QString& percorso);
