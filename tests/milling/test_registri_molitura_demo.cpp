/*
 * Prints the milling registers through the main window on the demo company and checks the text
 * files that come out. apri() triggers a menu item and hands back the window it finds open;
 * stampa() fills in the period, queues the dialog answers, presses CmdOK and reads the file back
 * as lines. The dialog object is shared state, so the answers have to be queued before the button
 * is pressed. A second test triggers other milling items while a window is already open.
 */
#include "support/MenuDemoDiProva.h"

#include "core/ParametriCondivisi.h"
#include "milling/FinestreMolitura.h"
#include "milling/register/FrmRegMoli.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"
#include "support/AvvioSenzaParConnESceAzi.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main window on the demo company with the milling windows.
class RegistriMolituraDemo : public MenuDemoDiProva {
protected:
    void SetUp() override {
        preparaDemo();
        a.scrivi(QStringLiteral("PATH_FILE_TEMP"), a.cartella.path());
        avviaMenu(registraFinestreMolitura);
    }
    FrmRegMoli* apri(const char* voce) {
        QAction* azione = menu->findChild<QAction*>(QString::fromUtf8(voce));
        // The method returns a pointer, so the fatal ASSERT macros cannot be used in it; failures
        // are recorded and the null result lets the caller stop.
        EXPECT_TRUE(azione && azione->isEnabled()) << voce;
        if (!azione)
            return nullptr;
        azione->trigger();
        auto* finestra = qobject_cast<FrmRegMoli*>(menu->finestre().aperta(kFinestraFrmRegMoli));
        EXPECT_NE(finestra, nullptr);
        if (finestra) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(finestra));
        }
        return finestra;
    }
    // A trial print of the campaign on a text file; its lines.
    QStringList stampa(FrmRegMoli* f, const QString& file) {
        const auto scrivi = [f](const char* nome, const QString& testo) {
            QLineEdit* campo = f->findChild<QLineEdit*>(QString::fromUtf8(nome));
            campo->setFocus();
            campo->setText(testo);
            // Focus leaves the field once the text is set, so what the form does on leaving a
            // field runs before the next step.
            f->findChild<QWidget*>(QStringLiteral("Cmd_Par"))->setFocus();
        };
        scrivi("TData", "01/10/2026");
        scrivi("TDataF", "31/12/2026");
        f->findChild<QRadioButton*>(QStringLiteral("dstampa_2"))->click();
        const QString nome = a.cartella.filePath(file);
        a.dialoghi.svuota();
        a.dialoghi.scegliFile(nome);
        a.dialoghi.rispondi(Dialoghi::Risposta::Si);
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("CmdOK")), Qt::LeftButton);
        QFile testo(nome);
        if (!testo.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(testo.readAll()).split(QStringLiteral("\r\n"));
    }
};

TEST_F(RegistriMolituraDemo, EveryPrintShowsLinesOnTheDemoCompany) {
    struct Caso {
        const char* voce;
        int opzione; // -1: the item's own print
        QString file;
        QString attesa;
    };
    // The date in the file names is the end date typed by stampa(): 31/12/2026 gives 20261231. The
    // expected pieces include separators and padding, so they check column widths too.
    const Caso casi[] = {
        {"M_Reg_AM1", -1, "R_Molitura_20261231.txt", "|15/10/26|101    |15/10/26|10:30|"},
        {"M_Reg_AM1", 1, "R_Temperature_20261231.txt", "|101       |15/10/2026|     27,00|"},
        {"M_Reg_AM1", 4, "R_IGP_20261231.txt", "|22/10/2026|"},
        {"M_Reg_AM3", -1, "R_Sansa_20261231.txt", "|    700,00|"},
        {"M_Reg_AM4", -1, "R_Acque_20261231.txt", "|    300,00|"},
        {"M_Reg_AM5", -1, "R_Mov_Soci20261231.txt", "|    -60,00|"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.file.toStdString());
        FrmRegMoli* f = apri(caso.voce);
        ASSERT_NE(f, nullptr);
        if (caso.opzione >= 0)
            f->findChild<QRadioButton*>(QStringLiteral("Sc_St_%1").arg(caso.opzione))->click();
        const QStringList righe = stampa(f, caso.file);
        ASSERT_FALSE(a.dialoghi.richiesteFile().isEmpty());
        EXPECT_EQ(a.dialoghi.richiesteFile().last().nomeFile, caso.file);
        EXPECT_TRUE(righe.join(u'\n').contains(caso.attesa)) << righe.join(u'\n').toStdString();
        EXPECT_TRUE(a.dialoghi.testi().contains("Elaborazione Terminata"))
            << a.dialoghi.testi().join(" / ").toStdString();
        f->close();
        // The window may stay registered until pending events have run. Without the wait the next
        // apri() could get this window back on its old print, as the test below shows.
        QTRY_VERIFY(menu->finestre().aperta(kFinestraFrmRegMoli) == nullptr);
    }
}

TEST_F(RegistriMolituraDemo, AnotherMillingItemRaisesTheOpenWindowOnItsOwnPrint) {
    FrmRegMoli* f = apri("M_Reg_AM3");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->stato().stampa, 2);
    for (const char* voce : {"M_Reg_AM1", "M_Reg_AM5"}) {
        EXPECT_EQ(apri(voce), f);
        EXPECT_EQ(f->stato().stampa, 2);
    }
    f->close();
}

} // namespace
