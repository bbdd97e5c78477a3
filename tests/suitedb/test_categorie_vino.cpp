/*
 * Checks the reads of wine categories and MIPAAF codes against a small test database: how text is
 * trimmed, how dates are formatted and what happens to the output arguments when a value is Null,
 * a key is missing or the query fails. The reads return an outcome and carry a failure back to the
 * caller, and a dialog appears once the caller passes that failure to riporta. Output variables
 * are filled with recognisable old text first, so that a cleared argument can be told from an
 * untouched one.
 */
#include "platform/RiportoFallimenti.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include "AmbienteSuite.h"

namespace {

class CategorieVinoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The wine tables have to exist before the category row below can be inserted.
        ASSERT_EQ(Crea_Tabelle_Vino(a.contesto).esito, 0);
        // Three kinds of article: one with an existing category, one with a Null category and one
        // whose category has no row.
        a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_campo_libero3) VALUES "
                 "('ROSSO75', 'CHIANTI'), ('SENZACAT', NULL), ('ORFANO', 'NESSUNA')");
        // The padded description and the ISO date show the conversions of the reads: they come
        // back as "Chianti DOCG" and "31/12/2009". Columns left out of the insert stay Null.
        a.esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Annata, Obs_Cat, Cat_Vin_02, "
                 "Pra_Eno_03, Cod_Vigna, Obb_Der_14, Att_Cer_16, Alco_Tot, Alco_Eff, Fl_Default) "
                 "VALUES ('CHIANTI', '  Chianti DOCG  ', '2009', '2009-12-31', '1', NULL, 'V1', "
                 "'E', 'AC', '12,50', '12', '1')");
    }

    AmbienteSuite a;
};

TEST_F(CategorieVinoTest, AttributoDellaCategoriaDiUnArticolo) {
    // The selector is the number of the attribute, for example 1 for Annata and 23 for Alco_Tot. A
    // Null attribute, a selector of 0 or 26 and an article without a category give an empty value
    // with outcome 0; a missing article or a category without a row gives 1.
    const struct {
        const char* articolo;
        int selettore;
        qint16 esito;
        const char* valore;
    } casi[] = {
        {"ROSSO75", 1, 0, "2009"},   {"ROSSO75", 2, 0, "1"},   {"ROSSO75", 3, 0, ""},
        {"ROSSO75", 12, 0, "V1"},    {"ROSSO75", 14, 0, "E"},  {"ROSSO75", 16, 0, "AC"},
        {"ROSSO75", 23, 0, "12,50"}, {"ROSSO75", 25, 0, "12"}, {"ROSSO75", 13, 0, ""},
        {"ROSSO75", 0, 0, ""},       {"ROSSO75", 26, 0, ""},   {"MANCA", 1, 1, ""},
        {"SENZACAT", 1, 0, ""},      {"ORFANO", 1, 1, ""},
    };
    for (const auto& c : casi) {
        // The old text must vanish in every case, including those that find nothing.
        QString valore = "prima";
        EXPECT_EQ(Leggi_XX_CAT_VINO(a.contesto, c.articolo, c.selettore, valore).esito, c.esito)
            << c.articolo << " " << c.selettore;
        EXPECT_EQ(valore, c.valore) << c.articolo << " " << c.selettore;
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(CategorieVinoTest, CodiceMipaaf) {
    a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Des_Tab2, Segno_Opz) VALUES "
             "('001', 'IMBO', ' Imbottigliamento ', '  0010100  ', '+-'), "
             "('008', 'D''A', 'Nome', NULL, NULL)");
    QString d1 = "x", d2 = "y", segno = "z";
    EXPECT_EQ(Leggi_XX_TAB_MIPAAF(a.contesto, "001", "IMBO", d1, d2, segno).esito, Esito::kTrovato);
    // The first description keeps its blanks, while the second is trimmed.
    EXPECT_EQ(d1, " Imbottigliamento ");
    EXPECT_EQ(d2, "0010100");
    EXPECT_EQ(segno, "+-");

    // The apostrophe in the code must reach the query as data; Null columns come back as empty
    // text in place of the values of the previous read.
    EXPECT_EQ(Leggi_XX_TAB_MIPAAF(a.contesto, "008", "D'A", d1, d2, segno).esito, Esito::kTrovato);
    EXPECT_EQ(d1, "Nome");
    EXPECT_EQ(d2, "");
    EXPECT_EQ(segno, "");

    d1 = "x", d2 = "y", segno = "z";
    EXPECT_EQ(Leggi_XX_TAB_MIPAAF(a.contesto, "001", "XXXX", d1, d2, segno).esito,
              Esito::kNonTrovato);
    EXPECT_EQ(d1 + d2 + segno, "");
}

