/*
 * Tests the two functions that prepare the milling workbench, without showing a window.
 * Carica_Parametri cuts the fixed-width columns of records 012 and 013 into the state s and the
 * panel p, and Carica_Lista_TipiDoc builds the document type selector and also reads record 009.
 * Each test writes its records, calls one of them and compares the cut values. State and panel
 * live as long as the test, so a second load works on what the first one left, and one test
 * depends on that.
 */
#include "AmbienteMolitura.h"

#include "milling/workbench/ParametriBanco.h"

namespace {

// A fixed moment, so that the proposed date and time are known: 14/11/2026 and 09:05.
const QDateTime kAdesso(QDate(2026, 11, 14), QTime(9, 5));

class ParametriBanco : public AmbienteMolitura {
protected:
    StatoMolitura s;
    PannelloMolitura p;
    // Counts how often lista() had the parameters window shown, through the callback it passes.
    int mostrati = 0;

    void SetUp() override {
        AmbienteMolitura::SetUp();
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES "
                 "('A1', 'Carico olive proprie'), ('A2', 'Carico olive acquistate'), "
                 "('T1', 'Carico olive soci')");
    }
    void carica(qint16 variante) { Carica_Parametri(host(), s, p, variante, kAdesso); }
    // The default tData is an empty date mask, meaning that no date has been entered yet.
    EsitoListaTipiDoc lista(const QString& tData = QStringLiteral("  /  /    ")) {
        return Carica_Lista_TipiDoc(
            host(), parametri, s, tData, [this] { ++mostrati; }, QDate(2026, 11, 14));
    }
    // "012" with the options and the rows 1 to 8 (campo_02..06, 08..10).
    void record012(const QString& opzioni, const QStringList& righe = {},
                   const QString& bande = QString(), const QString& inizio = QString()) {
        QStringList campi(15);
        // The options occupy campo_07 in the middle of the rows, so the index jumps over it: row 5
        // goes to campi[7], which is campo_08. The eighth row reaches campo_10, the last one free
        // before the temperature texts.
        for (int r = 0; r < righe.size(); ++r)
            campi[r < 5 ? r + 1 : r + 2] = righe[r];
        campi[6] = opzioni;
        // Two descriptions in slots of 15 characters: Estrazione begins at index 15.
        campi[10] = QStringLiteral("Gramolatura    Estrazione");
        campi[11] = QStringLiteral("Separazione    Stoccaggio");
        campi[12] = inizio;
        campi[13] = bande;
        record("012", campi);
    }
};

