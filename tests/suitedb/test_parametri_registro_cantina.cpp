#include "AmbienteSuite.h"

#include "suitedb/ParametriRegistroCantina.h"
#include "suitedb/SchemaSuite.h"

TEST(ParametriRegistroCantina, FlagsReadOneOnlyWhereTheStringHoldsOne) {
    ParametriRegistroCantina p;
    p.flag = QStringLiteral("1x0 1");
    EXPECT_TRUE(p.opzione(1));
    EXPECT_FALSE(p.opzione(2)); // any other character
    EXPECT_FALSE(p.opzione(3));
    EXPECT_FALSE(p.opzione(4));
    EXPECT_TRUE(p.opzione(5));
    EXPECT_FALSE(p.opzione(6)); // beyond a short string
    EXPECT_FALSE(p.opzione(30));
}

TEST(ParametriRegistroCantina, SettingAShortStringPadsItToThirtyWithZeros) {
    ParametriRegistroCantina p;
    p.flag = QStringLiteral("1");
    p.impostaOpzione(ParametriRegistroCantina::kSalvato, true);
    EXPECT_EQ(p.flag, QStringLiteral("1") + QString(28, u'0') + QStringLiteral("1"));
    p.impostaGruppoMerce(QStringLiteral("ABCD"));
    EXPECT_EQ(p.flag.mid(8, 3), "ABC");
    p.impostaGruppoMerce(QStringLiteral("AB"));
    EXPECT_EQ(p.flag.mid(8, 3), "AB ");
    EXPECT_EQ(p.gruppoMerce(), "AB");
    EXPECT_EQ(p.flag.size(), 30);
}

TEST(ParametriRegistroCantina, RecordIsReadCreatedAndSaved) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto).esito, 0);
    EXPECT_EQ(leggiParametriRegistroCantina(a.contesto).esito, Esito::kNonTrovato);
    ASSERT_TRUE(creaParametriRegistroCantinaSeManca(a.contesto).trovato());
    ASSERT_TRUE(creaParametriRegistroCantinaSeManca(a.contesto).trovato()); // already there
    auto l = leggiParametriRegistroCantina(a.contesto);
    ASSERT_EQ(l.esito, Esito::kTrovato);
    EXPECT_TRUE(l.valore.flag.isEmpty());

    ParametriRegistroCantina p;
    p.tipiDoc = {"VEND", "", "", "", "", "GIIN"};
    p.impostaOpzione(ParametriRegistroCantina::kCategUgualeCodArt, true);
    p.impostaGruppoMerce("VIN");
    p.layout = ParametriRegistroCantina::layoutPredefiniti();
    ASSERT_TRUE(salvaParametriRegistroCantina(a.contesto.azienda, true, p).ok());
    l = leggiParametriRegistroCantina(a.contesto);
    EXPECT_EQ(l.valore.tipiDoc[0], "VEND");
    EXPECT_EQ(l.valore.tipiDoc[ParametriRegistroCantina::kTipoDocApertura], "GIIN");
    EXPECT_TRUE(l.valore.opzione(8));
    EXPECT_EQ(l.valore.gruppoMerce(), "VIN");
    EXPECT_EQ(l.valore.campiLayout(1).first, "000102030405060807");
    EXPECT_EQ(l.valore.campiLayout(1).second, "061008301212130330");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}
