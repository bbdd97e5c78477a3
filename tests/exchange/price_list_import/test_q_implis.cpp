/*
 * Opens the q_ImpLis window against test databases, works its boxes and buttons as a user would
 * and checks what it shows, which dialogs it raises and what it stores in XX_PAR_EXPORT. A test
 * first prepares records and files, then calls apri(), as the window takes its parameters and its
 * file list on opening. Saving goes through Varia_Par and Cmd_Salva, an import through a choice in
 * Lista_File and CmdOK. The answers to the dialogs are queued before the click that raises them.
 */
#include "support/FinestraImportDiProva.h"
#include "support/SqlServerDiProva.h"

#include "core/ParametriGenerali.h"
#include "exchange/price_list_import/RecordImportListini.h"
#include "exchange/price_list_import/q_ImpLis.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

class FinestraQ_ImpLis : public FinestraImportDiProva<q_ImpLis> {
protected:
    // A failed ASSERT in the base set-up would only leave that function, so the wrapper stops this
    // one too.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FinestraImportDiProva::SetUp());
        ASSERT_TRUE(origine.isValid());
        // The settings file must name the temporary folder before a test opens the window.
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), temp.path() + u'/');
        a.esegui(a.azienda, "INSERT INTO PZ_LISTINI (cod_listino) VALUES ('001')");
        a.esegui(a.archivi(), "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'N.')");
    }
    void apri() { apriCon(Apertura{}); }
    // The import's record with the folder of the test, price list 001 and VAT code 22.
    void recordPronto(const QString& codRec = kRecordImportListini) {
        // campo_02 and campo_03 start empty because an import fills them with its date and its
        // file name. The other fields have the order of the window's boxes, so campo_04 appears in
        // box 4 and campo_05 in box 5.
        a.esegui(a.azienda,
                 "INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, "
                 "campo_04, campo_05, campo_06, campo_07) VALUES (?, "
                 "'Import Listini da file CSV', '', '', ?, '001', '22 ', '0 ')",
                 {codRec, origine.path() + "/"});
    }
    // Reads a field from the table rather than from the window, so a test can tell what was really
    // saved. The column name goes into the SQL text because a name cannot be a bound parameter. A
    // missing record gives a marker text that no expected value equals, and so shows up in the
    // failure.
    QString campo(const char* nome, const QString& codRec = kRecordImportListini) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto v = a.azienda.scalare(
            QString("SELECT %1 FROM XX_PAR_EXPORT WHERE cod_rec = ?").arg(nome), {codRec});
        return v.valore ? v.valore->toString() : QStringLiteral("<nessun record>");
    }
    void file(const QString& nome, const QStringList& righe) {
        QFile f(QDir(origine.path()).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::encode(righe.join("\r\n") + "\r\n"));
    }
    // The file has to be in the folder before the window fills its list. The name must be found
    // exactly once, which also protects the call of first() on an empty result.
    void scegliFile(const QString& nome) {
        auto* lista = c<QListWidget>("Lista_File");
        const auto trovati = lista->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(trovati.size(), 1);
        lista->setCurrentItem(trovati.first());
    }

    // The folder holding the CSV files is separate from the temporary one, so nothing written
    // there can turn up in Lista_File.
    QTemporaryDir origine{QDir::tempPath() + "/li-XXXXXX"};
    QTemporaryDir temp;
};

