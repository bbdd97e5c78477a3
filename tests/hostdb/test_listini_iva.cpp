/*
 * Checks the lookups of price lists, VAT rates and articles by origin against one small set of
 * rows written before each test. The context and dialoghi come from an AmbienteAnagrafiche held as
 * a member. Results are compared directly as Esito and value, mostly through tables of cases in
 * which a mode chooses how to search and a selector chooses what to return.
 */
#include "support/AmbienteAnagrafiche.h"

#include "hostdb/ListiniIva.h"

namespace {

struct ListiniIva : ::testing::Test {
    AmbienteAnagrafiche a;

    void SetUp() override {
        AmbienteAnagrafiche::esegui(a.azienda,
                                    "INSERT INTO PZ_LISTINI (cod_listino, des_listino, "
                                    "flg_iva_compresa) VALUES ('L1', ' Listino base ', 1), "
                                    "('L2', NULL, NULL)");
        // 22I and 22 share the same rate, but 22I is 40 non-deductible. A search by rate must
        // therefore choose 22.
        AmbienteAnagrafiche::esegui(
            a.comune, "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile, ind_tipo_iva, "
                      "des_iva) VALUES ('22I', 22, 40, 'I', 'Iva 22 indetraibile 40%'), "
                      "('22', 22, 0, 'N', 'Iva 22%'), ('4', 4.5, 0, 'N', NULL)");
        // The origins differ in leading blanks, capitals and trailing text, so that the two search
        // modes pick different articles. OL3 has a Null origin and OL4 another subgroup.
        AmbienteAnagrafiche::esegui(
            a.azienda,
            "INSERT INTO MG_ARTBASE (Cod_Art, cod_grumerc, cod_sgrumerc, des_campo_libero19) "
            "VALUES ('OL1', 'OLI', 'EXV', '  Puglia'), ('OL2', 'OLI', 'EXV', 'PUGLIA         "
            "resto'), "
            "('OL3', 'OLI', 'EXV', NULL), ('OL4', 'OLI', 'BIO', 'Puglia'), "
            "('OL5', 'OLI', 'EXV', 'Sicilia')");
    }
};

TEST_F(ListiniIva, PriceListFields) {
    // The description is returned with its blanks; nothing is trimmed here.
    EXPECT_EQ(Leggi_ID_PZ_LISTINI(a.contesto(), "L1", 1).valore, " Listino base ");
    EXPECT_EQ(Leggi_ID_PZ_LISTINI(a.contesto(), "L1", 2).valore, "1");
    // An unknown selector on an existing list is still found, with empty text, just like the Null
    // description of L2.
    const auto altro = Leggi_ID_PZ_LISTINI(a.contesto(), "L1", 3);
    EXPECT_EQ(altro.esito, 0);
    EXPECT_EQ(altro.valore, "");
    const auto nullo = Leggi_ID_PZ_LISTINI(a.contesto(), "L2", 1);
    EXPECT_EQ(nullo.esito, 0);
    EXPECT_EQ(nullo.valore, "");
    EXPECT_EQ(Leggi_ID_PZ_LISTINI(a.contesto(), "L9", 1).esito, 1);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ListiniIva, VatByCodeAndByFullyDeductibleRate) {
    struct Caso {
        qint16 modo;
        QString chiave;
        qint16 selettore;
        qint16 esito;
        QString valore;
    };
    // Mode 0 searches by code and mode 1 by rate. The rate may be written with a comma or a point:
    // "22,00" finds code 22 and "4.5" finds code 4. Text that is no number gives not found, not an
    // error. Selector 5 has no field, so the Esito depends only on whether the row exists.
    const QList<Caso> casi = {
        {0, "22I", 3, 0, "Iva 22 indetraibile 40%"},
        {0, "4", 0, 0, "4,5"},
        {0, "4", 3, 0, ""},
        {1, "22", 1, 0, "22"},
        {1, "22,00", 2, 0, "N"},
        {1, "4.5", 1, 0, "4"},
        {1, "10", 1, 1, ""},
        {1, "abc", 1, 1, ""},
        {0, "22I", 5, 0, ""},
        {0, "XX", 5, 1, ""},
        {0, "XX", 1, 1, ""},
    };
    for (const Caso& c : casi) {
        const auto r = Leggi_CA_IVA(a.contesto(), c.modo, c.chiave, c.selettore);
        EXPECT_EQ(r.esito, c.esito) << c.chiave.toStdString() << " " << c.selettore;
        EXPECT_EQ(r.valore, c.valore) << c.chiave.toStdString() << " " << c.selettore;
    }
}

TEST_F(ListiniIva, ArticleOfAnOrigin) {
    struct Caso {
        qint16 modo;
        QString origine;
        QString gruppo;
        QString sottogruppo;
        qint16 esito;
        QString articolo;
    };
    // The same "Puglia" finds OL2 in mode 0, since OL1 begins with two blanks, but OL1 in mode 1,
    // where those are dropped and the capitals of OL2 rule it out.
    const QList<Caso> casi = {
        // mode 0: trailing blanks dropped, leading ones count, capitals do not
        {0, "Puglia", "OLI", "EXV", 0, "OL2"},
        {0, "  Puglia", "OLI", "EXV", 0, "OL1"},
        {0, "puglia   resto", "OLI", "EXV", 1, ""},
        {0, "Puglia", "OLI", "BIO", 0, "OL4"},
        // mode 1: blanks at both ends dropped, capitals count
        {1, "Puglia", "OLI", "EXV", 0, "OL1"},
        {1, "PUGLIA", "OLI", "EXV", 0, "OL2"},
        {1, "sicilia", "OLI", "EXV", 1, ""},
        {1, "Toscana", "OLI", "EXV", 1, ""},
    };
    for (const Caso& c : casi) {
        const auto r =
            Leggi_ARTBASE_X_ORIGINE(a.contesto(), c.modo, c.origine, c.gruppo, c.sottogruppo);
        EXPECT_EQ(r.esito, c.esito) << c.modo << " " << c.origine.toStdString();
        EXPECT_EQ(r.valore.toString(), c.articolo) << c.modo << " " << c.origine.toStdString();
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

} // namespace
