#pragma once

// The host's goods groups (MG_GRUMERC) and subgroups (MG_SGRUMERC).
//
//   const Lettura<QString> gruppo = Leggi_MG_GRUMERC(contesto, "VIN", kConDescrizione);
//   if (gruppo.trovato()) ... gruppo.valore ...

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>
#include <QtGlobal>

// Selector that asks the description too.
inline constexpr qint16 kConDescrizione = 1;

// Esito 0 the group exists, 1 it does not, Esito::kErroreDb with the failure, unreported. The
// value: with selector 1 the trimmed description (Null reads ""), else "".
Lettura<QString> Leggi_MG_GRUMERC(const ContestoHost& contesto, const QString& gruppo,
                                  qint16 selettore);
// The same for a subgroup of a group.
Lettura<QString> Leggi_MG_SGRUMERC(const ContestoHost& contesto, const QString& gruppo,
                                   const QString& sottogruppo, qint16 selettore);
