#pragma once

// The signs of a cause as a flag text whose position N belongs to field code N: "+" adds the
// row to that column, "-" subtracts it, anything else leaves the column alone.

#include "hostdb/ContestoHost.h"

#include <QString>
#include <QtGlobal>

namespace StampeParametriche {

inline constexpr int kLunghezzaFlagMagazzino = 93;
inline constexpr int kLunghezzaFlagOrdini = 92;
// Position of a stock cause's function code; the movement scan drops the rows of function "3".
inline constexpr int kPosizioneFunzioneCausale = 93;

// A stock cause of CA_CAUMAG: 0 found, 1 no such cause (flags all "0"), Esito::kErroreDb after
// the report (flags all "0").
qint16 Leggi_CA_CAUMAG(const ContestoHost& host, const QString& causale, QString& flag);
// An order cause of CA_CAUORD; a found cause has "+" at 44 to 49 whatever its columns.
qint16 Leggi_OR_CAUMAG(const ContestoHost& host, const QString& causale, QString& flag);

} // namespace StampeParametriche
