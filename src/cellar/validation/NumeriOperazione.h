#pragma once

// The quantities and prices of the cellar operation window as numbers: texts read with the
// Italian settings ("1.250,5"), an empty field counting 0.
//
//   const auto q = numeroCampo(op.telai[0].Qta); // nullopt: not a number
//   if (q && *q == 0) ...                        // "", "0", "0,00" are all zero
//   op.telai[0].Qta = testoQuantitaOperazione(somma);      // "12,5"

#include <QString>

#include <optional>

// The value of a quantity or price field: 0 for a blank text, nullopt when it is not a number.
std::optional<double> numeroCampo(const QString& testo);

// A computed quantity (a sum or a difference of typed ones) without the binary remainders of
// the arithmetic: rounded to six decimals.
double quantitaCalcolata(double valore);

// A quantity as the window shows it: decimal comma, no thousands marks ("20", "12,5").
QString testoQuantitaOperazione(double valore);

// The refusal of a field that cannot be read as a number, naming it.
QString messaggioNumeroNonValido(const QString& nomeCampo);
