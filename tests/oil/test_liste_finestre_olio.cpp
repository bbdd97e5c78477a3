/*
 * Drives four oil windows through their lookup boxes and checks both what the window shows and
 * what reaches the database. Each test seeds its tables, opens a window with apri, enters codes
 * with inserisci, then saves or closes and reads the stored value back. The suite is parameterised
 * by the way a code is entered, so the same expectations must hold for each way. The window under
 * test is kept in the fixture, and the lookups of child widgets search inside it, so apri has to
 * come first.
 */
#include "AmbienteFinestreOlio.h"
#include "Campo19OrigineRecipiente.h"

#include "oil/FrmZqOLANAG.h"
#include "oil/FrmZqOLPROD.h"
#include "oil/Par_ROli.h"
#include "oil/Q_TB_OLI.h"
#include "support/ViaCodice.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

// The oil windows with lookups on the real lookup list: a code chosen with F6 or from its
// caption is left, checked and saved as the same code typed.
class ListeFinestreOlio : public AmbienteFinestreOlio,
                          public testing::WithParamInterface<ViaCodice> {
protected:
    // Members are destroyed in reverse order, so the window goes before scelta, and both go before
    // the base fixture that supplied its context.
    SceltaListRec scelta;
    std::unique_ptr<QWidget> finestra;

    // The base set-up has to run first because it prepares the database used here. The origins are
    // then replaced by four known rows, so the codes and descriptions expected by the tests do not
    // depend on what the base loaded.
    void SetUp() override {
        AmbienteFinestreOlio::SetUp();
        a.esegui("DELETE FROM XX_TAB_ORIGINE");
        a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Des_Ori, Tp_Ori, Ex_Ori, Sp_Ori) VALUES "
                 "('ITA01', 'Italia', '1', '2', '0'), ('DOP12', 'Dop italiana', '12', '2', '15'), "
                 "('ESP', 'Spagna', '2', '2', '0'), ('RAF', 'Raffinato', '0', '6', '0')");
    }
    // Takes ownership of the window and returns a typed pointer for calls specific to its class.
    // That pointer is read before the move, which empties nuova, and it stays valid as long as
    // finestra holds the window.
    template <typename F> F* apri(std::unique_ptr<F> nuova) {
        F* f = nuova.get();
        finestra = std::move(nuova);
        // The unique_ptr owns the window. If closing also deleted it, the pointer would dangle and
        // the window would be deleted a second time at the end of the test.
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
        finestra->show();
        // Key presses and focus changes need an active window. EXPECT is used because the fatal
        // ASSERT macros cannot stand in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        return f;
    }
    // Finds a child by its object name and type. A wrong name or type is reported with the name,
    // but the null pointer is still returned, so the test goes on with it.
    template <typename T = QWidget> T* c(const QString& nome) {
        T* w = finestra->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    // An empty didascalia means the box has no caption to click: the entry way is then adapted and
    // a null caption is handed on. Otherwise the suite's parameter is used unchanged.
    void inserisci(const QString& box, const QString& codice, const QString& didascalia,
                   const QString& poi) {
        inserisciCodice(scelta, didascalia.isEmpty() ? vieSenzaEtichetta() : GetParam(), campo(box),
                        codice, didascalia.isEmpty() ? nullptr : c(didascalia), c(poi));
    }
    // A box without a caption that opens the list takes F6 on the caption's road.
    ViaCodice vieSenzaEtichetta() const {
        // Only the caption way is replaced. Boxes without a caption therefore go through F6 in two
        // of the suite's runs when both ways are among the parameters.
        return GetParam() == ViaCodice::Didascalia ? ViaCodice::TastoF6 : GetParam();
    }
    // The column name is put into the text because SQL cannot bind an identifier; the article code
    // is bound as a value.
    QVariant articolo(const QString& colonna, const QString& codice) {
        return valore(QStringLiteral("SELECT %1 FROM MG_ARTBASE WHERE cod_art = ?").arg(colonna),
                      {codice});
    }
};

TEST_P(ListeFinestreOlio, OilArticleOriginAndVesselFromTheListsOpenTheCertificateAndAreSaved) {
    a.esegui("DELETE FROM MG_ARTBASE");
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'");
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_03, campo_04) VALUES "
             "('009', 'OLISFUCONOLVSAN', '00/00/00000,915')");
    a.esegui("INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('OLI', 'Oli')");
    // The article's group and subgroup, OLI and SFU, are the first two three-character codes of
    // campo_03 in the record 009 inserted above.
    a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, cod_um, cod_grumerc, cod_sgrumerc) "
             "VALUES ('OLIOSF', 'Olio sfuso', 'LT', 'OLI', 'SFU')");
    a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec) "
             "VALUES ('S1', 'Silos uno', 100, '01', '01')");
    auto* olio = apri(std::make_unique<FrmZqOLPROD>(contesto(), ApriLista{}));
    c<QPushButton>("Ricerca")->click();
    auto* lista = c<QListView>("Lista_Art");
    const QModelIndex riga = olio->modello().index(olio->modello().rigaDi("OLIOSF"));
    // An item view takes mouse events on its viewport, and visualRect gives coordinates in that
    // viewport, so the click lands on the article's row.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(riga).center());
    // Fatal on purpose: the entries below need this article to be open.
    ASSERT_EQ(olio->articoloAperto(), "OLIOSF");

    inserisci("Origine", "DOP12", "Label6", "N_Lotto");
    EXPECT_EQ(c<QLabel>("D_Origine")->text(), "Dop italiana");
    // Choosing DOP12, the one seeded origin whose Sp_Ori is not 0, must leave the certificate date
    // open for input.
    EXPECT_TRUE(c("Data_Cert")->isEnabled());
    inserisci("Recipiente", "S1", "Label7", "Annata");
    EXPECT_EQ(c<QLabel>("D_Recipiente")->text(), "Silos uno");
    EXPECT_TRUE(scelta.tutteScelte());

    c<QPushButton>("Cmd_Salva")->click();
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    // Origin and vessel end up together in one free column, so the expected text is built from
    // both codes by campo19.
    EXPECT_EQ(articolo("des_campo_libero19", "OLIOSF"), QVariant(campo19("DOP12", "S1")));
}

