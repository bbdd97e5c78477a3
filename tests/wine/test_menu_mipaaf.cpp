/*
 * Checks that the two MIPAAF menu items open modeless windows, and that the cellar register opens
 * its parameters modally. Modal windows block the code that opens them, so RisposteModali polls
 * for them with a timer and runs the answer registered under the window's name. The last test
 * registers its answers first, then opens the register and presses its button, and finally
 * compares the file names shown with the folder that was entered.
 */
#include "support/MenuDemoDiProva.h"

#include "core/ParametriCondivisi.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"
#include "support/AvvioSenzaParConnESceAzi.h"
#include "wine/FinestreVino.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the modal windows by name as each one becomes the active modal window.
class RisposteModali {
public:
    using Risposta = std::function<void(QWidget*)>;

    // The timer keeps firing inside the nested event loop of a modal window, which is what lets an
    // answer run while the caller is blocked. The lambda holds this, and timer_ is a member, so
    // the polling ends with the object.
    RisposteModali() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { guarda(); });
        timer_.start();
    }
    // Must be called before the window can appear. A second answer for the same name replaces the
    // first.
    void a(const QString& nome, Risposta risposta) { risposte_.insert(nome, std::move(risposta)); }
    // Zero for a name that has not been answered.
    int volte(const QString& nome) const { return volte_.value(nome); }

private:
    // Answers a window once per instance: the mark is a property of the widget itself, so a window
    // built anew under the same name is answered again. Windows without a registered answer are
    // left open.
    void guarda() {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || modale->property("risposta_data").toBool())
            return;
        const auto risposta = risposte_.constFind(modale->objectName());
        if (risposta == risposte_.cend())
            return;
        // Mark and count come before the answer. The answer may process events, letting the timer
        // fire again on the same window, and it may ask volte which appearance this is.
        modale->setProperty("risposta_data", true);
        ++volte_[modale->objectName()];
        (*risposta)(modale);
    }

    QTimer timer_;
    QHash<QString, Risposta> risposte_;
    QHash<QString, int> volte_;
};

class MipaafDalMenu : public MenuDemoDiProva {
protected:
    void SetUp() override { avviaMenuDemo(registraFinestreVino); }
    QAction* voce(const char* nome) {
        QAction* azione = menu->findChild<QAction*>(QString::fromUtf8(nome));
        EXPECT_TRUE(azione && azione->isEnabled()) << nome;
        return azione;
    }
    // Types into a field and then moves the focus to Tx_Par_Tra_1, so that the window sees the
    // edited field being left. The ASSERT ends this helper and not its caller.
    static void scrivi(QWidget* finestra, const QString& nome, const QString& testo) {
        auto* campo = finestra->findChild<QLineEdit*>(nome);
        ASSERT_NE(campo, nullptr) << nome.toStdString();
        campo->setFocus();
        campo->setText(testo);
        finestra->findChild<QWidget*>(QStringLiteral("Tx_Par_Tra_1"))->setFocus();
    }
};

TEST_F(MipaafDalMenu, BothItemsOpenTheirWindowsModeless) {
    voce("M_Par_MIPAAF")->trigger();
    QWidget* parametriMipaaf = menu->finestre().aperta(QStringLiteral("PvMIPAAF"));
    ASSERT_NE(parametriMipaaf, nullptr);
    EXPECT_FALSE(parametriMipaaf->isModal());
    EXPECT_EQ(parametriMipaaf->windowTitle(), "Parametri per la Trasmissione dei Dati");
    voce("M_Tab_MIPAAF")->trigger();
    QWidget* tabelle = menu->finestre().aperta(QStringLiteral("TB_MIPAAF"));
    ASSERT_NE(tabelle, nullptr);
    EXPECT_FALSE(tabelle->isModal());
    EXPECT_EQ(tabelle->windowTitle(), "Gestione Tabelle MIPAAF Vino");
}

// The cellar register opens the parameters by itself when record "030" is missing, and by its
// button; what "&Ok" stores names the register's five files.
TEST_F(MipaafDalMenu, CellarRegisterButtonOpensTheParametersModally) {
    {
        // The inner block ends the life of this connection before the register is opened.
        Db azienda = a.database.apri(QStringLiteral("QAZI001"));
        ASSERT_TRUE(azienda.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '030'").ok());
    }
    RisposteModali modali;
    // Closes the register's own parameters if they come up; their count is not checked.
    modali.a(QStringLiteral("Par_RCom"), [](QWidget* w) { w->close(); });
    bool modale = false;
    modali.a(QStringLiteral("PvMIPAAF"), [&](QWidget* w) {
        // The first appearance is the one the register causes by itself and is just closed. The
        // second follows the button and is filled in; the count is already raised when the answer
        // runs, so it reads 1 and then 2.
        if (modali.volte(QStringLiteral("PvMIPAAF")) == 1) {
            w->close();
            return;
        }
        modale = w->isModal();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        scrivi(w, QStringLiteral("Tx_Par_Tra_0"), QStringLiteral("01234567890"));
        scrivi(w, QStringLiteral("Tx_Par_Tra_9"), QStringLiteral("/dati/wm"));
        scrivi(w, QStringLiteral("Tx_Par_Tra_10"), QStringLiteral("001"));
        scrivi(w, QStringLiteral("Tx_Par_Tra_11"), QStringLiteral("IT001"));
        w->findChild<QAbstractButton*>(QStringLiteral("CmdOK"))->click();
    });
    voce("M_Reg_Com")->trigger();
    QWidget* registro = menu->finestre().aperta(QStringLiteral("FrmRegcom"));
    ASSERT_NE(registro, nullptr);
    // One appearance so far, before any button has been pressed.
    EXPECT_EQ(modali.volte(QStringLiteral("PvMIPAAF")), 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(registro));
    // The click returns once the modal window has been answered, so the count and the labels can
    // be checked right after it.
    registro->findChild<QAbstractButton*>(QStringLiteral("Cmd_Par_Mipaaf"))->click();
    EXPECT_EQ(modali.volte(QStringLiteral("PvMIPAAF")), 2);
    EXPECT_TRUE(modale);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    // Listed in the order of the labels: Nome_File_upload_1 pairs with index 0. Each path is the
    // folder typed into Tx_Par_Tra_9, a slash and a fixed name.
    const QStringList attesi{"/dati/wm/MGMOVMAG.CSV", "/dati/wm/ANACLIFO.CSV",
                             "/dati/wm/ARTICOLI.CSV", "/dati/wm/VASI_VINARI.CSV",
                             "/dati/wm/VIGNE.CSV"};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(
            registro->findChild<QLabel*>(QStringLiteral("Nome_File_upload_%1").arg(k))->text(),
            attesi[k - 1]);
}

} // namespace
