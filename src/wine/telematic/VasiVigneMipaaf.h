#pragma once
// The vessels file VASI_VINARI and the vineyards file VIGNE: the wine vessels in use and the
// vineyards of the MIPAAF table "012", each written once for every establishment of the run.
//
//   Esamina_Record(suite, parametri, {"IT001", "IT002"}, uscita);
//   Esporta_Vine(suite, parametri, {"IT001", "IT002"}, uscita);

#include "suitedb/ContestoSuite.h"
#include "wine/telematic/ParametriFileMipaaf.h"
#include "wine/telematic/RecordMipaaf.h"

#include <QString>
#include <QStringList>

// The vessels of the wine sector not obsolete, per establishment in order, each in code
// order; the warnings of a vessel (no type, no capacity) once per call, in the run log. false
// after a database failure (reported).
bool Esamina_Record(ContestoSuite suite, const ParametriFileMipaaf& parametri,
                    const QStringList& stabilimenti, UscitaExportMipaaf& uscita);
// The vineyards, per establishment in order, each in code order. false after a database
// failure (reported).
bool Esporta_Vine(ContestoSuite suite, const ParametriFileMipaaf& parametri,
                  const QStringList& stabilimenti, UscitaExportMipaaf& uscita);
