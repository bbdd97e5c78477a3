#pragma once

// The program folder of a test: QLUTEM_HOME names the folder while the object lives and is
// unset however the test ends (a failed ASSERT included), so that no later test of the same
// program finds a folder that is gone.
//
//   QTemporaryDir programma;
//   const ProgrammaInCartella inCartella(programma.path());

#include <QFile>
#include <QString>
#include <QtGlobal>

class ProgrammaInCartella {
public:
    explicit ProgrammaInCartella(const QString& cartella) {
        qputenv("QLUTEM_HOME", QFile::encodeName(cartella));
    }
    ~ProgrammaInCartella() { qunsetenv("QLUTEM_HOME"); }
    ProgrammaInCartella(const ProgrammaInCartella&) = delete;
    ProgrammaInCartella& operator=(const ProgrammaInCartella&) = delete;
};
