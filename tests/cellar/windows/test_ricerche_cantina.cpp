/*
 * Checks the lookups of the cellar windows in three stages: the filter and request built from the
 * state of a window, the line that comes back, and the code or price text made from it. Window
 * state is passed in plain structures and the list is a callback, so these tests open no window.
 * The first tests work on values alone; those on RicercheCantinaDb read prices and articles from
 * seeded tables, and the last one feeds a captured request to caricaLista.
 */
#include "cellar/windows/RicercheCantina.h"
#include "lookup/TipiLista.h"
#include "support/AmbienteHost.h"
#include "support/RoutineDeiFallimenti.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// A list that records the requests it gets and answers with a fixed line.
struct ListaRegistrata {
    QString risposta;
    QList<RichiestaLista> richieste{};

    // The returned function keeps a pointer to this object, which must outlive it. risposta is
    // read at the moment of the call, so a test can change the answer between two lookups.
    MostraLista mostra() {
        return [this](const RichiestaLista& r) {
            richieste.append(r);
            return risposta;
        };
    }
};

std::array<QString, 5> gruppiVino() {
    // Position matters: the first code is the group, and those after it are joined to it as
    // subgroups by their place, so SFU must stay second.
    return {"VIN", "SFU", "CON", "BOT", "DER"};
}
std::array<QString, 5> gruppiOlio() {
    return {"OLI", "SFU", "CON", "OLV", "SAN"};
}

FinestraPerArticoli finestraArticoliVino(qint16 operazione) {
    FinestraPerArticoli f;
    f.settore = SettoreCantina::Vino;
    f.Ind_Operazione = operazione;
    f.Gruppi_Merce = gruppiVino();
    return f;
}

FinestraPerArticoli finestraArticoliOlio(const QString& opOlio, const QString& codDoc) {
    FinestraPerArticoli f;
    f.settore = SettoreCantina::Olio;
    f.Gruppi_Merce = gruppiOlio();
    f.Op_Olio_Corrente = opOlio;
    f.Cod_Doc = codDoc;
    return f;
}

} // namespace

// A filter is "@" followed by the group and by no, one or two subgroups of three characters.
// Operation 0 on frame 0 gives "@" + VIN + CON + BOT, while the other two frames of the same
// operation give VIN + SFU.
TEST(ArticoliCantina, WineFilterOfAnEmptyBoxNamesTheGroupAndTheSubgroupsOfTheFrame) {
    struct Caso {
        qint16 operazione;
        qint16 frame;
        const char* filtro;
    };
    const Caso casi[] = {
        {0, 0, "@VINCONBOT"}, {0, 1, "@VINSFU"},  {0, 2, "@VINSFU"},  // bottling
        {3, 0, "@VINCON"},    {3, 1, "@VINBOT"},  {3, 2, "@VINBOT"},  // labelling
        {6, 0, "@VINSFU"},    {6, 1, "@VINSFU"},  {6, 2, "@VIN"},     // certification
        {8, 2, "@VINSFU"},    {10, 0, "@VINSFU"}, {22, 1, "@VINSFU"}, // blending, racking, transfer
        {12, 1, "@VINSFU"},   {12, 2, "@VIN"},                        // reclassification
        {14, 0, "@VINSFU"},   {14, 1, "@VIN"},    {14, 2, "@VIN"},    // excess
        {16, 0, "@VIN"},      {26, 1, "@VIN"},    {-1, 0, "@VIN"},    // any other
    };
    for (const Caso& c : casi)
        EXPECT_EQ(filtroArticoli(finestraArticoliVino(c.operazione), c.frame, ""), c.filtro)
            << "operation " << c.operazione << " frame " << c.frame;
}

