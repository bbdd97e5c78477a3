/*
 * Opens the document print window through the demo menu's actions and checks the state it starts
 * in. One fixture replaces the settings record and adds two print definitions, the other leaves
 * the demo company as installed. The menu gives back one window under kFinestraFrmZqQXSTDO, so the
 * item that opens it first settles its work mode and another item finds it as it is.
 */
#include "support/MenuDemoDiProva.h"

#include "core/ImpostazioniModelli.h"
#include "prints/FinestreStampe.h"
#include "prints/templates/FrmZqQXSTDO.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class StampaDocumentiDalMenu : public MenuDemoDiProva {
protected:
    void SetUp() override {
        // The menu has to be up first; the rows then go into the company database before an item
        // opens the print window.
        avviaMenuDemo(registraFinestreStampe);
        Db db = a.database.apri(QStringLiteral("QAZI001"));
        for (const char* sql :
             {"DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '008'",
              "INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_07) VALUES ('008', "
              "'00000000000000000000000      1')",
              "INSERT INTO XX_PAR_STAMPE (tip_sta, des_sta, riga_campi, len_campi, riga_fil) "
              "VALUES ('1', 'PROVA ARTICOLI', '', '', 'a.rtf'), ('2', 'PROVA ANAGRAFICHE', '', "
              "'', 'b.rtf')"})
            ASSERT_TRUE(db.esegui(QString::fromLatin1(sql)).ok()) << sql;
    }
    QAction* voce(const char* nome) { return menu->findChild<QAction*>(QString::fromLatin1(nome)); }
};

TEST_F(StampaDocumentiDalMenu, TheItemsOpenTheWindowAndAnotherItemRaisesItUnchanged) {
    for (const char* nome : {"M_St_Doc1", "M_St_Doc2", "M_St_Doc3"}) {
        ASSERT_NE(voce(nome), nullptr) << nome;
        EXPECT_TRUE(voce(nome)->isEnabled()) << nome;
    }
    voce("M_St_Doc1")->trigger();
    QWidget* finestra = menu->finestre().aperta(kFinestraFrmZqQXSTDO);
    ASSERT_NE(finestra, nullptr);
    // Activation is asynchronous, so the test waits for it before it triggers the second item.
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    EXPECT_EQ(finestra->windowTitle(), "Stampa Documenti da Anagrafe Articoli");
    voce("M_St_Doc2")->trigger();
    // The same pointer shows that the second item created no new window.
    EXPECT_EQ(menu->finestre().aperta(kFinestraFrmZqQXSTDO), finestra);
    // Its work mode is its own: still the articles.
    EXPECT_EQ(finestra->windowTitle(), "Stampa Documenti da Anagrafe Articoli");
    auto* frm = qobject_cast<FrmZqQXSTDO*>(finestra);
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->stato().Tipo_Lavoro, "1");
    EXPECT_TRUE(finestra->findChild<QGroupBox*>(QStringLiteral("Sel_da_Articoli"))->isVisible());
    finestra->close();
}

// On the demo company as it is installed: record "008" with the default type DDV, which is
// linked to "DDT CLIENTE".
class StampaDocumentiDemo : public MenuDemoDiProva {
protected:
    void SetUp() override { avviaMenuDemo(registraFinestreStampe); }
};

TEST_F(StampaDocumentiDemo, StockMovementsOpenOnTheDefaultTypeAndItsLinkedPrint) {
    menu->findChild<QAction*>(QStringLiteral("M_St_Doc3"))->trigger();
    auto* finestra = qobject_cast<FrmZqQXSTDO*>(menu->finestre().aperta(kFinestraFrmZqQXSTDO));
    ASSERT_NE(finestra, nullptr);
    auto* tipi = finestra->findChild<QComboBox*>(QStringLiteral("Doc_Sel"));
    EXPECT_TRUE(tipi->currentText().startsWith("DDV | ")) << tipi->currentText().toStdString();
    EXPECT_EQ(finestra->findChild<QComboBox*>(QStringLiteral("Stampa_Sel"))->currentText(),
              "DDT CLIENTE");
    // The image path is the default for its key, and the window opens without a message.
    EXPECT_EQ(finestra->stato().Path_File_Img, percorsoEsternoPredefinito(kChiavePathFileImg));
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("/").toStdString();
    finestra->close();
}

} // namespace
