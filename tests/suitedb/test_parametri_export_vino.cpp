/*
 * Covers the pair of wine records, 030 and 031, as one unit. perScrittura normalises the send
 * values into their stored form, apriParametriExportVino makes sure that the table and both rows
 * exist, and salvaParametriExportVino updates both or neither. SQLite triggers force the failures,
 * which come back as values and reach the user only when passed to riporta.
 */
#include "platform/RiportoFallimenti.h"
#include "suitedb/ParametriExportVino.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include "AmbienteSuite.h"

namespace {

TEST(ParametriExportVino, StoredFormOfTheSendValues) {
    ParametriTelematiciVino p;
    p.dateInvioOperazioni = {"", "15/01/2026", "  /  /    ", "", "", ""};
    p.progrInvioAnagrafiche = {"", "7", "00012", "123456", " 3 ", ""};
    p.opzioni = "1010";
    // perScrittura returns a normalised copy, so p can be changed and converted again below.
    const ParametriTelematiciVino s = p.perScrittura();
    EXPECT_EQ(s.separatore, ";");
    EXPECT_EQ(s.dateInvioOperazioni[0], "00/00/0000");
    EXPECT_EQ(s.dateInvioOperazioni[1], "15/01/2026");
    EXPECT_EQ(s.dateInvioArticoli[5], "00/00/0000");
    // Short numbers are trimmed and zero-filled: " 3 " becomes "00003". A long one keeps its first
    // five characters, so "123456" gives "12345", whereas the oil record keeps the last five.
    EXPECT_EQ(s.progrInvioAnagrafiche, (ParametriTelematiciVino::PerRiga{
                                           "00000", "00007", "00012", "12345", "00003", "00000"}));
    EXPECT_EQ(s.opzioni, "1010" + QString(26, u'0'));
    p.separatore = "|";
    EXPECT_EQ(p.perScrittura().separatore, "|");
}

TEST(ParametriExportVino, OpeningCreatesTheTableAndBothEmptyRecords) {
    AmbienteSuite a;
    ASSERT_FALSE(a.tabellaEsiste("XX_PAR_EXPORT"));
    const auto aperti = apriParametriExportVino(a.contesto);
    ASSERT_TRUE(aperti.trovato());
    EXPECT_TRUE(aperti.valore.telematici.cuaa.isEmpty());
    // These zeros come from decoding. The stored options field is still empty, as the loop below
    // confirms.
    EXPECT_EQ(aperti.valore.telematici.opzioni, QString(30, u'0'));
    EXPECT_EQ(a.conta("XX_PAR_EXPORT"), 2);
    for (const char* rec : {"030", "031"})
        for (int n = 1; n <= 15; ++n)
            EXPECT_EQ(
                a.valore(QStringLiteral("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE cod_rec = ?")
                             .arg(n, 2, 10, QChar(u'0')),
                         {QString::fromLatin1(rec)})
                    .toString(),
                "")
                << rec << " " << n;
    // A second opening finds both.
    ASSERT_TRUE(apriParametriExportVino(a.contesto).trovato());
    EXPECT_EQ(a.conta("XX_PAR_EXPORT"), 2);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST(ParametriExportVino, OpeningFailsOnceWhenTheEmptyRowCannotBeWritten) {
    AmbienteSuite a;
    // The table must exist before the trigger can be attached to it.
    ASSERT_EQ(Crea_Tabelle_Import_Export(a.contesto).esito, 0);
    a.esegui("CREATE TRIGGER nessun_record BEFORE INSERT ON XX_PAR_EXPORT BEGIN "
             "SELECT RAISE(ABORT, 'rifiutato'); END");
    const auto aperti = apriParametriExportVino(a.contesto);
    EXPECT_FALSE(aperti.trovato());
    riporta(a.contesto, aperti.fallimento);
    // The single entry covers both calls: the opening reports nothing by itself, or there would be
    // two.
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.conta("XX_PAR_EXPORT"), 0);
}

TEST(ParametriExportVino, BothRecordsOrNeither) {
    AmbienteSuite a;
    ASSERT_TRUE(apriParametriExportVino(a.contesto).trovato());
    // Only the update of 031 is refused, so any change already made to 030 has to be undone.
    a.esegui("CREATE TRIGGER rifiuta_031 BEFORE UPDATE ON XX_PAR_EXPORT WHEN NEW.cod_rec = '031' "
             "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
    ParametriExportVino p;
    p.telematici.cuaa = "01234567890";
    p.articoli.gruppiMerce[0] = "VIN";
    const auto fallimento = salvaParametriExportVino(a.contesto, p);
    ASSERT_TRUE(fallimento.has_value());
    riporta(a.contesto, *fallimento);
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.valore("SELECT campo_01 FROM XX_PAR_EXPORT WHERE cod_rec = '030'").toString(), "");
    a.esegui("DROP TRIGGER rifiuta_031");
    ASSERT_FALSE(salvaParametriExportVino(a.contesto, p).has_value());
    // Eleven characters of cuaa and thirteen blanks reach position 24, then comes the default ";",
    // although p never set a separator.
    EXPECT_EQ(a.valore("SELECT campo_01 FROM XX_PAR_EXPORT WHERE cod_rec = '030'").toString(),
              "01234567890" + QString(13, u' ') + ";");
    EXPECT_EQ(a.valore("SELECT campo_01 FROM XX_PAR_EXPORT WHERE cod_rec = '031'").toString(),
              "VIN" + QString(27, u' '));
}

} // namespace
