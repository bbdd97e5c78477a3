/*
 * Checks the link that Crea_Link_Menu_Q writes into the host's menu tables in qSYS: the rows
 * themselves, the program path they carry, the rollback after a failure and the button on Sce_Azi
 * that starts the run. Collegamento prepares the database and holds a system connection open, as
 * the company window does. Tests alter and read the tables through a second connection, sistema,
 * and compare rows as text. The last two tests exercise Leggi_Scrivi_su_TS_VOCE, which opens its
 * own connection, so they release the fixture's first.
 */
#include "support/AmbienteShell.h"
#include "support/SqlServerDiProva.h"

#include "core/ConnessioneSistema.h"
#include "shell/CollegamentoMenuHost.h"
#include "shell/Sce_Azi.h"

#include <QPushButton>

#include <optional>

#include <gtest/gtest.h>

namespace {

// The members are destroyed in reverse order, so both connections go before the environment that
// owns the database.
struct Collegamento {
    AmbienteShell a;
    Db sistema;
    std::optional<ConnessioneSistema> finestra; // the company window's, open while it is shown

    Collegamento() {
        a.database.crea("qSYS", {"sistema"});
        sistema = a.database.apri("qSYS");
        a.stato.parametri.Nome_Server = a.database.server();
        // Opened last because it is built from a.stato: the database must exist and Nome_Server
        // must already name the server.
        finestra.emplace(a.stato);
    }

    // Turns each row into one string with its columns joined by a bar. A null becomes the word
    // NULL, so it stays distinct from an empty string, which leaves nothing between two bars. With
    // SELECT * the columns come in table order, so a change to the schema changes the expected
    // strings too.
    QStringList righe(const char* sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        QStringList risultato;
        const auto r = sistema.righe(QString::fromLatin1(sql));
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        for (const QSqlRecord& riga : r.valore) {
            QStringList valori;
            for (int c = 0; c < riga.count(); ++c)
                valori << (riga.value(c).isNull() ? QStringLiteral("NULL")
                                                  : riga.value(c).toString());
            risultato << valori.join(u'|');
        }
        return risultato;
    }
    // A snapshot of the five tables the run touches, taken before and after to prove that nothing
    // changed. The tables that can hold several rows are sorted, so that the order of insertion
    // cannot make two equal states look different.
    QStringList tutto() {
        return righe("SELECT * FROM TS_MENU_TES") + righe("SELECT * FROM TS_MENU_TAB") +
               righe("SELECT * FROM TS_VOCE ORDER BY cod_voce") +
               righe("SELECT * FROM TS_MENU_RIG ORDER BY cod_voce") +
               righe("SELECT * FROM TS_UTEAZI ORDER BY prg_menu_tab_def");
    }
};

} // namespace

TEST(CollegamentoMenuHost, FirstRunWritesTheLinkAndASecondLeavesTheSameRows) {
    Collegamento c;
    ASSERT_EQ(Crea_Link_Menu_Q(c.a.stato), EsitoCollegamentoMenu::Creato);
    EXPECT_TRUE(c.a.dialoghi.voci().isEmpty());
    EXPECT_EQ(c.righe("SELECT * FROM TS_MENU_TES"),
              QStringList({"9000001|NULL|Mirvoda|NULL|1|0|NULL"}));
    EXPECT_EQ(c.righe("SELECT * FROM TS_MENU_TAB"),
              QStringList({"9000001|NULL|NULL|Mirvoda|NULL|9000001|NULL|0"}));
    EXPECT_EQ(c.righe("SELECT * FROM TS_VOCE ORDER BY cod_voce"),
              QStringList({"X_MIRVODA01|GENERALE|Programmi Mirvoda|NULL|1|NULL|e|NULL|0|0|NULL",
                           "X_MIRVODA02|GENERALE|Suite Procedure per q/|..\\..\\Q_Lutem\\Q_Lutem."
                           "exe|1|NULL|e|NULL|0|0|NULL"}));
    // In the sixth column the second row carries X_MIRVODA01, the code of the first, where the
    // first row has NULL: this ties the program entry to its heading.
    EXPECT_EQ(c.righe("SELECT * FROM TS_MENU_RIG ORDER BY cod_voce"),
              QStringList({"9000001|X_MIRVODA01|1|1|1|NULL|1|Programmi Mirvoda|radice.ico|radice."
                           "ico|NULL|0|0",
                           "9000001|X_MIRVODA02|1|1|2|X_MIRVODA01|1|Suite Procedure per "
                           "q/|cartellachiusa.ico|cartellaaperta.ico|NULL|0|0"}));
    // No path was stored before the run, so the default is used and also saved in the settings.
    EXPECT_EQ(c.a.leggi("Path_Programma"), "..\\..\\Q_Lutem\\Q_Lutem.exe");

    const QStringList dopoLaPrima = c.tutto();
    // The second run meets its own rows. It must replace them, since inserting beside them would
    // make the snapshots differ.
    ASSERT_EQ(Crea_Link_Menu_Q(c.a.stato), EsitoCollegamentoMenu::Creato);
    EXPECT_EQ(c.tutto(), dopoLaPrima);
}

