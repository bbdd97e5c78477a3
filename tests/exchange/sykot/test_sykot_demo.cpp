/*
 * Runs the SYKOT export from end to end on the demo company: the menu item opens the window, the
 * destination folder is saved, the dates are typed, and the exported file is read back. The folder
 * must be saved before the export starts. One temporary folder takes both the export and the
 * program's temporary files, and goes away with the fixture.
 */
#include "support/MenuDemoDiProva.h"

#include "core/ConsegnaFile.h"
#include "exchange/sykot/FinestreSykot.h"
#include "platform/IniFile.h"
#include "support/ControlliDiProva.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The demo company's sales DDT sent to SYKOT from the menu item, once the folder is given.
class SykotDalMenu : public MenuDemoDiProva {
protected:
    QTemporaryDir destinazione{QStringLiteral("/tmp/sm-XXXXXX")};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(avviaMenuDemo(registraFinestreSykot));
        // An empty function in place of the screen listing, so that no viewer opens during the
        // run.
        a.stato.stampa.mostraVideo = [](const QString&) {
        };
        IniFile(a.stato.fileImpostazioni)
            .write(QStringLiteral("AMBIENTE"), QStringLiteral("PATH_FILE_TEMP"),
                   destinazione.path());
    }

    template <typename T> T* c(QWidget* f, const char* nome) {
        return controlloDi<T>(f, QString::fromLatin1(nome));
    }
    void scrivi(QWidget* f, const char* campo, const QString& testo, const char* poi) {
        auto* w = c<QLineEdit>(f, campo);
        // The focus is settled before the text is selected and typed over; moving it to the next
        // control then lets the window check the entry as for a user.
        w->setFocus();
        QApplication::processEvents();
        w->selectAll();
        QTest::keyClicks(w, testo);
        c<QWidget>(f, poi)->setFocus();
        QApplication::processEvents();
    }
};

TEST_F(SykotDalMenu, IDdtDellAnnoSenzaDomande) {
    QAction* voce = menu->findChild<QAction*>(QStringLiteral("M_Ex_SYKOT"));
    ASSERT_NE(voce, nullptr);
    EXPECT_TRUE(voce->isEnabled());
    voce->trigger();
    QApplication::processEvents();
    QWidget* f = nullptr;
    // The menu action hands back no pointer, so the window is found by its object name among the
    // visible ones.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "ExpSykot" && w->isVisible())
            f = w;
    ASSERT_NE(f, nullptr);
    c<QCheckBox>(f, "Varia_Par")->setChecked(true);
    scrivi(f, "Tx_Par_Tra_2", destinazione.path(), "Tx_Par_Tra_3");
    c<QPushButton>(f, "Cmd_Salva")->click();
    scrivi(f, "Dt_0", "01012026", "Dt_1");
    scrivi(f, "Dt_1", "31122026", "Dt_2");
    scrivi(f, "Dt_2", "02012027", "Alfa_DDT_2");
    scrivi(f, "Alfa_DDT_2", "1000", "N_DDT_0");
    a.dialoghi.svuota();
    a.dialoghi.rispondi(false); // keep the record types
    c<QPushButton>(f, "Ricerca_DDT")->click();
    // Extension 001: no send has been numbered yet in the demo data.
    const QString esportato = QDir(destinazione.path()).filePath(QStringLiteral("EXPO1234.001"));
    EXPECT_EQ(a.dialoghi.testi(),
              (QStringList{"Elaborazione Terminata." + ConsegnaFile::rigaConsegnati({esportato}),
                           "Vuoi azzerare il campo <Tipo Inserimento> sulle Schede Anagrafiche dei "
                           "CLienti ?"}));
    QFile file(esportato);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList tipi;
    // The first two characters name the record; the CR at a line's end does not matter, and the
    // empty piece after the last line feed is skipped.
    for (const QByteArray& r : file.readAll().split('\n'))
        if (!r.isEmpty())
            tipi << QString::fromLatin1(r.left(2));
    EXPECT_EQ(tipi, (QStringList{"A0", "C0", "C8", "C8", "C9", "D0", "D1", "D2", "D2", "D1", "D2",
                                 "D1", "D2", "D9", "Z9"}));
    f->close();
}

} // namespace
