#pragma once
// The vessels file VASI_VINARI and the vineyards file VIGNE: the wine vessels in use and the
// vineyards of the MIPAAF table "012", each written once for every establishment of the run.
//
//   Esamina_Record(suite, parametri, {"IT001", "IT002"}, uscita);
//   Esporta_Vine(suite, parametri, {"IT001", "IT002"}, uscita);

#include "platform/Fallimento.h"
#include "suitedb/ContestoSuite.h"
#include "wine/telematic/ParametriFileMipaaf.h"
#include "wine/telematic/RecordMipaaf.h"

#include <QString>
#include <QStringList>

#include <optional>

// The vessels of the wine sector not obsolete, per establishment in order, each in code
// order; the warnings of a vessel (no type, no capacity) once per call, in the run log. A
// database failure is given back, unreported; a record the file refused is told.
std::optional<Fallimento> Esamina_Record(ContestoSuite suite, const ParametriFileMipaaf& parametri,
                                         const QStringList& stabilimenti,
                                         UscitaExportMipaaf& uscita);
// The vineyards, per establishment in order, each in code order. The same for a failure.
std::optional<Fallimento> Esporta_Vine(ContestoSuite suite, const ParametriFileMipaaf& parametri,
                                       const QStringList& stabilimenti, UscitaExportMipaaf& uscita);
