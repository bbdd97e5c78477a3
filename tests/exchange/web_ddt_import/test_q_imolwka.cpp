/*
 * Drives the Q_ImOlwka window through its widgets against a test database, and judges it by box
 * texts, colours, recorded dialogs and the rows left in the tables. A test first inserts the rows
 * it needs, opens the window with apri, then fills boxes, leaves them and clicks. The parameters
 * live in record '010' of XX_PAR_EXPORT, which the window shows in its numbered boxes and campo
 * reads back from the table. Recorded dialogs pile up until svuota, so a test with several clicks
 * empties them in between.
 */
#include "support/FinestraImportDiProva.h"
#include "support/SqlServerDiProva.h"

#include "core/FiltriTasti.h"
#include "core/ParametriGenerali.h"
#include "exchange/web_ddt_import/Q_ImOlwka.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

class FinestraQ_ImOlwka : public FinestraImportDiProva<Q_ImOlwka> {
protected:
    void apri() { apriCon(Apertura{}); }
    // Each box is left for the other after its text is set, so whatever the window does on leaving
    // a date has run for both before the next click.
    void periodo(const QString& da, const QString& a) {
        auto* inizio = c<CampoData>("TData");
        auto* fine = c<CampoData>("TDataF");
        inizio->setText(da);
        lascia(inizio, fine);
        fine->setText(a);
        lascia(fine, inizio);
    }
    // Reads the stored column rather than the box, so a test sees what was really saved. The name
    // is pasted into the SQL, and record '010' must exist because the result is dereferenced
    // without a test.
    QString campo(const char* nome) {
        const SqlServerDiProva::DellaProva dellaProva;
        return this->a.azienda
            .scalare(QString("SELECT %1 FROM XX_PAR_EXPORT WHERE cod_rec = '010'").arg(nome))
            .valore->toString();
    }
    // The codes the parameters name: type DDW, account 0801001, VAT 10, price list 001.
    void codiciHost() {
        a.esegui(a.azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                            "cod_gruppo_tipodoc) VALUES ('DDW', 'DDT web', 'VEN', 'BLV')");
        a.esegui(a.azienda, "INSERT INTO PZ_LISTINI (cod_listino) VALUES ('001')");
        // Account and VAT code go into the archives database, while document type and price list
        // belong to the company database. A code put in the other one would not be where these
        // tests expect it.
        a.esegui(a.archivi(), "INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont) "
                              "VALUES ('STD', '0801001')");
        a.esegui(a.archivi(), "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile) "
                              "VALUES ('10', 10, 0)");
    }
    void parametriValidi() {
        // Cmd_Salva is disabled and the parameter boxes are locked on opening, so the tick comes
        // before any editing and saving.
        casella("Varia_Par")->setChecked(true);
        box(6)->setText("DDW");
        box(7)->setText("0801001");
        box(8)->setText("10");
        box(9)->setText("001");
    }
};

