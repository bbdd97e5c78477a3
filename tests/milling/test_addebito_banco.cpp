/*
 * Checks how the workbench prices and totals the milling charge, with real price lists, customers
 * and VAT codes in the database. Tests adjust the settings in s and the panel texts in p, then
 * call emissione() for the path from price list to total, or totale() for the total of a price
 * given by hand. The price lands in Molitura[36]; the taxable amount, the total and the rate
 * follow from it. Emissione_DDT_SN also decides whether the oil goes to the tanks, which fields
 * open and which are cleared. Messages are gathered by the scripted dialogs and compared as text.
 */
#include "AmbienteMolitura.h"

#include "milling/workbench/AddebitoBanco.h"

namespace {

// Passed to Emissione_DDT_SN and expected back as the title of the missing-price message.
const QString kTitoloMolitura = QStringLiteral("Gestione della Attività di Molitura");
const QString kPrezzoMancante =
    QStringLiteral("Attenzione il prezzo per l'addebito della Molitura non è stato trovato");

// gtest builds a new object for each test, so s and p start afresh there; within one test they
// carry over from call to call.
class AddebitoBanco : public AmbienteMolitura {
protected:
    StatoMolitura s;
    PannelloMolitura p;

    void SetUp() override {
        AmbienteMolitura::SetUp();
        // The VAT rates go into the database behind a.archivi(), the other tables into the default
        // one.
        a.esegui(a.archivi(), "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile) VALUES "
                              "('22', 22, 0), ('10', 10, 0), ('04', 4, 0)");
        // The article's VAT code has a trailing blank and the rate's code has none; the totals at
        // 22 % expected below need the two to match.
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_iva_ven) VALUES "
                 "('MOL01', 'Molitura', '22 ')");
        // VUO gets no price row, which is how a test reaches the missing-price message.
        a.esegui("INSERT INTO PZ_LISTINI (cod_listino, des_listino, flg_iva_compresa) VALUES "
                 "('L1', 'Soci piccoli', 0), ('L2', 'Soci grandi', 0), ('MOL', 'Molitura', 0), "
                 "('IVA', 'Ivato', 1), ('VUO', 'Senza prezzi', 0)");
        // Three different prices, so the price on the panel tells which list was chosen.
        prezzo("L1", 0.10);
        prezzo("L2", 0.08);
        prezzo("MOL", 0.05);
        // The two types differ only in the fifth character of des_campo_libero1. With no oil taken
        // in charge, T4 still sends the oil to the tanks and T3 does not.
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, des_campo_libero1) VALUES "
                 "('T3', 'Carico olio soci', 'CAR+OS'), ('T4', 'Carico olio presa', 'CAR+ S')");
        // S001 has neither list nor VAT code and falls back on the default list and the article's
        // code. S002 has the list without prices, S003 a VAT code of its own.
        a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, Cod_Iva) VALUES "
                 "('S001', 'C', '', ''), ('S002', 'C', 'VUO', ''), ('S003', 'C', '', '04')");
        s.Listino_Molitura = QStringLiteral("MOL");
        s.Tipo_Conto = 2;
        s.Cliente_Sel = QStringLiteral("S001");
        p.Molitura[30].testo = QStringLiteral("MOL01");
        p.Molitura[14].testo = QStringLiteral("T4");
        p.Molitura[9].testo = QStringLiteral("0");
        // Without this tick no price is looked up and the total is zero, so the pricing tests
        // depend on it.
        p.Genera_Mov[PannelloMolitura::kAddebitoMolitura].spuntata = true;
    }
    // Deletes first, so a test can replace a price from SetUp() without leaving two rows for the
    // list. Depot 002 is the one emissione() passes.
    void prezzo(const QString& listino, double valore) {
        a.esegui("DELETE FROM PZ_PREZZIBASE WHERE cod_listino = ?", {listino});
        a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, "
                 "Prz_Listino) VALUES ('MOL01', ?, '002', 1, ?)",
                 {listino, valore});
    }
    // Limits and lists are paired by position, and "0000" with an empty list is an unused band.
    // The last two arguments switch on the flat price of the first band and the split over two
    // bands.
    void bande(const std::array<QString, 4>& kg, const std::array<QString, 4>& listini,
               qint16 forfettario = 0, qint16 scaglionati = 0) {
        s.Flg_Applica_Scaglioni = 1;
        s.Scaglioni_Kg = kg;
        s.Scaglioni_Listino = listini;
        s.Flg_Prz_Forfettario = forfettario;
        s.Flg_Prz_Scaglionati = scaglionati;
    }
    // Variant 0 is the ordinary issue, 1 is deferred invoicing, which leaves the tank fields'
    // opening alone.
    void emissione(const QString& kg, qint16 variante = 0) {
        p.Kg_Olive = kg;
        Molitura::Emissione_DDT_SN(host(), s, p,
                                   {variante, QStringLiteral("002"), kTitoloMolitura});
    }
    // Skips the choice of the list: the price is taken as given, so only the VAT rate is read from
    // the database.
    void totale(const QString& prezzo, const QString& kg) {
        p.Molitura[36].testo = prezzo;
        p.Kg_Olive = kg;
        Molitura::Calcola_Totale_Documento(host(), s, p);
    }
};

