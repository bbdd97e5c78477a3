#include "support/ScriptedDialoghi.h"

#include <gtest/gtest.h>

using Risposta = Dialoghi::Risposta;
using Pulsanti = ScriptedDialoghi::Pulsanti;

TEST(ScriptedDialoghi, AnswersEveryKindOfQuestionInTheOrderQueued) {
    ScriptedDialoghi d;
    d.rispondi(true);
    d.rispondi(Risposta::No);
    d.rispondiRiprova(true);
    d.rispondiRiprova(false);
    d.rispondi(Risposta::Annulla);

    EXPECT_TRUE(d.domandaSiNo("uno", "t", Dialoghi::Icona::Domanda));
    EXPECT_EQ(d.domandaSiNoAnnulla("due", "t", Dialoghi::Icona::Nessuna), Risposta::No);
    EXPECT_TRUE(d.riprovaAnnulla("tre", "t", Dialoghi::Icona::Avviso));
    EXPECT_FALSE(d.riprovaAnnulla("quattro", "t", Dialoghi::Icona::Avviso));
    EXPECT_EQ(d.domandaSiNoAnnulla("cinque", "t", Dialoghi::Icona::Nessuna), Risposta::Annulla);
    EXPECT_EQ(d.nonPreviste(), 0);

    ASSERT_EQ(d.voci().size(), 5);
    const Pulsanti attesi[] = {Pulsanti::SiNo, Pulsanti::SiNoAnnulla, Pulsanti::RiprovaAnnulla,
                               Pulsanti::RiprovaAnnulla, Pulsanti::SiNoAnnulla};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(d.voci()[i].domanda) << i;
        EXPECT_EQ(d.voci()[i].pulsanti, attesi[i]) << i;
    }
}

TEST(ScriptedDialoghi, MissingOrWrongAnswersAreCountedAndTakeTheSafeButton) {
    ScriptedDialoghi d;
    d.rispondiRiprova(true); // a Yes/No question has no Retry
    d.rispondi(true);        // a Retry/Cancel box has no Yes
    EXPECT_FALSE(d.domandaSiNo("uno", "t", Dialoghi::Icona::Domanda));
    EXPECT_FALSE(d.riprovaAnnulla("due", "t", Dialoghi::Icona::Avviso));
    EXPECT_EQ(d.domandaSiNoAnnulla("tre", "t", Dialoghi::Icona::Nessuna), Risposta::Annulla);
    EXPECT_FALSE(d.riprovaAnnulla("quattro", "t", Dialoghi::Icona::Avviso));
    EXPECT_EQ(d.nonPreviste(), 4);
}
