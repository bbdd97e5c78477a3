#pragma once

#include "core/Arrotondamenti.h"

#include <QString>
#include <QTime>
#include <QtGlobal>

class Dialoghi;

// Dates, times and numbers as the suite stores, prints and puts into SQL text.
// Dates travel as "dd/mm/yyyy" (windows), "yyyymmdd" (comparing, sorting, period filters) and
// year-month-day with hyphens (SQL).

// Characters from the 1-based posizione, at most lunghezza of them; past the end gives "".
QString parte(const QString& testo, qsizetype posizione, qsizetype lunghezza);
// The text without leading and trailing blanks (spaces only, as the suite's texts use them).
QString senzaBlanchi(const QString& testo);
QString senzaBlanchiFinali(const QString& testo);
// As parte and senzaBlanchi, as views of the text; senzaBlanchiVista keeps the leading blanks
// when ancheIniziali is false.
QStringView parteVista(QStringView testo, qsizetype posizione, qsizetype lunghezza);
QStringView senzaBlanchiVista(QStringView testo, bool ancheIniziali = true);

// Error shown when a text cannot be read as a number.
inline constexpr int kErroreTipoNonCorrispondente = 13;
inline const QString kDescrizioneTipoNonCorrispondente = QStringLiteral("Tipo non corrispondente");

// The first "," of the text becomes "." (else the first ":"); changes the argument and returns it.
QString Converte_Virgola_in_Punto(QString& testo);

// "dd/mm/yyyy" as it goes inside the quotes of a SQL statement: "yyyy-mm-dd", or "dd-mm-yyyy"
// when Formato_Data is 1. Works on character positions only.
QString Formatta_Data_SQL(const QString& data, qint16 Formato_Data);

// Trims the argument and, for a two-digit year ("dd/mm/yy"), rewrites it as "dd/mm/20yy";
// returns "yyyymmdd".
QString RovesciaData(QString& data);
// The same on a copy: the text given stays as it is.
QString dataRovesciata(const QString& data);

// "yyyymmdd" as day, separator, month, separator, year (the last two digits when lunghezzaAnno
// is 2, else its first lunghezzaAnno characters).
QString Formatta_Data_da_AAAAMMGG(const QString& data, qint16 lunghezzaAnno,
                                  const QString& separatore);

// Pads the field with blanks to the smallest multiple of larghezza that holds it, stores it
// back and appends it to the line. A larghezza of 0 or less throws std::invalid_argument.
void Accoda_Campo_Riga(qint16 larghezza, QString& campo, QString& riga);

// Mode 0, before editing: "hh:mm" (or the current time when empty or "0000") becomes "hhmm".
// Mode 1, after typing: "930", "9,30", "08:00", "7"... become "hh:mm" (above 24:00 gives 01:00,
// minutes above 59 give 59). Other modes leave the text unchanged.
void Formatta_Ora(qint16 modo, QString& ora, const QTime& adesso = QTime::currentTime());

// One column of a printed line; the value receives the result too.
// tipo: 0 left, 1 right, 2 number with decimali decimals, 3 date from yyyymmdd,
// 4 date from ddmmyyyy, 5 whole number with leading zeros, other: the value trimmed.
// Kind 2 with decimali <= 0 sets tipo to 1 and writes the integer part of the value.
// Kind 2 always fills exactly larghezza characters: when the value does not fit even without
// thousands marks it is rounded to fewer decimals, and when its integer part does not fit the
// column is filled with "*".
// A value that is not a number (kinds 2 and 5) is reported through dialoghi and returned.
QString FormattaStringa(QString& valore, qint16& tipo, qint16 larghezza, qint16 decimali,
                        Dialoghi& dialoghi);
// Kind 2 (decimali > 0) of a finite number taken as it is rather than as text: what
// FormattaStringa writes for the number's text at fifteen significant digits.
QString colonnaNumericaDi(double numero, qint16 larghezza, qint16 decimali);
