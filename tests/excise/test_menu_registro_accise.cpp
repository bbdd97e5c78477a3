/*
 * Runs the excise register window from the menu of the demo company, up to the files it writes.
 * The fixture prepares the database, a registered printer and a temporary folder before starting
 * the menu; the tests then type a period, choose the output and press CmdOK. Results are judged by
 * the dialog texts, by the captions in the system database and by the content of the files. Each
 * test gets its own folder, which serves as temporary path, program folder and place of the
 * printed file.
 */
#include "support/AmbienteShell.h"
#include "support/AvvioSenzaParConnESceAzi.h"

#include "core/ParametriCondivisi.h"
#include "excise/FinestreAccise.h"
#include "excise/register/FrmTrCom.h"
#include "platform/Cp1252.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"
#include "suitedb/SchemaSuite.h"
#include "support/AvvioSenzaParConnESceAzi.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The demo company, its excise parameters and the two DAA of May 2026 to the French customer.
class RegistroAcciseDalMenu : public testing::Test {
protected:
    AmbienteShell a;
    AvvioSenzaParConnESceAzi avvio;
    ParametriCondivisi parametri;
    QTemporaryDir uscita;
    // Declared last and so destroyed first, while the environment, parametri and avvio it was
    // built with still exist.
    std::unique_ptr<Q_QxMenu> menu;

    void SetUp() override {
        a.database.creaAziendaDemo();
        a.impostazioniComplete();
        auto s = std::make_unique<StampanteRegistrata>();
        s->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        // Ownership of the printer passes to the state here, so s is empty from this line on.
        a.stato.stampa.usaStampante(std::move(s));
        IniFile ini(a.stato.fileImpostazioni);
        // Names the same printer, driver and port as the one registered above, so that the saved
        // choice matches an installed printer.
        ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                  QStringLiteral("Laser,HP,LPT1:"));
        // The setting is a folder path ending in a slash, which QTemporaryDir::path() does not
        // supply.
        ini.write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), uscita.path() + u'/');
        menu = std::make_unique<Q_QxMenu>(a.stato, parametri, avvio);
        // The excise windows are registered before avvia(), so the menu starts with them already
        // known.
        registraFinestreAccise(menu->registrazione());
        ASSERT_EQ(menu->avvia(), Avvio::Esito::Pronto);
        // The program folder is the test's own: the demo's telematic folder accise/ lies there.
        qputenv("QLUTEM_HOME", uscita.path().toUtf8());
        // Drops whatever the start has shown, so the tests see only the messages they cause
        // themselves.
        a.dialoghi.svuota();
    }
    // The variable belongs to the whole process: left set, it would point later tests at a
    // temporary folder already deleted.
    void TearDown() override { qunsetenv("QLUTEM_HOME"); }
    // What the wine module's first start leaves: the wine categories of the production ones.
    void categorieVino() {
        ContestoSuite suite{a.stato.connessioni.azienda(), a.dialoghi};
        // The table must exist before the copy below can fill it from the production categories.
        ASSERT_EQ(Crea_Tabelle_Vino(suite).esito, 0);
        const auto r = a.stato.connessioni.azienda().esegui(
            "INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) SELECT cod_categ_produz, "
            "des_categ_produz FROM MG_CATEG_PRODUZ");
        ASSERT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
    }
    // Returns null, with a failure recorded, when the menu item is missing or the open window is
    // not a FrmTrCom; callers check with ASSERT_NE before using it.
    FrmTrCom* apri() {
        QAction* azione = menu->findChild<QAction*>(QStringLiteral("M_Reg_Acc"));
        EXPECT_TRUE(azione && azione->isEnabled());
        if (!azione)
            return nullptr;
        EXPECT_EQ(azione->text(), "Registro di Carico &Scarico Accisa Vini");
        azione->trigger();
        auto* f = qobject_cast<FrmTrCom*>(menu->finestre().aperta(kFinestraFrmTrCom));
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        }
        return f;
    }
    // Counts the captions stored for one free field of CA_ANAGRAFICHE. A query without a value
    // gives -1, which can't be mistaken for a count, not even for zero.
    int didascalie(const char* campo, const char* testo) {
        Db sistema = a.database.apri(QStringLiteral("qSYS"));
        const auto r = sistema.scalare(
            "SELECT COUNT(*) FROM TS_CAMPILIBERI WHERE cod_tabella = 'CA_ANAGRAFICHE' AND "
            "cod_campo = ? AND des_label = ?",
            {QString::fromLatin1(campo), QString::fromUtf8(testo)});
        EXPECT_TRUE(r.ok());
        return r.valore ? r.valore->toInt() : -1;
    }
    // Moving the focus to poi is what makes the window treat the field as left, and the events are
    // processed so that its handlers have run before the next step. campo must be a QLineEdit.
    static void scrivi(QWidget* campo, const QString& testo, QWidget* poi) {
        campo->setFocus();
        QApplication::processEvents();
        qobject_cast<QLineEdit*>(campo)->selectAll();
        QTest::keyClicks(campo, testo);
        poi->setFocus();
        QApplication::processEvents();
    }
};