// With no record in the table, the window shows its defaults and also inserts them at once. The
// last check reads the table, since the boxes alone would not prove the insert.
TEST_F(FinestraQ_ImpLis, FirstOpeningInsertsTheDefaultRecord) {
    ASSERT_NO_FATAL_FAILURE(apri());
    EXPECT_EQ(finestra->windowTitle(), "Importazione Listini su q/");
    EXPECT_EQ(box(1)->text(), "Import Listini da file CSV");
    EXPECT_EQ(box(4)->text(), "C:\\EXPORT\\");
    EXPECT_EQ(c<QComboBox>("Origine_Lis")->currentText(), "0 - DORVIKA");
    EXPECT_EQ(c<QLabel>("Lb_Par_Tra_6")->text(), "Import da R.2:Cod.Art.;Descrizione;Prezzo");
    EXPECT_TRUE(casella("Ins_Articoli")->isChecked());
    EXPECT_TRUE(casella("Imp_BarCode")->isChecked());
    EXPECT_FALSE(casella("Conferma_Art")->isChecked());
    EXPECT_FALSE(c<QPushButton>("Cmd_Salva")->isEnabled());
    EXPECT_EQ(campo("campo_01"), "Import Listini da file CSV");
}

// A record "022" may come from this import or from the re-invoicing. One of the import is copied
// into the import's own record, any other is ignored in favour of the defaults, and in both cases
// "022" itself must stay unchanged. The title in campo_01 cannot decide: the second case carries
// the re-invoicing title and still belongs to the import.
TEST_F(FinestraQ_ImpLis, ARecord022OfTheImportIsCopiedOnceAndLeftAsItStands) {
    struct Caso {
        const char* cosa;
        // Needs exactly ten entries, because they fill the ten placeholders after cod_rec and are
        // compared again by index at the end.
        QStringList campi; // campo_01 to campo_10 of "022"
        bool dellImport;
    };
    const QString cartella = origine.path() + "/";
    const QString zeri(30, QLatin1Char('0'));
    const Caso casi[] = {
        {"saved by the import",
         {"Import Listini da file CSV", "", "", cartella, "001", "22 ", "3 ", "", "", ""},
         true},
        {"saved by the import over a re-invoicing save",
         {"Rifatturazione x MOXX", "", "", cartella, "001", "22 ", "3", "04", "", zeri},
         true},
        {"re-invoicing default row",
         {"Rifatturazione x MOXX", "", "", "", "", "", "", "", "", ""},
         false},
        {"saved by the re-invoicing",
         {"Rifatturazione x MOXX", "C:\\RIF\\", "MOXX.TXT", "C00001", "F1", "023", "Da DDT", "04",
          "16-10-0041", zeri},
         false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.cosa);
        // Removes the import's own record made by the previous pass; it would win over "022" and
        // the copy would not be tested.
        a.esegui(a.azienda, "DELETE FROM XX_PAR_EXPORT");
        QVariantList valori{QStringLiteral("022")};
        for (const QString& v : caso.campi)
            valori << v;
        a.esegui(a.azienda,
                 "INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_04, "
                 "campo_05, campo_06, campo_07, campo_08, campo_09, campo_10) VALUES (?, ?, ?, ?, "
                 "?, ?, ?, ?, ?, ?, ?)",
                 valori);
        ASSERT_NO_FATAL_FAILURE(apri());
        EXPECT_EQ(box(4)->text(), caso.dellImport ? cartella : QStringLiteral("C:\\EXPORT\\"));
        EXPECT_EQ(box(5)->text(), caso.dellImport ? QStringLiteral("001") : QString());
        // The structure saved in campo_07 becomes the index of the list, with or without its
        // trailing blank: "3 " and "3" both select 3.
        EXPECT_EQ(c<QComboBox>("Origine_Lis")->currentIndex(), caso.dellImport ? 3 : 0);
        EXPECT_EQ(campo("campo_04"), caso.dellImport ? cartella : QStringLiteral("C:\\EXPORT\\"));
        // A save after the copy must go to the import's own record. The structure changes there
        // from 3 to 2, while the loop below still expects the old value in "022".
        if (caso.dellImport) {
            casella("Varia_Par")->setChecked(true);
            box(5)->setText("001");
            box(7)->setText("2");
            clic("Cmd_Salva");
            EXPECT_EQ(campo("campo_07"), "2");
        }
        // The number is padded to two digits to form the column name, so 1 gives campo_01 and 10
        // gives campo_10.
        for (int n = 1; n <= 10; ++n)
            EXPECT_EQ(campo(qPrintable(QStringLiteral("campo_%1").arg(n, 2, 10, QLatin1Char('0'))),
                            QStringLiteral("022")),
                      caso.campi[n - 1])
                << n;
        // The window is closed and the messages are dropped, so that the next case opens a new
        // window on its own record.
        finestra.reset();
        a.dialoghi.svuota();
    }
}

