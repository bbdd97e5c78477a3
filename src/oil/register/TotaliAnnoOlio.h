#pragma once

// The year totals of the oil origins per depot (XX_PRO_CATOLIO): one value of a row; the
// write of a row is the suite table's own.

#include "platform/Fallimento.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ProgressiviOlio.h"

#include <QString>

#include <optional>

namespace Olio {

struct ValoreTotaleOlio {
    qint16 Salta = 0;  // 0 read; 1 no row, Null or empty; 2 the column does not exist
    QString testo;     // ids 1 and 2: the column as trimmed text
    double numero = 0; // ids 3 to 8 and 11 to 13 unrounded, 9, 10 and 14 rounded to 2 decimals
    std::optional<Fallimento> fallimento; // a database error, for the caller to show
};

// Id 1 cod_dep, 2 num_esercizio, 3-8 and 11-13 the quantity columns, 9, 10, 14 the bulk,
// packaged and olive balances; any other id reads nothing. Shows nothing.
ValoreTotaleOlio Leggi_XX_PRO_CATOLIO(ContestoSuite& contesto, const QString& categ,
                                      const QString& dep, qint16 es, qint16 idCampo);

using ProgressiviOlio::kAggiornaTotali;
using ProgressiviOlio::kInserisciTotali;
using ProgressiviOlio::kRoutineScriveCatOlio;
using ProgressiviOlio::QuantitaTotaliOlio;
using ProgressiviOlio::Scrive_su_XX_PRO_CATOLIO;

} // namespace Olio
