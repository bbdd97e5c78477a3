/*
 * Checks how the list of wine categories is assembled from two sources: the category table first,
 * then the articles that have no category of their own and stand in the list under their article
 * code. Both readers append to the same ListaCategorieVino, so they must run in that order. The
 * reference date, the obsolete-article option and the goods group held in the parameters decide
 * what gets in.
 */
#include "AmbienteFinestreVino.h"

#include "suitedb/SchemaSuite.h"
#include "wine/register/ListaCategorieVino.h"

namespace {

class ListaCategorie : public AmbienteFinestreVino {
protected:
    ContestoSuite s{a.azienda, a.dialoghi};
    ParametriRegistroCantina p;
    const QDate riferimento{2024, 3, 31};

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        Crea_Tabelle_Vino(s);
        a.esegui("DELETE FROM XX_TAB_CATVINO");
        a.esegui("DELETE FROM MG_ARTBASE");
    }
    void categoria(const QString& codice, const QVariant& obsoleta = QVariant()) {
        a.esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Obs_Cat) VALUES (?, ?, ?)",
                 {codice, codice, obsoleta});
    }
    void articolo(const QString& codice, const QVariant& categoria, const QVariant& obsoleto,
                  const QVariant& gruppo = QStringLiteral("VIN")) {
        a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_campo_libero3, dat_obsoleto, cod_grumerc) "
                 "VALUES (?, ?, ?, ?)",
                 {codice, categoria, obsoleto, gruppo});
    }
    QStringList leggi() {
        ListaCategorieVino lista;
        // A fresh list is filled at each call, and nullopt means that the reader met no error.
        EXPECT_EQ(Leggi_Lista_XX_TAB_CATVINO(s, p, riferimento, lista), std::nullopt);
        EXPECT_EQ(Leggi_CATEGORIE_DA_MG_ARTBASE(s, p, riferimento, lista), std::nullopt);
        return lista.Lista_Categorie();
    }
};

TEST_F(ListaCategorie, ObsolescenceAgainstTheReferenceDate) {
    // The two sources treat the reference day differently: category BIANCO, obsolete on 31 March
    // itself, is out, while article ART1 with the same date is in and ART2, one day earlier, is
    // out.
    categoria("ROSSO");
    categoria("BIANCO", "2024-03-31");
    categoria("ROSATO", "2024-04-01");
    articolo("ART1", QVariant(), "2024-03-31");
    articolo("ART2", QVariant(), "2024-03-30");
    // An empty category is not a NULL one: ART3 stays out of both lists, even with obsolete
    // entries admitted.
    articolo("ART3", QStringLiteral(""), QVariant());
    EXPECT_EQ(leggi(), (QStringList{"ROSATO", "ROSSO", "ART1"}));

    p.impostaOpzione(ParametriRegistroCantina::kStampaArtObs, true);
    p.impostaGruppoMerce(QString()); // no group: blanks at 9-11, as the parameters store it
    EXPECT_EQ(leggi(), (QStringList{"BIANCO", "ROSATO", "ROSSO", "ART1", "ART2"}));
}

TEST_F(ListaCategorie, ArticleCodesCutToFifteenAndNotTwice) {
    categoria("ROSSO");
    // An article with the same code as a listed category adds no second entry.
    articolo("ROSSO", QVariant(), QVariant());
    articolo("ARTICOLOLUNGO1234", QVariant(), QVariant());
    ListaCategorieVino lista;
    ASSERT_EQ(Leggi_Lista_XX_TAB_CATVINO(s, p, riferimento, lista), std::nullopt);
    ASSERT_EQ(Leggi_CATEGORIE_DA_MG_ARTBASE(s, p, riferimento, lista), std::nullopt);
    EXPECT_EQ(lista.Lista_Categorie(), (QStringList{"ROSSO", "ARTICOLOLUNGO12"}));
    // Positions count from 1, and 0 means not found. The search respects case and does not shorten
    // its argument, so the 17-character code misses the entry cut to 15.
    EXPECT_EQ(lista.Cerca_CatVino("ROSSO"), 1);
    EXPECT_EQ(lista.Cerca_CatVino("ARTICOLOLUNGO12"), 2);
    EXPECT_EQ(lista.Cerca_CatVino("rosso"), 0);
    EXPECT_EQ(lista.Cerca_CatVino("ARTICOLOLUNGO1234"), 0);
}

TEST_F(ListaCategorie, GoodsGroupOfRecord002FiltersTheArticles) {
    articolo("A1", QVariant(), QVariant(), QStringLiteral("VIN"));
    articolo("A2", QVariant(), QVariant(), QStringLiteral("OLI"));
    articolo("A3", QVariant(), QVariant(), QVariant());
    // Without a group every article passes, A3 with its NULL group included; once VIN is set, NULL
    // no longer matches.
    EXPECT_EQ(leggi(), (QStringList{"A1", "A2", "A3"}));
    p.impostaGruppoMerce(QStringLiteral("VIN"));
    EXPECT_EQ(leggi(), (QStringList{"A1"}));
}

TEST_F(ListaCategorie, NoCapacityLimit) {
    for (int k = 1; k <= 901; ++k)
        categoria(QStringLiteral("C%1").arg(k, 4, 10, QChar(u'0')));
    const QStringList lista = leggi();
    ASSERT_EQ(lista.size(), 901);
    EXPECT_EQ(lista.last(), "C0901");
    EXPECT_TRUE(testi().isEmpty());
}

TEST(RiferimentoObsolescenza, LastFinalPrintElseThePeriodStart) {
    EXPECT_EQ(riferimentoObsolescenza("15/03/2024", "01/01/2024"), QDate(2024, 3, 15));
    EXPECT_EQ(riferimentoObsolescenza("", "01/01/2024"), QDate(2024, 1, 1));
    // With neither date given the result is an invalid QDate, which callers have to expect.
    EXPECT_FALSE(riferimentoObsolescenza("", "").isValid());
}

} // namespace
