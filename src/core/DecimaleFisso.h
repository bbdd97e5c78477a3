#pragma once

// A signed decimal number kept exactly in units of 10^-Scala: amounts (Importo, two decimals),
// quantities, prices and rates. Sums and differences are exact; products and quotients are
// rounded to the scale asked for, a half away from zero. Read from the texts of the host and of
// the windows, written in the forms the suite prints.
//
//   const auto kg = DecimaleFisso<6>::daTestoItaliano(u"1.234,5");   // 1234,5
//   const auto prezzo = DecimaleFisso<6>::daTestoItaliano(u"0,15");
//   const Importo imponibile = kg->per(*prezzo).riscalato<2>();      // 185,18 (185,175)
//   imponibile.testo();                                               // "185,18"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <compare>
#include <optional>

// The arithmetic under DecimaleFisso, on units and a scale.
namespace CalcoloDecimale {

__extension__ using Unita = __int128;

Unita potenza10(int esponente);
// a × b / 10^riduzione, rounded, a half away from zero. Exact while a × b fits; past that
// (numbers far beyond any of the host) through the widest floating type, bounded.
Unita prodotto(Unita a, Unita b, int riduzione);
// a / b rounded, a half away from zero; b not 0.
Unita diviso(Unita a, Unita b);
// u units of 10^-da as units of 10^-a, rounded when a < da.
Unita riscala(Unita u, int da, int a);

std::optional<Unita> leggiTesto(QStringView testo, int scala);
std::optional<Unita> leggiTestoItaliano(QStringView testo, int scala);
Unita daNumero(double numero, int scala);

QString testo(Unita u, int scala);
QString testoSemplice(Unita u, int scala);
// u rounded to `decimali` decimals (0 and up), as digits without a mark.
QString cifreImplicite(Unita u, int scala, int decimali);
double numero(Unita u, int scala);

} // namespace CalcoloDecimale

