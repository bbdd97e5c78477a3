#pragma once

// Upgrade of the text columns that older databases declared narrower than the suite's schema.
//
//   Allarga_Segno_Opz(suite);  // XX_TAB_MIPAAF.Segno_Opz to the schema's width, once

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QString>
#include <QtGlobal>

inline constexpr qint16 kColonnaGiaLarga = 0;
inline constexpr qint16 kColonnaAllargata = 1;
inline constexpr qint16 kAllargamentoFallito = 2;

// The declared width of a text column: Esito 0 with the width, 1 when the column is missing,
// the failure under routine.
Lettura<int> larghezzaColonna(ContestoSuite& contesto, const QString& tabella,
                              const QString& colonna, const QString& routine);

// Widens a text column of a suite table to the width the schema gives it, when the database
// declares it narrower: on SQL Server by altering the column, on the embedded engine by
// rebuilding the table from the schema in one transaction, rows, key and other columns kept.
// true when widened, false when there was nothing to do (or the column is missing); a failure
// under routine, unreported.
Lettura<bool> allargaColonnaSuite(Db& db, const QString& tabella, const QString& colonna,
                                  const QString& routine);

// The sign of the MIPAAF operation codes: varchar(5). kColonnaGiaLarga, kColonnaAllargata, or
// kAllargamentoFallito with the failure, for the caller to report.
Lettura<qint16> Allarga_Segno_Opz(ContestoSuite& contesto);
