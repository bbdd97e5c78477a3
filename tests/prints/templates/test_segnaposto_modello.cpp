/*
 * Pins down what trovaSegnaposto returns for the first placeholder of a line, searched from a
 * given position: its bounds, its code and its width, or an empty optional when no "#" is left.
 */
#include "prints/templates/engine/SegnapostoModello.h"

#include <gtest/gtest.h>

namespace StampeDocumenti {
namespace {

TEST(SegnapostoModello, CodeWidthAndBoundsOfTheFirstPlaceholder) {
    // inizio is inclusive and fine exclusive, so the width is their difference: 25 - 9 = 16 in the
    // first row, digits included. Without digits the code is 0; the 14-digit one comes out as
    // 1000000.
    const struct {
        const char* riga;
        qsizetype da;
        qsizetype inizio;
        qsizetype fine;
        int codice;
        qsizetype larghezza;
    } casi[] = {
        {"Cliente: 201#############", 0, 9, 25, 201, 16},
        {"Importo: 147########,##", 0, 9, 23, 147, 14},
        {"Pagina #", 0, 7, 8, 0, 1},
        {"Lotto 0###", 0, 6, 10, 0, 4},
        {"Totale 5##.", 0, 7, 11, 5, 4},
        {"Totale 5## .", 0, 7, 10, 5, 3},
        {"12.##", 0, 0, 5, 12, 5},
        {".##", 0, 0, 3, 0, 3},
        {"12.#", 0, 0, 4, 12, 4},
        {"a5,#", 0, 1, 4, 5, 3},   // the "," just before the "#" starts the run
        {"x007##", 0, 1, 6, 7, 5}, // leading zeros belong to the code
        {"1#2##", 2, 2, 5, 2, 3},  // the consumed part is not read again
        {"99#1##", 3, 3, 6, 1, 3},
        {"12345678901234#", 0, 0, 15, 1000000, 15},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        const auto s = trovaSegnaposto(QString::fromUtf8(c.riga), c.da);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->inizio, c.inizio);
        EXPECT_EQ(s->fine, c.fine);
        EXPECT_EQ(s->codice, c.codice);
        EXPECT_EQ(s->larghezza(), c.larghezza);
    }
}

TEST(SegnapostoModello, ALineWithoutHashHasNone) {
    EXPECT_FALSE(trovaSegnaposto(QStringLiteral("Totale 12.50, fine")).has_value());
    // The "#" is at index 2, so a search from 3 misses it.
    EXPECT_FALSE(trovaSegnaposto(QStringLiteral("12#"), 3).has_value());
}

} // namespace
} // namespace StampeDocumenti