TEST(CollegamentoMenuHost, StoredPathEndingWithTheProgramStaysAsItIs) {
    Collegamento c;
    // The file name differs from the default in its letter case alone. It must be accepted and
    // kept exactly as typed, both in the settings and in the menu entry.
    c.a.scrivi("Path_Programma", "\\\\server\\programmi\\q_LUTEM.Exe");
    ASSERT_EQ(Crea_Link_Menu_Q(c.a.stato), EsitoCollegamentoMenu::Creato);
    EXPECT_EQ(c.a.leggi("Path_Programma"), "\\\\server\\programmi\\q_LUTEM.Exe");
    EXPECT_EQ(c.righe("SELECT cod_esterno FROM TS_VOCE WHERE cod_voce = 'X_MIRVODA02'"),
              QStringList({"\\\\server\\programmi\\q_LUTEM.Exe"}));
}

TEST(CollegamentoMenuHost, OnlyAPlainPathToTheProgramIsAccepted) {
    // The last component must be Q_Lutem.exe in any letter case, with or without folders before
    // it. Spaces within a folder name are fine, but quotes, arguments, an ampersand or a bar cause
    // a refusal. AltroQ_Lutem.exe shows that ending with the right letters is not enough: the
    // whole file name has to match.
    const std::pair<const char*, bool> casi[] = {
        {"..\\..\\Q_Lutem\\Q_Lutem.exe", true},
        {"C:\\Program Files\\Q_Lutem\\Q_LUTEM.EXE", true},
        {"Q_Lutem.exe", true},
        {"", false},
        {"C:\\Windows\\notepad.exe", false},
        {"C:\\x\\AltroQ_Lutem.exe", false},
        {"cmd /c del x & Q_Lutem.exe", false},
        {"\"C:\\q\\Q_Lutem.exe\"", false},
        {"C:\\q\\Q_Lutem.exe /x", false},
        {"C:\\q|Q_Lutem.exe", false},
    };
    for (const auto& [percorso, accettato] : casi)
        EXPECT_EQ(CollegamentoMenuHost::percorsoAccettabile(QString::fromLatin1(percorso)),
                  accettato)
            << percorso;
}

TEST(CollegamentoMenuHost, OtherOrUnsafePathIsReplacedByTheDefault) {
    Collegamento c;
    // The program name is there, but text follows it, so the path is refused. The default then
    // replaces it in the settings as well as in the menu entry, which keeps the two in agreement.
    c.a.scrivi("Path_Programma", "C:\\q\\Q_Lutem.exe & format c:");
    ASSERT_EQ(Crea_Link_Menu_Q(c.a.stato), EsitoCollegamentoMenu::Creato);
    EXPECT_EQ(c.a.leggi("Path_Programma"), "..\\..\\Q_Lutem\\Q_Lutem.exe");
    EXPECT_EQ(c.righe("SELECT cod_esterno FROM TS_VOCE WHERE cod_voce = 'X_MIRVODA02'"),
              QStringList({"..\\..\\Q_Lutem\\Q_Lutem.exe"}));
}

TEST(CollegamentoMenuHost, UsersOfTheSuiteTabFallBackToTabOne) {
    Collegamento c;
    // The user whose default tab is 9000001, the one the run rebuilds, must be moved to tab 1,
    // while the user on tab 7 stays there.
    c.sistema.esegui("INSERT INTO TS_UTEAZI (prg_menu_tab_def) VALUES (9000001)");
    c.sistema.esegui("INSERT INTO TS_UTEAZI (prg_menu_tab_def) VALUES (7)");
    ASSERT_EQ(Crea_Link_Menu_Q(c.a.stato), EsitoCollegamentoMenu::Creato);
    EXPECT_EQ(c.righe("SELECT prg_menu_tab_def FROM TS_UTEAZI ORDER BY prg_menu_tab_def"),
              QStringList({"1", "7"}));
}

TEST(CollegamentoMenuHost, FailedStatementIsReportedWithItsStepAndEndsTheRun) {
    Collegamento c;
    // Without this table the run fails at the step it reports as 15.
    c.sistema.esegui("DROP TABLE TS_MENU_TAB");
    EXPECT_EQ(Crea_Link_Menu_Q(c.a.stato), EsitoCollegamentoMenu::NonCreato);
    QStringList passi;
    // section() keeps what follows "alla riga", so a message ending in "alla riga15" gives "15". A
    // list with that single element also shows that the run stopped at its first failure.
    for (const auto& voce : c.a.dialoghi.voci())
        passi << voce.testo.section(QStringLiteral("alla riga"), 1);
    EXPECT_EQ(passi, QStringList({"15"}));
    EXPECT_EQ(c.righe("SELECT cod_voce FROM TS_VOCE"), QStringList());
}

