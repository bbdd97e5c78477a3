/*
 * Drives the two start-up dialogs, Par_Conn for the connection parameters and Sce_Azi for the
 * choice of company, through their real widgets. Each test builds an AmbienteShell, prepares
 * databases and settings in it, and only then constructs the dialog on a.stato, because the
 * dialogs load their fields during construction. Widgets are reached by name with campo, and the
 * outcome is read from three places: the stored settings (a.leggi), the messages recorded in
 * a.dialoghi, and terminaProgramma(), which tells whether the program must end. Several cases pin
 * down how OK, the close box and Esc differ.
 */
#include "support/AmbienteShell.h"
#include "support/CampoPerNome.h"

#include "shell/Par_Conn.h"
#include "shell/Sce_Azi.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array, so a check that some text is absent also
// holds when there is no file. The callers therefore also read saved values back with leggi.
QByteArray contenuto(const QString& file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The texts a label showed on the screen, in order.
class TestiDipinti : public QObject {
public:
    // The label must be alive here. Declare this object after the window that owns the label, so
    // that it is destroyed first; QObject then takes the filter off by itself.
    explicit TestiDipinti(QLabel* etichetta) : etichetta_(etichetta) {
        etichetta_->installEventFilter(this);
    }
    QStringList testi;

protected:
    // The filter runs before the label handles the event, so the text noted is the one about to be
    // painted. A text set and replaced between two paints never gets into the list.
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == etichetta_ && evento->type() == QEvent::Paint)
            testi << etichetta_->text();
        // False passes the event on; true would swallow it and the label would not be painted.
        return false;
    }

private:
    QLabel* etichetta_;
};

} // namespace

// With no Tipo_Connessione stored, the dialog falls back to SQL Server login, which leaves the
// user field open for typing.
TEST(Par_Conn, MissingTypeSelectsSqlServerLogin) {
    AmbienteShell a;
    Par_Conn w(a.stato);
    EXPECT_TRUE(campo<QRadioButton>(w, "optSSAuth")->isChecked());
    EXPECT_TRUE(campo<QLineEdit>(w, "txtUserName")->isEnabled());
}

TEST(Par_Conn, WindowsLoginEmptiesUserAndSavesTypeZero) {
    AmbienteShell a;
    // OK tries the connection to qSYS, so the database has to exist for the window to be accepted.
    a.database.crea("qSYS", {"sistema"});
    // An old user is stored first, so that the empty Nome_Utente read at the end proves it was
    // overwritten and not merely absent.
    a.scrivi("Nome_Utente", "vecchio");
    Par_Conn w(a.stato);
    campo<QLineEdit>(w, "txtServerName")->setText(a.database.server());
    campo<QRadioButton>(w, "optWinNTAuth")->setChecked(true);
    EXPECT_EQ(campo<QLineEdit>(w, "txtUserName")->text(), "");
    EXPECT_FALSE(campo<QLineEdit>(w, "txtPassword")->isEnabled());
    campo<QPushButton>(w, "CmdOK")->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.terminaProgramma());
    EXPECT_EQ(a.leggi("Tipo_Connessione"), "0");
    EXPECT_EQ(a.leggi("Nome_Utente"), "");
    EXPECT_EQ(a.leggi("PassWord"), "");
    EXPECT_EQ(a.leggi("Nome_Server"), a.database.server());
    EXPECT_EQ(a.stato.parametri.Tipo_Connessione, 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    // The connection opened for the test must not outlive the dialog.
    EXPECT_FALSE(a.stato.connessioni.terzaAperta());
}

TEST(Par_Conn, BlankServerIsRefused) {
    AmbienteShell a;
    Par_Conn w(a.stato);
    // A dialog never shown is not visible anyway, so the isVisible check at the end means
    // something only after show().
    w.show();
    // Blanks alone count as no server name.
    campo<QLineEdit>(w, "txtServerName")->setText("   ");
    campo<QPushButton>(w, "CmdOK")->click();
    // ASSERT, not EXPECT: the next lines index the first entry, which would be out of range in an
    // empty list.
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo, "Occorre indicare il nome del server.");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Richiesta Parametri di Connessione");
    EXPECT_TRUE(w.isVisible());
}

