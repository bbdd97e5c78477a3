/*
 * Runs the program's start-up and company change on demo databases in temp folders, and checks the
 * outcome, the windows asked for, the messages shown and the connections left open. The scripted
 * windows stand for the user: they write settings or create a database, and start-up then tries
 * again with what it finds. Databases and settings must therefore be ready before esegui is
 * called. The menu tests follow the same path through avvia, which has to end in Pronto before any
 * action is triggered.
 */
#include "FinestreScriptate.h"
#include "support/AmbienteShell.h"

#include "core/ParametriCondivisi.h"
#include "core/TitoloPannello.h"
#include "shell/Q_QxMenu.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Just the beginning of the message, for use with startsWith: QAZI999 gives "Il database della
// azienda (QAZI999) sul Server <...>", and whatever detail follows is not checked.
QString testoConnessioneNonTrovata(const QString& db, const QString& server) {
    return QString::fromUtf8("Il database della azienda (") + db + ") sul Server <" + server + ">";
}

} // namespace

// The demo company with complete settings, and scripted start-up windows.
class AvvioAziendaDemo : public ::testing::Test {
protected:
    // Prepares a start-up that would succeed but does not run it, so each test can first overwrite
    // the one setting it is about.
    void SetUp() override {
        a.database.creaAziendaDemo();
        a.impostazioniComplete();
    }

    AmbienteShell a;
    FinestreScriptate finestre;
};

using MenuAziendaDemo = AvvioAziendaDemo;

TEST(Avvio, NoSettingsLeadsThroughConnectionAndCompanyWindows) {
    AmbienteShell a;
    a.database.creaAziendaDemo();
    FinestreScriptate finestre;
    // Supplies the server and the login type but no company, so the company window is still needed
    // afterwards.
    finestre.parConn = [&a](StatoSuite& s) {
        s.parametri.Nome_Server = a.database.server();
        s.parametri.Tipo_Connessione = 0;
        a.scrivi("Nome_Server", a.database.server());
        a.scrivi("Tipo_Connessione", "0");
        return true;
    };
    finestre.sceAzi = [&a](StatoSuite&) {
        a.scrivi("Azienda_Sel", "001");
        a.scrivi("Nome_Db_Azienda", "QAZI001");
        a.scrivi("Nome_Db_Comune", "QCOMUNE");
        return true;
    };
    Avvio avvio(a.stato, finestre);
    ASSERT_EQ(avvio.esegui(), Avvio::Esito::Pronto);
    EXPECT_EQ(finestre.chiamate, QStringList({"Par_Conn", "Sce_Azi"}));
    EXPECT_TRUE(a.stato.connessioni.azienda().aperta());
    // QAZI001 and QCOMUNE are different names, so the common archives get a connection of their
    // own.
    EXPECT_TRUE(a.stato.connessioni.comuneSeparato());
    EXPECT_FALSE(a.stato.connessioni.terzaAperta());
    EXPECT_EQ(a.dialoghi.voci().size(), 0);
    EXPECT_EQ(titoloPrincipale(a.stato),
              "Suite di programmi per il mondo di q/ Versione 02.18.06 - q/lutem 03.03.07 del "
              "20/02/2019");
    EXPECT_EQ(testoPannelloPrincipale(a.stato), "Azienda:001 - Cantina Demo S.r.l. - DBServer:" +
                                                    a.database.server() + " - DataBase:QAZI001");
    EXPECT_EQ(Prepara_Testo_InfoSu(a.stato), "[q/lutem]   Versione: 02.18.06 del 20/02/2019\r\n");
}

// The prepared settings hold login type "0" and no user name at all, and that must count as
// complete.
TEST_F(AvvioAziendaDemo, WindowsLoginWithEmptyUserDoesNotAskForConnection) {
    Avvio avvio(a.stato, finestre);
    EXPECT_EQ(avvio.esegui(), Avvio::Esito::Pronto);
    EXPECT_TRUE(finestre.chiamate.isEmpty());
}

