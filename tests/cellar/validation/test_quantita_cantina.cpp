/*
 * Checks what Qta_LostFocus works out when a quantity box is left: the quantities of the other
 * boxes, the change of a vessel's content, the stock warning and the errors. Two builders give a
 * plain wine or oil operation and a test alters the fields its case is about. Where a test has
 * many cases they go into a vector first and run in one loop; c is copied into each case, so later
 * changes build on the earlier ones without touching the stored cases. Quantities travel as text
 * with a decimal comma, while stock, density and capacities are numbers.
 */
#include "cellar/validation/QuantitaCantina.h"

#include "cellar/TestiCantinaDiProva.h"
#include "platform/Dialoghi.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Wine, three articles, no vessels, ample stock.
CampiQuantita quantitaVino(qint16 riquadro, qint16 operazione) {
    CampiQuantita c;
    c.settore = SettoreCantina::Vino;
    c.riquadro = riquadro;
    c.Ind_Operazione = operazione;
    // The third article is left empty so that the loss cases can show the rule filling it in;
    // tests that need one there set it themselves.
    c.Cod_Art = {k("CARICO"), k("SCARICO"), QString()};
    c.Lb_Um = {k("PZ"), k("LT"), k("LT")};
    c.esistenza = 100000;
    return c;
}

// segno holds two characters, the load sign and then the unload sign: "+-" gives the definition
// "T10+-B". A one-sided operation still passes two, "+ " or "- ", so that what follows keeps its
// place.
CampiQuantita quantitaOlio(qint16 riquadro, const char* segno) {
    CampiQuantita c;
    c.settore = SettoreCantina::Olio;
    c.riquadro = riquadro;
    c.Op_Olio_Corrente = k("T10") + k(segno) + k("B");
    c.Cod_Doc = k("T10");
    c.Cod_Art = {k("BOTT075"), k("SFUSO"), QString()};
    // Kilos per litre: 75 litres weigh 75 × 0.916 = 68.7 kilos.
    c.Densita_Olio = 0.916;
    c.esistenza = 100000;
    return c;
}

VasoSlot vasoDiLinea(int linea, const char* codice, double capacita) {
    return VasoSlot{linea, k(codice), capacita};
}

// attesi maps control names to the texts the call must write; left empty, it demands that nothing
// at all is written.
struct CasoValori {
    const char* nome;
    CampiQuantita campi;
    ValoriCampi attesi;
};

// The maps are compared whole, so an extra field fails a case just as a missing one does. A case
// must also end without errors, so an input that raises one needs a test of its own.
void verificaValori(const std::vector<CasoValori>& casi) {
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const EsitoQuantita e = Qta_LostFocus(caso.campi);
        EXPECT_EQ(e.valori, caso.attesi);
        EXPECT_TRUE(e.errori.isEmpty()) << e.errori.join(u'|').toStdString();
    }
}

