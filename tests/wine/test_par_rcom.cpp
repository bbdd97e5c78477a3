/*
 * Drives the cellar register settings window against record 002 of XX_PAR_REGLUTEM: a test opens
 * it, works its controls by object name, closes it and reads the stored columns back. The document
 * type in the first box comes from campo_01, the options sit by position in the single string
 * campo_07, and the eight layout texts fill campo_08 to campo_15. There are two ways out: CmdOK
 * validates and may refuse to close, while the close box saves without that validation. The last
 * test calls the validation rule directly, without a window.
 */
#include "AmbienteFinestreVino.h"
#include "MessaggioLayoutParametri.h"

#include "support/ControlliDiProva.h"
#include "wine/register/LogicaParRCom.h"
#include "wine/register/Par_RCom.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Compared as a whole with the text shown, so any change of wording in the window has to be
// repeated here.
const QString kMessaggioCategoria =
    QStringLiteral("La scelta <Raggruppa i depositi per Categoria> è ammessa solo congiuntamente "
                   "con la <Stampa unica per tutti i depositi>");

class FinestraParRCom : public AmbienteFinestreVino {
protected:
    std::unique_ptr<Par_RCom> finestra;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        // Deleting first keeps the insert from clashing with rows of the same code and fixes the
        // descriptions that the labels are compared with.
        a.esegui("DELETE FROM MG_TIPODOC WHERE cod_tipodoc IN ('VEND', 'GIIN')");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES "
                 "('VEND', 'Vendita'), ('GIIN', 'Giacenza iniziale')");
    }

    void apri() {
        finestra = std::make_unique<Par_RCom>(contesto(), lista());
        mostraFinestraDiProva(finestra.get());
    }
    void chiudi() { finestra->close(); }
    // Closing has to come first: it writes the record that the new window then reads.
    void riapri() {
        chiudi();
        apri();
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    QCheckBox* casella(const QString& nome) { return c<QCheckBox>(nome); }
    // Types into a field and then leaves it, since the document type check runs on leaving and
    // setText alone does not move the focus. The field named by poi must differ from the one
    // written, or nothing is left.
    void scrivi(const QString& nome, const QString& t, const QString& poi = "Cod_Doc_5") {
        QLineEdit* f = campo(nome);
        f->setFocus();
        f->setText(t);
        c<QWidget>(poi)->setFocus();
    }
    // A NULL column and an empty one both come back as an empty string, so this cannot tell them
    // apart.
    QString campoRecord(const QString& colonna) {
        return valore("SELECT " + colonna + " FROM XX_PAR_REGLUTEM WHERE cod_rec = '002'")
            .toString();
    }
    int quantiRecord() {
        return valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '002'").toInt();
    }
    // Stores a record with only the first type and the options; the layouts stay NULL, so the
    // window finds the first one empty and falls back on the defaults.
    void record(const QString& flag, const QString& tipo0 = QString()) {
        a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_07) VALUES ('002', ?, ?)",
                 {tipo0, flag});
    }
};

