/*
 * Drives the Q_CMDSQL window through clicks, focus changes and its settings file, and checks what
 * it runs, opens, reports and saves. Starting an editor is replaced by a function that records the
 * call in avvii and returns erroreAvvio, while files opened through the desktop are read back from
 * a.desktop. Settings have to be written before apri(), because the window already shows their
 * effect when that call returns. Dialog texts are collected in a.dialoghi, where a test can also
 * prepare a reply.
 */
#include "AmbienteComandi.h"

#include "platform/IniFile.h"
#include "tools/Q_CMDSQL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <cerrno>

namespace {

// One recorded launch. Program and arguments stay apart, so a test can tell a file name containing
// blanks from several arguments.
struct Avvio {
    QString programma;
    QStringList argomenti;
};

class FinestraComandi : public testing::Test {
protected:
    AmbienteComandi a;
    // Built on the settings file of a, so it must stay declared after a: members are initialised
    // in declaration order. The same object later reads what the window wrote.
    IniFile ini{a.stato.fileImpostazioni};
    QList<Avvio> avvii;
    // Result the recorded launch gives back; 0 means that it succeeded. The launcher reads it at
    // each call, so a test may change it while the window is open.
    int erroreAvvio = 0;
    // Declared last and therefore destroyed first, while the environment and the launch list that
    // the window refers to still exist.
    std::unique_ptr<Q_CMDSQL> finestra;

