/*
 * Drives the Path_Est window on a test database and a temporary program folder, and checks what it
 * shows, what it stores and which messages it raises. A test prepares its Percorsi and any stored
 * rows first and builds the window afterwards, because the editors are filled by the time the
 * constructor returns. Edits go through editors found by object name; the stored keys are then
 * read back from the environment, not from the window. The last test reaches the window through
 * the main menu.
 */
#include "FinestreScriptate.h"
#include "support/AmbienteShell.h"

#include "core/ParametriCondivisi.h"
#include "platform/ProgramFolder.h"
#include "shell/Path_Est.h"
#include "shell/Q_QxMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The index is part of the object name: 3 finds Path_Editor(3). A missing editor is recorded as a
// failure with its index, and null is returned.
QLineEdit* editorPercorso(QWidget& w, int indice) {
    auto* c = w.findChild<QLineEdit*>(QStringLiteral("Path_Editor(%1)").arg(indice));
    EXPECT_NE(c, nullptr) << indice;
    return c;
}

// Keeps the program folder variable set for one test. The destructor body runs before the members
// are destroyed, so the variable is gone before programma deletes its folder. The variable belongs
// to the whole process, so two of these must not overlap.
struct Percorsi {
    AmbienteShell a;
    QTemporaryDir programma;
    Percorsi() {
        qputenv("QLUTEM_HOME", programma.path().toUtf8());
        a.database.crea("qSYS", {"sistema"});
        a.stato.parametri.Nome_Server = a.database.server();
    }
    ~Percorsi() { qunsetenv("QLUTEM_HOME"); }
};

} // namespace

// No outside program is proposed (the desktop opens each file with its default one); the two
// folders are folders of the program folder.
TEST(Path_Est, EmptySettingsShowTheDefaultsAndOkWritesThemAll) {
    Percorsi p;
    const QDir programma(p.programma.path());
    const QString attesi[] = {"", "", "", programma.filePath("img"),
                              programma.filePath("documenti")};
    Path_Est w(p.a.stato);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(editorPercorso(w, i)->text(), attesi[i]) << i;
    w.findChild<QPushButton*>("CmdOK")->click();
    EXPECT_EQ(p.a.leggi("Path_Acrobat"), "");
    EXPECT_EQ(p.a.leggi("Editor_Rtf"), "");
    EXPECT_EQ(p.a.leggi("Editor_Testi"), "");
    EXPECT_EQ(p.a.leggi("Path_File_Img"), programma.filePath("img"));
    EXPECT_EQ(p.a.leggi("Path_File_Rtf"), programma.filePath("documenti"));
    EXPECT_TRUE(p.a.dialoghi.voci().isEmpty());
}

// A folder typed with either separator is saved in this system's form, without a final
// separator: the file names are joined to it with one.
TEST(Path_Est, FoldersAreSavedInThisSystemsForm) {
    // Each pair is the typed text and the stored text. The root alone keeps its slash, since
    // nothing would be left without it, and an empty box stays empty.
    const std::pair<const char*, const char*> casi[] = {
        {"/srv/q/immagini", "/srv/q/immagini"},
        {"/srv/q/immagini/", "/srv/q/immagini"},
        {"D:\\immagini", "D:/immagini"},
        {"D:\\immagini\\", "D:/immagini"},
        {"\\srv\\q\\img\\", "/srv/q/img"},
        {"/", "/"},
        {"", ""},
    };
    for (const auto& [scritto, salvato] : casi) {
        Percorsi p;
        Path_Est w(p.a.stato);
        editorPercorso(w, 3)->setText(QString::fromLatin1(scritto));
        editorPercorso(w, 4)->setText(QString::fromLatin1(scritto));
        w.findChild<QPushButton*>("CmdOK")->click();
        EXPECT_EQ(p.a.leggi("Path_File_Img"), QString::fromLatin1(salvato)) << scritto;
        EXPECT_EQ(p.a.leggi("Path_File_Rtf"), QString::fromLatin1(salvato)) << scritto;
        // The window is still alive after OK, and its editor now shows the stored form.
        EXPECT_EQ(editorPercorso(w, 3)->text(), QString::fromLatin1(salvato));
    }
}

