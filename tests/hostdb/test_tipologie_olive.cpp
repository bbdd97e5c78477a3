/*
 * Checks how two olive codes share one 30-character column: campo packs them into halves of 15,
 * leggi unpacks and trims them, and normalizza decides which place each code takes.
 */
#include "hostdb/TipologieOlive.h"

#include <gtest/gtest.h>

namespace {

TEST(TipologieOlive, FieldIsTwoFifteenCharacterHalves) {
    EXPECT_EQ(TipologieOlive::campo("ITA01", "ESP"), QStringLiteral("ITA01") + QString(10, u' ') +
                                                         QStringLiteral("ESP") + QString(12, u' '));
    EXPECT_EQ(TipologieOlive::campo("", ""), QString(30, u' '));
    // The first code is cut after its fifteenth character, O, so X lands at index 15, where the
    // second half starts.
    EXPECT_EQ(TipologieOlive::campo("ABCDEFGHIJKLMNOPQ", "X").left(16), "ABCDEFGHIJKLMNOX");
}

TEST(TipologieOlive, ReadsEachHalfTrimmed) {
    const auto c = TipologieOlive::leggi(TipologieOlive::campo("ITA01", "ESP"));
    EXPECT_EQ(c, (TipologieOlive::Coppia{"ITA01", "ESP", true}));
    // A null value gives the default pair, while a text shorter than one half still counts as
    // read, with an empty second code.
    EXPECT_EQ(TipologieOlive::leggi(QVariant()), TipologieOlive::Coppia{});
    EXPECT_EQ(TipologieOlive::leggi(QString()), TipologieOlive::Coppia{});
    EXPECT_EQ(TipologieOlive::leggi(QStringLiteral("IT")),
              (TipologieOlive::Coppia{"IT", "", true}));
}

TEST(TipologieOlive, PairRules) {
    struct Caso {
        QString prima, seconda, attesaPrima, attesaSeconda;
    };
    // A lone second code moves to the first place and a repeated one is dropped.
    const Caso casi[] = {{"", "ESP", "ESP", ""},
                         {"ESP", "ESP", "ESP", ""},
                         {"ITA", "ESP", "ITA", "ESP"},
                         {"ITA", "", "ITA", ""},
                         {"", "", "", ""}};
    for (const Caso& c : casi) {
        const auto n = TipologieOlive::normalizza(c.prima, c.seconda);
        EXPECT_EQ(n.prima, c.attesaPrima)
            << c.prima.toStdString() << "/" << c.seconda.toStdString();
        EXPECT_EQ(n.seconda, c.attesaSeconda);
    }
}

} // namespace