TEST(QuantitaCantina, DerivazioniDelVino) {
    std::vector<CasoValori> casi;
    {
        // Pieces times bottle size give the litres to unload: 600 × 0.75 = 450.
        auto c = quantitaVino(0, 0);
        c.Qta = {k("600"), QString(), QString()};
        c.Formato_Art[0] = 0.75;
        casi.push_back({"imbottigliamento: pezzi in litri", c, {{k("Qta_1"), k("450")}}});
    }
    {
        // The loss is a percentage of the unloaded quantity: 1000 × 0.5 / 100 = 5, where the load
        // of 1333 would give 6.665. The third box has no article yet and takes that of the unload.
        auto c = quantitaVino(1, 0);
        c.Qta = {k("1333"), k("1000"), QString()};
        c.Perc_Sfrido[0] = 0.5;
        c.Calcola_Sfrido[0] = 1;
        casi.push_back({"imbottigliamento: sfrido nel terzo riquadro vuoto",
                        c,
                        {{k("Cod_Art_2"), k("SCARICO")}, {k("Qta_2"), k("5")}}});
        // Zero in the third box counts as not filled in, while the 0,5 of the next case is kept as
        // it was typed.
        c.Qta[2] = k("0");
        casi.push_back({"imbottigliamento: sfrido su un terzo riquadro a zero",
                        c,
                        {{k("Cod_Art_2"), k("SCARICO")}, {k("Qta_2"), k("5")}}});
        c.Qta[2] = k("0,5");
        casi.push_back({"imbottigliamento: uno sfrido già scritto resta", c, {}});
        // The box is emptied again so that the switch alone, and after it the percentage alone,
        // prevents the calculation. That is why the switch goes back to 1 before the percentage
        // becomes 0.
        c.Qta[2] = QString();
        c.Calcola_Sfrido[0] = 0;
        casi.push_back({"imbottigliamento: sfrido non calcolato", c, {}});
        c.Calcola_Sfrido[0] = 1;
        c.Perc_Sfrido[0] = 0;
        casi.push_back({"imbottigliamento: percentuale nulla", c, {}});
    }
    {
        // Labelling takes the percentage and the switch at index 1 instead of 0. The loss of 999 ×
        // 0.5 / 100 = 4.995 is cut to 4; rounding would give 5.
        auto c = quantitaVino(1, 3);
        c.Qta = {k("999"), k("999"), QString()};
        c.Perc_Sfrido[1] = 0.5;
        c.Calcola_Sfrido[1] = 1;
        casi.push_back({"etichettatura: sfrido senza decimali",
                        c,
                        {{k("Cod_Art_2"), k("SCARICO")}, {k("Qta_2"), k("4")}}});
    }
    // For these operations the unload takes over the text of the load as it stands, comma
    // included.
    for (qint16 op : {3, 6, 12, 21, 22}) {
        auto c = quantitaVino(0, op);
        c.Qta = {k("12,5"), QString(), QString()};
        casi.push_back({"carico copiato nello scarico", c, {{k("Qta_1"), k("12,5")}}});
    }
    {
        // Racking with an article in the third box: it gets the unload minus the load, 1000 - 950
        // = 50. A load larger than the unload gives a negative figure, 1000 - 1050 = -50, and not
        // zero.
        auto c = quantitaVino(1, 10);
        c.Cod_Art[2] = k("FECCIA");
        c.Qta = {k("950"), k("1000"), QString()};
        casi.push_back({"travaso: feccia positiva", c, {{k("Qta_2"), k("50")}}});
        c.Qta[0] = k("1050");
        casi.push_back({"travaso: feccia negativa", c, {{k("Qta_2"), k("-50")}}});
    }
    {
        auto c = quantitaVino(0, 8);
        c.Qta = {k("100"), QString(), QString()};
        casi.push_back({"taglio: nulla da derivare", c, {}});
    }
    {
        // A box left empty becomes 0, but not without an article: then even the zero is not
        // written.
        auto c = quantitaVino(0, 8);
        casi.push_back({"quantità vuota diventa zero", c, {{k("Qta_0"), k("0")}}});
        c.Cod_Art[0] = QString();
        casi.push_back({"senza articolo non cambia nulla", c, {}});
    }
    verificaValori(casi);
}

// The flag goes with the writing of the loss: it is set when the rule fills the third box and
// stays off when the 0,5 already there is kept.
TEST(QuantitaCantina, SfridoMostraLArticoloDelTerzoRiquadro) {
    auto c = quantitaVino(1, 0);
    c.Qta = {k("1333"), k("1000"), QString()};
    c.Perc_Sfrido[0] = 0.5;
    c.Calcola_Sfrido[0] = 1;
    EXPECT_TRUE(Qta_LostFocus(c).mostraArticolo2);
    c.Qta[2] = k("0,5");
    EXPECT_FALSE(Qta_LostFocus(c).mostraArticolo2);
}

