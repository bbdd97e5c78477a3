#include "AmbienteSuite.h"

#include "suitedb/ParametriRegistroImbottigliamento.h"
#include "suitedb/SchemaSuite.h"

namespace {

class RecordImbottigliamento : public testing::Test {
protected:
    AmbienteSuite a;
    void SetUp() override { ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto).esito, 0); }
    QString campo(const QString& colonna) {
        return a.valore("SELECT " + colonna + " FROM XX_PAR_REGLUTEM WHERE cod_rec = '001'")
            .toString();
    }
};

TEST_F(RecordImbottigliamento, CaskUnloadTypesAreStoredAsTwoHalvesOfFifteen) {
    struct Caso {
        QString primo;
        QString secondo;
        QString campo04;
    };
    const QList<Caso> casi{
        {"IMBS", "IMBX", "IMBS" + QString(11, u' ') + "IMBX" + QString(11, u' ')},
        {"IMBS", "", "IMBS" + QString(26, u' ')},
        {"", "IMBX", QString(15, u' ') + "IMBX" + QString(11, u' ')},
        {"ABCDEFGHIJKLMNOPQ", "", "ABCDEFGHIJKLMNO" + QString(15, u' ')},
    };
    bool esiste = false;
    for (const Caso& c : casi) {
        ParametriRegistroImbottigliamento p;
        p.tipiDoc[3] = c.primo;
        p.tipiDoc[6] = c.secondo;
        ASSERT_TRUE(salvaParametriRegistroImbottigliamento(a.contesto.azienda, esiste, p).ok());
        esiste = true;
        EXPECT_EQ(campo("campo_04"), c.campo04) << c.primo.toStdString();
        const auto letto = leggiParametriRegistroImbottigliamento(a.contesto);
        ASSERT_EQ(letto.esito, Esito::kTrovato);
        EXPECT_EQ(letto.valore.tipoDoc(3), c.primo.left(15));
        EXPECT_EQ(letto.valore.tipoDoc(6), c.secondo);
    }
}

TEST_F(RecordImbottigliamento, FieldsGoToTheirColumnsAndOptionsBeyondFourAreCarried) {
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, "
             "campo_05, campo_06, campo_07, campo_08, campo_15) VALUES ('001', 'IMBO', 'LAVC', "
             "'NRI', ?, 'IMBP', 'PERD', ?, '0001', '1111')",
             {"IMBS" + QString(11, u' ') + "SVUO", "0110" + QString(25, u'0') + "1"});
    auto l = leggiParametriRegistroImbottigliamento(a.contesto);
    ASSERT_EQ(l.esito, Esito::kTrovato);
    ParametriRegistroImbottigliamento& p = l.valore;
    EXPECT_EQ(p.tipiImbottigliamento(), QStringList({"IMBO", "LAVC", "NRI"}));
    EXPECT_EQ(p.tipiScaricoBotte(), QStringList({"IMBS", "SVUO"}));
    EXPECT_EQ(p.tipiSfridi(), QStringList({"IMBP", "PERD"}));
    EXPECT_FALSE(p.opzione(ParametriRegistroImbottigliamento::kStampaTuttiDepositi));
    EXPECT_TRUE(p.opzione(ParametriRegistroImbottigliamento::kSommaPerFormato));
    EXPECT_TRUE(p.opzione(ParametriRegistroImbottigliamento::kStampaLotto));
    EXPECT_FALSE(p.opzione(ParametriRegistroImbottigliamento::kStampaCl5));
    EXPECT_EQ(p.campiLayout(0), std::make_pair(QString("0001"), QString()));
    EXPECT_EQ(p.campiLayout(3), std::make_pair(QString(), QString("1111")));

    p.impostaOpzione(ParametriRegistroImbottigliamento::kStampaTuttiDepositi, true);
    p.impostaOpzione(ParametriRegistroImbottigliamento::kStampaLotto, false);
    ASSERT_TRUE(salvaParametriRegistroImbottigliamento(a.contesto.azienda, true, p).ok());
    EXPECT_EQ(campo("campo_07"), "1100" + QString(25, u'0') + "1");
    EXPECT_EQ(campo("campo_06"), "PERD");
    EXPECT_EQ(campo("campo_08"), "0001");
}

TEST(ParametriRegistroImbottigliamento, SettingAnOptionOfAnEmptyStringGivesThirtyCharacters) {
    ParametriRegistroImbottigliamento p;
    p.impostaOpzione(ParametriRegistroImbottigliamento::kSommaPerFormato, true);
    EXPECT_EQ(p.opzioni, "01" + QString(28, u'0'));
}

TEST_F(RecordImbottigliamento, MissingRecordReadsAsMissingAndIsNotCreated) {
    EXPECT_EQ(leggiParametriRegistroImbottigliamento(a.contesto).esito, Esito::kNonTrovato);
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM").toInt(), 0);
}

} // namespace
