/*
 * Checks the conversions between the text of a date box, the yyyymmdd form and QDate. Text that is
 * no real date gives an empty yyyymmdd, yet stays in the box as typed.
 */
#include "core/TestoData.h"

#include "core/FiltriTasti.h"

#include <gtest/gtest.h>

TEST(TestoData, ReadsTheDateABoxHoldsAsYearMonthDay) {
    // A two-digit 26 is read as 2026 and single digits are padded. The empty mask, all zeros and
    // 31 February count as no date.
    const std::pair<const char*, const char*> casi[] = {
        {"05/03/2026", "20260305"}, {"05/03/26  ", "20260305"}, {"  /  /    ", ""},
        {"00/00/0000", ""},         {"31/02/2026", ""},         {"5/3/2026", "20260305"},
    };
    for (const auto& [testo, atteso] : casi) {
        SCOPED_TRACE(testo);
        EXPECT_EQ(aaaammggDelTesto(QString::fromLatin1(testo)), QString::fromLatin1(atteso));
    }
}

TEST(TestoData, RewritesADateWithFourDigitYearAndLeavesOtherTextAsTyped) {
    const std::pair<const char*, const char*> casi[] = {
        {"05/03/26", "05/03/2026"},
        {"05/03/2026", "05/03/2026"},
        {"00/00/0000", "00/00/0000"},
        {"31/02/2026", "31/02/2026"},
    };
    for (const auto& [scritto, atteso] : casi) {
        SCOPED_TRACE(scritto);
        CampoData campo;
        campo.setText(QString::fromLatin1(scritto));
        riscriviData(campo);
        EXPECT_EQ(campo.testoData(), QString::fromLatin1(atteso));
    }
}

TEST(TestoData, WritesADateAsQtWritesItInBothOrders) {
    // Qt's own formatting is the reference, so the list takes years where padding or sign matters:
    // 1, 999, 10000 and -44, plus an invalid date.
    const QDate casi[] = {
        QDate(2024, 1, 5),   QDate(2024, 12, 31), QDate(1, 1, 1),    QDate(999, 7, 9),
        QDate(9999, 12, 31), QDate(10000, 1, 1),  QDate(-44, 3, 15), QDate()};
    for (const QDate& data : casi) {
        SCOPED_TRACE(data.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(aaaammggDellaData(data),
                  data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString());
        EXPECT_EQ(ggmmaaaaDellaData(data), data.toString(kFormatoDataGgMmAaaa));
    }
    // A literal, so that the day-first order does not rest on the format constant alone.
    EXPECT_EQ(ggmmaaaaDellaData(QDate(2024, 3, 7)), QStringLiteral("07/03/2024"));
    EXPECT_TRUE(ggmmaaaaDellaData(QDate()).isEmpty());
}
