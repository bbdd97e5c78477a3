/*
 * Builds failures from a procedure name and a database error, and compares their text with the
 * message that riporta sends to the dialogs. ScriptedDialoghi stands in for real boxes and keeps
 * the title, text and icon of what it was asked to show, so nothing waits for a user. The first
 * test covers the wording and the default title, the second the titles passed by a window.
 */
#include "platform/Fallimento.h"
#include "platform/RiportoFallimenti.h"
#include "support/ScriptedDialoghi.h"

#include <gtest/gtest.h>

namespace {

// Each form words the failure in its own way; the message shows the same text, critical icon.
TEST(Fallimento, EachFormHasItsTextAndShowsIt) {
    const DbError doppia = DbError::di(DbError::Tipo::ChiaveDuplicata, QStringLiteral("2627"),
                                       QStringLiteral("Doppia"));
    // The same error gives two texts: the default form puts "2627-Doppia" after a line break, the
    // Import form keeps it on one line. A failure made with proprio has no database code and shows
    // 0 in its place, as in ":0-lettura non riuscita in CA_UM".
    const struct {
        Fallimento fallimento;
        QString testo;
    } casi[] = {
        {Fallimento{QStringLiteral("INSERT_CA_UM"), doppia},
         QStringLiteral(
             "Si è verificato il seguente errore nella Sub INSERT_CA_UM :\n\r2627-Doppia")},
        {Fallimento{QStringLiteral("INSERT_CA_UM"), doppia, FormaRiporto::Import},
         QStringLiteral("Errore nella Sub INSERT_CA_UM :2627-Doppia")},
        {Fallimento::proprio(QStringLiteral("INSERT_MG_MOVMAGR"),
                             QStringLiteral("lettura non riuscita in CA_UM"), FormaRiporto::Import),
         QStringLiteral("Errore nella Sub INSERT_MG_MOVMAGR :0-lettura non riuscita in CA_UM")},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(caso.fallimento.testo(), caso.testo);
        // A new recorder per row, so that a size of 1 proves one message for one failure.
        ScriptedDialoghi dialoghi;
        riporta(dialoghi, caso.fallimento);
        ASSERT_EQ(dialoghi.voci().size(), 1);
        EXPECT_EQ(dialoghi.voci().first().testo, caso.testo);
        EXPECT_EQ(dialoghi.voci().first().titolo, Dialoghi::kTitoloPredefinito);
        EXPECT_EQ(dialoghi.voci().first().icona, Dialoghi::Icona::Critico);
    }
}

// A window names its own title, in every form of the report.
TEST(Fallimento, ShownUnderTheWindowsTitle) {
    const Fallimento fallimento{QStringLiteral("Cmd_Ok_Click"),
                                DbError::nessunaRiga(QStringLiteral("Manca"))};
    ScriptedDialoghi dialoghi;
    // The three calls pass a single failure, an optional and a vector. The vector holds one
    // element and adds one message, hence three entries in all.
    riporta(dialoghi, fallimento, QStringLiteral("Finestra"));
    riporta(dialoghi, std::optional<Fallimento>(fallimento), QStringLiteral("Altra"));
    riporta(dialoghi, std::vector<Fallimento>{fallimento}, QStringLiteral("Terza"));
    // Stops the test before the loop indexes entries that are not there.
    ASSERT_EQ(dialoghi.voci().size(), 3);
    const QStringList titoli{"Finestra", "Altra", "Terza"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dialoghi.voci()[i].titolo, titoli[i]);
        EXPECT_EQ(dialoghi.voci()[i].testo, fallimento.testo());
        EXPECT_EQ(dialoghi.voci()[i].icona, Dialoghi::Icona::Critico);
    }
}

} // namespace