template <int Scala> class DecimaleFisso {
    static_assert(Scala >= 0 && Scala <= 17, "an integer part of 20 digits must fit");
    using Unita = CalcoloDecimale::Unita;

public:
    constexpr DecimaleFisso() = default;
    static constexpr DecimaleFisso intero(qint64 n) {
        DecimaleFisso d;
        d.unita_ = static_cast<Unita>(n);
        for (int i = 0; i < Scala; ++i)
            d.unita_ *= 10;
        return d;
    }
    static constexpr DecimaleFisso daCentesimi(qint64 centesimi) requires(Scala == 2) {
        return conUnita(centesimi);
    }
    // n units of 10^-Scala (daCentesimi at any scale).
    static constexpr DecimaleFisso inUnita(qint64 n) { return conUnita(n); }
    // A number read at fifteen significant digits (0.1 is 0,1; 2.675 is 2,675), rounded to the
    // scale. 0 for a number that is not finite or whose integer part passes 10^20.
    static DecimaleFisso daNumero(double numero) {
        return conUnita(CalcoloDecimale::daNumero(numero, Scala));
    }
    // The host's stored form: blanks around, optional sign, digits with one "," or "." before
    // the decimals, no thousands marks. Decimals past the scale are rounded. nullopt for an
    // empty or non-numeric text and for an integer part past 10^20.
    static std::optional<DecimaleFisso> daTesto(QStringView testo) {
        return daUnita(CalcoloDecimale::leggiTesto(testo, Scala));
    }
    // The form of the Italian regional settings: "," before the decimals, "." thousands marks
    // skipped, blanks around ("1.234,5"). Otherwise as daTesto.
    static std::optional<DecimaleFisso> daTestoItaliano(QStringView testo) {
        return daUnita(CalcoloDecimale::leggiTestoItaliano(testo, Scala));
    }
    // a / b rounded to the scale; nullopt when b is 0.
    template <int A, int B>
    static std::optional<DecimaleFisso> quoziente(const DecimaleFisso<A>& a,
                                                  const DecimaleFisso<B>& b) {
        if (b.zero())
            return std::nullopt;
        const int esponente = Scala + B - A;
        if (esponente >= 0)
            return conUnita(CalcoloDecimale::diviso(
                CalcoloDecimale::prodotto(a.unita_, CalcoloDecimale::potenza10(esponente), 0),
                b.unita_));
        return conUnita(CalcoloDecimale::diviso(
            a.unita_,
            CalcoloDecimale::prodotto(b.unita_, CalcoloDecimale::potenza10(-esponente), 0)));
    }

    // The same number at another scale, rounded when the scale is smaller.
    template <int Altra> DecimaleFisso<Altra> riscalato() const {
        return DecimaleFisso<Altra>::conUnita(CalcoloDecimale::riscala(unita_, Scala, Altra));
    }
    // The exact product, at the sum of the two scales.
    template <int Altra> DecimaleFisso<Scala + Altra> per(const DecimaleFisso<Altra>& altro) const {
        return DecimaleFisso<Scala + Altra>::conUnita(
            CalcoloDecimale::prodotto(unita_, altro.unita_, 0));
    }

    constexpr qint64 centesimi() const requires(Scala == 2) { return static_cast<qint64>(unita_); }
    // The value in units of 10^-Scala, for a value whose units fit 64 bits.
    constexpr qint64 unita() const { return static_cast<qint64>(unita_); }
    // Comma decimal mark, no thousands marks, no trailing zeros ("12,5", "-0,375", "0").
    QString testo() const { return CalcoloDecimale::testo(unita_, Scala); }
    // " " or "-", "." decimal mark, no zero before the point, no trailing zeros (" .5",
    // "-12.5", " 0").
    QString testoSemplice() const { return CalcoloDecimale::testoSemplice(unita_, Scala); }
    // The value rounded to `decimali` decimals (0 and up) in digits, the decimal mark left out:
    // decimali + 1 digits at least, "-" in front of a value below zero once rounded ("750" for
    // 7,5 at two decimals, "-001" for -0,005, "000" for -0,004).
    QString cifreImplicite(int decimali) const {
        return CalcoloDecimale::cifreImplicite(unita_, Scala, decimali);
    }
    // The nearest double.
    double numero() const { return CalcoloDecimale::numero(unita_, Scala); }
    constexpr bool zero() const { return unita_ == 0; }

    friend constexpr bool operator==(const DecimaleFisso& a, const DecimaleFisso& b) {
        return a.unita_ == b.unita_;
    }
    friend constexpr std::strong_ordering operator<=>(const DecimaleFisso& a,
                                                      const DecimaleFisso& b) {
        return a.unita_ <=> b.unita_;
    }
    constexpr DecimaleFisso& operator+=(const DecimaleFisso& altro) {
        unita_ += altro.unita_;
        return *this;
    }
    constexpr DecimaleFisso& operator-=(const DecimaleFisso& altro) {
        unita_ -= altro.unita_;
        return *this;
    }
    friend constexpr DecimaleFisso operator+(DecimaleFisso a, const DecimaleFisso& b) {
        return a += b;
    }
    friend constexpr DecimaleFisso operator-(DecimaleFisso a, const DecimaleFisso& b) {
        return a -= b;
    }
    // The product rounded to the scale.
    friend DecimaleFisso operator*(const DecimaleFisso& a, const DecimaleFisso& b) {
        return conUnita(CalcoloDecimale::prodotto(a.unita_, b.unita_, Scala));
    }

private:
    template <int> friend class DecimaleFisso;

    static constexpr DecimaleFisso conUnita(Unita u) {
        DecimaleFisso d;
        d.unita_ = u;
        return d;
    }
    static std::optional<DecimaleFisso> daUnita(const std::optional<Unita>& u) {
        if (!u)
            return std::nullopt;
        return conUnita(*u);
    }

    Unita unita_ = 0;
};

// An amount in whole hundredths.
using Importo = DecimaleFisso<2>;
