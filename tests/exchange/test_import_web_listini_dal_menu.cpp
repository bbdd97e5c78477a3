/*
 * Imports the demo's web DDT file and price list through the real menu items and checks the rows
 * they leave in the database. Each import test copies its file into a temporary folder, stores a
 * parameter record that points there, and only then opens the window, which lists the file. The
 * last test imports nothing: it opens the price list and the MOXX export in turn to show that the
 * settings of one don't turn up in the other.
 */
#include "support/CartelleProva.h"
#include "support/MenuDemoDiProva.h"
#include "support/SqlServerDiProva.h"

#include "exchange/price_list_import/FinestreImportListini.h"
#include "exchange/reinvoice/FinestreRifatturazione.h"
#include "exchange/web_ddt_import/FinestreImportWeb.h"
#include "hostdb/ContestoHost.h"
#include "platform/IniFile.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The demo company with the demo files of the web program and of a supplier's price list, each
// in a folder of its own, imported from the menu items.
class ImportDemoDalMenu : public MenuDemoDiProva {
protected:
    QTemporaryDir origine{QStringLiteral("/tmp/wl-XXXXXX")};
    QTemporaryDir temp{QStringLiteral("/tmp/wt-XXXXXX")};

    void SetUp() override {
        // All three groups of windows are registered because the settings test goes from the price
        // list to the export and back within one session.
        ASSERT_NO_FATAL_FAILURE(avviaMenuDemo([](const RegistraFinestra& r) {
            registraFinestreImportWeb(r);
            registraFinestreImportListini(r);
            registraFinestreRifatturazione(r);
        }));
        a.stato.stampa.mostraVideo = [](const QString&) {
        };
        IniFile(a.stato.fileImpostazioni)
            .write(QStringLiteral("AMBIENTE"), QStringLiteral("PATH_FILE_TEMP"),
                   temp.path() + u'/');
    }

    // Only the file name is kept from the path: "web/DDT_WEB.TXT" lands directly in the folder as
    // DDT_WEB.TXT, where the window looks for it.
    void copiaDemo(const QString& file) {
        ASSERT_TRUE(QFile::copy(CartelleProva::demo() + u'/' + file,
                                QDir(origine.path()).filePath(QFileInfo(file).fileName())));
    }
    // Has to run before the window is opened, and the write passes 0, as for a record that isn't
    // there yet.
    void scriviRecord(const QString& codice, const VettoreParametri& record) {
        ContestoHost host = contestoHost(a.stato);
        ContestoSuite suite = contestoSuite(host);
        ASSERT_FALSE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 0, codice, record));
    }
    QWidget* apriVoce(const char* voce, const char* finestra) {
        QAction* azione = menu->findChild<QAction*>(QString::fromLatin1(voce));
        EXPECT_NE(azione, nullptr);
        if (!azione)
            return nullptr;
        // trigger() does nothing on a disabled action, so this check tells a disabled menu item
        // apart from a window that failed to open.
        EXPECT_TRUE(azione->isEnabled());
        azione->trigger();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(finestra) && w->isVisible())
                return w;
        return nullptr;
    }
    qint64 conta(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        return contestoHost(a.stato).azienda.scalare(sql).valore->toLongLong();
    }
};

TEST_F(ImportDemoDalMenu, TheWebDdtFileOfTheDemo) {
    ASSERT_NO_FATAL_FAILURE(copiaDemo("web/DDT_WEB.TXT"));
    VettoreParametri r{};
    r[1] = "Creazione DDT da file TXT";
    r[4] = origine.path() + "/";
    r[6] = "DDW       ";
    r[7] = "6101001";
    r[8] = "22 ";
    r[9] = "001";
    ASSERT_NO_FATAL_FAILURE(scriviRecord("010", r));
    // Taken before the run, because the movements are checked as a difference. The later counts
    // filter on document type DDW or article OLW01 instead.
    const qint64 movimenti = conta("SELECT COUNT(*) FROM MG_MOVMAGT");

    QWidget* finestra = apriVoce("M_Imp_Ow", "Q_ImOlwka");
    ASSERT_NE(finestra, nullptr);
    auto* lista = finestra->findChild<QListWidget*>("Lista_File");
    ASSERT_EQ(lista->count(), 1);
    lista->setCurrentRow(0);
    auto* tData = finestra->findChild<QLineEdit*>("TData");
    auto* tDataF = finestra->findChild<QLineEdit*>("TDataF");
    tData->setFocus();
    QTest::keyClicks(tData, "01012026");
    tDataF->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(tDataF, "31012026");
    finestra->findChild<QPushButton*>("CmdOK")->setFocus();
    QApplication::processEvents();
    // Messages from opening the window and typing the dates are dropped, since the check below
    // compares the whole list of texts.
    a.dialoghi.svuota();
    finestra->findChild<QPushButton*>("CmdOK")->click();

    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Elaborazione terminata con successo; sono stati acquisiti n.<2> DDT"});
    // The two documents of the file give two movement headers, three rows in all, and one sales
    // document for each header.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT") - movimenti, 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGR r JOIN MG_MOVMAGT t ON t.prg_movimento = "
                    "r.prg_movimento WHERE t.cod_tipodoc = 'DDW'"),
              3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VN_DOCUMENTO v JOIN MG_MOVMAGT t ON t.prg_movimento = "
                    "v.prg_movimento WHERE t.cod_tipodoc = 'DDW'"),
              2);
    // Article OLW01 must end up with one unit of measure and one price, so a second row written
    // for either would fail here as well.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_ARTBASEUM WHERE cod_art = 'OLW01' AND cod_um = 'N.'"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE cod_art = 'OLW01'"), 1);
    VettoreParametri v{};
    ContestoHost host = contestoHost(a.stato);
    ContestoSuite suite = contestoSuite(host);
    // Here the result is a code, with 0 for a record that was read. The record is read back from
    // the database because the run stores its last document there: date in 2, number in 3, leading
    // zeros kept.
    ASSERT_EQ(Leggi_XX_PAR_EXPORT(suite, "010", v).esito, 0);
    EXPECT_EQ(v[2], "20/01/2026");
    EXPECT_EQ(v[3], "000102");
    finestra->close();
}

