/*
 * Prepares a terminal's data files from the menu item and opens the terminal table from the same
 * window. The fixture starts the demo menu and saves the export folders and the terminal code in
 * the company's parameters before a window is opened, so that files land in a temporary folder.
 * One test follows a refused run and then a complete one, through the status bar, the messages and
 * the file contents. The other drives the modal table by a step queued before the click that opens
 * it.
 */
#include "support/MenuDemoDiProva.h"
#include "support/PassiModali.h"

#include "exchange/terminals/FinestreTerminali.h"
#include "exchange/terminals/TabellaTerminali.h"
#include "hostdb/ContestoHost.h"
#include "platform/IniFile.h"
#include "suitedb/RecordParametri.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The demo company's terminal 001 prepared from the menu item.
class TerminaliDalMenu : public MenuDemoDiProva, protected PassiModali {
protected:
    QTemporaryDir uscita{QStringLiteral("/tmp/qd-XXXXXX")};
    QString esporta;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(avviaMenuDemo(registraFinestreTerminali));
        // Prints are discarded; these tests look at the files and messages.
        a.stato.stampa.mostraVideo = [](const QString&) {
        };
        IniFile(a.stato.fileImpostazioni)
            .write(QStringLiteral("AMBIENTE"), QStringLiteral("PATH_FILE_TEMP"), uscita.path());
        esporta = uscita.filePath(QStringLiteral("EXPORT"));
        ContestoSuite suite = contestoSuite(contestoHost(a.stato));
        const auto letti = apriParametriVexo(suite);
        ASSERT_TRUE(letti);
        // Box 1 keeps the value just read, while 2, 3 and 10 get the test's folders and terminal.
        // The remaining boxes are passed empty. Both folders end with a separator.
        std::array<QString, 11> caselle;
        caselle[1] = (*letti)[1];
        caselle[2] = esporta + QDir::separator();
        caselle[3] = uscita.filePath(QStringLiteral("DDT")) + QDir::separator();
        caselle[10] = QStringLiteral("001");
        ASSERT_TRUE(salvaParametriVexo(suite.azienda, *letti, caselle).ok());
    }

    // Triggers a menu item and returns the visible top-level window with the given object name, or
    // null. It uses EXPECT and an explicit return because gtest's ASSERT macros can't be used in a
    // function that returns a value; the caller has to assert on the result.
    QWidget* apriDalMenu(const char* voce, const char* nome) {
        QAction* azione = menu->findChild<QAction*>(QString::fromLatin1(voce));
        EXPECT_NE(azione, nullptr);
        if (!azione)
            return nullptr;
        EXPECT_TRUE(azione->isEnabled());
        azione->trigger();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QString::fromLatin1(nome) && w->isVisible())
                return w;
        return nullptr;
    }
    QByteArray contenuto(const QString& nome) const {
        QFile f(QDir(esporta).filePath(nome));
        // The marker text tells a file that can't be opened from one that exists but is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mancante>");
    }
};

