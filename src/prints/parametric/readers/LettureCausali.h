#pragma once

// The signs of a cause as a flag text whose position N belongs to field code N: "+" adds the
// row to that column, "-" subtracts it, anything else leaves the column alone.

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>
#include <QtGlobal>

namespace StampeParametriche {

inline constexpr int kLunghezzaFlagMagazzino = 93;
inline constexpr int kLunghezzaFlagOrdini = 92;
// Position of a stock cause's function code; the movement scan drops the rows of function "3".
inline constexpr int kPosizioneFunzioneCausale = 93;

// The flags of a stock cause of CA_CAUMAG: 0 found, 1 no such cause (flags all "0"),
// Esito::kErroreDb with the failure, unreported (flags all "0").
Lettura<QString> Leggi_CA_CAUMAG(const ContestoHost& host, const QString& causale);
// An order cause of CA_CAUORD; a found cause has "+" at 44 to 49 whatever its columns.
Lettura<QString> Leggi_OR_CAUMAG(const ContestoHost& host, const QString& causale);

} // namespace StampeParametriche