TEST_F(ImportDemoDalMenu, TheDemoPriceList) {
    ASSERT_NO_FATAL_FAILURE(copiaDemo("listini/LISTINO.CSV"));
    VettoreParametri r{};
    r[1] = "Import Listini da file CSV";
    r[4] = origine.path() + "/";
    r[5] = "001";
    r[6] = "22 ";
    r[7] = "0 ";
    ASSERT_NO_FATAL_FAILURE(scriviRecord("022", r));

    QWidget* finestra = apriVoce("M_ImpLis", "q_ImpLis");
    ASSERT_NE(finestra, nullptr);
    auto* lista = finestra->findChild<QListWidget*>("Lista_File");
    ASSERT_EQ(lista->count(), 1);
    lista->setCurrentRow(0);
    // The box must be ticked without the test touching it, since the run below relies on the
    // articles being inserted.
    EXPECT_TRUE(finestra->findChild<QCheckBox*>("Ins_Articoli")->isChecked());
    a.dialoghi.svuota();
    finestra->findChild<QPushButton*>("CmdOK")->click();

    // The number is right-aligned on two characters, so three articles give "< 3>" with a blank,
    // while the web import writes "<2>".
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Elaborazione terminata con successo; sono stati importati/aggiornati "
                          "n.< 3> Articoli"});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE cod_listino = '001' AND cod_dep = "
                    "'000' AND prg_listino = 1 AND cod_art IN ('VRB075', 'VRB150', 'GRS01')"),
              3);
    // The count above would also pass with wrong amounts, so one price is checked by value.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE cod_art = 'VRB075' AND "
                    "cod_dep = '000' AND prz_listino = 6.9"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_ARTBASEUM WHERE cod_art = 'GRS01' AND cod_um = 'N.'"),
              1);
    finestra->close();
}

// The order of the steps matters: price list first, then the export with a save, then the price
// list again. This catches settings leaking in either direction.
TEST_F(ImportDemoDalMenu, ThePriceListAndTheMoxxExportKeepTheirOwnSettings) {
    // Both windows use the same object names for their boxes, so the search starts from the window
    // given and not from the application.
    const auto box = [](QWidget* finestra, int n) {
        return finestra->findChild<QLineEdit*>(QStringLiteral("Tx_Par_Tra_%1").arg(n));
    };
    QWidget* listini = apriVoce("M_ImpLis", "q_ImpLis");
    ASSERT_NE(listini, nullptr);
    listini->close();

    QWidget* moxx = apriVoce("EXP_FA3", "Exp_Fadi");
    ASSERT_NE(moxx, nullptr);
    EXPECT_EQ(box(moxx, 1)->text(), "Rifatturazione x MOXX");
    // The price list, opened just before, has a folder in box 4. If the two windows shared a
    // record, it would show up here.
    EXPECT_EQ(box(moxx, 4)->text(), "");
    // Boxes 2 and 3 are filled because they are blank in the price list; their values would be
    // easy to spot there after the save.
    box(moxx, 2)->setText("/tmp/moxx");
    box(moxx, 3)->setText("MOXX.TXT");
    box(moxx, 7)->setText("Da DDT");
    moxx->findChild<QPushButton*>("Cmd_Salva")->click();
    moxx->close();

    listini = apriVoce("M_ImpLis", "q_ImpLis");
    ASSERT_NE(listini, nullptr);
    EXPECT_EQ(box(listini, 1)->text(), "Import Listini da file CSV");
    EXPECT_EQ(box(listini, 2)->text(), "");
    EXPECT_EQ(box(listini, 3)->text(), "");
    // With no record written by this test, this is the value the price list window proposes by
    // itself.
    EXPECT_EQ(box(listini, 4)->text(), "C:\\EXPORT\\");
    listini->close();
}

} // namespace