// Opening without a record shows a blank window, and closing it with the close box still inserts
// one, complete with default layouts and without a message.
TEST_F(FinestraParRCom, MissingRecordOpensBlankAndIsInsertedByTheCloseBox) {
    apri();
    EXPECT_EQ(finestra->windowTitle(),
              "Parametri per la Gestione del Registro di Cantina con q/_lutem");
    EXPECT_EQ(finestra->Record_Esistente(), 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(campo(QStringLiteral("Cod_Doc_%1").arg(i))->text().isEmpty());
    for (QCheckBox* o : finestra->findChildren<QCheckBox*>())
        EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
    EXPECT_FALSE(campo("Gruppo_M")->isEnabled());
    EXPECT_FALSE(casella("Somma_Per_Categoria")->isEnabled());
    EXPECT_FALSE(casella("Escludi_Des_Estesa")->isEnabled());
    EXPECT_FALSE(c<QGroupBox>("Frm_Par_Stampa")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("Cmd_Par_Default")->isEnabled());
    chiudi();

    ASSERT_EQ(quantiRecord(), 1);
    // Thirty characters in all: 8 options, 3 blanks for the goods group, 18 more zeros and a final
    // 1. The blanks keep the later positions in place when no group is set.
    EXPECT_EQ(campoRecord("campo_07"), QString(8, u'0') + "   " + QString(18, u'0') + "1");
    // Codes and widths alternate, and the two texts of a pair have the same length: 16, 18, 14 and
    // 14 characters.
    const QStringList attesi{"0001020304050607",   "0610083012121830", "000102030405060807",
                             "061008301212130330", "00010203040506",   "15400417171717",
                             "00010304050607",     "15401414141414"};
    // Index 0 reads campo_08 and index 7 campo_15; the zero padding to two digits matters for the
    // first two names.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(campoRecord(QStringLiteral("campo_%1").arg(i + 8, 2, 10, QChar(u'0'))),
                  attesi[i]);
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

// A row whose fields are empty still counts as existing, so closing must update it: a second row
// with the same cod_rec would make the count 2.
TEST_F(FinestraParRCom, EmptyRecordIsUpdatedNotInserted) {
    record(QString());
    apri();
    EXPECT_EQ(finestra->Record_Esistente(), 1);
    chiudi();
    EXPECT_EQ(quantiRecord(), 1);
    EXPECT_EQ(campoRecord("campo_08"), "0001020304050607");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraParRCom, GroupingWithoutSingleRegisterOpensDisabledAndIsRefused) {
    // Position 0 is the single register and position 1 the grouping. This stored pair cannot be
    // made by hand in the window, because clearing the first option also clears and disables the
    // second.
    record("01000000000000000000000000000");
    apri();
    EXPECT_TRUE(casella("Somma_Per_Categoria")->isChecked());
    EXPECT_FALSE(casella("Somma_Per_Categoria")->isEnabled());
    c<QPushButton>("CmdOK")->click();
    EXPECT_TRUE(finestra->isVisible());
    ASSERT_EQ(testi(), QStringList{kMessaggioCategoria});

    casella("Stampa_Tutti_I_Depositi")->setChecked(true);
    EXPECT_TRUE(casella("Somma_Per_Categoria")->isEnabled());
    c<QPushButton>("CmdOK")->click();
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(campoRecord("campo_07").left(2), "11");

    // No chiudi is needed here, since the accepted OK has already closed the window.
    apri();
    casella("Stampa_Tutti_I_Depositi")->setChecked(false);
    EXPECT_FALSE(casella("Somma_Per_Categoria")->isChecked());
    EXPECT_FALSE(casella("Somma_Per_Categoria")->isEnabled());
}

TEST_F(FinestraParRCom, LotOptionsExcludeEachOther) {
    // Counting from 0, positions 5 (Stampa_Lotto) and 11 (Stampa_Cl5) are both set. The window
    // resolves the conflict on opening by keeping Stampa_Cl5.
    record("00000100000100000000000000000");
    apri();
    EXPECT_TRUE(casella("Stampa_Cl5")->isChecked());
    EXPECT_FALSE(casella("Stampa_Lotto")->isChecked());
    casella("Stampa_Lotto")->setChecked(true);
    EXPECT_FALSE(casella("Stampa_Cl5")->isChecked());
    chiudi();
    EXPECT_EQ(campoRecord("campo_07").mid(5, 1), "1");
    EXPECT_EQ(campoRecord("campo_07").mid(11, 1), "0");
}

// Position 7 holds the option and positions 8 to 10 the group, padded to three: "AB" is stored as
// "1AB " and read back without the blank. Clearing the option empties the field at once, so the
// next save writes "0   ".
TEST_F(FinestraParRCom, GoodsGroupIsStoredOnlyWithItsOption) {
    apri();
    casella("Categ_Uguale_Cod_Art")->setChecked(true);
    EXPECT_TRUE(campo("Gruppo_M")->isEnabled());
    campo("Gruppo_M")->setText("AB");
    riapri();
    EXPECT_EQ(campoRecord("campo_07").mid(7, 4), "1AB ");
    EXPECT_EQ(campo("Gruppo_M")->text(), "AB");
    casella("Categ_Uguale_Cod_Art")->setChecked(false);
    EXPECT_TRUE(campo("Gruppo_M")->text().isEmpty());
    EXPECT_FALSE(campo("Gruppo_M")->isEnabled());
    chiudi();
    EXPECT_EQ(campoRecord("campo_07").mid(7, 4), "0   ");
}

TEST_F(FinestraParRCom, UnevenLayoutIsRefusedByOkAndSavedByTheCloseBox) {
    apri();
    casella("Var_Par_St")->setChecked(true);
    EXPECT_TRUE(c<QPushButton>("Cmd_Par_Default")->isEnabled());
    // Four characters of codes against three of widths: OK refuses the pair, yet the close box
    // stores both texts as typed.
    campo("Par_Stampa_2")->setText("0001");
    campo("Par_Stampa_3")->setText("061");
    c<QPushButton>("CmdOK")->click();
    EXPECT_TRUE(finestra->isVisible());
    ASSERT_EQ(testi(), QStringList{kMessaggioLayoutParametri});
    chiudi();
    EXPECT_EQ(campoRecord("campo_10"), "0001");
    EXPECT_EQ(campoRecord("campo_11"), "061");
}

// An empty first layout counts as no layout at all. The other texts are then ignored on opening,
// which is why the "99" saved in Par_Stampa_5 is lost as well.
TEST_F(FinestraParRCom, EmptyFirstLayoutBringsBackAllDefaults) {
    apri();
    casella("Var_Par_St")->setChecked(true);
    campo("Par_Stampa_0")->clear();
    campo("Par_Stampa_5")->setText("99");
    riapri();
    EXPECT_EQ(campo("Par_Stampa_0")->text(), "0001020304050607");
    EXPECT_EQ(campo("Par_Stampa_5")->text(), "15400417171717");
}

// The same unknown code is treated in two ways: a stored type that no longer exists opens as an
// empty box without a message, while a typed one is reported, cleared and gets the focus back.
TEST_F(FinestraParRCom, DocumentTypesAreCheckedOnLeavingAndAtOpening) {
    record("000000000000000000000000000001", "SPARITO");
    apri();
    EXPECT_TRUE(campo("Cod_Doc_0")->text().isEmpty());
    EXPECT_TRUE(testi().isEmpty());

    scrivi("Cod_Doc_0", " VEND ", "Cod_Doc_1");
    EXPECT_EQ(campo("Cod_Doc_0")->text(), "VEND");
    EXPECT_EQ(c<QLabel>("Des_Doc_0")->text(), "Vendita");

    scrivi("Cod_Doc_1", "NONCE", "Cod_Doc_2");
    ASSERT_EQ(testi(), QStringList{"Il Tipo documento indicato non esiste."});
    EXPECT_TRUE(campo("Cod_Doc_1")->text().isEmpty());
    // scrivi had moved the focus to Cod_Doc_2, so the check must have pulled it back.
    EXPECT_TRUE(campo("Cod_Doc_1")->hasFocus());
}

TEST_F(FinestraParRCom, F6AsksKindZeroWithAnEmptyRequest) {
    apri();
    // The list answers with a whole row; the code is the part before the bar, trimmed of its
    // padding.
    rispostaLista = QStringLiteral("GIIN      | Giacenza iniziale");
    campo("Cod_Doc_2")->setFocus();
    QTest::keyClick(campo("Cod_Doc_2"), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 0);
    EXPECT_TRUE(richieste[0].Filtro_Lista.isEmpty());
    EXPECT_EQ(campo("Cod_Doc_2")->text(), "GIIN");
    EXPECT_EQ(c<QLabel>("Des_Doc_2")->text(), "Giacenza iniziale");

    // An empty answer means nothing was chosen, and the type already in the box has to stay.
    rispostaLista.clear();
    QTest::keyClick(campo("Cod_Doc_2"), Qt::Key_F6);
    EXPECT_EQ(campo("Cod_Doc_2")->text(), "GIIN");
}

TEST(VerificaOkParRCom, LayoutsAreCheckedInOrder) {
    using Layout = std::array<QString, ParametriRegistroCantina::kTestiLayout>;
    const Layout buoni = ParametriRegistroCantina::layoutPredefiniti();
    EXPECT_TRUE(verificaOkParRCom(false, false, buoni).messaggio.isEmpty());
    EXPECT_TRUE(verificaOkParRCom(true, true, buoni).messaggio.isEmpty());
    // The first argument is the single register and the second the grouping; only grouping without
    // the single register is refused.
    EXPECT_EQ(verificaOkParRCom(false, true, buoni).fuoco, "Somma_Per_Categoria");
    struct Caso {
        int indice;
        QString testo;
        QString fuoco;
    };
    // The focus goes to the codes box of the damaged pair even when the widths are wrong: index 3
    // leads to box 2 and index 7 to box 6.
    for (const Caso& caso : {Caso{0, "", "Par_Stampa_0"}, Caso{3, "0", "Par_Stampa_2"},
                             Caso{6, "", "Par_Stampa_6"}, Caso{7, "1", "Par_Stampa_6"}}) {
        // A fresh copy for each case, so that only one text is wrong at a time.
        Layout l = buoni;
        l[static_cast<size_t>(caso.indice)] = caso.testo;
        const EsitoRegola e = verificaOkParRCom(true, false, l);
        EXPECT_EQ(e.messaggio, kMessaggioLayoutParametri) << caso.indice;
        EXPECT_EQ(e.fuoco, caso.fuoco) << caso.indice;
    }
    Layout vuoti = buoni;
    vuoti[4].clear();
    vuoti[5].clear(); // empty codes refused even with empty widths
    EXPECT_EQ(verificaOkParRCom(true, false, vuoti).fuoco, "Par_Stampa_4");
}

} // namespace
