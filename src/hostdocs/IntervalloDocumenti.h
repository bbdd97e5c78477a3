#pragma once

// A range of document numbers with their series, as the selection boxes give it: the series
// compared as text, then the number as a whole number, so that 3 lies between 1 and 20 and
// A12 does not lie between A1 and A2.
//
//   IntervalloDocumenti r{.serieDa = "", .numeroDa = "1", .serieA = "", .numeroA = "20"};
//   r.comprende(" ", "3")   // true

#include <QString>
#include <QtGlobal>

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
