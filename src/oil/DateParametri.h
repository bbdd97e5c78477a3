#pragma once

#include <QString>

// "00/00/0000": the date of a parameter record that holds none.
inline const QString kDataParametriVuota = QStringLiteral("00/00/0000");

// A date box as the parameter windows leave it: the empty mask or blanks give
// kDataParametriVuota, a date is written "dd/mm/yyyy", any other text stays as it is.
QString dataParametri(const QString& testo);
