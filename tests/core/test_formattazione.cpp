/*
 * Checks the free functions that turn numbers, dates, hours and text into fixed written forms. The
 * tests are mostly tables of inputs and expected texts run through a loop. Several functions
 * rewrite their argument as well as returning a result, so those loops copy the input into a local
 * and check both. FormattaStringa also takes a ScriptedDialoghi, which must stay empty for good
 * input and hold one critical message for a value that isn't a number.
 */
#include "core/Formattazione.h"
#include "support/ScriptedDialoghi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

QString u8(const char* testo) {
    return QString::fromUtf8(testo);
}

// A number taken as it is gives the column its fifteen-digit text gives, thousands marks,
// fewer decimals and "*" included.
TEST(FormattaStringa, ColonnaNumericaDiUnNumeroComeDelSuoTesto) {
    // The list mixes halves, a third, a tiny value and large ones, and the four widths make them
    // come out grouped, shortened or starred.
    for (const double numero : {0.0, 4.5, -4.5, 0.005, 0.015, 2.675, 1234.565, -98765.4321, 1.0 / 3,
                                12345678.9, 999999.995, 1e-7, 123456789012.5}) {
        for (const qint16 larghezza : {qint16(4), qint16(8), qint16(12), qint16(20)}) {
            // Writes fewer decimals the larger the number is. For 1234.565 the logarithm of
            // 1235.565 is about 3.09, cut to 3, which leaves 12 decimals. Adding 1 keeps the
            // logarithm finite at 0, where max gives 1 and 14 decimals are written.
            QString testo = QString::number(
                numero, 'f', 15 - std::max(1, int(std::log10(std::abs(numero) + 1))));
            testo.replace(u'.', u',');
            // Set anew for each call because FormattaStringa takes the kind by reference and can
            // change it.
            qint16 tipo = 2;
            ScriptedDialoghi dialoghi;
            const QString atteso = FormattaStringa(testo, tipo, larghezza, 2, dialoghi);
            EXPECT_EQ(colonnaNumericaDi(numero, larghezza, 2), atteso)
                << numero << " " << larghezza;
            EXPECT_TRUE(dialoghi.voci().isEmpty());
        }
    }
}

} // namespace

