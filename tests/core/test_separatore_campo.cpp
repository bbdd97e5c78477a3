/*
 * Checks the conversion of a typed decimal code into a field separator: blank text becomes 124,
 * while the refused codes give a message and no character.
 */
#include "core/SeparatoreCampo.h"

#include <gtest/gtest.h>

TEST(SeparatoreCampo, CodesGiveTheirCharacterOrAreRefused) {
    struct Caso {
        QString testo;
        QString mostrato;
        // Held as int so that -1 stays apart from every character code.
        int atteso; // -1 refused
    };
    for (const Caso& caso :
         {Caso{"", "124", 124}, Caso{"   ", "124", 124}, Caso{"9", "9", 9}, Caso{"59", "59", ';'},
          Caso{"32", "32", ' '}, Caso{"255", "255", 255}, Caso{"256", "256", -1},
          Caso{"13", "13", -1}, Caso{"10", "10", -1}, Caso{"0", "0", -1}, Caso{"8", "8", -1},
          Caso{"31", "31", -1}, Caso{"127", "127", -1}}) {
        const EsitoSeparatoreCampo e = verificaSeparatoreCampo(caso.testo);
        // The text to show comes back for refused codes too, so "256" stays visible.
        EXPECT_EQ(e.testo, caso.mostrato) << caso.testo.toStdString();
        if (caso.atteso < 0) {
            EXPECT_FALSE(e.separatore.has_value()) << caso.testo.toStdString();
            EXPECT_EQ(e.messaggio, "Valore non ammesso.");
        } else {
            // Must stop the test here, since the next line dereferences the optional.
            ASSERT_TRUE(e.separatore.has_value()) << caso.testo.toStdString();
            EXPECT_EQ(e.separatore->unicode(), caso.atteso);
            EXPECT_TRUE(e.messaggio.isEmpty());
        }
    }
}
