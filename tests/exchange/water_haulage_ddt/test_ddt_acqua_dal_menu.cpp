/*
 * Drives the water DDT window end to end, from the menu item to the stored movement row. The
 * queued step answers the parameter dialog while the menu action is still running; the window is
 * then picked out of the application's top-level widgets and worked with real focus changes and
 * keys. The helpers all go through that one window pointer, so nothing can be typed until it has
 * been found. The checks at the end compare the database row, the list line and the emptied fields
 * after one update.
 */
#include "support/MenuDemoDiProva.h"
#include "support/PassiModali.h"
#include "support/SceltaListRec.h"

#include "exchange/water_haulage_ddt/FinestreDdtAcqua.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSqlRecord>
#include <QTest>

namespace {

// The demo company's water DDT of 000101, from the menu item, with the parameters typed at the
// first opening.
class DdtAcquaDalMenu : public MenuDemoDiProva, public PassiModali {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(avviaMenuDemo(registraFinestreDdtAcqua)); }
    void TearDown() override { smettiDiSorvegliare(); }

    QWidget* f = nullptr;
    // A wrong name is recorded as a failure but null is still returned, so the callers that
    // dereference the result would crash right after the message.
    QWidget* c(const char* nome) {
        QWidget* w = f->findChild<QWidget*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QLineEdit* e(const char* nome) { return qobject_cast<QLineEdit*>(c(nome)); }
    void vaiA(const char* nome) {
        c(nome)->setFocus();
        QApplication::processEvents();
    }
    // Selecting the old text first makes the typed keys replace it. The final move to another
    // field matters as much as the typing: the window completes a field when the focus leaves it.
    void digita(const char* campo, const QString& testo, const char* poi) {
        vaiA(campo);
        e(campo)->selectAll();
        QTest::keyClicks(c(campo), testo);
        vaiA(poi);
    }
};

TEST_F(DdtAcquaDalMenu, TransportRowRewrittenFromTheMenu) {
    // Queued before the menu item is triggered, because the lines after trigger() do not run until
    // the parameter dialog has been answered.
    passi << [](QWidget* m) {
        auto* tipo = m->findChild<QLineEdit*>("Cod_Doc_0");
        auto* importo = m->findChild<QLineEdit*>("Cod_Doc_2");
        tipo->setFocus();
        QTest::keyClicks(tipo, "DTA");
        importo->setFocus();
        QTest::keyClicks(importo, "50");
        m->findChild<QPushButton*>("CmdOK")->click();
    };
    sorvegliaModali();
    QAction* voce = menu->findChild<QAction*>(QStringLiteral("Tras_100"));
    ASSERT_NE(voce, nullptr);
    EXPECT_TRUE(voce->isEnabled());
    voce->trigger();
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "FrmVARDDT" && w->isVisible())
            f = w;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(modali, QStringList{"Par_RDDT"});
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));

    e("Esercizio")->setText("2026");
    digita("Cod_Cli", "101", "Alf_Doc");
    EXPECT_EQ(e("Cod_Cli")->text(), "000101");
    {
        // Must exist before F6 is pressed, since the list asks for its choice during the key
        // press; tutteScelte() then confirms that the queued code was used.
        SceltaListRec scelta;
        scelta.codici << "41";
        vaiA("Num_Doc");
        QTest::keyClick(c("Num_Doc"), Qt::Key_F6);
        EXPECT_TRUE(scelta.tutteScelte());
    }
    EXPECT_EQ(e("Num_Doc")->text(), "41");
    vaiA("ListaRighe");
    auto* lista = qobject_cast<QListView*>(c("ListaRighe"));
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("/").toStdString();
    ASSERT_EQ(lista->model()->rowCount(), 1);
    const QModelIndex prima = lista->model()->index(0, 0);
    // Item views take mouse events on their viewport, and visualRect() gives coordinates of that
    // same viewport.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(prima).center());
    QApplication::processEvents();
    EXPECT_EQ(e("R_DDT_0")->text(), "TRFES");
    EXPECT_EQ(e("R_DDT_6")->text(), "10:30");
    // The row loads at 08:00 and unloaded at 10:30; with 11:00 the hours become 3, which the next
    // field shows once this one is left.
    digita("R_DDT_6", "1100", "R_DDT_7");
    EXPECT_EQ(e("R_DDT_7")->text(), "3");
    vaiA("R_DDT_8");
    a.dialoghi.svuota();
    qobject_cast<QPushButton*>(c("Aggiorna"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("/").toStdString();

    // Read straight from the table, so the result does not depend on what the window shows. The
    // value expected below is 3 hours at 40, that is 120.
    const auto riga = a.stato.connessioni.azienda().primaRiga(
        "SELECT * FROM MG_MOVMAGR WHERE prg_movimento = 19 AND prg_movimento_riga = 1");
    ASSERT_TRUE(riga.ok() && riga.valore);
    EXPECT_EQ(riga.valore->value("des_campo_libero1").toString(),
              "08:00|11:00|12   |0    |0    |3    |0    |NO   ");
    EXPECT_DOUBLE_EQ(riga.valore->value("Qta_Merce").toDouble(), 3);
    EXPECT_DOUBLE_EQ(riga.valore->value("val_merce").toDouble(), 120);
    EXPECT_EQ(riga.valore->value("des_campo_libero5").toString(), "CN123AB");
    EXPECT_EQ(lista->model()->index(0, 0).data().toString(),
              "1  |TRFES        |15/03/2026-Rif.Vs.Ordine       A123|    3,00|40,000000|1  |");
    EXPECT_EQ(e("R_DDT_0")->text(), "");
    EXPECT_EQ(e("R_DDT_6")->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), lista);
    f->close();
}

} // namespace
