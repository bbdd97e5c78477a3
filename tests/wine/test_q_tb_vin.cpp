/*
 * Drives the wine category window as a user would, finding its widgets by object name, typing,
 * moving the focus and pressing keys, then reads back field texts, recorded messages and table
 * rows. The window formats and looks up a value when its field loses the focus, so the helpers
 * move the focus on purpose. Tests insert their categories before opening the window. Answers to
 * questions are queued before the click that asks them, and recorded messages are emptied where a
 * later check counts them afresh.
 */
#include "AmbienteFinestreVino.h"

#include "core/FiltriTasti.h"
#include "support/ControlliDiProva.h"
#include "wine/master/Q_TB_VIN.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

class FinestraCategorie : public AmbienteFinestreVino {
protected:
    std::unique_ptr<Q_TB_VIN> finestra;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        // The table code is the field number padded to three digits: '002' serves Nc_2, '008'
        // serves Nc_8 and '017' serves Nc_17.
        a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1) VALUES "
                 "('002', '05', 'Vino'), ('002', '06', 'Vino IGP'), ('017', 'ABC1', 'Bacchus'), "
                 "('008', 'D1', 'Dop uno')");
    }

    void apri(const Apertura& apertura = {}) {
        finestra = std::make_unique<Q_TB_VIN>(contesto(apertura), lista());
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    QString testo(const QString& nome) { return campo(nome)->text(); }
    void clic(const QString& nome) { c<QAbstractButton>(nome)->click(); }
    // Types a text into a field and leaves it for another.
    void scrivi(const QString& nome, const QString& t, const QString& poi = "Des_Tab") {
        // The focus goes in first, because a field that never had it sends no focus-out when poi
        // takes it, and the formatting and lookup would not run. For the same reason poi must be
        // another field than nome.
        QLineEdit* f = campo(nome);
        f->setFocus();
        f->setText(t);
        c<QWidget>(poi)->setFocus();
    }
    void nuovaCategoria(const QString& codice) {
        scrivi("Cod_Rec", codice);
        // Leaves for Nc_1, since the default poi is Des_Tab itself and the focus would not move.
        scrivi("Des_Tab", "Descrizione " + codice, "Nc_1");
        scrivi("Nc_2", "5", "Nc_3");
    }
    // The row uses codes that SetUp inserts, 05 and D1. A campione of 1 marks the sample category
    // that Cmd_Default copies from.
    void categoria(const QString& codice, const QString& campione = "0") {
        a.esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Annata, Cat_Vin_02, Dop_Igp_08, "
                 "Alco_Tot, Fl_Default) VALUES (?, 'Desc', '2019', '05', 'D1', '12,00', ?)",
                 {codice, campione});
    }
};

TEST_F(FinestraCategorie, OpensForEditingWithThePrintDefaults) {
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Gestione Tabella Categorie Vino ");
    EXPECT_TRUE(c<QRadioButton>("Tp_Lav_0")->isChecked());
    EXPECT_FALSE(c<QGroupBox>("Stampa")->isVisible());
    EXPECT_FALSE(c<QGroupBox>("Frm_Tipo")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("Cmd_Default")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("Rimuovi")->isEnabled());
    for (int i = 21; i <= 25; ++i)
        EXPECT_EQ(testo(QStringLiteral("Nc_%1").arg(i)), "0,00");
    EXPECT_EQ(c<QPushButton>("CmdExit")->text(), "&Fine Lavoro");
    EXPECT_TRUE(c<QRadioButton>("dstampa_1")->isChecked());
    EXPECT_EQ(testo("Sep_Campo"), "124");
    EXPECT_FALSE(campo("Sep_Campo")->isEnabled());
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    EXPECT_FALSE(finestra->risposta().isValid());
}

