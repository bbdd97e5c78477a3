#pragma once

// The columns of a printed line appended to the line itself, with no string made per column:
// the same characters FormattaStringa gives, for the lines of many rows.
//
//   QString linea;
//   linea.reserve(200);
//   accodaTesto(linea, cliente, 0, 30);        // kind 0, left
//   accodaIntero(linea, 1250, 10, 2);          // kind 2 of a whole number: "  1.250,00"

#include <QChar>
#include <QString>
#include <QStringView>

// Kinds 0 (left) and 1 (right): the text, without its blanks at the end (and, kind 1, at the
// start), aligned in larghezza characters and cut to them; then `dopo`, unless it is QChar().
void accodaTesto(QString& linea, QStringView testo, qint16 tipo, qsizetype larghezza,
                 QChar dopo = QChar());

// Kind 2 with decimali > 0 of a whole number (below 1e15 in magnitude): thousands marks when
// they fit, else fewer decimals, else "*" in every place.
void accodaIntero(QString& linea, qint64 intero, qsizetype larghezza, int decimali);

// Kind 2 with decimali > 0 of a finite number taken as it is: the column colonnaNumericaDi
// gives, written from its digits when the number has no more decimals than the column shows.
void accodaNumero(QString& linea, double numero, qsizetype larghezza, int decimali);
