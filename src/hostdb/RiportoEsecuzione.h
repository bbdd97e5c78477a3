#pragma once

#include "platform/DbError.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"

#include <QString>

struct ContestoHost;

// The report of the runs that number their stages (Fallimento::diEsecuzione), through riporta.
void erroreEsecuzione(Dialoghi& dialoghi, const DbError& errore, int riga,
                      const QString& titolo = Dialoghi::kTitoloPredefinito);
// The same for a file that could not be read or written: the system's number and text.
void erroreEsecuzione(Dialoghi& dialoghi, const ErroreFile& errore, int riga,
                      const QString& titolo = Dialoghi::kTitoloPredefinito);
// The same for a database error of a run on the host tables: inside a transaction it is
// shown after the rollback (see riporta, platform/RiportoFallimenti.h).
void erroreEsecuzione(const ContestoHost& contesto, const DbError& errore, int riga,
                      const QString& titolo = Dialoghi::kTitoloPredefinito);