TEST_F(FinestraCategorie, FieldsAreFormattedAndLookedUpOnLeaving) {
    apri();
    nuovaCategoria("NUOVA");
    EXPECT_EQ(testo("Nc_2"), "05");
    EXPECT_EQ(testo("Dc_2"), "Vino");
    // The typed text need not equal the code: the prefix is dropped and the letters raised, so
    // pdo-abc1 ends as ABC1 of table 017.
    scrivi("Nc_17", "pdo-abc1", "Nc_18");
    EXPECT_EQ(testo("Nc_17"), "ABC1");
    EXPECT_EQ(testo("Dc_17"), "Bacchus");
    scrivi("Nc_25", "12,5", "Nc_24");
    EXPECT_EQ(testo("Nc_25"), "12,50");
    // Decimals depend on the field: Nc_22 gets four, so 1 becomes 1,0000, while Nc_25 gets two.
    scrivi("Nc_22", "1", "Nc_23");
    EXPECT_EQ(testo("Nc_22"), "1,0000");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    // XX has no row in table 008. The message comes on leaving, and the focus returns to Nc_8
    // instead of staying on Nc_9.
    scrivi("Nc_8", "XX", "Nc_9");
    EXPECT_EQ(testi(), QStringList{"Il codice  <XX> non Esiste. Digitate il tasto <F8> per "
                                   "caricarlo"});
    EXPECT_EQ(QApplication::focusWidget(), campo("Nc_8"));
}

TEST_F(FinestraCategorie, F8AddsAMissingCodeToItsTable) {
    apri();
    nuovaCategoria("NUOVA");
    scrivi("Nc_8", "NEW8", "Nc_9");
    // Drops the message about the missing NEW8, so that entries 0 and 1 below are the question and
    // the notice raised by Ok_OS.
    a.dialoghi.svuota();
    campo("Nc_8")->setFocus();
    QTest::keyClick(campo("Nc_8"), Qt::Key_F8);
    EXPECT_EQ(c<QPushButton>("Ok_OS")->text(), "Salva su Tabella Nome DOP/IGP");
    EXPECT_TRUE(c<QPushButton>("Ok_OS")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("Salva")->isEnabled());
    EXPECT_TRUE(campo("Dc_8")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), campo("Dc_8"));
    campo("Dc_8")->setText("Nuova DOP");
    a.dialoghi.rispondi(true);
    clic("Ok_OS");
    ASSERT_EQ(a.dialoghi.voci().size(), 2) << testi().join(" / ").toStdString();
    EXPECT_EQ(a.dialoghi.voci()[0].testo, "Confermi il caricamento del nuovo codice <NEW8> - "
                                          "Nuova DOP nella tabella MIPAAF 6. 8 ?");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Attenzione!");
    EXPECT_EQ(a.dialoghi.voci()[1].testo,
              "completare il caricamento della tabella con il codice 2 da Tabelle MIPAAF, Tab. "
              "008 Nomi DOP/IGP (Fonte Agea) ");
    EXPECT_EQ(valore("SELECT Des_Tab1 FROM XX_TAB_MIPAAF WHERE Cod_Tab = '008' AND "
                     "Codice = 'NEW8'"),
              QVariant("Nuova DOP"));
    EXPECT_FALSE(c<QPushButton>("Ok_OS")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("Salva")->isEnabled());
}

TEST_F(FinestraCategorie, LookupsOfTheMipaafTables) {
    apri();
    nuovaCategoria("NUOVA");
    campo("Nc_8")->setText("1");
    // The filter is the three-digit table code followed by what the field holds: 008 and 1 give
    // 0081, and the empty Nc_3 gives 003 alone.
    for (const char* nome : {"Nc_8", "Nc_3"}) {
        campo(nome)->setFocus();
        QTest::keyClick(campo(nome), Qt::Key_F6);
    }
    ASSERT_EQ(richieste.size(), 2);
    EXPECT_EQ(richieste[0].Tipo_Lista, 35);
    EXPECT_EQ(richieste[0].Filtro_Lista, "0081");
    EXPECT_EQ(richieste[1].Filtro_Lista, "003");
}

TEST_F(FinestraCategorie, UpOnAnEmptyCodeDoesNothing) {
    categoria("B1");
    apri();
    campo("Cod_Rec")->setFocus();
    // B1 exists, yet Up from an empty code does not reach it. Down does, and Up from the first
    // code stays there.
    QTest::keyClick(campo("Cod_Rec"), Qt::Key_Up);
    EXPECT_EQ(testo("Cod_Rec"), "");
    QTest::keyClick(campo("Cod_Rec"), Qt::Key_Down);
    EXPECT_EQ(testo("Cod_Rec"), "B1");
    QTest::keyClick(campo("Cod_Rec"), Qt::Key_Up);
    EXPECT_EQ(testo("Cod_Rec"), "B1");
}