TEST(ArticoliCantina, WineCodesAreBlankFilledOrCutToThreeAndATypedTextIsTheFilter) {
    FinestraPerArticoli f = finestraArticoliVino(0);
    // Codes are brought to three characters before they are joined, so the parts of the filter
    // keep fixed places: "VI" gains one blank, "SFUSO" becomes "SFU", "C" gains two blanks and the
    // empty code turns into three.
    f.Gruppi_Merce = {"VI", "SFUSO", "C", "", "DER"};
    EXPECT_EQ(filtroArticoli(f, 0, ""), "@VI C     ");
    EXPECT_EQ(filtroArticoli(f, 1, ""), "@VI SFU");
    EXPECT_EQ(filtroArticoli(finestraArticoliVino(0), 0, "BAR"), "BAR");
}

TEST(ArticoliCantina, OilFilterFollowsSignAndProductLetterAndIgnoresTheBox) {
    // opOlio has fixed places: three characters of code, two of sign, one of product letter. In
    // "T1 +-C" they are "T1 ", "+-" and "C".
    struct Caso {
        const char* opOlio;
        const char* codDoc;
        qint16 frame;
        const char* filtro;
    };
    // On frame 0 the letter picks the subgroup even under "+-"; on frame 1 "+-" overrides it. A
    // codDoc of "X" on frame 1 turns SFU into CON, so "X  - S" gives CON where "T1 - S" gives SFU.
    // Frame 2, the letter Q and the "Z" codes leave the group alone in the filter.
    const Caso casi[] = {
        {"T1 + E", "T1", 0, "@OLISFUCON"},
        {"T1 - S", "T1", 0, "@OLISFU"},
        {"T1 +-C", "T1", 0, "@OLICON"},
        {"T1 + O", "T1", 0, "@OLIOLV"},
        {"T1 + A", "T1", 0, "@OLISAN"},
        {"T1 + Q", "T1", 0, "@OLI"},
        {"T1 - E", "T1", 1, "@OLISFUCON"},
        {"T1 - S", "T1", 1, "@OLISFU"},
        {"X  - S", "X", 1, "@OLICON"},
        {"T1 - C", "T1", 1, "@OLICON"},
        {"T1 - O", "T1", 1, "@OLIOLV"},
        {"T1 - A", "T1", 1, "@OLISAN"},
        {"T1 - Q", "T1", 1, "@OLI"},
        {"T1 +-O", "T1", 1, "@OLISFU"}, // "+-": bulk whatever the letter
        {"X  +-O", "X", 1, "@OLICON"},
        {"T1 + E", "T1", 2, "@OLI"},
        {"Z+ + O", "Z+", 0, "@OLI"}, // "Z" types: the whole group
        {"ZT-- S", "ZT-", 1, "@OLI"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(filtroArticoli(finestraArticoliOlio(c.opOlio, c.codDoc), c.frame, "TESTO"),
                  c.filtro)
            << c.opOlio << " " << c.codDoc << " frame " << c.frame;
}

TEST(ArticoliCantina, ChosenLineGivesCodeWithoutBlanksAndDescriptionWithoutLeadingBlank) {
    ListaRegistrata lista{"ART1                     | Rosso di collina "};
    const auto scelto = Vis_F6_Articolo(finestraArticoliVino(0), 0, "", lista.mostra());
    ASSERT_TRUE(scelto.has_value());
    EXPECT_EQ(scelto->Cod_Art, "ART1");
    EXPECT_EQ(scelto->Des_Art, "Rosso di collina");
    ASSERT_EQ(lista.richieste.size(), 1);
    EXPECT_EQ(lista.richieste[0].Tipo_Lista, 19);
    EXPECT_EQ(lista.richieste[0].Filtro_Lista, "@VINCONBOT");

    lista.risposta = "";
    EXPECT_FALSE(Vis_F6_Articolo(finestraArticoliVino(0), 0, "", lista.mostra()).has_value());
    EXPECT_FALSE(articoloDaLinea("ART1 senza separatore").has_value());
}

namespace {

FinestraPerRicerche finestraRicerche(SettoreCantina settore) {
    FinestraPerRicerche f;
    f.settore = settore;
    // One article for each frame: load, unload and an empty third, with a lot required on the
    // first alone. The price line test relies on the empty one to show what happens without an
    // article.
    f.Cod_Art = {"CARICO", "SCARICO", ""};
    f.Cod_Dep = "001";
    f.Obbligo_Lotto = {1, 0, 0};
    f.Lista_Op_Escluse = "T3 T4 CS G8 TG8";
    f.Lista_Op_Ammesse = "A1 A2 ";
    f.Cod_Rec_Corrente = settore == SettoreCantina::Vino ? "011" : "010";
    f.Vettore_Parametri[0] = "IMBO";
    return f;
}

} // namespace

TEST(RicercheCantina, OilOperationLookupHandsExcludedAndAdmittedCodesAndTakesThreeCharacters) {
    const FinestraPerRicerche f = finestraRicerche(SettoreCantina::Olio);
    // The bar comes after the description in this line, so the text before it would be "A1 Carico
    // olio". The reply of the oil operation list is therefore cut at three characters, "A1 ", and
    // trimmed.
    ListaRegistrata lista{"A1 Carico olio" + QString(36, ' ') + "|+ S"};
    EXPECT_EQ(Vis_F6(tipoListaOperazioni(f.settore), "", 0, f, lista.mostra()), "A1");
    ASSERT_EQ(lista.richieste.size(), 1);
    const RichiestaLista& r = lista.richieste[0];
    EXPECT_EQ(r.Tipo_Lista, 27);
    EXPECT_EQ(r.Filtro_Lista, "T3 T4 CS G8 TG8");
    EXPECT_EQ(r.Cod_Op_Olio_Ammessi, "A1 A2 ");
}

TEST(RicercheCantina, WineOperationLookupNamesTheWindowsOwnRecord) {
    const FinestraPerRicerche f = finestraRicerche(SettoreCantina::Vino);
    ListaRegistrata lista{"IMBO      | Imbottigliamento              |IMBO"};
    EXPECT_EQ(Vis_F6(tipoListaOperazioni(f.settore), "", 0, f, lista.mostra()), "IMBO");
    const RichiestaLista& r = lista.richieste.at(0);
    EXPECT_EQ(r.Tipo_Lista, 17);
    EXPECT_EQ(r.Cod_Rec_Corrente, "011");
    EXPECT_EQ(r.Vettore_Parametri[0], "IMBO");
    EXPECT_EQ(r.Filtro_Lista, "");
}

TEST(RicercheCantina, RequestsOfTheOtherKinds) {
    // domandaVis_F6 returns the code and the request without showing a list, so both can be
    // compared directly. The order of the cases counts: ripresaSpuntata is set halfway and stays
    // set in f.
    FinestraPerRicerche f = finestraRicerche(SettoreCantina::Vino);
    // Customers and suppliers: a code beginning with a digit is padded to six.
    DomandaVis_F6 d = domandaVis_F6(-4, "123", 0, f);
    EXPECT_EQ(d.codice, "000123");
    EXPECT_EQ(d.richiesta.Filtro_Lista, "000123");
    d = domandaVis_F6(4, "abc", 0, f);
    EXPECT_EQ(d.codice, "abc");
    EXPECT_EQ(d.richiesta.Filtro_Lista, "abc");
    // Lots of a frame that asks for them: its article and the depot.
    d = domandaVis_F6(28, "", 0, f);
    EXPECT_EQ(d.richiesta.Filtro_Lista, "CARICO");
    EXPECT_EQ(d.richiesta.Testo_Scambio, "001");
    // Ageing batches: the unloaded article, the loaded one when "Inizio" or "Ripresa" is ticked.
    EXPECT_EQ(domandaVis_F6(21, "", 0, f).richiesta.Filtro_Lista, "SCARICO");
    f.ripresaSpuntata = true;
    EXPECT_EQ(domandaVis_F6(21, "", 0, f).richiesta.Filtro_Lista, "CARICO");
    // Depots: nothing handed over.
    d = domandaVis_F6(18, "00", 0, f);
    EXPECT_EQ(d.richiesta.Tipo_Lista, 18);
    EXPECT_EQ(d.richiesta.Filtro_Lista, "");
}

TEST(RicercheCantina, PriceLinesAreBuiltOnlyForAFrameWithAnArticle) {
    const FinestraPerRicerche f = finestraRicerche(SettoreCantina::Olio);
    // The callback notes the frames it was asked for. Frame 1 has "SCARICO" and gets its lines;
    // frame 2 has no article, so the callback must not run and chieste ends with just 1.
    QList<qint16> chieste;
    const RighePrezzi righe = [&chieste](qint16 vis) {
        chieste.append(vis);
        return QString("righe");
    };
    EXPECT_EQ(domandaVis_F6(99, "", 1, f, righe).richiesta.Filtro_Lista, "righe");
    EXPECT_EQ(domandaVis_F6(99, "", 2, f, righe).richiesta.Filtro_Lista, "");
    EXPECT_EQ(chieste, QList<qint16>{1});
}

TEST(RicercheCantina, ReplyIsTheTrimmedTextBeforeTheBarOrEmptyWhenCancelled) {
    // The third argument is the code as it stood before the lookup. The "x" shows that it is not
    // used when the line holds a bar, and "001" that a cancel does not restore it.
    EXPECT_EQ(rispostaVis_F6(18, " 001 |Cantina", "x"), "001");
    EXPECT_EQ(rispostaVis_F6(99, "    2,5|Costo Standard", "x"), "2,5");
    EXPECT_EQ(rispostaVis_F6(18, "", "001"), "");
    EXPECT_EQ(rispostaVis_F6(27, "", "A1"), "");
    // A line without a bar leaves the code as it stood.
    EXPECT_EQ(rispostaVis_F6(-4, "senza barra", "000123"), "000123");
    const FinestraPerRicerche f = finestraRicerche(SettoreCantina::Vino);
    // Through the whole call, "123" is padded to "000123" for the request, yet the empty answer
    // gives back an empty code and not the padded one.
    ListaRegistrata annullata{""};
    EXPECT_EQ(Vis_F6(-4, "123", 0, f, annullata.mostra()), "");
}

TEST(RicercheCantina, TipoOpClickResetsBeforeTheLookupAndACancelEmptiesTheOperation) {
    for (const SettoreCantina settore : {SettoreCantina::Vino, SettoreCantina::Olio}) {
        // Both callbacks write to the same list, which makes the order visible: the reset has to
        // come first, so that a cancelled lookup still finds the operation cleared.
        QStringList passi;
        const MostraLista annullata = [&passi](const RichiestaLista& r) {
            passi << QString("lista %1").arg(r.Tipo_Lista);
            return QString();
        };
        const QString codDoc = Label1_Click(
            finestraRicerche(settore), [&passi] { passi << "azzera"; }, annullata);
        EXPECT_EQ(codDoc, "");
        EXPECT_EQ(passi, QStringList({"azzera",
                                      settore == SettoreCantina::Vino ? "lista 17" : "lista 27"}));
    }
}

TEST(RicercheCantina, LotCaptionOpensOnlyForALotManagedArticleThatAsksForALot) {
    EXPECT_TRUE(Lb_Lotto_Apre("ART", 1, 1, true));
    EXPECT_FALSE(Lb_Lotto_Apre("", 1, 1, true));
    EXPECT_FALSE(Lb_Lotto_Apre("ART", 0, 1, true));
    EXPECT_FALSE(Lb_Lotto_Apre("ART", 1, 0, true));
    EXPECT_FALSE(Lb_Lotto_Apre("ART", 1, 1, false));
}

TEST(PrezziCantina, EachLineIsFortyCharactersValueRightInSevenLabelLeftInThirtyThree) {
    EXPECT_EQ(rigaPrezzo("2,5", "|Costo Standard"),
              QString("    2,5|Costo Standard") + QString(33 - 15, ' '));
    // A value too long for its field keeps its last seven characters: "12345678,5" becomes
    // "45678,5".
    EXPECT_EQ(rigaPrezzo("12345678,5", "|Costo Standard").left(7), "45678,5");
    const QString lunga = rigaPrezzo("1", "|" + QString(40, 'x'));
    EXPECT_EQ(lunga.size(), 40);
    EXPECT_EQ(lunga.mid(7), "|" + QString(32, 'x'));
}

TEST(PrezziCantina, WithoutPriceListThreeLinesAndAFourthForTheVesselsLotCost) {
    VociPrezzi voci;
    voci.costoStandard = "2,5";
    voci.ultimoCostoAcquisto = "3,5";
    const QString tre = righePrezzi(voci);
    ASSERT_EQ(tre.size(), 120);
    EXPECT_EQ(tre.mid(0, 40), "    2,5|Costo Standard" + QString(33 - 15, ' '));
    EXPECT_EQ(tre.mid(40, 40), "    3,5|Ultimo Costo di Acquisto" + QString(33 - 25, ' '));
    // Not found: blanks before the label.
    EXPECT_EQ(tre.mid(80, 40),
              QString(7, ' ') + "|Ultimo Prezzo di Vendita" + QString(33 - 25, ' '));

    // The lot cost is read by place: 39 characters come first, then seven holding "  4,75 ", and
    // "resto" after them is ignored. The capacity is trimmed and added to the label, giving
    // "|Ultimo costo Lotto:1000", 24 characters.
    voci.lineaVaso = QString("V01").leftJustified(39, ' ') + "  4,75 " + "resto";
    voci.didascaliaCapacita = " 1000 ";
    const QString quattro = righePrezzi(voci);
    ASSERT_EQ(quattro.size(), 160);
    EXPECT_EQ(quattro.left(120), tre);
    EXPECT_EQ(quattro.mid(120), "   4,75|Ultimo costo Lotto:1000" + QString(33 - 24, ' '));

    // A vessel line without a lot cost at 40-46 adds nothing.
    voci.lineaVaso = QString(39, ' ') + QString(7, ' ') + "4,75";
    // This "4,75" starts at the 47th character, just past the field, which is blank, so the fourth
    // line is left out.
    EXPECT_EQ(righePrezzi(voci), tre);

    voci.prezzoListino = "4,2";
    voci.codiceListino = "L1";
    EXPECT_EQ(righePrezzi(voci), "    4,2|Prezzo del Listino L1" + QString(33 - 22, ' ') + tre);
}

class RicercheCantinaDb : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        // These rows make one combination with a list price: party 000001 uses list L1, which
        // holds 4.2 for ART in depot 001. Party 000002 has a Null list, and other cases change the
        // party or the depot to miss that price.
        esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, val_costo_std) "
                        "VALUES ('ART', 'Olio', 2.5)");
        esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino) VALUES "
                        "('000001', 'C', 'L1'), ('000002', 'C', NULL)");
        esegui(azienda, "INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, "
                        "Prz_Listino) VALUES ('ART', 'L1', '001', 1, 4.2)");
    }

    ArticoloPerPrezzi articolo(const QString& cliFor) {
        return {"ART", cliFor, "C", "001", "15/03/2025", "01", "", ""};
    }

    // Last purchase cost 3,5 on the 2025 row of depot 001; no sale price.
    LeggiUltimoValore ultimoValore() {
        // Takes the place of the reader of stock values and writes down its arguments, so that a
        // test can check what was asked for and in what order.
        return [this](qint16 selettore, const QString& attivita, int anno, const QString& deposito,
                      const QString& art) -> Lettura<QVariant> {
            chiamate << QString("%1 %2 %3 %4 %5")
                            .arg(selettore)
                            .arg(attivita)
                            .arg(anno)
                            .arg(deposito, art);
            if (selettore == 2)
                return {Esito::kTrovato, QString("3,5")};
            // The 0 comes with kNonTrovato, and the outcome is what counts: the line must show
            // blanks and not a price of 0.
            return {Esito::kNonTrovato, 0};
        };
    }
    // The lines handed to the list, every value read.
    QString righe(const ArticoloPerPrezzi& articolo) {
        const VociPrezzi voci = leggiVociPrezzi(contesto("01"), articolo, ultimoValore());
        EXPECT_TRUE(voci.fallimenti.empty());
        return righePrezzi(voci);
    }

    QStringList chiamate;
};

