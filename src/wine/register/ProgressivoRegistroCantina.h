#pragma once

// Progress, period and final marking of the cellar operations register, on values.
//
//   ProgressivoRegistro p;
//   Leggi_Progr_Registro(suite, 1, kRegistroCantina, deposito, anno, p);
//   if (auto inizio = Periodo_in_Stampa(p.Dt_Ult_St, DataIniSel, QDate::currentDate()))
//       TData->setText(*inizio);
//   if (auto nuovo = Aggiorna_Stato_Stampato(definitiva, riga.value("des_campo_libero6"), 1))
//       ...store *nuovo in the row...

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

inline const QString kRegistroCantina = QStringLiteral("RCOM");
// The register's position in the printed flags of a movement row.
inline constexpr qint16 kPosIndRegistroCantina = 1;
// The depot code of the progress row of a register of all depots.
inline const QString kDepositiTuttiCantina = QStringLiteral("999");

// Where the last final print ended.
struct ProgressivoRegistro {
    qint32 Ult_Riga_Def = 0;
    qint16 Ult_Pag_Def = 0;
    QString Dt_Ult_St; // "dd/mm/yyyy" or ""

    bool operator==(const ProgressivoRegistro&) const = default;
};

// Reads the progress row. A missing row gives 0, 0 and "" and, with crea 1, is inserted
// (Esito 0). Esito 0 found or created, 1 missing and not created, kErroreDb with the failure
// of the read (progressivo left as it was), of the table's creation or of the insert,
// unreported.
Lettura<bool> Leggi_Progr_Registro(ContestoSuite& contesto, qint16 crea, const QString& registro,
                                   const QString& deposito, qint16 anno,
                                   ProgressivoRegistro& progressivo);

// The proposed start date "dd/mm/yyyy": the day after the last final print, else 1 January of
// the current start date's year (dataIniSel yyyymmdd), else of oggi. The caller proposes
// nothing for the control print or a summary-only print.
QString Periodo_in_Stampa(const QString& dtUltSt, const QString& dataIniSel, const QDate& oggi);

// The fixed period of the control print, or the refusal.
struct PeriodoControllo {
    QString TData;     // "dd/mm/yyyy"
    QString TDataF;    // "dd/mm/yyyy"
    QString messaggio; // not empty: refused, focus to Tstampa_2
};
// From 1 January of annoSel to the last final print; refused without one. depositoSel is the
// whole entry of the depot list.
PeriodoControllo Controllo_x_St_Contr(const QString& annoSel, const QString& depositoSel,
                                      const QString& dtUltSt);

// The printed flags of a movement row with this register's mark, or nullopt when nothing
// changes (not a final print). Null becomes fifteen "0", a shorter value is padded with "0";
// the other positions stay.
std::optional<QString> Aggiorna_Stato_Stampato(bool definitiva, const QVariant& campo,
                                               qint16 posInd = kPosIndRegistroCantina);

// The position of the depot list entry whose first three characters are codice.
std::optional<int> Cerca_Deposito(const QStringList& voci, const QString& codice);
// The position whose linked customer code (Dep_Cli) is codice.
std::optional<int> Cerca_Deposito_da_Dep_Cli(const QStringList& depCli, const QString& codice);
