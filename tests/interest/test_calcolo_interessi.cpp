/*
 * Checks the interest arithmetic and the instalment list without a database or a window.
 * Instalments are built in memory and loaded into the model, then Scorpora_Riga() calculates one
 * line and writes the results both to the Cal_Int texts and to the line. The tests compare the two
 * sides, and also cover the totals over all lines and the fixed-width layout of a line. Numbers
 * are texts in Italian form, with a decimal comma, and many results drop trailing zeros.
 */
#include "interest/CalcoloInteressi.h"
#include "interest/ScadenzeInteressi.h"

#include <gtest/gtest.h>

namespace {

// The collection date starts equal to the invoice date, so a test on collected items must set its
// own.
ScadenzaInteressi scadenzaDaCalcolare(const QString& dataScadenza, double importo) {
    ScadenzaInteressi s;
    s.dataScadenza = dataScadenza;
    s.importo = importo;
    s.numeroFattura = QStringLiteral("45/A");
    s.dataFattura = QStringLiteral("01/03/2024");
    s.prgDocumento = 501;
    s.numRiga = 1;
    s.dataIncasso = s.dataFattura;
    return s;
}

// DT[1] is the document date, whose year gives the divisor, and DT[2] is the date up to which days
// are counted. The two arguments are both texts, so swapping them compiles but changes the result.
CampiInteressi campiAperti(const QString& dataDocumento, const QString& dataCalcolo) {
    CampiInteressi c;
    c.DT[0] = dataCalcolo;
    c.DT[1] = dataDocumento;
    c.DT[2] = dataCalcolo;
    c.parametri.valori[ParametriInteressi::kTasso] = QStringLiteral("8,00");
    return c;
}

struct CasoInteresse {
    const char* importo;
    qint64 giorni;
    const char* tasso;
    const char* dataDocumento;
    const char* atteso;
};

class InteresseMora : public testing::TestWithParam<CasoInteresse> {};

// Interest is amount × days × rate / (100 × divisor), rounded to two decimals. For 1.000,00 over
// 30 days at 8 in 2023 that is 240000 / 36400 = 6,593, hence 6,59.
TEST_P(InteresseMora, DecimalInterestOnTheYearDivisor) {
    const CasoInteresse& c = GetParam();
    EXPECT_EQ(interesseMora(c.importo, c.giorni, c.tasso, divisoreAnno(c.dataDocumento)),
              QString::fromUtf8(c.atteso));
}

// The first two cases differ only in the year: 2024 divides by 36500 and gives 6,575, which rounds
// to 6,58. Negative days give the same figure with a minus sign, and whole results carry no
// decimals.
INSTANTIATE_TEST_SUITE_P(
    Casi, InteresseMora,
    testing::Values(CasoInteresse{"1.000,00", 30, "8", "15/06/2023", "6,59"}, // 36400
                    CasoInteresse{"1.000,00", 30, "8", "15/06/2024", "6,58"}, // 36500
                    CasoInteresse{"1.220,00", 30, "8,00", "30/04/2024", "8,02"},
                    CasoInteresse{"1.000,00", -30, "8", "15/06/2024", "-6,58"},
                    CasoInteresse{"100,00", 91, "10", "01/01/2023", "2,5"}, // 2,5 exactly
                    CasoInteresse{"10.000.000,00", 365, "0,75", "01/01/2024", "75000"},
                    CasoInteresse{"1.000,00", 0, "8", "15/06/2024", "0"}));

// 1900 is divisible by 4 but is not a leap year, so it gives 364. A blank date mask gives 0 and
// not a usable divisor.
TEST(DivisoreAnno, OneLessThanTheDaysOfTheYear) {
    EXPECT_EQ(divisoreAnno("10/10/2023"), 364);
    EXPECT_EQ(divisoreAnno("10/10/2024"), 365);
    EXPECT_EQ(divisoreAnno("10/10/1900"), 364);
    EXPECT_EQ(divisoreAnno("  /  /    "), 0);
}

TEST(CalcoloRiga, SplitCalculatesDaysRateAndInterestIntoTheLine) {
    ModelloScadenze modello;
    modello.imposta({scadenzaDaCalcolare("31/03/2024", 1220)});
    CampiInteressi c = campiAperti("30/04/2024", "30/04/2024");
    QString rifiuto;
    ASSERT_EQ(Scorpora_Riga(c, modello, 0, 0, 0, rifiuto), 0);
    EXPECT_EQ(c.Cal_Int[1], "1.220,00");
    EXPECT_EQ(c.Cal_Int[2], "30");
    EXPECT_EQ(c.Cal_Int[4], "30");
    EXPECT_EQ(c.Cal_Int[5], "8,00");
    EXPECT_EQ(c.Cal_Int[6], "8,02");
    EXPECT_EQ(c.Cal_Int[7], "8,02");
    // 60 is the 30 days from 01/03/2024 to the due date plus the 30 days after it.
    EXPECT_EQ(c.Cal_Int[13], "60");
    const QString linea = modello.linea(0);
    // mid() counts from 0. The columns read here are days, rate, interest, total days charged and
    // the 60 days above, each right-aligned to its width.
    EXPECT_EQ(linea.mid(47, 7), "     30");
    EXPECT_EQ(linea.mid(55, 7), "   8,00");
    EXPECT_EQ(linea.mid(63, 10), "      8,02");
    EXPECT_EQ(linea.mid(74, 7), "     30");
    EXPECT_EQ(linea.mid(105, 5), "   60");
}

// A due date equal to the calculation date is accepted with 0 days. One day later the call returns
// 1, gives the reason, puts the due date in Cal_Int[10] and leaves the amount empty.
TEST(CalcoloRiga, DueDateOnTheCalculationDateGivesNoInterestAndTheDayAfterIsRefused) {
    ModelloScadenze modello;
    modello.imposta(
        {scadenzaDaCalcolare("30/04/2024", 1000), scadenzaDaCalcolare("01/05/2024", 1000)});
    CampiInteressi c = campiAperti("30/04/2024", "30/04/2024");
    QString rifiuto;
    ASSERT_EQ(Scorpora_Riga(c, modello, 0, 0, 0, rifiuto), 0);
    EXPECT_EQ(c.Cal_Int[4], "0");
    EXPECT_EQ(c.Cal_Int[6], "0");
    EXPECT_EQ(Scorpora_Riga(c, modello, 1, 0, 0, rifiuto), 1);
    EXPECT_EQ(rifiuto, kScadenzaSuccessiva);
    EXPECT_EQ(c.Cal_Int[10], "01/05/2024");
    EXPECT_TRUE(c.Cal_Int[1].isEmpty());
    EXPECT_EQ(modello.riga(1).interesse, "0,00");
}

TEST(CalcoloRiga, DaysAlreadyChargedAreTakenOffEvenBelowZero) {
    ModelloScadenze modello;
    modello.imposta({scadenzaDaCalcolare("31/03/2024", 1000)});
    CampiInteressi c = campiAperti("30/04/2024", "30/04/2024");
    QString rifiuto;
    // The 45 days already charged exceed the 30 days elapsed, so -15 remain: 1000 × -15 × 8 /
    // 36500 = -3,29, a credit.
    ASSERT_EQ(Scorpora_Riga(c, modello, 0, 0, 45, rifiuto), 0);
    EXPECT_EQ(c.Cal_Int[4], "-15");
    EXPECT_EQ(c.Cal_Int[6], "-3,29");
    EXPECT_EQ(modello.linea(0).mid(74, 7), "     30"); // 45 already charged plus -15
}

TEST(CalcoloRiga, DayFieldsCountTheirLeadingNumber) {
    ModelloScadenze modello;
    modello.imposta({scadenzaDaCalcolare("31/03/2024", 1000)});
    CampiInteressi c = campiAperti("15/06/2024", "30/04/2024");
    QString rifiuto;
    ASSERT_EQ(Scorpora_Riga(c, modello, 0, 0, 0, rifiuto), 0);
    // Calcola_Interessi() works from the day texts as they stand and does not count the dates
    // again. "10,5" counts as 10 and an empty deduction as 0.
    c.Cal_Int[2] = "10,5";
    c.Cal_Int[3] = "";
    Calcola_Interessi(c, modello, 0);
    EXPECT_EQ(c.Cal_Int[4], "10");
    EXPECT_EQ(c.Cal_Int[6], "2,19"); // 1000 × 10 × 8 / 36500
}

TEST(CalcoloRiga, CollectedItemsCalculateToTheCollectionDate) {
    ModelloScadenze modello;
    ScadenzaInteressi s = scadenzaDaCalcolare("31/03/2024", 1000);
    s.dataIncasso = QStringLiteral("20/04/2024");
    modello.imposta({s});
    // The calculation date is left blank. With Tipo_Partite 1 the collection date replaces it in
    // DT[2], so 31/03 to 20/04 gives 20 days.
    CampiInteressi c = campiAperti("30/04/2024", "  /  /    ");
    c.Tipo_Partite = 1;
    QString rifiuto;
    ASSERT_EQ(Scorpora_Riga(c, modello, 0, 0, 0, rifiuto), 0);
    EXPECT_EQ(c.DT[2], "20/04/2024");
    EXPECT_EQ(c.Cal_Int[2], "20");
}

TEST(CalcoloRiga, ModeOneTakesTheLineAsStored) {
    ModelloScadenze modello;
    modello.imposta({scadenzaDaCalcolare("31/03/2024", 1220)});
    CampiInteressi c = campiAperti("30/04/2024", "30/04/2024");
    QString rifiuto;
    ASSERT_EQ(Scorpora_Riga(c, modello, 0, 0, 0, rifiuto), 0);
    c.DT[1] = "30/04/2023"; // a new year does not recalculate a stored line
    CampiInteressi letti = c;
    // A recalculation with the 2023 divisor would give 292800 / 36400 = 8,04, so 8,02 shows that
    // the stored value was taken. The copy still held "30" in Cal_Int[2], which this mode clears.
    ASSERT_EQ(Scorpora_Riga(letti, modello, 0, 1, 0, rifiuto), 0);
    EXPECT_EQ(letti.Cal_Int[4], "30");
    EXPECT_EQ(letti.Cal_Int[5], "8,00");
    EXPECT_EQ(letti.Cal_Int[6], "8,02");
    EXPECT_TRUE(letti.Cal_Int[2].isEmpty());
}

TEST(TotaliInteressi, ExcludingTheOnlyCalculatedInstalmentLeavesZeroAndTheCount) {
    ModelloScadenze modello;
    modello.imposta(
        {scadenzaDaCalcolare("31/03/2024", 1000), scadenzaDaCalcolare("31/03/2024", 500)});
    CampiInteressi c = campiAperti("30/04/2024", "30/04/2024");
    // While the search flag is set both instalments are counted though neither is calculated; once
    // it is cleared, only the calculated one counts.
    c.Ricerca_In_Corso = true;
    Ricalcola_Totali(c, modello, modello.conteggio());
    EXPECT_EQ(c.Cal_Int[14], "60");
    EXPECT_EQ(c.Cal_Int[15], "2");
    c.Ricerca_In_Corso = false;
    QString rifiuto;
    ASSERT_EQ(Scorpora_Riga(c, modello, 0, 0, 0, rifiuto), 0);
    EXPECT_EQ(c.Cal_Int[7], "6,58");
    EXPECT_EQ(c.Cal_Int[15], "1");
    ASSERT_TRUE(escludibile(modello.riga(0)));
    EXPECT_FALSE(escludibile(modello.riga(1)));
    // Excluding resets the line to the text of a freshly loaded instalment. Interest and
    // Cal_Int[14] return to 0, but the count in Cal_Int[15] stays at 1.
    escludiScadenza(c, modello, 0);
    EXPECT_EQ(c.Cal_Int[7], "0");
    EXPECT_EQ(c.Cal_Int[14], "0");
    EXPECT_EQ(c.Cal_Int[15], "1");
    EXPECT_EQ(modello.linea(0), lineaScadenza(scadenzaDaCalcolare("31/03/2024", 1000)));
}

// The line marked "X" holds 5,5, which is left out; the two open lines add up to 1,25 + 1,25 =
// 2,5.
TEST(TotaliInteressi, ChargedLinesStayOutOfTheTotal) {
    ModelloScadenze modello;
    ScadenzaInteressi caricata = scadenzaDaCalcolare("31/03/2024", 1000);
    caricata.segno = QStringLiteral("X");
    caricata.interesse = QStringLiteral("5,5");
    ScadenzaInteressi aperta = scadenzaDaCalcolare("31/03/2024", 1000);
    aperta.interesse = QStringLiteral("1,25");
    modello.imposta({caricata, aperta, aperta});
    CampiInteressi c = campiAperti("30/04/2024", "30/04/2024");
    Ricalcola_Totali(c, modello, modello.conteggio());
    EXPECT_EQ(c.Cal_Int[7], "2,5");
}

struct CasoColonna {
    double importo;
    const char* colonna;
};

class ColonnaImporto : public testing::TestWithParam<CasoColonna> {};

TEST_P(ColonnaImporto, TenCharactersAtTheirPlace) {
    ScadenzaInteressi s = scadenzaDaCalcolare("31/03/2024", GetParam().importo);
    const QString linea = lineaScadenza(s);
    EXPECT_EQ(linea.mid(14, 10), QString::fromUtf8(GetParam().colonna));
    ASSERT_EQ(linea.size(), 111);
    // The bar positions count from 1, hence the subtraction. An amount of any size must leave them
    // in place, as later columns are read by position.
    for (const int barra : {1, 3, 14, 25, 36, 47, 55, 63, 74, 82, 90, 94, 105, 111})
        EXPECT_EQ(linea.at(barra - 1), u'|') << barra;
}

// The column has ten characters. 999.999,99 just fits; 1.000.000,00 would need twelve, so the
// separators go; 10000000,00 still needs eleven and loses a decimal; eleven whole digits cannot
// fit and become asterisks.
INSTANTIATE_TEST_SUITE_P(
    Casi, ColonnaImporto,
    testing::Values(CasoColonna{0.5, "      0,50"}, CasoColonna{999999.99, "999.999,99"},
                    CasoColonna{1000000, "1000000,00"}, CasoColonna{10000000, "10000000,0"},
                    CasoColonna{-20.5, "    -20,50"}, CasoColonna{12345678901.0, "**********"}));

// Unlike the list column, testoImporto() has no width limit, so separators and both decimals
// remain.
TEST(ImportoDelCampo, KeepsTheWholeValue) {
    EXPECT_EQ(scadenzaDaCalcolare("31/03/2024", 1220).testoImporto(), "1.220,00");
    EXPECT_EQ(scadenzaDaCalcolare("31/03/2024", 10000000.25).testoImporto(), "10.000.000,25");
}

// The invoice number is cut to ten characters, 12345678/ABC becoming 12345678/A. Before any
// calculation the day columns are blank while rate and interest show 0,00.
TEST(LineaScadenza, ColumnsAsTheSearchBuildsThem) {
    ScadenzaInteressi s = scadenzaDaCalcolare("31/03/2024", 1220);
    s.numeroFattura = QStringLiteral("12345678/ABC");
    EXPECT_EQ(lineaScadenza(s), "|_|31/03/2024|  1.220,00|12345678/A|01/03/2024|       |   0,00|"
                                "      0,00|       |    501|  1|01/03/2024|    0|");
}

} // namespace