TEST_F(ParametriBanco, SeedArticlesAndYieldsReadFromTheirSlotsPastTheBlankMarker) {
    record012(QString(29, u'0') + "1");
    record("013", {"MS", "OEV01     OEV02     OEV03", "MOL01     MOL02     MOL03",
                   "SAN01     SAN02     SAN03", "ACQ01", "MOL", "SOCI", "40   41   42",
                   "10   11   12", "15   16   17", "", "", "OSE01     MOS01     FAR01",
                   "~" + QString(9, u' ') + "18   35   6"});
    carica(0);
    // Index 3 is filled from campo_13 and campo_14 of record 013. The article order changes on the
    // way: the column's second code, MOS01, goes to position 4 and its third, FAR01, to position
    // 2. The yields start after the ten characters of the tilde slot.
    EXPECT_EQ(s.Articoli_Lavorazione[3],
              (std::array<QString, 5>{"OSE01", "", "FAR01", "", "MOS01"}));
    EXPECT_EQ(s.Rese_Lavorazione[3], (std::array<QString, 4>{"18", "", "35", "6"}));
    EXPECT_EQ(s.Articoli_Lavorazione[1],
              (std::array<QString, 5>{"OEV02", "", "SAN02", "", "MOL02"}));
    // Type 2 takes the third slot of three columns: 17 from campo_10, 42 from campo_08 and 12 from
    // campo_09. Position 1 stays empty.
    EXPECT_EQ(s.Rese_Lavorazione[2], (std::array<QString, 4>{"17", "", "42", "12"}));
    // Processing type 0 is proposed in the panel.
    EXPECT_EQ(p.Molitura[10].testo, "OEV01");
    EXPECT_EQ(p.Molitura[12].testo, "SAN01");
    EXPECT_EQ(p.Molitura[13].testo, "ACQ01");
    EXPECT_EQ(p.Molitura[30].testo, "MOL01");
    EXPECT_EQ(p.Molitura[1].testo, "40");
    EXPECT_EQ(s.Resa_Olio, "15");
    EXPECT_EQ(s.Resa_Acqua, "10");
    EXPECT_EQ(s.Tipo_Doc_Scarico_Cont, "MS");
    EXPECT_EQ(s.Listino_Molitura, "MOL");
    EXPECT_EQ(s.Gruppo_No_Addebito, "SOCI");
    EXPECT_EQ(s.Desc_Temperature[1].nome, "Estrazione");
    EXPECT_EQ(s.Desc_Temperature[1].descrizione, "Estrazione");
    // The four suggestions run across both columns, so index 3 is the second slot of campo_12.
    EXPECT_EQ(p.suggerimentiTemperature[3], "Stoccaggio");
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(ParametriBanco, SeedSlotsGainABlankSoEveryListHasFiveCharacterSlots) {
    record012(QString(29, u'0') + "1",
              {"A1", "B0   B9", "B1", "T1", "T2", "T3             T4", "CSM  060", "021  029"});
    record("013",
           {"", "", "", "", "", "", "", "", "", "", "A1S B0S B1S T1S T2S T3S 060 ", "021 T4S "});
    carica(0);
    // The ordinary row is filled up to its four slots of five, 20 characters, and the seed code
    // "021 " gains a blank to become a fifth slot. Without that blank, cutting by fives would go
    // wrong from there on.
    EXPECT_EQ(s.Tipi_Doc_Addebito, "021  029            021  ");
    EXPECT_EQ(s.Tipi_Doc_Addebito.size(), 25);
    // This row takes two seed codes, T3S from campo_11 and T4S from campo_12, and so reaches 30
    // characters.
    EXPECT_EQ(s.Tipi_Doc_Carico_Olio[2], "T3             T4   T3S  T4S  ");
    EXPECT_EQ(s.Tipi_Doc_Scarico_Olive[1], "B0   B9             B0S  ");
    EXPECT_EQ(s.Tipi_Doc_Scarico_Olive[2], "T2                  T2S  ");
    EXPECT_EQ(s.Tipi_Doc_Carico_Olio[1], "B1                  B1S  ");
    EXPECT_EQ(s.Tipi_Doc_Carico_Sansa, "CSM  060            060  ");
    // The defaults of the panel: slot 1 (slot 2 for the water).
    EXPECT_EQ(p.Molitura[15].testo, "B0");
    EXPECT_EQ(p.Molitura[14].testo, "B1");
    EXPECT_EQ(p.Molitura[16].testo, "CSM");
    EXPECT_EQ(p.Molitura[17].testo, "060");
    EXPECT_EQ(p.Molitura[31].testo, "021");
}

TEST_F(ParametriBanco, DeferredInvoicingProposesNowAndLocksEveryRowWithAnArticle) {
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um) VALUES "
             "('OEV01', 'Olio', 'LT '), ('SAN01', 'Sansa', 'KG')");
    record012(QString(29, u'0') + "1");
    record("013", {"", "OEV01", "MOL01", "SAN01", "ACQ01"});
    // Expected result per mode: whether rows 0 to 3 are open, and the date and time proposed.
    struct Caso {
        qint16 variante;
        std::array<bool, 4> righeAperte;
        QString data, ora;
    };
    for (const Caso& caso : {Caso{1, {false, false, false, false}, "14/11/2026", "09:05"},
                             Caso{0, {true, true, true, true}, "", ""}}) {
        // A fresh panel keeps the locks of one mode out of the next. Mode 0 runs last, so the unit
        // checks after the loop see its panel.
        p = PannelloMolitura{};
        carica(caso.variante);
        EXPECT_EQ(p.DT[5].testo, caso.data);
        EXPECT_EQ(p.Molitura[39].testo, caso.ora);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(p.Genera_Mov[static_cast<size_t>(r)].aperta,
                      caso.righeAperte[static_cast<size_t>(r)])
                << caso.variante << " row " << r;
            EXPECT_EQ(p.Molitura[static_cast<size_t>(14 + r)].aperto,
                      caso.righeAperte[static_cast<size_t>(r)]);
            EXPECT_EQ(p.DT[static_cast<size_t>(r)].aperto,
                      caso.righeAperte[static_cast<size_t>(r)]);
        }
        EXPECT_EQ(p.Genera_Mov[5].aperta, caso.variante == 0);
        EXPECT_EQ(p.T[2], caso.variante == 0);
        EXPECT_EQ(p.Molitura[0].aperto, caso.variante == 0);
        // Row 4 follows its article in both modes.
        EXPECT_TRUE(p.Genera_Mov[4].aperta);
        EXPECT_TRUE(p.Molitura[34].aperto == (caso.variante == 0));
    }
    // The unit is stored as "LT " and shown without its trailing blank.
    EXPECT_EQ(p.Lb_Um[0], "LT");
    EXPECT_EQ(p.Lb_Um[2], "KG");
}