// With type "2" a user name alone is not enough. The window puts the password in memory only, and
// start-up goes on without asking again.
TEST_F(AvvioAziendaDemo, SqlLoginWithoutPasswordAsksForConnection) {
    a.scrivi("Tipo_Connessione", "2");
    a.scrivi("Nome_Utente", "qlutem");
    finestre.parConn = [](StatoSuite& s) {
        s.parametri.PassWord = "x";
        return true;
    };
    Avvio avvio(a.stato, finestre);
    EXPECT_EQ(avvio.esegui(), Avvio::Esito::Pronto);
    EXPECT_EQ(finestre.chiamate, QStringList({"Par_Conn"}));
}

TEST_F(AvvioAziendaDemo, MissingCompanyDatabaseReportsAndAsksForTheCompanyAgain) {
    a.scrivi("Nome_Db_Azienda", "QAZI999");
    int volte = 0;
    finestre.sceAzi = [&](StatoSuite&) {
        // The first choice leaves the wrong name in place. So QAZI999 fails, message and window,
        // QAZI999 fails again, message and window, and then QAZI001 opens: two messages and two
        // calls.
        if (++volte == 2)
            a.scrivi("Nome_Db_Azienda", "QAZI001");
        return true;
    };
    Avvio avvio(a.stato, finestre);
    ASSERT_EQ(avvio.esegui(), Avvio::Esito::Pronto);
    EXPECT_EQ(finestre.chiamate, QStringList({"Sce_Azi", "Sce_Azi"}));
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
        testoConnessioneNonTrovata("QAZI999", a.database.server())));
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(a.stato.connessioni.azienda().aperta());
}

TEST_F(AvvioAziendaDemo, CompanyChoiceCanEndTheProgram) {
    a.scrivi("Nome_Db_Azienda", "QAZI999");
    // False means the user gave up choosing, which ends start-up instead of leading to another
    // attempt.
    finestre.sceAzi = [](StatoSuite&) {
        return false;
    };
    Avvio avvio(a.stato, finestre);
    EXPECT_EQ(avvio.esegui(), Avvio::Esito::Termina);
    EXPECT_FALSE(a.stato.connessioni.azienda().aperta());
}

TEST(Avvio, SettingsErrorEndsTheProgramWithItsMessage) {
    AmbienteShell a;
    // No database is created for this test: the bad value has to stop start-up while the settings
    // are read, before any window is asked for.
    a.scrivi("Tipo_Connessione", "70000");
    FinestreScriptate finestre;
    Avvio avvio(a.stato, finestre);
    EXPECT_EQ(avvio.esegui(), Avvio::Esito::Termina);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Nessuna);
    EXPECT_TRUE(finestre.chiamate.isEmpty());
}

TEST(Avvio, SameDatabaseServesTheCommonArchives) {
    AmbienteShell a;
    a.database.crea("qSYS", {"sistema"}, true);
    // One database plays both roles, so it needs the tables of both the common and the company
    // archives.
    a.database.crea("QAZI001", {"comune", "azienda"}, true);
    a.impostazioniComplete("QAZI001", "QAZI001");
    FinestreScriptate finestre;
    Avvio avvio(a.stato, finestre);
    ASSERT_EQ(avvio.esegui(), Avvio::Esito::Pronto);
    EXPECT_FALSE(a.stato.connessioni.comuneSeparato());
    Db& comune = a.stato.connessioni.comune();
    // The very same connection object, not a second one to the same database.
    EXPECT_EQ(&comune, &a.stato.connessioni.azienda());
    EXPECT_GE(comune.scalare("SELECT COUNT(*) FROM CA_UM").valore->toInt(), 1);
}

