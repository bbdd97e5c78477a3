/*
 * Opens the excise parameters window from the demo company's menu, fills it by keystrokes, enters
 * two figures in the Pro_Acc window it opens, and confirms. The window is then opened a second
 * time to compare what was stored with what was typed, and the figures are read straight from
 * XX_PRO_ACCISE. The values therefore pass through the formatting of the fields and through the
 * database before they are checked.
 */
#include "support/AvvioSenzaParConnESceAzi.h"
#include "support/MenuDemoDiProva.h"

#include "core/ParametriCondivisi.h"
#include "excise/FinestreAccise.h"
#include "excise/parameters/Pro_Acc.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"
#include "support/AvvioSenzaParConnESceAzi.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class AcciseDalMenu : public MenuDemoDiProva {
protected:
    void SetUp() override { avviaMenuDemo(registraFinestreAccise); }
    // Triggers the menu item, then looks the window up by name among those the menu holds open.
    // The expected caption is fixed, so this fits only the parameters item. It waits for the
    // window to become active because typing depends on the focus.
    QWidget* apri(const char* voce, const QString& nome) {
        QAction* azione = menu->findChild<QAction*>(QString::fromUtf8(voce));
        EXPECT_TRUE(azione && azione->isEnabled()) << voce;
        if (!azione)
            return nullptr;
        EXPECT_EQ(azione->text(),
                  "Parametri per Registro Carico Scarico Accise e File Interchange");
        azione->trigger();
        QWidget* finestra = menu->finestre().aperta(nome);
        EXPECT_NE(finestra, nullptr);
        if (finestra) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(finestra));
        }
        return finestra;
    }
    static QLineEdit* casella(QWidget* w, int n) {
        return w->findChild<QLineEdit*>(QStringLiteral("Tx_Par_Tra_%1").arg(n));
    }
    // Selecting everything first makes the keystrokes replace the old text instead of adding to
    // it.
    static void digita(QLineEdit* c, const QString& testo) {
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, testo);
    }
};

TEST_F(AcciseDalMenu, ParametriEProgressiviDigitatiNelleFinestre) {
    QAction* tabella = menu->findChild<QAction*>(QStringLiteral("M_Tab_Acc"));
    ASSERT_TRUE(tabella && tabella->isEnabled());

    QWidget* par = apri("M_Par_Acc", "Par_Exp1");
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->windowTitle(), "Parametri per la Trasmissione dei Dati");
    const QStringList identita{"AB12", "RSSMRA80A01H501U", "IT00ABC123456", "IT057000", "2026",
                               "12345"};
    for (int n = 1; n <= 6; ++n)
        digita(casella(par, n), identita[n - 1]);
    digita(casella(par, 7), "001");
    digita(casella(par, 8), "002");
    digita(casella(par, 17), "10");
    digita(casella(par, 18), "20");
    digita(casella(par, 27), "/dati/export");
    digita(casella(par, 28), "2");
    digita(casella(par, 29), "1");
    digita(casella(par, 30), "12.5");
    par->findChild<QCheckBox*>("Genera_File")->setChecked(true);
    digita(casella(par, 31), "1");

    QString chiusa;
    // The click on Command1 returns only after Pro_Acc has closed, so the work inside it must be
    // queued beforehand and run by the event loop of that click. The lambda writes to chiusa by
    // reference, and the check after the click proves that it ran.
    QTimer::singleShot(100, par, [&] {
        auto* progressivi = par->findChild<Pro_Acc*>();
        if (!progressivi) {
            chiusa = "nessuna finestra";
            return;
        }
        for (int i : {2, 3}) {
            auto* c = progressivi->findChild<QLineEdit*>(QStringLiteral("Tx_Pr_Acc_%1").arg(i));
            digita(c, "5000");
        }
        progressivi->close();
        chiusa = progressivi->isVisible() ? "aperta" : "chiusa";
    });
    par->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(chiusa, "chiusa");
    EXPECT_EQ(casella(par, 1)->text(), "AB12");
    // Leaving a field reformats it: the point becomes a comma, and the folder gains a closing
    // separator.
    EXPECT_EQ(casella(par, 30)->text(), "12,5");
    EXPECT_EQ(casella(par, 27)->text(), "/dati/export" + QString(QDir::separator()));

    par->findChild<QPushButton*>("CmdOK")->click();
    // The window may leave the menu's list only once events are processed, so the check is
    // repeated until it does.
    QTRY_VERIFY(menu->finestre().aperta("Par_Exp1") == nullptr);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();

    QWidget* ancora = apri("M_Par_Acc", "Par_Exp1");
    ASSERT_NE(ancora, nullptr);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(casella(ancora, n)->text(), identita[n - 1]) << n;
    EXPECT_EQ(casella(ancora, 8)->text(), "002");
    EXPECT_EQ(casella(ancora, 18)->text(), "20");
    EXPECT_EQ(casella(ancora, 27)->text(), "/dati/export" + QString(QDir::separator()));
    // Stored values come back padded: 2 as 02 and 12,5 as 012,5.
    EXPECT_EQ(casella(ancora, 28)->text(), "02");
    EXPECT_EQ(casella(ancora, 30)->text(), "012,5");
    EXPECT_TRUE(ancora->findChild<QCheckBox*>("Genera_File")->isChecked());
    ancora->close();

    Db& db = a.stato.connessioni.azienda();
    const auto r = db.primaRiga("SELECT val_cau_iniz, val_cau_ult_stampa FROM XX_PRO_ACCISE "
                                "WHERE cod_registro = 'ALCOAV' AND cod_dep = '000'");
    ASSERT_TRUE(r.ok() && r.valore);
    // Both fields of Pro_Acc were typed as 5000 and the window was simply closed, with no button
    // of its own pressed, yet the figures must be in the table.
    EXPECT_DOUBLE_EQ(r.valore->value(0).toDouble(), 5000);
    EXPECT_DOUBLE_EQ(r.valore->value(1).toDouble(), 5000);
}

} // namespace
