#pragma once

// Whether a numbered field of the MIPAAF operation record is mandatory for an operation code.
//
//   const auto f = Leggi_Campi_Obbligatori_Mipaaf(contestoSuite(host), "APRT", 7);
//   if (!f.errore()) obbligo = f.valore; // obbligo[0] first sign, obbligo[1] second sign

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The flags of field n (1-32) for the first and the second character of the code's sign: the
// digits at positions n and n + 40 of the mask (Des_Tab2 of table "001"); 0 past its end or
// when the code has no row. Esito::kErroreDb with the failure, unreported: the caller keeps its
// flags.
Lettura<std::array<qint16, 2>> Leggi_Campi_Obbligatori_Mipaaf(ContestoSuite& contesto,
                                                              const QString& codice, qint16 n);
