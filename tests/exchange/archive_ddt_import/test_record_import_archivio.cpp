/*
 * Checks how the numbered boxes of the archive import are packed into parameter record "003" and
 * unpacked again, without a window. The fixture's apri reads the record, creating it with its
 * defaults when absent, and salva writes edited boxes over the copy apri kept. A test therefore
 * calls apri before salva, and apri again to see what was really stored.
 */
#include "support/AmbienteHost.h"

#include "exchange/archive_ddt_import/RecordImportArchivio.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

namespace {

struct RecordImportArchivio : AmbienteHost {
    BoxImportArchivio apri() {
        ContestoSuite suite = contestoSuite(contesto());
        const auto letto = apriRecordParametriExport(suite, kRecordImportArchivio,
                                                     recordPredefinitoImportArchivio());
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // method that returns the boxes.
        EXPECT_TRUE(letto.trovato());
        copia = letto.valore;
        return boxDaRecordImportArchivio(copia);
    }
    void salva(const BoxImportArchivio& box) {
        ContestoSuite suite = contestoSuite(contesto());
        ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, kRecordImportArchivio,
                                            recordDaBoxImportArchivio(copia, box))
                        .ok());
    }
    // The record as last read by apri. salva passes it as the base for the new one, so saving
    // without a previous apri would start from an empty vector.
    VettoreParametri copia{};
};

TEST_F(RecordImportArchivio, FirstOpeningCreatesTableAndDefaultRecord) {
    const BoxImportArchivio box = apri();
    EXPECT_EQ(box[1], "Import DDT su q/ da TalzoNx");
    EXPECT_EQ(box[4], "C:\\TLC2\\");
    EXPECT_EQ(box[5], "DM");
    EXPECT_EQ(box[6].trimmed(), "021");
    EXPECT_EQ(box[10].trimmed(), "000");
    EXPECT_EQ(box[11].trimmed(), "");
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM XX_PAR_EXPORT WHERE cod_rec = '003'"), 1);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

TEST_F(RecordImportArchivio, PiecesKeepTheirPlaces) {
    BoxImportArchivio box = apri();
    box[10] = "";        // class 0 empty
    box[11] = "0801001"; // class 1
    box[15] = "";        // class 5 empty: seven blanks
    box[14] = "0804";
    box[16] = "0806";
    box[6] = "DDTVENDIT"; // a type of 9 characters keeps 7
    box[20] = "001";
    salva(box);
    // Compared untrimmed, as the blanks are the point. Four places of seven make 28 characters:
    // "0804" and three blanks, seven for the empty box 15, "0806" and three, seven for box 17.
    // Dropping the empty box would move 0806 into its place.
    EXPECT_EQ(azienda.scalare("SELECT campo_08 FROM XX_PAR_EXPORT WHERE cod_rec = '003'")
                  .valore->toString(),
              "0804          0806          ");
    const BoxImportArchivio riletto = apri();
    EXPECT_EQ(riletto[10].trimmed(), "");
    EXPECT_EQ(riletto[11].trimmed(), "0801001");
    EXPECT_EQ(riletto[14].trimmed(), "0804");
    EXPECT_EQ(riletto[15].trimmed(), "");
    EXPECT_EQ(riletto[16].trimmed(), "0806");
    EXPECT_EQ(riletto[6], "DDTVEND");
    EXPECT_EQ(riletto[20].trimmed(), "001");
    EXPECT_EQ(riletto[21].trimmed(), "");
}

} // namespace
