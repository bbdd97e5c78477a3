#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace StampeParametriche {

// A signed decimal number with nine decimals, exact in sums: the print's values, totals and
// commissions. Built from the texts the readers give ("12,5") or from a stored number.
class Decimale {
public:
    static constexpr int kDecimali = 9;

    constexpr Decimale() = default;
    static Decimale intero(qint64 n);
    // A stored number, read at fifteen significant digits (0.1 is 0,1).
    static Decimale daNumero(double numero);
    // The number reading of a text: optional sign, digits, one "," or "." before the
    // decimals, blanks around; "." thousands marks are not taken. nullopt for an empty or
    // non-numeric text; decimals past the ninth are rounded, a half away from zero.
    static std::optional<Decimale> daTesto(QStringView testo);

    // Comma decimal mark, no thousands marks, no trailing zeros ("12,5", "-0,375", "0").
    QString testo() const;
    // The plain form of the commission lines: " " or "-", "." decimal mark, no leading zero
    // before the point, no trailing zeros (" .5", "-12.5", " 0").
    QString testoSemplice() const;
    double numero() const;

    bool zero() const { return unita_ == 0; }
    friend bool operator==(const Decimale&, const Decimale&) = default;
    friend auto operator<=>(const Decimale& a, const Decimale& b) { return a.unita_ <=> b.unita_; }
    Decimale& operator+=(const Decimale& altro);
    Decimale& operator-=(const Decimale& altro);
    friend Decimale operator+(Decimale a, const Decimale& b) { return a += b; }
    friend Decimale operator-(Decimale a, const Decimale& b) { return a -= b; }
    // Rounded to nine decimals, a half away from zero.
    friend Decimale operator*(const Decimale& a, const Decimale& b);

private:
    __extension__ using Unita = __int128;
    Unita unita_ = 0; // the number times 10^9
};

} // namespace StampeParametriche
