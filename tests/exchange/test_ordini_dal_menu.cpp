/*
 * Follows orders through a full round trip from the menu: two of three March orders are exported
 * to text files, then a ready-made return file is imported and posted as a DDT against order 101.
 * The setup adds the third order, starts the menu and points the export and import records at two
 * subfolders of one temporary folder. The import half depends on the demo's return files and not
 * on the files just exported. Results are checked in the messages, in the files, in the window
 * lists and in the database.
 */
#include "support/CartelleProva.h"
#include "support/MenuDemoDiProva.h"
#include "support/SqlServerDiProva.h"

#include "core/ConsegnaFile.h"
#include "exchange/ddt_return_import/FileRitornoDdt.h"
#include "exchange/ddt_return_import/FinestreRitornoDdt.h"
#include "exchange/ddt_return_import/ParametriImportDdt.h"
#include "exchange/orders_export/FinestreExportOrdini.h"
#include "exchange/orders_export/ParametriExportOrdini.h"
#include "hostdb/ContestoHost.h"
#include "platform/Percorsi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The demo company's orders of March 2026 exported from the menu, and the outside program's
// return of demo/ordini posted against order 101.
class OrdiniDalMenu : public MenuDemoDiProva {
protected:
    QTemporaryDir cartella{QStringLiteral("/tmp/qo-XXXXXX")};

    // The folder is used both as a parameter and as a prefix for file names, so it must end with a
    // separator: uscita() + "T20260306_102.dat" is a full path.
    QString uscita() const { return cartellaConSeparatore(cartella.filePath("EXP")); }
    QString ritorni() const { return cartellaConSeparatore(cartella.filePath("RIT")); }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(preparaDemo());
        Db azienda = a.database.apri(QStringLiteral("QAZI001"));
        // A third order of the month, the one the user leaves behind.
        const SqlServerDiProva::DellaProva dellaProva;
        ASSERT_TRUE(azienda
                        .esegui("INSERT INTO OR_ORDINIT (prg_ordine, Num_Doc, Dat_Doc, "
                                "cod_tipoord, cod_dep_mov, cod_clifor_c, cod_anagra_div, "
                                "qta_peso_lordo_kg, qta_peso_netto_kg) VALUES (9003, '103', "
                                "'2026-03-07', '30', '001', '000101', '000101', 0, 0)")
                        .ok());
        ASSERT_NO_FATAL_FAILURE(avviaMenu([](const RegistraFinestra& registra) {
            registraFinestreExportOrdini(registra);
            registraFinestreRitornoDdt(registra);
        }));
        ContestoHost host = contestoHost(a.stato);
        ContestoSuite suite = contestoSuite(host);
        VettoreParametri esporta = predefinitoExportOrdini();
        // Two unused entries at the front make the position in the list equal to the parameter
        // number: e.at(4) is the output folder. The loops start at 2, so entries 0 and 1 keep
        // their defaults. Adding a parameter means extending both the list and the bound of its
        // loop.
        const QStringList e{"", "", "T", "R", uscita(), "30", "01", "COMM", "001", "0", ".dat"};
        for (int n = 2; n <= 10; ++n)
            esporta[std::size_t(n)] = e.at(n);
        VettoreParametri importa = predefinitoImportDdt();
        const QStringList i{"", "", "TESTATE_", "RIGHE_", ritorni(), "DDV", "01", "", "001", "30"};
        for (int n = 2; n <= 9; ++n)
            importa[std::size_t(n)] = i.at(n);
        // The records are opened and found first, then overwritten with 1 as the second argument,
        // as for rows that exist.
        ASSERT_TRUE(apriRecordParametriExport(suite, kRecordExportOrdini, esporta).trovato());
        ASSERT_TRUE(apriRecordParametriExport(suite, kRecordImportDdt, importa).trovato());
        ASSERT_FALSE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, kRecordExportOrdini, esporta));
        ASSERT_FALSE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, kRecordImportDdt, importa));
    }

    QWidget* apriDalMenu(const char* voce, const char* nome) {
        QAction* azione = menu->findChild<QAction*>(QString::fromLatin1(voce));
        EXPECT_NE(azione, nullptr);
        if (!azione)
            return nullptr;
        EXPECT_TRUE(azione->isEnabled());
        azione->trigger();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QString::fromLatin1(nome) && w->isVisible())
                return w;
        return nullptr;
    }
    static void clicSu(QAbstractItemView* lista, const QModelIndex& indice) {
        // Item views receive mouse events on their viewport, and visualRect() is in viewport
        // coordinates. The row must be in view, or there is no rectangle to click.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualRect(indice).center());
        QApplication::processEvents();
    }
    qint64 conta(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        return contestoHost(a.stato).azienda.scalare(sql).valore->toLongLong();
    }
};

