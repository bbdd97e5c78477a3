/*
 * Exercises the window that edits the wine data of articles, from the search to the save, and
 * reads the results back from the article table, the list model and the message recorder. A search
 * fills the list and loads the first article, which opens the input group; a successful save
 * stores the data, empties the group and closes it again. Most tests therefore press Ricerca
 * before touching a field. Lookups, the category editor and the printed list go through hooks of
 * the base fixture, so requests and pages can be inspected without a user.
 */
#include "AmbienteFinestreVino.h"

#include "core/DispositivoVideo.h"
#include "support/ControlliDiProva.h"
#include "support/ProprietaControlli.h"
#include "wine/master/FrmZqQXPROD.h"
#include "wine/master/Q_TB_VIN.h"
#include "wine/master/Stm_Art.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

// Seeds two wine articles that differ in subgroup, format and state code, plus one oil article
// that the wine search must leave out. Tests rely on this order: row 0 of the list is ART1, row 1
// is ART2.
class FinestraArticoliVino : public AmbienteFinestreVino {
protected:
    std::unique_ptr<FrmZqQXPROD> finestra;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        // The articles are cleared first because tests compare the exact number of rows found.
        a.esegui("DELETE FROM MG_ARTBASE");
        a.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '031'");
        // Codes of three characters: VIN is the group the window proposes, followed by the
        // subgroups SF and CF. ART2 in SF is handled as bulk wine, ART1 in CF as a packaged one
        // with its own format.
        a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01) VALUES ('031', 'VINSF CF ')");
        a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1) VALUES "
                 "('016', '1', 'Atto uno'), ('016', '2', 'Atto due'), ('016', '3', 'Atto tre'), "
                 "('016', '4', 'Atto quattro'), ('002', '05', 'Vino')");
        a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, cod_grumerc, cod_sgrumerc, "
                 "ind_campo_libero15, des_campo_libero4) VALUES "
                 "('ART1', 'Rosso', 'VIN', 'CF', '2', '0,75'), "
                 "('ART2', 'Bianco', 'VIN', 'SF', NULL, NULL), "
                 "('OLIO1', 'Olio', 'OLI', NULL, NULL, NULL)");
        a.esegui("INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('VIN', 'Vini')");
    }

    void apri() {
        finestra = std::make_unique<FrmZqQXPROD>(contesto(), lista());
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    QString testo(const QString& nome) { return campo(nome)->text(); }
    // The value is checked when the field loses the focus, so the move to poi is part of the
    // typing. poi has to be enabled at that moment.
    void scrivi(const QString& nome, const QString& t, const QString& poi) {
        campo(nome)->setFocus();
        campo(nome)->setText(t);
        c<QWidget>(poi)->setFocus();
    }
    QVariant valore(const QString& sql) { return AmbienteFinestreVino::valore(sql); }
};

// Covers the whole path of a search. The group filter drops OLIO1 and leaves two rows, the code is
// padded to the ten characters of L_Art between bars, and the stored code '2' is shown with its
// description from table '016'. The cut fields stay disabled because ART1 is not bulk wine.
TEST_F(FinestraArticoliVino, SearchListsTheWineGroupAndLoadsTheFirstArticle) {
    apri();
    EXPECT_EQ(testo("Gruppo"), "VIN");
    EXPECT_EQ(testo("L_Art"), "10");
    EXPECT_FALSE(c<QGroupBox>("Fra_Input")->isEnabled());
    c<QPushButton>("Ricerca")->click();
    ASSERT_EQ(finestra->modello().rowCount(), 2);
    EXPECT_EQ(finestra->modello().linea(0).left(12), "|ART1      |");
    EXPECT_TRUE(c<QGroupBox>("Fra_Input")->isEnabled());
    EXPECT_EQ(c<QGroupBox>("Fra_Input")->title(), "Caratteristiche Articolo-ART1");
    EXPECT_EQ(c<QComboBox>("Atto_Sel")->currentText(), "2 - Atto due");
    EXPECT_EQ(testo("Formato"), "0,75");
    EXPECT_FALSE(campo("Tagl_Con_0")->isEnabled());
    EXPECT_EQ(c<QLabel>("D_Articolo")->text(), "Rosso");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

// The article column's width comes from positions 12-13 of record "007", 10 when it gives
// none; a missing record is created empty.
TEST_F(FinestraArticoliVino, ArticleColumnWidthFromThePrintOptions) {
    // Positions count from one. The second row has "08" there and gives 8, the third "25"; two
    // blanks or a text that is too short give the default 10.
    const struct {
        const char* campo07; // nullptr: no record
        const char* larghezza;
    } casi[] = {{nullptr, "10"},
                {"00000000000080", "8"},
                {"000000000002500", "25"},
                {"00000000000  0", "10"},
                {"", "10"}};
    for (const auto& caso : casi) {
        // Opening the window creates the record when it is missing, so it is deleted on each
        // round; otherwise the next insert would meet the row left by the previous case.
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '007'");
        if (caso.campo07)
            a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_07) VALUES ('007', ?)",
                     {QString::fromLatin1(caso.campo07)});
        apri();
        EXPECT_EQ(testo("L_Art"), caso.larghezza) << (caso.campo07 ? caso.campo07 : "none");
        EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '007'").toInt(), 1);
        // Destroys the window before the next round. Assigning a new one in apri() would build it
        // while the old one still exists.
        finestra.reset();
    }
}