TEST(Avvio, NamesDifferingInCaseOpenTwoConnections) {
    AmbienteShell a;
    a.database.crea("qSYS", {"sistema"}, true);
    // Each database holds one set of tables, so the CA_UM query below works only on "qazi001".
    // Names compared without regard to case would send it to the company database, which lacks
    // that table.
    a.database.crea("QAZI001", {"azienda"}, true);
    a.database.crea("qazi001", {"comune"}, true);
    a.impostazioniComplete("QAZI001", "qazi001");
    FinestreScriptate finestre;
    Avvio avvio(a.stato, finestre);
    ASSERT_EQ(avvio.esegui(), Avvio::Esito::Pronto);
    EXPECT_TRUE(a.stato.connessioni.comuneSeparato());
    EXPECT_TRUE(a.stato.connessioni.comune().aperta());
    EXPECT_GE(a.stato.connessioni.comune().scalare("SELECT COUNT(*) FROM CA_UM").valore->toInt(),
              1);
}

TEST(Avvio, SystemDatabaseMissingAsksForConnectionAgain) {
    AmbienteShell a;
    a.database.crea("QAZI001", {"azienda"}, true);
    a.database.crea("QCOMUNE", {"comune"}, true);
    a.impostazioniComplete();
    FinestreScriptate finestre;
    // Creates the missing system database while the window is up, so the second attempt succeeds
    // after one message and one call.
    finestre.parConn = [&a](StatoSuite&) {
        a.database.crea("qSYS", {"sistema"}, true);
        return true;
    };
    Avvio avvio(a.stato, finestre);
    ASSERT_EQ(avvio.esegui(), Avvio::Esito::Pronto);
    EXPECT_EQ(finestre.chiamate, QStringList({"Par_Conn"}));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList({QString::fromUtf8("La connessione con il Data Base non è avvenuta. "
                                             "Controllare il nome del Server Impostato")}));
}

TEST_F(AvvioAziendaDemo, UnknownCompanyKeepsTheOldPanelText) {
    a.scrivi("Azienda_Sel", "XYZ");
    // Seeded to show that a failed lookup leaves this text alone. The panel then joins the new
    // code with the old description, as "Azienda:XYZ - Vecchia".
    a.stato.Testo_Azienda = "Vecchia";
    Avvio avvio(a.stato, finestre);
    // A company that cannot be found is reported but does not stop start-up.
    ASSERT_EQ(avvio.esegui(), Avvio::Esito::Pronto);
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList({"La Azienda <XYZ> indicata nei parametri non esite"}));
    EXPECT_EQ(testoPannelloPrincipale(a.stato), "Azienda:XYZ - Vecchia");
}

TEST_F(AvvioAziendaDemo, CompanyChangeRetriesAtMostThreeTimesOnUnexpectedErrors) {
    Avvio avvio(a.stato, finestre);
    ASSERT_EQ(avvio.esegui(), Avvio::Esito::Pronto);

    // A company database that is not a database: an unexpected error at every opening.
    QFile rotto(a.database.cartella() + "/ROTTO.sqlite");
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    // These bytes carry no SQLite header, so the file exists but cannot be read as a database.
    // This is a different case from a missing one.
    rotto.write(QByteArray(4096, 'x'));
    rotto.close();
    // Chooses the broken database every time and never gives up, so the limit on attempts is the
    // only thing that ends the loop.
    finestre.sceAzi = [this](StatoSuite&) {
        a.scrivi("Nome_Db_Azienda", "ROTTO");
        return true;
    };
    // Clears the earlier messages so that the three counted below belong to the company change.
    a.dialoghi.svuota();
    // After the third error the change still returns Pronto, with no company connection open.
    // Callers cannot take Pronto as proof that one is.
    EXPECT_EQ(avvio.cambiaAzienda(), Avvio::Esito::Pronto);
    EXPECT_FALSE(a.stato.connessioni.azienda().aperta());
    ASSERT_EQ(a.dialoghi.voci().size(), 3);
    for (const auto& voce : a.dialoghi.voci())
        EXPECT_TRUE(voce.testo.startsWith(QString::fromUtf8(
            "Si è verificato il seguente errore alla riga 100 nella Sub Apri_Data_Base_Q :\n\r")))
            << voce.testo.toStdString();
}

