/*
 * Checks how wine categories are written, deleted, browsed and turned into a sample line, and how
 * MIPAAF descriptions are stored. Most tests go through the fixture's scrivi, which calls the
 * writer and reports a failure as a caller would, and then read single columns back with colonna.
 * The writers return a DbError and show nothing themselves, so the number of dialogs tells how
 * many failures were reported. The wine tables are created anew for each test.
 */
#include "core/DateVuote.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include "AmbienteSuite.h"

#include <QDate>

namespace {

class RecordCategorieVino : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Crea_Tabelle_Vino(a.contesto).esito, 0); }

    // Writes one category and tells whether it succeeded. Mode 0 inserts and mode 1 updates. The
    // defaults stand for an ordinary category: no obsolescence date, sample flag "0", description
    // "Rosso". A failure adds exactly one dialog, which the tests count.
    bool scrivi(qint16 modo, const QString& codice, const VettoreCategoria& attributi,
                const QString& obsoleto = kMascheraDataVuota, const QString& campione = "0",
                const QString& descrizione = "Rosso") {
        // reported as the window does: the writer itself shows nothing
        const auto mostrati = a.dialoghi.voci().size();
        const DbError errore = Scrive_su_XX_TAB_CATVINO(a.db, modo, codice, descrizione, obsoleto,
                                                        campione, attributi);
        EXPECT_EQ(a.dialoghi.voci().size(), mostrati);
        if (!errore.ok())
            riporta(a.contesto, Fallimento{kRoutineScriveCategoria, errore});
        return errore.ok();
    }

    // The column name is put into the SQL text because a placeholder can bind only a value; the
    // code is bound as a parameter.
    QVariant colonna(const QString& codice, const QString& nome) {
        return a.valore(QStringLiteral("SELECT %1 FROM XX_TAB_CATVINO WHERE Cod_Cat = ?").arg(nome),
                        {codice});
    }

    AmbienteSuite a;
};

