#pragma once

// The opening of the cellar operation window, apart from the widget: the sector set-up, the
// records it reads ("009", "011"/"010", export "012" and "031") and what they give the window.
//
//   StatoQ_G_PROD stato;
//   impostaSettore(stato, contesto.tipoLavoro());
//   leggiRecordOlio(suite, contesto.parametriCondivisi(), stato);
//   if (!stato.vino()) {
//       const Lettura<ImpresaOlio> impresa = leggiImpresaOlio(suite, stato);
//       if (impresa.errore()) riporta(suite, impresa.fallimento);  ...
//   }
//
// Values go into the window's state; the texts the widget shows are returned, with the failure
// of a read for the window to show.

#include "cellar/validation/SettoreCantina.h"
#include "cellar/windows/StatoQ_G_PROD.h"
#include "core/DateVuote.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriExportOlio.h"
#include "suitedb/ParametriExportVino.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/ParametriOperazioniCantina.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

inline const QString kDidascaliaImpresa = QStringLiteral("Scelta Tipo Operazione per Impresa: ");
inline const QString kSalvaStampa = QStringLiteral("&Genera/Stampa Movimenti");
inline const QString kSalva = QStringLiteral("&Genera Movimenti");
inline const QString kDepositoIniziale = QStringLiteral("000");
inline const QString kParametriMancantiVino = QStringLiteral(
    "Mancano i parametri per la Gestione della Produzione settore Vino. Impossibile proseguire");

// The firm kinds of the oil sector, index 0 to 7 (Tp_Ditta).
const QStringList& tipiImpresa();

// Sector of a work mode ("00" wine, any other oil, "" included), the parameter record, the
// activity, the oil code groups and the wine product states.
void impostaSettore(StatoQ_G_PROD& stato, const QString& tipoLavoro);

// Record "009" into the window's array, inserted empty when missing; the run's oil density
// takes the record's. The decoded record, or the failure of the read or of the insert for the
// caller to report.
Lettura<ParametriOlio> leggiRecordOlio(ContestoSuite& suite, ParametriCondivisi& condivisi,
                                       StatoQ_G_PROD& stato);

// The oil values of record "009": excluded upload types, goods groups, last collars, flags.
void applicaParametriOlio(StatoQ_G_PROD& stato, const ParametriOlio& olio);

// Captions of Lb_Um(4) to Lb_Um(7) in the oil sector.
std::array<QString, 4> unitaContenitoriOlio(qint16 Vis_in_Kg, qint16 Vis_Lot_su_Cap);

// What export record "012" gives the oil window.
struct ImpresaOlio {
    QString Cod_Dep;
    qint16 Tipo_Impresa = 0;
    QString Frm_Car_Var; // header caption with the firm kind
};
ImpresaOlio impresaOlio(const ParametriExportOlio& export012);
// Reads "012" into the window's array (missing or unreadable: empty values) and sets
// Tipo_Impresa; the values come back with the failure of the read, when it failed.
Lettura<ImpresaOlio> leggiImpresaOlio(ContestoSuite& suite, StatoQ_G_PROD& stato);

// Wine record "011" (or the oil "010") read into the window's array: esito 0 found, 1 missing,
// kErroreDb with the failure for the caller to report.
Lettura<bool> leggiRecordOperazioni(ContestoSuite& suite, StatoQ_G_PROD& stato);

// Export record "031" read into the window's array; its goods group and subgroups go into
// Gruppi_Merce (missing or unreadable: empty). The failure of the read, for the caller to show.
std::optional<Fallimento> leggiGruppiVino(ContestoSuite& suite, StatoQ_G_PROD& stato);

// Caption of the save button.
QString didascaliaSalva(qint16 Attiva_Stampa_Doc);

// The working year at opening: the last year of the activity and its period; no message when
// the year has no row (the period boxes then stay empty).
struct EsercizioApertura {
    QString Anno_Sel;
    QString DT_2 = kMascheraDataVuota;
    QString DT_3 = kMascheraDataVuota;
    std::optional<Fallimento> fallimento; // the failed read, for the window to show
};
EsercizioApertura leggiEsercizioApertura(const ContestoHost& host, StatoQ_G_PROD& stato);
