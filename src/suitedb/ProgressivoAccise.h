#pragma once

// The excise register's progress row of XX_PRO_ACCISE ("ALCOAV", depot "000") as one value.
//
//   ProgressivoAccise p;
//   const qint16 esito = leggiProgressivoAccise(suite, p).esito; // 0 found, 1 missing, kErroreDb
//   p.valCauUltStampa = saldo;  scriviProgressivoAccise(suite, p);

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

inline const QString kRegistroAccise = QStringLiteral("ALCOAV");
inline const QString kDepositoAccise = QStringLiteral("000");

struct ProgressivoAccise {
    double valCauIniz = 0;      // initial guarantee deposit
    double valCauUltStampa = 0; // guarantee balance at the last final print
    qint32 prgRiga = 0;
    qint16 prgPag = 0;
    QDate datUltSt; // null: no final print yet

    bool operator==(const ProgressivoAccise&) const = default;
};

// Reads the row (Leggi_XX_PRO_ACCISE: a missing table is created). The value is left as it
// was unless the row is found; a failure comes back for the caller to report.
Lettura<bool> leggiProgressivoAccise(ContestoSuite& contesto, ProgressivoAccise& progressivo);
// Updates the row, inserting it when missing; the failure unreported.
DbError scriviProgressivoAccise(Db& azienda, const ProgressivoAccise& progressivo);
// Inserts the default row: zeros, no date, the reserved values Null; the failure unreported.
DbError inserisciProgressivoAccise(Db& azienda);