// Saving without any change must write back the same state code: '2' is shown as "2 - Atto due"
// and has to be reduced to the bare code again.
TEST_F(FinestraArticoliVino, OpenAndSaveKeepsTheStateCode) {
    apri();
    c<QPushButton>("Ricerca")->click();
    c<QPushButton>("Command1")->click();
    EXPECT_EQ(valore("SELECT ind_campo_libero15 FROM MG_ARTBASE WHERE cod_art = 'ART1'").toString(),
              "2");
    EXPECT_FALSE(c<QGroupBox>("Fra_Input")->isEnabled());
    EXPECT_EQ(c<QGroupBox>("Fra_Input")->title(), "Caratteristiche Articolo");
}

// ART2 has no stored format and, being bulk, gets 1. The cut code is padded, 7 becoming 07, and a
// valid code opens the percentage field. A 5 is not one of the two accepted codes, 07 and 08, so
// the field is emptied and keeps the focus.
TEST_F(FinestraArticoliVino, BulkWineGetsFormatOneAndItsCutCodes) {
    apri();
    c<QPushButton>("Ricerca")->click();
    finestra->findChild<QListView*>("Lista_Art")->setCurrentIndex(finestra->modello().index(1));
    EXPECT_EQ(testo("Formato"), "1");
    EXPECT_TRUE(campo("Tagl_Con_0")->isEnabled());
    EXPECT_EQ(c<QComboBox>("Atto_Sel")->currentText(), "");
    scrivi("Tagl_Con_0", "7", "Tagl_Con_1");
    EXPECT_EQ(testo("Tagl_Con_0"), "07");
    EXPECT_TRUE(campo("Perc_Annata")->isEnabled());
    scrivi("Tagl_Con_1", "5", "Perc_Annata");
    EXPECT_EQ(testo("Tagl_Con_1"), "");
    EXPECT_EQ(QApplication::focusWidget(), campo("Tagl_Con_1"));
}

TEST_F(FinestraArticoliVino, SelectionTooltipsAndTheHelpOfTheCutFieldsInThePanel) {
    apri();
    c<QPushButton>("Ricerca")->click();
    finestra->findChild<QListView*>("Lista_Art")->setCurrentIndex(finestra->modello().index(1));
    // A valid cut code is needed to enable Perc_Annata, whose help could not be shown otherwise.
    scrivi("Tagl_Con_0", "7", "Tagl_Con_1");
    ASSERT_TRUE(campo("Perc_Annata")->isEnabled());
    const char* const taglio =
        "Tagliato con:<07> = Varietà di vite diversa - <08> = Stessa vite annata diversa";
    const ProprietaControllo righe[] = {
        {"Art_No_Cat", 0, "Limita la selezione agli Articoli che non hanno la Categoria Vino"},
        {"Art_No_Atto", 0,
         "Limita la selezione agli Articoli che non hanno lo stato del vino "
         "(atto/certificato ecc.)"},
        {"Art_No_Formato", 0,
         "Limita la selezione agli Articoli che non hanno il Formato del prodotto"},
        {"Tagl_Con_0", 0, nullptr, taglio},
        {"Tagl_Con_1", 0, nullptr, taglio},
        {"Perc_Annata", 3, nullptr,
         "% di prodotto della stessa annata.Da indicare se il prodotto è stato oggetto di "
         "tagli."},
    };
    for (const ProprietaControllo& riga : righe)
        verificaProprieta(*finestra, riga);
    // Leaving a cut field empties the panel.
    campo("Tagl_Con_0")->setFocus();
    c<QWidget>("Command1")->setFocus();
    // Lets posted events run before the label is read.
    QApplication::processEvents();
    EXPECT_EQ(c<QLabel>("pannello")->text(), "");
}

