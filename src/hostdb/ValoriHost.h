#pragma once

#include "hostdb/Esito.h"
#include "platform/Db.h"

#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// The text forms in which the readers hand out the host's column values.
namespace ValoriHost {

bool nullo(const QVariant& valore);
// The value as stored, a Null column as an invalid QVariant.
QVariant comeMemorizzato(const QVariant& valore);
// The text as a value to write: "" goes as Null.
QVariant nulloSeVuoto(const QString& testo);
// Blanks (spaces) removed at both ends.
QString taglia(const QString& testo);
// Characters from the 1-based posizione, at most lunghezza of them; past the end gives "".
QString parte(const QString& testo, qsizetype posizione, qsizetype lunghezza = -1);
// A number as plain decimal text with a decimal comma and no thousands marks ("12,5"): up to
// fifteen significant digits, never an exponent ("0,00005", "1000000000000000").
QString testoNumero(double numero);
// Text form of any column: numbers as above, dates "dd/mm/yyyy", text as stored, Null "".
QString testoItaliano(const QVariant& valore);
// A date column as "dd/mm/yyyy"; "" for Null.
QString testoData(const QVariant& valore);
// The number at the start of a text ("." decimal mark, blanks skipped), 0 when none.
double numeroIniziale(const QString& testo);
// At most two decimals, a half rounded away from zero.
double arrotondaDueDecimali(double valore);
// The text cut or padded with blanks to larghezza characters.
inline QString inColonnaFissa(const QString& testo, qsizetype larghezza) {
    return testo.left(larghezza).leftJustified(larghezza, u' ');
}

} // namespace ValoriHost