TEST(Par_Conn, OkTestsTheSystemDatabaseBeforeAccepting) {
    AmbienteShell a; // no qSYS in the folder
    Par_Conn w(a.stato);
    w.show();
    campo<QLineEdit>(w, "txtServerName")->setText(a.database.server());
    campo<QRadioButton>(w, "optWinNTAuth")->setChecked(true);
    campo<QPushButton>(w, "CmdOK")->click();
    EXPECT_TRUE(w.isVisible());
    // One message, the opener's: the dialog adds none of its own when the connection fails.
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith("La connessione con il Data Base"));
    EXPECT_EQ(a.leggi("Nome_Server"), ""); // nothing saved yet
}

TEST(Par_Conn, SqlLoginPasswordIsSavedProtected) {
    AmbienteShell a;
    a.database.crea("qSYS", {"sistema"});
    Par_Conn w(a.stato);
    campo<QLineEdit>(w, "txtServerName")->setText(a.database.server());
    campo<QLineEdit>(w, "txtUserName")->setText("qlutem");
    campo<QLineEdit>(w, "txtPassword")->setText("Segreta99");
    campo<QPushButton>(w, "CmdOK")->click();
    EXPECT_FALSE(w.terminaProgramma());
    // Looks at the raw bytes of the settings file, since the password must not stand there in
    // clear under any key.
    EXPECT_FALSE(contenuto(a.stato.fileImpostazioni).contains("Segreta99"));
    EXPECT_EQ(a.cassaforte.reveal(a.leggi("PassWord")), "Segreta99");
    EXPECT_EQ(a.leggi("Tipo_Connessione"), "1");

    // A second dialog on the same state shows the round trip: the stored value is turned back into
    // the typed password at loading.
    Par_Conn riaperta(a.stato);
    EXPECT_EQ(campo<QLineEdit>(riaperta, "txtPassword")->text(), "Segreta99");
}

// The key of the vault unusable as it happens on a machine: a folder stands where the key file
// would be created, or the key file is damaged. Neither OK nor the close box saves anything.
TEST(Par_Conn, APasswordThatCannotBeProtectedIsRefusedAndNothingIsSaved) {
    // When cartellaAlPostoDellaChiave is false the key file exists but is damaged; when conOk is
    // false the window is closed with close() instead of the OK button.
    const struct {
        const char* caso;
        bool cartellaAlPostoDellaChiave;
        bool conOk;
    } casi[] = {
        {"key file cannot be created, OK", true, true},
        {"key file cannot be created, close box", true, false},
        {"damaged key file, OK", false, true},
    };
    for (const auto& caso : casi) {
        // A new environment for each case, so that neither the key, the settings nor the recorded
        // messages pass from one case to the next.
        AmbienteShell a;
        a.database.crea("qSYS", {"sistema"});
        const QString chiave = a.cartella.filePath("password.key");
        if (caso.cartellaAlPostoDellaChiave) {
            ASSERT_TRUE(QDir().mkpath(chiave)) << caso.caso;
        } else {
            // The file object ends with this block, which closes it and writes out its five bytes
            // before the dialog can need the key.
            QFile f(chiave);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caso.caso;
            f.write("corta");
        }
        Par_Conn w(a.stato);
        w.show();
        campo<QLineEdit>(w, "txtServerName")->setText(a.database.server());
        campo<QLineEdit>(w, "txtUserName")->setText("qlutem");
        campo<QLineEdit>(w, "txtPassword")->setText("Segreta99");
        if (caso.conOk)
            campo<QPushButton>(w, "CmdOK")->click();
        else
            w.close();
        // qSYS exists, so the connection test on OK raises no message and the single one here
        // comes from the failed protection.
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << caso.caso;
        EXPECT_EQ(a.dialoghi.voci()[0].testo,
                  "Non è possibile proteggere la password sul file delle impostazioni: i "
                  "parametri di connessione non sono stati salvati.")
            << caso.caso;
        EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Avviso) << caso.caso;
        EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Richiesta Parametri di Connessione") << caso.caso;
        EXPECT_TRUE(w.isVisible()) << caso.caso;
        EXPECT_FALSE(w.terminaProgramma()) << caso.caso;
        // The refusal comes before any writing: server and user, which need no protection, are not
        // saved either.
        EXPECT_FALSE(QFile::exists(a.stato.fileImpostazioni)) << caso.caso;

        // Windows login needs no password: it is saved and the window closes.
        campo<QRadioButton>(w, "optWinNTAuth")->setChecked(true);
        // The same window that has just refused to close now closes, so a refusal leaves it
        // usable.
        w.close();
        EXPECT_FALSE(w.isVisible()) << caso.caso;
        EXPECT_EQ(a.leggi("Tipo_Connessione"), "0") << caso.caso;
        EXPECT_EQ(a.leggi("Nome_Server"), a.database.server()) << caso.caso;
        EXPECT_FALSE(contenuto(a.stato.fileImpostazioni).contains("Segreta99")) << caso.caso;
    }
}

