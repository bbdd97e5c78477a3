/*
 * Runs the wine windows from the main menu of the demo company: categories, articles, register
 * parameters and the cellar register. The tests prepare tables and parameters through a
 * short-lived connection, open a window by its menu item, work its controls and then check the
 * screen, the database or the files written. Preparation comes before opening because the register
 * takes its depot, progress and options from the database as it opens. Messages are collected by
 * a.dialoghi, which also supplies the chosen output file.
 */
#include "support/MenuDemoDiProva.h"
#include "support/SqlServerDiProva.h"

#include "core/ParametriCondivisi.h"
#include "hostdb/Esito.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"
#include "suitedb/ParametriRegistroCantina.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/SchemaSuite.h"
#include "support/AvvioSenzaParConnESceAzi.h"
#include "support/ProgrammaInCartella.h"
#include "wine/FinestreVino.h"
#include "wine/master/FrmZqQXPROD.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Start-up windows that the user passes at once.
// The main window on the demo company with the wine windows, started.
class VinoDalMenu : public MenuDemoDiProva {
protected:
    void SetUp() override { avviaMenuDemo(registraFinestreVino); }
    // Triggers a menu item and returns the window open under the given name, after waiting for it
    // to become active. Failures are recorded without stopping, since a function that returns a
    // value cannot use ASSERT; callers test the pointer.
    QWidget* apri(const char* voce, const QString& nome) {
        QAction* azione = menu->findChild<QAction*>(QString::fromUtf8(voce));
        EXPECT_TRUE(azione && azione->isEnabled()) << voce;
        if (!azione)
            return nullptr;
        azione->trigger();
        QWidget* finestra = menu->finestre().aperta(nome);
        EXPECT_NE(finestra, nullptr);
        if (finestra) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(finestra));
        }
        return finestra;
    }
};

TEST_F(VinoDalMenu, BothWineItemsAreEnabledAndOpenTheirWindows) {
    // The company has no wine tables yet: the first opening makes them and closes the window
    // alone; the next one stays open.
    QAction* categorie = menu->findChild<QAction*>(QStringLiteral("M_TabCa2"));
    ASSERT_TRUE(categorie && categorie->isEnabled());
    // Triggered directly and not through apri, which would report a failure for a window that
    // closes itself.
    categorie->trigger();
    QTRY_VERIFY(menu->finestre().aperta(QStringLiteral("Q_TB_VIN")) == nullptr);
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Attenzione!!! non sono popolate le tabelle MIPAAF "
                                              "predefinite. Impossibile proseguire"});
    // Drops the expected warning, so that the second opening can be checked for silence.
    a.dialoghi.svuota();
    EXPECT_NE(apri("M_TabCa2", "Q_TB_VIN"), nullptr);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
    // The cast also checks the class: a window of another type under this name would give nullptr.
    auto* articoli = qobject_cast<FrmZqQXPROD*>(apri("M_QxPro2", "FrmZqQXPROD"));
    ASSERT_NE(articoli, nullptr);
    articoli->findChild<QPushButton*>("Ricerca")->click();
    // Needs at least two rows, which also makes the access to row 0 below valid.
    ASSERT_GT(articoli->modello().rowCount(), 1);
    EXPECT_EQ(articoli->modello().riga(0).codice, "VAS01");
    EXPECT_TRUE(articoli->findChild<QGroupBox*>("Fra_Input")->isEnabled());
    EXPECT_EQ(articoli->findChild<QLineEdit*>("Cat_Vino")->text(), "");
    EXPECT_EQ(articoli->findChild<QLineEdit*>("Formato")->text(), "1");
    // No code starting with "O" may be listed, whatever the number of rows; the index tells which
    // one broke the rule.
    for (int i = 0; i < articoli->modello().rowCount(); ++i)
        EXPECT_FALSE(articoli->modello().riga(i).codice.startsWith("O")) << i;
}

