/*
 * Implements a signed decimal number held as a whole count of billionths in a 128-bit integer, so
 * that sums carry no binary rounding. Text is the bridge to and from double: daNumero parses the
 * written number and numero parses the output of testo. Multiplication rescales its result and
 * rounds once.
 */
#include "prints/parametric/Decimale.h"

#include "hostdb/ValoriHost.h"

#include <algorithm>
#include <cmath>

namespace StampeParametriche {

namespace {

__extension__ using UnitaDecimale = __int128;

// Units in one whole: 10 to the power kDecimali, so 1 is stored as 1000000000.
constexpr UnitaDecimale scalaDecimale() {
    UnitaDecimale s = 1;
    for (int i = 0; i < Decimale::kDecimali; ++i)
        s *= 10;
    return s;
}

// Quotient rounded to the nearest, a half away from zero.
UnitaDecimale divisoArrotondato(UnitaDecimale a, UnitaDecimale b) {
    // Integer division truncates, so the rounding is done on magnitudes and the sign put back
    // last: 7 / 2 gives (7 + 1) / 2 = 4, and -7 / 2 gives -4.
    const bool negativo = (a < 0) != (b < 0);
    const UnitaDecimale aa = a < 0 ? -a : a;
    const UnitaDecimale bb = b < 0 ? -b : b;
    const UnitaDecimale q = (aa + bb / 2) / bb;
    return negativo ? -q : q;
}

} // namespace

Decimale Decimale::intero(qint64 n) {
    Decimale d;
    d.unita_ = static_cast<Unita>(n) * scalaDecimale();
    return d;
}

// Infinity, NaN and text that daTesto refuses all become zero; the caller gets no sign of it.
Decimale Decimale::daNumero(double numero) {
    if (!std::isfinite(numero))
        return {};
    return daTesto(ValoriHost::testoNumero(numero)).value_or(Decimale{});
}

// Accepts an optional sign, ASCII digits and one comma or point; there are no thousands
// separators. "5," and ",5" are valid, while a lone sign or separator is refused for want of a
// digit.
std::optional<Decimale> Decimale::daTesto(QStringView testo) {
    const QStringView t = testo.trimmed();
    qsizetype i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        negativo = t[i] == u'-';
        ++i;
    }
    Unita intera = 0;
    Unita frazione = 0;
    int cifreFrazione = 0;
    bool cifre = false;
    bool virgola = false;
    int arrotonda = 0; // the first digit past the ninth decimal
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u',' || c == u'.') {
            if (virgola)
                return std::nullopt;
            virgola = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() > u'9')
            return std::nullopt;
        cifre = true;
        const int cifra = c.unicode() - u'0';
        if (!virgola) {
            intera = intera * 10 + cifra;
            // The bound is tested at each digit, before the next multiplication by ten, so the
            // scaled value of about 1e29 stays well inside 128 bits.
            if (intera > static_cast<Unita>(1e20))
                return std::nullopt;
        } else if (cifreFrazione < kDecimali) {
            frazione = frazione * 10 + cifra;
            ++cifreFrazione;
        } else if (cifreFrazione == kDecimali) {
            // Digits after this one are still checked but do not affect the value: 1,2345678905
            // ends as 1,234567891.
            arrotonda = cifra;
            ++cifreFrazione;
        }
    }
    if (!cifre)
        return std::nullopt;
    // Short fractions are padded to nine places: "1,5" reads 5 and becomes 500000000.
    for (int k = std::min(cifreFrazione, kDecimali); k < kDecimali; ++k)
        frazione *= 10;
    Decimale d;
    d.unita_ = intera * scalaDecimale() + frazione + (arrotonda >= 5 ? 1 : 0);
    if (negativo)
        d.unita_ = -d.unita_;
    return d;
}

namespace {

// Integer digits and decimals without trailing zeros of |unita| / 10^9.
std::pair<QString, QString> partiDecimale(UnitaDecimale unita) {
    if (unita < 0)
        unita = -unita;
    UnitaDecimale intera = unita / scalaDecimale();
    UnitaDecimale frazione = unita % scalaDecimale();
    QString cifreIntere;
    // Runs at least once, so a zero integer part yields "0" rather than empty text.
    do {
        cifreIntere.prepend(QChar(u'0' + static_cast<int>(intera % 10)));
        intera /= 10;
    } while (intera > 0);
    QString cifreFrazione;
    for (int k = 0; k < Decimale::kDecimali; ++k) {
        cifreFrazione.prepend(QChar(u'0' + static_cast<int>(frazione % 10)));
        frazione /= 10;
    }
    while (cifreFrazione.endsWith(u'0'))
        cifreFrazione.chop(1);
    return {cifreIntere, cifreFrazione};
}

} // namespace

QString Decimale::testo() const {
    const auto [intera, frazione] = partiDecimale(unita_);
    QString t = unita_ < 0 ? QStringLiteral("-") + intera : intera;
    if (!frazione.isEmpty())
        t += u',' + frazione;
    return t;
}

// Uses a point, a leading space when not negative, and no zero before a fraction: 0,5 gives " .5",
// -0,5 gives "-.5" and zero gives " 0".
QString Decimale::testoSemplice() const {
    auto [intera, frazione] = partiDecimale(unita_);
    QString t = unita_ < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    if (intera == u"0" && !frazione.isEmpty())
        intera.clear();
    t += intera;
    if (!frazione.isEmpty())
        t += u'.' + frazione;
    return t;
}

double Decimale::numero() const {
    return testo().replace(u',', u'.').toDouble();
}

Decimale& Decimale::operator+=(const Decimale& altro) {
    unita_ += altro.unita_;
    return *this;
}

Decimale& Decimale::operator-=(const Decimale& altro) {
    unita_ -= altro.unita_;
    return *this;
}

Decimale operator*(const Decimale& a, const Decimale& b) {
    Decimale d;
    // Exact while the product of the units fits; past that (numbers far beyond any amount of
    // the host) through the widest floating type, bounded.
    const long double stima =
        static_cast<long double>(a.unita_) * static_cast<long double>(b.unita_);
    if (std::fabs(stima) < 1e37L) {
        d.unita_ = divisoArrotondato(a.unita_ * b.unita_, scalaDecimale());
        return d;
    }
    const long double unita =
        std::clamp(std::round(stima / static_cast<long double>(scalaDecimale())), -1e37L, 1e37L);
    d.unita_ = static_cast<Decimale::Unita>(unita);
    return d;
}

} // namespace StampeParametriche