TEST(QuantitaCantina, DerivazioniDellOlio) {
    std::vector<CasoValori> casi;
    {
        // 100 pieces × 0.75 = 75 litres. They stay 75 when the unload is in LT and become 75 ×
        // 0.916 = 68.7 when it is in KG. Without an unload article there is nothing to fill.
        auto c = quantitaOlio(0, "+-");
        c.Qta = {k("100"), QString(), QString()};
        c.Formato_Art[0] = 0.75;
        c.Lb_Um = {k("PZ"), k("KG"), QString()};
        casi.push_back({"pezzi in chili con la densità", c, {{k("Qta_1"), k("68,7")}}});
        c.Lb_Um = {k("PZ"), k("LT"), QString()};
        casi.push_back({"pezzi in litri col formato", c, {{k("Qta_1"), k("75")}}});
        c.Cod_Art[1] = QString();
        casi.push_back({"senza articolo di scarico", c, {}});
    }
    {
        // The unload article and its unit are there, but the sign has no unload, and the sign
        // decides.
        auto c = quantitaOlio(0, "+ ");
        c.Qta = {k("100"), QString(), QString()};
        c.Formato_Art[0] = 0.75;
        c.Lb_Um = {k("PZ"), k("KG"), QString()};
        casi.push_back({"solo carico: nulla", c, {}});
    }
    {
        // Document X works the other way round and derives the load from the unload: 50 pieces × 2
        // = 100 litres, or 100 × 0.916 = 91.6 kilos.
        auto c = quantitaOlio(0, "+-");
        c.Cod_Doc = k("X");
        c.Qta = {k("0"), k("50"), QString()};
        c.Formato_Art[1] = 2;
        c.Lb_Um = {k("KG"), k("PZ"), QString()};
        casi.push_back(
            {"documento X dal carico: chili dallo scarico", c, {{k("Qta_0"), k("91,6")}}});
        c.Lb_Um = {k("LT"), k("PZ"), QString()};
        casi.push_back(
            {"documento X dal carico: litri dallo scarico", c, {{k("Qta_0"), k("100")}}});
        // Two fields are written here: the empty unload becomes 0, and so does the load derived
        // from it.
        c.Qta = {k("0"), QString(), QString()};
        casi.push_back({"documento X dal carico: scarico vuoto",
                        c,
                        {{k("Qta_1"), k("0")}, {k("Qta_0"), k("0")}}});
        // A load other than zero is kept, even if it does not agree with the unload.
        c.Qta = {k("3"), k("50"), QString()};
        casi.push_back({"documento X dal carico: carico già pieno", c, {}});
    }
    {
        // The same derivation when the unload box is the one left. The load is empty here, not 0,
        // and still counts as to be filled.
        auto c = quantitaOlio(1, "+-");
        c.Cod_Doc = k("X");
        c.Qta = {QString(), k("50"), QString()};
        c.Formato_Art[1] = 2;
        c.Lb_Um = {k("KG"), k("PZ"), QString()};
        casi.push_back({"documento X dallo scarico", c, {{k("Qta_0"), k("91,6")}}});
        c.Qta[0] = k("7");
        casi.push_back({"documento X dallo scarico, carico già pieno", c, {}});
    }
    verificaValori(casi);
}

// atteso is the one vessel change due, or nothing when no vessel is to be updated.
struct CasoVaso {
    const char* nome;
    CampiQuantita campi;
    std::optional<VariazioneVaso> atteso;
};

