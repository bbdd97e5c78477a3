#pragma once

// The olive types of a customer or supplier: des_campo_libero3 of CA_ANAGRAFICHE holds the
// first type in characters 1-15 and the second in 16-30, each an oil origin code.
//
//   const auto tipi = TipologieOlive::leggi(riga.value("des_campo_libero3"));
//   tipi.prima;  // the type the milling takes

#include <QString>
#include <QVariant>

namespace TipologieOlive {

inline constexpr qsizetype kLunghezzaTipo = 15;

struct Coppia {
    QString prima;
    QString seconda;
    bool presente = false; // the column held something (not Null, not "")

    bool operator==(const Coppia&) const = default;
};

// The two codes blank-padded and cut to 15 each: 30 characters.
QString campo(const QString& prima, const QString& seconda);
// Each half trimmed; Null or "" reads neither, not present.
Coppia leggi(const QVariant& colonna);
// The pair as stored: a second type alone becomes the first, a second equal to the first is
// dropped.
Coppia normalizza(const QString& prima, const QString& seconda);

} // namespace TipologieOlive
