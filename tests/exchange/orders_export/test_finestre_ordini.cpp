/*
 * Drives the Q_ExpIMP window as a user would, by filling boxes, ticking and clicking, then
 * compares labels, dialogs, stored settings and exported files with what is expected. Tests that
 * need particular rows write them before calling apri, because the window takes its settings from
 * the XX_PAR_EXPORT row '018' as it opens. Dialog texts pile up in a.dialoghi, so svuota comes
 * before a step whose messages are to be seen alone. The last test opens the window on what a
 * killed export process left behind.
 */
#include "core/ConsegnaFile.h"
#include "exchange/AmbienteFinestreOrdini.h"
#include "exchange/SecondaEsportazione.h"
#include "exchange/orders_export/Q_ExpIMP.h"

#include "platform/Percorsi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QTest>

namespace {

TEST_F(FinestreOrdini, TheExportWindowCreatesItsRecordAndOpensOnThisYear) {
    // With the three tables gone, opening the window has to create them and the '018' row; the
    // checks below would fail if it counted on finding them.
    for (const char* t : {"XX_TAB_EXPORT", "XX_TAB_IMPORT", "XX_PAR_EXPORT"})
        a.esegui(QStringLiteral("DROP TABLE IF EXISTS ") + QString::fromLatin1(t));
    auto* f = apri<Q_ExpIMP>();
    EXPECT_TRUE(f->caricata());
    EXPECT_EQ(box(1)->text(), "Export Ordini/Impegni");
    for (int n = 2; n <= 10; ++n)
        EXPECT_EQ(box(n)->text(), QString()) << n;
    EXPECT_EQ(campo("018", 1).toString(), "Export Ordini/Impegni");
    // The parameter group stays disabled until Varia_Par is ticked, which is why the save test
    // ticks it before filling the boxes.
    EXPECT_FALSE(c<QGroupBox>("Frm_Par")->isEnabled());
    EXPECT_EQ(c<QLabel>("Lb_Data_1")->text(), "Da Data Ord.");
    EXPECT_EQ(c<QLabel>("Lb_Data_2")->text(), "A  Data Ord.");
    const QDate oggi = QDate::currentDate();
    EXPECT_EQ(c<QLineEdit>("TData")->text(), "01/01/" + QString::number(oggi.year()));
    EXPECT_EQ(c<QLineEdit>("TDataF")->text(), oggi.toString("dd/MM/yyyy"));
    EXPECT_EQ(c<QLabel>("Ultima_riga")->text(), "Azienda: Azienda di prova");
    EXPECT_EQ(finestre.ultimi.Tipo_Lavoro, "00");
    // Creating the tables and the row must be silent: a dialog here would greet the user at the
    // first opening.
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// Two refused saves come before the accepted one, each for a different reason, and the row is read
// in between to see what reached the database.
TEST_F(FinestreOrdini, TheExportRecordIsSavedOnlyWhenComplete) {
    apri<Q_ExpIMP>();
    casella("Varia_Par")->setChecked(true);
    // The index is the box number, so entries 0 and 1 are fillers that the loop from 2 skips.
    // Boxes 3 and 7 are left empty, and "dat" in box 10 lacks its dot.
    const QStringList valori{"", "EXPORT", "T", "", "/tmp/exp", "30", "01", "", "001", "0", "dat"};
    for (int n = 2; n <= 10; ++n)
        box(n)->setText(valori.at(n));
    clic("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Occorre impostare compilare tutti i parametri di Export"});
    // Two boxes are empty, 3 and 7, and the focus goes to the first of them.
    EXPECT_EQ(QApplication::focusWidget(), box(3));
    // Box 2 already holds "T", so an empty column 2 shows that a refused save writes nothing, not
    // even the valid boxes.
    EXPECT_EQ(campo("018", 2).toString(), "");
    box(3)->setText("R");
    box(7)->setText("COMM");
    a.dialoghi.svuota();
    clic("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"La estensione dei file deve cominciare con il carattere <.>"});
    EXPECT_EQ(QApplication::focusWidget(), box(10));
    // Entered through poni, the extension is turned into capitals, and ".DAT" is also what the
    // save stores further down.
    poni(10, ".dat", "Tx_Par_Tra_9");
    EXPECT_EQ(box(10)->text(), ".DAT");
    poni(4, "/tmp/exp", "Tx_Par_Tra_5");
    EXPECT_EQ(box(4)->text(), cartellaConSeparatore("/tmp/exp"));
    a.dialoghi.svuota();
    clic("Cmd_Salva");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join('/').toStdString();
    EXPECT_EQ(campo("018", 10).toString(), ".DAT");
    EXPECT_EQ(campo("018", 3).toString(), "R");
    for (int n = 11; n <= 15; ++n) {
        // A NULL column would also give "" through toString, so isNull is what tells a stored
        // empty string from a column that was never written.
        EXPECT_FALSE(campo("018", n).isNull()) << n;
        EXPECT_EQ(campo("018", n).toString(), "") << n;
    }
    // An accepted save closes the editing again: the tick goes and the group is disabled.
    EXPECT_FALSE(casella("Varia_Par")->isChecked());
    EXPECT_FALSE(c<QGroupBox>("Frm_Par")->isEnabled());
}

TEST_F(FinestreOrdini, TheSearchTypeNamesThePeriodAndTheDefaultDepotIsChosen) {
    a.esegui("DELETE FROM MG_DEPOSITI");
    // Depot '003' differs in ind_tipodep and must stay out of the list, while '004' must be listed
    // although its description is NULL. Four rows therefore give three entries.
    a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep) VALUES ('001', 'UNO', 0), "
             "('002', 'DUE', 0), ('003', 'TRE', 1), ('004', NULL, 0)");
    a.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '018'");
    // campo_08 names the depot to preselect; campo_09 picks the date that the period refers to,
    // '1' for "Data Eva." and '0' for "Data Ord.".
    a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_08, campo_09) VALUES "
             "('018', 'Export Ordini/Impegni', '002', '1')");
    apri<Q_ExpIMP>();
    EXPECT_EQ(c<QLabel>("Lb_Data_1")->text(), "Da Data Eva.");
    EXPECT_EQ(c<QLabel>("Lb_Data_2")->text(), "A  Data Eva.");
    auto* depositi = c<QComboBox>("Deposito_Sel");
    ASSERT_EQ(depositi->count(), 3);
    EXPECT_EQ(depositi->currentText(), "002 - DUE");
    EXPECT_EQ(depositi->itemText(2), "004 - ");
    // The first window goes before the row changes, so the second apri reads the new settings from
    // scratch.
    finestra.reset();
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_08 = '003', campo_09 = '0' WHERE cod_rec = '018'");
    apri<Q_ExpIMP>();
    // The row now asks for '003', which is not in the list, so the choice falls back to the first
    // entry.
    EXPECT_EQ(c<QComboBox>("Deposito_Sel")->currentText(), "001 - UNO");
    EXPECT_EQ(c<QLabel>("Lb_Data_1")->text(), "Da Data Ord.");
}

