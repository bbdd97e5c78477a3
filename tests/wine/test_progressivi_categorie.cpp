/*
 * Exercises three pieces used by the register: the running totals held by depot position and
 * category, the splitting of the layout strings into columns, and the text form of a quantity. The
 * totals object is followed through its whole life: depots are added on demand, cells are summed,
 * and a reset returns it to the listed depots.
 */
#include "wine/register/ProgressiviCategorie.h"

#include <gtest/gtest.h>

namespace {

// Listed depots take positions 0 and 1, and NDep gives the last of these, not their number. Others
// are appended in the order they are first asked for.
TEST(ProgressiviCategorie, UnlistedDepotsKeepTheirOwnPositionUntilReset) {
    ProgressiviCategorie p({"000 - Sede", "001 - Cantina"});
    EXPECT_EQ(p.NDep(), 1);
    EXPECT_EQ(p.posizioneDeposito("001"), 1);
    // Looking up does not add: 007 is still unknown after this call and gets position 2 only from
    // posizioneDeposito.
    EXPECT_FALSE(p.cercaDeposito("007"));
    EXPECT_EQ(p.posizioneDeposito("007"), 2);
    EXPECT_EQ(p.posizioneDeposito("005"), 3);
    EXPECT_EQ(p.posizioneDeposito("007"), 2);
    EXPECT_EQ(p.codiceDeposito(3), "005");
    EXPECT_FALSE(p.listato(2));
    EXPECT_TRUE(p.listato(0));
    EXPECT_EQ(p.numeroDepositi(), 4);

    p.cella(2, 901).Progr_Carichi += 10;
    p.cella(2, 901).Progr_Carichi += 5;
    p.cella(0, 1).Progr_Scarichi = 3;
    EXPECT_EQ(std::as_const(p).cella(2, 901).Progr_Carichi, 15);
    EXPECT_EQ(std::as_const(p).cella(0, 1).Progr_Scarichi, 3);
    // Cells never written read as zeros, even at position 150, far beyond the four known depots.
    EXPECT_EQ(std::as_const(p).cella(1, 500), CellaCategoria{});
    EXPECT_EQ(std::as_const(p).cella(150, 2), CellaCategoria{});

    p.azzera();
    EXPECT_EQ(std::as_const(p).cella(2, 901), CellaCategoria{});
    EXPECT_EQ(std::as_const(p).cella(0, 1), CellaCategoria{});
    EXPECT_EQ(p.numeroDepositi(), 2);
    EXPECT_FALSE(p.cercaDeposito("007"));
    // The reset also forgot the appended depots, so 005, once at position 3, now takes the first
    // free one.
    EXPECT_EQ(p.posizioneDeposito("005"), 2);
}

// Both strings are read two digits at a time: "000102" gives codes 0, 1, 2 and "1540" gives widths
// 15 and 40. The codes decide how many columns there are.
TEST(ColonneLayout, PairsCodesWithWidths) {
    const std::vector<ColonnaLayout> c = colonneLayout("000102", "1540");
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].codice, 0);
    EXPECT_EQ(c[0].larghezza, 15);
    EXPECT_EQ(c[1].codice, 1);
    EXPECT_EQ(c[1].larghezza, 40);
    EXPECT_EQ(c[2].codice, 2);
    EXPECT_EQ(c[2].larghezza, 0); // no width left
    EXPECT_TRUE(colonneLayout("", "15").empty());
}

TEST(TestoQuantita, PlainDecimalWithPoint) {
    // The sum 0.1 + 0.2 is slightly more than 0.3 in binary floating point and must still read
    // "0.3"; 1e16 must not turn into exponent form.
    const std::vector<std::pair<double, QString>> casi{{0, "0"},
                                                       {-70, "-70"},
                                                       {-71.25, "-71.25"},
                                                       {1234567.5, "1234567.5"},
                                                       {0.1 + 0.2, "0.3"},
                                                       {-0.004, "-0.004"},
                                                       {1e16, "10000000000000000"}};
    for (const auto& [valore, atteso] : casi)
        EXPECT_EQ(testoQuantitaCategoria(valore), atteso) << valore;
}

} // namespace
