/*
 * Pins down the arithmetic of DecimaleFisso, a decimal number with a fixed count of decimals,
 * through tables of inputs and the texts expected back. Values enter from text, doubles or whole
 * units, go through sums, products, quotients and changes of scale, and leave as printed forms.
 * One rule runs through the tables: halves round away from zero, and what rounds to zero loses its
 * sign. The same input is often checked at two scales, to show that rounding depends on the type
 * that receives it.
 */
#include "core/DecimaleFisso.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using Sei = DecimaleFisso<6>;
using Nove = DecimaleFisso<9>;

// The text of a reading, "-" when refused.
template <typename D> QString letto(const std::optional<D>& d) {
    // "-" is not a number that can be read, so a refused text cannot be confused with a value,
    // zero included.
    return d ? d->testo() : QStringLiteral("-");
}

} // namespace

TEST(DecimaleFisso, ReadsTheHostsStoredForm) {
    // Either comma or point is the decimal mark, spaces around are dropped, and the digits may be
    // missing on one side of the mark but not on both. The text is rounded once, to the scale of
    // the type: "2,344999" gives 2,34 at two decimals, without passing through 2,345.
    const struct {
        const char* testo;
        const char* cents; // at two decimals
        const char* nine;  // at nine decimals
    } casi[] = {
        {"12,5", "12,5", "12,5"},
        {" 1000.41 ", "1000,41", "1000,41"},
        {"-2,345", "-2,35", "-2,345"},
        {"2,344999", "2,34", "2,344999"},
        {"+,5", "0,5", "0,5"},
        {"7.", "7", "7"},
        {"-0,004", "0", "-0,004"},
        {"0,0000000005", "0", "0,000000001"},
        {"-0,0000000015", "0", "-0,000000002"},
        {"100000000000000000000", "100000000000000000000", "100000000000000000000"},
        {"100000000000000000001", "-", "-"}, // past 10^20
        {"1.234,5", "-", "-"},               // thousands marks are not this form
        {"1e3", "-", "-"},
        {"12:30", "-", "-"},
        {"", "-", "-"},
        {"-", "-", "-"},
        {",", "-", "-"},
        {"1 2", "-", "-"},
        {"\u0661\u0662", "-", "-"}, // digits of another script
    };
    for (const auto& c : casi) {
        const QString testo = QString::fromUtf8(c.testo);
        EXPECT_EQ(letto(Importo::daTesto(testo)), QString::fromUtf8(c.cents)) << c.testo;
        EXPECT_EQ(letto(Nove::daTesto(testo)), QString::fromUtf8(c.nine)) << c.testo;
    }
}

