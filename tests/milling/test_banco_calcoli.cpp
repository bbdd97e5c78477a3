/*
 * Checks the figures the workbench derives from the weight of the olives and from the field the
 * user has just left: oil, pomace, water, yield, tanks, document types and customer. calcoli()
 * runs the general calculation; esci() runs what follows from leaving one field and returns where
 * the focus goes and what the panel shows. Both read and write s and p, so a second call within a
 * test starts from what the first one left. SetUp() gives a load of 1000 kg with percentages that
 * are easy to follow by hand.
 */
#include "FrantoioDiProva.h"

#include "milling/workbench/CalcoliLavorazione.h"

namespace {

class CalcoliBanco : public FrantoioDiProva {
protected:
    void SetUp() override {
        FrantoioDiProva::SetUp();
        // Percentages of the olives' weight: 15 on 1000 kg proposes 150 kg of oil.
        s.Resa_Olio = QStringLiteral("15");
        s.Resa_Acqua = QStringLiteral("10");
        s.Tipo_Conto = 2;
        // Places of five characters, padded with blanks: T3, two empty ones, T4, S1 and S4. The
        // place decides when a type is used, so the blanks must stay.
        s.Tipi_Doc_Carico_Olio[2] = QStringLiteral("T3   "
                                                   "     "
                                                   "     "
                                                   "T4   "
                                                   "S1   "
                                                   "S4   ");
        // The same layout of five characters: 021, FT1, an empty place and 029.
        s.Tipi_Doc_Addebito = QStringLiteral("021  FT1       029  ");
        p.Kg_Olive = QStringLiteral("1000");
        for (const size_t i : {0, 1, 2, 3, 4, 9, 28, 37, 40})
            p.Molitura[i].testo = QStringLiteral("0");
        // The pomace percentage: 40 on 1000 kg gives the 400 kg expected in field 2.
        p.Molitura[1].testo = QStringLiteral("40");
        p.Molitura[13].testo = QStringLiteral("ACQUA");
        p.Molitura[31].testo = QStringLiteral("021");
        p.DT[4].testo = QStringLiteral("05/11/2024");
    }
    // Returns a reference, so tests use it both to type into a panel field and to read it.
    QString& m(int i) { return p.Molitura[static_cast<size_t>(i)].testo; }
    // Tank C1 of 5000 kg holding 4500 kg of depot 000; the oil row ticked.
    void cisterna() {
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec) "
                 "VALUES ('C1', 'Cisterna 1', 5000, '01', '01')");
        // What the tank holds comes from the movements that name it in des_campo_libero4, not from
        // the tank's own row. This load is dated before the document date in DT[4].
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Cod_Um_Doc, Qta_Merce, Cod_Caumag, dat_movimento, "
                 "cod_dep_mov, des_campo_libero4) VALUES (700, 1, 1, 'A', 'OLIOSF', 'KG', 4500, "
                 "'CAR', '2024-11-02', '000', 'C1')");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('OLIOSF', 'KG', 1, 1, 1)");
        p.Genera_Mov[0].spuntata = true;
    }
    EsitoUscita esci(int indice) { return Molitura::Molitura_LostFocus(host(), s, p, indice, f); }
    void calcoli() { Molitura::Calcoli_di_Lavorazione(host(), s, p, f); }
};

