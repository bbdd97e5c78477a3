#pragma once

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

// Adds the caption row on an open connection to the system database. 0 written;
// Esito::kErroreDb after the reported error (a row already there among them).
qint16 scriviDidascalia(Db& sistema, Dialoghi& dialoghi, const QString& nomeDbAzienda,
                        const QString& nomeDbComune, const DidascaliaCampo& didascalia);

// Scrivi_TS_CAMPILIBERI: adds the row on the third connection on qSYS (an open one is used and
// left open; else it is opened and closed here).
qint16 Scrivi_TS_CAMPILIBERI(StatoSuite& stato, const DidascaliaCampo& didascalia);
