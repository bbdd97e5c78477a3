#pragma once

// The tests that keep an article, or one of its year stock rows, out of a parametric print.
// Each gives the skip flag: 0 the article (row) passes, 1 it is left out.

#include "hostdb/Esito.h"

#include <QSqlRecord>
#include <QtGlobal>

#include <optional>

namespace StampeParametriche {

struct ContestoStampa;

// The article row (MG_ARTBASE) against the article selections, first skip wins. A code with
// an apostrophe is added to Art_Scartati. An empty format, when a format is chosen, is stored
// as "0" in the host row and in articolo before it is compared. A value that cannot be read
// or stored, or a size that is no number, leaves the article out with the failure (esito
// Esito::kErroreDb, unreported).
Lettura<qint16> Filtra_Articoli(ContestoStampa& c, QSqlRecord& articolo);

// The stock row against Escludi_Art_Es_0: with it ticked, no row, a Null or a zero stock on
// hand is skipped.
qint16 Filtra_ConArt(const ContestoStampa& c, const std::optional<QSqlRecord>& conart);

} // namespace StampeParametriche
