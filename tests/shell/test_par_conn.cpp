#include "support/AmbienteShell.h"

#include "shell/Par_Conn.h"
#include "shell/Sce_Azi.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

template <typename T> T* campo(QWidget& w, const char* nome) {
    T* c = w.findChild<T*>(nome);
    EXPECT_NE(c, nullptr) << nome;
    return c;
}

QByteArray contenuto(const QString& file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(Par_Conn, MissingTypeSelectsSqlServerLogin) {
    AmbienteShell a;
    Par_Conn w(a.stato);
    EXPECT_TRUE(campo<QRadioButton>(w, "optSSAuth")->isChecked());
    EXPECT_TRUE(campo<QLineEdit>(w, "txtUserName")->isEnabled());
}

TEST(Par_Conn, WindowsLoginEmptiesUserAndSavesTypeZero) {
    AmbienteShell a;
    a.database.crea("qSYS", {"sistema"});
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
    EXPECT_FALSE(a.stato.connessioni.terza().aperta());
}

TEST(Par_Conn, BlankServerIsRefused) {
    AmbienteShell a;
    Par_Conn w(a.stato);
    w.show();
    campo<QLineEdit>(w, "txtServerName")->setText("   ");
    campo<QPushButton>(w, "CmdOK")->click();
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
    EXPECT_FALSE(contenuto(a.stato.fileImpostazioni).contains("Segreta99"));
    EXPECT_EQ(a.cassaforte.reveal(a.leggi("PassWord")), "Segreta99");
    EXPECT_EQ(a.leggi("Tipo_Connessione"), "1");

    Par_Conn riaperta(a.stato);
    EXPECT_EQ(campo<QLineEdit>(riaperta, "txtPassword")->text(), "Segreta99");
}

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
    EXPECT_EQ(a.stato.parametri.Azienda_Sel, "");
    w.accept();
    EXPECT_EQ(a.leggi("Azienda_Sel"), lista->itemText(0).section(u' ', 0, 0));
    EXPECT_EQ(a.leggi("Nome_Db_Azienda"), "QAZI001");
}

TEST(Sce_Azi, CompanyWithoutDetailsOrCommonNameKeepsWhatItHas) {
    AmbienteShell a;
    a.database.creaAziendaDemo();
    a.impostazioniComplete();
    {
        Db sistema = a.database.apri("qSYS");
        sistema.esegui("INSERT INTO TS_AZIENDE (cod_azienda, des_azienda, des_database) "
                       "VALUES ('002', 'Seconda', 'QAZI001')");
    }
    a.scrivi("Azienda_Sel", "002");
    a.stato.parametri.Nome_Db_Comune = "QCOMUNE";
    Sce_Azi w(a.stato);
    for (const char* etichetta : {"R_S(0)", "R_S(1)", "R_S(2)"})
        EXPECT_EQ(campo<QLabel>(w, etichetta)->text(), "") << etichetta;
    w.accept();
    EXPECT_EQ(a.leggi("Azienda_Sel"), "002");
    EXPECT_EQ(a.leggi("Nome_Db_Comune"), "QCOMUNE");
    EXPECT_EQ(a.stato.Testo_Azienda, "Seconda");
    // Only the set-up's question on the suite's document types, which the demo lacks.
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Creazione Tipi Documento");
}
