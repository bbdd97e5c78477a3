/*
 * Checks the interest history kept as text on an instalment: how one entry is written, how a chain
 * of entries is read back into total days and a readable list, and how it is fetched by document
 * and row. Entries have no separator, so their fixed length of 20 is what keeps them apart.
 */
#include "AmbienteInteressi.h"

#include "interest/StoricoInteressi.h"

namespace {

TEST(VoceStorico, TwentyCharactersOfDaysNumberSeriesAndDate) {
    EXPECT_EQ(voceStoricoInteressi("30", "12", "A", "15/03/2023"), "  30   12A  15032023");
    EXPECT_EQ(voceStoricoInteressi("30", "1", "", "30/04/2024"), "  30    1   30042024");
    // Values that are too long are cut to keep the length: days and number keep their last digits
    // (2345 and 23456), the series its first three letters.
    EXPECT_EQ(voceStoricoInteressi("12345", "123456", "ABCD", "01/02/2024"),
              "234523456ABC01022024");
}

TEST(LetturaStorico, EntriesDaysAndText) {
    const LetturaStorico una = leggiStoricoInteressi("  30   12A  15032023");
    EXPECT_EQ(una.giorni, 30);
    EXPECT_EQ(una.testo, kTitoloStoricoInteressi + "\n" +
                             " 1 - Int.per gg:0030 con Fatt.n.:00012A   del:15/03/2023\n");
    const LetturaStorico due =
        leggiStoricoInteressi(voceStoricoInteressi("30", "12", "A", "15/03/2023") +
                              voceStoricoInteressi("15", "3", "", "20/04/2023"));
    // The days of the entries are added up, 30 + 15 = 45, while the text lists them one by one.
    EXPECT_EQ(due.giorni, 45);
    EXPECT_TRUE(due.testo.contains(" 2 - Int.per gg:0015 con Fatt.n.:00003    del:20/04/2023\n"));
    EXPECT_EQ(leggiStoricoInteressi(QString()).testo, QString());
    EXPECT_EQ(leggiStoricoInteressi(QString()).giorni, 0);
}

TEST(LetturaStorico, ThirtyCharactersReadAsTwoEntries) {
    // The last 10 characters form an incomplete entry without a date, yet its 7 days count: 30 + 7
    // = 37. The three line breaks are the title and two entries.
    const LetturaStorico l = leggiStoricoInteressi("  30   12A  15032023   7    4 ");
    EXPECT_EQ(l.giorni, 37);
    EXPECT_EQ(l.testo.count(u'\n'), 3);
}

class StoricoScadenze : public AmbienteInteressi {};

TEST_F(StoricoScadenze, ReadByDocumentAndRow) {
    a.esegui("UPDATE CO_SCADENZE SET des_campo_libero1 = '  30   12A  15032023' "
             "WHERE prg_scadenza = 9001");
    const auto s = Controlla_Interessi_Precedenti(host(), 501, 1);
    EXPECT_EQ(s.valore.giorni, 30);
    EXPECT_TRUE(s.valore.testo.startsWith(kTitoloStoricoInteressi));
    // A row that does not exist gives zero days, the same as an instalment without history.
    EXPECT_EQ(Controlla_Interessi_Precedenti(host(), 501, 2).valore.giorni, 0);
}

} // namespace