TEST_F(FinestraCategorie, F8DoesNothingInNumberVintageAndEmptyFields) {
    apri();
    nuovaCategoria("NUOVA");
    for (const char* nome : {"Nc_1", "Nc_21", "Nc_25", "Nc_3"}) {
        campo(nome)->setFocus();
        QTest::keyClick(campo(nome), Qt::Key_F8);
        EXPECT_FALSE(c<QPushButton>("Ok_OS")->isEnabled()) << nome;
    }
}

TEST_F(FinestraCategorie, SaveStoresTheCategoryAndRefusesWhatIsNotANumber) {
    apri();
    nuovaCategoria("NUOVA");
    // Leaving the field with two commas raises no message; the refusal comes from Salva, as the
    // count of one below shows.
    scrivi("Nc_23", "1,2,3", "Nc_24");
    clic("Salva");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_CATVINO").toInt(), 0);
    ASSERT_EQ(testi().size(), 1);
    EXPECT_EQ(testi()[0],
              "Il campo <Titolo Alcometrico:Totale> deve contenere un numero (es. 12,50).");
    EXPECT_EQ(QApplication::focusWidget(), campo("Nc_23"));
    EXPECT_EQ(testo("Des_Tab"), "Descrizione NUOVA");
    a.dialoghi.svuota();
    // Neither setText nor click moves the focus, so 13 is stored as typed and does not become
    // 13,00.
    campo("Nc_23")->setText("13");
    clic("Salva");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    EXPECT_EQ(valore("SELECT Cat_Vin_02 || Des_Cat || Alco_Tot FROM XX_TAB_CATVINO WHERE "
                     "Cod_Cat = 'NUOVA'"),
              QVariant("05Descrizione NUOVA13"));
    EXPECT_TRUE(valore("SELECT Annata FROM XX_TAB_CATVINO").isNull());
    EXPECT_EQ(testo("Cod_Rec"), "NUOVA");
    EXPECT_EQ(testo("Des_Tab"), "");
}

TEST_F(FinestraCategorie, ARefusedDateKeepsTheFields) {
    apri();
    nuovaCategoria("NUOVA");
    // February 2024 has 29 days, so this date does not exist. The save fails with a message naming
    // the writing routine, and the typed fields must survive.
    campo("Data_Obs")->setText("31/02/2024");
    clic("Salva");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_CATVINO").toInt(), 0);
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].contains("Scrive_su_XX_TAB_CATVINO"));
    EXPECT_EQ(testo("Des_Tab"), "Descrizione NUOVA");
    EXPECT_EQ(testo("Nc_2"), "05");
}

TEST_F(FinestraCategorie, SampleCategoryCopyAndSingleSample) {
    categoria("CAMP", "1");
    apri();
    nuovaCategoria("ALTRA");
    EXPECT_TRUE(c<QPushButton>("Cmd_Default")->isEnabled());
    // The vintage typed before the copy wins: it stays 2024 although the sample row has 2019,
    // while D1 and 12,00 come from the sample.
    scrivi("Nc_1", "2024", "Nc_2");
    a.dialoghi.rispondi(true);
    clic("Cmd_Default");
    EXPECT_EQ(testo("Nc_8"), "D1");
    EXPECT_EQ(testo("Nc_23"), "12,00");
    EXPECT_EQ(testo("Nc_1"), "2024");
    a.dialoghi.svuota();
    // CAMP already carries the sample flag, so ALTRA cannot take it too. The save is refused and
    // the table keeps its one row.
    c<QCheckBox>("Tp_Default")->setChecked(true);
    clic("Salva");
    EXPECT_EQ(testi(), QStringList{"Esiste già la Categoria <CAMP> come Categoria Campione. "
                                   "Impossibile salvare il Record."});
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_CATVINO").toInt(), 1);
}

