#pragma once

// The document-number range of the exports' filters: a document's series and number between
// a lower and an upper bound, both included.
//
//   if (nelIntervalloNumeri({"D", "125"}, {"D", "000001"}, {"D", "000200"})) ...

#include <QString>

struct NumeroSerie {
    QString serie;  // as stored; Null and "" alike
    QString numero; // whole digits, leading zeros and blanks allowed
};

// The series are compared as text, character code by character code (upper and lower case
// differ), and, when equal, the numbers as whole numbers; an empty bound number counts as 0.
// A document number, or a bound number, that is no whole number lies outside every range.
bool nelIntervalloNumeri(const NumeroSerie& documento, const NumeroSerie& da, const NumeroSerie& a);
