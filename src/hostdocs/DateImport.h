#pragma once

#include "platform/DbError.h"

#include <QDate>
#include <QString>

// The date of an archive DDT, written DDMMYYYY as a number (1032011 is 1 March 2011); an
// invalid date when the number is no such date.
QDate dataDdtArchivio(qint32 numero);

// A date text of the invoice import: "yyyy-mm-dd", or "dd/mm/yyyy"; an invalid date
// otherwise.
QDate dataTestoImport(const QString& testo);

// The error of a value from an outside file that its column cannot take.
DbError valoreNonValido(const QString& campo, const QString& valore);