TEST_F(FinestreOrdini, TheSearchListsMarksAndToggles) {
    a.esegui("DELETE FROM MG_DEPOSITI");
    a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep) VALUES ('001', 'UNO', 0)");
    const int anno = QDate::currentDate().year();
    // Orders 101 and 102 are dated 1 January of this year, the first day of the period the window
    // proposes, so the search finds them without touching the dates. Their type '30' is the one
    // set in campo_05.
    for (int i = 1; i <= 2; ++i)
        a.esegui("INSERT INTO OR_ORDINIT (prg_ordine, Num_Doc, Dat_Doc, cod_tipoord, cod_dep_mov, "
                 "cod_clifor_c, cod_anagra_div, qta_peso_lordo_kg, qta_peso_netto_kg) "
                 "VALUES (?, ?, ?, '30', '001', 'C1', 'C1', 0, 0)",
                 {i, QString::number(100 + i), QDate(anno, 1, 1)});
    a.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '018'");
    a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_05) VALUES ('018', 'E', '30')");
    apri<Q_ExpIMP>();
    clic("Ricerca_DDT");
    auto* lista = c<QListView>("ListaIMP");
    ASSERT_EQ(lista->model()->rowCount(), 2);
    // Reads the model at each call, since a click rewrites the text of the row.
    const auto testo = [lista](int r) {
        return lista->model()->index(r, 0).data().toString();
    };
    // The mark leads the row text: "X|" is selected, "_|" is not. Found orders start selected, and
    // a click on the row switches the mark.
    EXPECT_TRUE(testo(0).startsWith("X|"));
    EXPECT_EQ(testo(0).size(), 77);
    EXPECT_EQ(lista->currentIndex().row(), 0);
    clicSullaRiga(lista, 0);
    EXPECT_TRUE(testo(0).startsWith("_|"));
    clicSullaRiga(lista, 0);
    EXPECT_TRUE(testo(0).startsWith("X|"));
    EXPECT_EQ(c<QLabel>("Lb_ListaIMP")->text(), kIntestazioneListaOrdini);

    // The export of the two orders, the extension box left empty.
    box(2)->setText("T");
    box(3)->setText("R");
    box(4)->setText(cartellaConSeparatore(uscita.path()));
    box(6)->setText("01");
    clic("Cmd_Export");
    // An extension left empty is filled in by the export itself, in lower case.
    EXPECT_EQ(box(10)->text(), ".dat");
    // The name joins the date and number of the last order: for 2011 it would be 20110101_102.dat,
    // preceded by the "T" of box 2 for one file and the "R" of box 3 for the other.
    const QString nomi = QString::number(anno) + "0101_102.dat";
    EXPECT_EQ(a.dialoghi.testi().join(" / "),
              QStringList{"Sono stati esportati i documenti fino al n. 102 del 01/01/" +
                          QString::number(anno) +
                          ConsegnaFile::rigaConsegnati(
                              {uscita.filePath("T" + nomi), uscita.filePath("R" + nomi)})}
                  .join(" / "));
    // The export empties the list, and the same search then finds nothing because exported orders
    // are skipped until Gia_exportati is ticked.
    EXPECT_EQ(lista->model()->rowCount(), 0);
    EXPECT_TRUE(QFile::exists(uscita.filePath("T" + QString::number(anno) + "0101_102.dat")));
    clic("Ricerca_DDT");
    EXPECT_EQ(lista->model()->rowCount(), 0);
    a.dialoghi.svuota();
    casella("Gia_exportati")->setChecked(true);
    clic("Ricerca_DDT");
    EXPECT_EQ(lista->model()->rowCount(), 2);

    a.esegui("DELETE FROM OR_ORDINIT");
    a.dialoghi.svuota();
    casella("Gia_exportati")->setChecked(false);
    clic("Ricerca_DDT");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Non Ci Sono Impegni da trattare per il periodo selezionato"});
    EXPECT_EQ(lista->model()->rowCount(), 0);
}

