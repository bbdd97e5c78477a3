#pragma once

// Record "009" as the oil windows open it: read, and created empty once when missing.
//
//   VettoreParametri v{};  QString densita;
//   if (const auto fallimento = leggiOCreaRecordOlio(suite, v, densita)) ...report it

#include "core/ParametriCondivisi.h"
#include "hostdb/Esito.h"
#include "platform/Fallimento.h"
#include "suitedb/ContestoSuite.h"

#include <QString>

// Record "009" over the array (its non-Null fields) with its density, the default when there is
// no record: found, not found, or the failure unreported. Also inside a transaction.
Lettura<bool> letturaRecordOlio(Db& azienda, VettoreParametri& vettore, QString& densita);

// The record read (the array and the density filled), created empty once when missing; else
// the failure, unreported, and the array holds what it held: one creation attempt, never more.
std::optional<Fallimento> leggiOCreaRecordOlio(ContestoSuite& contesto, VettoreParametri& vettore,
                                               QString& densita);
