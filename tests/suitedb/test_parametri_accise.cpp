/*
 * Checks how the excise parameters are packed into fixed-width text fields and unpacked again,
 * then saved to and read from their table. Field 10 joins numbers, causes and switches by position
 * alone, so a part of the wrong width would shift the ones after it. The object keeps the parts as
 * text, and accessors turn them into numbers when asked. The last test covers a separate record,
 * the running excise figures, from its default row to an update.
 */
#include "suitedb/ParametriAccise.h"
#include "suitedb/ProgressivoAccise.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"

#include "AmbienteSuite.h"

namespace {

// campo_10 written out by hand, part by part.
const QString kCampo10 =
    QStringLiteral("02") + "01" + "012,5" + "00001" + "RIE" + "10101" + "000" + "P" + "0" + "DAA";

TEST(ParametriAccise, LeggeLePartiDelCampo10) {
    VettoreParametri v{};
    v[10] = kCampo10;
    const ParametriAccise p = ParametriAccise::decodifica(v);
    // The parts start at positions 0, 2, 4, 9, 14, 17, 22, 25, 26 and 27 of a 30-character text.
    EXPECT_EQ(p.numeroCampoLiberoAccisa(), 2);
    EXPECT_EQ(p.numeroCampoLiberoCausale(), 1);
    EXPECT_DOUBLE_EQ(p.percentualeAccisa(), 12.5);
    EXPECT_DOUBLE_EQ(p.arrotondamentoEuro(), 1.0);
    EXPECT_EQ(p.causaleRientri, "RIE");
    EXPECT_TRUE(p.opzione(ParametriAccise::kRegistroUnico));
    EXPECT_FALSE(p.opzione(ParametriAccise::kEsclusoAccisaZero));
    EXPECT_TRUE(p.opzione(ParametriAccise::kStampaRiga2));
    EXPECT_FALSE(p.opzione(ParametriAccise::kNoAccisaOmaggi));
    EXPECT_TRUE(p.opzione(ParametriAccise::kGeneraInterchange));
    EXPECT_FALSE(p.opzione(ParametriAccise::kTracciatoWdaa));
    EXPECT_EQ(p.numeroCausaleScarico(), 0);
    EXPECT_EQ(p.tipoRegistro(), "P");
    EXPECT_EQ(p.causaleDaa, "DAA");
}

struct CasoNumero {
    const char* parte;
    double atteso;
};

class NumeriDelCampo10 : public testing::TestWithParam<CasoNumero> {};

TEST_P(NumeriDelCampo10, PercentualeEArrotondamentoConLaVirgola) {
    ParametriAccise p;
    // The same five characters go into both number slots, after the two two-digit parts, so each
    // case tests both accessors.
    p.leggiCampo10(QStringLiteral("0201") + GetParam().parte + GetParam().parte);
    EXPECT_DOUBLE_EQ(p.percentualeAccisa(), GetParam().atteso);
    EXPECT_DOUBLE_EQ(p.arrotondamentoEuro(), GetParam().atteso);
}

// The decimal sign is the comma, leading zeros are dropped, and blanks or letters read as 0
// instead of failing.
INSTANTIATE_TEST_SUITE_P(Casi, NumeriDelCampo10,
                         testing::Values(CasoNumero{"012,5", 12.5}, CasoNumero{"00100", 100},
                                         CasoNumero{"00000", 0}, CasoNumero{"     ", 0},
                                         CasoNumero{"0,125", 0.125}, CasoNumero{"abcde", 0}));

TEST(ParametriAccise, ParteNumericaPerCifreIniziali) {
    ParametriAccise p;
    // Only the leading digits count: "3x" gives 3, two blanks give 0 and "02A" gives 2. The text
    // ends after 25 characters, right behind the unload cause.
    p.leggiCampo10(QStringLiteral("3x") + "  " + QString(10, u'0') + "   " + "11111" + "02A");
    EXPECT_EQ(p.numeroCampoLiberoAccisa(), 3);
    EXPECT_EQ(p.numeroCampoLiberoCausale(), 0);
    EXPECT_EQ(p.numeroCausaleScarico(), 2);
}

TEST(ParametriAccise, Campo10Vuoto_NonCambiaNulla) {
    ParametriAccise p;
    p.leggiCampo10(kCampo10);
    const ParametriAccise prima = p;
    // An empty field is skipped, not read as blanks, so an object that is already filled keeps
    // what it had.
    p.leggiCampo10(QString());
    EXPECT_EQ(p, prima);
}

TEST(ParametriAccise, Campo10Di27CaratteriHaCausaleDaaVuota) {
    ParametriAccise p;
    // Cutting at 27 removes just the last part. It becomes empty while the parts before it are
    // read as usual.
    p.leggiCampo10(kCampo10.left(27));
    EXPECT_EQ(p.causaleDaa, "");
    EXPECT_EQ(p.tipoRegistro(), "P");
    EXPECT_EQ(p.causaleRientri, "RIE");
}

TEST(ParametriAccise, TipoRegistroBiancoSiLeggeP) {
    ParametriAccise p;
    // Position 25 holds the register type. A blank there reads as P; another letter such as N is
    // returned as stored.
    p.leggiCampo10(QString(25, u'0') + " 0");
    EXPECT_EQ(p.tipoRegistro(), "P");
    p.leggiCampo10(QString(25, u'0') + "N0");
    EXPECT_EQ(p.tipoRegistro(), "N");
}

TEST(ParametriAccise, CausaliSenzaBianchi) {
    ParametriAccise p;
    // Blanks inside a cause go too, not only those at its ends: "R E" becomes "RE".
    p.leggiCampo10(QString(14, u'0') + "R E" + QString(8, u'0') + " 0" + "D A");
    EXPECT_EQ(p.causaleRientri, "RE");
    EXPECT_EQ(p.causaleDaa, "DA");
}

// The texts as the parameters window hands them to the packing.
ParametriAccise dallaFinestra() {
    ParametriAccise p;
    // The numbers are left unpadded on purpose. Packing must widen them with zeros on the left:
    // "2" to "02", "12,5" to "012,5", "1" to "00001".
    p.campoLiberoAccisa = "2";
    p.campoLiberoCausale = "1";
    p.percentuale = "12,5";
    p.arrotondamento = "1";
    p.causaleRientri = "RIE";
    p.opzioni = {true, false, true, false, true, false};
    p.causaleScarico = "000";
    p.tipoRegistroMemorizzato = "P";
    p.causaleDaa = "DAA";
    p.depositi[0] = "001";
    p.depositi[1] = "002";
    p.sedi[0] = "010";
    p.sedi[1] = "020";
    return p;
}

TEST(ParametriAccise, ImpaccaIlCampo10) {
    ParametriAccise p = dallaFinestra();
    EXPECT_EQ(p.campo10(), "0201012,500001RIE10101000P0DAA");
    p.causaleDaa.clear();
    p.tipoRegistroMemorizzato.clear();
    // Numbers pad left with zeros, so 16 becomes 016. The empty register type leaves one blank,
    // which holds its place, while the empty last cause adds nothing and the text ends at 27
    // characters.
    p.causaleScarico = "16";
    EXPECT_EQ(p.campo10(), "0201012,500001RIE10101016 0");
    p.causaleRientri = "R";
    p.percentuale = "100";
    // The slice covers three parts: both five-character numbers and the cause, which is padded
    // with blanks on the right.
    EXPECT_EQ(p.campo10().mid(4, 13), "00100"
                                      "00001"
                                      "R  ");
}

TEST(ParametriAccise, SlotDeiDepositiNelleLoroPosizioni) {
    ParametriAccise p = dallaFinestra();
    // An emptied slot still takes its three blanks, otherwise depot 002 would move up to slot 0.
    // The "7" goes into slot 3, at position 9, padded on the right.
    p.depositi[0].clear();
    p.depositi[3] = "7";
    VettoreParametri v{};
    p.codifica(v);
    EXPECT_EQ(v[7], QString("   002   7  ").leftJustified(30, u' '));
    EXPECT_EQ(v[8], QString("010020").leftJustified(30, u' '));
    const ParametriAccise letto = ParametriAccise::decodifica(v);
    EXPECT_EQ(letto.depositi[0], "");
    EXPECT_EQ(letto.depositi[1], "002");
    EXPECT_EQ(letto.depositi[3], "7");
}

TEST(ParametriAccise, RecordSalvatoERiletto) {
    AmbienteSuite a;
    // The order counts: the tables first, then the empty record, then the save into it.
    ASSERT_EQ(Crea_Tabelle_Import_Export(a.contesto).esito, 0);
    ASSERT_TRUE(creaParametriAcciseVuoti(a.contesto.azienda).ok());
    ParametriAccise p = dallaFinestra();
    p.depositi[0].clear();
    p.utente = "AB12";
    p.cartella = "C:\\EXPORT\\";
    p.codiceWdaa = "IT00ABC";
    ASSERT_TRUE(salvaParametriAccise(a.contesto.azienda, p).ok());
    // The raw column is compared as well, because a packing fault mirrored in the unpacking would
    // not show in a round trip.
    EXPECT_EQ(a.valore("SELECT campo_10 FROM XX_PAR_EXPORT WHERE cod_rec = '004'").toString(),
              "0201012,500001RIE10101000P0DAA");
    const auto lettura = leggiParametriAccise(a.contesto);
    ASSERT_EQ(lettura.esito, 0);
    EXPECT_EQ(lettura.valore.depositi[0], "");
    EXPECT_EQ(lettura.valore.depositi[1], "002");
    EXPECT_DOUBLE_EQ(lettura.valore.percentualeAccisa(), 12.5);
    EXPECT_EQ(lettura.valore.utente, "AB12");
    EXPECT_EQ(lettura.valore.codiceWdaa, "IT00ABC");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

TEST(ParametriAccise, RecordMancanteETabellaMancante) {
    AmbienteSuite a;
    // The result tells the two cases apart: 2 while the table is missing, 1 once it exists without
    // the record. Neither opens a message.
    EXPECT_EQ(leggiParametriAccise(a.contesto).esito, 2);
    ASSERT_EQ(Crea_Tabelle_Import_Export(a.contesto).esito, 0);
    EXPECT_EQ(leggiParametriAccise(a.contesto).esito, 1);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

TEST(ProgressivoAccise, RigaPredefinitaPoiAggiornata) {
    AmbienteSuite a;
    ProgressivoAccise p;
    EXPECT_EQ(leggiProgressivoAccise(a.contesto, p).esito, 1);
    ASSERT_TRUE(inserisciProgressivoAccise(a.contesto.azienda).ok());
    // Spoils the object first, so that its equality with a default one proves the read overwrote
    // it.
    p.valCauIniz = 99;
    ASSERT_EQ(leggiProgressivoAccise(a.contesto, p).esito, 0);
    EXPECT_EQ(p, ProgressivoAccise{});
    // The new row holds NULL here, and still the record reads back equal to the default.
    EXPECT_TRUE(a.valore("SELECT val_cau_1 FROM XX_PRO_ACCISE").isNull());

    const ProgressivoAccise nuovo{1500.25, 800.5, 120, 7, QDate(2026, 3, 31)};
    ASSERT_TRUE(scriviProgressivoAccise(a.contesto.azienda, nuovo).ok());
    ProgressivoAccise letto;
    ASSERT_EQ(leggiProgressivoAccise(a.contesto, letto).esito, 0);
    EXPECT_EQ(letto, nuovo);
    // Writing changes the existing row and adds no second one.
    EXPECT_EQ(a.conta("XX_PRO_ACCISE"), 1);
    EXPECT_EQ(a.valore("SELECT cod_registro || cod_dep FROM XX_PRO_ACCISE").toString(),
              "ALCOAV000");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

} // namespace
