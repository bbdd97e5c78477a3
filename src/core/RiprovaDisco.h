#pragma once

// The question after a failed step on the telematic files or their folders.

#include <QString>

class Dialoghi;
struct ErroreFile;

// A protected or full disk asks Retry or Cancel (true: try again); any other failure is told,
// with a beep, and ends the step.
bool riprovaSuDisco(const ErroreFile& errore, Dialoghi& dialoghi, const QString& titolo);
