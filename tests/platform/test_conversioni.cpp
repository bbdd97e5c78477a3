#include "platform/ConversioniNumeriche.h"
#include "platform/Cp1252.h"
#include "platform/DateInCifre.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ConversioniNumeriche;

TEST(ConversioniNumeriche, NumeroIniziale) {
    const struct {
        const char* testo;
        double atteso;
    } casi[] = {
        {"", 0},          {"abc", 0},       {" 1", 1},      {"1.5", 1.5}, {"12,56", 12},
        {"12.5kg", 12.5}, {"-3.25", -3.25}, {"1 2 3", 123}, {".5", 0.5},  {"1e2", 100},
        {"2D1", 20},      {"7e", 7},        {"+4", 4},      {"-", 0},     {"70000", 70000},
    };
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(numeroIniziale(QString::fromLatin1(c.testo)), c.atteso) << c.testo;
}

// Whole numbers of up to fifteen digits are read without the general conversion; what follows
// them decides whether they are the whole number: both ways give the number the text starts with.
TEST(ConversioniNumeriche, NumeroInizialeInteroEGenerale) {
    const struct {
        const char* testo;
        double atteso;
    } casi[] = {
        {"000100", 100},
        {" - 7 ", -7},
        {"+-4", 0},
        {"123456789012345", 123456789012345.0},
        {"1234567890123456", 1234567890123456.0},
        {"9007199254740993", 9007199254740992.0},
        {"12.", 12},
        {"12.75x", 12.75},
        {"3e2kg", 300},
        {"3E-1", 0.3},
        {"5d", 5},
        {"42/A", 42},
        {"0x10", 0},
        {"\t\r\n8\n", 8},
    };
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(numeroIniziale(QString::fromLatin1(c.testo)), c.atteso) << c.testo;
    EXPECT_TRUE(std::signbit(numeroIniziale(u"-0")));
    EXPECT_FALSE(std::signbit(numeroIniziale(u"0")));
    // A digit of another script is no plain digit: the general reading takes the text.
    EXPECT_DOUBLE_EQ(numeroIniziale(u"7\u0663"), 0);
    EXPECT_DOUBLE_EQ(numeroIniziale(u"\u0663"), 0);
}

TEST(ConversioniNumeriche, NumeroItaliano) {
    EXPECT_DOUBLE_EQ(*numeroItaliano(u"1.234,56"), 1234.56);
    EXPECT_DOUBLE_EQ(*numeroItaliano(u" 12,5 "), 12.5);
    EXPECT_DOUBLE_EQ(*numeroItaliano(u"-3"), -3);
    EXPECT_DOUBLE_EQ(*numeroItaliano(u"0,916"), 0.916);
    EXPECT_FALSE(numeroItaliano(u""));
    EXPECT_FALSE(numeroItaliano(u"   "));
    EXPECT_FALSE(numeroItaliano(u"abc"));
    EXPECT_FALSE(numeroItaliano(u"1,2,3"));
    EXPECT_FALSE(numeroItaliano(u"12kg"));
}

