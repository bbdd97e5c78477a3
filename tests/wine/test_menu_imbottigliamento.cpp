/*
 * Drives the bottling register from the main menu of the demo company, as a user would. The
 * fixture triggers a menu action, finds the opened window by name and reaches its controls by
 * object name, while valore and esegui open the company database separately to seed rows and to
 * see what was stored. One test follows the options between the parameters window and the register
 * in both directions. The other makes a final print to a file and checks the text, the stored
 * progress and the refreshed window.
 */
#include "support/MenuDemoDiProva.h"
#include "support/SqlServerDiProva.h"

#include "core/ParametriCondivisi.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"
#include "support/AvvioSenzaParConnESceAzi.h"
#include "wine/FinestreVino.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The main window on the demo company, without bottling parameters, with the wine windows.
class ImbottigliamentoDalMenu : public MenuDemoDiProva {
protected:
    void SetUp() override { avviaMenuDemo(registraFinestreVino); }
    // Opens a window through its menu item and waits until it is active, since the tests go on to
    // move focus and click in it. It uses EXPECT and an explicit return because the fatal ASSERT
    // macros need a void function; callers check the pointer themselves.
    QWidget* apri(const char* voce, const QString& nome) {
        QAction* azione = menu->findChild<QAction*>(QString::fromUtf8(voce));
        EXPECT_TRUE(azione && azione->isEnabled()) << voce;
        if (!azione)
            return nullptr;
        azione->trigger();
        QWidget* finestra = menu->finestre().aperta(nome);
        EXPECT_NE(finestra, nullptr);
        if (finestra) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(finestra));
        }
        return finestra;
    }
    QVariant valore(const QString& sql) {
        Db azienda = a.database.apri(QStringLiteral("QAZI001"));
        // A named local, so that it lives until the function returns and spans the query below.
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.scalare(sql);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        // A query without a value gives an invalid QVariant, which reads as an empty string or as
        // zero.
        return r.valore.value_or(QVariant());
    }
    // The ASSERT inside ends this helper and not the test that called it; the failure is still
    // recorded.
    void esegui(const QString& sql, const Parametri& p = {}) {
        Db azienda = a.database.apri(QStringLiteral("QAZI001"));
        const SqlServerDiProva::DellaProva dellaProva;
        ASSERT_TRUE(azienda.esegui(sql, p).ok());
    }
};

// Finds a control by type and object name. A missing one is recorded with its name and comes back
// as nullptr.
template <typename T> T* figlio(QWidget* w, const char* nome) {
    T* c = w->findChild<T*>(QString::fromUtf8(nome));
    EXPECT_NE(c, nullptr) << nome;
    return c;
}

TEST_F(ImbottigliamentoDalMenu, ParametersThenRegisterThenParametersAgain) {
    const int anno = QDate::currentDate().year();
    // Progress of depot 001 alone, with page 9. It must stay hidden while all depots are chosen
    // and appear when the single depot comes back.
    esegui("INSERT INTO XX_PRO_REGLUTEM (cod_registro, cod_dep, num_esercizio, prg_riga, prg_pag) "
           "VALUES ('RIMB', '001', ?, 40, 9)",
           {anno});

    QWidget* parametriImb = apri("M_Par_RImb", "Par_RImb");
    ASSERT_NE(parametriImb, nullptr);
    figlio<QCheckBox>(parametriImb, "Stampa_Tutti_I_Depositi")->click();
    figlio<QCheckBox>(parametriImb, "Somma_Per_Formato")->click();
    QTest::mouseClick(figlio<QPushButton>(parametriImb, "CmdOK"), Qt::LeftButton);
    // The window may leave the list only after pending events have run, so the check is repeated
    // while events are processed.
    QTRY_VERIFY(menu->finestre().aperta(QStringLiteral("Par_RImb")) == nullptr);
    // The field holds thirty characters, one per option. The two boxes just ticked are the first
    // two, giving "11" and 28 zeros.
    EXPECT_EQ(valore("SELECT campo_07 FROM XX_PAR_REGLUTEM WHERE cod_rec = '001'").toString(),
              "11" + QString(28, u'0'));

    QWidget* registro = apri("M_Reg_Imb", "FrmZqRegImb");
    ASSERT_NE(registro, nullptr);
    // The stored options reach the register: with all depots ticked the depot choice is locked and
    // the sum by format is available.
    EXPECT_TRUE(figlio<QCheckBox>(registro, "TuttiIDepositi")->isChecked());
    EXPECT_FALSE(figlio<QComboBox>(registro, "Deposito_Sel")->isEnabled());
    EXPECT_TRUE(figlio<QCheckBox>(registro, "SommaPerFormato")->isEnabled());
    EXPECT_TRUE(figlio<QCheckBox>(registro, "SommaPerFormato")->isChecked());
    // Page 0 and no date, although depot 001 has page 9: the seeded row does not count for all
    // depots together.
    EXPECT_EQ(figlio<QLineEdit>(registro, "Pag_Ult")->text(), "0");
    EXPECT_EQ(figlio<QLabel>(registro, "Dt_Ult_St")->text(), "");
    EXPECT_EQ(figlio<QLineEdit>(registro, "TData")->displayText(),
              QStringLiteral("01/01/%1").arg(anno));

    bool visto = false;
    // The click on Cmd_Par does not return while the modal window is open, so the steps for that
    // window are queued first and run inside its event loop. A failed ASSERT here leaves only the
    // lambda; visto then stays false and the check after the click reports it.
    QTimer::singleShot(0, registro, [&visto, registro] {
        QWidget* modale = registro->findChild<QWidget*>(QStringLiteral("Par_RImb"));
        ASSERT_NE(modale, nullptr);
        visto = modale->isVisible();
        // A click toggles, so both boxes, which were loaded as ticked, are now cleared.
        figlio<QCheckBox>(modale, "Stampa_Tutti_I_Depositi")->click();
        figlio<QCheckBox>(modale, "Somma_Per_Formato")->click();
        // Closing is enough to store the change: the field is read below as thirty zeros without
        // any press of CmdOK.
        modale->close();
    });
    QTest::mouseClick(figlio<QPushButton>(registro, "Cmd_Par"), Qt::LeftButton);
    EXPECT_TRUE(visto);
    // On return the register takes the new options at once: the depot choice opens, the sum by
    // format is cleared and locked, and page 9 of depot 001 shows.
    EXPECT_FALSE(figlio<QCheckBox>(registro, "TuttiIDepositi")->isChecked());
    EXPECT_TRUE(figlio<QComboBox>(registro, "Deposito_Sel")->isEnabled());
    EXPECT_FALSE(figlio<QCheckBox>(registro, "SommaPerFormato")->isChecked());
    EXPECT_FALSE(figlio<QCheckBox>(registro, "SommaPerFormato")->isEnabled());
    EXPECT_EQ(figlio<QComboBox>(registro, "Deposito_Sel")->currentText().left(3), "001");
    EXPECT_EQ(figlio<QLineEdit>(registro, "Pag_Ult")->text(), "9");
    EXPECT_EQ(valore("SELECT campo_07 FROM XX_PAR_REGLUTEM WHERE cod_rec = '001'").toString(),
              QString(30, u'0'));
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join('\n').toStdString();
}

