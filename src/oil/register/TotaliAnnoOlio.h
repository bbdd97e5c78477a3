#pragma once

// The year totals of the oil origins per depot (XX_PRO_CATOLIO): one value of a row, and the
// write of a row.

#include "suitedb/ContestoSuite.h"

#include <QString>

#include <array>

namespace Olio {

struct ValoreTotaleOlio {
    qint16 Salta = 0;    // 0 read; 1 no row, Null or empty; 2 the column does not exist
    QString testo;       // ids 1 and 2: the column as trimmed text
    double numero = 0;   // ids 3 to 8 and 11 to 13 unrounded, 9, 10 and 14 rounded to 2 decimals
    bool errore = false; // a database error, reported
};

// Id 1 cod_dep, 2 num_esercizio, 3-8 and 11-13 the quantity columns, 9, 10, 14 the bulk,
// packaged and olive balances; any other id reads nothing.
ValoreTotaleOlio Leggi_XX_PRO_CATOLIO(ContestoSuite& contesto, const QString& categ,
                                      const QString& dep, qint16 es, qint16 idCampo);

// The nine quantities in the order of the value columns of tabellaTotali(8): loads, unloads
// and waste of bulk oil, of packaged oil, of olives.
using QuantitaTotaliOlio = std::array<double, 9>;
inline constexpr qint16 kInserisciTotali = 0;
inline constexpr qint16 kAggiornaTotali = 1;

// Mode 0 inserts the row; any other mode updates it, inserting it when the key has none.
// The failure unreported, for the caller to report under kRoutineScriveCatOlio.
inline const QString kRoutineScriveCatOlio = QStringLiteral("Scrive_su_XX_PRO_CATOLIO");
DbError Scrive_su_XX_PRO_CATOLIO(Db& azienda, qint16 uA, const QString& cod, const QString& dep,
                                 qint16 es, const QuantitaTotaliOlio& quantita);

} // namespace Olio