TEST_F(ParametriBanco, RowsWithoutArticleAreLockedExceptTheOlives) {
    // The adjacent literals join into "10000001": the first digit turns on the proposal of the
    // date, the eighth the printing that changes the button caption. With 21 zeros and the final 1
    // the string has its 30 characters.
    record012("1000000"
              "1" +
              QString(21, u'0') + "1");
    record("013", {});
    carica(0);
    EXPECT_EQ(p.DT[5].testo, "14/11/2026"); // the option proposes today
    EXPECT_EQ(p.Molitura[39].testo, "09:05");
    EXPECT_EQ(p.Conferma, "&Genera/Stampa Movimenti");
    // Row 1, the olives, is left out because it stays open without an article; it is checked after
    // the loop.
    for (const int r : {0, 2, 3}) {
        EXPECT_FALSE(p.Genera_Mov[static_cast<size_t>(r)].aperta) << r;
        EXPECT_FALSE(p.Molitura[static_cast<size_t>(10 + r)].aperto) << r;
    }
    EXPECT_TRUE(p.Genera_Mov[1].aperta);
    EXPECT_TRUE(p.Molitura[11].aperto);
    EXPECT_FALSE(p.Genera_Mov[4].aperta);
    EXPECT_FALSE(p.Molitura[32].aperto);
    EXPECT_FALSE(p.Molitura[29].aperto); // no water container asked
}

TEST_F(ParametriBanco, BandsAreReadOnlyWhileTheyApplyAndTheCaptionStays) {
    // Index 7 turns printing on and index 8 makes the bands apply, so campo_14 is read: four
    // limits, four lists, two flags.
    record012("0000000110" + QString(19, u'0') + "1", {},
              "1000"
              "3000"
              "0000"
              "0000"
              "L1 "
              "L2 "
              "   "
              "   "
              "01");
    record("013", {});
    carica(0);
    EXPECT_EQ(s.Scaglioni_Kg, (std::array<QString, 4>{"1000", "3000", "0000", "0000"}));
    EXPECT_EQ(s.Scaglioni_Listino, (std::array<QString, 4>{"L1", "L2", "", ""}));
    EXPECT_EQ(s.Flg_Prz_Scaglionati, 1);
    EXPECT_EQ(s.Flg_Prz_Forfettario, 0);

    // Turns both options off and empties the bands. The second load resets the flags, but the
    // limits, lists and caption stay as the first load left them, because s and p are reused.
    a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_07 = ?, campo_14 = '' WHERE cod_rec = '012'",
             {QString(29, u'0') + "1"});
    carica(0);
    EXPECT_EQ(s.Flg_Applica_Scaglioni, 0);
    EXPECT_EQ(s.Scaglioni_Listino[1], "L2");
    EXPECT_EQ(s.Flg_Prz_Scaglionati, 1);
    EXPECT_EQ(s.Flg_Stampa_Doc, 0);
    EXPECT_EQ(p.Conferma, "&Genera/Stampa Movimenti");
}

