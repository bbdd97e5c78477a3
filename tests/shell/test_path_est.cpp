#include "FinestreScriptate.h"
#include "support/AmbienteShell.h"

#include "core/ParametriCondivisi.h"
#include "shell/Path_Est.h"
#include "shell/Q_QxMenu.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QLineEdit* campo(QWidget& w, int indice) {
    auto* c = w.findChild<QLineEdit*>(QStringLiteral("Path_Editor(%1)").arg(indice));
    EXPECT_NE(c, nullptr) << indice;
    return c;
}

struct Percorsi {
    AmbienteShell a;
    Percorsi() {
        a.database.crea("qSYS", {"sistema"});
        a.stato.parametri.Nome_Server = a.database.server();
    }
};

} // namespace

TEST(Path_Est, EmptySettingsShowTheDefaultsAndOkWritesThemAll) {
    Percorsi p;
    Path_Est w(p.a.stato);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(campo(w, i)->text(), QString::fromUtf8(Path_Est::kPercorsi[i].predefinito));
    w.findChild<QPushButton*>("CmdOK")->click();
    EXPECT_EQ(p.a.leggi("Path_Acrobat"), "C:\\Programmi\\Adobe\\reader 9.0\\reader\\Acrord32.exe");
    EXPECT_EQ(p.a.leggi("Editor_Rtf"), "C:\\PROGRAMMI\\MICROSOFT OFFICE\\OFFICE12\\WINWORD.EXE");
    EXPECT_EQ(p.a.leggi("Editor_Testi"), "C:\\WINDOWS\\SYSTEM32\\NOTEPAD.EXE");
    EXPECT_EQ(p.a.leggi("Path_File_Img"), "C:\\Programmi\\q_lutem\\img\\");
    EXPECT_EQ(p.a.leggi("Path_File_Rtf"), "C:\\TEMP\\");
    EXPECT_TRUE(p.a.dialoghi.voci().isEmpty());
}

TEST(Path_Est, FoldersAreSavedWithOneFinalBackslash) {
    const std::pair<const char*, const char*> casi[] = {
        {"D:\\immagini", "D:\\immagini\\"},
        {"D:\\immagini\\", "D:\\immagini\\"},
        {"", "\\"},
    };
    for (const auto& [scritto, salvato] : casi) {
        Percorsi p;
        Path_Est w(p.a.stato);
        campo(w, 3)->setText(QString::fromLatin1(scritto));
        campo(w, 4)->setText(QString::fromLatin1(scritto));
        w.findChild<QPushButton*>("CmdOK")->click();
        EXPECT_EQ(p.a.leggi("Path_File_Img"), QString::fromLatin1(salvato)) << scritto;
        EXPECT_EQ(p.a.leggi("Path_File_Rtf"), QString::fromLatin1(salvato)) << scritto;
        EXPECT_EQ(campo(w, 3)->text(), QString::fromLatin1(salvato));
    }
}

TEST(Path_Est, StoredKeysAreShownAndTheCloseBoxSavesNothing) {
    Percorsi p;
    p.a.scrivi("Editor_Testi", "/usr/bin/gedit");
    Path_Est w(p.a.stato);
    w.show();
    EXPECT_EQ(campo(w, 2)->text(), "/usr/bin/gedit");
    campo(w, 2)->setText("/usr/bin/kate");
    w.close();
    EXPECT_EQ(p.a.leggi("Editor_Testi"), "/usr/bin/gedit");
    EXPECT_EQ(p.a.leggi("Path_Acrobat"), "");
}

TEST(Path_Est, HostMenuEntryIsShownReadOnlyOrDisabledWhenMissing) {
    Percorsi p;
    {
        Path_Est w(p.a.stato);
        EXPECT_FALSE(campo(w, 6)->isEnabled());
        EXPECT_EQ(campo(w, 6)->text(), "");
        EXPECT_TRUE(p.a.dialoghi.voci().isEmpty());
    }
    Db sistema = p.a.database.apri("qSYS");
    sistema.esegui("INSERT INTO TS_VOCE (cod_voce, cod_esterno) VALUES ('X_MIRVODA02', ?)",
                   {"\\\\srv\\q\\Q_Lutem.exe"});
    Path_Est w(p.a.stato);
    EXPECT_TRUE(campo(w, 6)->isEnabled());
    EXPECT_TRUE(campo(w, 6)->isReadOnly());
    EXPECT_EQ(campo(w, 6)->text(), "\\\\srv\\q\\Q_Lutem.exe");
    EXPECT_FALSE(p.a.stato.connessioni.terza().aperta());
}

TEST(Path_Est, MenuItemShowsTheWindowWithAnEmptyWorkMode) {
    Percorsi p;
    FinestreScriptate finestre;
    ParametriCondivisi parametri;
    Q_QxMenu menu(p.a.stato, parametri, finestre);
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