TEST_P(ListeFinestreOlio, AnOriginFromTheListShowsItsRecordAndSavesAsTyped) {
    apri(std::make_unique<Q_TB_OLI>(contesto(), ApriLista{}));
    inserisci("Cod_Rec", "RAF", "Label1", "Des_Tab");
    EXPECT_TRUE(scelta.tutteScelte());
    EXPECT_EQ(campo("Des_Tab")->text(), "Raffinato");
    // Once the code has brought up its record, the key box is locked while the other boxes can be
    // edited, so the save below changes RAF itself.
    EXPECT_FALSE(campo("Cod_Rec")->isEnabled());
    EXPECT_TRUE(c<QComboBox>("Tp_Lav_Sel")->isEnabled());

    // The description is free text without a lookup, so it is typed whatever the suite's parameter
    // is, and no caption is passed.
    inserisciCodice(scelta, ViaCodice::Digitato, campo("Des_Tab"), "Olio raffinato", nullptr,
                    c("Nota_Tab"));
    c<QAbstractButton>("Salva")->click();
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    EXPECT_EQ(valore("SELECT Des_Ori FROM XX_TAB_ORIGINE WHERE Cod_Ori = 'RAF'"),
              QVariant("Olio raffinato"));
}

TEST_P(ListeFinestreOlio, DocumentTypeAndGoodsGroupsFromTheListsAreCheckedAndStoredAsTyped) {
    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('SP', 'Sfridi')");
    a.esegui("INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('OLI', 'Oli')");
    a.esegui("INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES "
             "('OLI', 'SFU', 'Sfusi')");
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, "
             "campo_05, campo_06, campo_07) VALUES ('009', '', '', '', '00/00/00000,916', '', "
             "'', ?)",
             {QString(29, '0') + "1"});
    apri(std::make_unique<Par_ROli>(contesto(), ApriLista{}));
    inserisci("Cod_Doc_0", "SP", QString(), "Cod_Doc_1");
    EXPECT_EQ(c<QLabel>("Des_Doc_0")->text(), "Sfridi");
    // The group goes in before the subgroup because SFU is seeded under OLI in MG_SGRUMERC.
    inserisci("Gruppo_M_0", "OLI", QString(), "Gruppo_M_4");
    inserisci("Gruppo_M_1", "SFU", QString(), "Gruppo_M_4");
    EXPECT_TRUE(scelta.tutteScelte());
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    // No save button is pressed in this test: closing the window is what writes the record, so the
    // read has to come after it.
    finestra->close();
    // The two codes are stored side by side and filled with blanks to 30 characters: 6 for OLISFU
    // and 24 spaces.
    EXPECT_EQ(valore("SELECT campo_03 FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'").toString(),
              "OLISFU" + QString(24, ' '));
}

TEST_P(ListeFinestreOlio, AnOliveTypeFromTheListIsShownAndSavedOnTheParty) {
    // The parties live in a database of their own, so the statements on CA_ANAGRAFICHE name it,
    // while the origins come from the default one filled in SetUp.
    Db& archivi = a.archivi();
    a.esegui(archivi, "DELETE FROM CA_ANAGRAFICHE");
    a.esegui(archivi, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                      "('000001', 'FRANTOIO ROSSI')");
    auto* anagrafiche = apri(std::make_unique<FrmZqOLANAG>(contesto(), ApriLista{}));
    c<QPushButton>("Ricerca")->click();
    auto* lista = c<QListView>("Lista_Ana");
    const QModelIndex riga = anagrafiche->modello().index(anagrafiche->modello().rigaDi("000001"));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(riga).center());
    ASSERT_EQ(anagrafiche->anagraficaAperta(), "000001");

    inserisci("Filtro_Per_5", "ESP", "Label_O_0", "Cmd_Salva");
    EXPECT_EQ(c<QLabel>("D_Origine_0")->text(), "Spagna");
    EXPECT_TRUE(scelta.tutteScelte());
    c<QPushButton>("Cmd_Salva")->click();
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    const auto tipi =
        archivi.scalare("SELECT des_campo_libero3 FROM CA_ANAGRAFICHE WHERE cod_anagra = '000001'");
    // The single type is padded to 30 characters, ESP plus 27 blanks. If the query returns no
    // value, an empty QVariant is compared instead, so the test fails normally.
    EXPECT_EQ(tipi.valore.value_or(QVariant()), QVariant(QString("ESP").leftJustified(30, u' ')));
}

// Runs each TEST_P above once for every way returned by tutteLeVie, with nomeVia supplying the
// suffix of the test name. Without this line none of them would run.
INSTANTIATE_TEST_SUITE_P(Vie, ListeFinestreOlio, tutteLeVie(), nomeVia);

} // namespace
