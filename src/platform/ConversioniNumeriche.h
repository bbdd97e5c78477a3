#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// The number rules of the old platform that the suite's texts and files rely on.
namespace ConversioniNumeriche {

// Error number of an integer overflow, as the suite's messages show it.
inline constexpr int kErroreOverflow = 6;

// The number at the start of a text, "." as decimal mark, blanks skipped anywhere;
// 0 when the text does not begin with a number ("12,56" gives 12, "12.5kg" gives 12.5).
double numeroIniziale(QStringView testo);

// A text read with the Italian regional settings: "," decimal mark, "." thousands marks
// skipped, blanks around allowed. nullopt for an empty or non-numeric text.
std::optional<double> numeroItaliano(QStringView testo);
// A decimal number stored as text, such as an article's format ("0,75", "1.5", "1") or the
// oil density: a comma or a point as decimal mark, no thousands marks, blanks around allowed.
// nullopt for an empty text or one that is not such a number.
std::optional<double> numeroDecimale(QStringView testo);

// A number not below zero with fifteen significant digits, "d.dddddddddddddde+xx", as
// QString::number(valore, 'e', 14) writes it (whole numbers below 10^15 without its work).
QString quindiciCifre(double valore);

// A number above zero that is the double nearest to a decimal of at most fifteen digits, six
// of them after the mark, written from those digits: what its fifteen significant digits
// give, without trailing decimal zeros ("12", "0<decimale>75"). nullopt for any other number.
std::optional<QString> cifreBrevi(double modulo, QChar decimale);

// Rounds to the nearest integer, halves to the even one (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
double arrotondaPari(double valore);

// Rounding to even into a signed 16-bit integer; nullopt on overflow (error 6).
std::optional<qint16> intero16(double valore);
// Same, into a signed 32-bit integer.
std::optional<qint32> intero32(double valore);

} // namespace ConversioniNumeriche