// The two refusals come in the order a user meets them: no article chosen, then no format. An
// emptied format is turned into 0 and refused, and the row in the table still holds 0,75.
TEST_F(FinestraArticoliVino, SaveChecks) {
    apri();
    c<QPushButton>("Command1")->click();
    EXPECT_EQ(testi(), QStringList{"Occorre scegliere l'articolo da trattare."});
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("Ricerca"));
    a.dialoghi.svuota();
    c<QPushButton>("Ricerca")->click();
    campo("Formato")->clear();
    c<QPushButton>("Command1")->click();
    EXPECT_EQ(testo("Formato"), "0");
    EXPECT_EQ(testi(), QStringList{"Il Formato non può essere nullo."});
    EXPECT_EQ(valore("SELECT des_campo_libero4 FROM MG_ARTBASE WHERE cod_art = 'ART1'"),
              QVariant("0,75"));
}

// 31 February does not exist, so the save fails as a whole: one message naming RW_MG_ARTBASE, no
// value written and the input left open with the typed N9, ready to be corrected.
TEST_F(FinestraArticoliVino, ARefusedCertificateDateStoresNothingAndKeepsTheInput) {
    apri();
    c<QPushButton>("Ricerca")->click();
    campo("Nro_Cert")->setText("N9");
    campo("Data_Cert")->setText("31/02/2024");
    c<QPushButton>("Command1")->click();
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].contains("RW_MG_ARTBASE"));
    EXPECT_TRUE(
        valore("SELECT des_campo_libero20 FROM MG_ARTBASE WHERE cod_art = 'ART1'").isNull());
    EXPECT_TRUE(c<QGroupBox>("Fra_Input")->isEnabled());
    EXPECT_EQ(testo("Nro_Cert"), "N9");
}

TEST_F(FinestraArticoliVino, LookupsAskTheirKindAndFilter) {
    apri();
    c<QPushButton>("Ricerca")->click();
    // F6 opens the lookup of the field with the focus, and the requests are recorded in this
    // order. The filter for Formato is 000 followed by the current year, such as 0002024, while
    // the subgroup lookup is limited to the group VIN.
    for (const char* nome : {"Formato", "Cat_Vino", "S_Gruppo"}) {
        campo(nome)->setFocus();
        QTest::keyClick(campo(nome), Qt::Key_F6);
    }
    ASSERT_EQ(richieste.size(), 3);
    EXPECT_EQ(richieste[0].Tipo_Lista, 5);
    EXPECT_EQ(richieste[0].Filtro_Lista,
              QStringLiteral("000") + QString::number(QDate::currentDate().year()));
    EXPECT_EQ(richieste[1].Tipo_Lista, 34);
    EXPECT_EQ(richieste[2].Tipo_Lista, 3);
    EXPECT_EQ(richieste[2].Filtro_Lista, "VIN");
}

TEST_F(FinestraArticoliVino, SupplierCheck) {
    // C1 exists in the table but is not marked as a supplier. The code is therefore found,
    // reported and removed from the field.
    a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('C1', 'C')");
    apri();
    scrivi("Fornitore", "C1", "Cat_Produz");
    EXPECT_EQ(testi(), QStringList{"Il nominativo indicato non è un fornitore."});
    EXPECT_EQ(testo("Fornitore"), "");
}

