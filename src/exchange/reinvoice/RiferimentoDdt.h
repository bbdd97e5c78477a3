#pragma once

// The DDT that a description row of a deferred invoice names: after the prefix (any case),
// the number, "/" and the series or "Serie=" and the series, then "del" and the date.
//
//   auto r = Rifatturazione::leggiRiferimentoDdt("D", "Da DDT 123/A del 01/02/15", "Da DDT");
//   // r->numero "123", r->serie "A", r->data "01/02/2015", r->chiaveData "20150201"

#include <QString>

#include <optional>

namespace Rifatturazione {

struct RiferimentoDdt {
    QString numero;
    QString serie;      // "" when the row names none
    QString data;       // dd/mm/yyyy, a two-digit year taken in the 2000s
    QString chiaveData; // yyyymmdd
};

// nullopt when the row is no description row, does not begin with the prefix (an empty prefix
// begins every row) or follows the pattern only in part.
std::optional<RiferimentoDdt>
leggiRiferimentoDdt(const QString& tipoRiga, const QString& descrizione, const QString& prefisso);

} // namespace Rifatturazione
