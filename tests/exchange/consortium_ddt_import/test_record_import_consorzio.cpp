/*
 * Checks that the box array of the import survives being stored in two XX_PAR_EXPORT records and
 * loaded back. A typical test calls apri, changes some boxes, calls salva, compares the raw fields
 * through campo and loads again with apri. The raw comparison pins the fixed-width layout, the
 * reload pins how that layout is taken apart. The first apri has to come before salva, because it
 * creates the table and the records.
 */
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "exchange/consortium_ddt_import/RecordImportConsorzio.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

using Consorzio::BoxConsorzio;

namespace {

// The records go through the real reader, which drops trailing blanks.
struct RecordImportConsorzio : AmbienteHost {
    BoxConsorzio apri() {
        ContestoSuite suite = contestoSuite(contesto());
        BoxConsorzio box{};
        const auto record = apriRecordParametriExport(suite, kRecordImportConsorzio,
                                                      recordPredefinitoImportConsorzio());
        EXPECT_TRUE(record.trovato());
        // Both readers fill the same array: this one the parameters, the later one the notes in
        // boxes 47 and 48.
        boxDaRecordImportConsorzio(record.valore, box);
        const auto note = apriRecordParametriExport(suite, kRecordNoteConsorzio,
                                                    recordPredefinitoNoteConsorzio());
        EXPECT_TRUE(note.trovato());
        boxDaRecordNoteConsorzio(note.valore, box);
        return box;
    }
    // A failed ASSERT_TRUE leaves salva but not the calling test, which goes on to its own
    // comparisons.
    void salva(const BoxConsorzio& box) {
        ContestoSuite suite = contestoSuite(contesto());
        ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, kRecordImportConsorzio,
                                            recordDaBoxImportConsorzio(box))
                        .ok());
        ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, kRecordNoteConsorzio,
                                            recordDaBoxNoteConsorzio(box))
                        .ok());
    }
    // Reads the column directly, so trailing blanks that the real reader drops can still be
    // compared. Without a row the result is an empty string.
    QString campo(const QString& record, int n) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r =
            azienda.primaRiga(QString("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE cod_rec = ?")
                                  .arg(n, 2, 10, QChar('0')),
                              {record});
        EXPECT_TRUE(r.ok());
        return r.valore ? r.valore->value(0).toString() : QString();
    }
};

TEST_F(RecordImportConsorzio, FirstOpeningCreatesTheTableAndBothRecords) {
    const BoxConsorzio box = apri();
    EXPECT_EQ(box[1], "Creazione DDT da file TXT");
    EXPECT_EQ(box[4], "C:\\EXPORT\\");
    EXPECT_EQ(box[5], "");
    const char* formati[] = {"0,375", "0,50", "0,75", "1,50", "3", "5"};
    // A grid row takes five boxes with its format first, so the formats sit in boxes 16, 21, 26,
    // 31, 36 and 41.
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(box[std::size_t(16 + 5 * r)], formati[r]);
    EXPECT_EQ(box[47], "Art. 44  Regolamento  Interno-Delibera Cda del 15/10/2008");
    EXPECT_EQ(box[48], "EMESSO DA WALMORIKA SRL");
}

TEST_F(RecordImportConsorzio, GridRowIsStoredWithItsStarAndLoadsBack) {
    BoxConsorzio box = apri();
    box[26] = "0,75";
    box[27] = "1,5";
    box[28] = "0,3";
    salva(box);
    // The format starts at position 1, box 27 at 10, box 28 at 16, and the star closes the field
    // at 30. Thanks to the star the blanks before it are not trailing, so the reader keeps them.
    EXPECT_EQ(campo("006", 10), "0,75     1,5   0,3           *");
    const BoxConsorzio letto = apri();
    EXPECT_EQ(letto[26], "0,75");
    EXPECT_EQ(letto[27], "1,5");
    EXPECT_EQ(letto[28], "0,3");
    EXPECT_EQ(letto[29], "");
    EXPECT_EQ(letto[30], "");
}

TEST_F(RecordImportConsorzio, SurchargeAndSecondSeries) {
    BoxConsorzio box = apri();
    box[0] = "0,1";
    box[46] = "RS";
    salva(box);
    EXPECT_EQ(campo("006", 14), "0,1   RS");
    BoxConsorzio letto = apri();
    EXPECT_EQ(letto[0], "0,1");
    EXPECT_EQ(letto[46], "RS");
    letto[0] = "";
    salva(letto);
    // An empty surcharge still takes up its six blanks; without them "RS" would move to the front
    // and be read as the surcharge.
    EXPECT_EQ(campo("006", 14), "      RS");
    letto = apri();
    EXPECT_EQ(letto[0], "");
    EXPECT_EQ(letto[46], "RS");
}

TEST_F(RecordImportConsorzio, GroupParametersComeBackInTheirBoxes) {
    BoxConsorzio box = apri();
    const char* valori[] = {"DC", "0801001", "22", "L01", "SA", "DQ", "0801002", "10", "L02", ""};
    for (int i = 0; i < 10; ++i)
        box[std::size_t(6 + i)] = valori[i];
    salva(box);
    // Widths of 10, 10, 3, 3 and 4 make up the 30 characters; the two blanks after "SA" complete
    // the last part.
    EXPECT_EQ(campo("006", 6), "DC        0801001   22 L01SA  ");
    const BoxConsorzio letto = apri();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(letto[std::size_t(6 + i)], valori[i]) << 6 + i;
}

TEST_F(RecordImportConsorzio, NoteLinesAreSplitAt30AndKeepTheirBlank) {
    BoxConsorzio box = apri();
    box[47] = QString(45, u'n');
    // The blank is character 30, the last of its field, where the reader drops it. Loading has to
    // put it back before "bcd".
    box[48] = QString(29, u'a') + u' ' + QStringLiteral("bcd");
    salva(box);
    EXPECT_EQ(campo("011", 1), QString(30, u'n'));
    EXPECT_EQ(campo("011", 2), QString(15, u'n'));
    const BoxConsorzio letto = apri();
    EXPECT_EQ(letto[47], QString(45, u'n'));
    EXPECT_EQ(letto[48], QString(29, u'a') + QStringLiteral(" bcd"));
    // The shorter note must also empty the second field, or the 15 old letters would be joined to
    // the 25 new ones on loading.
    box[47] = QString(25, u'k');
    salva(box);
    EXPECT_EQ(campo("011", 2), "");
}

TEST_F(RecordImportConsorzio, AClearedFormatLoadsBackWithItsDefault) {
    BoxConsorzio box = apri();
    // The default returns for the format cell alone: boxes 22 and 25 of the same row keep what was
    // typed.
    box[21] = "";
    box[22] = "2";
    box[25] = "4";
    salva(box);
    const BoxConsorzio letto = apri();
    EXPECT_EQ(letto[21], "0,50");
    EXPECT_EQ(letto[22], "2");
    EXPECT_EQ(letto[25], "4");
}

} // namespace