// A change of olive article is written on the load row; a row deleted meanwhile keeps the old
// article in the panel and the list.
TEST_F(CalcoliBanco, AChangedOliveArticleGoesOnTheLoadRowOrStaysAsItWas) {
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc, "
             "des_campo_libero19, cod_um) VALUES ('OLIVE02', 'OLIVE MISTE', 'OLI', 'OLV', "
             "'IT01', 'KG')");
    testata(880, "2024-11-05", "7");
    riga(880, 1, "OLIVE01", 1000);
    // The order matters: the first round needs the row of movement 880 and the second deletes it.
    // Panel, state and list line are set back to OLIVE01 in both.
    for (const bool cancellata : {false, true}) {
        SCOPED_TRACE(cancellata);
        if (cancellata)
            a.esegui("DELETE FROM MG_MOVMAGR WHERE prg_movimento = 880");
        a.dialoghi.svuota();
        s.Movimento_Sel = 880;
        s.Riga_Movimento_Sel = 1;
        s.Articolo_Olive = QStringLiteral("OLIVE01");
        RigaListaDoc linea;
        linea.movimento = 880;
        linea.riga = 1;
        linea.articolo = QStringLiteral("OLIVE01");
        m(11) = QStringLiteral("OLIVE02");
        // Answers yes to the question about the change, so in the second round only the missing
        // row prevents it.
        a.dialoghi.rispondi(true);
        // The list line is passed as well, because its article must stay equal to the panel's
        // whether the change succeeds or not.
        Molitura::Molitura_LostFocus(host(), s, p, 11, f, &linea);
        const QString atteso = cancellata ? QStringLiteral("OLIVE01") : QStringLiteral("OLIVE02");
        EXPECT_EQ(m(11), atteso);
        EXPECT_EQ(s.Articolo_Olive, atteso);
        EXPECT_EQ(linea.articolo, atteso);
        if (cancellata) {
            EXPECT_EQ(a.dialoghi.testi().last(),
                      "Il movimento della pesata selezionata non esiste più.");
        } else {
            EXPECT_EQ(valore("SELECT Cod_Art FROM MG_MOVMAGR WHERE prg_movimento = 880"),
                      "OLIVE02");
        }
    }
}

// Oil is 15 % of 1000 and pomace 40 %. Field 4 holds the 550 kg of water and field 3 the same as a
// percentage, 55. None of the oil is taken in charge, so one package is proposed.
TEST_F(CalcoliBanco, OilFromTheDefaultYieldAndWhatFollows) {
    calcoli();
    EXPECT_EQ(m(0), "150");
    EXPECT_EQ(p.Resa, "15");
    EXPECT_EQ(m(2), "400");
    EXPECT_EQ(m(3), "55");
    EXPECT_EQ(m(4), "550");
    EXPECT_EQ(m(32), "1");
    EXPECT_EQ(m(40), "1");
    EXPECT_EQ(m(41), "Fusti");
    EXPECT_TRUE(testi().isEmpty());
}

// Oil already entered is kept, and 18,5 % of 1000 gives 185 kg of pomace.
TEST_F(CalcoliBanco, PomaceWaterAndZeroWeight) {
    m(0) = QStringLiteral("150");
    m(1) = QStringLiteral("18,5");
    m(4) = QStringLiteral("300");
    calcoli();
    EXPECT_EQ(m(2), "185");
    EXPECT_EQ(m(3), "0"); // water kilograms already set
    EXPECT_EQ(m(4), "300");

    m(2) = QStringLiteral("7");
    // "0,00" counts as zero although the text is not empty: nothing is recalculated and the 7
    // typed above stays.
    p.Kg_Olive = QStringLiteral("0,00");
    calcoli();
    EXPECT_EQ(m(2), "7");
    EXPECT_TRUE(testi().isEmpty());
}

// The two quantities are compared as numbers, so "150" equals "150,00". With the whole oil taken
// in charge nothing is left to package.
TEST_F(CalcoliBanco, EqualOilAndOilTakenInChargeProposeNoPackage) {
    m(0) = QStringLiteral("150");
    m(9) = QStringLiteral("150,00");
    calcoli();
    EXPECT_EQ(m(40), "0");
    EXPECT_TRUE(m(41).isEmpty());
}

TEST_F(CalcoliBanco, NumbersAreNormalisedWhenLeft) {
    struct Caso {
        int indice;
        QString scritto, atteso;
    };
    // "1,2,3" is no number and becomes 0 in field 1 but empty in field 6. Field 40 is a count and
    // loses its decimals, 3,5 becoming 3. Field 39 is an hour: 930 becomes 09:30 and an empty text
    // 00:00.
    const QList<Caso> casi{{1, "1,2,3", "0"},    {6, "1,2,3", ""},  {2, "0,00", "0"},
                           {2, ",5", "0,5"},     {6, "", ""},       {40, "3,5", "3"},
                           {39, "930", "09:30"}, {39, "", "00:00"}, {4, "", "0"}};
    for (const Caso& c : casi) {
        m(c.indice) = c.scritto;
        esci(c.indice);
        EXPECT_EQ(m(c.indice), c.atteso) << c.indice << " " << c.scritto.toStdString();
    }
}