// 1.005 and 2.675 are stored as doubles slightly below the half, yet must give 1.01 and 2.68, so
// the rounding has to go by the decimal digits and not by the binary value. Infinity and NaN give
// 0.
TEST(Arrotonda_Due_Decimali, RoundsHalvesAwayFromZeroAndTinyValuesToZero) {
    const struct {
        double valore;
        double atteso;
    } casi[] = {
        {2.346, 2.35},
        {-2.346, -2.35},
        {0.125, 0.13},
        {-0.125, -0.13},
        {0.004, 0},
        {-0.004, 0},
        {0.005, 0.01},
        {12, 12},
        {0, 0},
        {2.345, 2.35},
        {1.005, 1.01},
        {2.675, 2.68},
        {1234.5649, 1234.56},
        {9.995, 10},
        {-1e-9, 0},
        {123456789.125, 123456789.13},
        {std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : casi) {
        const double r = Arrotonda_Due_Decimali(c.valore);
        EXPECT_DOUBLE_EQ(r, c.atteso) << c.valore;
        // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so the sign bit is tested apart; otherwise
        // -0.004 could pass with a negative zero.
        EXPECT_FALSE(std::signbit(r) && r == 0) << "negative zero for " << c.valore;
    }
}

// The result carries no sign, so -9.995 gives "10.00" like its positive twin. With 0 decimals the
// point goes too, and 1e20, beyond the range of a 64-bit integer, must still be written out in
// full.
TEST(Formattazione, CifreArrotondateWritesExactDecimalDigits) {
    const struct {
        double valore;
        int decimali;
        const char* atteso;
    } casi[] = {
        {0, 2, "0.00"},         {9.995, 2, "10.00"}, {-9.995, 2, "10.00"},
        {0.00125, 4, "0.0013"}, {1234.5, 0, "1235"}, {1e20, 0, "100000000000000000000"},
        {0.5, 0, "1"},          {0.4999, 0, "0"},    {1234567.891, 2, "1234567.89"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(cifreArrotondate(c.valore, c.decimali), QString::fromLatin1(c.atteso))
            << c.valore << " " << c.decimali;
}

// Whole numbers on both sides of the fifteen-digit mark: 999999999999999 has fifteen and 1e15 has
// sixteen. 12.0000000000001 is close to a whole number without being one and must round to
// "12.00".
TEST(Formattazione, CifreArrotondateWritesWholeNumbersWithZeroDecimals) {
    const struct {
        double valore;
        int decimali;
        const char* atteso;
    } casi[] = {
        {7, 0, "7"},
        {12, 3, "12.000"},
        {-340, 1, "340.0"},
        {-0.0, 2, "0.00"},
        {999999999999999, 1, "999999999999999.0"},
        {1e15, 2, "1000000000000000.00"},
        {12.0000000000001, 2, "12.00"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(cifreArrotondate(c.valore, c.decimali), QString::fromLatin1(c.atteso))
            << c.valore << " " << c.decimali;
}

// n / 10^k for n of up to fifteen digits is read at fifteen significant digits as n's own
// digits: with at least k decimals asked, they come back unrounded, zeros after them.
TEST(Formattazione, CifreArrotondateKeepsTheDigitsOfAShortDecimal) {
    const qint64 numeri[] = {1,
                             5,
                             12,
                             999,
                             1001,
                             123456,
                             2500000,
                             987654321,
                             12345678901,
                             99999999999999,
                             100000000000001,
                             999999999999999,
                             314159265358979};
    for (const qint64 n : numeri) {
        for (int k = 1; k <= 6; ++k) {
            const double valore = static_cast<double>(n) / std::pow(10.0, k);
            QString cifre = QString::number(n);
            // Leading zeros make room for the point. For n 5 and k 3, three zeros give "0005", and
            // the point goes in at 4 - 3 = 1: "0.005".
            if (cifre.size() <= k)
                cifre.prepend(QString(k - cifre.size() + 1, u'0'));
            cifre.insert(cifre.size() - k, u'.');
            // Stops at the point at the latest, so the zeros of the integer part stay: 2500000
            // with k 2 goes from "25000.00" to "25000.".
            while (cifre.endsWith(u'0'))
                cifre.chop(1);
            for (int decimali = k; decimali <= 7; ++decimali) {
                QString atteso = cifre;
                if (atteso.endsWith(u'.'))
                    atteso.chop(1);
                const qsizetype punto = atteso.indexOf(u'.');
                const qsizetype scritti = punto < 0 ? 0 : atteso.size() - punto - 1;
                if (punto < 0)
                    atteso += u'.';
                // The count can't be negative, since at most k decimals are written and decimali
                // starts at k. For "1.2" and 3 decimals, scritti is 1 and two zeros give "1.200".
                atteso += QString(decimali - scritti, u'0');
                EXPECT_EQ(cifreArrotondate(valore, decimali), atteso)
                    << n << "/10^" << k << " " << decimali;
                EXPECT_EQ(cifreArrotondate(-valore, decimali), atteso)
                    << n << "/10^" << k << " " << decimali;
            }
        }
    }
}

// One mark is changed per call. The comma has priority, so "12,30:00" keeps its colon, and
// "1,234,5" keeps its second comma.
TEST(Converte_Virgola_in_Punto, ChangesOnlyTheFirstCommaElseTheFirstColon) {
    const struct {
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"1,234,5", "1.234,5"},   {"12:30", "12.30"}, {"12,30:00", "12.30:00"},
        {"12:30:45", "12.30:45"}, {"125", "125"},     {"", ""},
    };
    for (const auto& c : casi) {
        QString testo = QString::fromLatin1(c.testo);
        EXPECT_EQ(Converte_Virgola_in_Punto(testo), QString::fromLatin1(c.atteso)) << c.testo;
        EXPECT_EQ(testo, QString::fromLatin1(c.atteso)) << "argument of " << c.testo;
    }
}

// Formats 0 and 2 put the year first, 1 the day. A missing part leaves its place empty: "15/03"
// gives "-03-15" and an empty date gives "--", so an empty input can't be recognised by an empty
// result.
TEST(Formatta_Data_SQL, FollowsFormato_Data) {
    const struct {
        const char* data;
        qint16 formato;
        const char* atteso;
    } casi[] = {
        {"15/03/2024", 0, "2024-03-15"},
        {"15/03/2024", 1, "15-03-2024"},
        {"15/03/2024", 2, "2024-03-15"},
        {"15.03.2024", 0, "2024-03-15"},
        {"", 0, "--"},
        {"", 1, "--"},
        {"15/03", 0, "-03-15"},
    };
    for (const auto& c : casi) {
        const QString data = QString::fromLatin1(c.data);
        EXPECT_EQ(Formatta_Data_SQL(data, c.formato), QString::fromLatin1(c.atteso))
            << c.data << " " << c.formato;
    }
}

// The argument is trimmed and a two-digit year is completed with 20, even 99, which becomes 2099.
// An empty date stays empty in both result and argument.
TEST(RovesciaData, GivesYyyymmddAndRewritesItsArgument) {
    const struct {
        const char* data;
        const char* atteso;
        const char* argomentoDopo;
    } casi[] = {
        {"15/03/2024", "20240315", "15/03/2024"},
        {"  15/03/2024 ", "20240315", "15/03/2024"},
        {"15/03/24", "20240315", "15/03/2024"},
        {"31/12/99", "20991231", "31/12/2099"},
        {"", "", ""},
    };
    for (const auto& c : casi) {
        QString data = QString::fromLatin1(c.data);
        EXPECT_EQ(RovesciaData(data), QString::fromLatin1(c.atteso)) << c.data;
        EXPECT_EQ(data, QString::fromLatin1(c.argomentoDopo)) << c.data;
    }
}

// anno is the number of year digits wanted. 2 takes the last two, 24, but 3 takes the first three,
// 202, and 0 leaves the second separator at the end. An empty date still gives both separators.
TEST(Formatta_Data_da_AAAAMMGG, BuildsDayMonthYearWithTheSeparator) {
    const struct {
        const char* data;
        qint16 anno;
        const char* separatore;
        const char* atteso;
    } casi[] = {
        {"20240315", 4, "/", "15/03/2024"}, {"20240315", 2, ".", "15.03.24"}, {"", 4, "/", "//"},
        {"20240315", 3, "-", "15-03-202"},  {"20240315", 0, "/", "15/03/"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Formatta_Data_da_AAAAMMGG(QString::fromLatin1(c.data), c.anno,
                                            QString::fromLatin1(c.separatore)),
                  QString::fromLatin1(c.atteso))
            << c.data << " " << c.anno;
}

// A field longer than the width is padded, not cut: twelve characters with a width of 10 grow to
// 20. An empty field adds nothing to the line, and a width of 0 must throw.
TEST(Accoda_Campo_Riga, PadsToAMultipleOfTheWidthAndAppends) {
    const struct {
        qint16 larghezza;
        const char* campo;
        const char* campoDopo;
    } casi[] = {
        {10, "", ""},
        {10, "abc", "abc       "},
        {10, "12345", "12345     "},
        {10, "1234567890", "1234567890"},
        {10, "123456789012", "123456789012        "},
        {1, "ab", "ab"},
    };
    for (const auto& c : casi) {
        QString campo = QString::fromLatin1(c.campo);
        QString riga = QStringLiteral("R:");
        Accoda_Campo_Riga(c.larghezza, campo, riga);
        EXPECT_EQ(campo, QString::fromLatin1(c.campoDopo)) << c.campo;
        EXPECT_EQ(riga, QStringLiteral("R:") + QString::fromLatin1(c.campoDopo)) << c.campo;
    }
    QString campo = QStringLiteral("x");
    QString riga;
    EXPECT_THROW(Accoda_Campo_Riga(0, campo, riga), std::invalid_argument);
}

// One or two digits are hours, three get a leading zero, and digits past the fourth are dropped:
// 12345 gives 12:34. After a comma or colon a single digit means tens of minutes, so 9,5 is 09:50.
// Minutes stop at 59. 2400 is kept as 24:00, while 2401 and 24,30 become 01:00.
TEST(Formatta_Ora, ModeOneTurnsTypedTextIntoHoursAndMinutes) {
    const struct {
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"7", "07:00"},
        {"930", "09:30"},
        {"0930", "09:30"},
        {"2400", "24:00"},
        {"2401", "01:00"},
        {"24,30", "01:00"},
        {"1299", "12:59"},
        {"9,5", "09:50"},
        {"9,05", "09:05"},
        {"9,3", "09:30"},
        {"", "00:00"},
        {"  ", "00:00"},
        {",30", "00:30"},
        {"15", "15:00"},
        {"12345", "12:34"},
        {" 8 ", "08:00"},
        {"23,59", "23:59"},
        {"1,", "01:00"},
        // The hour as it is shown, typed or pasted back.
        {"08:00", "08:00"},
        {"8:30", "08:30"},
        {"23:5", "23:50"},
        {"12:75", "12:59"},
    };
    for (const auto& c : casi) {
        QString ora = QString::fromLatin1(c.testo);
        Formatta_Ora(1, ora);
        EXPECT_EQ(ora, QString::fromLatin1(c.atteso)) << '"' << c.testo << '"';
    }
}

// Mode 0 drops the colon and the seconds. An empty text, or 0000 even with blanks around it, is
// replaced by the time passed in, which is fixed here so that 1407 doesn't depend on the clock.
// Mode 2 must leave the text alone.
TEST(Formatta_Ora, ModeZeroPreparesFourDigitsOrTakesTheCurrentTime) {
    const QTime adesso(14, 7, 33);
    const struct {
        const char* testo;
        const char* atteso;
    } casi[] = {{"09:30", "0930"}, {"", "1407"}, {" 0000 ", "1407"}, {"18:45:10", "1845"}};
    for (const auto& c : casi) {
        QString ora = QString::fromLatin1(c.testo);
        Formatta_Ora(0, ora, adesso);
        EXPECT_EQ(ora, QString::fromLatin1(c.atteso)) << '"' << c.testo << '"';
    }
    QString ora = QStringLiteral("930");
    Formatta_Ora(2, ora, adesso);
    EXPECT_EQ(ora, QStringLiteral("930"));
}

// Kind 2 gives things up in order until the number fits: 1234.5 takes 8 columns as 1.234,50, loses
// the thousands mark at 7 and one decimal at 6. When even the rounded integer is too wide,
// asterisks fill the column. Asked for no decimals, it rounds down instead and changes the
// caller's kind to 1.
TEST(FormattaStringa, ColumnsByKindAndWidth) {
    // Kind 0 cuts on the right and kind 1 on the left, so "abcdef" in 4 columns gives "abcd" or
    // "cdef". For dates, 3 reads the year first and 4 the day first, and the width picks a two- or
    // four-digit year, not a column size. Kind 5 rounds to a whole number, fills with zeros and
    // keeps the last digits: 12345 in 3 columns gives 345.
    const struct {
        const char* valore;
        qint16 tipo;
        qint16 larghezza;
        qint16 decimali;
        const char* atteso;
        qint16 tipoDopo;
    } casi[] = {
        // kind 2: grouped when it fits, plain when only that fits
        {"1234.5", 2, 12, 2, "    1.234,50", 2},
        {"1234.5", 2, 9, 2, " 1.234,50", 2},
        {"1234.5", 2, 8, 2, "1.234,50", 2},
        {"1234.5", 2, 7, 2, "1234,50", 2},
        {"1234.5", 2, 6, 2, "1234,5", 2},
        {"1234,56", 2, 6, 2, "1234,6", 2}, // rounded to one decimal, never cut
        {"1234,56", 2, 5, 2, " 1235", 2},
        {"1234567", 2, 6, 2, "******", 2},
        {"1234567", 2, 12, 2, "1.234.567,00", 2},
        {"9999,996", 2, 7, 2, "10000,0", 2},
        {"", 2, 8, 2, "    0,00", 2},
        {" 2,345 ", 2, 6, 2, "  2,35", 2},
        {"-1234.5", 2, 12, 2, "   -1.234,50", 2},
        {"-1234.5", 2, 9, 2, "-1.234,50", 2},
        {"-1234.5", 2, 8, 2, "-1234,50", 2},
        {"-1234.5", 2, 7, 2, "-1234,5", 2},
        {"-1234.5", 2, 6, 2, " -1235", 2},
        {"-0,001", 2, 6, 2, "  0,00", 2},
        {"123", 2, 9, 3, "  123,000", 2},
        {"12,5", 2, 3, 2, " 13", 2},
        {"12,5", 2, 1, 2, "*", 2},
        // kind 2 without decimals: integer part, rounded down, and the kind becomes 1
        {"1234,56", 2, 8, 0, "    1234", 1},
        {"1.234", 2, 8, 0, "       1", 1},
        {"-2.5", 2, 4, 0, "  -3", 1},
        {"abc", 2, 3, -1, "  0", 1},
        // kinds 0 and 1
        {"  ab  ", 0, 5, 0, "  ab ", 0},
        {"abcdef", 0, 4, 0, "abcd", 0},
        {"  ab  ", 1, 5, 0, "   ab", 1},
        {"abcdef", 1, 4, 0, "cdef", 1},
        {" a", 0, 3, 0, " a ", 0},
        {"", 0, 3, 0, "   ", 0},
        {"   ", 1, 2, 0, "  ", 1},
        {"abc", 1, 3, 0, "abc", 1},
        {"abc", 1, 0, 0, "", 1},
        {"abc", 0, -2, 0, "", 0},
        // dates
        {"20240315", 3, 10, 0, "15/03/2024", 3},
        {"20240315", 3, 7, 0, "15/03/2024", 3},
        {"20240315", 3, 6, 0, "15/03/24", 3},
        {"15032024", 4, 8, 0, "15/03/2024", 4},
        {"15032024", 4, 10, 0, "15/03/24", 4},
        {"", 3, 10, 0, "//", 3},
        // kind 5
        {"12,5", 5, 3, 0, "013", 5},
        {"12,499", 5, 3, 0, "012", 5},
        {"-2,3", 5, 3, 0, "0-2", 5},
        {"1000000,499", 5, 8, 0, "01000000", 5},
        {"1000000,5", 5, 8, 0, "01000001", 5},
        {"12345", 5, 3, 0, "345", 5},
        // any other kind
        {"  a b  ", 7, 2, 0, "a b", 7},
    };
    for (const auto& c : casi) {
        ScriptedDialoghi dialoghi;
        QString valore = QString::fromLatin1(c.valore);
        qint16 tipo = c.tipo;
        const QString r = FormattaStringa(valore, tipo, c.larghezza, c.decimali, dialoghi);
        const QString atteso = QString::fromLatin1(c.atteso);
        EXPECT_EQ(r, atteso) << c.valore << " kind " << c.tipo << " width " << c.larghezza;
        EXPECT_EQ(valore, atteso) << c.valore;
        EXPECT_EQ(tipo, c.tipoDopo) << c.valore;
        EXPECT_TRUE(dialoghi.voci().isEmpty()) << c.valore;
    }
}

TEST(FormattaStringa, KindTwoAlwaysFillsItsColumn) {
    ScriptedDialoghi dialoghi;
    for (const char* v : {"0", "1,5", "-1,5", "999,999", "12345,678", "-98765432,1", "1e3"}) {
        // Width 0 must give an empty text, and a width too narrow for the number must still be
        // filled exactly.
        for (qint16 larghezza = 0; larghezza <= 14; ++larghezza) {
            QString valore = QString::fromLatin1(v);
            qint16 tipo = 2;
            const QString r = FormattaStringa(valore, tipo, larghezza, 3, dialoghi);
            if (!dialoghi.voci().isEmpty())
                break; // not a number: covered below
            EXPECT_EQ(r.size(), larghezza) << v << " width " << larghezza;
        }
        // Clears any report, so that the next number isn't cut short by the check above.
        dialoghi.svuota();
    }
}

// The text comes back trimmed but not padded to the 8 columns asked for, with its first point
// already turned into a comma. Kind 2 reports here because decimals are asked for; with -1
// decimals the table above has "abc" giving a plain 0 and no message.
TEST(FormattaStringa, ValueThatIsNotANumberIsReportedAndReturned) {
    const struct {
        const char* valore;
        qint16 tipo;
        const char* mostrato;
    } casi[] = {
        {" 12kg ", 2, "12kg"},
        {"1.234,56", 2, "1,234,56"}, // the first "." is the decimal mark
        {"abc", 5, "abc"},
    };
    for (const auto& c : casi) {
        ScriptedDialoghi dialoghi;
        QString valore = QString::fromLatin1(c.valore);
        qint16 tipo = c.tipo;
        const QString r = FormattaStringa(valore, tipo, 8, 2, dialoghi);
        EXPECT_EQ(r, QString::fromLatin1(c.mostrato));
        EXPECT_EQ(valore, r);
        ASSERT_EQ(dialoghi.voci().size(), 1);
        EXPECT_EQ(dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
        EXPECT_EQ(dialoghi.voci()[0].testo,
                  u8("Si è verificato un errore nella Sub FormattaStringa Sul valore<") +
                      QString::fromLatin1(c.mostrato) + QStringLiteral(">\n\r13 - ") +
                      QStringLiteral("Tipo non corrispondente"));
    }
}