// 1000 kg equals the first limit and stays in L1 at 0,1. "1.001" is 1001 kg, the dot marking
// thousands, and goes to L2 at 0,08. 3500 kg exceeds 3000 and takes MOL at 0,05.
TEST_F(AddebitoBanco, BandLimitIsInclusiveAndALoadAboveEveryBandTakesTheDefaultList) {
    bande({"1000", "3000", "0000", "0000"}, {"L1", "L2", "", ""});
    const QList<QPair<QString, QString>> casi{{"1000", "0,1"}, {"1.001", "0,08"}, {"3500", "0,05"}};
    for (const auto& [kg, atteso] : casi) {
        emissione(kg);
        EXPECT_EQ(p.Molitura[36].testo, atteso) << kg.toStdString();
    }
    // The lists used are without VAT, so the VAT-included mark on the panel is 0.
    EXPECT_EQ(p.Molitura[38].testo, "0");
    EXPECT_TRUE(testi().isEmpty());
}

// The 30 of L1 is the price of the whole load: 30 / 120 kg = 0,25 per kg. The taxable amount is 30
// again, and 22 % adds 6,6.
TEST_F(AddebitoBanco, FlatFirstBandPriceIsSpreadOnTheKilograms) {
    prezzo("L1", 30);
    bande({"0200", "0000", "0000", "0000"}, {"L1", "", "", ""}, 1, 0);
    emissione("120");
    EXPECT_EQ(p.Molitura[36].testo, "0,25");
    EXPECT_EQ(s.Imponibile_Molitura, "30");
    EXPECT_EQ(p.Tot_Spesa, "36,6");
}

// 100 kg at 0,20 make 20 and the other 50 kg at 0,15 make 7,5, together 27,5. The panel shows the
// mean, 27,5 / 150 = 0,1833, and VAT of 6,05 brings the total to 33,55.
TEST_F(AddebitoBanco, TwoBandSplitAddsBothPartsAndShowsTheMeanPrice) {
    prezzo("L1", 0.20);
    prezzo("L2", 0.15);
    bande({"0100", "1000", "0000", "0000"}, {"L1", "L2", "", ""}, 0, 1);
    emissione("150");
    EXPECT_EQ(p.Molitura[36].testo, "0,1833");
    EXPECT_EQ(p.Al_Iva, "22");
    EXPECT_EQ(s.Imponibile_Molitura, "27,5");
    EXPECT_EQ(p.Tot_Spesa, "33,55");

    emissione("80"); // within band 1: its price and one total
    EXPECT_EQ(p.Molitura[36].testo, "0,2");
    EXPECT_EQ(s.Imponibile_Molitura, "16");
    EXPECT_EQ(p.Tot_Spesa, "19,52");
}

// The member's own list wins even when it has no price: there is no second attempt with MOL, which
// would give 0,05. The old 0,3 is overwritten with 0, so a stale price cannot be charged.
TEST_F(AddebitoBanco, MembersListWithoutPriceGivesZeroAndTheMessage) {
    s.Cliente_Sel = QStringLiteral("S002");
    p.Molitura[36].testo = QStringLiteral("0,3");
    emissione("500");
    EXPECT_EQ(p.Molitura[36].testo, "0");
    EXPECT_EQ(testi(), QStringList{kPrezzoMancante});
    EXPECT_EQ(a.dialoghi.voci().front().titolo, kTitoloMolitura);
    EXPECT_EQ(s.Imponibile_Molitura, "0");
    EXPECT_EQ(p.Tot_Spesa, "0");
}