TEST(QuantitaCantina, VariazioneDelVaso) {
    // The three vessels differ in code and capacity, so a result taken from the wrong slot shows
    // up.
    const VasoSlot v1 = vasoDiLinea(1, "V1", 1000);
    const VasoSlot v2 = vasoDiLinea(2, "V2", 2000);
    const VasoSlot v3 = vasoDiLinea(3, "V3", 500);
    std::vector<CasoVaso> casi;
    {
        // A load adds its quantity to the vessel of its own box, +100 on V1. No change is reported
        // when load and unload share the vessel, when the operation is a bottling or when no
        // vessel is chosen.
        auto c = quantitaVino(0, 10);
        c.Qta = {k("100"), QString(), QString()};
        c.vasi = {v1, VasoSlot{}, VasoSlot{}};
        casi.push_back({"vino, carico", c, VariazioneVaso{0, 100, 1000, k("V1")}});
        c.vasi = {v1, v1, VasoSlot{}};
        casi.push_back({"vino, carico nello stesso vaso", c, std::nullopt});
        c.Ind_Operazione = 0;
        c.vasi = {v1, VasoSlot{}, VasoSlot{}};
        casi.push_back({"vino, carico di un imbottigliamento", c, std::nullopt});
        c.vasi = {VasoSlot{}, VasoSlot{}, VasoSlot{}};
        c.Ind_Operazione = 10;
        casi.push_back({"vino, carico senza vaso", c, std::nullopt});
    }
    {
        // An unload is subtracted from the vessel of the second box: 0 - 40 = -40.
        auto c = quantitaVino(1, 21);
        c.Qta = {QString(), k("40"), QString()};
        c.vasi = {VasoSlot{}, v2, VasoSlot{}};
        c.Contenuto_Calcolato[1] = 0;
        casi.push_back({"vino, scarico", c, VariazioneVaso{1, -40, 2000, k("V2")}});
        c.vasi = {v2, v2, VasoSlot{}};
        casi.push_back({"vino, scarico dallo stesso vaso", c, std::nullopt});
        c.vasi = {VasoSlot{}, v2, VasoSlot{}};
        c.Ind_Operazione = 3;
        casi.push_back({"vino, scarico di un'etichettatura", c, std::nullopt});
    }
    {
        // With operation 21 the third box draws on the unload vessel together with the unload:
        // -(40 + 2) = -42 on slot 1. Operation 8 uses the third box's own vessel, -2 on slot 2,
        // and operation 10 reports nothing.
        auto c = quantitaVino(2, 21);
        c.Cod_Art[2] = k("ALTRO");
        c.Qta = {QString(), k("40"), k("2")};
        c.vasi = {VasoSlot{}, v2, v3};
        casi.push_back(
            {"vino, terzo riquadro sul vaso di scarico", c, VariazioneVaso{1, -42, 2000, k("V2")}});
        c.Ind_Operazione = 8;
        casi.push_back(
            {"vino, terzo riquadro di un taglio", c, VariazioneVaso{2, -2, 500, k("V3")}});
        c.Ind_Operazione = 10;
        casi.push_back({"vino, terzo riquadro di un travaso", c, std::nullopt});
    }
    {
        // Oil vessels are counted in kilos, so 100 litres come in as 100 × 0.916 = 91.6.
        auto c = quantitaOlio(0, "+-");
        c.Qta = {k("100"), QString(), QString()};
        c.Lb_Um = {k("LT"), k("KG"), QString()};
        c.vasi = {v1, VasoSlot{}, VasoSlot{}};
        casi.push_back({"olio, carico in litri", c, VariazioneVaso{0, 91.6, 1000, k("V1")}});
        c.vasi = {v1, v1, VasoSlot{}};
        casi.push_back({"olio, stesso vaso", c, std::nullopt});
    }
    {
        // The quantity is in the load box but the sign is an unload, so 30 is subtracted.
        auto c = quantitaOlio(0, "- ");
        c.Qta = {k("30"), QString(), QString()};
        c.Lb_Um = {k("KG"), k("KG"), QString()};
        c.vasi = {v1, VasoSlot{}, VasoSlot{}};
        casi.push_back(
            {"olio, riquadro di carico di uno scarico", c, VariazioneVaso{0, -30, 1000, k("V1")}});
    }
    {
        auto c = quantitaOlio(1, "+-");
        c.Qta = {k("0"), k("30"), QString()};
        c.Lb_Um = {k("PZ"), k("KG"), QString()};
        c.vasi = {VasoSlot{}, v2, VasoSlot{}};
        // The calculated content enters the sum: 5 - 30 = -25.
        c.Contenuto_Calcolato[1] = 5;
        casi.push_back({"olio, scarico in chili", c, VariazioneVaso{1, -25, 2000, k("V2")}});
    }
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const auto e = Qta_LostFocus(caso.campi);
        // The test ends here if just one side has a value, because the lines below dereference
        // e.botte.
        ASSERT_EQ(e.botte.has_value(), caso.atteso.has_value());
        if (caso.atteso) {
            EXPECT_EQ(e.botte->slot, caso.atteso->slot);
            // The variation can be a product such as 100 × 0.916, whose last digits are not exact,
            // hence the tolerance.
            EXPECT_NEAR(e.botte->variazione, caso.atteso->variazione, 1e-9);
            EXPECT_EQ(e.botte->capacita, caso.atteso->capacita);
            EXPECT_EQ(e.botte->codice, caso.atteso->codice);
        }
    }
}