TEST(DecimaleFisso, ReadsTheItalianRegionalForm) {
    // Here the point is a thousands mark and is skipped, so "1.5" reads as 15, whereas daTesto
    // takes a point as the decimal mark. Choosing the wrong reader changes the amount without any
    // refusal.
    const struct {
        const char* testo;
        const char* atteso; // at six decimals, "-" when refused
    } casi[] = {
        {"1.234,5", "1234,5"},
        {"  -1.000.000,25 ", "-1000000,25"},
        {"1..2", "12"}, // the marks are skipped wherever they stand before the comma
        {"0,0000005", "0,000001"},
        {"-0,0000005", "-0,000001"},
        {"0,00000049", "0"},
        {"+3", "3"},
        {"1,5.0", "-"}, // no mark after the comma
        {"1,5,0", "-"},
        {"1.5", "15"},
        {"5-", "-"},
        {"", "-"},
        {"abc", "-"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(letto(Sei::daTestoItaliano(QString::fromUtf8(c.testo))),
                  QString::fromUtf8(c.atteso))
            << c.testo;
}

TEST(DecimaleFisso, NumbersAreTakenAtFifteenSignificantDigitsThenRounded) {
    // The fifteen digits come first because a double seldom holds a decimal exactly: 2.675 is
    // stored slightly below, and rounding it directly would give 2,67. They also limit large
    // numbers: 1234567.891234567 keeps only eight decimals, even at a scale of nine.
    const struct {
        double numero;
        const char* cents;
        const char* nine;
    } casi[] = {
        {0.1, "0,1", "0,1"},
        {2.675, "2,68", "2,675"}, // the double is below 2,675; its fifteen digits are not
        {1.005, "1,01", "1,005"},
        {-2.345, "-2,35", "-2,345"},
        {0.004999, "0", "0,004999"},
        {1.0 / 3, "0,33", "0,333333333"},
        {-2.0 / 3, "-0,67", "-0,666666667"},
        {1234567.891234567, "1234567,89", "1234567,89123457"},
        {1e-20, "0", "0"},
        {1e20, "100000000000000000000", "100000000000000000000"},
        {1e21, "0", "0"},
        {0.0, "0", "0"},
        {std::numeric_limits<double>::infinity(), "0", "0"},
        {std::numeric_limits<double>::quiet_NaN(), "0", "0"},
    };
    // daNumero returns a plain value and cannot refuse, so infinity, NaN and 1e21, which is past
    // the range, become 0.
    for (const auto& c : casi) {
        EXPECT_EQ(Importo::daNumero(c.numero).testo(), QString::fromUtf8(c.cents)) << c.numero;
        EXPECT_EQ(Nove::daNumero(c.numero).testo(), QString::fromUtf8(c.nine)) << c.numero;
    }
}

TEST(DecimaleFisso, SumsAndDifferencesAreExact) {
    // The same sum in doubles does not equal 0.3.
    EXPECT_EQ(Importo::daNumero(0.1) + Importo::daNumero(0.2), Importo::daNumero(0.3));
    // Compared with no tolerance: numero() must give the very double that the literal 22.08 stands
    // for.
    EXPECT_EQ((*Importo::daTesto(u"122,45") - *Importo::daTesto(u"100,37")).numero(), 22.08);
    // Starts at zero by default. Ten additions of 0.1 make exactly 1 here, while in doubles they
    // fall just short.
    Nove somma;
    for (int i = 0; i < 10; ++i)
        somma += Nove::daNumero(0.1);
    EXPECT_EQ(somma, Nove::intero(1));
    somma -= Nove::intero(3);
    EXPECT_EQ(somma.testo(), "-2");
}

TEST(DecimaleFisso, ProductsAndQuotientsRoundHalvesAwayFromZero) {
    const struct {
        const char* a;
        const char* b;
        // per() keeps the decimals of both factors, 6 + 6 = 12, so nothing is lost; the operator *
        // rounds the same product to six. For 0,000001 × 0,5 the first gives 0,0000005 and the
        // second, at exactly half a unit, 0,000001.
        const char* prodottoEsatto; // a × b at twelve decimals
        const char* prodottoSei;    // a × b at six
        // The scale of the result is that of the type quoziente is called on, whatever the
        // operands have: 0,0005 / 1 is half a thousandth and gives 0,001. A zero divisor gives an
        // empty result.
        const char* quoziente;      // a / b at three, "-" for b = 0
    } casi[] = {
        {"0,5", "0,75", "0,375", "0,375", "0,667"},
        {"0,000001", "0,5", "0,0000005", "0,000001", "0"},
        {"-0,000001", "0,5", "-0,0000005", "-0,000001", "0"},
        {"10", "3", "30", "30", "3,333"},
        {"-10", "3", "-30", "-30", "-3,333"},
        {"2", "-3", "-6", "-6", "-0,667"},
        {"0,001", "-0,002", "-0,000002", "-0,000002", "-0,5"},
        {"0,0005", "1", "0,0005", "0,0005", "0,001"},
        {"-0,0005", "1", "-0,0005", "-0,0005", "-0,001"},
        {"30", "0", "0", "0", "-"},
    };
    for (const auto& c : casi) {
        // The result is dereferenced unchecked, so the table may hold only texts that daTesto
        // accepts.
        const Sei a = *Sei::daTesto(QString::fromUtf8(c.a));
        const Sei b = *Sei::daTesto(QString::fromUtf8(c.b));
        EXPECT_EQ(a.per(b).testo(), QString::fromUtf8(c.prodottoEsatto)) << c.a << " " << c.b;
        EXPECT_EQ((a * b).testo(), QString::fromUtf8(c.prodottoSei)) << c.a << " " << c.b;
        EXPECT_EQ(letto(DecimaleFisso<3>::quoziente(a, b)), QString::fromUtf8(c.quoziente))
            << c.a << " " << c.b;
    }
    // Scales of their own on each side: 1234,5 kg at 0,15 is 185,175, to the cent 185,18.
    const auto kg = *Sei::daTestoItaliano(u"1.234,5");
    const auto prezzo = *DecimaleFisso<2>::daTesto(u"0,15");
    EXPECT_EQ(kg.per(prezzo).riscalato<2>().testo(), "185,18");
    // The exact 185,175 divided by -2 is -92,5875, which rounds to -92,59.
    EXPECT_EQ(Importo::quoziente(kg.per(prezzo), DecimaleFisso<0>::intero(-2))->testo(), "-92,59");
    // Past the exact range the product keeps its sign and size.
    const Nove grande = *Nove::daTesto(u"10000000000000000000");
    // 10^19 squared is far beyond 10^20, so no digits are promised and only the comparison is
    // checked. A product that wrapped around could turn out smaller or change sign.
    EXPECT_GT(grande * grande, grande);
    EXPECT_LT(grande * Nove::intero(-10'000'000'000LL), Nove{});
}

TEST(DecimaleFisso, ChangesOfScale) {
    // Going down to two decimals rounds, going up to nine adds nothing.
    const struct {
        const char* testo;
        const char* cents;
        const char* nine;
    } casi[] = {
        {"2,345", "2,35", "2,345"},           {"-2,345", "-2,35", "-2,345"},
        {"2,344999", "2,34", "2,344999"},     {"0,004", "0", "0,004"},
        {"-1000000", "-1000000", "-1000000"},
    };
    for (const auto& c : casi) {
        const Sei d = *Sei::daTesto(QString::fromUtf8(c.testo));
        EXPECT_EQ(d.riscalato<2>().testo(), QString::fromUtf8(c.cents)) << c.testo;
        EXPECT_EQ(d.riscalato<9>().testo(), QString::fromUtf8(c.nine)) << c.testo;
    }
}

// Units of the scale in and out, at any scale.
TEST(DecimaleFisso, UnitsOfTheScale) {
    const struct {
        // The count of the smallest steps of the scale: -1250 is -0,00125 at six decimals and
        // -0,00000125 at nine. The nine-quintillion case is close to the top of qint64.
        qint64 unita;
        const char* sei;
        const char* nove;
    } casi[] = {
        {1, "0,000001", "0,000000001"},
        {-1250, "-0,00125", "-0,00000125"},
        {9'000'000'000'000'000'000LL, "9000000000000", "9000000000"},
        {0, "0", "0"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(Sei::inUnita(c.unita).testo(), QString::fromUtf8(c.sei)) << c.unita;
        EXPECT_EQ(Nove::inUnita(c.unita).testo(), QString::fromUtf8(c.nove)) << c.unita;
        // Taking the units back must not lose any, even for the largest count.
        EXPECT_EQ(Sei::inUnita(c.unita).unita(), c.unita);
    }
    // At two decimals the unit is the cent.
    EXPECT_EQ(Importo::inUnita(22808), Importo::daCentesimi(22808));
}

TEST(DecimaleFisso, DigitsWithImpliedDecimals) {
    const struct {
        const char* testo;
        int decimali;
        // The digits without a mark, rounded to the decimals asked for and filled with zeros so
        // that at least one digit stands before them: 0,005 at two decimals gives "001". The sign
        // is extra. A carry can lengthen the text: 99999999,995 becomes 100000000,00, which is
        // eleven digits.
        const char* cifre;
    } casi[] = {
        {"7,5", 2, "750"},
        {"-7,5", 2, "-750"},
        {"0,005", 2, "001"},
        {"-0,005", 2, "-001"},
        {"0,004999", 2, "000"},
        {"-0,004999", 2, "000"}, // no sign on what rounds to zero
        {"0", 2, "000"},
        {"99999999,995", 2, "10000000000"},
        {"12,5", 0, "13"},
        {"-12,5", 0, "-13"},
        {"0,4", 0, "0"},
        {"1,25", 4, "12500"},
        {"0,000001", 6, "0000001"},
        {"-0,0000005", 6, "-0000001"},
        {"100000000000000000000", 6, "100000000000000000000000000"},
        {"3,5", -1, "4"}, // taken as 0
    };
    for (const auto& c : casi)
        EXPECT_EQ(Nove::daTesto(QString::fromUtf8(c.testo))->cifreImplicite(c.decimali),
                  QString::fromUtf8(c.cifre))
            << c.testo << " " << c.decimali;
    EXPECT_EQ(Importo::daCentesimi(-1).cifreImplicite(2), "-001");
}

TEST(DecimaleFisso, ComparesByValue) {
    // One unit below zero, the nearest a negative value can get at this scale.
    const Sei meno = *Sei::daTesto(u"-0,000001");
    const Sei zero;
    const Sei uno = Sei::intero(1);
    EXPECT_LT(meno, zero);
    EXPECT_LT(zero, uno);
    EXPECT_GT(uno, meno);
    EXPECT_EQ(*Sei::daTesto(u"1,000000"), uno);
    EXPECT_NE(*Sei::daTesto(u"1,000001"), uno);
    EXPECT_TRUE(zero.zero());
    // There is no negative zero: the sign of the text is lost once the digits are all zero.
    EXPECT_TRUE(Sei::daTesto(u"-0,0000000")->zero());
    EXPECT_FALSE(meno.zero());
}

TEST(DecimaleFisso, TextsInThePrintedForms) {
    const struct {
        const char* testo;
        // Comma form: zeros at the end are dropped, and one zero stays before the comma.
        const char* virgola;
        // Point form: a space takes the place of the sign when the value is not negative, and a
        // lone zero before the point is left out, so 0,5 is " .5" and -0,375 is "-.375".
        const char* semplice;
        double numero;
    } casi[] = {
        {"12,50", "12,5", " 12.5", 12.5},
        {"-0,375", "-0,375", "-.375", -0.375},
        {"0,5", "0,5", " .5", 0.5},
        {"0", "0", " 0", 0},
        {"-12", "-12", "-12", -12},
        {"0,000000001", "0,000000001", " .000000001", 1e-9},
        {"100000000000000000000", "100000000000000000000", " 100000000000000000000", 1e20},
        {"-1234567,891234567", "-1234567,891234567", "-1234567.891234567", -1234567.891234567},
    };
    for (const auto& c : casi) {
        const Nove d = *Nove::daTesto(QString::fromUtf8(c.testo));
        EXPECT_EQ(d.testo(), QString::fromUtf8(c.virgola)) << c.testo;
        EXPECT_EQ(d.testoSemplice(), QString::fromUtf8(c.semplice)) << c.testo;
        EXPECT_EQ(d.numero(), c.numero) << c.testo;
    }
    // -1250 cents are -12,50, printed without the last zero; the count of cents comes back
    // unchanged.
    EXPECT_EQ(Importo::daCentesimi(-1250).testo(), "-12,5");
    EXPECT_EQ(Importo::daCentesimi(-1250).centesimi(), -1250);
    EXPECT_EQ(Importo::daCentesimi(22808).numero(), 228.08);
}