// 2000 exceeds the 1750 of oil and is cut to 1750. Taking the whole oil selects T4, a part of it
// T3; processing type 3 selects S4 and S1 instead.
TEST_F(CalcoliBanco, OilTakenInChargeStaysWithinTheOilAndChoosesTheOilType) {
    struct Caso {
        QString presa;
        qint16 tipo;
        QString atteso9, atteso14;
    };
    const QList<Caso> casi{{"2000", 0, "1750", "T4"},
                           {"2000", 3, "1750", "S4"},
                           {"1000", 0, "1000", "T3"},
                           {"1000", 3, "1000", "S1"}};
    for (const Caso& c : casi) {
        m(0) = QStringLiteral("1750");
        m(9) = c.presa;
        s.Tipo_Lavorazione_Sel = c.tipo;
        esci(9);
        EXPECT_EQ(m(9), c.atteso9);
        EXPECT_EQ(m(14), c.atteso14) << c.presa.toStdString() << " " << c.tipo;
    }
}

// The second tank must get less than the oil taken in charge. 1000 out of 1000 is refused: its
// quantity returns to 0, the first tank keeps the 1000 and the focus stays.
TEST_F(CalcoliBanco, SecondTankQuantity) {
    m(9) = QStringLiteral("1000");
    m(28) = QStringLiteral("1000");
    EsitoUscita e = esci(28);
    EXPECT_EQ(testi(), QStringList{"La quantità da inserire nella 2^ cisterna non può essere "
                                   "Maggiore o Uguale all'olio da prendere in carico"});
    EXPECT_EQ(m(28), "0");
    EXPECT_EQ(m(37), "1000");
    EXPECT_FALSE(p.Molitura[27].aperto);
    EXPECT_EQ(e.fuoco, "Molitura_28");

    // 400 is accepted and leaves 1000 - 400 = 600 for the first tank. Only now does the second
    // tank's code open and receive the focus.
    m(28) = QStringLiteral("400");
    e = esci(28);
    EXPECT_EQ(m(37), "600");
    EXPECT_TRUE(p.Molitura[27].aperto);
    EXPECT_EQ(e.fuoco, "Molitura_27");
}

// 4500 + 1000 exceeds 5000, so the first tank gets the 500 it has room for and the other 500 move
// to the second tank's quantity.
TEST_F(CalcoliBanco, FirstTankOverflowFillsItUp) {
    cisterna();
    m(9) = QStringLiteral("1000");
    m(26) = QStringLiteral("C1");
    const EsitoUscita e = esci(26);
    EXPECT_EQ(e.pannello, "Totale Kilogrammi= 4500");
    ASSERT_EQ(testi().size(), 1);
    // The text is compared whole, including its line breaks, which are a line feed followed by a
    // carriage return.
    EXPECT_EQ(testi().front(),
              "Attenzione, la quantità di Olio da aggiungere supera la capità del Contenitore "
              "<C1>\n\r- Capacità Cisterna  =KG 5000\n\r- Olio in  Cisterna     =KG 4500\n\r- "
              "Olio da Aggiungere=KG 1000");
    EXPECT_EQ(m(37), "500");
    EXPECT_EQ(m(28), "500");
}

// Tanks are measured in kilograms: 1000 litres x 0,916 = 916 kg. The room of 500 kg is 500 / 0,916
// = 545,85 litres, and the remaining 454,15 go to the second tank.
TEST_F(CalcoliBanco, OilInLitresIsWeighedWithTheDensity) {
    cisterna();
    p.Lb_Um[0] = QStringLiteral("LT");
    m(9) = QStringLiteral("1000");
    m(26) = QStringLiteral("C1");
    esci(26);
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi().front().endsWith("- Olio da Aggiungere=KG 916"));
    // the free room of 500 kg back into litres
    EXPECT_EQ(m(37), "545,85");
    EXPECT_EQ(m(28), "454,15");
}

