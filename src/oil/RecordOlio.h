#pragma once

// Record "009" as the oil windows open it: read, and created empty once when missing.
//
//   VettoreParametri v{};  QString densita;
//   if (leggiOCreaRecordOlio(suite, v, densita) == Esito::kTrovato) ...

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"

#include <QString>

// Esito 0 read (the array and the density filled); otherwise the record could not be read or
// made (already reported) and the array holds what it held: one creation attempt, never more.
qint16 leggiOCreaRecordOlio(ContestoSuite& contesto, VettoreParametri& vettore, QString& densita);