TEST(Path_Est, StoredKeysAreShownAndTheCloseBoxSavesNothing) {
    Percorsi p;
    p.a.scrivi("Editor_Testi", "/usr/bin/gedit");
    Path_Est w(p.a.stato);
    w.show();
    EXPECT_EQ(editorPercorso(w, 2)->text(), "/usr/bin/gedit");
    editorPercorso(w, 2)->setText("/usr/bin/kate");
    w.close();
    EXPECT_EQ(p.a.leggi("Editor_Testi"), "/usr/bin/gedit");
    EXPECT_EQ(p.a.leggi("Path_Acrobat"), "");
}

TEST(Path_Est, HostMenuEntryIsShownReadOnlyOrDisabledWhenMissing) {
    Percorsi p;
    {
        // No X_MIRVODA02 row exists yet. This window is destroyed before the row is added, and the
        // second one reads the table afresh.
        Path_Est w(p.a.stato);
        EXPECT_FALSE(editorPercorso(w, 6)->isEnabled());
        EXPECT_EQ(editorPercorso(w, 6)->text(), "");
        EXPECT_TRUE(p.a.dialoghi.voci().isEmpty());
    }
    Db sistema = p.a.database.apri("qSYS");
    sistema.esegui("INSERT INTO TS_VOCE (cod_voce, cod_esterno) VALUES ('X_MIRVODA02', ?)",
                   {"\\\\srv\\q\\Q_Lutem.exe"});
    Path_Est w(p.a.stato);
    EXPECT_TRUE(editorPercorso(w, 6)->isEnabled());
    EXPECT_TRUE(editorPercorso(w, 6)->isReadOnly());
    EXPECT_EQ(editorPercorso(w, 6)->text(), "\\\\srv\\q\\Q_Lutem.exe");
    EXPECT_FALSE(p.a.stato.connessioni.terzaAperta());
}

TEST(Path_Est, AnEntryThatCannotBeReadIsReportedOnceAndLeavesTheFieldEmpty) {
    Percorsi p;
    Db sistema = p.a.database.apri("qSYS");
    // Without the table the read itself fails, which differs from a missing row: the editor stays
    // enabled and one critical message appears, where a missing row disables it silently.
    sistema.esegui("DROP TABLE TS_VOCE");
    Path_Est w(p.a.stato);
    EXPECT_TRUE(editorPercorso(w, 6)->isEnabled());
    EXPECT_EQ(editorPercorso(w, 6)->text(), "");
    ASSERT_EQ(p.a.dialoghi.voci().size(), 1);
    EXPECT_EQ(p.a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(p.a.dialoghi.voci()[0].testo.startsWith(QString::fromUtf8(
        "Si è verificato il seguente errore nella Sub Leggi_Scrivi_su_TS_VOCE :")))
        << p.a.dialoghi.voci()[0].testo.toStdString();
    EXPECT_FALSE(p.a.stato.connessioni.terzaAperta());
}

TEST(Path_Est, MenuItemShowsTheWindowWithAnEmptyWorkMode) {
    Percorsi p;
    FinestreScriptate finestre;
    ParametriCondivisi parametri;
    Q_QxMenu menu(p.a.stato, parametri, finestre);
    // A value is planted first, so the empty string found after the trigger proves that the menu
    // item cleared it.
    menu.finestre().ultimiValori().Tipo_Lavoro = "01";
    auto* voce = menu.findChild<QAction*>("M_Path_Es");
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    EXPECT_EQ(menu.finestre().ultimiValori().Tipo_Lavoro, "");
    QWidget* finestra = menu.finestre().aperta("Path_Est");
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->windowTitle(),
              "Percorsi Programmi Esterni e Parametri per Stampa Documenti");
}
