/*
 * Runs sample price-list lines through the cutting, code and price functions of StruttureListino
 * and compares the text each returns. Cutting depends on the structure number, which selects the
 * column order; the same number indexes the skipped-line counts and the item list. Neither
 * database nor window is involved.
 */
#include "exchange/price_list_import/StruttureListino.h"

#include <gtest/gtest.h>

using namespace StruttureListino;

namespace {

struct CasoTaglio {
    int struttura;
    QString riga;
    QString codice;
    QString descrizione;
    QString prezzo;
    QString unita;
    QString barcode;
};

TEST(StruttureListino, EachStructureCutsItsLine) {
    // Sixteen fields, each closed by a semicolon. The last row of the table drops the final
    // semicolon, and its barcode comes back empty although BAR is still there.
    const QString sedici = "x;COD;Desc;4;5;7,5;7;8;9;10;KG;12;13;14;15;BAR;";
    const QList<CasoTaglio> casi{
        {0, "A;B;5,50", "A", "B", "5,50", "N.", ""},
        {0, "A;B;5,50;X", "A", "B", "5,50", "N.", ""},
        {0, "A;B;;7", "A", "B", "7", "N.", ""},
        {1, "A;PZ;Pesche;10;2,50", "A", "Pesche", "", "PZ", "2,50"},
        {1, "A;PZ;Pesche;10;2,50; 800123", "A", "Pesche", "2,50", "PZ", " 800123"},
        {2, "A;B;3;800;", "A", "B", "", "N.", "800"},
        {2, "A;B;3;800;1,5", "A", "B", "1,5", "N.", "800"},
        {3, "A;B;1,5;3; 800 ;pag", "A", "B", "1,5", "N.", "800"},
        {3, "A;B;1,5;3;800", "A", "B", "1,5", "N.", ""},
        {4, "A;B;1,5;3;pag;800", "A", "B", "1,5", "N.", "800"},
        {5, sedici, "COD", "Desc", "7,5", "KG", "BAR"},
        {5, "x;COD;Desc;4;5;7,5;7;8;9;10;KG;12;13;14;15;BAR", "COD", "Desc", "7,5", "KG", ""},
    };
    for (const auto& c : casi) {
        const ValoriRiga v = tagliaRiga(c.struttura, c.riga);
        const std::string dove = std::to_string(c.struttura) + " " + c.riga.toStdString();
        EXPECT_EQ(v.codice, c.codice) << dove;
        EXPECT_EQ(v.descrizione, c.descrizione) << dove;
        EXPECT_EQ(v.prezzo, c.prezzo) << dove;
        EXPECT_EQ(v.unita, c.unita) << dove;
        EXPECT_EQ(v.barcode, c.barcode) << dove;
    }
}

TEST(StruttureListino, HeadingLinesAndItems) {
    // Indexed by structure number, so it needs an entry for each structure up to kNumeroStrutture.
    const int saltate[] = {2, 0, 1, 2, 2, 1};
    for (int s = 0; s < kNumeroStrutture; ++s)
        EXPECT_EQ(struttura(s).lineeSaltate, saltate[s]) << s;
    EXPECT_EQ(voci(), (QStringList{"0 - DORVIKA", "1 - OBU", "2 - YSKO", "3 - WIBEK 1",
                                   "4 - WIBEK 2", "5 - NELVA"}));
    EXPECT_EQ(struttura(0).descrizione, "Import da R.2:Cod.Art.;Descrizione;Prezzo");
}

TEST(StruttureListino, CodesKeepTwentyFiveCharactersAfterThePrefix) {
    const QString trenta = "ABCDEFGHIJKLMNOPQRSTUVWXY12345";
    EXPECT_EQ(codiceArticolo(trenta, ""), trenta.left(25));
    // The prefix loses its trailing blank and stays outside the limit: 2 characters of "AG" plus
    // 25 of the code give 27.
    EXPECT_EQ(codiceArticolo(trenta, "AG "), "AG" + trenta.left(25));
    // An empty or blank code stays empty instead of becoming the bare prefix.
    EXPECT_EQ(codiceArticolo("", "AG"), "");
    EXPECT_EQ(codiceArticolo("   ", "AG"), "");
}

TEST(StruttureListino, PricesAreReadTheItalianWay) {
    // Dots group thousands and the comma marks decimals, so "1.234,50" gives "1234,5". Empty text
    // counts as zero, and a tiny negative amount rounds to "0" without its sign.
    const QList<std::pair<QString, QString>> validi{
        {"5,50", "5,5"}, {"1.234,50", "1234,5"}, {"0,00", "0"},   {"", "0"},
        {"7", "7"},      {"-,00000006", "0"},    {"-2,5", "-2,5"}};
    for (const auto& [testo, atteso] : validi) {
        const auto prezzo = prezzoItaliano(testo);
        // Must stop the test here, since the next line dereferences the optional.
        ASSERT_TRUE(prezzo) << testo.toStdString();
        EXPECT_EQ(*prezzo, atteso) << testo.toStdString();
    }
    for (const char* testo : {"Prezzo", "1,2,3", "abc", "2,50 EUR"})
        EXPECT_FALSE(prezzoItaliano(testo)) << testo;
    EXPECT_EQ(prezzoConPunto("5,5"), "5.5");
    EXPECT_EQ(prezzoConPunto("1234"), "1234");
}

} // namespace