TEST_F(FinestraArticoliVino, F8CreatesACategoryThatTheArticleThenStores) {
    // Runs the real category editor in place of the modal call, fills it in as a user would and
    // returns its answer, which the calling window puts in the category field.
    finestre.modali.insert(kFinestraQ_TB_VIN, [this](const Apertura& apertura) {
        Q_TB_VIN editor(contesto(apertura), lista());
        // The editor lives on the stack, so closing it must not delete it; its answer is also read
        // after close().
        editor.setAttribute(Qt::WA_DeleteOnClose, false);
        editor.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
        auto* cod = editor.findChild<QLineEdit*>("Cod_Rec");
        auto* des = editor.findChild<QLineEdit*>("Des_Tab");
        auto* nc2 = editor.findChild<QLineEdit*>("Nc_2");
        EXPECT_EQ(editor.findChild<QPushButton*>("CmdExit")->text(), "Ritorno");
        cod->setFocus();
        cod->setText("NEWCAT");
        des->setFocus();
        des->setText("Nuova categoria");
        nc2->setFocus();
        nc2->setText("5");
        // Leaving Nc_2 lets the editor process the typed 5 before the save.
        editor.findChild<QLineEdit*>("Nc_3")->setFocus();
        editor.findChild<QPushButton*>("Salva")->click();
        editor.close();
        return editor.risposta();
    });
    apri();
    c<QPushButton>("Ricerca")->click();
    campo("Cat_Vino")->setFocus();
    QTest::keyClick(campo("Cat_Vino"), Qt::Key_F8);
    EXPECT_EQ(finestre.aperture.last().Tipo_Lista, kRichiestaEditor);
    EXPECT_EQ(testo("Cat_Vino"), "NEWCAT");
    // The editor had taken the activation. Focus events reach the fields only in the active
    // window, and the description is filled in when Cat_Vino is entered and left.
    finestra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    campo("Cat_Vino")->setFocus();
    campo("Formato")->setFocus();
    EXPECT_EQ(c<QLabel>("D_Cat_Vino")->text(), "Nuova categoria");
    c<QPushButton>("Command1")->click();
    EXPECT_EQ(valore("SELECT des_campo_libero3 || '/' || des_campo_libero4 FROM MG_ARTBASE "
                     "WHERE cod_art = 'ART1'"),
              QVariant("NEWCAT/0,75"));
    // The saved row is refreshed in the list without a new search. The category takes 12
    // characters from offset 48 and the format 6 from offset 61, with one separator at offset 60.
    const QString linea = finestra->modello().linea(0);
    EXPECT_EQ(linea.mid(48, 12), "NEWCAT      ");
    EXPECT_EQ(linea.mid(61, 6), "0,75  ");
    EXPECT_FALSE(c<QGroupBox>("Fra_Input")->isEnabled());
    EXPECT_EQ(testo("Cat_Vino"), "");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

// The list window is a child of this one and not modal, so the test can go on and press its
// button. The printed pages are then read back from the recorded viewer file.
TEST_F(FinestraArticoliVino, PrintOpensTheArticleListWhoseViewerShowsTheCapacity) {
    apri();
    c<QPushButton>("Stampa")->click();
    auto* lista = finestra->findChild<Stm_Art*>();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->isVisible());
    EXPECT_FALSE(lista->isModal());
    EXPECT_EQ(lista->findChild<QLineEdit*>("Gruppo")->text(), "VIN");
    lista->findChild<QPushButton*>("Cmd_Stampa")->click();
    ASSERT_EQ(videoMostrati.size(), 1);
    LettoreVideo lettore(videoMostrati[0]);
    ASSERT_TRUE(lettore.apri());
    QStringList righe;
    // Pages are numbered from 1, so the last one is included in the loop.
    for (qint64 p = 1; p <= lettore.pagine(); ++p)
        righe << lettore.pagina(p);
    const auto art1 = std::find_if(righe.cbegin(), righe.cend(),
                                   [](const QString& r) { return r.startsWith("|ART1"); });
    ASSERT_NE(art1, righe.cend());
    // The stored 0,75 is printed with three decimals.
    EXPECT_EQ(art1->mid(68, 5), "0,750");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

} // namespace