// The host's menu is shared: a run that fails anywhere leaves the link written before it, and
// tells why only once everything has been rolled back.
TEST(CollegamentoMenuHost, FailedRunLeavesTheEarlierLinkWhole) {
    // Pairs the trigger that makes one statement fail with the step number the message must then
    // end with.
    struct Caso {
        const char* guasto;
        const char* passo;
    };
    // The failures fall at steps 5, 15, 25 and 65, so the rollback is tried with little work done
    // and with nearly all of it: in the last case the old rows have been deleted and new ones are
    // being written.
    const Caso casi[] = {
        {"CREATE TRIGGER guasto BEFORE UPDATE ON TS_UTEAZI BEGIN SELECT RAISE(ABORT, 'no'); END",
         "5"},
        {"CREATE TRIGGER guasto BEFORE DELETE ON TS_MENU_TAB BEGIN SELECT RAISE(ABORT, 'no'); "
         "END",
         "15"},
        {"CREATE TRIGGER guasto BEFORE DELETE ON TS_VOCE BEGIN SELECT RAISE(ABORT, 'no'); END",
         "25"},
        {"CREATE TRIGGER guasto BEFORE INSERT ON TS_MENU_RIG BEGIN SELECT RAISE(ABORT, 'no'); "
         "END",
         "65"},
    };
    for (const Caso& caso : casi) {
        Collegamento c;
        c.sistema.esegui("INSERT INTO TS_UTEAZI (prg_menu_tab_def) VALUES (9000001)");
        c.a.scrivi("Path_Programma", "\\\\srv\\q\\Q_Lutem.exe");
        ASSERT_EQ(Crea_Link_Menu_Q(c.a.stato), EsitoCollegamentoMenu::Creato);
        // The first successful run moved this user to tab 1. Putting 9000001 back gives the next
        // run a row to update; SQLite fires such a trigger per affected row, so without one the
        // step 5 case would not fail.
        c.sistema.esegui("UPDATE TS_UTEAZI SET prg_menu_tab_def = 9000001");
        // A value that the run would not write itself. If the old entry were deleted and written
        // again, the snapshot would show the difference.
        c.sistema.esegui("UPDATE TS_VOCE SET cod_esterno = 'vecchio' WHERE cod_voce = "
                         "'X_MIRVODA02'");
        // Taken after both changes and before the trigger exists, so it is the state the failed
        // run has to restore.
        const QStringList prima = c.tutto();
        {
            const SqlServerDiProva::DellaProva dellaProva;
            ASSERT_TRUE(c.sistema.esegui(QString::fromLatin1(caso.guasto)).ok()) << caso.passo;
        }

        // Each message notes whether the third connection is inside a transaction.
        QList<bool> inTransazione;
        // Runs while a message is being shown and looks at the connection at that moment. The
        // expected list holds a single false: one message, given after the transaction has ended,
        // so the host's tables are not locked while the user reads.
        c.a.dialoghi.allaVoce([&] {
            const ConnessioneSistema sistema(c.a.stato);
            inTransazione << sistema.db().inTransazione();
        });
        EXPECT_EQ(Crea_Link_Menu_Q(c.a.stato), EsitoCollegamentoMenu::NonCreato) << caso.passo;
        EXPECT_EQ(c.tutto(), prima) << caso.passo;
        ASSERT_EQ(c.a.dialoghi.voci().size(), 1) << caso.passo;
        EXPECT_EQ(c.a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
        EXPECT_TRUE(c.a.dialoghi.voci()[0].testo.startsWith(
            QString::fromUtf8("Si è verificato l'errore ")));
        EXPECT_TRUE(c.a.dialoghi.voci()[0].testo.endsWith(
            QStringLiteral("\n\rnella esecuzione del comando alla riga") + caso.passo))
            << c.a.dialoghi.voci()[0].testo.toStdString();
        EXPECT_EQ(inTransazione, QList<bool>{false}) << caso.passo;
    }
}

TEST(CollegamentoMenuHost, ButtonAsksWithThePathAndNoChangesNothing) {
    AmbienteShell a;
    a.database.creaAziendaDemo();
    a.impostazioniComplete();
    // With a company name in the parameters the button is offered; the next test leaves this out
    // and expects it hidden.
    a.stato.parametri.Nome_Db_Azienda = "QAZI001"; // a company already in use
    Sce_Azi w(a.stato);
    auto* bottone = w.findChild<QPushButton*>("Cmd_Crea_Menu");
    ASSERT_NE(bottone, nullptr);
    // The window is not shown here, so isVisible() would be false in either case. isHidden() tells
    // whether the button itself was hidden explicitly.
    EXPECT_FALSE(bottone->isHidden());
    a.dialoghi.rispondi(false);
    bottone->click();
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Creazione Collegamento con il Menu di <q/>");
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
        "Confermi la creazione del collegamento della procedura con il menu di <q/> ?"));
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("..\\..\\Q_Lutem\\Q_Lutem.exe"));
    Db sistema = a.database.apri("qSYS");
    EXPECT_EQ(sistema.scalare("SELECT COUNT(*) FROM TS_VOCE").valore->toInt(), 0);

    a.dialoghi.rispondi(true);
    bottone->click();
    // The total is three: the question answered with No, the same question answered with Yes, and
    // the confirmation checked below at index 2.
    ASSERT_EQ(a.dialoghi.voci().size(), 3);
    EXPECT_EQ(a.dialoghi.voci()[2].testo, "E' stato creato il collegamento al menu di <q/>. "
                                          "Ricercare sul Menu di <q/> la voce <Mirvoda>.");
    EXPECT_EQ(sistema.scalare("SELECT COUNT(*) FROM TS_VOCE").valore->toInt(), 2);
}

