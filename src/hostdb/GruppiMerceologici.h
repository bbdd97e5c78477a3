#pragma once

// The host's goods groups (MG_GRUMERC) and subgroups (MG_SGRUMERC).
//
//   QString descrizione;
//   if (Leggi_MG_GRUMERC(contesto, "VIN", kConDescrizione, descrizione) == 0) ...

#include "hostdb/ContestoHost.h"

#include <QString>
#include <QtGlobal>

// Selector that asks the description too.
inline constexpr qint16 kConDescrizione = 1;

// 0 the group exists, 1 it does not, Esito::kErroreDb after the report. descrizione becomes
// "" first, then with selector 1 the trimmed description (Null reads "").
qint16 Leggi_MG_GRUMERC(const ContestoHost& contesto, const QString& gruppo, qint16 selettore,
                        QString& descrizione);
// The same for a subgroup of a group.
qint16 Leggi_MG_SGRUMERC(const ContestoHost& contesto, const QString& gruppo,
                         const QString& sottogruppo, qint16 selettore, QString& descrizione);
