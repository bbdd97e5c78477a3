#pragma once

#include "hostdb/Esito.h"
#include "platform/Db.h"

#include <QString>

class Dialoghi;
struct StatoSuite;

// The caption and help text of one free field of a host table (TS_CAMPILIBERI of qSYS).
struct DidascaliaCampo {
    QString codTabella;
    QString codCampo;
    QString desDatabase; // "AZI_" or "COM_" + the company code
    QString desLabel;
    QString desHelp;
};

// The database text under which a caption is kept: the company database's name when the
// company and the common archives are one database, else the text given.
QString databaseDidascalia(const QString& desDatabase, const QString& nomeDbAzienda,
                           const QString& nomeDbComune);

// Adds the caption row on an open connection to the system database. The error unreported (a
// row already there among them), for the caller to report under kRoutineScrivi_TS_CAMPILIBERI.
inline const QString kRoutineScrivi_TS_CAMPILIBERI = QStringLiteral("Scrivi_TS_CAMPILIBERI");
DbError scriviDidascalia(Db& sistema, const QString& nomeDbAzienda, const QString& nomeDbComune,
                         const DidascaliaCampo& didascalia);

// Scrivi_TS_CAMPILIBERI: adds the row on the third connection on qSYS (an open one is used and
// left open; else it is opened and closed here). true written; Esito 1 when qSYS could not be
// opened (the opener has told the user); the write's failure given back, unreported.
Lettura<bool> Scrivi_TS_CAMPILIBERI(StatoSuite& stato, const DidascaliaCampo& didascalia);
