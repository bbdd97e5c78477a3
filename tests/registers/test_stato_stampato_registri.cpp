/*
 * Checks the mark text of fifteen positions, which is brought to that length on input and ignores
 * writes outside 1..15.
 */
#include "registers/StatoStampatoRegistri.h"

#include <gtest/gtest.h>

namespace {

TEST(StatoStampatoRegistri, NullEVuotoValgonoQuindiciZeri) {
    EXPECT_EQ(StatoStampatoRegistri::daCampo(QVariant()).testo(), QString(15, u'0'));
    EXPECT_EQ(StatoStampatoRegistri::daCampo(QVariant(QString())).testo(), QString(15, u'0'));
    EXPECT_EQ(StatoStampatoRegistri().testo(), QString(15, u'0'));
}

// Two characters gain thirteen zeros; of seventeen, the last two, F and G, are dropped.
TEST(StatoStampatoRegistri, TestoCortoCompletatoLungoTagliato) {
    EXPECT_EQ(StatoStampatoRegistri(QStringLiteral("01")).testo(),
              QStringLiteral("010000000000000"));
    EXPECT_EQ(StatoStampatoRegistri(QStringLiteral("1234567890ABCDEFG")).testo(),
              QStringLiteral("1234567890ABCDE"));
}

TEST(StatoStampatoRegistri, LeggeEScriveOgniPosizione) {
    StatoStampatoRegistri stato(QStringLiteral("000000002"));
    EXPECT_EQ(stato.carattere(9), u'2');
    // A '2' counts as set, not only a '1'.
    EXPECT_TRUE(stato.impostata(9));
    EXPECT_FALSE(stato.impostata(10)); // padded
    stato.imposta(1, u'1');
    stato.imposta(6, u'2');
    stato.imposta(15, u'1');
    EXPECT_EQ(stato.testo(), QStringLiteral("100002002000001"));
    stato.azzera(6);
    EXPECT_EQ(stato.testo(), QStringLiteral("100000002000001"));
    // Positions outside 1..15 neither read nor write.
    stato.imposta(0, u'9');
    stato.imposta(16, u'9');
    EXPECT_EQ(stato.testo(), QStringLiteral("100000002000001"));
    // An outside position reads as '0', so to a caller it looks like a mark that is not set rather
    // than an error.
    EXPECT_EQ(stato.carattere(16), u'0');
}

} // namespace
