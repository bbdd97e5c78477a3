#pragma once

// The oil register's progress row (XX_PRO_REGLUTEM, register "RCSO") as the register window
// shows it, and the start of the period it proposes.

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QDate>
#include <QString>

namespace Olio {

// The oil register's progress row.
inline const QString kRegistroOlio = QStringLiteral("RCSO");

// Register progress as the window shows it.
struct ProgressivoOlio {
    qint32 UltRiga = 0;
    qint16 UltPag = 0;
    QString Dt_Ult_St; // "dd/mm/yyyy", "" before the first final print

    bool operator==(const ProgressivoOlio&) const = default;
};

// Reads the progress row of the register, depot and year; a missing row is created with 0, 0
// and no date. Found when done; kErroreDb with the failure, unreported; 2 when the missing
// table could not be made (reported by its creator).
Lettura<ProgressivoOlio> Leggi_Progr_Registro(ContestoSuite& contesto, const QString& reg,
                                              const QString& dep, qint16 es);

// The start of the period after a progress read: the day after the last final print; else
// 1 January of the year of dataIni (yyyymmdd) when there is one; else 1 January of oggi's year.
// "dd/mm/yyyy".
QString inizioProposto(const ProgressivoOlio& progressivo, const QString& dataIni,
                       const QDate& oggi);

} // namespace Olio
