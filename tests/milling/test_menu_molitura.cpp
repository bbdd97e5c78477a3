/*
 * Drives the milling windows the way a user would: the menu is started with them registered, an
 * action is triggered, and the opened window is fetched by its key from the menu's window list.
 * Input goes in as simulated keys and clicks, and moving the focus on is what lets a field react
 * to being left. Results are then read back from the database through the company connection, and
 * a.dialoghi holds the messages raised on the way. A window must be active before anything is
 * typed, because focus changes depend on it.
 */
#include "support/MenuDemoDiProva.h"
#include "support/SqlServerDiProva.h"

#include "core/ParametriCondivisi.h"
#include "milling/FinestreMolitura.h"
#include "milling/Par_ScaM.h"
#include "milling/workbench/FrmGDDT.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"
#include "support/AvvioSenzaParConnESceAzi.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class MolituraDalMenu : public MenuDemoDiProva {
protected:
    void SetUp() override { avviaMenuDemo(registraFinestreMolitura); }
    // Opens the parameters window from its menu action. It uses EXPECT rather than ASSERT because
    // a function that returns a value cannot hold a fatal assertion; the null result carries the
    // failure, so callers assert on it.
    QWidget* apri() {
        QAction* azione = menu->findChild<QAction*>(QStringLiteral("M_Par_AM"));
        EXPECT_TRUE(azione && azione->isEnabled());
        if (!azione)
            return nullptr;
        EXPECT_EQ(azione->text(), "Parametri per le Attività di Molitura");
        azione->trigger();
        QWidget* finestra = menu->finestre().aperta(QStringLiteral("PAR_RMOL"));
        EXPECT_NE(finestra, nullptr);
        if (finestra) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(finestra));
        }
        return finestra;
    }
    static QLineEdit* cod(QWidget* w, int n) {
        return w->findChild<QLineEdit*>(QStringLiteral("Cod_Doc_%1").arg(n));
    }
    // Replaces the content by selecting it and typing over it, so an empty testo would leave the
    // old text in place. The focus stays in the field: it is left only when the next widget takes
    // the focus.
    static void digita(QLineEdit* c, const QString& testo) {
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, testo);
    }
    // Reads one column of a parameter record. The number is padded to two digits, so n = 7 selects
    // campo_07, and an absent value comes back as an empty string.
    QString campo(const QString& codRec, int n) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.stato.connessioni.azienda().scalare(
            QStringLiteral("SELECT campo_%1 FROM XX_PAR_REGLUTEM WHERE cod_rec = ?")
                .arg(n, 2, 10, QLatin1Char('0')),
            {codRec});
        EXPECT_TRUE(r.ok());
        return r.valore.value_or(QVariant()).toString();
    }
    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.stato.connessioni.azienda().scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
    // Unlike digita, this deletes the old text first, so an empty testo really empties the field,
    // and it ends by focusing poi so that the field is left. poi must name an existing child of
    // the window. It returns void, which is what allows the ASSERT inside.
    static void scrivi(QWidget* finestra, const QString& nome, const QString& testo,
                       const QString& poi) {
        auto* campo = finestra->findChild<QLineEdit*>(nome);
        ASSERT_NE(campo, nullptr) << nome.toStdString();
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, testo);
        finestra->findChild<QWidget*>(poi)->setFocus();
    }
};

