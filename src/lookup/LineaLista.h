#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

// The conventions of the lines of the lookup list: fixed-width columns, plain text of numbers
// and dates, and the slots in which some requests pack their codes.
namespace LineaLista {

// The value left-aligned, padded with blanks or cut to exactly larghezza characters.
QString fisso(const QString& valore, int larghezza);
// Blanks followed by the value, cut from the right to larghezza characters.
QString destra(const QString& valore, int larghezza);

// A number in plain text: digits, no thousands separator, the given decimal separator only
// when there is a fraction. Null gives "".
QString numero(const QVariant& valore, QChar separatoreDecimale);
// A date as "dd/mm/yyyy"; Null gives "".
QString data(const QVariant& valore);

// The text cut into slots of larghezza characters; the last one may be shorter.
QStringList slot(const QString& testo, int larghezza);

// LIKE patterns (with ESCAPE '\') that match the text literally: a prefix, a piece anywhere.
QString modelloPrefisso(const QString& testo);
QString modelloContiene(const QString& testo);
inline const QString kEscapeLike = QStringLiteral(" ESCAPE '\\'");

} // namespace LineaLista

// What callers cut out of a chosen line: the code before the first "|" without its blanks,
// and the description from the second character after that "|" (a line without "|" gives
// the whole line trimmed, and no description).
QString codiceDaLinea(const QString& linea);
QString descrizioneDaLinea(const QString& linea);
