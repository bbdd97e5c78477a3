/*
 * Checks the panel text built for a register row, which names the article or the comment and the
 * number and date of its document.
 */
#include "wine/register/RigaPannelloRegistro.h"

#include <gtest/gtest.h>

namespace {

TEST(RigaPannelloRegistro, ArticleOrCommentRowWithTheDocumentOfItsHead) {
    struct Caso {
        RigaPannello riga;
        const char* atteso;
    };
    const QDate data(2024, 4, 5);
    // A series made of blanks counts as none: the number stays 123, with no slash after it.
    const Caso casi[] = {
        {{"A", "VINO01", "123", "", data}, " Articolo <VINO01> su doc. n. 123 del 05/04/2024"},
        {{"A", "VINO01", "123", "B", data}, " Articolo <VINO01> su doc. n. 123/B del 05/04/2024"},
        {{"A", "VINO01", "123", "   ", data}, " Articolo <VINO01> su doc. n. 123 del 05/04/2024"},
        {{"C", "", "7", "", data}, " Esame Movimento <Commento> su doc. n. 7 del 05/04/2024"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Prepara_Riga_Pannello(c.riga), QString::fromUtf8(c.atteso));
}

} // namespace
