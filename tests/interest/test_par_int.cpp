/*
 * Checks how Par_Int loads record 016 into its fields and writes it back, both through CmdOK and
 * by closing the window. Closing saves without requiring the rate, while CmdOK stops if it is
 * empty. The tests compare the stored text with its padding, because position within a field
 * decides which value is read.
 */
#include "FinestraInteressiDiProva.h"

#include <QCheckBox>

namespace {

class FinestraPar_Int : public FinestraInteressiDiProva {
protected:
    void apriPar_Int() {
        auto* f = new Par_Int(contestoFinestra(), lista());
        // The fixture's pointer owns the window. Deletion on close would leave it dangling, and
        // the tests still use the window after closing it or pressing CmdOK.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        finestra.reset(f);
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    }
};

TEST_F(FinestraPar_Int, AMissingRecordIsCreatedAndSavedEmptyOnClose) {
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '016'");
    // A failed ASSERT inside apriPar_Int ends only that helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(apriPar_Int());
    EXPECT_EQ(finestra->windowTitle(), "Paramtri per Calcolo Interessi");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '016'"), 1);
    EXPECT_EQ(testo("Cod_Doc_0"), "");
    finestra->close();
    EXPECT_EQ(campo(10), QString(29, u'0') + "1");
    // The empty date mask, with its outer blanks trimmed, leaves just the slashes and the two
    // blanks between them.
    EXPECT_EQ(campo(9), "/  /");
    EXPECT_EQ(campo(2), QString(30, u' '));
    EXPECT_EQ(campo(4), QString(24, u' '));
    EXPECT_EQ(campo(1), "");
    EXPECT_EQ(campo(7), "");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraPar_Int, FieldsLoadedAndSavedBack) {
    ASSERT_NO_FATAL_FAILURE(apriPar_Int());
    EXPECT_EQ(testo("Cod_Doc_0"), "8,00");
    EXPECT_EQ(testo("Cod_Doc_1"), "FI");
    EXPECT_EQ(testo("Cod_Doc_17"), "PF");
    EXPECT_EQ(testo("Cod_Doc_3"), "FVE");
    EXPECT_EQ(testo("Cod_Doc_7"), "INC");
    EXPECT_EQ(testo("DT_Ini"), "28/02/2024");
    EXPECT_EQ(c<QLineEdit>("Cod_Doc_2")->maxLength(), 15);
    EXPECT_EQ(c<QLineEdit>("Cod_Doc_3")->maxLength(), 5);
    scrivi("Cod_Doc_0", "8.5", "Cod_Doc_1");
    scrivi("Cod_Doc_3", "XYZ", "Cod_Doc_4");
    // An unknown cause gives the message and empties the field when it is left, so the bad code
    // never reaches the record.
    EXPECT_EQ(testi(), QStringList{"La Causale contabile indicata non esiste."});
    EXPECT_EQ(testo("Cod_Doc_3"), "");
    scrivi("Cod_Doc_4", "INC", "Cod_Doc_5");
    casella("Sempre_ProForma")->setChecked(true);
    clic("CmdOK");
    EXPECT_EQ(campo(1), "8,5");
    // Each cause has a slot of 6 characters. The first is now blank, so INC keeps its place at
    // offset 6, and four slots make 24.
    EXPECT_EQ(campo(4), QStringLiteral("      INC").leftJustified(24));
    EXPECT_EQ(campo(10), "1" + QString(28, u'0') + "1");
    EXPECT_EQ(campo(9), "28/02/2024");
}

TEST_F(FinestraPar_Int, OkRequiresTheRate) {
    ASSERT_NO_FATAL_FAILURE(apriPar_Int());
    scrivi("Cod_Doc_0", "", "Cod_Doc_1");
    clic("CmdOK");
    EXPECT_EQ(testi(), QStringList{"Inserire la % di interesse utilie per il calcolo."});
    EXPECT_TRUE(finestra->isVisible());
    // The refused OK leaves both the window open and the stored rate as it was.
    EXPECT_EQ(campo(1), "8,00");
}

TEST_F(FinestraPar_Int, F6OnTheArticlesAndDocumentTypes) {
    ASSERT_NO_FATAL_FAILURE(apriPar_Int());
    // The line returned by the list holds code and description; the field must receive just the
    // code before the bar, without its padding.
    rispostaLista = QStringLiteral("ALTRO           | Altro articolo");
    c<QLineEdit>("Cod_Doc_19")->setFocus();
    QTest::keyClick(c("Cod_Doc_19"), Qt::Key_F6);
    c<QLineEdit>("Cod_Doc_17")->setFocus();
    QTest::keyClick(c("Cod_Doc_17"), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 2);
    EXPECT_EQ(richieste[0].Tipo_Lista, 19);
    EXPECT_EQ(richieste[1].Tipo_Lista, 24);
    EXPECT_EQ(testo("Cod_Doc_19"), "ALTRO");
}

} // namespace