TEST_F(FinestraQ_ImOlwka, FirstOpeningCreatesTheRecordAndShowsItsDefaults) {
    ASSERT_NO_FATAL_FAILURE(apri());
    EXPECT_EQ(finestra->windowTitle(), "Importazione DDT su q/ da Procedura Esterna OWKA");
    EXPECT_EQ(box(1)->text(), "Creazione DDT da file TXT");
    EXPECT_EQ(box(2)->text(), "");
    EXPECT_EQ(box(3)->text(), "");
    EXPECT_EQ(box(4)->text(), "C:\\EXPORT\\");
    EXPECT_FALSE(box(1)->isEnabled());
    EXPECT_FALSE(box(5)->isVisible());
    EXPECT_TRUE(c<QRadioButton>("Tp_Exp_0")->isChecked());
    EXPECT_FALSE(c<QRadioButton>("Tp_Exp_1")->isVisible());
    EXPECT_FALSE(c<QPushButton>("Cmd_Salva")->isEnabled());
    // No test row was inserted and nothing was saved here, so these values prove that opening
    // alone wrote the record.
    EXPECT_EQ(campo("campo_01"), "Creazione DDT da file TXT");
    EXPECT_EQ(campo("campo_04"), "C:\\EXPORT\\");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(FinestraQ_ImOlwka, TheBoxesAreGreyUntilUnlockedAndYellowWithTheFocus) {
    ASSERT_NO_FATAL_FAILURE(apri());
    const auto sfondo = [](const QLineEdit* b) {
        return b->palette().color(QPalette::Base);
    };
    const QColor grigio = finestra->palette().color(QPalette::Button);
    // With a white button colour the checks below could not tell a locked box from an unlocked
    // one.
    ASSERT_NE(grigio, QColor(Qt::white));
    // Box 2 takes the focus on opening and, once left, is white as any box left.
    for (int i : {1, 3, 4, 5, 6, 7, 8, 9, 10})
        EXPECT_EQ(sfondo(box(i)), grigio) << i;
    casella("Varia_Par")->setChecked(true);
    for (int i = 4; i <= 10; ++i)
        EXPECT_EQ(sfondo(box(i)), QColor(Qt::white)) << i;
    // Unlocking reaches boxes 4 to 10 only; 1 and 3 stay locked.
    for (int i : {1, 3})
        EXPECT_EQ(sfondo(box(i)), grigio) << i;
    auto* numero = c<QLineEdit>("N_DDT_0");
    // One parameter box and one number box, since both kinds must follow the focus.
    for (QLineEdit* b : {box(6), numero}) {
        b->setFocus();
        // Lets pending focus and palette events be handled before the colour is read.
        QApplication::processEvents();
        EXPECT_EQ(sfondo(b), QColor(255, 255, 0)) << b->objectName().toStdString();
        box(9)->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(sfondo(b), QColor(Qt::white)) << b->objectName().toStdString();
    }
    // Box 9 still has the focus here, so the lock must also turn the focused box grey.
    casella("Varia_Par")->setChecked(false);
    for (int i = 4; i <= 10; ++i)
        EXPECT_EQ(sfondo(box(i)), grigio) << i;
}

TEST_F(FinestraQ_ImOlwka, BoxesAndNumbersOnLeaving) {
    ASSERT_NO_FATAL_FAILURE(apri());
    casella("Varia_Par")->setChecked(true);
    box(4)->setText("c:\\Dati");
    // The folder gains the platform's separator at its end and keeps its letter case.
    lascia(box(4), box(6));
    EXPECT_EQ(box(4)->text(), "c:\\Dati" + QString(QDir::separator()));
    // Codes are padded with blanks to the width of their column: "BOL" becomes ten characters,
    // three letters and seven blanks.
    box(6)->setText("BOL");
    lascia(box(6), box(7));
    EXPECT_EQ(box(6)->text(), "BOL       ");
    auto* n0 = c<QLineEdit>("N_DDT_0");
    auto* n1 = c<QLineEdit>("N_DDT_1");
    // Numbers are padded with zeros to six digits, so 12 becomes 000012.
    n0->setText("12");
    lascia(n0, n1);
    EXPECT_EQ(n0->text(), "000012");
    // An empty number stands for an open end of the range: the lower one becomes 000001 and the
    // upper one, which is never typed into, 999999.
    n0->clear();
    lascia(n0, n1);
    EXPECT_EQ(n0->text(), "000001");
    lascia(n1, n0);
    EXPECT_EQ(n1->text(), "999999");
}

TEST_F(FinestraQ_ImOlwka, SaveChecksTheBoxesAndTheCodes) {
    codiciHost();
    ASSERT_NO_FATAL_FAILURE(apri());
    parametriValidi();
    // Everything else is valid, so the single message and the focus on box 9 can come only from
    // the empty price list.
    box(9)->clear();
    clic("Cmd_Salva");
    EXPECT_EQ(
        a.dialoghi.testi(),
        QStringList{"Occorre Impostare il codice del listino da applicare se mancate sul Cliente"});
    EXPECT_EQ(QApplication::focusWidget(), box(9));
    a.dialoghi.svuota();
    // Both codes are now ones that codiciHost did not insert, yet one dialog is expected: the
    // check stops at the document type and does not go on to the price list.
    box(6)->setText("NOT");
    box(9)->setText("999");
    clic("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Il Tipo Documento <NOT> non esiste in MG_TIPODOC"});
    EXPECT_EQ(a.dialoghi.voci().first().icona, Dialoghi::Icona::Critico);
    a.dialoghi.svuota();
    box(6)->setText("BOL");
    // Inserted while the window is open, so the save has to look the type up in the table as it is
    // at that moment.
    a.esegui(a.azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                        "cod_gruppo_tipodoc) VALUES ('BOL', 'Bolla', 'VEN', 'BLV')");
    lascia(box(6), box(7));
    lascia(box(8), box(7));
    EXPECT_EQ(box(8)->text(), "10 ");
    box(9)->setText("001");
    clic("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Salvataggio delle impostazioni Eseguito"});
    // The padding is stored too: campo_06 holds ten characters and campo_08 three.
    EXPECT_EQ(campo("campo_06"), "BOL" + QString(7, u' '));
    EXPECT_EQ(campo("campo_08"), "10 ");
    EXPECT_EQ(campo("campo_09"), "001");
}

