#pragma once

// The progress of the oil register ("RCSO") for a depot and year, as the register window shows
// it, and the periods the window proposes from it.
//
//   const auto p = Olio::Leggi_Progr_Registro(suite, "000", 2025);  // created 0, 0 when missing
//   tData->setText(Olio::inizioProposto(p->data, DataIni, QDate::currentDate()));

#include "suitedb/ContestoSuite.h"

#include <QDate>
#include <QString>

#include <optional>

namespace Olio {

inline const QString kCodiceRegistroOlio = QStringLiteral("RCSO");

struct ProgressivoRegistroOlio {
    qint32 riga = 0;
    qint16 pagina = 0;
    QString data; // last final print "dd/mm/yyyy", "" when none

    bool operator==(const ProgressivoRegistroOlio&) const = default;
};

// The progress row of the depot and year; a missing row is inserted with 0, 0 and no date and
// taken so. nullopt after a database error, reported.
std::optional<ProgressivoRegistroOlio>
Leggi_Progr_Registro(ContestoSuite& contesto, const QString& deposito, qint16 esercizio);

// The start proposed after reading the progress: the day after the last final print; else
// 1 January of the year of dataIni (yyyymmdd) when there is one; else of today's year.
QString inizioProposto(const QString& dataUltimaStampa, const QString& dataIni, const QDate& oggi);

// The period of a control print ("Verifica"): 1 January of the year typed to the last final
// print, as shown in the date fields.
struct PeriodoControllo {
    QString TData;
    QString TDataF;
};

// nullopt when there is no last final print.
std::optional<PeriodoControllo> periodoControllo(const QString& dataUltimaStampa,
                                                 const QString& annoSel);

// The message of a control print without a final print of the depot and year.
QString messaggioSenzaStampaDefinitiva(const QString& annoSel, const QString& voceDeposito);

} // namespace Olio
