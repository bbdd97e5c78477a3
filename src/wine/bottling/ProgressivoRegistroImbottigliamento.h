#pragma once

// Progress, period, status text and printed mark of the bottling register, on values; the
// window shows what they give.
//
//   Imbottigliamento::Progressivo p;
//   Imbottigliamento::Leggi_Progr_Registro(suite, 1, deposito, anno, p);
//   TData->setText(Imbottigliamento::Inizio_Proposto(p.Dt_Ult_St, DataIniSel, oggi));
//   if (!Imbottigliamento::stampato(riga.value("des_campo_libero6"))) ...

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Imbottigliamento {

inline const QString kRegistro = QStringLiteral("RIMB");
// The progress row of the single register of all depots.
inline const QString kTuttiDepositi = QStringLiteral("999");
// The register's position in the printed flags of a movement row.
inline constexpr qint16 kPosInd = 2;

// Where the last final print ended.
struct Progressivo {
    qint32 Ult_Riga_Def = 0;
    qint16 Ult_Pag_Def = 0;
    QString Dt_Ult_St; // "dd/mm/yyyy" or ""

    bool operator==(const Progressivo&) const = default;
};

// The depots of the register: those of MG_DEPOSITI with ind_tipodep 0, in code order, each
// "code - description". A failure comes back with the list empty, unreported.
Lettura<QStringList> Leggi_Lista_MG_DEPOSITI(ContestoSuite& contesto);

// Reads the progress row of the register, depot and year. A missing row gives 0, 0 and ""
// and, with crea 1, is inserted with them (Esito 0). Esito 0 found or created, 1 missing,
// kErroreDb with the failure of the read (progressivo left as it was), of the table's creation
// or of the insert, unreported.
Lettura<bool> Leggi_Progr_Registro(ContestoSuite& contesto, qint16 crea, const QString& deposito,
                                   qint16 anno, Progressivo& progressivo);

// The start proposed after reading the progress ("dd/mm/yyyy"): the day after the last final
// print, else 1 January of the year of dataIniSel (yyyymmdd), else of oggi.
QString Inizio_Proposto(const QString& dtUltSt, const QString& dataIniSel, const QDate& oggi);

// The fixed period of the control print, or its refusal.
struct PeriodoControllo {
    QString TData;     // "dd/mm/yyyy"
    QString TDataF;    // "dd/mm/yyyy"
    QString messaggio; // not empty: refused
};
// From 1 January of annoSel to the last final print; refused without one. deposito is the
// depot code of the progress row.
PeriodoControllo Controllo_x_St_Contr(const QString& annoSel, const QString& deposito,
                                      const QString& dtUltSt);

// The status text of a movement row: "Esame Movimento ART1 n.doc. 120/A del 15/03/2024".
struct RigaPannelloImb {
    QString ind_tiporiga; // "A" an article row, anything else a comment row
    QString Cod_Art;
    QVariant Des_Num_Doc;   // of the movement head
    QVariant sig_serie_doc; // of the movement head
    QVariant Dat_Doc;       // of the movement head
};
QString Prepara_Riga_Pannello(const RigaPannelloImb& riga);

// The register's character of the printed flags: a Null or short text completed with "0", a
// non-digit read as "0".
QChar Stato_Stampato(const QVariant& flags);
// Printed by a final print of this register.
inline bool stampato(const QVariant& flags) {
    return Stato_Stampato(flags) != u'0';
}
// The flags with this register's mark; the other positions stay.
QString Aggiorna_Stato_Stampato(const QVariant& flags);

} // namespace Imbottigliamento