TEST_F(ImbottigliamentoDalMenu, FinalPrintOfTheDemoBottlingOfMarch) {
    a.scrivi(QStringLiteral("PATH_FILE_TEMP"), a.cartella.path());
    QWidget* registro = apri("M_Reg_Imb", "FrmZqRegImb");
    ASSERT_NE(registro, nullptr);
    // setText alone does not count as finished editing. Giving the field the focus and then moving
    // it to Cmd_Par makes the window handle the date as typed input.
    const auto scrivi = [registro](const char* nome, const QString& testo) {
        QLineEdit* campo = figlio<QLineEdit>(registro, nome);
        campo->setFocus();
        campo->setText(testo);
        figlio<QWidget>(registro, "Cmd_Par")->setFocus();
    };
    scrivi("TData", "01/03/2026");
    scrivi("TDataF", "31/03/2026");
    figlio<QRadioButton>(registro, "Tstampa_1")->click();
    figlio<QRadioButton>(registro, "dstampa_2")->click();
    const QString nome = a.cartella.filePath(QStringLiteral("RImb_20260331.txt"));
    a.dialoghi.svuota();
    a.dialoghi.scegliFile(nome);
    // Prepared before the click, because the question about continuing comes up during it.
    a.dialoghi.rispondi(true);
    QTest::mouseClick(figlio<QPushButton>(registro, "CmdOK"), Qt::LeftButton);

    // The exact list also proves that no other message came between the question and the end.
    EXPECT_EQ(a.dialoghi.testi(),
              (QStringList{"Prima di utilizzare il presente programma si consiglia di eseguire "
                           "le copie del Data Base di Q/.\n\rVuoi Continuare ?",
                           "Elaborazione Terminata"}));
    QFile file(nome);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString stampa = QString::fromLatin1(file.readAll());
    // The text is cut at the summary heading, so that a match in the detail rows cannot come from
    // the summary.
    const qsizetype riepilogo = stampa.indexOf(QStringLiteral(" - R I E P I L O G O"));
    ASSERT_GT(riepilogo, 0) << stampa.toStdString();
    const QString righe = stampa.left(riepilogo);
    // The detail row agrees with itself: 1200 bottles of 0,750 litres make 900,00 litres.
    EXPECT_TRUE(righe.contains(QStringLiteral("     1|05/03/2026|"))) << righe.toStdString();
    EXPECT_TRUE(righe.contains(QStringLiteral("900,00|")));
    EXPECT_TRUE(righe.contains(QStringLiteral("1200|")));
    EXPECT_TRUE(righe.contains(QStringLiteral("0,750|")));
    EXPECT_TRUE(stampa.mid(riepilogo).contains(
        QStringLiteral("000,75000      |Formato da Litri 0,75         |001 |              0|"
                       "           1200|              0|           1200|          0,000|")));
    EXPECT_FALSE(QFile::exists(a.cartella.filePath(QStringLiteral("RImb_20260331.log"))));

    // The stored date is that of the last printed movement, 5 March, and not the end of the
    // requested period, 31 March.
    EXPECT_EQ(valore("SELECT prg_riga || ' ' || date(dat_ult_st) FROM XX_PRO_REGLUTEM WHERE "
                     "cod_registro = 'RIMB' AND cod_dep = '001' AND num_esercizio = 2026")
                  .toString(),
              "1 2026-03-05");
    EXPECT_EQ(valore("SELECT qta_carichi FROM XX_PRO_FORMATI WHERE cod_for = '000,75000' AND "
                     "cod_dep = '001' AND num_esercizio = 2026")
                  .toDouble(),
              1200.0);
    // The final print also marks the movements themselves: both must carry the text with its
    // second position set.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento IN (24, 25) AND "
                     "des_campo_libero6 = '010000000000000'")
                  .toInt(),
              2);
    // The open window follows the stored progress: last print on 05/03, so the next period starts
    // on 06/03.
    EXPECT_EQ(figlio<QLabel>(registro, "Dt_Ult_St")->text(), "05/03/2026");
    EXPECT_EQ(figlio<QLineEdit>(registro, "TData")->displayText(), "06/03/2026");
}

} // namespace