TEST_F(RegistroAcciseDalMenu, VoceAbilitataApreLaFinestraEScriveLeDidascalieUnaVolta) {
    FrmTrCom* f = apri();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Registro di Carico-Scarico ACCISA");
    EXPECT_EQ(f->parametri().utente, "WXYZ");
    EXPECT_TRUE(f->findChild<QCheckBox*>("Genera_File_Interchange")->isVisible());
    EXPECT_EQ(didascalie("des_campo_libero2", "Codice Accisa"), 1);
    EXPECT_EQ(didascalie("des_campo_libero3", "Codice EORI Destinatario"), 1);
    f->close();
    // Carries out any pending deferred deletion at once, so that the closed window is gone and the
    // next apri() builds a new one. Opening it again must leave each caption at one row, not two.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f = apri();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(didascalie("des_campo_libero2", "Codice Accisa"), 1);
    EXPECT_EQ(didascalie("des_campo_libero3", "Codice EORI Destinatario"), 1);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(RegistroAcciseDalMenu, LaProvaStampaIDaaDellaDemo) {
    categorieVino();
    FrmTrCom* f = apri();
    ASSERT_NE(f, nullptr);
    // Dates are typed as eight digits, day, month and year: the period runs from 01/05/2026 to
    // 31/05/2026.
    scrivi(f->findChild<QWidget*>("TData"), "01052026", f->findChild<QWidget*>("TDataF"));
    scrivi(f->findChild<QWidget*>("TDataF"), "31052026", f->findChild<QWidget*>("A_Scelta"));
    f->findChild<QRadioButton*>("dstampa_2")->click();
    // The answer to the file dialog is set before CmdOK, because the click asks for the path while
    // it runs.
    a.dialoghi.scegliFile(uscita.filePath(QStringLiteral("RAccise_20260531.txt")));
    f->findChild<QPushButton*>("CmdOK")->click();
    ASSERT_FALSE(a.dialoghi.testi().isEmpty());
    // The end names the W-DAA files it delivered.
    EXPECT_EQ(a.dialoghi.testi().last(),
              QStringLiteral("Elaborazione Terminata\n\rFile nella cartella <") +
                  uscita.filePath(QStringLiteral("accise/ALCOAV")) +
                  QStringLiteral(">: Anagrafe.txt, Articoli.txt, DAA.txt"))
        << a.dialoghi.testi().join(" / ").toStdString();
    QFile file(uscita.filePath(QStringLiteral("RAccise_20260531.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The register is written in code page 1252 with CRLF line ends, so it is decoded before being
    // split.
    const QStringList righe = Cp1252::decode(file.readAll()).split(QStringLiteral("\r\n"));
    QStringList registro;
    for (const QString& r : righe)
        if (r.contains(QStringLiteral("Vins de Provence SARL")))
            registro << r;
    // The two DAA give three register rows. Row 1 belongs to document 1 of 12/05/2026 and row 3 to
    // document 2 of 14/05/2026; the size check also protects the indexing below.
    ASSERT_EQ(registro.size(), 3) << righe.join("\n").toStdString();
    EXPECT_TRUE(registro[0].startsWith("     1|12/05/2026|EAD|1      |12/05/2026|"))
        << registro[0].toStdString();
    EXPECT_TRUE(registro[2].startsWith("     3|14/05/2026|EAD|2      |"))
        << registro[2].toStdString();
    for (const QString& r : registro)
        EXPECT_TRUE(r.contains("|FR|22042138    |")) << r.toStdString();
}

// The README's road to the Interchange file: the demo's DAA of May 2026 with "Genera il file
// Interchange" ticked write the file in accise/ALCOAV/ of the program folder.
TEST_F(RegistroAcciseDalMenu, LInterchangeDellaDemoNellaCartellaDelProgramma) {
    categorieVino();
    FrmTrCom* f = apri();
    ASSERT_NE(f, nullptr);
    scrivi(f->findChild<QWidget*>("TData"), "01052026", f->findChild<QWidget*>("TDataF"));
    scrivi(f->findChild<QWidget*>("TDataF"), "31052026", f->findChild<QWidget*>("A_Scelta"));
    f->findChild<QCheckBox*>("Genera_File_Interchange")->click();
    // The label is read after the tick and before the print, so the name must already be settled
    // by then. The same name is later used to open the file.
    const QString nome = f->findChild<QLabel*>("Nome_File_Interchange")->text();
    ASSERT_FALSE(nome.isEmpty());
    f->findChild<QRadioButton*>("dstampa_2")->click();
    a.dialoghi.scegliFile(uscita.filePath(QStringLiteral("RAccise_20260531.txt")));
    f->findChild<QPushButton*>("CmdOK")->click();
    ASSERT_FALSE(a.dialoghi.testi().isEmpty());
    // The window names the file where it is, and the end the files delivered.
    EXPECT_TRUE(nome.startsWith(uscita.filePath(QStringLiteral("accise/ALCOAV/WXYZ"))))
        << nome.toStdString();
    // The Interchange file comes first in the list, ahead of the three W-DAA files that are
    // delivered without it too.
    EXPECT_EQ(a.dialoghi.testi().last(),
              QStringLiteral("Elaborazione Terminata\n\rFile nella cartella <") +
                  uscita.filePath(QStringLiteral("accise/ALCOAV")) + QStringLiteral(">: ") +
                  QFileInfo(nome).fileName() +
                  QStringLiteral(", Anagrafe.txt, Articoli.txt, DAA.txt"))
        << a.dialoghi.testi().join(" / ").toStdString();
    QFile interchange(nome);
    ASSERT_TRUE(interchange.open(QIODevice::ReadOnly)) << interchange.fileName().toStdString();
    // Skipping empty parts drops the piece left after the last CRLF, so the count below is of real
    // lines.
    const QStringList righe =
        Cp1252::decode(interchange.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GE(righe.size(), 3);
    // The first line opens with the user code, the same WXYZ that begins the file name, and the
    // second with the register code ALCOAV.
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("WXYZ"))) << righe[0].toStdString();
    EXPECT_TRUE(righe[1].startsWith(QStringLiteral("ALCOAVIT00CNA00123Z")))
        << righe[1].toStdString();
    EXPECT_TRUE(QFile::exists(uscita.filePath(QStringLiteral("accise/ALCOAV/DAA.txt"))));
}

} // namespace