TEST_F(MolituraDalMenu, ParametersTypedInTheWindowAndItsBandDialogAreStoredByTheCloseBox) {
    QWidget* par = apri();
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->windowTitle(),
              "Parametri per la Gestione dei Reg.delle Temperature  e Attività di Molitura");
    // Pairs of field number and text, used twice: to type the values and, after reopening, to
    // check that the same text comes back.
    const QList<QPair<int, QString>> valori{{1, "AP"},     {13, "T1"},    {21, "T3"},    {24, "T4"},
                                            {45, "OEV01"}, {48, "MOL01"}, {51, "SAN01"}, {64, "15"},
                                            {58, "40"},    {61, "10"}};
    for (const auto& [n, testo] : valori)
        digita(cod(par, n), testo);
    // Takes the focus from field 61, the last one typed, so that it too has been left before the
    // check box is used.
    cod(par, 0)->setFocus();
    auto* bande = par->findChild<QCheckBox*>("Flg_Scaglioni");
    // Starting from unticked makes the click end in the ticked state whatever was stored, and
    // click() emits clicked(), which setChecked() does not.
    bande->setChecked(false);
    bande->click();

    QString chiusa;
    // The click on Cmd_Scaglioni does not return while the modal dialog is open, so the dialog has
    // to be driven from a timer armed beforehand. chiusa reports the outcome to the test body: it
    // stays empty if the timer does not fire, and reads "nessuna finestra" if no Par_ScaM is modal
    // by then.
    QTimer::singleShot(100, par, [&] {
        auto* dialogo = qobject_cast<Par_ScaM*>(QApplication::activeModalWidget());
        if (!dialogo) {
            chiusa = "nessuna finestra";
            return;
        }
        digita(dialogo->findChild<QLineEdit*>("Sca_Olive_0"), "500");
        digita(dialogo->findChild<QLineEdit*>("Lis_Olive_0"), "MOL");
        // Moves on to the next band so that Lis_Olive_0 has been left when the dialog closes.
        dialogo->findChild<QLineEdit*>("Sca_Olive_1")->setFocus();
        dialogo->close();
        chiusa = dialogo->isVisible() ? "aperta" : "chiusa";
    });
    par->findChild<QPushButton*>("Cmd_Scaglioni")->click();
    EXPECT_EQ(chiusa, "chiusa");

    par->close();
    // Polls with the event loop running, since the window may drop out of the list only after
    // close() has returned.
    QTRY_VERIFY(menu->finestre().aperta("PAR_RMOL") == nullptr);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    // The limit 500 is stored padded to four digits. Four such limits fill characters 0 to 15, so
    // the first price list, three characters wide, is found at 16.
    EXPECT_TRUE(campo("012", 14).startsWith("0500"));
    EXPECT_EQ(campo("012", 14).mid(16, 3), "MOL");
    // Flg_Scaglioni is the digit at index 8 of the options string.
    EXPECT_EQ(campo("012", 7).at(8), u'1');
    EXPECT_TRUE(campo("012", 2).startsWith("AP   "));
    EXPECT_TRUE(campo("012", 5).startsWith("T1   "));
    // Slots are five characters wide: T3 from field 21 is in the first and T4 from field 24 in the
    // fourth, at index 15, with two blank slots between them.
    EXPECT_EQ(campo("012", 8).left(20), "T3             T4   ");
    // Article codes in record 013 are padded to ten characters, while the percentages checked
    // below take five.
    EXPECT_TRUE(campo("013", 2).startsWith("OEV01     "));
    EXPECT_TRUE(campo("013", 3).startsWith("MOL01     "));
    EXPECT_TRUE(campo("013", 4).startsWith("SAN01     "));
    EXPECT_TRUE(campo("013", 10).startsWith("15   "));
    EXPECT_TRUE(campo("013", 8).startsWith("40   "));
    EXPECT_TRUE(campo("013", 9).startsWith("10   "));

    QWidget* ancora = apri();
    ASSERT_NE(ancora, nullptr);
    for (const auto& [n, testo] : valori)
        EXPECT_EQ(cod(ancora, n)->text(), testo) << n;
    EXPECT_TRUE(ancora->findChild<QCheckBox*>("Flg_Scaglioni")->isChecked());
    EXPECT_TRUE(ancora->findChild<QPushButton*>("Cmd_Scaglioni")->isEnabled());
    ancora->close();
}

