#pragma once

// What the register windows do with the text of a date box, read as CampoData::dataDelTesto
// reads it (dd/mm/yyyy or dd/mm/yy, blanks ignored).

#include "core/RegoleUscita.h"

#include <QDate>
#include <QString>

class CampoData;

// How the windows, registers and files write a date for the user.
inline const QString kFormatoDataGgMmAaaa = QStringLiteral("dd/MM/yyyy");

// yyyymmdd of a date; "" when Null.
QString aaaammggDellaData(const QDate& data);

// dd/MM/yyyy of a date (kFormatoDataGgMmAaaa); "" when Null.
QString ggmmaaaaDellaData(const QDate& data);

// yyyymmdd of the date the text holds; "" when it holds none.
QString aaaammggDelTesto(const QString& testo);

// The box rewritten as dd/mm/yyyy when it holds a date; any other text stays as typed.
void riscriviData(CampoData& campo);

// The leaving rule of a date box: a date typed as d/m/yyyy comes back as dd/mm/yyyy; any other
// text stays as typed.
EsitoRegola uscitaData(const CampoData& campo);
