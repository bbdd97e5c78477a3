/*
 * Checks which pairs of dates, written as year, month and day text,
 * PeriodoRegistro::fineAnteriore() refuses, and what a refusal carries.
 */
#include "registers/PeriodoRegistro.h"

#include <gtest/gtest.h>

TEST(PeriodoRegistro, AnEndBeforeAGivenStartIsRefusedOnTheFieldAsked) {
    struct Caso {
        const char* inizio;
        const char* fine;
        bool rifiutata;
    };
    // Equal dates pass, so a period of one day is valid. An empty date on either side, or a start
    // of eight zeros, sets no limit.
    for (const Caso& c : {Caso{"20260310", "20260309", true}, Caso{"20260310", "20251231", true},
                          Caso{"20260310", "20260310", false}, Caso{"20260310", "20260311", false},
                          Caso{"20260310", "", false}, Caso{"", "20260101", false},
                          Caso{"00000000", "20260101", false}}) {
        SCOPED_TRACE(std::string(c.inizio) + " " + c.fine);
        const auto rifiuto = PeriodoRegistro::fineAnteriore(
            QString::fromLatin1(c.inizio), QString::fromLatin1(c.fine), QStringLiteral("TData"));
        ASSERT_EQ(rifiuto.has_value(), c.rifiutata);
        // An accepted pair has no refusal to read.
        if (!rifiuto)
            continue;
        EXPECT_TRUE(rifiuto->segnale);
        EXPECT_EQ(rifiuto->messaggio, "La Data Finale deve essere superiore alla data Iniziale");
        EXPECT_EQ(rifiuto->fuoco, "TData");
    }
}
