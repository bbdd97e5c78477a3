#pragma once

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QString>

#include <array>

// The fields of a storage vessel or silo of XX_TAB_RECIPIENTI as its reader hands them out.
struct RecordRecipiente {
    QString Des_Rec;
    QString Ubi_Rec;
    QString Qta_Rec; // capacity as text, decimal comma
    QString Tip_Rec;
    QString Con_Rec;
    QString For_Rec;
    QString Dat_Rec; // "dd/mm/yyyy"
    QString NDoc_Rec;
    QString Nota_Rec;
    QString Id_Cantina;
    QString Obs_Rec; // "dd/mm/yyyy"
    double Clib2_Rec = 0;
    QString Clib1_Rec;
    QString Ori_Olio_Rec;
};

// A handheld terminal of XX_TAB_TERMINALI. lista1: om_im_20, om_im_10, om_im_04, om_to_20,
// om_to_10, om_to_04, alfa_1, alfa_2, nddt_1, nddt_2; lista2: obs_ter, dt_1, dt_2.
struct RecordTerminale {
    QString cod_dep_ter;
    QString targa_ter;
    QString cod_ven_ter;
    QString nome_ven_ter;
    QString new_cli_ter;
    std::array<QString, 10> lista1;
    std::array<QString, 3> lista2;
};

// One vessel: texts trimmed, a Null column leaving its field as passed, except Clib2_Rec (0),
// Clib1_Rec ("0") and Ori_Olio_Rec ("") which are not trimmed. On a vessel table that lacks
// Ori_Olio_Rec the first read of an existing vessel adds it (varchar(15)). No row: Esito 1
// and nothing changed. The failure for the caller to report.
Lettura<bool> Leggi_Leggi_XX_TAB_RECIPIENTI(ContestoSuite& contesto, const QString& codRec,
                                            RecordRecipiente& recipiente);

// Mode 0: the label of the vessel type ("Vasca Acciaio"...); mode 1: its oil origin as
// stored; any other mode "". The text is "" first. The failure for the caller to report.
Lettura<bool> Leggi_ID_XX_TAB_RECIPIENTI(ContestoSuite& contesto, qint16 modo,
                                         const QString& codRec, QString& testo);
// The label of a vessel type code, exact match.
QString etichettaTipoRecipiente(const QString& tipRec);

// One column of an oil origin, by selector (1 Des_Ori, 2 Obs_Ori, 3 Tp_Ori, 4 Ex_Ori,
// 5 Sp_Ori, 6 Tp_Lav, 7 Fl_Bio, 8 macro-area followed by "B" when organic), trimmed, ""
// when Null or for another selector. The failure for the caller to report.
Lettura<bool> Leggi_XX_TAB_ORIGINE(ContestoSuite& contesto, const QString& codOri, qint16 selettore,
                                   QString& valore);

// One terminal: texts trimmed, a Null column leaving its field as passed. No row: Esito 1.
// The failure for the caller to report.
Lettura<bool> Leggi_Leggi_XX_TAB_TERMINALI(ContestoSuite& contesto, const QString& codTer,
                                           RecordTerminale& terminale);

// The excise rate in force on a date (eight digits year-month-day) for a country and wine
// type: the one of the latest decree not after the date, dates before 2009 read as
// 1 January 2009. Esito 1 and 0 when no decree applies; kTabellaAcciseMancante and 0 when
// XX_TAB_ACCISE_2 does not exist (the caller shows mostraTabellaAcciseMancante); else the
// failure for the caller to report.
inline constexpr qint16 kTabellaAcciseMancante = 2;
Lettura<double> Leggi_ID_XX_TAB_ACCISE(ContestoSuite& contesto, const QString& codNaz,
                                       const QString& tpVino, const QString& data);

inline const QString kMessaggioTabellaAcciseMancante = QStringLiteral(
    "Attenzione, la tabella XX_TAB_ACCISE_2 non esiste. Da menu principale lanciare <Tabella "
    "Accise Vini Tranquilli e Frizzanti>");
// The message of a missing XX_TAB_ACCISE_2, shown once the company's transaction has ended.
void mostraTabellaAcciseMancante(ContestoSuite& contesto);
