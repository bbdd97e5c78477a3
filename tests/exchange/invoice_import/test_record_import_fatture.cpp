/*
 * Checks how the numbered boxes of the invoice import are packed into the fixed-width fields of a
 * stored record and unpacked again, and how invoices are filtered by date, number and series.
 * Packing and unpacking must agree on the widths, since a part is known only by its position.
 */
#include "exchange/invoice_import/ImportFattureConsorzio.h"
#include "exchange/invoice_import/RecordImportFatture.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordImportFatture, PositionalFieldsKeepEachPartInItsPlace) {
    BoxImportFatture box{};
    box[18] = "01";
    box[19] = "58100";
    box[20] = "Q";
    box[21] = "02";
    box[22] = "58200";
    box[11] = "BANCA1";
    box[26] = "22";
    box[13] = "090";
    box[14] = "093";
    box[15] = "FA";
    box[16] = "ND";
    const VettoreParametri r = recordDaBoxImportFatture(box);
    // The parts are 3, 2, 10, 3, 2 and 10 characters wide. No box holds ZAV, and box 17, left
    // empty, still comes back empty below.
    EXPECT_EQ(r[14], "ZAV0158100     Q  0258200     ");
    EXPECT_EQ(r[11], "          BANCA1");
    EXPECT_EQ(r[13], "090       093       FA   ND   ");
    EXPECT_EQ(r[12].mid(20), QString("22        "));

    // Leading blanks hold the place of empty parts, so only trailing ones may go, and the
    // unpacking has to accept fields shorter than their full width.
    VettoreParametri letto = r;
    for (auto& campo : letto) // the reader drops trailing blanks only
        while (campo.endsWith(u' '))
            campo.chop(1);
    const BoxImportFatture indietro = boxDaRecordImportFatture(letto);
    EXPECT_EQ(indietro[17], "");
    EXPECT_EQ(indietro[19], "58100");
    EXPECT_EQ(indietro[20], "Q");
    EXPECT_EQ(indietro[22], "58200");
    EXPECT_EQ(indietro[11], "BANCA1");
    EXPECT_EQ(indietro[28], "");
    EXPECT_EQ(indietro[29], "");
    EXPECT_EQ(indietro[26], "22");
    EXPECT_EQ(indietro[16], "ND");
}

TEST(RecordImportFatture, ALongAccountIsCutAndHiddenBoxesComeBackAsRead) {
    BoxImportFatture box{};
    // Twelve digits meet a part ten wide: uncut, they would push the parts after it out of place.
    box[19] = "123456789012";
    box[28] = "NP";
    box[29] = "P9";
    box[27] = "RIEP2";
    const BoxImportFatture indietro = boxDaRecordImportFatture(recordDaBoxImportFatture(box));
    EXPECT_EQ(indietro[19], "1234567890");
    EXPECT_EQ(indietro[28], "NP");
    EXPECT_EQ(indietro[29], "P9");
    EXPECT_EQ(indietro[27], "RIEP2");
}

TEST(FiltroFatture, DatesNumbersAndSeriesAreSelectedAsTheBoxesSay) {
    SelezioneFatture s;
    // A result of 0 keeps the invoice and 1 skips it. 1000015 is kept, which fits a comparison on
    // the last six digits: 000015 lies between 000010 and 000020.
    s.N_Fat = {"000010", "000020"};
    struct Caso {
        const char* numero;
        qint16 salta;
    } numeri[] = {{"10", 0}, {"15", 0}, {"20", 0}, {"9", 1}, {"21", 1}, {"1000015", 0}};
    for (const auto& c : numeri)
        EXPECT_EQ(FattureConsorzio::Filtra_Testate_Documenti(s, "05/03/2019", c.numero, ""),
                  c.salta)
            << c.numero;

    SelezioneFatture serie;
    serie.Alfa_Fat = {"K", "M"};
    EXPECT_EQ(FattureConsorzio::Filtra_Testate_Documenti(serie, "05/03/2019", "1", "KB"), 0);
    EXPECT_EQ(FattureConsorzio::Filtra_Testate_Documenti(serie, "05/03/2019", "1", "N"), 1);

    SelezioneFatture date;
    // An end date without a start date sets no limit: an invoice of March passes although the end
    // is in January.
    date.A_Data_Fattura = "20190101";
    EXPECT_EQ(FattureConsorzio::Filtra_Testate_Documenti(date, "05/03/2019", "1", ""), 0);
    date.Da_Data_Fattura = "20190301";
    date.A_Data_Fattura = "20190305";
    EXPECT_EQ(FattureConsorzio::Filtra_Testate_Documenti(date, "05/03/2019", "1", ""), 0);
    EXPECT_EQ(FattureConsorzio::Filtra_Testate_Documenti(date, "01/03/2019", "1", ""), 0);
    EXPECT_EQ(FattureConsorzio::Filtra_Testate_Documenti(date, "06/03/2019", "1", ""), 1);
}

TEST(FiltroFatture, TheLogIsNamedByTheEndDate) {
    EXPECT_EQ(FattureConsorzio::nomeLog("20241231"), "Imp_FAT_al_20241231.log");
    EXPECT_EQ(FattureConsorzio::nomeLog(""), "Imp_FAT.log");
}

} // namespace