// The two records differ in folder and price list, so the boxes show which one was read. The
// import's own record takes precedence even when a "022" is present.
TEST_F(FinestraQ_ImpLis, ItsOwnRecordWinsOverA022) {
    recordPronto();
    a.esegui(a.azienda, "INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_04, campo_05, "
                        "campo_07) VALUES ('022', 'Altro', 'C:\\ALTRO\\', '002', '4')");
    ASSERT_NO_FATAL_FAILURE(apri());
    EXPECT_EQ(box(4)->text(), origine.path() + "/");
    EXPECT_EQ(box(5)->text(), "001");
}

// Lista_File must follow the saved folder without the window being opened again. The folder is
// typed without a closing slash, and its files are found all the same. They are created as B and
// then A, so the expected order shows that the list is sorted.
TEST_F(FinestraQ_ImpLis, SavingANewFolderListsItsFiles) {
    recordPronto();
    ASSERT_NO_FATAL_FAILURE(apri());
    QTemporaryDir nuova{QDir::tempPath() + "/ln-XXXXXX"};
    ASSERT_TRUE(nuova.isValid());
    for (const char* nome : {"B.CSV", "A.CSV"}) {
        QFile f(QDir(nuova.path()).filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto* lista = c<QListWidget>("Lista_File");
    EXPECT_EQ(lista->count(), 0);
    casella("Varia_Par")->setChecked(true);
    box(4)->setText(nuova.path());
    clic("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.testi(), QStringList{"Salvataggio delle impostazioni Eseguito"});
    QStringList elencati;
    for (int i = 0; i < lista->count(); ++i)
        elencati << lista->item(i)->text();
    EXPECT_EQ(elencati, (QStringList{"A.CSV", "B.CSV"}));
}

// A text that is no known structure, such as "9", an empty one or "-1", is saved as "0", while a
// valid one keeps its padding. The window part checks the same rule through box 7.
TEST_F(FinestraQ_ImpLis, TheStructureBoxAsSaved) {
    EXPECT_EQ(tipoFileSalvato("9"), "0");
    EXPECT_EQ(tipoFileSalvato(""), "0");
    EXPECT_EQ(tipoFileSalvato("-1"), "0");
    EXPECT_EQ(tipoFileSalvato("3 "), "3 ");
    EXPECT_EQ(strutturaDelBox("7"), 0);
    EXPECT_EQ(strutturaDelBox("4 "), 4);

    recordPronto();
    ASSERT_NO_FATAL_FAILURE(apri());
    casella("Varia_Par")->setChecked(true);
    box(7)->setText("3");
    // Leaving the box pads its text to two characters, and that form is what gets saved.
    lascia(box(7), box(5));
    EXPECT_EQ(box(7)->text(), "3 ");
    clic("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Salvataggio delle impostazioni Eseguito"});
    EXPECT_EQ(campo("campo_07"), "3 ");
    EXPECT_EQ(c<QComboBox>("Origine_Lis")->currentText(), "3 - WIBEK 1");
    a.dialoghi.svuota();
    // The box is filled and saved without being left first, so the save itself has to turn "9"
    // into "0".
    casella("Varia_Par")->setChecked(true);
    box(7)->setText("9");
    clic("Cmd_Salva");
    EXPECT_EQ(campo("campo_07"), "0");
}

// The background of a box as the window shows it.
QColor sfondo(const QLineEdit* b) {
    return b->palette().color(QPalette::Base);
}

TEST_F(FinestraQ_ImpLis, TheParameterBoxesAreGreyWhileLockedAndYellowWithTheFocus) {
    recordPronto();
    ASSERT_NO_FATAL_FAILURE(apri());
    const QColor grigio = finestra->palette().color(QPalette::Button);
    // If the theme's button colour were white, locked and unlocked boxes could not be told apart
    // and the checks below would mean nothing.
    ASSERT_NE(grigio, QColor(Qt::white));
    // Box 2 takes the focus on opening and, once left, is white as any box left.
    for (int i : {1, 3, 4, 5, 6, 7})
        EXPECT_EQ(sfondo(box(i)), grigio) << i;
    casella("Varia_Par")->setChecked(true);
    // Varia_Par unlocks boxes 4 to 7. Boxes 1 and 3 stay locked, as the next loop checks.
    for (int i = 4; i <= 7; ++i)
        EXPECT_EQ(sfondo(box(i)), QColor(Qt::white)) << i;
    for (int i : {1, 3})
        EXPECT_EQ(sfondo(box(i)), grigio) << i;
    box(6)->setFocus();
    // Pending events are processed so that the window has handled the change of focus before the
    // colour is read.
    QApplication::processEvents();
    EXPECT_EQ(sfondo(box(6)), QColor(255, 255, 0));
    box(5)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(sfondo(box(6)), QColor(Qt::white));
    // A successful save locks the boxes again, box 2 included, which had been white since it lost
    // the focus.
    clic("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Salvataggio delle impostazioni Eseguito"});
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(sfondo(box(i)), grigio) << i;
    casella("Varia_Par")->setChecked(false);
    for (int i = 4; i <= 7; ++i)
        EXPECT_EQ(sfondo(box(i)), grigio) << i;
}

TEST_F(FinestraQ_ImpLis, TheStructureIsTakenWhenItsBoxIsLeft) {
    recordPronto();
    ASSERT_NO_FATAL_FAILURE(apri());
    // Inside this test the name origine means the combo box and hides the fixture's folder of the
    // same name.
    auto* origine = c<QComboBox>("Origine_Lis");
    auto* etichetta = c<QLabel>("Lb_Par_Tra_6");
    const QString prima = etichetta->text();
    // An item typed in full, then left: its structure and description.
    origine->setFocus();
    QApplication::processEvents();
    // setEditText changes the text but not the current index, as typing does. The structure is
    // therefore taken when the focus moves on to box 8.
    origine->setEditText("2 - YSKO");
    box(8)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(origine->currentIndex(), 2);
    EXPECT_NE(etichetta->text(), prima);
    const QString due = etichetta->text();
    // A text that is none of the items keeps structure 2.
    origine->setFocus();
    QApplication::processEvents();
    origine->setEditText("qualcosa");
    box(8)->setFocus();
    QApplication::processEvents();
    // The unknown text is replaced by that of the item still selected, so the text shown and the
    // structure in use cannot differ. No dialog is raised for it.
    EXPECT_EQ(origine->currentIndex(), 2);
    EXPECT_EQ(origine->currentText(), origine->itemText(2));
    EXPECT_EQ(etichetta->text(), due);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

// The save checks the price list in box 5 and the VAT code in box 6, while the run checks the
// price list in box 0. A refused price list puts the focus back on the box it came from.
TEST_F(FinestraQ_ImpLis, SaveAndRunCheckThePriceListAndTheVatCode) {
    recordPronto();
    ASSERT_NO_FATAL_FAILURE(apri());
    casella("Varia_Par")->setChecked(true);
    box(5)->setText("999");
    clic("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Il Listino <999> non esiste in PZ_LISTINI"});
    EXPECT_EQ(QApplication::focusWidget(), box(5));
    a.dialoghi.svuota();
    box(5)->setText("001");
    box(6)->setText("");
    lascia(box(6), box(5));
    // An empty VAT code is padded to three blanks when its box is left. The save must treat blanks
    // as missing, not as a code.
    EXPECT_EQ(box(6)->text(), "   ");
    clic("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Il codice Iva da caricare sugli articoli è obbligatorio"});
    a.dialoghi.svuota();
    // Boxes 5 and 6 are valid again by now, so the refusal that follows can only come from box 0.
    box(6)->setText("22");
    box(0)->setText("998");
    clic("CmdOK");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Il Listino <998> non esiste in PZ_LISTINI"});
    EXPECT_EQ(QApplication::focusWidget(), box(0));
}