TEST_F(FinestreOrdini, AnEndBeforeTheStartStopsTheSearch) {
    a.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '018'");
    a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_05) VALUES ('018', 'E', '30')");
    apri<Q_ExpIMP>();
    auto* tData = c<QLineEdit>("TData");
    auto* tDataF = c<QLineEdit>("TDataF");
    tData->setFocus();
    // Selecting the text lets the typed digits replace the proposed date instead of being added to
    // it.
    tData->selectAll();
    QTest::keyClicks(tData, "10032011");
    tDataF->setFocus();
    // Delivers the pending events of the focus change before typing goes on in the other box.
    QApplication::processEvents();
    tDataF->selectAll();
    QTest::keyClicks(tDataF, "09032011");
    c<QWidget>("Ricerca_DDT")->setFocus();
    QApplication::processEvents();
    // Leaving the end date box already runs one check, and the search runs its own. The two
    // messages differ in one word, "superiore" here and "maggiore" below, which shows which check
    // spoke.
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"La Data Finale deve essere superiore alla data Iniziale"});
    a.dialoghi.svuota();
    clic("Ricerca_DDT");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"La Data Finale deve essere maggiore della data Iniziale"});
    EXPECT_EQ(QApplication::focusWidget(), tDataF);
    EXPECT_EQ(c<QListView>("ListaIMP")->model()->rowCount(), 0);
}

// The window, opening after an export killed right after its commit, puts the folder right and
// tells it: the two orders under the files' final names.
TEST_F(FinestreOrdini, TheExportWindowRecoversAnInterruptedExportAsItOpens) {
    SALTA_SU_SQLSERVER_DI_PROVA("a second workstation's process: the locks here are SQLite's");
    for (int i = 1; i <= 2; ++i) {
        a.esegui("INSERT INTO OR_ORDINIT (prg_ordine, Num_Doc, Dat_Doc, cod_tipoord, cod_dep_mov, "
                 "cod_clifor_c, cod_anagra_div, qta_peso_lordo_kg, qta_peso_netto_kg) "
                 "VALUES (?, ?, '2011-03-01', '30', '001', 'C1', 'C1', 0, 0)",
                 {i, QString::number(100 + i)});
        a.esegui("INSERT INTO OR_ORDINIR (prg_ordine, num_riga, ind_tiporiga, Cod_Art, Qta_Merce, "
                 "Qta_evasa) VALUES (?, 1, 'A', 'OEV075', 10, 0)",
                 {i});
    }
    QProcess uccisa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The variable goes into a copy of the environment given to the child, so the test process
    // itself does not see it.
    ambiente.insert(QStringLiteral("LUTEM_UCCIDI"), QStringLiteral("dopocommit:1"));
    uccisa.setProcessEnvironment(ambiente);
    avviaSecondaEsportazione(
        uccisa, QCoreApplication::applicationDirPath() + QStringLiteral("/../esportazione_worker"),
        a.database.server(), QStringLiteral("ordini"), a.nomeComune, uscita.path());
    ASSERT_TRUE(uccisa.waitForFinished(120000));
    // An orderly exit would mean that the export was not interrupted, leaving the window nothing
    // to recover.
    ASSERT_EQ(uccisa.exitStatus(), QProcess::CrashExit)
        << uccisa.readAllStandardError().toStdString();
    const QString teste = uscita.filePath("T20110301_102.dat");
    EXPECT_FALSE(QFile::exists(teste)) << "under its temporary name until the recovery";

    apri<Q_ExpIMP>();
    // Has to stop the test on failure, since the lines below index the first dialog.
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("è stata interrotta"))
        << a.dialoghi.voci()[0].testo.toStdString();
    EXPECT_TRUE(
        a.dialoghi.voci()[0].testo.contains("contengono quanto risulta inviato: n. 2 ordini."))
        << a.dialoghi.voci()[0].testo.toStdString();
    QFile f(teste);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One line for each order head, so two orders give two line ends.
    EXPECT_EQ(f.readAll().count('\n'), 2);
    EXPECT_TRUE(QFile::exists(uscita.filePath("R20110301_102.dat")));
    // A name that finaleDi returns unchanged is a final one, so this shows that no temporary name
    // is left in the folder.
    for (const QString& nome : QDir(uscita.path()).entryList(QDir::Files))
        EXPECT_EQ(ConsegnaFile::finaleDi(nome), nome);
}

} // namespace