TEST_F(CategorieVinoTest, CategoriaConAttributiEDescrizioni) {
    QString des, obs, fl;
    VettoreCategoria v{};
    // A filled vector shows which elements the read writes: Null columns and index 0, which
    // belongs to no attribute, keep the old text.
    v.fill("vecchio");
    EXPECT_EQ(Leggi_XX_TAB_CATVINO(a.contesto, "CHIANTI", des, obs, fl, &v).esito, Esito::kTrovato);
    EXPECT_EQ(des, "Chianti DOCG");
    EXPECT_EQ(obs, "31/12/2009");
    EXPECT_EQ(fl, "1");
    EXPECT_EQ(v[0], "vecchio");
    EXPECT_EQ(v[1], "2009");
    EXPECT_EQ(v[2], "1");
    EXPECT_EQ(v[3], "vecchio"); // Null column
    EXPECT_EQ(v[13], "vecchio");
    EXPECT_EQ(v[23], "12,50");
    EXPECT_EQ(v[24], "vecchio");
}

TEST_F(CategorieVinoTest, SoloDescrizioniNonToccaIlVettore) {
    a.esegui("UPDATE XX_TAB_CATVINO SET Obs_Cat = NULL");
    QString des, obs = "", fl;
    // Passing nullptr asks for the descriptions alone, and a Null date is accepted as empty text.
    EXPECT_EQ(Leggi_XX_TAB_CATVINO(a.contesto, "CHIANTI", des, obs, fl, nullptr).esito,
              Esito::kTrovato);
    EXPECT_EQ(des, "Chianti DOCG");
    EXPECT_EQ(obs, "");
}

TEST_F(CategorieVinoTest, CategoriaMancante) {
    QString des = "d", obs = "o", fl = "f";
    VettoreCategoria v{};
    v[2] = "resta";
    EXPECT_EQ(Leggi_XX_TAB_CATVINO(a.contesto, "NESSUNA", des, obs, fl, &v).esito,
              Esito::kNonTrovato);
    // The two reads differ on a missing category: this one leaves its arguments as they were,
    // whereas the _DES one below empties the description and keeps the other two.
    EXPECT_EQ(des + obs + fl + v[2], "dofresta");
    EXPECT_EQ(Leggi_XX_TAB_CATVINO_DES(a.contesto, "NESSUNA", des, obs, fl).esito,
              Esito::kNonTrovato);
    EXPECT_EQ(des, "");
    EXPECT_EQ(obs + fl, "of");
    EXPECT_EQ(Leggi_XX_TAB_CATVINO_DES(a.contesto, "CHIANTI", des, obs, fl).esito, Esito::kTrovato);
    EXPECT_EQ(des + obs + fl, "Chianti DOCG31/12/20091");
}

TEST(CategorieVinoSenzaTabelle, ErroreDiDatabaseNonEUnRisultato) {
    // The wine tables are not created here, so both queries fail; that must be told apart from a
    // key that was not found.
    AmbienteSuite a;
    QString des = "d", obs, fl, d2, s;
    const auto categoria = Leggi_XX_TAB_CATVINO_DES(a.contesto, "X", des, obs, fl);
    EXPECT_EQ(categoria.esito, Esito::kErroreDb);
    riporta(a.contesto, categoria.fallimento);
    const auto mipaaf = Leggi_XX_TAB_MIPAAF(a.contesto, "001", "X", des, d2, s);
    EXPECT_EQ(mipaaf.esito, Esito::kErroreDb);
    riporta(a.contesto, mipaaf.fallimento);
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_TRUE(a.dialoghi.voci()[1].testo.contains("Leggi_XX_TAB_MIPAAF"));
}

} // namespace

namespace {

TEST(CategorieVinoTabellaVecchia, ColonneMancantiSaltateNelleDescrizioniErroreNegliAttributi) {
    AmbienteSuite a;
    a.esegui("CREATE TABLE XX_TAB_CATVINO (Cod_Cat varchar(15), Des_Cat varchar(60))");
    a.esegui("INSERT INTO XX_TAB_CATVINO VALUES ('C', 'Vecchia')");
    QString des, obs = "o", fl = "f";
    // With the descriptions alone, columns the old table lacks are skipped and their arguments
    // keep "o" and "f".
    EXPECT_EQ(Leggi_XX_TAB_CATVINO(a.contesto, "C", des, obs, fl, nullptr).esito, Esito::kTrovato);
    EXPECT_EQ(des + obs + fl, "Vecchiaof");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());

    // Asking for the attributes as well turns the same missing columns into a database error.
    VettoreCategoria v{};
    const auto letta = Leggi_XX_TAB_CATVINO(a.contesto, "C", des, obs, fl, &v);
    EXPECT_EQ(letta.esito, Esito::kErroreDb);
    riporta(a.contesto, letta.fallimento);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Sposta_Campi_Su_Vettore"));
}

} // namespace