TEST_F(FinestraCategorie, ExistingCategoryShownDuplicatedAndDeleted) {
    categoria("B1");
    categoria("B2");
    apri();
    campo("Cod_Rec")->setFocus();
    QTest::keyClick(campo("Cod_Rec"), Qt::Key_Down);
    EXPECT_EQ(testo("Cod_Rec"), "B1");
    QTest::keyClick(campo("Cod_Rec"), Qt::Key_Down);
    EXPECT_EQ(testo("Cod_Rec"), "B2");
    QTest::keyClick(campo("Cod_Rec"), Qt::Key_Down);
    EXPECT_EQ(testo("Cod_Rec"), "B2");
    EXPECT_EQ(testo("Nc_1"), "2019");
    // Once the code is left, the record counts as existing, the code is locked and removal is
    // allowed.
    c<QWidget>("Des_Tab")->setFocus();
    EXPECT_EQ(finestra->Fl_Esistente(), 1);
    EXPECT_FALSE(campo("Cod_Rec")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("Rimuovi")->isEnabled());

    a.dialoghi.rispondi(true);
    clic("Cmd_Duplica");
    EXPECT_EQ(testo("Cod_Rec"), "");
    // A duplicate needs a new code: B1 exists, so it is refused and the field is emptied.
    scrivi("Cod_Rec", "B1");
    EXPECT_EQ(testi().last(), "Occorre indicare un codice Inesistente");
    EXPECT_EQ(testo("Cod_Rec"), "");

    // Leaving the code empty ends the duplication.
    a.dialoghi.svuota();
    scrivi("Cod_Rec", "");
    scrivi("Cod_Rec", "B1");
    EXPECT_TRUE(testi().isEmpty());
    a.dialoghi.rispondi(true);
    clic("Rimuovi");
    EXPECT_EQ(testi(), QStringList{"Confermi la cancellazione del Record ? "});
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_CATVINO WHERE Cod_Cat = 'B1'").toInt(), 0);
    EXPECT_EQ(testo("Cod_Rec"), "B1");
}

TEST_F(FinestraCategorie, AsEditorHandsTheCodeBack) {
    categoria("B1");
    Apertura apertura;
    // With this request type the filter is the code to open, here B1, and closing the window
    // returns it through risposta().
    apertura.Tipo_Lista = kRichiestaEditor;
    apertura.Filtro_Lista = "B1";
    apri(apertura);
    EXPECT_EQ(c<QPushButton>("CmdExit")->text(), "Ritorno");
    EXPECT_FALSE(c<QRadioButton>("Tp_Lav_1")->isEnabled());
    EXPECT_EQ(testo("Cod_Rec"), "B1");
    EXPECT_EQ(testo("Nc_2"), "05");
    finestra->close();
    EXPECT_EQ(finestra->risposta(), QVariant("B1"));
}

TEST_F(FinestraCategorie, NewWineTablesCloseOnlyThisWindow) {
    a.esegui("DROP TABLE XX_TAB_CATVINO");
    a.esegui("DROP TABLE XX_TAB_MIPAAF");
    finestra = std::make_unique<Q_TB_VIN>(contesto(), lista());
    // finestra owns the window. If Qt deleted it on closing, isVisible() would read a destroyed
    // object and the unique_ptr would delete it again.
    finestra->setAttribute(Qt::WA_DeleteOnClose, false);
    finestra->show();
    // Polls while events are processed, since the closing may come after show() has returned.
    QTRY_VERIFY(!finestra->isVisible());
    EXPECT_EQ(testi(), QStringList{"Attenzione!!! non sono popolate le tabelle MIPAAF "
                                   "predefinite. Impossibile proseguire"});
}

TEST_F(FinestraCategorie, PrintToAFileEndsWithTheMessage) {
    categoria("B1");
    apri();
    c<QRadioButton>("Tp_Lav_1")->click();
    EXPECT_TRUE(c<QGroupBox>("Stampa")->isVisible());
    c<QRadioButton>("dstampa_2")->click();
    EXPECT_TRUE(campo("Sep_Campo")->isEnabled());
    const QString file = cartella.filePath("cat.txt");
    // The file choice is queued first, because the print runs inside the click and asks for it
    // there.
    a.dialoghi.scegliFile(file);
    clic("Cms_Stampa");
    EXPECT_EQ(testi(), QStringList{"Elaborazione Terminata"});
    EXPECT_TRUE(QFile::exists(file));
    a.dialoghi.svuota();
    c<QRadioButton>("dstampa_1")->click();
    clic("Cms_Stampa");
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_EQ(videoMostrati.size(), 1);
}

} // namespace
