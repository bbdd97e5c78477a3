/*
 * Does the exact decimal arithmetic on 128-bit units with a separate scale, and turns texts and
 * doubles into units and back. The two text readers feed their digits one by one into Cifre, which
 * rounds once at the end; doubles are converted through their decimal digits, not their binary
 * value. Rounding works on magnitudes and puts the sign back afterwards, so halves go away from
 * zero. No state is kept between calls: the scale passed in must be the one the units were made
 * with.
 */
#include "core/DecimaleFisso.h"

#include "platform/ConversioniNumeriche.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace CalcoloDecimale {

namespace {

constexpr int kPotenzeEsatte = 39; // 10^38 is the largest power below 2^127

constexpr std::array<Unita, kPotenzeEsatte> kPotenze = [] {
    std::array<Unita, kPotenzeEsatte> p{};
    p[0] = 1;
    for (int i = 1; i < kPotenzeEsatte; ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// An integer part above this is refused by the readers.
constexpr Unita kInteraMassima = static_cast<Unita>(100'000'000'000'000'000ULL) * 1000;

constexpr Unita assoluto(Unita u) {
    return u < 0 ? -u : u;
}

// The digits of one number text: its sign, its integer part and its decimals, the decimal
// mark already taken off.
struct Cifre {
    bool negativo = false;
    Unita intera = 0;
    Unita frazione = 0;    // the first `scala` decimals
    int cifreFrazione = 0; // decimals read, at most scala + 1
    int arrotonda = 0;     // the first decimal past the scale
    bool cifre = false;
    bool troppoGrande = false;

    // One more digit, before or after the mark.
    void aggiungi(int cifra, bool dopoVirgola, int scala) {
        // Set by each digit, so that an empty text, a bare sign or a lone mark yields no number.
        cifre = true;
        if (!dopoVirgola) {
            intera = intera * 10 + cifra;
            troppoGrande = troppoGrande || intera > kInteraMassima;
            // Once over the limit the flag stays set and the integer part is held at 0, so even a
            // very long text cannot overflow the 128 bits.
            if (troppoGrande)
                intera = 0;
        } else if (cifreFrazione < scala) {
            frazione = frazione * 10 + cifra;
            ++cifreFrazione;
        } else if (cifreFrazione == scala) {
            // Later decimals are ignored: for a half away from zero the first one past the scale
            // decides alone.
            arrotonda = cifra;
            ++cifreFrazione;
        }
    }

    std::optional<Unita> unita(int scala) const {
        if (!cifre || troppoGrande)
            return std::nullopt;
        Unita f = frazione;
        // Pads the missing decimals: "1,5" at scale 3 has frazione 5, which becomes 500.
        for (int k = std::min(cifreFrazione, scala); k < scala; ++k)
            f *= 10;
        // A round-up carries into the integer part by itself: "0,999" at scale 2 gives 99 + 1 =
        // 100 units, that is 1.
        const Unita u = intera * potenza10(scala) + f + (arrotonda >= 5 ? 1 : 0);
        return negativo ? -u : u;
    }
};

// QChar::isDigit would also accept digits of other scripts, whose code minus u'0' is not their
// value.
bool cifraAscii(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Integer digits and the decimals without trailing zeros of |u| / 10^scala.
std::pair<QString, QString> parti(Unita u, int scala) {
    u = assoluto(u);
    const Unita s = potenza10(scala);
    Unita intera = u / s;
    Unita frazione = u % s;
    QString cifreIntere;
    // Runs at least once, so that 0 gives "0" and not an empty text.
    do {
        cifreIntere.prepend(QChar(u'0' + static_cast<int>(intera % 10)));
        intera /= 10;
    } while (intera > 0);
    QString cifreFrazione;
    for (int k = 0; k < scala; ++k) {
        cifreFrazione.prepend(QChar(u'0' + static_cast<int>(frazione % 10)));
        frazione /= 10;
    }
    while (cifreFrazione.endsWith(u'0'))
        cifreFrazione.chop(1);
    return {cifreIntere, cifreFrazione};
}

} // namespace

// An exponent outside 0 to 38 is clamped, not refused, which is why daNumero tests its shift
// before asking for a power.
Unita potenza10(int esponente) {
    return kPotenze[std::clamp(esponente, 0, kPotenzeEsatte - 1)];
}

Unita diviso(Unita a, Unita b) {
    const bool negativo = (a < 0) != (b < 0);
    const Unita aa = assoluto(a);
    const Unita bb = assoluto(b);
    // Adding half the divisor turns truncation into rounding: -5 / 2 gives (5 + 1) / 2 = 3, then
    // -3.
    const Unita q = (aa + bb / 2) / bb;
    return negativo ? -q : q;
}

Unita prodotto(Unita a, Unita b, int riduzione) {
    const long double stima = static_cast<long double>(a) * static_cast<long double>(b);
    // The size is estimated in floating point first, because overflow of a signed 128-bit integer
    // is undefined. The margin up to 2^127 also leaves room for the half divisor that diviso adds.
    if (std::fabs(stima) < 1e37L)
        return riduzione > 0 ? diviso(a * b, potenza10(riduzione)) : a * b;
    const long double unita = std::clamp(
        std::round(stima / static_cast<long double>(potenza10(riduzione))), -1e37L, 1e37L);
    return static_cast<Unita>(unita);
}

Unita riscala(Unita u, int da, int a) {
    if (a >= da)
        return prodotto(u, potenza10(a - da), 0);
    return diviso(u, potenza10(da - a));
}

// Either mark starts the decimals, so "1.234" is 1,234 here but 1234 in leggiTestoItaliano, and a
// second mark refuses the text.
std::optional<Unita> leggiTesto(QStringView testo, int scala) {
    const QStringView t = testo.trimmed();
    qsizetype i = 0;
    Cifre c;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        c.negativo = t[i] == u'-';
        ++i;
    }
    bool virgola = false;
    for (; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch == u',' || ch == u'.') {
            if (virgola)
                return std::nullopt;
            virgola = true;
        } else if (cifraAscii(ch)) {
            c.aggiungi(ch.unicode() - u'0', virgola, scala);
        } else {
            return std::nullopt;
        }
    }
    return c.unita(scala);
}

std::optional<Unita> leggiTestoItaliano(QStringView testo, int scala) {
    const QStringView t = testo.trimmed();
    Cifre c;
    bool virgola = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (cifraAscii(ch))
            c.aggiungi(ch.unicode() - u'0', virgola, scala);
        else if (i == 0 && (ch == u'-' || ch == u'+'))
            c.negativo = ch == u'-';
        else if (ch == u'.' && !virgola)
            continue; // thousands mark
        else if (ch == u',' && !virgola)
            virgola = true;
        else
            return std::nullopt;
    }
    return c.unita(scala);
}

Unita daNumero(double numero, int scala) {
    if (!std::isfinite(numero) || numero == 0)
        return 0;
    const double modulo = std::abs(numero);
    Unita u = 0;
    if (const auto brevi = ConversioniNumeriche::cifreBrevi(modulo, u'.')) {
        u = leggiTesto(*brevi, scala).value_or(0);
    } else {
        // "d.dddddddddddddde±xx": fifteen digits m, the number m × 10^(xx - 14).
        const QString scientifico = ConversioniNumeriche::quindiciCifre(modulo);
        const qsizetype e = scientifico.indexOf(u'e');
        const qint64 mantissa =
            QStringView(scientifico).left(e).toString().remove(u'.').toLongLong();
        const int esponente = QStringView(scientifico).mid(e + 1).toInt() - 14;
        // Tested before any power is applied: fifteen digits times 10^6, at the largest scale of
        // 17, stay below 10^38 and fit the units.
        if (esponente > 6) // at least 10^21
            return 0;
        // With "1.50000000000000e-05" at scale 6 the mantissa is 150000000000000, esponente is -19
        // and spostamento -13, so the division leaves 15 units, 0,000015. A shift of -39 or less
        // leaves u at 0, as the number is far below half a unit.
        const int spostamento = esponente + scala;
        if (spostamento >= 0)
            u = mantissa * potenza10(spostamento);
        else if (spostamento > -kPotenzeEsatte)
            u = diviso(mantissa, potenza10(-spostamento));
        if (u / potenza10(scala) > kInteraMassima)
            return 0;
    }
    return numero < 0 ? -u : u;
}

QString testo(Unita u, int scala) {
    const auto [intera, frazione] = parti(u, scala);
    QString t = u < 0 ? QStringLiteral("-") + intera : intera;
    if (!frazione.isEmpty())
        t += u',' + frazione;
    return t;
}

QString testoSemplice(Unita u, int scala) {
    auto [intera, frazione] = parti(u, scala);
    QString t = u < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    // The zero is dropped only when decimals follow, so that 0 itself still shows a digit.
    if (intera == u"0" && !frazione.isEmpty())
        intera.clear();
    t += intera;
    if (!frazione.isEmpty())
        t += u'.' + frazione;
    return t;
}

QString cifreImplicite(Unita u, int scala, int decimali) {
    decimali = std::max(decimali, 0);
    // Rounded before the sign is looked at, so a small negative value that rounds to 0 gets no
    // "-".
    const Unita arrotondato = riscala(u, scala, decimali);
    Unita resto = assoluto(arrotondato);
    QString cifre;
    do {
        cifre.prepend(QChar(u'0' + static_cast<int>(resto % 10)));
        resto /= 10;
    } while (resto > 0);
    // Keeps one digit ahead of the implied mark: 0,05 at two decimals is "5", which gets two zeros
    // and becomes "005".
    if (cifre.size() <= decimali)
        cifre.prepend(QString(decimali + 1 - cifre.size(), u'0'));
    if (arrotondato < 0)
        cifre.prepend(u'-');
    return cifre;
}

double numero(Unita u, int scala) {
    // Both exact as doubles: their quotient is the nearest double, rounded once.
    constexpr Unita kInteroEsatto = Unita(1) << 53;
    if (assoluto(u) <= kInteroEsatto)
        return static_cast<double>(u) / static_cast<double>(potenza10(scala));
    return testo(u, scala).replace(u',', u'.').toDouble();
}

} // namespace CalcoloDecimale