// Plain texts of up to fifteen digits are read without the general conversion; longer or
// stranger ones through it: both give the same number as the text names.
TEST(ConversioniNumeriche, NumeroItalianoBreveELungo) {
    const struct {
        const char* testo;
        std::optional<double> numero;
    } casi[] = {
        {"1.234,5", 1234.5},
        {"5,", 5},
        {",5", 0.5},
        {"+5", 5},
        {" 7,25 ", 7.25},
        {"0,1", 0.1},
        {"2,675", 2.675},
        {"-0,3", -0.3},
        {"123456789012345", 123456789012345.0},
        {"12345678901234,5", 12345678901234.5},
        {"1234567890123456", 1234567890123456.0},
        {"0,30000000000000004", 0.30000000000000004},
        {"1,2,3", std::nullopt},
        {"1,2.3", std::nullopt},
        {"1-2", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : casi)
        EXPECT_EQ(numeroItaliano(QString::fromLatin1(c.testo)), c.numero) << c.testo;
    EXPECT_TRUE(std::signbit(*numeroItaliano(u"-0")));
}

TEST(ConversioniNumeriche, Intero16RoundsHalfToEvenAndReportsOverflow) {
    const struct {
        double valore;
        std::optional<qint16> atteso;
    } casi[] = {
        {0.5, 0},  {1.5, 2},       {2.5, 2},         {-0.5, 0},     {-1.5, -2},     {0.49, 0},
        {0.51, 1}, {32767, 32767}, {-32768, -32768}, {32767.5, {}}, {-32768.6, {}}, {70000, {}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(intero16(c.valore), c.atteso) << c.valore;
}

// The whole numbers written without Qt's conversion give its very text, at every length up to
// fifteen digits; the others go through it.
TEST(ConversioniNumeriche, QuindiciCifreScriveComeQString) {
    QList<double> valori{0,
                         1,
                         7,
                         10,
                         16,
                         100,
                         999,
                         1000,
                         123456,
                         1e14,
                         999999999999999,
                         1e15,
                         1e15 + 5,
                         0.5,
                         0.1,
                         12.5,
                         1.0 / 3,
                         2.5e-7,
                         1e300,
                         123456.75,
                         0.00012345,
                         4503599627370495.5};
    for (double v = 1; v < 1e15; v = v * 7 + 3)
        valori << v << v + 1;
    // Decimals of a few places, near the ends of the range written digit by digit, and sums
    // that are no short decimal.
    valori << 0.001 << 0.0015 << 0.000999 << 0.75 << 4.35 << 1.005 << 0.1 + 0.2 << 99999.99999
           << 999999999.999999 << 999999999.5 << 1e9 - 0.25 << 123456789.123456 << 0.3333333;
    for (qint64 m = 7; m < 1'000'000'000'000; m = m * 13 + 1)
        for (const double p : {10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7})
            valori << static_cast<double>(m) / p;
    for (const double v : valori)
        EXPECT_EQ(quindiciCifre(v), QString::number(v, 'e', 14)) << qPrintable(QString::number(v));
}

// The digits of a short decimal as its six-decimal text gives them without trailing zeros;
// nothing for a number that is no such decimal.
TEST(ConversioniNumeriche, CifreBreviComeIlTestoASeiDecimali) {
    QList<double> brevi{1,           7,          10,
                        100,         1000,       0.5,
                        0.1,         12.5,       0.75,
                        0.001,       0.0015,     4.35,
                        1.005,       2e-6,       0.000001,
                        99999.99999, 123456.75,  999999999.999999,
                        1e14,        1e9 - 0.25, 123456789.123456};
    for (qint64 m = 7; m < 1'000'000'000; m = m * 13 + 1)
        for (const double p : {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6})
            brevi << static_cast<double>(m) / p;
    for (const double v : brevi) {
        QString atteso = QString::number(v, 'f', 6);
        while (atteso.endsWith(u'0'))
            atteso.chop(1);
        if (atteso.endsWith(u'.'))
            atteso.chop(1);
        EXPECT_EQ(cifreBrevi(v, u'.'), atteso) << qPrintable(atteso);
        EXPECT_EQ(cifreBrevi(v, u','), QString(atteso).replace(u'.', u',')) << qPrintable(atteso);
    }
    for (const double v : {0.0, -1.0, 1.0 / 3, 1e-7, 0.1 + 0.2, 1e15, 2.5e-7, 0.3333333})
        EXPECT_EQ(cifreBrevi(v, u'.'), std::nullopt) << v;
}

// Short and long digit strings, with either mark, read as the general conversion reads them.
TEST(ConversioniNumeriche, NumeroDecimaleComeLaConversioneGenerale) {
    const char* testi[] = {"0,75",
                           "-0",
                           "+12.5",
                           "0,1",
                           "2,675",
                           " 7 ",
                           "-0,000000000000001",
                           "123456789012345",
                           ".5",
                           "5.",
                           "1234567890123456",
                           "99999999999999,9",
                           "0,3",
                           "-1,005",
                           "000000000000000000012,5"};
    for (const char* t : testi) {
        const QString testo = QString::fromLatin1(t);
        bool ok = false;
        const double atteso = QString(testo).replace(u',', u'.').trimmed().toDouble(&ok);
        ASSERT_TRUE(ok) << t;
        const auto letto = ConversioniNumeriche::numeroDecimale(testo);
        ASSERT_TRUE(letto.has_value()) << t;
        EXPECT_EQ(*letto, atteso) << t;
        EXPECT_EQ(std::signbit(*letto), std::signbit(atteso)) << t;
    }
    for (const char* t : {"", "-", "1,2,3", "1e5", "a1"})
        EXPECT_FALSE(ConversioniNumeriche::numeroDecimale(QString::fromLatin1(t))) << t;
}

TEST(DateInCifre, ComeQDateToString) {
    for (const QDate& d :
         {QDate(2024, 3, 5), QDate(1999, 12, 31), QDate(2000, 1, 1), QDate(987, 6, 7),
          QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-44, 3, 15)}) {
        EXPECT_EQ(DateInCifre::ggmmaaaa(d), d.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(DateInCifre::aaaammgg(d), d.toString(QStringLiteral("yyyyMMdd")));
        EXPECT_EQ(DateInCifre::ggmmaaaaUnite(d), d.toString(QStringLiteral("ddMMyyyy")));
    }
    EXPECT_TRUE(DateInCifre::ggmmaaaa(QDate()).isNull());
    EXPECT_TRUE(DateInCifre::aaaammgg(QDate()).isNull());
    EXPECT_TRUE(DateInCifre::ggmmaaaaUnite(QDate()).isNull());
}

// Every byte reads back to itself, every other code unit is "?", wherever it stands in a text
// appended to bytes already there.
TEST(Cp1252, EveryUnitEncodedInAnyText) {
    QString tutti;
    for (int u = 1; u <= 0xFFFF; ++u)
        tutti += QChar(char16_t(u));
    QByteArray byte("xy");
    Cp1252::encodeAppend(tutti, byte);
    ASSERT_EQ(byte.size(), tutti.size() + 2);
    QByteArray tuttiIByte;
    for (int b = 1; b <= 0xFF; ++b)
        tuttiIByte += char(b);
    const QString letti = Cp1252::decode(tuttiIByte);
    for (int u = 1; u <= 0xFFFF; ++u) {
        const qsizetype b = letti.indexOf(QChar(char16_t(u)));
        const char atteso = b >= 0 ? char(b + 1) : '?';
        ASSERT_EQ(byte.at(u + 1), atteso) << u;
    }
    for (const char* breve : {"a", "ab", "abc", "abcd", "abcde"})
        EXPECT_EQ(Cp1252::encode(QString::fromLatin1(breve) + QChar(0x20AC)),
                  QByteArray(breve) + '\x80');
}

// Texts of every length up to 40, ASCII alone or with one unit of another range at any place.
TEST(Cp1252, TextsOfEveryLengthAndPlace) {
    for (int n = 0; n <= 40; ++n) {
        QString ascii;
        QByteArray attesi;
        for (int k = 0; k < n; ++k) {
            ascii += QChar(char16_t(0x21 + (k * 7) % 94));
            attesi += char(0x21 + (k * 7) % 94);
        }
        QByteArray byte("z");
        Cp1252::encodeAppend(ascii, byte);
        EXPECT_EQ(byte, "z" + attesi) << n;
        for (int posto = 0; posto < n; ++posto) {
            for (const auto& [unita, atteso] :
                 {std::pair{char16_t(0x20AC), '\x80'}, std::pair{char16_t(0xE9), '\xE9'},
                  std::pair{char16_t(0x0101), '?'}}) {
                QString t = ascii;
                t[posto] = QChar(unita);
                QByteArray a = attesi;
                a[posto] = atteso;
                EXPECT_EQ(Cp1252::encode(t), a) << n << ' ' << posto << ' ' << int(unita);
            }
        }
    }
}

TEST(Cp1252, MapsTheWindowsRangeBothWays) {
    const QString testo = QString::fromUtf8("€ ‘’ “” – É à");
    const QByteArray bytes = Cp1252::encode(testo);
    EXPECT_EQ(bytes, QByteArray("\x80 \x91\x92 \x93\x94 \x96 \xC9 \xE0"));
    EXPECT_EQ(Cp1252::decode(bytes), testo);
    EXPECT_EQ(Cp1252::encode(QString::fromUtf8("日")), QByteArray("?"));
}
