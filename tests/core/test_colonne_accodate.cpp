#include "core/ColonneAccodate.h"
#include "core/Formattazione.h"
#include "support/ScriptedDialoghi.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <random>

namespace {

// A text column appended to a line gives the characters FormattaStringa gives for it, after
// what the line already holds, and the separator asked after it.
TEST(ColonneAccodate, TestoComeFormattaStringa) {
    const QString testi[] = {QString(),
                             QStringLiteral("  "),
                             QStringLiteral("abc"),
                             QStringLiteral("  abc  "),
                             QStringLiteral("abcdefghijkl"),
                             QStringLiteral("   lungo testo a destra"),
                             QString::fromUtf8(" \u00e0 \u00e8 ")};
    for (const qint16 tipo : {qint16(0), qint16(1)}) {
        for (const QString& testo : testi) {
            for (const int larghezza : {-1, 0, 1, 3, 5, 12, 30}) {
                ScriptedDialoghi dialoghi;
                QString valore = testo;
                qint16 t = tipo;
                const QString atteso =
                    QStringLiteral("X|") +
                    FormattaStringa(valore, t, static_cast<qint16>(larghezza), 0, dialoghi);
                QString linea = QStringLiteral("X|");
                accodaTesto(linea, testo, tipo, larghezza);
                EXPECT_EQ(linea, atteso) << tipo << " [" << qPrintable(testo) << "] " << larghezza;
                QString conSeparatore = QStringLiteral("X|");
                accodaTesto(conSeparatore, testo, tipo, larghezza, u'|');
                EXPECT_EQ(conSeparatore, atteso + u'|') << tipo << " [" << qPrintable(testo) << "]";
            }
        }
    }
}

// A whole number appended as a number column gives what FormattaStringa writes for its
// digits: thousands marks, fewer decimals, "*" when even the integer part does not fit.
TEST(ColonneAccodate, InteroComeFormattaStringa) {
    for (const qint64 intero :
         {qint64(0), qint64(7), qint64(-7), qint64(999), qint64(1000), qint64(-1000),
          qint64(123456), qint64(-1234567), qint64(999999999999999), qint64(-100000000000000)}) {
        for (const int decimali : {1, 2, 3}) {
            for (const int larghezza : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16, 20, 24}) {
                ScriptedDialoghi dialoghi;
                QString valore = QString::number(intero);
                qint16 tipo = 2;
                const QString atteso = QStringLiteral("|") +
                                       FormattaStringa(valore, tipo, static_cast<qint16>(larghezza),
                                                       static_cast<qint16>(decimali), dialoghi);
                QString linea = QStringLiteral("|");
                accodaIntero(linea, intero, larghezza, decimali);
                EXPECT_EQ(linea, atteso) << intero << " " << decimali << " " << larghezza;
                // The same number written with six zero decimals reads the same.
                QString conDecimali = QString::number(intero) + QStringLiteral(".000000");
                tipo = 2;
                EXPECT_EQ(QStringLiteral("|") +
                              FormattaStringa(conDecimali, tipo, static_cast<qint16>(larghezza),
                                              static_cast<qint16>(decimali), dialoghi),
                          atteso)
                    << intero;
                EXPECT_TRUE(dialoghi.voci().isEmpty());
            }
        }
    }
}

// A number appended as a number column gives what colonnaNumericaDi gives for it: short
// decimals written from their digits, the others rounded at fifteen significant digits.
TEST(ColonneAccodate, NumeroComeColonnaNumericaDi) {
    for (const double numero :
         {0.0,         -0.0,        0.75,     -0.75,      37.875,   0.1 + 0.2, 1.005,
          2.675,       -1234.5,     1234.565, 999999.995, 0.001,    -0.004,    1e-7,
          12345678.25, 987654321.5, 1.0 / 3,  150.0,      -98765.0, 1e15 + 2.0}) {
        for (const int decimali : {1, 2, 3, 6}) {
            for (const int larghezza : {0, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16, 20}) {
                const QString atteso =
                    QStringLiteral("|") + colonnaNumericaDi(numero, static_cast<qint16>(larghezza),
                                                            static_cast<qint16>(decimali));
                QString linea = QStringLiteral("|");
                accodaNumero(linea, numero, larghezza, decimali);
                EXPECT_EQ(linea, atteso) << numero << " " << decimali << " " << larghezza;
            }
        }
    }
}

// Over a sweep of amounts as the registers hold them (cents, litres to the thousandth, rates
// to the millionth, and a few of any kind), the fast path and colonnaNumericaDi agree.
TEST(ColonneAccodate, NumeroComeColonnaNumericaDiSuUnCampione) {
    std::mt19937_64 generatore(20261218);
    std::uniform_int_distribution<qint64> interi(-999999999999, 999999999999);
    std::uniform_int_distribution<int> scale(0, 6);
    std::uniform_real_distribution<double> qualsiasi(-1e10, 1e10);
    constexpr double kPotenze[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    for (int volta = 0; volta < 20000; ++volta) {
        const int scala = scale(generatore);
        const double numero =
            volta % 10 == 0
                ? qualsiasi(generatore)
                : static_cast<double>(interi(generatore) >> (volta % 24)) / kPotenze[scala];
        for (const int decimali : {1, 2, 3, 6}) {
            for (const int larghezza : {8, 12, 20}) {
                const QString atteso = colonnaNumericaDi(numero, static_cast<qint16>(larghezza),
                                                         static_cast<qint16>(decimali));
                QString linea;
                accodaNumero(linea, numero, larghezza, decimali);
                ASSERT_EQ(linea, atteso)
                    << std::setprecision(17) << numero << " " << decimali << " " << larghezza;
            }
        }
    }
}

} // namespace