TEST(CollegamentoMenuHost, ButtonHiddenAtTheFirstStart) {
    AmbienteShell a;
    a.database.creaAziendaDemo();
    a.impostazioniComplete();
    Sce_Azi w(a.stato);
    EXPECT_TRUE(w.findChild<QPushButton*>("Cmd_Crea_Menu")->isHidden());
}

TEST(CollegamentoMenuHost, EntryPathIsReadAndWrittenByItsCode) {
    Collegamento c;
    c.finestra.reset(); // the routine opens and closes it itself
    // A recognisable starting value, which shows that a read finding no entry leaves the caller's
    // string alone.
    QString percorso = "invariato";
    EXPECT_EQ(Leggi_Scrivi_su_TS_VOCE(c.a.stato, 0, "X_MIRVODA02", percorso).esito,
              Esito::kNonTrovato);
    EXPECT_EQ(percorso, "invariato");
    // Mode 1 writes where mode 0 reads. For a code that is not in the table, writing reports
    // kNonTrovato just as reading does.
    EXPECT_EQ(Leggi_Scrivi_su_TS_VOCE(c.a.stato, 1, "X_MIRVODA02", percorso).esito,
              Esito::kNonTrovato);

    // The row is inserted without a path, so cod_esterno is null for the read that follows.
    c.sistema.esegui("INSERT INTO TS_VOCE (cod_voce) VALUES ('X_MIRVODA02')");
    EXPECT_EQ(Leggi_Scrivi_su_TS_VOCE(c.a.stato, 0, "X_MIRVODA02", percorso).esito,
              Esito::kTrovato);
    EXPECT_EQ(percorso, ""); // Null reads as empty
    percorso = "\\\\srv\\q\\Q_Lutem.exe";
    EXPECT_EQ(Leggi_Scrivi_su_TS_VOCE(c.a.stato, 1, "X_MIRVODA02", percorso).esito,
              Esito::kTrovato);
    // A fresh variable, so the comparison shows that the path went through the database and back.
    QString letto;
    EXPECT_EQ(Leggi_Scrivi_su_TS_VOCE(c.a.stato, 0, "X_MIRVODA02", letto).esito, Esito::kTrovato);
    EXPECT_EQ(letto, percorso);
    EXPECT_TRUE(c.a.dialoghi.voci().isEmpty());
    // Each call has to close the connection it opened, after a success as well as after a missing
    // entry.
    EXPECT_FALSE(c.a.stato.connessioni.terzaAperta());
}

TEST(CollegamentoMenuHost, EntryThatCannotBeReadOrWrittenGivesItsFailureUnreported) {
    Collegamento c;
    c.finestra.reset();
    c.sistema.esegui("DROP TABLE TS_VOCE");
    // Reading and writing must fail alike: the routine name and the error type travel in the
    // result, the caller's string is untouched and no dialog appears, so telling the user is left
    // to the caller.
    for (const int modo : {0, 1}) {
        QString percorso = "invariato";
        const Lettura<bool> voce =
            Leggi_Scrivi_su_TS_VOCE(c.a.stato, modo, "X_MIRVODA02", percorso);
        ASSERT_TRUE(voce.errore()) << modo;
        EXPECT_EQ(voce.fallimento.routine, kRoutineVoce) << modo;
        EXPECT_EQ(voce.fallimento.errore.tipo, DbError::Tipo::TabellaMancante) << modo;
        EXPECT_EQ(percorso, "invariato") << modo;
    }
    EXPECT_TRUE(c.a.dialoghi.voci().isEmpty());
    EXPECT_FALSE(c.a.stato.connessioni.terzaAperta());
}