// The price is neither looked up nor cleared, and no message appears.
TEST_F(AddebitoBanco, WithoutChargeTickThePriceStays) {
    p.Genera_Mov[PannelloMolitura::kAddebitoMolitura].spuntata = false;
    p.Molitura[36].testo = QStringLiteral("0,3");
    emissione("500");
    EXPECT_EQ(p.Molitura[36].testo, "0,3");
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(AddebitoBanco, OwnAccountLoadHasNoProcessingDocumentAndItsOilGoesToTheTanks) {
    s.Tipo_Conto = 1;
    s.Flg_Doc_C_Proprio = 1;
    // Both start ticked and open, so the expectations below show that the call itself unticks and
    // closes them.
    p.Genera_Mov[4] = {true, true};
    p.Genera_Mov[5] = {true, true};
    p.Molitura[9].testo = QStringLiteral("85,5");
    p.Molitura[36].testo = QStringLiteral("0,3");
    p.Molitura[26].aperto = false;
    p.DT[5].testo = QStringLiteral("14/11/2026");
    emissione("500");
    EXPECT_FALSE(p.Genera_Mov[4].spuntata);
    EXPECT_FALSE(p.Genera_Mov[4].aperta);
    EXPECT_FALSE(p.Genera_Mov[5].spuntata);
    EXPECT_FALSE(p.Genera_Mov[5].aperta);
    // The document date follows the milling date in DT[5].
    EXPECT_EQ(p.DT[4].testo, "14/11/2026");
    EXPECT_EQ(p.Molitura[36].testo, "0,3");
    EXPECT_EQ(s.Flg_Olio_In_Cisterna, 1);
    // The whole 85,5 taken in charge is assigned to the first tank, and nothing to the second in
    // field 28.
    EXPECT_EQ(p.Molitura[37].testo, "85,5");
    EXPECT_EQ(p.Molitura[28].testo, "0");
    EXPECT_TRUE(p.Molitura[26].aperto);
}

// T3 with nothing taken in charge is the one case without tanks. 120 kg taken are enough for T3,
// and T4 needs no quantity at all.
TEST_F(AddebitoBanco, MembersOilGoesToTheTanksOnlyWhenTakenInChargeOrItsTypeSaysSo) {
    struct Caso {
        const char* tipoOlio;
        const char* presi;
        qint16 variante;
        qint16 cisterna;
    };
    for (const Caso& caso : {Caso{"T3", "0", 0, 0}, Caso{"T3", "120", 0, 1}, Caso{"T4", "0", 0, 1},
                             Caso{"T3", "120", 1, 1}}) {
        p.Molitura[14].testo = QString::fromUtf8(caso.tipoOlio);
        p.Molitura[9].testo = QString::fromUtf8(caso.presi);
        // The starting values are chosen to show what the call touches: field 27 is open and
        // filled, field 28 closed with 5, so closing, opening and clearing are each visible as a
        // change.
        p.Molitura[26] = {QStringLiteral("S1"), false};
        p.Molitura[27] = {QStringLiteral("S2"), true};
        p.Molitura[28] = {QStringLiteral("5"), false};
        p.Lb_Mol0_aperta = false;
        emissione("500", caso.variante);
        const std::string c =
            std::string(caso.tipoOlio) + "/" + caso.presi + "/" + std::to_string(caso.variante);
        EXPECT_EQ(s.Flg_Olio_In_Cisterna, caso.cisterna) << c;
        EXPECT_EQ(p.Molitura[37].testo, caso.cisterna ? QString::fromUtf8(caso.presi) : "0") << c;
        EXPECT_EQ(p.Molitura[28].testo, "0") << c;
        if (caso.cisterna == 0) {
            EXPECT_EQ(p.Molitura[26].testo, "") << c;
            EXPECT_FALSE(p.Molitura[26].aperto) << c;
            EXPECT_EQ(p.Molitura[27].testo, "") << c;
            EXPECT_FALSE(p.Molitura[27].aperto) << c;
            EXPECT_FALSE(p.Molitura[28].aperto) << c;
            EXPECT_FALSE(p.Lb_Mol0_aperta) << c;
        } else if (caso.variante == 0) {
            // The first tank opens and keeps its code, while the second is cleared and closed; it
            // opens once a quantity for it has been entered.
            EXPECT_TRUE(p.Molitura[26].aperto) << c;
            EXPECT_EQ(p.Molitura[26].testo, "S1") << c;
            EXPECT_EQ(p.Molitura[27].testo, "") << c;
            EXPECT_FALSE(p.Molitura[27].aperto) << c;
            EXPECT_TRUE(p.Molitura[28].aperto) << c;
            EXPECT_TRUE(p.Lb_Mol0_aperta) << c;
        } else {
            // Deferred invoicing sets only the two quantities.
            EXPECT_FALSE(p.Molitura[26].aperto) << c;
            EXPECT_EQ(p.Molitura[27].testo, "S2") << c;
            EXPECT_TRUE(p.Molitura[27].aperto) << c;
            EXPECT_FALSE(p.Lb_Mol0_aperta) << c;
        }
    }
}

// With VAT included, 0,122 x 1000 = 122 is the total and 122 / 1,22 = 100 the taxable amount.
// Without it, 0,15 x 1234 = 185,1 plus 40,722 gives 225,82. An empty mark counts as not included.
TEST_F(AddebitoBanco, ChargeTotalIsExactToTheCent) {
    struct Caso {
        const char* ivaCompresa;
        const char* prezzo;
        const char* kg;
        const char* imponibile;
        const char* totale;
    };
    for (const Caso& caso :
         {Caso{"1", "0,122", "1000", "100", "122"}, Caso{"0", "0,15", "1.234", "185,1", "225,82"},
          Caso{"", "0,15", "1234", "185,1", "225,82"}}) {
        p.Molitura[38].testo = QString::fromUtf8(caso.ivaCompresa);
        totale(QString::fromUtf8(caso.prezzo), QString::fromUtf8(caso.kg));
        EXPECT_EQ(p.Al_Iva, "22");
        EXPECT_EQ(s.Imponibile_Molitura, caso.imponibile) << caso.prezzo;
        EXPECT_EQ(p.Tot_Spesa, caso.totale) << caso.prezzo;
    }
}

// S003 has code 04, so 4 % applies instead of the article's 22 %: 100 + 4 = 104.
TEST_F(AddebitoBanco, MembersOwnVatCodeWinsOverTheArticles) {
    s.Cliente_Sel = QStringLiteral("S003");
    totale("0,10", "1000");
    EXPECT_EQ(p.Al_Iva, "4");
    EXPECT_EQ(s.Imponibile_Molitura, "100");
    EXPECT_EQ(p.Tot_Spesa, "104");
}

TEST_F(AddebitoBanco, NoPriceOrNoChargeGivesZeroAndKeepsTheRate) {
    p.Al_Iva = QStringLiteral("22");
    totale("0", "1000");
    EXPECT_EQ(s.Imponibile_Molitura, "0");
    EXPECT_EQ(p.Tot_Spesa, "0");
    EXPECT_EQ(p.Al_Iva, "22");
    // Brings the amounts back to 100 and 122, so the zeros expected after the tick is removed come
    // from the last call.
    totale("0,10", "1000");
    p.Genera_Mov[PannelloMolitura::kAddebitoMolitura].spuntata = false;
    p.Al_Iva = QStringLiteral("10");
    totale("0,10", "1000");
    EXPECT_EQ(s.Imponibile_Molitura, "0");
    EXPECT_EQ(p.Tot_Spesa, "0");
    // Still 10 and not the article's 22: with no charge the rate is not read again.
    EXPECT_EQ(p.Al_Iva, "10");
}

// The amounts already there must be replaced, not added to: 300 x 0,10 = 30 and 36,6 with VAT,
// after the first call and after the second.
TEST_F(AddebitoBanco, DeferredInvoicingComputedTwiceKeepsTheSameCharge) {
    // Two loads of 100 and 200 kg selected together: the panel holds 300 kg.
    s.Imponibile_Molitura = QStringLiteral("12");
    p.Tot_Spesa = QStringLiteral("14,64");
    totale("0,10", "300");
    EXPECT_EQ(s.Imponibile_Molitura, "30");
    EXPECT_EQ(p.Tot_Spesa, "36,6");
    totale("0,10", "300"); // the price field left again
    EXPECT_EQ(s.Imponibile_Molitura, "30");
    EXPECT_EQ(p.Tot_Spesa, "36,6");
}

// The text fails to convert before any amount is written, so the former 7 remains.
TEST_F(AddebitoBanco, PriceThatIsNoNumberIsReportedAndChangesNothing) {
    s.Imponibile_Molitura = QStringLiteral("7");
    totale("abc", "300");
    EXPECT_EQ(s.Imponibile_Molitura, "7");
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi().front().startsWith(
        "Si è verificato il seguente errore nella Sub Calcola_Totale_Documento :"));
}

// A failed reading does not stop the calculation: the customer, then the rate, then the total
// report their own error. The rate ends up empty because none could be read.
TEST_F(AddebitoBanco, FailedRateReadsAreShownInTheirOrderBeforeTheTotalsOwnReport) {
    a.esegui("DROP TABLE CO_CLIFOR");
    a.esegui(a.archivi(), "DROP TABLE CA_IVA");
    s.Imponibile_Molitura = QStringLiteral("7");
    totale("abc", "300");
    const QStringList attese{"Leggi_CO_CLIFOR", "Leggi_CA_IVA", "Calcola_Totale_Documento"};
    // An ASSERT, because the loop below indexes the messages by the expected count.
    ASSERT_EQ(testi().size(), attese.size()) << testi().join(" / ").toStdString();
    for (qsizetype i = 0; i < attese.size(); ++i)
        EXPECT_TRUE(testi()[i].startsWith("Si è verificato il seguente errore nella Sub " +
                                          attese[i] + " :"))
            << testi()[i].toStdString();
    EXPECT_EQ(p.Al_Iva, "");
    EXPECT_EQ(s.Imponibile_Molitura, "7");
}

} // namespace