TEST_F(ParametriBanco, OptionsNeverSavedAreReportedOnce) {
    record012("");
    record("013", {});
    // Set beforehand to show that the failed read of the options leaves the earlier value alone.
    s.Flg_Dt_Giorno = 1;
    carica(0);
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi().front().startsWith(
        "Si è verificato il seguente errore nella Sub Carica_Parametri :"));
    EXPECT_EQ(s.Flg_Dt_Giorno, 1);
}

TEST_F(ParametriBanco, SelectorHoldsTheOliveLoadTypesWithTheirDescriptions) {
    record012(QString(29, u'0') + "1", {"A1   A2"});
    record("013", {});
    const EsitoListaTipiDoc l = lista();
    // The selector starts with an empty entry, which is also the one selected.
    EXPECT_EQ(l.voci,
              QStringList({"", "A1 - Carico olive proprie", "A2 - Carico olive acquistate"}));
    EXPECT_EQ(l.selezionata, 0);
    // With no campaign start stored, the date is the day passed to the function.
    EXPECT_EQ(l.dataInizio, "14/11/2026");
    // Four slots from the row and one for the seed type, blank here, make 25 characters.
    EXPECT_EQ(s.Tipi_Doc_Carico_Olive[1], "A1   A2                  ");
    EXPECT_EQ(s.Tipi_Doc_Carico_Olive[2], QString(25, u' '));
    EXPECT_EQ(mostrati, 0);
    // "009" was missing: made empty without a word.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'"), 1);
    EXPECT_EQ(s.Gruppi_Merc_Olio, (std::array<QString, 5>{}));
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(ParametriBanco, SelectorTakesSeedTypesUnknownCodesAndTheCampaignStart) {
    record("009", {"", "", "OLIBSFCNFOLVSAN", "00/00/00000,920"});
    record012(QString(29, u'0') + "1", {"A1", "", "", "T1   ZZ"}, QString(), "01/10/2026");
    // Seed codes are four characters apart, so T1S at index 12 is the fourth slot, and the two
    // between are blank.
    record("013", {"", "", "", "", "", "", "", "", "", "", "A1S         T1S"});
    const EsitoListaTipiDoc l = lista();
    // Each seed type follows the types of its own row: A1S after A1, T1S after T1 and ZZ. Codes
    // without a description stay in the list, with nothing after the dash.
    EXPECT_EQ(l.voci, QStringList({"", "A1 - Carico olive proprie", "A1S - ",
                                   "T1 - Carico olive soci", "ZZ - ", "T1S - "}));
    EXPECT_EQ(l.dataInizio, "01/10/2026");
    // The campaign start applies only while the date is blank; with a date already entered the
    // result is the day passed in.
    EXPECT_EQ(lista("02/11/2026").dataInizio, "14/11/2026");
    EXPECT_EQ(s.Gruppi_Merc_Olio, (std::array<QString, 5>{"OLI", "BSF", "CNF", "OLV", "SAN"}));
    // The density is what follows the ten characters of the date in campo_04.
    EXPECT_EQ(parametri.Densita_Olio, "0,920");
}

TEST_F(ParametriBanco, MissingMillingRecordsAreMadeAndTheParametersShownBeforeReading) {
    const EsitoListaTipiDoc l = lista();
    // Once for each of the two records that had to be created. As they are still blank, the
    // selector is left with its empty entry alone.
    EXPECT_EQ(mostrati, 2);
    EXPECT_EQ(l.voci, QStringList{""});
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec IN ('012', '013')"), 2);
    EXPECT_TRUE(testi().isEmpty());
}

} // namespace
