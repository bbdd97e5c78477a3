#pragma once

#include "suitedb/ContestoSuite.h"

#include <QString>

#include <vector>

// Small steps that the readers and writers of the suite tables share.
namespace TestiSuite {

// A removal the database refused: a refusal because other rows refer to the record says so
// ("Il Record <code> non può essere cancellata ..."), any other failure is the error report of
// the routine.
void riportaCancellazione(ContestoSuite& contesto, const QString& routine, const QString& codice,
                          const DbError& errore);
// The failure of an update that found no row to change.
DbError nessunRecord(const QString& tabella, const QString& chiave);

} // namespace TestiSuite
