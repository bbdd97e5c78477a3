#pragma once

#include "suitedb/ContestoSuite.h"

#include <QString>
#include <QVariant>

// Small steps that the readers and writers of the suite tables share.
namespace TestiSuite {

// Trailing blanks removed, leading ones kept.
QString senzaSpaziFinali(const QString& testo);
// A column's text: Null as "", a date as "dd/mm/yyyy", a number with decimal comma.
QString testo(const QVariant& valore);
// A date column as "dd/mm/yyyy"; "" for Null.
QString testoData(const QVariant& valore);

// Shows the error report of the routine; gives Esito::kErroreDb.
qint16 riporta(ContestoSuite& contesto, const QString& routine, const DbError& errore);
// The failure of an update that found no row to change.
DbError nessunRecord(const QString& tabella, const QString& chiave);

} // namespace TestiSuite