TEST_F(FinestraQ_ImOlwka, SavingANewFolderListsItsFiles) {
    codiciHost();
    ASSERT_NO_FATAL_FAILURE(apri());
    QTemporaryDir nuova{QDir::tempPath() + "/wn-XXXXXX"};
    ASSERT_TRUE(nuova.isValid());
    // Created in reverse order, so the list expected below shows sorting by name. Empty files are
    // enough, as only their names are listed.
    for (const char* nome : {"DDT_2.TXT", "DDT_1.TXT"}) {
        QFile f(QDir(nuova.path()).filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto* lista = c<QListWidget>("Lista_File");
    parametriValidi();
    box(4)->setText(nuova.path());
    clic("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.testi(), QStringList{"Salvataggio delle impostazioni Eseguito"});
    QStringList elencati;
    for (int i = 0; i < lista->count(); ++i)
        elencati << lista->item(i)->text();
    EXPECT_EQ(elencati, (QStringList{"DDT_1.TXT", "DDT_2.TXT"}));
}

TEST_F(FinestraQ_ImOlwka, TheRunRefusesTwoYearsAndAMissingChoice) {
    ASSERT_NO_FATAL_FAILURE(apri());
    // Four days that cross the end of the year. No file is chosen either, so this message also
    // shows that the period is checked before the file.
    periodo("30/12/2023", "02/01/2024");
    clic("CmdOK");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Non è consentita la importazione di DDT a cavallo di due esercizi"});
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("TData"));
    a.dialoghi.svuota();
    // Within one year the period passes, and the run stops at the next check, the missing file.
    periodo("01/01/2024", "31/01/2024");
    clic("CmdOK");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Occorre scegliere il file da importare. Impossibile Proseguire"});
}

// The whole run from the window: a file of two DDT of a known customer, one with an article
// new to the host.
TEST_F(FinestraQ_ImOlwka, RunImportsTheFileAndKeepsTheLastDdt) {
    QTemporaryDir origine(QDir::tempPath() + "/ow-XXXXXX");
    // With the slash added below, the folder stored in campo_04 has at most 30 characters.
    ASSERT_LE(origine.path().size(), 29);
    QTemporaryDir temp;
    // The run leaves its log in this folder, where the last check looks for it.
    IniFile(stato.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), temp.path() + u'/');
    codiciHost();
    a.esegui(a.archivi(), "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'N.')");
    // The VAT number 0123 is the third field of both lines in the file and leads to customer
    // 000150.
    a.esegui(a.archivi(),
             "INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_piva) VALUES ('000150', '0123')");
    a.esegui(a.azienda,
             "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, Cod_Pag) VALUES ('000150', 'C', '1')");
    a.esegui(a.azienda, "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
                        "VALUES ('000150', 'C', '0501001')");
    a.esegui(a.azienda, "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo) VALUES ('A1', 'Olio')");
    a.esegui(a.azienda, "INSERT INTO MG_ARTICOLI (Cod_Art, prg_art) VALUES ('A1', 1)");
    {
        QFile f(QDir(origine.path()).filePath("OW.TXT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Two lines with different dates and numbers, hence two DDT of one row each. A1 is in
        // MG_ARTBASE, NUOVO is not.
        f.write(Cp1252::encode("15/01/2024;7;0123;A1;Olio;L1;2;3,5;;;;\r\n"
                               "20/01/2024;9;0123;NUOVO;Aceto;L2;1;2;;;;\r\n"));
    }
    QFile(QDir(origine.path()).filePath("ALTRO.TXT")).open(QIODevice::WriteOnly);
    // Stored before opening and already padded as a save would leave it, so the run needs neither
    // the unlocking nor a save.
    a.esegui(a.azienda,
             "INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, "
             "campo_04, campo_06, campo_07, campo_08, campo_09) VALUES ('010', "
             "'Creazione DDT da file TXT', '', '', ?, 'DDW       ', '0801001', "
             "'10 ', '001')",
             {origine.path() + "/"});

    ASSERT_NO_FATAL_FAILURE(apri());
    auto* lista = c<QListWidget>("Lista_File");
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), "ALTRO.TXT");
    // ALTRO.TXT sorts first, so row 1 is OW.TXT.
    lista->setCurrentRow(1);
    periodo("01/01/2024", "31/01/2024");
    clic("CmdOK");
    // Exactly one dialog: a question or warning during the run would fail here and be printed.
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(a.dialoghi.voci().first().testo,
              "Elaborazione terminata con successo; sono stati acquisiti n.<2> DDT");
    // These counts cover whole tables, so no other movement may be inserted by this test.
    EXPECT_EQ(a.azienda.scalare("SELECT COUNT(*) FROM MG_MOVMAGT").valore->toInt(), 2);
    EXPECT_EQ(a.azienda.scalare("SELECT COUNT(*) FROM VN_DOCUMENTO").valore->toInt(), 2);
    EXPECT_EQ(a.azienda.scalare("SELECT COUNT(*) FROM MG_MOVMAGR").valore->toInt(), 2);
    EXPECT_EQ(a.azienda.scalare("SELECT COUNT(*) FROM MG_ARTBASEUM WHERE cod_art = 'NUOVO'")
                  .valore->toInt(),
              1);
    // The last DDT is that of the second line, number 9 of 20/01/2024, and box 3 is refreshed
    // along with the record.
    EXPECT_EQ(campo("campo_02"), "20/01/2024");
    EXPECT_EQ(campo("campo_03"), "000009");
    EXPECT_EQ(box(3)->text(), "000009");
    // The log is named after the end of the period, 31/01/2024, not after the last DDT.
    EXPECT_TRUE(QFile::exists(temp.filePath("Imp_DTT_al_20240131.log")));
}

} // namespace
