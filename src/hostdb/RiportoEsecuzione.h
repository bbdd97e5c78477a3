#pragma once

#include "platform/DbError.h"
#include "platform/Dialoghi.h"

#include <QString>

// The report of the runs that number their stages: "Si è verificato l'errore " + number + "-"
// + description + line break + "nella esecuzione del comando alla riga " + stage.
QString testoErroreEsecuzione(const QString& numero, const QString& descrizione, int riga);

void erroreEsecuzione(Dialoghi& dialoghi, const DbError& errore, int riga,
                      const QString& titolo = Dialoghi::kTitoloPredefinito);