TEST_F(OrdiniDalMenu, ExportedOrdersComeBackAsAPostedDdt) {
    QWidget* esporta = apriDalMenu("M_ExpIMP", "Q_ExpIMP");
    ASSERT_NE(esporta, nullptr);
    auto* tData = esporta->findChild<QLineEdit*>("TData");
    auto* tDataF = esporta->findChild<QLineEdit*>("TDataF");
    tData->setFocus();
    // Selecting the text first makes the typed digits replace whatever date the box already shows.
    tData->selectAll();
    QTest::keyClicks(tData, "01032026");
    tDataF->setFocus();
    QApplication::processEvents();
    tDataF->selectAll();
    QTest::keyClicks(tDataF, "31032026");
    auto* ricerca = esporta->findChild<QPushButton*>("Ricerca_DDT");
    ricerca->setFocus();
    QApplication::processEvents();
    a.dialoghi.svuota();
    ricerca->click();
    auto* lista = esporta->findChild<QListView*>("ListaIMP");
    ASSERT_EQ(lista->model()->rowCount(), 3) << a.dialoghi.testi().join('/').toStdString();
    // Row 2 is order 103. The click takes it out of the export, which then stops at 102.
    clicSu(lista, lista->model()->index(2, 0));
    esporta->findChild<QPushButton*>("Cmd_Export")->click();
    // The file names are built from prefix T or R, the date and number of the last order exported,
    // and the suffix .dat: 06/03/2026 and 102 give T20260306_102.dat. Headers come before rows in
    // the message.
    EXPECT_EQ(
        a.dialoghi.testi(),
        QStringList{"Sono stati esportati i documenti fino al n. 102 del 06/03/2026" +
                    ConsegnaFile::rigaConsegnati({QDir(uscita()).filePath("T20260306_102.dat"),
                                                  QDir(uscita()).filePath("R20260306_102.dat")})});
    QFile teste(uscita() + "T20260306_102.dat");
    ASSERT_TRUE(teste.open(QIODevice::ReadOnly));
    const QList<QByteArray> record = teste.readAll().split('\n');
    // Two records, each ended by a line feed: the split adds an empty third piece after the last
    // one.
    ASSERT_EQ(record.size(), 3);
    // The order number takes ten characters from offset 16, filled with blanks on the right.
    EXPECT_EQ(record.at(0).mid(16, 10), "101       ");
    EXPECT_EQ(record.at(1).mid(16, 10), "102       ");
    QFile righe(uscita() + "R20260306_102.dat");
    ASSERT_TRUE(righe.open(QIODevice::ReadOnly));
    EXPECT_EQ(righe.readAll().count('\n'), 3);
    EXPECT_EQ(lista->model()->rowCount(), 0);
    // Only the exported orders change state; a count of 3 would mean that the deselected one was
    // marked too.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM OR_ORDINIT WHERE cod_stato_doc = 'I4'"), 2);
    esporta->close();

    // The return files are put in place before the import window opens, because its file list is
    // read straight after.
    QDir().mkpath(ritorni());
    for (const char* nome : {"TESTATE_0325.TXT", "RIGHE_0325.TXT"})
        ASSERT_TRUE(QFile::copy(CartelleProva::demo() + "/ordini/" + nome, ritorni() + nome));
    QWidget* importa = apriDalMenu("M_ImpDDT", "Q_ImpDDT");
    ASSERT_NE(importa, nullptr);
    auto* file = importa->findChild<QListWidget*>("Lista_File");
    // Two files were copied but one is listed: the window offers the header file, and the rows
    // file with the same ending goes with it.
    ASSERT_EQ(file->count(), 1);
    EXPECT_EQ(file->item(0)->text(), "TESTATE_0325.TXT");
    clicSu(file, file->model()->index(0, 0));
    auto* ddt = importa->findChild<QListView*>("ListaDDT");
    ASSERT_EQ(ddt->model()->rowCount(), 1);
    EXPECT_EQ(ddt->model()->index(0, 0).data().toString(),
              "|000101|0000501|25/03/2026|101    |05/03/2026|Enoteca Langhe|");
    a.dialoghi.svuota();
    // A click on the row is enough to post the document; there is no button to press. The messages
    // are cleared just before for that reason.
    clicSu(ddt, ddt->model()->index(0, 0));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Il documento scelto è stato regolarmente elaborato"});
    EXPECT_EQ(ddt->model()->index(0, 0).data().toString(), rigaDdtElaborata());

    // The list shows the number as 0000501, while the movement stores it as 501, without the
    // leading zeros.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_num_doc = '501' AND cod_tipodoc "
                    "= 'DDV' AND cod_clifor_c = '000101'"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGR r JOIN MG_MOVMAGT t ON t.prg_movimento = "
                    "r.prg_movimento WHERE t.des_num_doc = '501'"),
              3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_LOTTI_RIG WHERE cod_lotto = 'L26OEV01' AND "
                    "des_num_doc = '501'"),
              1);
    // Order 9001 gets one fulfilment row for each of the two order lines checked below.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM OR_EVASIONI WHERE prg_ordine = 9001"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VN_DOCUMENTO v JOIN MG_MOVMAGT t ON t.prg_movimento = "
                    "v.prg_movimento WHERE t.des_num_doc = '501'"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM OR_ORDINIR WHERE prg_ordine = 9001 AND num_riga = 1 "
                    "AND ind_stato_riga = 'E' AND Qta_Merce = 0"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM OR_ORDINIR WHERE prg_ordine = 9001 AND num_riga = 2 "
                    "AND ind_stato_riga = 'P' AND Qta_Merce = 4 AND Qta_evasa = 20"),
              1);
    EXPECT_EQ(contestoHost(a.stato)
                  .azienda.scalare("SELECT ind_stato_evas FROM OR_ORDINIT WHERE prg_ordine = 9001")
                  .valore->toString(),
              "P");
    importa->close();
}

} // namespace