// Server and user are filled but the password is empty, which is enough to count as incomplete
// with SQL Server login.
TEST(Par_Conn, ClosedIncompleteEndsTheProgramWithoutSaving) {
    AmbienteShell a;
    Par_Conn w(a.stato);
    w.show();
    campo<QLineEdit>(w, "txtServerName")->setText("SRV");
    campo<QLineEdit>(w, "txtUserName")->setText("qlutem");
    w.reject();
    EXPECT_TRUE(w.terminaProgramma());
    EXPECT_FALSE(QFile::exists(a.stato.fileImpostazioni));
}

TEST(Sce_Azi, ListsCompaniesAndRecordsTheChoiceOnClosing) {
    AmbienteShell a;
    a.database.creaAziendaDemo();
    a.impostazioniComplete("", "");
    // The stored code selects the line at loading: "001" brings up "001 - Cantina Demo S.r.l." and
    // fills the detail labels without a click.
    a.scrivi("Azienda_Sel", "001");
    Sce_Azi w(a.stato);
    auto* lista = campo<QComboBox>(w, "Azienda_Sel");
    ASSERT_GE(lista->count(), 1);
    EXPECT_EQ(lista->currentText(), "001 - Cantina Demo S.r.l.");
    EXPECT_EQ(campo<QLabel>(w, "R_S(0)")->text(), "Cantina Demo S.r.l.");
    EXPECT_EQ(campo<QLabel>(w, "R_S(2)")->text(), "12051 Alba (CN)");
    w.reject(); // the close box confirms as OK does
    EXPECT_FALSE(w.terminaProgramma());
    EXPECT_EQ(a.leggi("Nome_Db_Azienda"), "QAZI001");
    EXPECT_EQ(a.leggi("Nome_Db_Comune"), "QCOMUNE");
    EXPECT_EQ(a.stato.Testo_Azienda, "Cantina Demo S.r.l.");
}

// Unlike the close box, which confirms the choice, this button blanks the company code and both
// database names and ends the program.
TEST(Sce_Azi, CloseProgramForgetsTheCompany) {
    AmbienteShell a;
    a.database.creaAziendaDemo();
    a.impostazioniComplete();
    Sce_Azi w(a.stato);
    campo<QPushButton>(w, "Cmd_Close")->click();
    EXPECT_TRUE(w.terminaProgramma());
    EXPECT_EQ(a.leggi("Azienda_Sel"), "");
    EXPECT_EQ(a.leggi("Nome_Db_Azienda"), "");
    EXPECT_EQ(a.leggi("Nome_Db_Comune"), "");
}

// The connection itself works, hence no message, but the empty password still makes the parameters
// incomplete: the window closes, nothing is saved and the program ends.
TEST(Par_Conn, SqlLoginWithEmptyPasswordEndsTheProgramAfterASuccessfulTest) {
    AmbienteShell a;
    a.database.crea("qSYS", {"sistema"});
    Par_Conn w(a.stato);
    w.show();
    campo<QLineEdit>(w, "txtServerName")->setText(a.database.server());
    campo<QLineEdit>(w, "txtUserName")->setText("qlutem");
    campo<QPushButton>(w, "CmdOK")->click();
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.terminaProgramma());
    EXPECT_FALSE(QFile::exists(a.stato.fileImpostazioni));
}

TEST(Par_Conn, CloseBoxWithCompleteFieldsSavesThemUntested) {
    AmbienteShell a; // no qSYS: nothing is tested on closing
    Par_Conn w(a.stato);
    w.show();
    campo<QLineEdit>(w, "txtServerName")->setText(" SRV01 ");
    campo<QLineEdit>(w, "txtUserName")->setText("qlutem");
    campo<QLineEdit>(w, "txtPassword")->setText("pw");
    w.close();
    EXPECT_FALSE(w.terminaProgramma());
    // Without qSYS a connection test would have left a message, so the empty list proves that none
    // was made.
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(a.leggi("Nome_Server"), "SRV01"); // the settings file drops the outer blanks
    EXPECT_EQ(a.leggi("Tipo_Connessione"), "1");
    EXPECT_EQ(a.cassaforte.reveal(a.leggi("PassWord")), "pw");
}