// The list offers files of other types as well; the type is checked when the run is started.
TEST_F(FinestraQ_ImpLis, AFileThatIsNoCsvIsRefused) {
    recordPronto();
    file("LISTINO.TXT", {"x"});
    ASSERT_NO_FATAL_FAILURE(apri());
    scegliFile("LISTINO.TXT");
    clic("CmdOK");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Il file non è di tipo <.CSV>"});
}

// Cancel ends the import but keeps the two articles already posted, so the window still reports
// success and saves the date and file name. The four dialogs are the three questions and the final
// message.
TEST_F(FinestraQ_ImpLis, CancelAtTheThirdArticleSavesTheImport) {
    recordPronto();
    file("LISTINO.CSV", {"h", "h", "A1;Uno;1", "A2;Due;2", "A3;Tre;3"});
    ASSERT_NO_FATAL_FAILURE(apri());
    scegliFile("LISTINO.CSV");
    casella("Conferma_Art")->setChecked(true);
    a.dialoghi.rispondi(Dialoghi::Risposta::Si);
    a.dialoghi.rispondi(Dialoghi::Risposta::Si);
    a.dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    clic("CmdOK");
    ASSERT_EQ(a.dialoghi.voci().size(), 4) << a.dialoghi.testi().join(" / ").toStdString();
    // The count is written with a blank before it, so two articles read "< 2>".
    EXPECT_EQ(a.dialoghi.voci().last().testo,
              "Elaborazione terminata con successo; sono stati importati/aggiornati n.< 2> "
              "Articoli");
    const QString oggi = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_EQ(campo("campo_02"), oggi);
    EXPECT_EQ(campo("campo_03"), "LISTINO.CSV");
    // Box 2 must show the new date straight away, without the window being reopened.
    EXPECT_EQ(box(2)->text(), oggi);
}

