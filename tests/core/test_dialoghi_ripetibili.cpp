/*
 * Runs one entry of dialogs twice against a scripted user and checks that the second run is
 * answered from what the first one kept. Calls between voce and fuoriVoce belong to the entry with
 * that index; when the entry comes back, its messages are not shown again and its questions get
 * the earlier answers. Outside an entry, or for a new question, the call reaches the user.
 */
#include "core/DialoghiRipetibili.h"
#include "support/ScriptedDialoghi.h"

#include <gtest/gtest.h>

namespace {

// Entry 0 tells something and asks twice, entry 1 asks once; then entry 0 is built again.
TEST(DialoghiRipetibili, UnaVoceCostruitaDiNuovoNonMostraNullaEHaLeStesseRisposte) {
    ScriptedDialoghi utente;
    utente.rispondi(true);
    utente.rispondi(false);
    utente.rispondi(true);
    DialoghiRipetibili dialoghi(utente);
    const auto costruisciLaPrima = [&] {
        dialoghi.voce(0);
        dialoghi.informazione(QStringLiteral("Cliente mancante"));
        const bool prima = dialoghi.domanda(QStringLiteral("Conto mancante: prosegui?"));
        const bool seconda = dialoghi.domanda(QStringLiteral("Causale mancante: prosegui?"));
        dialoghi.fuoriVoce();
        return std::pair{prima, seconda};
    };
    EXPECT_EQ(costruisciLaPrima(), std::pair(true, false));
    dialoghi.voce(1);
    EXPECT_TRUE(dialoghi.domanda(QStringLiteral("Aliquota mancante: prosegui?")));
    dialoghi.fuoriVoce();
    ASSERT_EQ(utente.voci().size(), 4);

    // The three scripted answers are used up here, so true and false can come only from entry 0's
    // first run.
    EXPECT_EQ(costruisciLaPrima(), std::pair(true, false));
    EXPECT_EQ(utente.voci().size(), 4);
    EXPECT_EQ(utente.nonPreviste(), 0);

    // Outside an entry, and for a question the entry did not ask the first time, the user.
    dialoghi.critico(QStringLiteral("Scrittura interrotta"));
    // This answer is meant for the new question; if the Aliquota question reached the user again,
    // it would take the false.
    utente.rispondi(false);
    dialoghi.voce(1);
    EXPECT_TRUE(dialoghi.domanda(QStringLiteral("Aliquota mancante: prosegui?")));
    EXPECT_FALSE(dialoghi.domanda(QStringLiteral("Un'altra domanda?")));
    dialoghi.fuoriVoce();
    EXPECT_EQ(utente.testi(), (QStringList{QStringLiteral("Cliente mancante"),
                                           QStringLiteral("Conto mancante: prosegui?"),
                                           QStringLiteral("Causale mancante: prosegui?"),
                                           QStringLiteral("Aliquota mancante: prosegui?"),
                                           QStringLiteral("Scrittura interrotta"),
                                           QStringLiteral("Un'altra domanda?")}));
    EXPECT_EQ(utente.nonPreviste(), 0);
}

} // namespace
