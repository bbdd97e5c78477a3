#pragma once

// The field forms of the re-invoicing file: a number's decimal text with its decimals cut
// (never rounded) by Formatta_Val_Campo, and the three alignments.
//
//   Rifatturazione::zeriDestra("-1250", 8)          // "000-1250"
//   Rifatturazione::Formatta_Val_Campo(1, 2, "7")   // "7,00"

#include <QString>

namespace Rifatturazione {

// The decimal text of a number with tp 0 its digits and nd decimals run together, with tp 1 a
// comma before the nd decimals; the further decimals are dropped. An empty text stays empty,
// another tp gives "".
QString Formatta_Val_Campo(int tp, int nd, const QString& x);

// Right-aligned and zero-filled; a longer value keeps its last characters.
QString zeriDestra(const QString& valore, int larghezza);
// Right-aligned and blank-filled; a longer value keeps its last characters.
QString spaziDestra(const QString& valore, int larghezza);
// Left-aligned and blank-filled; a longer value keeps its first characters.
QString spaziSinistra(const QString& valore, int larghezza);

// A "dd/mm/yyyy" date as yymmdd.
QString aaMmGg(const QString& data);

} // namespace Rifatturazione
