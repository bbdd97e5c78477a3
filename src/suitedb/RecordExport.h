#pragma once

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"

#include <QString>

// Reads record codRec of XX_PAR_EXPORT into vettore (element n is campo_n): the table is
// created when missing and the record inserted with the values of predefinito, each step tried
// once and the record read again after it. false after the failure, reported.
bool apriRecordExport(ContestoSuite& contesto, const QString& codRec,
                      const VettoreParametri& predefinito, VettoreParametri& vettore);
