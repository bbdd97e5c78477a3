#pragma once

#include "hostdb/ContestoHost.h"

#include <QSqlRecord>
#include <QString>

#include <optional>

// The row of a combined nomenclature code (CA_NOMEN_COMB): cod_nomen_comb, des_nomen_comb and
// des_unimis_supp, on the common archives; nullopt when the code is missing. The readers with
// selectors of their own decode it.
Lettura<QSqlRecord> rigaCA_NOMEN_COMB(const ContestoHost& contesto, const QString& routine,
                                      const QString& codice);
