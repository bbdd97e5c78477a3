/*
 * Checks that the two milling parameter records, 012 and 013 of one table, are handled as a pair.
 * Opening creates them empty when they are missing and says so in a flag, and saving writes both
 * or neither. Triggers that reject record 013 stand for a failure halfway through. The routines
 * return the failure, and the test reports it as a caller would, expecting a single message.
 */
#include "AmbienteSuite.h"
#include "platform/RiportoFallimenti.h"

#include "suitedb/ParametriAttivitaMolitura.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"
#include "support/SqlServerDiProva.h"

namespace {

class ParametriAttivitaMolituraTest : public ::testing::Test {
protected:
    AmbienteSuite a;

    void SetUp() override { ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto).esito, 0); }
    QString campo(const char* codRec, const char* colonna) {
        const SqlServerDiProva::DellaProva dellaProva;
        // The column name is put into the text because a placeholder can't stand for one; the
        // record code is bound.
        const auto r = a.db.scalare(QStringLiteral("SELECT %1 FROM XX_PAR_REGLUTEM WHERE "
                                                   "cod_rec = ?")
                                        .arg(QString::fromLatin1(colonna)),
                                    {QString::fromLatin1(codRec)});
        EXPECT_TRUE(r.ok());
        // A NULL and an empty string look the same to the tests.
        return r.valore.value_or(QVariant()).toString();
    }
};

TEST_F(ParametriAttivitaMolituraTest, MissingRecordsAreMadeEmptyOnceAndSaid) {
    auto aperti = apriParametriAttivitaMolitura(a.contesto);
    ASSERT_TRUE(aperti.trovato());
    EXPECT_TRUE(aperti.valore.creato);
    EXPECT_EQ(aperti.valore.parametri.documenti.opzioni, "");
    EXPECT_EQ(aperti.valore.parametri.molitura.articoliOlio[0], "");

    // The second call finds the records made by the first, so the flag goes back to false.
    aperti = apriParametriAttivitaMolitura(a.contesto);
    ASSERT_TRUE(aperti.trovato());
    EXPECT_FALSE(aperti.valore.creato);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ParametriAttivitaMolituraTest, RecordThatCannotBeMadeIsReportedOnceAndNothingOpens) {
    // Refuses only 013, so creating 012 alone is not enough for the open to succeed.
    a.esegui("CREATE TRIGGER rifiuta BEFORE INSERT ON XX_PAR_REGLUTEM WHEN NEW.cod_rec = '013' "
             "BEGIN SELECT RAISE(ABORT, 'record rifiutato'); END");
    const auto aperti = apriParametriAttivitaMolitura(a.contesto);
    EXPECT_FALSE(aperti.trovato());
    if (aperti.errore())
        riporta(a.contesto, aperti.fallimento);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci().front().testo.contains("record rifiutato"));
}

TEST_F(ParametriAttivitaMolituraTest, BothRecordsAreWrittenOrNeither) {
    auto aperti = apriParametriAttivitaMolitura(a.contesto);
    ASSERT_TRUE(aperti.trovato());
    ParametriAttivitaMolitura p = aperti.valore.parametri;
    p.documenti.descrizioneCampagna = QStringLiteral("Campagna 2026");
    p.molitura.listinoMolitura = QStringLiteral("MOL");
    // The changes touch both records, but the trigger stops only 013. Field 1 of 012 must then
    // still be empty, or half a save would remain.
    a.esegui("CREATE TRIGGER rifiuta BEFORE UPDATE ON XX_PAR_REGLUTEM WHEN NEW.cod_rec = '013' "
             "BEGIN SELECT RAISE(ABORT, 'scrittura rifiutata'); END");
    const auto fallimento = salvaParametriAttivitaMolitura(a.contesto, p);
    ASSERT_TRUE(fallimento.has_value());
    riporta(a.contesto, *fallimento);
    EXPECT_EQ(campo("012", "campo_01"), "");
    EXPECT_EQ(a.dialoghi.voci().size(), 1);

    a.esegui("DROP TRIGGER rifiuta");
    a.dialoghi.svuota();
    // The same object saves once the trigger is gone, which shows that the refusal came from the
    // trigger alone.
    ASSERT_FALSE(salvaParametriAttivitaMolitura(a.contesto, p).has_value());
    EXPECT_EQ(campo("012", "campo_01"), "Campagna 2026");
    EXPECT_EQ(campo("013", "campo_06").trimmed(), "MOL");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

} // namespace
