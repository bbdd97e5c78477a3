#pragma once

#include "suitedb/ContestoSuite.h"

#include <QString>

#include <vector>

// Small steps that the readers and writers of the suite tables share.
namespace TestiSuite {

// The error report of the routine, shown after the rollback inside a transaction
// (ValoriHost::riporta); gives Esito::kErroreDb.
qint16 riporta(ContestoSuite& contesto, const QString& routine, const DbError& errore);
// A failure a reader or a writer of the suite tables gave back, shown by its run or window.
qint16 riporta(ContestoSuite& contesto, const Fallimento& fallimento);
// The failures a reader or a step gave back, one report each in their order.
void riporta(ContestoSuite& contesto, const std::vector<Fallimento>& fallimenti);
// The failure a writer gave back, reported as above under the writer's routine; true when
// there was none.
bool riuscito(ContestoSuite& contesto, const QString& routine, const DbError& errore);
// A removal the database refused: a refusal because other rows refer to the record says so
// ("Il Record <code> non può essere cancellata ..."), any other failure is the error report of
// the routine.
void riportaCancellazione(ContestoSuite& contesto, const QString& routine, const QString& codice,
                          const DbError& errore);
// The failure of an update that found no row to change.
DbError nessunRecord(const QString& tabella, const QString& chiave);

} // namespace TestiSuite
