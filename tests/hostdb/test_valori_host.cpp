/*
 * Checks the conversions that turn database values into the text and numbers a user sees. Numbers
 * take a decimal comma and at most fifteen significant digits, dates take the form dd/MM/yyyy, and
 * a null value becomes an empty text. The cases sit in tables of input and expected result, apart
 * from one test that builds its inputs and uses Qt's own formatting as the reference. Rounding to
 * cents and the handling of blanks are checked at the end.
 */
#include "hostdb/ValoriHost.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ValoriHost, TextFormsOfColumnValues) {
    const struct {
        QVariant valore;
        const char* testo;
    } casi[] = {
        {12.5, "12,5"},
        {10.0, "10"},
        {0.1 + 0.2, "0,3"},
        {-1234567.25, "-1234567,25"},
        {qlonglong(42), "42"},
        {QStringLiteral(" as stored "), " as stored "},
        {QDate(2024, 3, 9), "09/03/2024"},
        {QDateTime(QDate(2024, 3, 9), QTime(0, 0)), "09/03/2024"},
        {QDateTime(QDate(2024, 3, 9), QTime(8, 5, 1)), "09/03/2024 08:05:01"},
        {QVariant(), ""},
        {QVariant(QMetaType::fromType<double>()), ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ValoriHost::testoItaliano(c.valore), QString::fromUtf8(c.testo)) << c.testo;
}

TEST(ValoriHost, NumbersAreAlwaysPlainDigits) {
    const struct {
        double valore;
        // Qt's 'g' format would switch to an exponent for values such as 5e-05 or 1e15; here the
        // zeros are written out. Beyond fifteen digits the rest becomes zeros, as in
        // 123456789012346000, and negative zero loses its sign.
        const char* testo;
    } casi[] = {
        {5e-05, "0,00005"},
        {-5e-05, "-0,00005"},
        {0.0001, "0,0001"},
        {0.000012345, "0,000012345"},
        {1.5e-10, "0,00000000015"},
        {1e15, "1000000000000000"},
        {-2.5e16, "-25000000000000000"},
        {1.23456789012345678e17, "123456789012346000"},
        {999999999999999.0, "999999999999999"},
        {123456.789, "123456,789"},
        {0.125, "0,125"},
        {1.0 / 3.0, "0,333333333333333"},
        {-0.0, "0"},
        {0.0, "0"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ValoriHost::testoNumero(c.valore), QString::fromLatin1(c.testo)) << c.testo;
}

// Short decimals, sums and products that are not quite them, and long fractions: each reads as
// its fifteen significant digits, trailing zeros dropped.
TEST(ValoriHost, NumbersReadAsTheirFifteenSignificantDigits) {
    std::vector<double> valori{0.1 + 0.2,
                               0.75 * 3,
                               2.675,
                               1.005,
                               0.3 - 0.1,
                               1.0 / 7.0,
                               100.0 / 3.0,
                               1234.5678 * 0.75,
                               0.0001,
                               99999999.999999,
                               123456789.123456,
                               999999999999.9991,
                               0.00012345678901234,
                               2.0000000001,
                               0.5000000000001,
                               1000.0000001,
                               0.1234565};
    for (int n : {1, 7, 10, 75, 125, 999, 1001, 123456, 2500000})
        for (double scala : {1.0, 10.0, 100.0, 1000.0, 1e4, 1e5, 1e6, 1e7})
            if (n / scala >= 1e-4)
                valori.push_back(n / scala);
    for (const double v : valori) {
        for (const double segno : {1.0, -1.0}) {
            const double valore = segno * v;
            QString atteso = QString::number(valore, 'g', 15);
            ASSERT_FALSE(atteso.contains(u'e')) << atteso.toStdString();
            atteso.replace(u'.', u',');
            EXPECT_EQ(ValoriHost::testoNumero(valore), atteso) << atteso.toStdString();
        }
    }
}

TEST(ValoriHost, DatesStoredAsTextOrAsDates) {
    EXPECT_EQ(ValoriHost::testoData(QStringLiteral("2023-12-31")), "31/12/2023");
    EXPECT_EQ(ValoriHost::testoData(QStringLiteral("2023-12-31 10:00:00")), "31/12/2023");
    EXPECT_EQ(ValoriHost::testoData(QDate(2023, 1, 2)), "02/01/2023");
    EXPECT_EQ(ValoriHost::testoData(QVariant()), "");
}

TEST(ValoriHost, TwoDecimalRoundingHalfAwayFromZero) {
    const struct {
        double valore;
        double atteso;
    } casi[] = {
        {10.0 / 3.0, 3.33}, {2.346, 2.35}, {-2.346, -2.35}, {0.125, 0.13}, {1.005, 1.01},
        {0.004, 0.0},       {12.0, 12.0},  {-0.005, -0.01}, {2.5, 2.5},
    };
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(ValoriHost::arrotondaDueDecimali(c.valore), c.atteso) << c.valore;
}

TEST(ValoriHost, BlanksAndParts) {
    // Only blanks are stripped, so the tab stays and protects the blank before it.
    EXPECT_EQ(ValoriHost::taglia(QStringLiteral("  a b \t ")), "a b \t");
    // Positions count from 1, and a length past the end is cut: from 4, "abcdef" gives "def".
    EXPECT_EQ(ValoriHost::parte(QStringLiteral("abcdef"), 4, 10), "def");
    EXPECT_EQ(ValoriHost::parte(QStringLiteral("abc"), 4, 3), "");
    EXPECT_EQ(ValoriHost::parte(QStringLiteral("abcdef"), 2), "bcdef");
}

} // namespace