TEST_F(TerminaliDalMenu, PreparazioneDelTerminale001) {
    QWidget* finestra = apriDalMenu("M_Imp_VE", "Q_V_IMEX");
    ASSERT_NE(finestra, nullptr);
    QStringList pannello;
    // Collects the file names announced in the status bar. The first 18 characters of a message
    // are skipped to reach the path, and the empty text sent when the bar is cleared is ignored.
    QObject::connect(finestra->findChild<QStatusBar*>("Pannello"), &QStatusBar::messageChanged,
                     [&pannello](const QString& t) {
                         if (!t.isEmpty())
                             pannello << QFileInfo(t.mid(18)).fileName();
                     });
    // The window opens on the acquisition, so the other choice is made first.
    finestra->findChild<QRadioButton*>("Sce_Tb_0")->click();
    auto* ter = finestra->findChild<QComboBox*>("Ter_Sel");
    // One entry for no choice at index 0, then the single terminal. The first click on OK runs
    // with index 0 and is refused.
    ASSERT_EQ(ter->count(), 2);
    EXPECT_EQ(ter->itemText(1), "001-Bianchi Luca");
    auto* ok = finestra->findChild<QPushButton*>("CmdOK");
    ok->click();
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Occorre scegliere il Palmare da Trattare"});
    // The refused run writes nothing (the opening, on the acquisition, listed the folder).
    EXPECT_TRUE(QDir(esporta).entryList(QDir::Files).isEmpty());
    a.dialoghi.svuota();
    // A marker left from an earlier run is replaced.
    ASSERT_TRUE(QDir().mkpath(esporta));
    // The old marker is 18 bytes and the new one 6, so appending to it, or overwriting it without
    // truncating, would leave traces that the exact comparison below catches.
    QFile vecchio(QDir(esporta).filePath("001_OK.txt"));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio\r\nvecchio\r\n");
    vecchio.close();
    ter->setCurrentIndex(1);
    ok->click();
    const QStringList attesi{"datiterm_001.txt", "agenti_001.txt",      "depositi_001.txt",
                             "codiva_001.txt",   "sottoclassi_001.txt", "articoli_001.txt",
                             "listini_001.txt",  "condpers_001.txt",    "pagamenti_001.txt",
                             "clienti_001.txt",  "girivisita_001.txt",  "001_OK.txt"};
    // The order counts: the marker 001_OK.txt comes after the eleven data files, so it is
    // announced when they have all been. The list isn't cleared after the refused run, so equality
    // also shows that run announced no file.
    EXPECT_EQ(pannello, attesi);
    ASSERT_FALSE(a.dialoghi.testi().isEmpty());
    // Just the last message is compared; others may come before it.
    EXPECT_EQ(a.dialoghi.testi().last(),
              "Elaborazione Terminata. Procedere con l'invio dei dati al Terminale");
    EXPECT_EQ(contenuto("001_OK.txt"), QByteArray("Fine\r\n"));
    EXPECT_TRUE(contenuto("datiterm_001.txt")
                    .startsWith("001|001       |CN123AB             |0000000301|BIANCHI LUCA"));
    // The agent without master record has a blank name.
    EXPECT_TRUE(contenuto("agenti_001.txt").contains("000302    |" + QByteArray(50, ' ') + "|"));
    // The discounted row of list 001 for each of the three customers of the list.
    EXPECT_EQ(contenuto("condpers_001.txt").count("VBB075"), 3);
    EXPECT_TRUE(contenuto("pagamenti_001.txt").contains("|6|1|FM|060|"));
    EXPECT_TRUE(contenuto("girivisita_001.txt")
                    .contains("HRC       |002|000102    |          |000102    |\r\n"));
    finestra->close();
}

TEST_F(TerminaliDalMenu, GestioneTerminaliSulTerminaleScelto) {
    QWidget* finestra = apriDalMenu("M_Imp_VE", "Q_V_IMEX");
    ASSERT_NE(finestra, nullptr);
    finestra->findChild<QComboBox*>("Ter_Sel")->setCurrentIndex(1);
    QString codice;
    QString nome;
    // Queued before the click because a modal window keeps click() from returning until it is
    // closed. The step therefore reads the fields while the window is open and closes it itself;
    // the captured locals are still alive, since the click is still running.
    passi << [&](QWidget* modale) {
        codice = modale->findChild<QLineEdit*>("Cod_Rec")->text();
        nome = modale->findChild<QLineEdit*>("Nome_Vend")->text();
        modale->close();
    };
    sorvegliaModali();
    finestra->findChild<QPushButton*>("Cmd_Ges_Tab")->click();
    smettiDiSorvegliare();
    EXPECT_EQ(modali, QStringList{"Q_V_TB_P"});
    EXPECT_EQ(codice, "001");
    EXPECT_EQ(nome, "Bianchi Luca");
    // Coming back from the table resets the choice, so a terminal has to be picked again before a
    // run.
    EXPECT_EQ(finestra->findChild<QComboBox*>("Ter_Sel")->currentIndex(), 0);
    // The menu's own window opens empty.
    QWidget* tabella = apriDalMenu("M_TAB_VE", "Q_V_TB_P");
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->findChild<QLineEdit*>("Cod_Rec")->text(), "");
    tabella->close();
    finestra->close();
}

} // namespace
