#pragma once

#include "suitedb/PassiModuloVino.h"

#include <QString>

class Dialoghi;
struct StatoSuite;

// Runs the steps the selected company still needs, showing what each step gives back as it
// returns. While type "GIIN" is missing the user is asked; once the conversion has left it,
// the later steps follow in the same run. false: the user refused the conversion and the
// program must end.
bool Attiva_Moduli(const QString& aziendaSel, Dialoghi& dialoghi, PassiModuloVino& passi);

// The start-up check of the company: false when the program must end.
bool controlliModuloVino(StatoSuite& stato);