// The three lines cover the three situations of a price: A1 has one that changes from 9 to 1.5, A2
// exists without a price and gets one, and N3 is created together with its price. That leaves
// three rows in the price list 001.
TEST_F(FinestraQ_ImpLis, AStructureZeroFileOfThreeArticles) {
    recordPronto();
    a.esegui(a.azienda, "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo) VALUES ('A1', 'Uno')");
    a.esegui(a.azienda, "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo) VALUES ('A2', 'Due')");
    a.esegui(a.azienda, "INSERT INTO PZ_PREZZIBASE (cod_dep, cod_art, cod_listino, prg_listino, "
                        "prz_listino) VALUES ('000', 'A1', '001', 1, 9)");
    file("LISTINO.CSV", {"h", "h", "A1;Uno;1,50", "A2;Due;2", "N3;Nuovo;3"});
    ASSERT_NO_FATAL_FAILURE(apri());
    scegliFile("LISTINO.CSV");
    clic("CmdOK");
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(a.dialoghi.voci().first().testo,
              "Elaborazione terminata con successo; sono stati importati/aggiornati n.< 3> "
              "Articoli");
    EXPECT_EQ(a.azienda.scalare("SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE cod_listino = '001'")
                  .valore->toInt(),
              3);
    // The file has no unit column, so the new article gets "N.", the one unit inserted by the
    // set-up.
    EXPECT_EQ(a.azienda.scalare("SELECT cod_um FROM MG_ARTBASEUM WHERE cod_art = 'N3'")
                  .valore->toString(),
              "N.");
    EXPECT_DOUBLE_EQ(a.azienda.scalare("SELECT prz_listino FROM PZ_PREZZIBASE WHERE cod_art = 'A1'")
                         .valore->toDouble(),
                     1.5);
}

} // namespace
