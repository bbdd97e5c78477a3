/*
 * Checks the conversion between the raw parameter fields and the separate values shown in the
 * window. Several values share one field in fixed-width slots, so decoding cuts and trims while
 * encoding pads again.
 */
#include "interest/ParametriInteressi.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordInteressi, SlotsDecodedTrimmed) {
    // The vector counts from 0 and the table columns from 1, so v[9] corresponds to campo_10.
    VettoreParametri v{};
    v[0] = "8,5";
    v[1] = QStringLiteral("FI").leftJustified(15) + "PF";
    v[2] = QStringLiteral("INTMORA").leftJustified(15) + "INTPF";
    v[3] = "FVE   FVD   ";
    v[4] = "      INC";
    v[5] = "BB30  RD    RB";
    v[6] = "RD";
    v[7] = QStringLiteral("5,00").leftJustified(10) + "10";
    v[8] = "28/02/2024";
    v[9] = "1" + QString(28, u'0') + "1";
    v[12] = "altro";
    const ParametriInteressi p = ParametriInteressi::decodifica(v);
    // The values do not follow the order of the fields: v[1] fills values 1 and 17, v[2] fills 2
    // and 19, and v[7] fills 16 and 18.
    const QStringList attesi{"8,5", "FI",  "INTMORA", "FVE", "FVD",  "",     "",
                             "",    "INC", "",        "",    "BB30", "RD",   "RB",
                             "",    "RD",  "5,00",    "PF",  "10",   "INTPF"};
    for (int i = 0; i < ParametriInteressi::kValori; ++i)
        EXPECT_EQ(p.valori[i], attesi[i]) << i;
    EXPECT_EQ(p.dataUltimoCalcoloValida(), "28/02/2024");
    EXPECT_TRUE(p.sempreProForma());
    // Saved back as it was read, the untouched fields as read.
    const VettoreParametri salvato = p.codifica(" 28/02/2024", true);
    // Short input comes back at full width: two slots of 15 give 30, four of 6 give 24, two of 10
    // give 20.
    EXPECT_EQ(salvato[1], v[1].leftJustified(30));
    EXPECT_EQ(salvato[3], v[3].leftJustified(24));
    EXPECT_EQ(salvato[4], v[4].leftJustified(24));
    EXPECT_EQ(salvato[7], v[7].leftJustified(20));
    EXPECT_EQ(salvato[8], "28/02/2024");
    EXPECT_EQ(salvato[9], v[9]);
    EXPECT_EQ(salvato[12], "altro");
}

TEST(RecordInteressi, EmptyWindowSavesBlankSlotsAndTheSavedMark) {
    const VettoreParametri v = ParametriInteressi{}.codifica("  /  /    ", false);
    EXPECT_EQ(v[0], "");
    EXPECT_EQ(v[1], QString(30, u' '));
    EXPECT_EQ(v[3], QString(24, u' '));
    EXPECT_EQ(v[6], "");
    EXPECT_EQ(v[7], QString(20, u' '));
    EXPECT_EQ(v[8], "/  /");
    EXPECT_EQ(v[9], QString(29, u'0') + "1");
    // A blank mask is stored as text but does not count as a date when it is read back.
    EXPECT_EQ(ParametriInteressi::decodifica(v).dataUltimoCalcoloValida(), "");
}

} // namespace