TEST_F(RecordCategorieVino, EmptyAttributesStoreNullAndTextsAsTheyStand) {
    VettoreCategoria vuoti;
    ASSERT_TRUE(scrivi(0, "VUOTA", vuoti));
    for (int n = 1; n <= 25; ++n) {
        // Attribute 13 has no column of its own, so there is nothing to look up. The second half
        // of this test stores "XXX" there and finds it nowhere.
        if (n != 13) {
            EXPECT_TRUE(colonna("VUOTA", colonnaAttributo(n)).isNull()) << n;
        }
    }
    VettoreCategoria pieni;
    pieni[2] = "05";
    pieni[13] = "XXX";
    // The trailing spaces must survive, and "0,00" must stay text rather than become a number or
    // NULL.
    pieni[8] = "AB  ";
    pieni[23] = "0,00";
    ASSERT_TRUE(scrivi(0, "PIENA", pieni));
    EXPECT_EQ(colonna("PIENA", "Alco_Tot"), QVariant("0,00"));
    EXPECT_EQ(colonna("PIENA", "Dop_Igp_08"), QVariant("AB  "));
    // One IN over the text columns catches the value wherever it might have slipped. NULL columns
    // do not hide a match, because a single equal column is enough to make the condition true.
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM XX_TAB_CATVINO WHERE 'XXX' IN (Annata, Cat_Vin_02, "
                       "Pra_Eno_03, Zon_Vin_04, Classif_05, Colore_06, Men_Tra_07, Dop_Igp_08, "
                       "Varieta_09, Proven_10, Zuccher_11, Cod_Vigna, Obb_Der_14, Flg_Bio_15, "
                       "Att_Cer_16, Bacchus_17, Sot_Zon_18, Altre_Var, Tb_Liber1, Perc_Igp, "
                       "Massa_Vo, Alco_Tot, Alco_Pot, Alco_Eff, Nota_Rec)")
                  .toInt(),
              0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(RecordCategorieVino, ObsoleteDateAndUpdateKeepTheKeyAndTheReservedColumns) {
    VettoreCategoria attributi;
    attributi[2] = "05";
    ASSERT_TRUE(scrivi(0, "CAT", attributi));
    EXPECT_TRUE(colonna("CAT", "Obs_Cat").isNull());
    // Fills columns that the writer does not take as arguments, so the update below can be shown
    // to leave them alone.
    a.esegui("UPDATE XX_TAB_CATVINO SET Nota_Rec = 'n', Fl1 = 'a', Fl2 = 'b', Fl3 = 'c'");
    attributi[2] = "06";
    ASSERT_TRUE(scrivi(1, "CAT", attributi, "15/03/2024", "1", "Bianco"));
    EXPECT_EQ(Db::data(colonna("CAT", "Obs_Cat")), QDate(2024, 3, 15));
    EXPECT_EQ(colonna("CAT", "Cat_Vin_02"), QVariant("06"));
    EXPECT_EQ(colonna("CAT", "Des_Cat"), QVariant("Bianco"));
    EXPECT_EQ(colonna("CAT", "Fl_Default"), QVariant("1"));
    EXPECT_EQ(colonna("CAT", "Nota_Rec"), QVariant("n"));
    EXPECT_EQ(colonna("CAT", "Fl1").toString() + colonna("CAT", "Fl2").toString() +
                  colonna("CAT", "Fl3").toString(),
              "abc");
    // Writing the empty date mask again clears the stored date to NULL. The update does not keep
    // the old date, so a caller must pass it on every write.
    ASSERT_TRUE(scrivi(1, "CAT", attributi));
    EXPECT_TRUE(colonna("CAT", "Obs_Cat").isNull());
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM XX_TAB_CATVINO").toInt(), 1);
}

TEST_F(RecordCategorieVino, ADateThatIsNoDateStoresNothing) {
    VettoreCategoria attributi;
    attributi[2] = "05";
    // 31 February has the right shape but is no real date. The whole write is refused, instead of
    // the row being stored without its date.
    EXPECT_FALSE(scrivi(0, "CAT", attributi, "31/02/2024"));
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM XX_TAB_CATVINO").toInt(), 0);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Scrive_su_XX_TAB_CATVINO"));
}

TEST_F(RecordCategorieVino, ADuplicateInsertIsReportedAndLeavesTheRow) {
    VettoreCategoria attributi;
    attributi[2] = "05";
    ASSERT_TRUE(scrivi(0, "CAT", attributi));
    attributi[2] = "07";
    // Mode 0 does not turn into an update when the code exists: the insert fails and the first row
    // keeps "05".
    EXPECT_FALSE(scrivi(0, "CAT", attributi));
    EXPECT_EQ(colonna("CAT", "Cat_Vin_02"), QVariant("05"));
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
}

TEST_F(RecordCategorieVino, DeletionIgnoresTheArticlesThatNameTheCategory) {
    VettoreCategoria attributi;
    ASSERT_TRUE(scrivi(0, "CAT", attributi));
    // The article refers to the category through des_campo_libero3. Deletion neither stops for it
    // nor clears it, so a caller that wants to protect categories in use has to check beforehand.
    a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_campo_libero3) VALUES ('A1', 'CAT')");
    EXPECT_TRUE(Delete_Su_XX_TAB_CATVINO(a.db, "CAT").ok());
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM XX_TAB_CATVINO").toInt(), 0);
    EXPECT_EQ(a.valore("SELECT des_campo_libero3 FROM MG_ARTBASE"), QVariant("CAT"));
}

