/*
 * Tests the functions that turn one line of the consortium's text file into checked fields,
 * articles and prices, without window or database. divideRiga splits the line into a Campi_Riga,
 * controlliFinali and controllaSenzaLetture report what is missing, Forma_Articolo builds code and
 * description, and Ricerca_Prezzo_Su_Parametri looks a price up in the box grid. The checks come
 * before the format is used, since a format taken from the product description is expected once
 * they have run.
 */
#include "exchange/consortium_ddt_import/RigaConsorzio.h"

#include <gtest/gtest.h>

using namespace Consorzio;

namespace {

// A line with the given fields at their positions (1-based), each closed by ";".
QString lineaConsorzio(std::initializer_list<std::pair<int, QString>> campi, int ultimo = 20) {
    // The list starts with ultimo empty strings, so a position in campi must lie between 1 and
    // ultimo.
    QStringList f(ultimo);
    for (const auto& [n, testo] : campi)
        f[n - 1] = testo;
    // join puts separators between the fields only; the added one closes the last field, which
    // would otherwise not be read.
    return f.join(u';') + u';';
}

TEST(RigaConsorzio, FieldsAreReadAtTheirPositions) {
    const Campi_Riga c = divideRiga(lineaConsorzio({{1, " 01234567890 "},
                                                    {2, "RSSMRA"},
                                                    {5, "2015/123"},
                                                    {6, "05/03/2015"},
                                                    {8, "BRUNELLO DI MONTALCINO"},
                                                    {11, "CA"},
                                                    {14, "0,75"},
                                                    {18, "BRUNELLO RISERVA VIGNA X"},
                                                    {19, "2010"},
                                                    {20, "1.200"}}));
    EXPECT_EQ(c.Piva_Cliente, "01234567890");
    EXPECT_EQ(c.Cod_Fisc_Cliente, "RSSMRA");
    // The year before the slash is dropped from the DDT number.
    EXPECT_EQ(c.Num_DDT, "123");
    EXPECT_EQ(c.Data_DDT, "05/03/2015");
    EXPECT_EQ(c.Tipo_Vino, "BRUNELLO DI MONTALCINO");
    // "CA" is reduced to the letter that Forma_Articolo later puts after the F of a seal code, as
    // in FaBrun15-075.
    EXPECT_EQ(c.Tipo_Contrassegno, "a");
    EXPECT_EQ(c.Formato, "0,75");
    EXPECT_EQ(c.Menzione, "RISERVA VIGNA");
    EXPECT_EQ(c.Annata, "2010");
    // The dot is a thousands separator, so "1.200" is 1200 pieces.
    EXPECT_EQ(c.Quantita, "1200");
    EXPECT_TRUE(c.numeriNonLetti.isEmpty());
}

TEST(RigaConsorzio, TextAfterTheLastSemicolonIsNotRead) {
    // Field 20 not closed: no quantity, a blocking error.
    QString linea = lineaConsorzio({{5, "A/5"}, {6, "01/01/2015"}, {14, "0,75"}, {19, "2015"}}, 19);
    linea += QStringLiteral("600");
    Campi_Riga c = divideRiga(linea);
    EXPECT_EQ(c.Quantita, "");
    const QStringList errori = controlliFinali(c);
    // The line has no customer either, but controlliFinali does not report that; the message comes
    // from controllaSenzaLetture, tested below.
    ASSERT_EQ(errori.size(), 1);
    EXPECT_EQ(errori[0], "La riga del DDT n. <5> del <01/01/2015>, associata al cliente <> non "
                         "ha la quantità");
}

TEST(RigaConsorzio, MentionIsTheFirstFoundCaseCounting) {
    // The mentions are tried in the order RISERVA VIGNA, RISERVA, VIGNA, whatever their place in
    // the text. That is why "VIGNA RISERVA" gives RISERVA: the longest mention does not occur in
    // it, and RISERVA is tried before VIGNA.
    const struct {
        const char* campo;
        const char* menzione;
    } casi[] = {{"BRUNELLO RISERVA VIGNA X", "RISERVA VIGNA"},
                {"RISERVA", "RISERVA"},
                {"VIGNA DEL SOLE", "VIGNA"},
                {"VIGNA RISERVA", "RISERVA"},
                {"riserva", ""}};
    for (const auto& caso : casi)
        EXPECT_EQ(divideRiga(lineaConsorzio({{18, caso.campo}})).Menzione, caso.menzione)
            << caso.campo;
}

TEST(RigaConsorzio, DdtNumberAndItsForms) {
    EXPECT_EQ(divideRiga(lineaConsorzio({{5, "2015/123"}})).Num_DDT, "123");
    // Without a slash there is no number at all, not the whole text.
    EXPECT_EQ(divideRiga(lineaConsorzio({{5, "2015123"}})).Num_DDT, "");
    // Short numbers are filled with zeros on the left, long ones keep their last six digits.
    EXPECT_EQ(numeroSeiCifre("123"), "000123");
    EXPECT_EQ(numeroSeiCifre("1234567"), "234567");
    // The zeros go and a blank stands where a minus sign would be.
    EXPECT_EQ(numeroConSegno("000123"), " 123");
    EXPECT_EQ(numeroSenzaZeri("000125"), "125");
}

TEST(RigaConsorzio, CapacityOfTheProductDescription) {
    // The capacity after "DA L." is in millilitres: 750 becomes "0,75" and 1500 becomes "1,50",
    // with the two decimals the grid formats use.
    const struct {
        const char* campo13;
        const char* formato;
    } casi[] = {{"BRUNELLO DA L. 750", "0,75"},
                {"DA L. 1500", "1,50"},
                {"DA L. 375", "0,375"},
                {"DA L. 500", "500"}};
    for (const auto& caso : casi) {
        Campi_Riga c = divideRiga(lineaConsorzio({{13, caso.campo13}}));
        // Run for its effect on the row: the format is compared after the final checks, and the
        // returned errors are ignored.
        controlliFinali(c);
        EXPECT_EQ(c.Formato, caso.formato) << caso.campo13;
    }
    // Field 14 wins over the capacity.
    Campi_Riga c = divideRiga(lineaConsorzio({{13, "DA L. 750"}, {14, "1,50"}}));
    controlliFinali(c);
    EXPECT_EQ(c.Formato, "1,50");
    // A capacity that is no number is named for the report and leaves no format.
    Campi_Riga d = divideRiga(lineaConsorzio({{5, "x/1"}, {13, "DA L. tanti"}}));
    // The unreadable capacity is already recorded by divideRiga, before the checks turn the absent
    // format into an error.
    EXPECT_EQ(d.numeriNonLetti.size(), 1);
    EXPECT_TRUE(controlliFinali(d).first().endsWith("> non ha il formato."));
}

TEST(RigaConsorzio, ChecksWithoutLookupsAndTheirPrefix) {
    // The row number is right-aligned in five places, so 12 has three blanks before it and 3 has
    // four.
    EXPECT_EQ(prefissoRiga(12), "Riga n.   12:");
    Campi_Riga senza = divideRiga(lineaConsorzio({{6, "01/02/2015"}}));
    // A line without a number stops at this one error, although format, vintage and quantity are
    // missing too.
    const ControlloRiga s = controllaSenzaLetture(senza, 3);
    EXPECT_TRUE(s.senzaNumero);
    EXPECT_EQ(s.errori, QStringList{"Riga n.    3:il DDT del <01/02/2015> Associato al cliente <> "
                                    "non ha il Numero."});
    // With both number and date absent, one message names the two together and leaves out the date
    // part.
    Campi_Riga nulla = divideRiga(QString());
    EXPECT_EQ(controllaSenzaLetture(nulla, 4).errori,
              QStringList{"Riga n.    4:il DDT Associato al cliente <> non ha il Numero e la "
                          "Data."});
    // Number and date are present, so the other gaps are reported one by one in a fixed order. The
    // vintage "0000" counts as missing.
    Campi_Riga c = divideRiga(lineaConsorzio({{5, "a/7"}, {6, "01/02/2015"}, {19, "0000"}}));
    const ControlloRiga e = controllaSenzaLetture(c, 12);
    EXPECT_FALSE(e.senzaNumero);
    EXPECT_EQ(
        e.errori,
        (QStringList{"Riga n.   12:La riga associato al DDT n. <7> del <01/02/2015> non ha la "
                     "P.Iva e il Cod.fiscale del Cliente",
                     "Riga n.   12:La riga del DDT n. <7> del <01/02/2015>, associata al "
                     "cliente <> non ha il formato.",
                     "Riga n.   12:La riga del DDT n. <7> del <01/02/2015>, associata al "
                     "cliente <> non ha l'Annata.",
                     "Riga n.   12:La riga del DDT n. <7> del <01/02/2015>, associata al "
                     "cliente <> non ha la quantità"}));
}

Campi_Riga vinoConsorzio(const char* tipoVino, const char* contrassegno, const char* menzione,
                         const char* annata, const char* formato) {
    // Sets the five fields that vary between the articles below; the rest of the row keeps its
    // defaults.
    Campi_Riga c;
    c.Tipo_Vino = tipoVino;
    c.Tipo_Contrassegno = contrassegno;
    c.Menzione = menzione;
    c.Annata = annata;
    c.Formato = formato;
    return c;
}

TEST(RigaConsorzio, ArticlesOfSealsAndFees) {
    // A code is the prefix, four letters for wine and mention, the last two digits of the year, a
    // hyphen and the format without its comma. Type 1 with seal "a", BRUNELLO, 2015 and "0,75"
    // gives Fa + Brun + 15 + -075. Type 2, the approval fee, starts with "A-" instead, whatever
    // the seal.
    const struct {
        Campi_Riga campi;
        int tipo;
        const char* codice;
        const char* descrizione;
    } casi[] = {
        {vinoConsorzio("BRUNELLO", "a", "", "2015", "0,75"), 1, "FaBrun15-075",
         "Contrassegni Adesivi Lt. 0,75 Brunello di Montalcino 2015"},
        {vinoConsorzio("BRUNELLO", "a", "", "2015", "0,75"), 2, "A-Brun15-075",
         "Quota approvaz. bt da lt 0,75 Brunello di Montalcino 2015"},
        {vinoConsorzio("BRUNELLO", "c", "RISERVA", "2012", "1,50"), 1, "FcBris12-150",
         "Contrassegni Carta Lt. 1,50 Brunello di Montalcino Ris. 2012"},
        {vinoConsorzio("BRUNELLO DI MONTALCINO", "a", "RISERVA VIGNA", "2010", "0,75"), 1,
         "FaBriV10-075", "Contrassegni Adesivi Lt. 0,75 Brunello Montalcino Ris.Vigna "},
        {vinoConsorzio("BRUNELLO DI MONTALCINO", "a", "RISERVA VIGNA", "2010", "0,75"), 2,
         "A-BriV10-075", "Quota approvaz. bt da lt 0,75 Brunello Montalcino Ris.Vigna "},
        {vinoConsorzio("BRUNELLO", "a", "RISERVA VIGNA", "2010", "0,375"), 1, "FaBriV10-0375",
         "Contrassegni Adesivi Lt. 0,375 Brunello Montalcino Ris.Vigna"},
        {vinoConsorzio("BRUNELLO", "c", "VIGNA", "2011", "3"), 1, "FcBvig11-3",
         "Contrassegni Carta Lt. 3 Brunello Montalcino Vigna 2011"},
        {vinoConsorzio("ROSSO DI MONTALCINO", "a", "", "2016", "1,50"), 2, "A-Ross16-150",
         "Quota approvaz. bt da lt 1,50 Rosso di Montalcino 2016"},
        {vinoConsorzio("SANT ANTIMO", "c", "", "2016", "0,75"), 1, "FcSant16-075",
         "Contrassegni Carta Lt. 0,75 2016"},
        {vinoConsorzio("ALTRO", "x", "", "2016", "0,75"), 1, "FxAltr16-075",
         "0,75 Altro vino 2016"},
    };
    for (const auto& caso : casi) {
        const ArticoloConsorzio a = Forma_Articolo(caso.tipo, caso.campi);
        EXPECT_EQ(a.codice, caso.codice);
        EXPECT_EQ(a.descrizione, caso.descrizione) << caso.codice;
        // Longer descriptions are cut at 60 characters. With "0,75" the Ris.Vigna text reaches 60
        // just after its blank, so the year is lost and the blank stays; with "0,375" it is one
        // character longer and the blank goes too.
        EXPECT_LE(a.descrizione.size(), 60);
        EXPECT_EQ(a.formato, caso.campi.Formato);
    }
}

BoxConsorzio grigliaConsorzio() {
    BoxConsorzio b{};
    const char* formati[] = {"0,375", "0,50", "0,75", "1,50", "3", "5"};
    for (int r = 0; r < 6; ++r)
        b[std::size_t(16 + 5 * r)] = formati[r];
    // Row 0,75: fee and seal of Brunello, fee and seal of Rosso.
    b[27] = "1,5";
    b[28] = "0,30";
    b[29] = "0,9";
    b[30] = "0,25";
    // The surcharge is added to the adhesive seals alone: the "Fa" price of Brunello is 0,30 +
    // 0,02 = 0,32, while the paper "Fc" price stays 0,3.
    b[0] = "0,02";
    return b;
}

TEST(RigaConsorzio, PriceByKeyAndFormat) {
    const BoxConsorzio b = grigliaConsorzio();
    // The key equals the first three characters of an article code, with B or R choosing the pair
    // of columns. Formats are compared as numbers, so "0,750" finds the row "0,75". An unknown
    // format, a wine without columns and an empty cell price "0" without an error.
    const struct {
        const char* chiave;
        const char* formato;
        const char* prezzo;
    } casi[] = {
        {"A-B", "0,75", "1,5"},   {"FcB", "0,75", "0,3"},  {"FaB", "0,75", "0,32"},
        {"A-R", "0,75", "0,9"},   {"FcR", "0,75", "0,25"}, {"FaR", "0,75", "0,27"},
        {"FaB", "0,750", "0,32"}, {"FaB", "0,70", "0"},    {"FcS", "0,75", "0"},
        {"A-B", "0,375", "0"},
    };
    for (const auto& caso : casi) {
        // A new list for each case, so an error is attributed to the case that caused it.
        QStringList errori;
        EXPECT_EQ(Ricerca_Prezzo_Su_Parametri(caso.chiave, caso.formato, b, &errori), caso.prezzo)
            << caso.chiave << " " << caso.formato;
        EXPECT_TRUE(errori.isEmpty());
    }
}

TEST(RigaConsorzio, PriceSumsAreExactToTheCent) {
    BoxConsorzio b = grigliaConsorzio();
    // In binary floating point 0,1 + 0,2 is not exactly 0,3, and the extra digits would show up in
    // the text. The last case also drops a closing zero: 1,10 + 0,2 gives "1,3".
    for (const auto& [cella, piu, somma] :
         std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"0,1", "0,2", "0,3"}, {"0,07", "0,01", "0,08"}, {"1,10", "0,2", "1,3"}}) {
        b[28] = cella;
        b[0] = piu;
        EXPECT_EQ(Ricerca_Prezzo_Su_Parametri("FaB", "0,75", b), somma);
    }
}

TEST(RigaConsorzio, ACellThatIsNoNumberIsNamedAndPricesZero) {
    BoxConsorzio b = grigliaConsorzio();
    b[28] = "abc";
    QStringList errori;
    // The price alone looks like that of an empty cell; the entry in errori tells the two apart.
    EXPECT_EQ(Ricerca_Prezzo_Su_Parametri("FcB", "0,75", b, &errori), "0");
    EXPECT_EQ(errori.size(), 1);
    // A grid format that is no number ends the search at its row.
    b = grigliaConsorzio();
    // Box 16 is the format of the first row, so the search stops before the row "0,75", whose seal
    // price is valid again.
    b[16] = "x";
    // The list still holds the error of the first lookup, which would make the count 2.
    errori.clear();
    EXPECT_EQ(Ricerca_Prezzo_Su_Parametri("FcB", "0,75", b, &errori), "0");
    EXPECT_EQ(errori.size(), 1);
}

} // namespace
