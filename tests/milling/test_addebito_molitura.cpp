/*
 * Checks the rules of the milling charge without database or panel: the choice of the price list,
 * the rule that turns its price into a price per kg, and the rounding of the totals. Weights and
 * prices are mostly written as Italian texts and converted by d(), while scaglioni() decodes the
 * packed text of the bands. The results are compared as texts too, so the format is checked along
 * with the value.
 */
#include "milling/AddebitoMolitura.h"

#include <gtest/gtest.h>

using namespace AddebitoMolitura;

namespace {

// EXPECT is used because ASSERT needs a void function. A text that cannot be read fails the test
// and counts as zero from there on.
Numero d(const char* testo) {
    const auto letto = Numero::daTestoItaliano(QString::fromUtf8(testo));
    EXPECT_TRUE(letto.has_value()) << testo;
    return letto.value_or(Numero{});
}

// The text has fixed places: four limits of four digits, four list codes of three characters
// padded with blanks, then the flat-price and two-band options. A missing blank shifts what
// follows.
ScaglioniMolitura scaglioni(const char* testo) {
    return ScaglioniMolitura::decodifica(QString::fromUtf8(testo));
}

} // namespace

TEST(AddebitoMolitura, ListIsTheFirstBandNotBelowTheWeightElseTheDefault) {
    // Bands up to 1000 kg with L1, up to 3000 kg with L2, two empty bands.
    const ScaglioniMolitura s = scaglioni("100030000000000"
                                          "0L1 L2       00");
    struct Caso {
        double kg;
        const char* atteso;
    };
    const Caso casi[] = {{1000, "L1"}, {1001, "L2"}, {3000, "L2"}, {3500, "MOL"}, {1, "L1"}};
    for (const Caso& c : casi)
        EXPECT_EQ(listinoAddebito(true, s, c.kg, "SOC", "MOL"), c.atteso) << c.kg;
}

// The bands are filled in but switched off, so L1 is ignored.
TEST(AddebitoMolitura, WithoutBandsTheMembersListElseTheDefault) {
    const ScaglioniMolitura s = scaglioni("1000000000000000L1          00");
    EXPECT_EQ(listinoAddebito(false, s, 500, "SOC", "MOL"), "SOC");
    EXPECT_EQ(listinoAddebito(false, s, 500, "", "MOL"), "MOL");
}

// The flat price needs the bands switched on, its option set and the list of the first band; with
// L2 the rule falls back to PerKg. The two-band rule holds here even with MOL, which is in no
// band.
TEST(AddebitoMolitura, RuleFollowsTheOptionsAndComparesListsByCode) {
    const ScaglioniMolitura forfettario = scaglioni("0200000000000000L1          10");
    const ScaglioniMolitura dueScaglioni = scaglioni("0100000000000000"
                                                     "L1 L2       01");
    EXPECT_EQ(regolaPrezzo(true, forfettario, "L1"), Regola::Forfettario);
    EXPECT_EQ(regolaPrezzo(true, forfettario, "L2"), Regola::PerKg);
    EXPECT_EQ(regolaPrezzo(false, forfettario, "L1"), Regola::PerKg);
    EXPECT_EQ(regolaPrezzo(true, dueScaglioni, "MOL"), Regola::DueScaglioni);
    EXPECT_EQ(regolaPrezzo(true, scaglioni("0200000000000000L1          00"), "L1"), Regola::PerKg);
}

// Prices keep four significant digits, hence 3,333 but 0,1833. Zero kilograms give no price
// instead of a division by zero.
TEST(AddebitoMolitura, FlatAndTwoBandPricesPerKg) {
    EXPECT_EQ(prezzoForfettarioAlKg(d("30"), d("120")), QString("0,25"));
    EXPECT_EQ(prezzoForfettarioAlKg(d("10"), d("3")), QString("3,333"));
    EXPECT_EQ(prezzoForfettarioAlKg(d("30"), Numero{}), std::nullopt);
    // 100 kg at 0,20 and 50 kg at 0,15: 27,5 / 150.
    EXPECT_EQ(prezzoMedioDueScaglioni(d("0,20"), d("0,15"), d("150"), d("100")), QString("0,1833"));
}

TEST(AddebitoMolitura, TotalsAreExactToTheCent) {
    struct Caso {
        const char* prezzo;
        const char* kg;
        const char* aliquota;
        bool ivaCompresa;
        const char* imponibile;
        const char* totale;
    };
    const Caso casi[] = {
        {"0,122", "1000", "22", true, "100", "122"},      // net price 0,1
        {"0,15", "1234", "22", false, "185,1", "225,82"}, // 22 x 185,1 / 100 = 40,722
        {"0,10", "300", "22", false, "30", "36,6"},
        {"0,122", "1000", "0", true, "122", "122"},  // no rate: the price is net
        {"0,005", "1", "10", false, "0,01", "0,01"}, // a half cent goes up
        {"1.234,5", "2", "10", false, "2469", "2715,9"},
    };
    // In the last case the dot marks thousands: 1234,5 x 2 = 2469, plus 246,9 of VAT.
    for (const Caso& c : casi) {
        const Totale t = calcolaTotale(d(c.prezzo), d(c.kg), d(c.aliquota), c.ivaCompresa);
        EXPECT_EQ(t.testoImponibile(), c.imponibile) << c.prezzo << " " << c.kg;
        EXPECT_EQ(t.testoTotale(), c.totale) << c.prezzo << " " << c.kg;
    }
}

// The parts are 20 with total 24,4 and 7,5 with total 9,15.
TEST(AddebitoMolitura, TwoBandSplitAddsItsTwoParts) {
    const Totale primo = calcolaTotale(d("0,20"), d("100"), d("22"), false);
    const Totale secondo = calcolaTotale(d("0,15"), d("50"), d("22"), false);
    const Totale somma = primo + secondo;
    EXPECT_EQ(somma.testoImponibile(), "27,5");
    EXPECT_EQ(somma.testoTotale(), "33,55");
}

// An empty text is refused, not read as zero. Amounts drop trailing zeros and keep their sign, so
// -1250 cents read "-12,5".
TEST(AddebitoMolitura, TextsThatAreNotNumbersAreRefused) {
    EXPECT_FALSE(Numero::daTestoItaliano(QString()).has_value());
    EXPECT_FALSE(Numero::daTestoItaliano(QStringLiteral("abc")).has_value());
    EXPECT_EQ(Totale{}.testoImponibile(), "0");
    EXPECT_EQ((Totale{Importo::daCentesimi(-1250), Importo{}}).testoImponibile(), "-12,5");
}