TEST(Par_Conn, ServerFieldShowsItsHelpWhileItHasTheFocus) {
    AmbienteShell a;
    Par_Conn w(a.stato);
    auto* server = campo<QLineEdit>(w, "txtServerName");
    auto* pannello = campo<QLabel>(w, "pannello");
    // The focus events are sent by hand, so the result does not depend on the window being shown
    // or active. sendEvent delivers at once and does not take ownership, so they can live on the
    // stack.
    QFocusEvent entra(QEvent::FocusIn);
    QApplication::sendEvent(server, &entra);
    EXPECT_EQ(pannello->text(), "Digitare il nome del Server/Istanza");
    EXPECT_EQ(server->palette().color(QPalette::Base), QColor(255, 255, 0));
    QFocusEvent esce(QEvent::FocusOut);
    QApplication::sendEvent(server, &esce);
    EXPECT_EQ(pannello->text(), "");
    EXPECT_EQ(server->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST(Sce_Azi, WithoutAStoredCompanyConfirmingTakesTheCurrentLine) {
    AmbienteShell a;
    a.database.creaAziendaDemo();
    a.impostazioniComplete("", "");
    a.scrivi("Azienda_Sel", "");
    Sce_Azi w(a.stato);
    auto* lista = campo<QComboBox>(w, "Azienda_Sel");
    ASSERT_GE(lista->count(), 1);
    EXPECT_EQ(lista->currentIndex(), 0);
    EXPECT_EQ(campo<QLabel>(w, "R_S(0)")->text(), ""); // nothing shown until a click
    // The list stands on its first line, yet that is not taken as a choice until the window is
    // confirmed.
    EXPECT_EQ(a.stato.parametri.Azienda_Sel, "");
    w.accept();
    // The code is the part before the first blank: "001 - Cantina Demo S.r.l." gives "001".
    EXPECT_EQ(a.leggi("Azienda_Sel"), lista->itemText(0).section(u' ', 0, 0));
    EXPECT_EQ(a.leggi("Nome_Db_Azienda"), "QAZI001");
}

TEST(Sce_Azi, CompanyWithoutDetailsOrCommonNameKeepsWhatItHas) {
    AmbienteShell a;
    a.database.creaAziendaDemo();
    a.impostazioniComplete();
    {
        // The inner block ends this object's life before the dialog is built on the same database.
        Db sistema = a.database.apri("qSYS");
        // The row names no common database and no details. It points to QAZI001, the demo
        // company's database.
        sistema.esegui("INSERT INTO TS_AZIENDE (cod_azienda, des_azienda, des_database) "
                       "VALUES ('002', 'Seconda', 'QAZI001')");
    }
    a.scrivi("Azienda_Sel", "002");
    // Set in memory because the new row has no value for it; confirming must write this one and
    // not a blank.
    a.stato.parametri.Nome_Db_Comune = "QCOMUNE";
    Sce_Azi w(a.stato);
    for (const char* etichetta : {"R_S(0)", "R_S(1)", "R_S(2)"})
        EXPECT_EQ(campo<QLabel>(w, etichetta)->text(), "") << etichetta;
    w.accept();
    EXPECT_EQ(a.leggi("Azienda_Sel"), "002");
    EXPECT_EQ(a.leggi("Nome_Db_Comune"), "QCOMUNE");
    // The description reaches Testo_Azienda even though the R_S labels stay blank.
    EXPECT_EQ(a.stato.Testo_Azienda, "Seconda");
    // Only the set-up's question on the suite's document types, which the demo lacks.
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Creazione Tipi Documento");
}

TEST(Par_Conn, WindowsLoginAtLoadShowsTheStoredUserDisabled) {
    AmbienteShell a;
    a.scrivi("Nome_Server", "SRV01");
    a.scrivi("Tipo_Connessione", "0");
    a.scrivi("Nome_Utente", "sa");
    a.scrivi("PassWord", a.cassaforte.protect("Segreta99"));
    Par_Conn w(a.stato);
    EXPECT_TRUE(campo<QRadioButton>(w, "optWinNTAuth")->isChecked());
    // Asked for as QWidget because the names cover both line edits and labels.
    for (const char* nome : {"txtUserName", "txtPassword", "lblUserName", "lblPassword"})
        EXPECT_FALSE(campo<QWidget>(w, nome)->isEnabled()) << nome;
    // At loading the stored values stay visible though disabled; it is the switch to Windows login
    // by the user that empties the name.
    EXPECT_EQ(campo<QLineEdit>(w, "txtUserName")->text(), "sa");
    EXPECT_EQ(campo<QLineEdit>(w, "txtPassword")->text(), "Segreta99");

    // The stored user comes back with SQL Server login; Windows login still saves none.
    campo<QRadioButton>(w, "optSSAuth")->setChecked(true);
    EXPECT_TRUE(campo<QLineEdit>(w, "txtUserName")->isEnabled());
    EXPECT_EQ(campo<QLineEdit>(w, "txtUserName")->text(), "sa");
    // setChecked signals only a change, so the way back through optSSAuth is what makes this a
    // real switch.
    campo<QRadioButton>(w, "optWinNTAuth")->setChecked(true);
    w.show();
    w.close();
    EXPECT_FALSE(w.terminaProgramma());
    EXPECT_EQ(a.leggi("Tipo_Connessione"), "0");
    EXPECT_EQ(a.leggi("Nome_Utente"), "");
    EXPECT_EQ(a.leggi("PassWord"), "");
}

TEST(Par_Conn, WaitTextIsOnTheScreenBeforeTheConnectionTest) {
    AmbienteShell a; // no qSYS: the test fails and the window stays open
    Par_Conn w(a.stato);
    w.show();
    // Painting starts only once the window is exposed; without the wait the filter could miss the
    // text.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    TestiDipinti dipinti(campo<QLabel>(w, "pannello"));
    campo<QLineEdit>(w, "txtServerName")->setText(a.database.server());
    campo<QRadioButton>(w, "optWinNTAuth")->setChecked(true);
    campo<QPushButton>(w, "CmdOK")->click();
    ASSERT_EQ(a.dialoghi.voci().size(), 1); // the opener's message
    // click() returns when its handler has ended and no events are processed afterwards, so the
    // text can be in the list only if it was painted while the handler was running.
    EXPECT_TRUE(dipinti.testi.contains("Connessione in corso. Attendere Prego"));
    EXPECT_EQ(campo<QLabel>(w, "pannello")->text(), "");
}

// Esc is no button of these windows: it neither confirms nor ends anything.
TEST(Par_Conn, EscapeInAnIncompleteWindowDoesNothing) {
    AmbienteShell a;
    Par_Conn w(a.stato);
    w.show();
    campo<QLineEdit>(w, "txtServerName")->setText("SRV");
    // Esc goes to the field and then straight to the window. QDialog by default turns it into
    // reject(), which with these incomplete fields would end the program.
    QTest::keyClick(campo<QLineEdit>(w, "txtServerName"), Qt::Key_Escape);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.terminaProgramma());
    EXPECT_FALSE(QFile::exists(a.stato.fileImpostazioni));
}

TEST(Sce_Azi, EscapeNeitherConfirmsNorRunsTheSetUp) {
    AmbienteShell a;
    a.database.creaAziendaDemo();
    a.impostazioniComplete("", "");
    Sce_Azi w(a.stato);
    w.show();
    QTest::keyClick(campo<QComboBox>(w, "Azienda_Sel"), Qt::Key_Escape);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // the set-up would ask about the document types
    EXPECT_EQ(a.leggi("Nome_Db_Azienda"), "");
    // The connection stays open as long as the window does, and closing the window releases it.
    EXPECT_TRUE(a.stato.connessioni.terzaAperta());
    // The answer must be set before close(), which confirms the company and so starts the set-up
    // that asks the question.
    a.dialoghi.rispondi(false);
    w.close();
    EXPECT_FALSE(a.stato.connessioni.terzaAperta());
}

// Both messages come from the constructor: first the opener's, then the one from reading the list.
// The window is still built, with an empty list.
TEST(Sce_Azi, SystemDatabaseNotOpenedIsReportedByTheListReading) {
    AmbienteShell a; // no qSYS in the folder
    a.impostazioniComplete("", "");
    a.scrivi("Azienda_Sel", "");
    Sce_Azi w(a.stato);
    const QStringList testi = a.dialoghi.testi();
    ASSERT_EQ(testi.size(), 2);
    EXPECT_EQ(testi[0], QString::fromUtf8("La connessione con il Data Base non è avvenuta. "
                                          "Controllare il nome del Server Impostato"));
    EXPECT_TRUE(testi[1].startsWith(
        QString::fromUtf8("Si è verificato il seguente errore nella Sub Leggi_Lista_TS_AZIENDE :")))
        << testi[1].toStdString();
    EXPECT_EQ(a.dialoghi.voci()[1].icona, Dialoghi::Icona::Critico);
    EXPECT_EQ(campo<QComboBox>(w, "Azienda_Sel")->count(), 0);
}