TEST_F(RecordCategorieVino, OverwritingAMipaafDescriptionKeepsTheExportColumns) {
    a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Des_Tab2, Des_Tab3, "
             "Segno_Opz, Fl1, Fl2) VALUES ('008', 'X1', 'vecchia', 'm2', 'm3', '+', 'a', 'b')");
    // Mode 1 replaces Des_Tab1 and leaves the other columns alone. The apostrophe in the text also
    // shows that it reaches the table intact.
    EXPECT_TRUE(Scrive_su_XX_TAB_MIPAAF(a.db, 1, "008", "X1", "Valle d'Aosta").ok());
    EXPECT_TRUE(Scrive_su_XX_TAB_MIPAAF(a.db, 0, "008", "X2", "Nuova").ok());
    // In SQL, joining with || gives NULL as soon as one part is NULL, so this one comparison fails
    // if any of the six columns was lost.
    EXPECT_EQ(a.valore("SELECT Des_Tab1 || Des_Tab2 || Des_Tab3 || Segno_Opz || Fl1 || Fl2 FROM "
                       "XX_TAB_MIPAAF WHERE Codice = 'X1'"),
              QVariant("Valle d'Aostam2m3+ab"));
    EXPECT_TRUE(a.valore("SELECT Des_Tab2 FROM XX_TAB_MIPAAF WHERE Codice = 'X2'").isNull());
    const DbError doppio = Scrive_su_XX_TAB_MIPAAF(a.db, 0, "008", "X2", "Ancora");
    EXPECT_FALSE(doppio.ok());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
    riporta(a.contesto, Fallimento{kRoutineScriveMipaaf, doppio});
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Scrive_su_XX_TAB_MIPAAF"));
}

TEST_F(RecordCategorieVino, SampleLine) {
    QString riga = "prima";
    // With no category stored the outcome is 1 and the line passed in stays untouched.
    EXPECT_EQ(Leggi_Riga_Campione(a.contesto, riga).esito, 1);
    EXPECT_EQ(riga, "prima");
    VettoreCategoria attributi;
    attributi[1] = "2020";
    attributi[2] = "05";
    attributi[12] = "VIGNA";
    attributi[25] = "12,50";
    ASSERT_TRUE(scrivi(0, "AB", attributi, kMascheraDataVuota, "1"));
    ASSERT_EQ(Leggi_Riga_Campione(a.contesto, riga).esito, 0);
    // The line has fixed widths: 15 characters for the code, then 24 fields of 10 for attributes 2
    // to 25, which makes 255. Attribute n starts at 15 + (n - 2) * 10, so attribute 12 starts at
    // 115 and attribute 25 at 245.
    ASSERT_EQ(riga.size(), 255);
    EXPECT_EQ(riga.left(15), "AB" + QString(13, ' '));
    EXPECT_EQ(riga.mid(15, 10), "05        ");
    // Attribute 13 keeps its ten blanks although it is not stored; without them every later field
    // would shift.
    EXPECT_EQ(riga.mid(125, 10), QString(10, ' '));
    EXPECT_EQ(riga.mid(115, 10), "VIGNA     ");
    EXPECT_EQ(riga.right(10), "12,50     ");
    // Attribute 1 has no place in the line.
    EXPECT_FALSE(riga.contains("2020"));
    // attributoCampione takes the same attribute number used when writing and drops the padding.
    EXPECT_EQ(attributoCampione(riga, 12), "VIGNA");
}

TEST_F(RecordCategorieVino, NeighbouringCodes) {
    VettoreCategoria attributi;
    // The codes are inserted out of order, so the results below must come from the order of the
    // codes and not from that of insertion.
    for (const char* codice : {"B", "A", "C"})
        ASSERT_TRUE(scrivi(0, codice, attributi));
    const struct {
        const char* da;
        bool successiva;
        // An empty starting code going forward gives the first category, "A"; going backward it
        // gives none. At either end the outcome is 1 with an empty code, and the search does not
        // wrap around.
        qint16 esito;
        const char* codice;
    } casi[] = {{"", true, 0, "A"},   {"A", true, 0, "B"}, {"C", true, 1, ""},
                {"C", false, 0, "B"}, {"A", false, 1, ""}, {"", false, 1, ""}};
    for (const auto& c : casi) {
        const auto r = categoriaAccanto(a.contesto, c.da, c.successiva);
        EXPECT_EQ(r.esito, c.esito) << c.da << c.successiva;
        EXPECT_EQ(r.valore, c.codice) << c.da << c.successiva;
    }
}

} // namespace
