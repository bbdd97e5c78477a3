#pragma once

// The document-number range of the exports' filters: a document's series and number between a
// lower and an upper bound, both included. The series are compared as text, character code by
// character code (upper and lower case differ), and, when equal, the numbers as whole numbers,
// so that 3 lies between 1 and 20 and A12 does not lie between A1 and A2; an empty bound
// number counts as 0. A document number, or a bound number, that is no whole number lies
// outside every range.
//
//   if (nelIntervalloNumeri({"D", "125"}, {"D", "000001"}, {"D", "000200"})) ...
//   IntervalloDocumenti r{.serieDa = "", .numeroDa = "1", .serieA = "", .numeroA = "20"};
//   r.comprende(" ", "3")   // true

#include <QString>
#include <QtGlobal>

struct NumeroSerie {
    QString serie;  // as stored; Null and "" alike
    QString numero; // whole digits, leading zeros and blanks allowed
};

bool nelIntervalloNumeri(const NumeroSerie& documento, const NumeroSerie& da, const NumeroSerie& a);

// The range as the selection boxes of an export window give it, blanks around the series
// ignored.
struct IntervalloDocumenti {
    QString serieDa;
    QString numeroDa; // "" no range: every document is taken
    QString serieA;
    QString numeroA;

    bool attivo() const { return !numeroDa.trimmed().isEmpty(); }
    // Whether the document of that series and number (Des_Num_Doc as stored) lies in the range.
    bool comprende(const QString& serie, const QString& numero) const;
};

// The whole number of a document number text: its leading digits after blanks, 0 when none.
qint64 numeroDocumentoIntero(const QString& numero);