TEST(QuantitaCantina, ControlloDellEsistenza) {
    struct Caso {
        const char* nome;
        CampiQuantita campi;
        QString messaggio;
    };
    std::vector<Caso> casi;
    {
        // The warning depends on the stock after the movement: 10 - 15 = -5.
        auto c = quantitaVino(1, 21);
        c.Qta = {QString(), k("15"), QString()};
        c.esistenza = 10;
        casi.push_back({"scarico oltre l'esistenza", c,
                        k("attenzione!!.L' articolo <SCARICO> ha l'esistenza negativa <-5>")});
        c.esistenza = 0;
        c.Qta[1] = k("3");
        casi.push_back({"articolo senza esistenza", c,
                        k("attenzione!!.L' articolo <SCARICO> ha l'esistenza negativa <-3>")});
        // Zero is not negative: 3 - 3 = 0 gives no warning.
        c.esistenza = 3;
        casi.push_back({"scarico pari all'esistenza", c, QString()});
        c.esistenza = 2.5;
        c.Qta[1] = k("3,25");
        casi.push_back({"decimali con la virgola", c,
                        k("attenzione!!.L' articolo <SCARICO> ha l'esistenza negativa <-0,75>")});
    }
    {
        // A load is added before the check, so a stock that starts negative can pass: -4 + 5 = 1,
        // while -6 + 5 = -1 is still refused a silent exit.
        auto c = quantitaVino(0, 21);
        c.Qta = {k("5"), QString(), QString()};
        c.esistenza = -4;
        casi.push_back({"carico su esistenza negativa ma sufficiente", c, QString()});
        c.esistenza = -6;
        casi.push_back({"carico su esistenza sotto meno il caricato", c,
                        k("attenzione!!.L' articolo <CARICO> ha l'esistenza negativa <-1>")});
    }
    {
        // In a racking the third box is a load, -10 + 50 = 40; with operation 21 the same box
        // unloads, -10 - 50 = -60.
        auto c = quantitaVino(2, 10);
        c.Cod_Art[2] = k("FECCIA");
        c.Qta = {k("950"), k("1000"), k("50")};
        c.esistenza = -10;
        casi.push_back({"terzo riquadro di un travaso carica", c, QString()});
        c.Ind_Operazione = 21;
        casi.push_back({"terzo riquadro altrimenti scarica", c,
                        k("attenzione!!.L' articolo <FECCIA> ha l'esistenza negativa <-60>")});
    }
    {
        // Leaving the load box also derives an unload of 450 against a stock of 0, yet the warning
        // looks at the 600 loaded and stays silent.
        auto c = quantitaVino(0, 0);
        c.Qta = {k("600"), QString(), QString()};
        c.Formato_Art[0] = 0.75;
        c.esistenza = 0;
        casi.push_back({"solo la quantità del riquadro conta", c, QString()});
    }
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(Qta_LostFocus(caso.campi).messaggio, caso.messaggio);
    }
}

