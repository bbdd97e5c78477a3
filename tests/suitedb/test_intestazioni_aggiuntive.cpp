/*
 * Checks the extra heading lines of the registers, stored in record 017 of XX_PAR_REGLUTEM.
 * Loading the whole set creates the record when it is missing, whereas reading the line of one
 * register leaves the table as it is. The last test covers the conversion between the record's
 * fields and the nine lines without using the database.
 */
#include "suitedb/IntestazioniAggiuntive.h"
#include "suitedb/SchemaSuite.h"

#include "AmbienteSuite.h"

namespace {

struct IntestazioniTest : testing::Test {
    AmbienteSuite a;

    void SetUp() override { ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto).esito, 0); }
};

TEST_F(IntestazioniTest, MissingRecordIsCreatedEmptyOnce) {
    // The first call has to create the record and the second has to find it, so the count stays at
    // one.
    const CaricamentoIntestazioni c = caricaIntestazioniAggiuntive(a.contesto);
    for (const QString& riga : c.intestazioni.righe)
        EXPECT_EQ(riga, "");
    EXPECT_TRUE(c.fallimenti.empty());
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '017'").toInt(), 1);
    caricaIntestazioniAggiuntive(a.contesto);
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '017'").toInt(), 1);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

TEST_F(IntestazioniTest, UnreadableRecordGivesNineEmptyLinesAndItsFailure) {
    a.esegui("DROP TABLE XX_PAR_REGLUTEM");
    const CaricamentoIntestazioni c = caricaIntestazioniAggiuntive(a.contesto);
    for (const QString& riga : c.intestazioni.righe)
        EXPECT_EQ(riga, "");
    // The failed read is listed once and no dialog is shown; the caller still gets nine usable
    // empty lines.
    ASSERT_EQ(c.fallimenti.size(), 1u);
    EXPECT_EQ(c.fallimenti[0].routine, kRoutineLeggiRegLutem);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

TEST_F(IntestazioniTest, EachRegisterReadsItsOwnField) {
    // Fields 01, 06, 07 and 09 are filled, so a register reading the wrong one would show another
    // text. Blanks at the ends are removed, the bar inside is kept, and a field left Null gives an
    // empty line.
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_06, campo_07, campo_09) "
             "VALUES ('017', 'Frantoio Rossi', 'Cisterne', '  Oleificio | Carico  ', 'Cli')");
    EXPECT_EQ(intestazioneAggiuntiva(a.contesto, RegistroIntestato::AttivitaMolitura).valore,
              "Frantoio Rossi");
    EXPECT_EQ(intestazioneAggiuntiva(a.contesto, RegistroIntestato::MovimentiCisterna).valore,
              "Cisterne");
    EXPECT_EQ(intestazioneAggiuntiva(a.contesto, RegistroIntestato::CaricoScaricoOlio).valore,
              "Oleificio | Carico");
    EXPECT_EQ(intestazioneAggiuntiva(a.contesto, RegistroIntestato::RiepilogoMovimenti).valore, "");
    EXPECT_EQ(
        intestazioneAggiuntiva(a.contesto, RegistroIntestato::RiepilogoClientiFornitori).valore,
        "Cli");
}

TEST_F(IntestazioniTest, WithoutTheRecordNoLineAndNothingCreated) {
    EXPECT_EQ(intestazioneAggiuntiva(a.contesto, RegistroIntestato::CaricoScaricoOlio).valore, "");
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '017'").toInt(), 0);
}

TEST_F(IntestazioniTest, EncodingTrimsTheLinesAndKeepsFieldsTenToFifteen) {
    // Indexes start at 0, so elements 9 and 14 are fields ten and fifteen. They have no heading
    // line and must survive the round trip, or saving the headings would erase them.
    VettoreParametri letto{};
    letto[0] = "vecchia";
    letto[9] = "dieci";
    letto[14] = "quindici";
    IntestazioniAggiuntive i = IntestazioniAggiuntive::decodifica(letto);
    i.righe[0] = "  nuova  ";
    i.righe[8] = "nove ";
    const VettoreParametri scritto = i.codifica();
    EXPECT_EQ(scritto[0], "nuova");
    EXPECT_EQ(scritto[8], "nove");
    EXPECT_EQ(scritto[9], "dieci");
    EXPECT_EQ(scritto[14], "quindici");
}

} // namespace