TEST_F(VinoDalMenu, RegisterParametersItemOpensTheWindowThatKeepsRecord002) {
    QWidget* finestra = apri("M_Par_RCom", "Par_RCom");
    ASSERT_NE(finestra, nullptr);
    // Nothing is changed or confirmed: opening and closing must by themselves leave a stored
    // record with its saved option set.
    finestra->close();
    QTRY_VERIFY(menu->finestre().aperta(QStringLiteral("Par_RCom")) == nullptr);
    Db azienda = a.database.apri(QStringLiteral("QAZI001"));
    ContestoSuite suite{azienda, a.dialoghi};
    const auto lettura = leggiParametriRegistroCantina(suite);
    EXPECT_EQ(lettura.esito, Esito::kTrovato);
    EXPECT_TRUE(lettura.valore.opzione(ParametriRegistroCantina::kSalvato));
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(VinoDalMenu, RegisterItemsOpenOneWindowWithTheVariantOfTheFirst) {
    {
        Db azienda = a.database.apri(QStringLiteral("QAZI001"));
        ContestoSuite suite{azienda, a.dialoghi};
        // The parameters record is put in place first, because this test prepares no answer for a
        // modal parameters window.
        ASSERT_TRUE(creaParametriRegistroCantinaSeManca(suite).trovato());
    }
    QWidget* registro = apri("M_Reg_Intr", "FrmRegcom");
    ASSERT_NE(registro, nullptr);
    EXPECT_EQ(registro->windowTitle(), "Registro Operazioni IntraStat");
    QAction* normale = menu->findChild<QAction*>(QStringLiteral("M_Reg_Com"));
    ASSERT_TRUE(normale && normale->isEnabled());
    // The second item reaches the window that is already open: the pointer is the same and the
    // title keeps the variant of the first item. To change variant the window would have to be
    // closed first.
    normale->trigger();
    EXPECT_EQ(menu->finestre().aperta(QStringLiteral("FrmRegcom")), registro);
    EXPECT_EQ(registro->windowTitle(), "Registro Operazioni IntraStat");
}

TEST_F(VinoDalMenu, DemoTrialRegisterOfTheCellarShowsCommentsAndSeries) {
    {
        Db azienda = a.database.apri(QStringLiteral("QAZI001"));
        ContestoSuite suite{azienda, a.dialoghi};
        // The tables must exist before the categories can be inserted below.
        ASSERT_EQ(Crea_Tabelle_Vino(suite).esito, 0);
        // The wine categories of the demo articles, as the wine module's first start makes them.
        {
            const SqlServerDiProva::DellaProva dellaProva;
            // INSERT OR IGNORE leaves a category that is already there as it is, so the step does
            // not depend on what the table creation filled in.
            for (const char* categoria : {"DOC", "DOCG", "VINO"})
                ASSERT_TRUE(
                    azienda
                        .esegui("INSERT OR IGNORE INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) "
                                "VALUES (?, ?)",
                                {QString::fromLatin1(categoria), QString::fromLatin1(categoria)})
                        .ok());
        }
        ParametriRegistroCantina p;
        p.layout = ParametriRegistroCantina::layoutPredefiniti();
        // Default layouts alone are not enough: the option marks the record as one that has been
        // saved.
        p.impostaOpzione(ParametriRegistroCantina::kSalvato, true);
        ASSERT_TRUE(salvaParametriRegistroCantina(suite.azienda, false, p).ok());
    }
    QWidget* registro = apri("M_Reg_Com", "FrmRegcom");
    ASSERT_NE(registro, nullptr);
    auto* depositi = registro->findChild<QComboBox*>("Deposito_Sel");
    depositi->setFocus();
    // Entries go on with the description after the code, as in "001 - ...", so the search matches
    // the start of the text.
    depositi->setCurrentIndex(depositi->findText("001", Qt::MatchStartsWith));
    // This test takes the first print type and the next one takes Tstampa_1; both send the output
    // to a file with dstampa_2.
    registro->findChild<QRadioButton*>("Tstampa_0")->setChecked(true);
    registro->findChild<QRadioButton*>("dstampa_2")->setChecked(true);
    for (const auto& [campo, data] :
         {std::pair{"TDataF", "31/12/2026"}, std::pair{"TData", "01/01/2026"}}) {
        auto* f = registro->findChild<QLineEdit*>(campo);
        // Focus goes in, the text is set, and focus leaves for CmdOK, so that the window handles
        // each date as finished input before the run starts.
        f->setFocus();
        f->setText(data);
        registro->findChild<QWidget*>("CmdOK")->setFocus();
    }
    QTemporaryDir cartella;
    const QString file = cartella.filePath("registro.txt");
    // The file is chosen before the click, since the run asks for it while the click is being
    // handled. Clearing the texts afterwards does not undo the choice.
    a.dialoghi.scegliFile(file);
    a.dialoghi.svuota();
    registro->findChild<QPushButton*>("CmdOK")->click();
    QFile f(file);
    // If no file was written, the dialog texts are printed, as they hold the reason the run gave.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << a.dialoghi.testi().join(" / ").toStdString();
    const QString testo = QString::fromLatin1(f.readAll());
    // The comment column is thirty characters wide, so the text is cut in the middle of a word:
    // "Uve da vigneto Colle, vendemmi" is exactly thirty. The document number before it is padded
    // to eight.
    EXPECT_TRUE(testo.contains("|20/02/2026|15      |Uve da vigneto Colle, vendemmi|"))
        << testo.toStdString() << a.dialoghi.testi().join(" / ").toStdString();
    // A document with a series shows number and series joined by a slash, "2/A", in the same eight
    // characters.
    EXPECT_TRUE(testo.contains("|15/05/2026|2/A     |")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("R I E P I L O G O"));
}

// The README's road to the wine files: the cellar register of depot 001 with "Genera Files per
// Export verso MIPAAF" writes them in upload/ of the program folder, the demo's folder.
TEST_F(VinoDalMenu, DemoRegisterWritesTheWineFilesInTheProgramFolder) {
    {
        Db azienda = a.database.apri(QStringLiteral("QAZI001"));
        ContestoSuite suite{azienda, a.dialoghi};
        // The same preparation as for the trial register: tables first, then categories, then the
        // saved parameters.
        ASSERT_EQ(Crea_Tabelle_Vino(suite).esito, 0);
        {
            const SqlServerDiProva::DellaProva dellaProva;
            for (const char* categoria : {"DOC", "DOCG", "VINO"})
                ASSERT_TRUE(
                    azienda
                        .esegui("INSERT OR IGNORE INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) "
                                "VALUES (?, ?)",
                                {QString::fromLatin1(categoria), QString::fromLatin1(categoria)})
                        .ok());
        }
        ParametriRegistroCantina p;
        p.layout = ParametriRegistroCantina::layoutPredefiniti();
        p.impostaOpzione(ParametriRegistroCantina::kSalvato, true);
        ASSERT_TRUE(salvaParametriRegistroCantina(suite.azienda, false, p).ok());
    }
    QTemporaryDir programma;
    // Makes the temporary folder act as the program folder while the object lives. It is declared
    // after the folder, so it is destroyed before the folder is removed, and it is in place before
    // the register opens.
    const ProgrammaInCartella inCartella(programma.path());
    QWidget* registro = apri("M_Reg_Com", "FrmRegcom");
    ASSERT_NE(registro, nullptr);
    auto* depositi = registro->findChild<QComboBox*>("Deposito_Sel");
    depositi->setFocus();
    depositi->setCurrentIndex(depositi->findText("001", Qt::MatchStartsWith));
    // A click and not setChecked, so that clicked handlers run as well.
    registro->findChild<QRadioButton*>("Tstampa_1")->click();
    registro->findChild<QRadioButton*>("dstampa_2")->setChecked(true);
    for (const auto& [campo, data] :
         {std::pair{"TDataF", "31/12/2026"}, std::pair{"TData", "01/01/2026"}}) {
        auto* f = registro->findChild<QLineEdit*>(campo);
        f->setFocus();
        f->setText(data);
        registro->findChild<QWidget*>("CmdOK")->setFocus();
    }
    registro->findChild<QCheckBox*>("Genera_Files")->setChecked(true);
    QTemporaryDir cartella;
    a.scrivi(QStringLiteral("PATH_FILE_TEMP"), cartella.path()); // the run log
    const QString file = cartella.filePath("registro.txt");
    a.dialoghi.scegliFile(file);
    a.dialoghi.svuota();
    registro->findChild<QPushButton*>("CmdOK")->click();
    // Fatal, because last() on an empty list is not allowed.
    ASSERT_FALSE(a.dialoghi.testi().isEmpty());
    // The end names the files it delivered.
    EXPECT_EQ(a.dialoghi.testi().last(),
              QStringLiteral("Elaborazione Terminata\n\rFile nella cartella <") +
                  programma.filePath(QStringLiteral("upload")) +
                  QStringLiteral(">: MGMOVMAG.CSV, ANACLIFO.CSV, ARTICOLI.CSV, VASI_VINARI.CSV, "
                                 "VIGNE.CSV"))
        << a.dialoghi.testi().join(" / ").toStdString();
    // The message is not taken as proof: each of the five names must also exist as a regular file
    // in upload.
    for (const char* nome : {"MGMOVMAG", "ANACLIFO", "ARTICOLI", "VASI_VINARI", "VIGNE"})
        EXPECT_TRUE(
            QFileInfo(programma.filePath(QStringLiteral("upload/%1.CSV").arg(nome))).isFile())
            << nome;
}

TEST_F(VinoDalMenu, RegisterWindowFollowsItsDepotAndItsParametersWindow) {
    {
        Db azienda = a.database.apri(QStringLiteral("QAZI001"));
        ContestoSuite suite{azienda, a.dialoghi};
        // Type 0 puts this depot in the list although its ownership flag is 0, and its code makes
        // it the one selected on opening.
        ASSERT_TRUE(azienda
                        .esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, "
                                "flg_prop_merce) VALUES ('000', 'Sede', 0, 0)")
                        .ok());
        // The new depot is configured for the wine export too.
        ASSERT_TRUE(azienda
                        .esegui("UPDATE XX_PAR_EXPORT SET campo_03 = '001000' WHERE cod_rec = "
                                "'030'")
                        .ok());
        ParametriRegistroCantina p;
        p.layout = ParametriRegistroCantina::layoutPredefiniti();
        p.impostaOpzione(ParametriRegistroCantina::kSalvato, true);
        ASSERT_TRUE(salvaParametriRegistroCantina(suite.azienda, false, p).ok());
        // Gives depot 000 a past for 2026: row 40, page 12, printed up to 31/03/2026. Depot 001
        // gets none, so changing depot must visibly change the fields.
        ASSERT_TRUE(
            Scrive_su_XX_PRO_REGLUTEM(suite.azienda, 0, "RCOM", "000", 2026, 40, 12, "31/03/2026")
                .ok());
    }
    QWidget* registro = apri("M_Reg_Com", "FrmRegcom");
    ASSERT_NE(registro, nullptr);
    // Reads a label if one has that name and otherwise a line edit, so the checks below need not
    // know which kind each field is.
    const auto testo = [registro](const char* nome) {
        if (auto* l = registro->findChild<QLabel*>(nome))
            return l->text();
        return registro->findChild<QLineEdit*>(nome)->text();
    };
    auto* depositi = registro->findChild<QComboBox*>("Deposito_Sel");
    EXPECT_EQ(registro->windowTitle(), "Registro delle Operazioni di Cantina");
    EXPECT_EQ(testo("Anno_Sel"), "2026"); // a year of the demo company
    EXPECT_TRUE(depositi->currentText().startsWith("000"));
    // Page and date come from the stored progress, and the new period starts the day after:
    // 31/03/2026 gives 01/04/2026.
    EXPECT_EQ(testo("Pag_Ult"), "12");
    EXPECT_EQ(testo("Dt_Ult_St"), "31/03/2026");
    EXPECT_EQ(testo("TData"), "01/04/2026");
    EXPECT_EQ(testo("TDataF"), QDate::currentDate().toString("dd/MM/yyyy"));

    depositi->setFocus();
    depositi->setCurrentIndex(depositi->findText("001", Qt::MatchStartsWith));
    // Moving the focus away completes the choice of depot. With no progress for 001 the page is 0,
    // the date is blank and the period starts on the first day of the year.
    registro->findChild<QWidget*>("CmdOK")->setFocus();
    EXPECT_EQ(testo("Pag_Ult"), "0");
    EXPECT_EQ(testo("Dt_Ult_St"), "");
    EXPECT_EQ(testo("TData"), "01/01/2026");

    bool parametriVisti = false;
    // Queued before the click, which blocks while the modal window is open; the lambda then runs
    // inside that window's event loop. If another window or none is active it does nothing, and
    // parametriVisti stays false.
    QTimer::singleShot(0, [&] {
        QWidget* parametri = QApplication::activeModalWidget();
        if (!parametri || parametri->objectName() != QLatin1String("Par_RCom"))
            return;
        parametriVisti = true;
        parametri->findChild<QCheckBox*>("Stampa_Tutti_I_Depositi")->setChecked(true);
        // Closing stores the option, as the record read back further down shows.
        parametri->close();
    });
    registro->findChild<QPushButton*>("Cmd_Par")->click();
    ASSERT_TRUE(parametriVisti);
    // The register takes over the changed option as soon as the window closes: the box is ticked,
    // the depot choice is locked and the sum by category becomes available.
    EXPECT_TRUE(registro->findChild<QCheckBox*>("Stampa_Tutti_Dep")->isChecked());
    EXPECT_FALSE(depositi->isEnabled());
    EXPECT_TRUE(registro->findChild<QCheckBox*>("SommaPerCategoria")->isEnabled());
    Db azienda = a.database.apri(QStringLiteral("QAZI001"));
    ContestoSuite suite{azienda, a.dialoghi};
    const auto lettura = leggiParametriRegistroCantina(suite);
    EXPECT_TRUE(lettura.valore.opzione(ParametriRegistroCantina::kStampaTuttiDepositi));
    // The starting values differ from the expected ones, so a read that left them untouched would
    // be noticed.
    qint32 riga = -1;
    qint16 pagina = -1;
    QString data = "?";
    // The progress of all depots together is kept under the code "999". The record must now exist
    // with row 0, page 0 and an empty date, hence the trailing blank in "0 0 ".
    EXPECT_EQ(Leggi_XX_PRO_REGLUTEM(suite, "RCOM", "999", 2026, riga, pagina, data).esito,
              Esito::kTrovato);
    EXPECT_EQ(QStringLiteral("%1 %2 %3").arg(riga).arg(pagina).arg(data), "0 0 ");

    QAction* intrastat = menu->findChild<QAction*>(QStringLiteral("M_Reg_Intr"));
    ASSERT_TRUE(intrastat && intrastat->isEnabled());
    // The reverse of the earlier variant test: with the normal register open, the IntraStat item
    // brings back the same window under its old title.
    intrastat->trigger();
    EXPECT_EQ(menu->finestre().aperta(QStringLiteral("FrmRegcom")), registro);
    EXPECT_EQ(registro->windowTitle(), "Registro delle Operazioni di Cantina");
}

} // namespace