// A step that fails does not stop the ones after it. The load is empty and is not the box being
// left, so it is not turned into 0, and the subtraction for the third box fails: one error and no
// Qta_2. The vessel still loses 1000 and the stock still ends at 10 - 1000 = -990.
TEST(QuantitaCantina, UnaQuantitaNonNumericaFermaSoloIlSuoPasso) {
    auto c = quantitaVino(1, 10);
    c.Cod_Art[2] = k("FECCIA");
    c.Qta = {QString(), k("1000"), QString()};
    c.vasi = {VasoSlot{}, vasoDiLinea(1, "V1", 5000), VasoSlot{}};
    c.esistenza = 10;
    const auto e = Qta_LostFocus(c);
    EXPECT_EQ(e.errori, QStringList{testoErroreSub(k("Qta_LostFocus"), k("13"),
                                                   k("Tipo non corrispondente"))});
    EXPECT_FALSE(e.valori.contains(k("Qta_2")));
    ASSERT_TRUE(e.botte);
    EXPECT_EQ(e.botte->variazione, -1000);
    EXPECT_EQ(e.messaggio, k("attenzione!!.L' articolo <SCARICO> ha l'esistenza negativa <-990>"));
}

TEST(QuantitaCantina, EntrataDellaQuantita) {
    EXPECT_EQ(tooltipQta(std::nullopt), k("Quantità espressa nell'unità di misura dell'articolo"));
    EXPECT_EQ(tooltipQta(k("12,5")),
              k("Esistenza Attuale:<12,5>. Quantità espressa nell'unità di misura dell'articolo"));
    // The default given to value() is the opposite of the expected state, so a frame missing from
    // the map fails the test instead of passing unnoticed.
    const auto taglio = entrataQta(2, 8);
    EXPECT_EQ(taglio.visibili.value(k("Frm_Rec_1"), true), false);
    EXPECT_EQ(taglio.visibili.value(k("Frm_Rec_2"), false), true);
    // The frames swap when the third box and operation 8 come together; either of them alone
    // leaves the first frame in view.
    for (const auto& [riquadro, op] :
         std::vector<std::pair<qint16, qint16>>{{2, 10}, {0, 8}, {1, 8}}) {
        const auto e = entrataQta(riquadro, op);
        EXPECT_EQ(e.visibili.value(k("Frm_Rec_1"), false), true);
        EXPECT_EQ(e.visibili.value(k("Frm_Rec_2"), true), false);
    }
}

TEST(QuantitaCantina, ClickSullUnitaPrendeIlContenuto) {
    struct Caso {
        const char* nome;
        SettoreCantina settore;
        qint16 riquadro;
        qint16 Vis_in_Kg;
        const char* Lb_Um;
        std::optional<double> contenuto;
        std::optional<QString> atteso;
    };
    const auto O = SettoreCantina::Olio;
    const auto V = SettoreCantina::Vino;
    // The content is in kilos when Vis_in_Kg is 1 and in litres when it is 0, and is converted if
    // the article's unit differs: 916 / 0.916 = 1000 litres, 1000 × 0.916 = 916 kilos. The "kg"
    // case shows that letter case does not matter. Wine is passed on unconverted. A missing
    // content and the third box give no value at all, which is not the same as an empty text.
    const std::vector<Caso> casi = {
        {"olio in chili, articolo in litri", O, 0, 1, "LT", 916, k("1000")},
        {"olio in chili, articolo in chili", O, 1, 1, "kg", 916, k("916")},
        {"olio in litri, articolo in chili", O, 1, 0, "KG", 1000, k("916")},
        {"olio in litri, articolo in litri", O, 0, 0, "LT", 1000, k("1000")},
        {"vino", V, 1, 0, "LT", 600.5, k("600,5")},
        {"etichetta vuota", V, 0, 0, "LT", std::nullopt, std::nullopt},
        {"terzo riquadro", V, 2, 0, "LT", 600, std::nullopt},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(Lb_Um_Click(caso.settore, caso.riquadro, caso.Vis_in_Kg, k(caso.Lb_Um),
                              caso.contenuto, 0.916),
                  caso.atteso);
    }
}

} // namespace