// A type that exists but is not admitted is reported and left in the field, while an unknown one
// is also cleared and the focus returns to it.
TEST_F(CalcoliBanco, DocumentTypesMustBeAdmitted) {
    m(14) = QStringLiteral("CSM");
    esci(14);
    EXPECT_EQ(testi(), QStringList{"Il Tipo Doc. Magazzino indicato non è ammesso"});
    EXPECT_EQ(m(14), "CSM");

    a.dialoghi.svuota();
    m(14) = QStringLiteral("ZZZ");
    const EsitoUscita e = esci(14);
    EXPECT_EQ(testi(), QStringList{"Il Tipo doc. Magazzino indicato non esiste."});
    EXPECT_TRUE(m(14).isEmpty());
    EXPECT_EQ(e.fuoco, "Molitura_14");
}

// A number is padded to six digits before the search, so 123 finds 000123. An unknown number is
// cleared with a message. Any other text opens a selection list filtered by it, and the field is
// emptied meanwhile.
TEST_F(CalcoliBanco, PartyOfTheSearch) {
    m(35) = QStringLiteral("123");
    esci(35);
    EXPECT_EQ(m(35), "000123");
    EXPECT_EQ(p.Ra_Soc, "ROSSI MARIO");

    m(35) = QStringLiteral("42");
    esci(35);
    EXPECT_TRUE(m(35).isEmpty());
    EXPECT_EQ(testi(), QStringList{"L'anagrafica indicata non esiste."});

    m(35) = QStringLiteral("coop");
    const EsitoUscita e = esci(35);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 11);
    EXPECT_EQ(richieste[0].Filtro_Lista, "coop");
    EXPECT_TRUE(m(35).isEmpty());
    EXPECT_EQ(e.fuoco, "Molitura_35");
}

// 14 % of 12.500 kg is 1750. The second call finds 1000 already entered and leaves it, so the
// proposal cannot overwrite the user's figure.
TEST_F(CalcoliBanco, YieldProposalOfF6) {
    p.Kg_Olive = QStringLiteral("12.500,00");
    s.Resa_Olio = QStringLiteral("14");
    Molitura::propostaResa(s, p);
    EXPECT_EQ(m(0), "1750");
    EXPECT_EQ(p.Resa, "14");
    m(0) = QStringLiteral("1000");
    Molitura::propostaResa(s, p);
    EXPECT_EQ(m(0), "1000");
}

// The yield is 1750 / 12500 = 14 %. At 40 % the pomace would become 5000, so the unchanged 4000
// shows that a processed load is not recalculated.
TEST_F(CalcoliBanco, LeavingTheOilOfAProcessedLoadOnlyChangesTheYield) {
    s.Riga_Elaborata = 1;
    p.Kg_Olive = QStringLiteral("12.500,00");
    m(0) = QStringLiteral("1750");
    m(2) = QStringLiteral("4000");
    esci(0);
    EXPECT_EQ(p.Resa, "14");
    EXPECT_EQ(m(2), "4000");
}

// 4500 + 600 exceeds 5000, but here the message is the only effect: unlike with the first tank,
// quantities and tank code stay as entered.
TEST_F(CalcoliBanco, SecondTankOverflowKeepsTheQuantities) {
    cisterna();
    m(9) = QStringLiteral("1000");
    m(28) = QStringLiteral("600");
    m(37) = QStringLiteral("400");
    m(27) = QStringLiteral("C1");
    esci(27);
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi().front().endsWith("- Olio in  Cisterna     =KG 4500\n\r- Olio da "
                                         "Aggiungere=KG 600"));
    EXPECT_EQ(m(28), "600");
    EXPECT_EQ(m(37), "400");
    EXPECT_EQ(m(27), "C1");
}

} // namespace