TEST_F(RicercheCantinaDb, PriceListLineComesFirstForAPartyWithAPriceInIt) {
    const QString linee = righe(articolo("000001"));
    ASSERT_EQ(linee.size(), 160);
    EXPECT_EQ(linee.mid(0, 40).trimmed(), "4,2|Prezzo del Listino L1");
    EXPECT_EQ(linee.mid(40, 40).trimmed(), "2,5|Costo Standard");
    EXPECT_EQ(linee.mid(80, 40).trimmed(), "3,5|Ultimo Costo di Acquisto");
    EXPECT_EQ(linee.mid(120, 40),
              QString(7, ' ') + "|Ultimo Prezzo di Vendita" + QString(33 - 25, ' '));
    EXPECT_EQ(chiamate, QStringList({"2 01 2025 001 ART", "1 01 2025 001 ART"}));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(RicercheCantinaDb, NoPriceListLineWithoutPartyOrPriceList) {
    // Three ways to lose the first line: a party with a Null list, no party, and a depot without a
    // price in the list. The other 120 characters stay.
    EXPECT_EQ(righe(articolo("000002")).size(), 120);
    EXPECT_EQ(righe(articolo("")).size(), 120);
    ArticoloPerPrezzi altroDeposito = articolo("000001");
    altroDeposito.Cod_Dep = "002";
    EXPECT_EQ(righe(altroDeposito).size(), 120);
}

TEST_F(RicercheCantinaDb, UnreadableValuesAreBlankWithTheirFailuresInOrder) {
    // With both tables gone and a reader that fails, four reads fail, and each must add its entry
    // without stopping the next. righe can't be used here, as it expects no failures.
    esegui(azienda, "DROP TABLE PZ_PREZZIBASE");
    esegui(azienda, "DROP TABLE MG_ARTBASE");
    const LeggiUltimoValore illeggibile = [](qint16, const QString&, int, const QString&,
                                             const QString&) {
        return Lettura<QVariant>::fallita("Leggi_MG_CONART", DbError::proprio("illeggibile"));
    };
    const VociPrezzi voci = leggiVociPrezzi(contesto("01"), articolo("000001"), illeggibile);
    EXPECT_EQ(routineDei(voci.fallimenti), QStringList({"Leggi_PZ_PREZZIBASE", "Leggi_MG_ArtBase",
                                                        "Leggi_MG_CONART", "Leggi_MG_CONART"}));
    EXPECT_FALSE(voci.prezzoListino);
    // An empty value still gives a line of 40 characters, so these three keep their width, while
    // the price list line disappears completely.
    EXPECT_EQ(righePrezzi(voci), rigaPrezzo("", "|Costo Standard") +
                                     rigaPrezzo("", "|Ultimo Costo di Acquisto") +
                                     rigaPrezzo("", "|Ultimo Prezzo di Vendita"));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(RicercheCantinaDb, ArticleListOfABottlingLoadHoldsThePackagedAndUnlabelledWinesOfTheGroup) {
    // S1 has the right group and the wrong subgroup, O1 the reverse, so both parts of "@VINCONBOT"
    // have to be applied to leave B1 and C1.
    esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc) "
                    "VALUES ('B1', 'Bottiglia', 'VIN', 'BOT'), ('C1', 'Confezione', 'VIN', 'CON'), "
                    "('S1', 'Sfuso', 'VIN', 'SFU'), ('O1', 'Olio', 'OLI', 'CON')");
    ListaRegistrata registrata{""};
    Vis_F6_Articolo(finestraArticoliVino(0), 0, "", registrata.mostra());
    ASSERT_EQ(registrata.richieste.size(), 1);
    AmbienteLista ambiente{contesto()};
    const QStringList righe = caricaLista(registrata.richieste[0], ambiente).righe;
    ASSERT_EQ(righe.size(), 2);
    const auto primo = articoloDaLinea(righe[0]);
    ASSERT_TRUE(primo.has_value());
    EXPECT_EQ(primo->Cod_Art, "B1");
    EXPECT_EQ(primo->Des_Art, "Bottiglia");
    EXPECT_EQ(articoloDaLinea(righe[1])->Cod_Art, "C1");
}