TEST_F(MenuAziendaDemo, ExitAnsweredNoLeavesTheWindowOpen) {
    ParametriCondivisi parametri;
    Q_QxMenu menu(a.stato, parametri, finestre);
    ASSERT_EQ(menu.avvia(), Avvio::Esito::Pronto);
    // The window has to be shown, otherwise the visibility checks below would prove nothing.
    menu.show();
    EXPECT_EQ(menu.windowTitle(),
              "Suite di programmi per il mondo di q/ Versione 02.18.06 - q/lutem 03.03.07 del "
              "20/02/2019");
    EXPECT_TRUE(menu.findChild<QLabel*>("pannello")
                    ->text()
                    .startsWith("Azienda:001 - Cantina Demo S.r.l. - DBServer:"));

    auto* uscita = menu.findChild<QAction*>("Uscita");
    ASSERT_NE(uscita, nullptr);
    // The question is asked while the action runs, so its answer must be queued before the
    // trigger.
    a.dialoghi.rispondi(false);
    uscita->trigger();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(a.stato.connessioni.azienda().aperta());
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo, "Confermi l'Uscita da q/lutem ?");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Conferma");

    // The same action with a yes hides the menu and closes both the company and the common
    // connection.
    a.dialoghi.rispondi(true);
    uscita->trigger();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(a.stato.connessioni.azienda().aperta());
    EXPECT_FALSE(a.stato.connessioni.comune().aperta());
}

TEST_F(MenuAziendaDemo, CompanyChangeEndedFromTheChoiceEndsTheProgram) {
    ParametriCondivisi parametri;
    Q_QxMenu menu(a.stato, parametri, finestre);
    ASSERT_EQ(menu.avvia(), Avvio::Esito::Pronto);
    bool terminato = false;
    QObject::connect(&menu, &Q_QxMenu::programmaTerminato, [&] { terminato = true; });
    // Replaced once the menu is running, so the refusal meets the company change and not the
    // start-up.
    finestre.sceAzi = [](StatoSuite&) {
        return false;
    };
    menu.findChild<QAction*>("M_Sce_Azi")->trigger();
    EXPECT_TRUE(terminato);
    // The previous company is not kept open when the choice is refused.
    EXPECT_FALSE(a.stato.connessioni.azienda().aperta());
}

TEST_F(MenuAziendaDemo, AWindowAsksTheCompanyChangeByNameAsTheMenuItemMakesIt) {
    ParametriCondivisi parametri;
    Q_QxMenu menu(a.stato, parametri, finestre);
    ASSERT_EQ(menu.avvia(), Avvio::Esito::Pronto);
    // Starts the record afresh so that it holds just the calls made by the company change.
    finestre.chiamate.clear();
    bool terminato = false;
    QObject::connect(&menu, &Q_QxMenu::programmaTerminato, [&] { terminato = true; });
    ApriFinestre& apertura = menu.finestre();
    ASSERT_TRUE(apertura.registrata(kFinestraCambioAzienda));
    // Blanked so that the title found afterwards can only have been written by the change itself.
    menu.setWindowTitle(QString());
    // The name is registered, yet the opening gives no value, because an action stands behind it
    // and not a window with a reply. An empty optional is no sign of failure here.
    EXPECT_FALSE(apertura.apriModale(kFinestraCambioAzienda, Apertura{}).has_value());
    EXPECT_EQ(finestre.chiamate, QStringList{"Sce_Azi"});
    EXPECT_TRUE(a.stato.connessioni.azienda().aperta());
    EXPECT_EQ(menu.windowTitle(), titoloPrincipale(a.stato));
    EXPECT_FALSE(terminato);

    finestre.sceAzi = [](StatoSuite&) {
        return false;
    };
    // The result is ignored, since the refusal shows in the signal and in the closed connection.
    apertura.apriModale(kFinestraCambioAzienda, Apertura{});
    EXPECT_TRUE(terminato);
    EXPECT_FALSE(a.stato.connessioni.azienda().aperta());
}