TEST_F(MolituraDalMenu, WorkbenchIsOneWindowInTheModeItWasOpenedWith) {
    QAction* gestione = menu->findChild<QAction*>(QStringLiteral("M_GesAM"));
    QAction* fatturazione = menu->findChild<QAction*>(QStringLiteral("M_FatAM"));
    ASSERT_TRUE(gestione && fatturazione);
    EXPECT_TRUE(gestione->isEnabled());
    EXPECT_TRUE(fatturazione->isEnabled());
    gestione->trigger();
    QWidget* banco = menu->finestre().aperta(QStringLiteral("FrmGDDT"));
    ASSERT_NE(banco, nullptr);
    const QString titolo = QStringLiteral("Gestione della Attività di Molitura con Generazione "
                                          "dei Movimenti di Carico/Scarico e DDT di Reso");
    EXPECT_EQ(banco->windowTitle(), titolo);
    // the demo company's olive loads of autumn 2026 not yet processed
    ASSERT_TRUE(QTest::qWaitForWindowActive(banco));
    auto* fine = banco->findChild<QLineEdit*>(QStringLiteral("TDataF"));
    fine->setFocus();
    fine->selectAll();
    QTest::keyClick(fine, Qt::Key_Delete);
    QTest::keyClicks(fine, QStringLiteral("31122026"));
    banco->findChild<QLineEdit*>(QStringLiteral("Tp_Doc_TA05"))->setFocus();
    banco->findChild<QPushButton*>(QStringLiteral("Ricerca_Pesate"))->click();
    auto* lista = banco->findChild<QAbstractItemView*>(QStringLiteral("ListaDoc"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->model()->rowCount(), 3);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    fatturazione->trigger();
    // The second action must hand back the same window object, and the title must remain the one
    // set by the first action.
    EXPECT_EQ(menu->finestre().aperta(QStringLiteral("FrmGDDT")), banco);
    EXPECT_EQ(banco->windowTitle(), titolo);
    banco->close();
    QTRY_VERIFY(menu->finestre().aperta(QStringLiteral("FrmGDDT")) == nullptr);
}

TEST_F(MolituraDalMenu, AMemberLoadOfTheDemoCompanyIsMilledFromTheMenu) {
    QAction* gestione = menu->findChild<QAction*>(QStringLiteral("M_GesAM"));
    ASSERT_TRUE(gestione && gestione->isEnabled());
    gestione->trigger();
    auto* banco = qobject_cast<FrmGDDT*>(menu->finestre().aperta(QStringLiteral("FrmGDDT")));
    ASSERT_NE(banco, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(banco));
    scrivi(banco, QStringLiteral("TDataF"), QStringLiteral("31122026"),
           QStringLiteral("Tp_Doc_TA05"));
    banco->findChild<QPushButton*>(QStringLiteral("Ricerca_Pesate"))->click();
    // Looks up the list row that shows movement 27. The index in righe is used below as the row of
    // the list model, so both must be in the same order; -1 means the search did not bring the
    // load up.
    int riga = -1;
    for (int i = 0; i < banco->banco().righe.size(); ++i)
        if (banco->banco().righe[i].movimento == 27)
            riga = i;
    ASSERT_GE(riga, 0);
    auto* lista = banco->findChild<QListView*>(QStringLiteral("ListaDoc"));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(riga, 0)).center());
    scrivi(banco, QStringLiteral("Molitura_39"), QStringLiteral("1100"),
           QStringLiteral("Molitura_34"));
    // Drops earlier messages, so that those checked below can only come from the confirmation.
    a.dialoghi.svuota();
    banco->findChild<QPushButton*>(QStringLiteral("Conferma"))->click();

    ASSERT_FALSE(a.dialoghi.testi().isEmpty());
    EXPECT_TRUE(a.dialoghi.testi().last().startsWith(
        "Il documento è stato regolarmente elaborato e sono state eseguite le seguenti "
        "operazioni:"))
        << a.dialoghi.testi().join(" / ").toStdString();
    const QString elenco =
        valore("SELECT des_campo_libero1 FROM MG_MOVMAGT WHERE prg_movimento = 27").toString();
    ASSERT_FALSE(elenco.isEmpty());
    // The processed load keeps the numbers of the movements it generated as one string of
    // seven-digit, zero-padded entries. With 37 as the last existing number the first entry is
    // 0000038, and a string of 21 characters would mean three movements.
    EXPECT_EQ(elenco.size() % 7, 0);
    // the run's movements follow the demo's own, the last of which is 37
    EXPECT_EQ(elenco.left(7), "0000038");
    EXPECT_FALSE(valore("SELECT des_campo_libero1 FROM MG_MOVMAGR WHERE prg_movimento = 27 AND "
                        "prg_movimento_riga = 1")
                     .toString()
                     .trimmed()
                     .isEmpty());
    // Ties the list to the table: as many movements above 37 must exist as the string has entries.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento > 37").toInt(),
              elenco.size() / 7);
}

} // namespace
