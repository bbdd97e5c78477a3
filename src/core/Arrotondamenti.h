#pragma once

// The roundings of amounts, with no widget in them.

#include <QString>

// The value with at most two decimals, a half rounded away from zero (2.345 -> 2.35,
// -2.346 -> -2.35). Below 0.005 in magnitude, and for a value that is not finite, 0.
double Arrotonda_Due_Decimali(double valore);

// |valore| rounded to the given decimals, a half away from zero, read at 15 significant digits
// (so 1.005 is 1.01): plain digits, "." before the decimals, at least one integer digit.
QString cifreArrotondate(double valore, int decimali);