    // May be called again within a test: the new window is complete before the assignment destroys
    // the previous one.
    void apri() {
        finestra = std::make_unique<Q_CMDSQL>(a.contesto(),
                                              [this](const QString& p, const QStringList& arg) {
                                                  avvii.append({p, arg});
                                                  return erroreAvvio;
                                              });
        // The unique_ptr owns the window. Deletion on close would free it a second time, and would
        // also break tests that read its fields after CmdExit.
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void impostaCartella() {
        ini.write(QStringLiteral("AMBIENTE"), QStringLiteral("Path_C_Sql"), a.cartella());
        ini.write(QStringLiteral("AMBIENTE"), QStringLiteral("Est_File_Sql"),
                  QStringLiteral(".SQL"));
        ini.write(QStringLiteral("AMBIENTE"), QStringLiteral("Editor_Testi"),
                  QStringLiteral("/usr/bin/editor"));
    }
    template <typename T> T* c(const char* nome) {
        T* w = finestra->findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
};

TEST_F(FinestraComandi, CaricaCartellaElencaFileESceglieIlNome) {
    impostaCartella();
    a.copiaFixture(QStringLiteral("doppi.sql"));
    a.scrivi(QStringLiteral("ALTRO.SQL"), {QStringLiteral("SELECT 1")});
    // The extension differs from the configured .SQL, so this file must stay out of the list.
    a.scrivi(QStringLiteral("nota.txt"), {QStringLiteral("SELECT 1")});
    apri();
    EXPECT_FALSE(c<QGroupBox>("Frame6")->isEnabled());
    EXPECT_FALSE(c<QCheckBox>("Mod_Par")->isChecked());
    auto* lista = c<QComboBox>("Lista_Cmd");
    QStringList voci;
    for (int i = 0; i < lista->count(); ++i)
        voci << lista->itemText(i);
    // Three entries: an empty first one and the two SQL files. doppi.sql is listed although the
    // setting is .SQL, so letter case does not matter; the order of the two files is left open.
    EXPECT_EQ(voci.size(), 3);
    EXPECT_EQ(voci.at(0), QString());
    EXPECT_TRUE(voci.contains("doppi.sql") && voci.contains("ALTRO.SQL"));
    EXPECT_EQ(finestra->percorsoEditor(), QStringLiteral("/usr/bin/editor"));

    lista->setCurrentIndex(voci.indexOf("doppi.sql"));
    // setCurrentIndex does not emit textActivated, which Qt reserves for a choice made by the
    // user, so the signal is sent by hand.
    emit lista->textActivated(QStringLiteral("doppi.sql"));
    EXPECT_EQ(c<QLineEdit>("Nome_Testo")->text(), QStringLiteral("doppi.sql"));
}

TEST_F(FinestraComandi, SenzaCartellaApreIParametriEScriveAllUscita) {
    const QTemporaryDir programma;
    // The default SQL folder is created below this path. The variable belongs to the whole
    // process, so it is removed as soon as the window is open and cannot reach later tests.
    qputenv("QLUTEM_HOME", programma.path().toUtf8());
    apri();
    qunsetenv("QLUTEM_HOME");
    EXPECT_TRUE(c<QCheckBox>("Mod_Par")->isChecked());
    EXPECT_TRUE(c<QGroupBox>("Frame6")->isEnabled());
    EXPECT_TRUE(QDir(programma.path() + "/SQL").exists());
    EXPECT_EQ(c<QLineEdit>("Est_File")->text(), QStringLiteral(".SQL"));
    EXPECT_TRUE(finestra->percorsoEditor().isEmpty()); // the desktop's program for text files
    // The defaults are only on screen at this point; the settings file receives them when CmdExit
    // is clicked.
    EXPECT_TRUE(ini.read("AMBIENTE", "Path_C_Sql", QString()).isEmpty());
    QTest::mouseClick(c<QPushButton>("CmdExit"), Qt::LeftButton);
    EXPECT_EQ(ini.read("AMBIENTE", "Path_C_Sql", QString()), c<QLineEdit>("Path_File")->text());
    EXPECT_EQ(ini.read("AMBIENTE", "Est_File_Sql", QString()), QStringLiteral(".SQL"));
}

TEST_F(FinestraComandi, OkEsegueIlFileEMantieneIlDatabase) {
    impostaCartella();
    a.copiaFixture(QStringLiteral("directive.sql"));
    a.copiaFixture(QStringLiteral("senza_direttiva.sql"));
    apri();
    auto* nome = c<QLineEdit>("Nome_Testo");
    nome->setText(QStringLiteral("directive.sql"));
    // The reply has to be ready before the click, because the click is handled completely before
    // mouseClick returns.
    a.dialoghi.rispondi(true);
    QTest::mouseClick(c<QPushButton>("Cmd_Ok"), Qt::LeftButton);
    nome->setText(QStringLiteral("senza_direttiva.sql"));
    a.dialoghi.rispondi(true);
    QTest::mouseClick(c<QPushButton>("Cmd_Ok"), Qt::LeftButton);
    // Both files run in the same window. The text of the second must follow that of the first in
    // QCOMUNE, which shows that the database in use survives from one run to the next.
    EXPECT_EQ(a.testi("QCOMUNE"), (QStringList{"comune", "senza direttiva"}));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    // The list is not read again by a run.
    EXPECT_GE(c<QComboBox>("Lista_Cmd")->findText(QStringLiteral("directive.sql")), 0);
}

TEST_F(FinestraComandi, EditorAvviatoConListaDiArgomenti) {
    impostaCartella();
    apri();
    auto* nome = c<QLineEdit>("Nome_Testo");
    // The name is still empty, so the click ends in a message and nothing is launched.
    QTest::mouseClick(c<QPushButton>("Cmd_Edit"), Qt::LeftButton);
    EXPECT_TRUE(avvii.isEmpty());
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Occorre indicare il nome del file da modificare/creare"});
    // Blanks and a semicolon must not split the name: it is expected as a single argument,
    // appended to the folder, which already ends with a separator.
    nome->setText(QStringLiteral("nuovo file; rm -rf.sql"));
    QTest::mouseClick(c<QPushButton>("Cmd_Edit"), Qt::LeftButton);
    ASSERT_EQ(avvii.size(), 1);
    EXPECT_EQ(avvii.at(0).programma, QStringLiteral("/usr/bin/editor"));
    EXPECT_EQ(avvii.at(0).argomenti, QStringList{a.cartella() + "nuovo file; rm -rf.sql"});

    // The number returned by the launcher appears in the message, and the failure opens the
    // parameters as if Mod_Par had been ticked.
    erroreAvvio = 2;
    QTest::mouseClick(c<QPushButton>("Cmd_Edit"), Qt::LeftButton);
    EXPECT_EQ(a.dialoghi.testi().back(), QStringLiteral("Si è verificato l'errore 2 in Cmd_Edit"));
    EXPECT_TRUE(c<QCheckBox>("Mod_Par")->isChecked());
    EXPECT_TRUE(c<QGroupBox>("Frame6")->isEnabled());
}

// With no editor configured, the file is opened by the desktop's program for text files; a
// new name is first made an empty file, an existing one is left as it is.
TEST_F(FinestraComandi, SenzaEditorIlFileSiApreDalDesktop) {
    ini.write(QStringLiteral("AMBIENTE"), QStringLiteral("Path_C_Sql"), a.cartella());
    a.scrivi(QStringLiteral("esistente.sql"), {QStringLiteral("SELECT 1")});
    apri();
    auto* nome = c<QLineEdit>("Nome_Testo");
    for (const QString file : {"nuovo file.sql", "esistente.sql"}) {
        nome->setText(file);
        QTest::mouseClick(c<QPushButton>("Cmd_Edit"), Qt::LeftButton);
    }
    EXPECT_TRUE(avvii.isEmpty());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    ASSERT_EQ(a.desktop.aperti.size(), 2);
    EXPECT_EQ(a.desktop.aperti.at(0), QUrl::fromLocalFile(a.cartella() + "nuovo file.sql"));
    EXPECT_EQ(a.desktop.aperti.at(1), QUrl::fromLocalFile(a.cartella() + "esistente.sql"));
    QFile nuovo(a.cartella() + "nuovo file.sql");
    ASSERT_TRUE(nuovo.open(QIODevice::ReadOnly));
    EXPECT_EQ(nuovo.size(), 0);
    QFile esistente(a.cartella() + "esistente.sql");
    ASSERT_TRUE(esistente.open(QIODevice::ReadOnly));
    // The text is still there with the CRLF line end it was written with, so opening the file did
    // not truncate it.
    EXPECT_EQ(esistente.readAll(), QByteArray("SELECT 1\r\n"));

    // No program for the file: the error of Cmd_Edit, and the parameters open.
    a.desktop.riesce = false;
    // The field still holds esistente.sql from the loop, so it is the opening that fails here, not
    // the creation of a file.
    QTest::mouseClick(c<QPushButton>("Cmd_Edit"), Qt::LeftButton);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    // The error number is not fixed for this case, so only the text around it is compared.
    EXPECT_TRUE(a.dialoghi.testi().back().startsWith(QStringLiteral("Si è verificato l'errore ")));
    EXPECT_TRUE(a.dialoghi.testi().back().endsWith(QStringLiteral(" in Cmd_Edit")));
    EXPECT_TRUE(c<QCheckBox>("Mod_Par")->isChecked());
}

// A folder that does not exist, or a file in place of the folder: the file cannot be made, and
// the desktop is not asked.
TEST_F(FinestraComandi, SenzaEditorECartellaInesistenteErroreDelSistema) {
    a.scrivi(QStringLiteral("file.txt"), {QStringLiteral("testo")});
    // The trailing slash makes each entry a folder. With file.txt/ the path becomes
    // file.txt/nuovo.sql, which passes through a regular file and gives ENOTDIR, while the absent
    // folder gives ENOENT.
    const std::pair<QString, int> casi[] = {{QStringLiteral("manca/"), ENOENT},
                                            {QStringLiteral("file.txt/"), ENOTDIR}};
    for (const auto& [cartella, numero] : casi) {
        ini.write(QStringLiteral("AMBIENTE"), QStringLiteral("Path_C_Sql"),
                  a.cartella() + cartella);
        apri();
        // Drops the message of the previous round and any raised while opening, since the whole
        // list is compared below.
        a.dialoghi.svuota();
        c<QLineEdit>("Nome_Testo")->setText(QStringLiteral("nuovo.sql"));
        QTest::mouseClick(c<QPushButton>("Cmd_Edit"), Qt::LeftButton);
        EXPECT_TRUE(a.desktop.aperti.isEmpty());
        EXPECT_EQ(
            a.dialoghi.testi(),
            QStringList{QStringLiteral("Si è verificato l'errore %1 in Cmd_Edit").arg(numero)});
    }
}

TEST_F(FinestraComandi, NomeCortoEdEstensioneSenzaPuntoRifiutati) {
    impostaCartella();
    apri();
    finestra->show();
    // The checks run when a field loses focus, and Qt delivers focus changes only in an active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    auto* nome = c<QLineEdit>("Nome_Testo");
    nome->setFocus();
    // Six characters as typed but four once trimmed, so the name is refused only because the
    // blanks are removed before counting.
    nome->setText(QStringLiteral(" a.sq "));
    c<QPushButton>("Cmd_Ok")->setFocus();
    EXPECT_EQ(a.dialoghi.testi().back(),
              QStringLiteral("Il nome del file deve essere almeno di 5 caratteri"));
    EXPECT_EQ(nome->text(), QStringLiteral("a.sq"));
    EXPECT_TRUE(nome->hasFocus());
    // Cmd_Edit stays disabled after a refusal, until a valid name is left in the field.
    EXPECT_FALSE(c<QPushButton>("Cmd_Edit")->isEnabled());

    // Exactly five characters, the shortest name accepted.
    nome->setText(QStringLiteral("a.sql"));
    c<QCheckBox>("Mod_Par")->setFocus();
    EXPECT_TRUE(c<QPushButton>("Cmd_Edit")->isEnabled());

    // Opens the parameters first, because a disabled field cannot take the focus.
    QTest::mouseClick(c<QCheckBox>("Mod_Par"), Qt::LeftButton);
    auto* est = c<QLineEdit>("Est_File");
    est->setFocus();
    est->setText(QStringLiteral("sql"));
    c<QPushButton>("Cmd_Salva")->setFocus();
    // The extension is put in capitals even though it is then refused for lacking the point.
    EXPECT_EQ(est->text(), QStringLiteral("SQL"));
    EXPECT_EQ(a.dialoghi.testi().back(),
              QStringLiteral("Il primo carattere della estensione deve essere il Punto (.)"));
    EXPECT_TRUE(est->hasFocus());
}

} // namespace
