#pragma once

// The year totals of the oil origins per depot (XX_PRO_CATOLIO, key cod_cat, cod_dep and
// num_esercizio): its quantity columns and the one writer of its rows.

#include "hostdb/Esito.h"
#include "platform/Db.h"

#include <QString>

#include <array>

namespace ProgressiviOlio {

// The quantity columns: loads, unloads and waste of bulk oil, of packaged oil, of olives.
const std::array<QString, 9>& colonneQuantita();

// The nine quantities in the order of colonneQuantita().
using QuantitaTotaliOlio = std::array<double, 9>;
inline constexpr qint16 kInserisciTotali = 0;
inline constexpr qint16 kAggiornaTotali = 1;

// Sets the quantities of the key's row: not found (false) when the key has none. The failure
// under kRoutineScriveCatOlio, unreported.
inline const QString kRoutineScriveCatOlio = QStringLiteral("Scrive_su_XX_PRO_CATOLIO");
Lettura<bool> Aggiorna_XX_PRO_CATOLIO(Db& azienda, const QString& cod, const QString& dep,
                                      qint32 es, const QuantitaTotaliOlio& quantita);

// Mode 0 inserts the row; any other mode updates it, inserting it when the key has none.
// The failure unreported, for the caller to report under kRoutineScriveCatOlio.
DbError Scrive_su_XX_PRO_CATOLIO(Db& azienda, qint16 uA, const QString& cod, const QString& dep,
                                 qint32 es, const QuantitaTotaliOlio& quantita);

} // namespace ProgressiviOlio
