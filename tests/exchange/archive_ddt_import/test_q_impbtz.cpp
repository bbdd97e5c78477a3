/*
 * Drives the import window as a user would: boxes are filled, fields left and buttons clicked,
 * then dialogs, boxes and database tables are read back. The first three tests open the window on
 * a fresh record and look at the frame of settings: what it shows, when it unlocks and what a save
 * writes. The other two need an order: prepara builds archive and host rows, apri opens the
 * window, compila and periodo fill it, and CmdOK starts the run. The scripted dialogs tell how
 * each run or save ended, so the tests check them before the stored values.
 */
#include "support/ArchivioDiProva.h"
#include "support/FinestraImportDiProva.h"

#include "core/FiltriTasti.h"
#include "core/ParametriGenerali.h"
#include "exchange/archive_ddt_import/Q_ImpBTz.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/SchemaSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// An archive of DDT of customer 123, whom the host lacks, one row each, in folder AZ01 of
// the archive; the host rows the run needs.
struct ArchivioFinestra {
    // The template gives a path of 14 characters, 15 once compila adds the slash. The default
    // temporary folder of the platform can be much longer and would not fit the box.
    QTemporaryDir archivio{QStringLiteral("/tmp/tz-XXXXXX")}; // the folder box holds 30
    QTemporaryDir temp;

    // Builds the name from folder, base name and the suffix 01: "DATBOL" becomes AZ01/DATBOL01
    // under the archive. compila types the same 01 in box 5, so the two have to change together.
    QString file(const char* nome) const {
        return archivio.filePath(QString("AZ01/") + nome + "01");
    }
    // The date is a number read as day, month, year: 15012024 is 15/01/2024. A day below 10 has no
    // leading zero, so 1022024 is 01/02/2024.
    static ArchivioDiProva::TestataProva testata(double numero, qint32 data) {
        ArchivioDiProva::TestataProva t;
        t.numero = numero;
        t.data = data;
        return t;
    }
};

class FinestraQ_ImpBTz : public FinestraImportDiProva<Q_ImpBTz> {
protected:
    void apri() { apriCon(Apertura{}); }

    // Runs before apri in the tests that import. An ASSERT in here only leaves this method, which
    // is why callers wrap it in ASSERT_NO_FATAL_FAILURE; without that a test would go on with half
    // an archive.
    void prepara(ArchivioFinestra& f, const QList<ArchivioDiProva::TestataProva>& testate) {
        // One character of the 30 is kept for the slash that compila appends. A longer path stops
        // here with a plain failure instead of a puzzling one from the window.
        ASSERT_LE(f.archivio.path().size(), 29);
        // Sends the log of the run to the test's own folder, where
        // RunImportsTheArchiveAndKeepsTheLastDdt looks for it.
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), f.temp.path() + u'/');
        // The type DDV here and the price list 001 below are the codes compila types in boxes 6
        // and 20; change them in both places.
        a.esegui(a.azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) "
                            "VALUES ('DDV', 'VEN', 'BLV')");
        a.esegui(a.azienda, "INSERT INTO PZ_LISTINI (cod_listino) VALUES ('001')");
        a.esegui(a.azienda, "INSERT INTO CO_PAGAMT (Cod_Pag) VALUES ('1')");
        a.esegui(a.archivi(), "INSERT INTO CA_PROGNUM (cod_tabella, prg_numero) "
                              "VALUES ('CA_ANAGRAFICHE', 100)");
        a.esegui(a.archivi(), "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'N.')");
        ASSERT_TRUE(QDir(f.archivio.path()).mkdir("AZ01"));
        ArchivioDiProva::RigaProva r;
        r.articolo = "d";
        r.descrizione = "Nota della bolla";
        QList<QByteArray> datbol;
        QList<QByteArray> movbol;
        QList<QByteArray> clibrb;
        // Each header is taken by value, so the customer, payment and price list set here do not
        // alter the caller's list.
        for (ArchivioDiProva::TestataProva t : testate) {
            t.cliente = 123;
            t.pagamento = 1;
            t.listino = "1";
            // Rows are numbered from 1 across the whole archive. The number is taken before this
            // DDT's row is appended: the first header gets 0 + 1 = 1, the second 1 + 1 = 2.
            t.primaRiga = int(movbol.size()) + 1;
            datbol.append(ArchivioDiProva::datbol(t));
            movbol.append(ArchivioDiProva::movbol(r));
            clibrb.append(ArchivioDiProva::clibrb(r));
        }
        QList<QByteArray> clienti;
        // Writes 123 customer records although the DDT use one, so that record n carries number n
        // and customer 123 sits in the 123rd place.
        for (int n = 1; n <= 123; ++n)
            clienti.append(
                ArchivioDiProva::Record(800).intero(0, 2, n).testo(2, 40, "Cliente").bytes());
        ASSERT_TRUE(ArchivioDiProva::scriviFile(f.file("DATBOL"), datbol));
        ASSERT_TRUE(ArchivioDiProva::scriviFile(f.file("MOVBOL"), movbol));
        ASSERT_TRUE(ArchivioDiProva::scriviFile(f.file("CLIBRB"), clibrb));
        ASSERT_TRUE(ArchivioDiProva::scriviFile(f.file("CLIENT"), clienti));
    }
    // The boxes of record "003" for the archive in that folder.
    void compila(const QString& cartella) {
        box(4)->setText(cartella + "/");
        box(5)->setText("01");
        box(6)->setText("DDV");
        box(7)->setText("000");
        box(8)->setText("000");
        box(9)->setText("0501001");
        box(20)->setText("001");
    }
    // Each date is left as soon as it is typed, moving the focus to the other field and back, so
    // that what the window does on leaving a field has run before CmdOK is clicked.
    void periodo(const QString& da, const QString& a) {
        auto* inizio = c<CampoData>("TData");
        auto* fine = c<CampoData>("TDataF");
        inizio->setText(da);
        lascia(inizio, fine);
        fine->setText(a);
        lascia(fine, inizio);
    }
};

TEST_F(FinestraQ_ImpBTz, FirstOpeningCreatesTheRecordAndShowsItsDefaults) {
    ASSERT_NO_FATAL_FAILURE(apri());
    EXPECT_EQ(finestra->windowTitle(), "Importazione DDT su q/ da Talzo Nx");
    EXPECT_EQ(box(4)->text(), "C:\\TLC2\\");
    EXPECT_EQ(box(5)->text(), "DM");
    // Codes are compared trimmed because the boxes may show them with the blanks that fill their
    // place in the record.
    EXPECT_EQ(box(6)->text().trimmed(), "021");
    EXPECT_EQ(box(10)->text().trimmed(), "000");
    EXPECT_FALSE(box(1)->isEnabled());
    EXPECT_FALSE(c<QPushButton>("Cmd_Salva")->isEnabled());
    EXPECT_EQ(c<QWidget>("Ultima_riga")->property("text").toString(), "Azienda: Azienda di prova");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(FinestraQ_ImpBTz, FrameRulesAndSave) {
    ASSERT_NO_FATAL_FAILURE(apri());
    casella("Varia_Par")->setChecked(true);
    EXPECT_TRUE(c<QPushButton>("Cmd_Salva")->isEnabled());
    // Leaving the box fills the code to seven characters: "41" gains five blanks. The stored value
    // checked at the end of this test depends on this width.
    box(12)->setText("41");
    lascia(box(12), box(13));
    EXPECT_EQ(box(12)->text(), "41     ");
    // Both number fields are left without typing, which gives the widest range, 000001 to 999999.
    lascia(c<QLineEdit>("N_DDT_0"), c<QLineEdit>("N_DDT_1"));
    lascia(c<QLineEdit>("N_DDT_1"), box(13));
    EXPECT_EQ(c<QLineEdit>("N_DDT_0")->text(), "000001");
    EXPECT_EQ(c<QLineEdit>("N_DDT_1")->text(), "999999");

    clic("Cmd_Salva"); // no depot, nation, account or price list yet
    // Several boxes are still missing, yet one message is expected: the check stops at the first
    // gap, and the focus goes to the box to be filled.
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci().first().testo,
              "Occorre Impostare il deposito di destinazione dei DDT");
    EXPECT_EQ(QApplication::focusWidget(), box(7));
    // Emptied so that the next count of 1 refers to the second save alone.
    a.dialoghi.svuota();
    box(7)->setText("000");
    box(8)->setText("000");
    box(9)->setText("0501001");
    box(20)->setText("001");
    // Typed without a final separator on purpose; after the save the box must show it added.
    box(4)->setText("/archivio/Tlc2");
    clic("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci().first().testo, "Salvataggio delle impostazioni Eseguito");
    EXPECT_FALSE(casella("Varia_Par")->isChecked());
    EXPECT_FALSE(c<QPushButton>("Cmd_Salva")->isEnabled());
    EXPECT_EQ(box(4)->text(), "/archivio/Tlc2" + QString(QDir::separator()));
    // The field joins boxes of seven characters each, starting with box 10: "000" and four blanks,
    // seven blanks for the empty box 11, then "41" of box 12. That puts 41 after 14 characters,
    // with 11 blanks between the codes; trimming drops the blanks at the end.
    EXPECT_EQ(a.azienda.scalare("SELECT campo_07 FROM XX_PAR_EXPORT WHERE cod_rec = '003'")
                  .valore->toString()
                  .trimmed(),
              "000           41");
}

// A folder of 30 characters is 31 with its separator, more than the field holds: the save
// reports the refused write, shows no success message and leaves the frame unlocked.
TEST_F(FinestraQ_ImpBTz, ASaveWhoseWriteFailsKeepsTheFrameUnlocked) {
    ASSERT_NO_FATAL_FAILURE(apri());
    casella("Varia_Par")->setChecked(true);
    // The boxes a save requires are filled, so the folder length is the one thing left to stop it.
    box(7)->setText("000");
    box(8)->setText("000");
    box(9)->setText("0501001");
    box(20)->setText("001");
    const QString cartella = "/" + QString(29, u'a'); // 30 characters, 31 with the separator
    box(4)->setText(cartella);
    clic("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    // Just the opening of the message is compared, since the rest depends on the error reported by
    // the write.
    EXPECT_TRUE(a.dialoghi.voci().first().testo.startsWith(
        "Si è verificato il seguente errore nella Sub Scrive_su_XX_PAR_EXPORT"))
        << a.dialoghi.voci().first().testo.toStdString();
    EXPECT_TRUE(casella("Varia_Par")->isChecked());
    EXPECT_TRUE(c<QPushButton>("Cmd_Salva")->isEnabled());
    EXPECT_TRUE(box(9)->isEnabled());
    // The default folder is still stored, so the refused write did not leave a cut path behind.
    EXPECT_EQ(a.azienda.scalare("SELECT campo_04 FROM XX_PAR_EXPORT WHERE cod_rec = '003'")
                  .valore->toString(),
              "C:\\TLC2\\");
}

// The whole run from the window: a synthetic archive of two DDT of a customer the host lacks.
TEST_F(FinestraQ_ImpBTz, RunImportsTheArchiveAndKeepsTheLastDdt) {
    ArchivioFinestra archivio;
    ASSERT_NO_FATAL_FAILURE(prepara(archivio, {ArchivioFinestra::testata(7, 15012024),
                                               ArchivioFinestra::testata(9, 20012024)}));
    // Taken before the run and compared after it: the import must neither add, remove nor rename
    // files in the archive folder. File contents are not compared.
    const QStringList prima = QDir(archivio.archivio.filePath("AZ01")).entryList(QDir::Files);

    ASSERT_NO_FATAL_FAILURE(apri());
    compila(archivio.archivio.path());
    periodo("01/01/2024", "31/01/2024");
    clic("CmdOK");
    // The dialog texts are added to the failure message, so a run that stops early shows its
    // reason.
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(a.dialoghi.voci().first().testo.toStdString(),
              "Elaborazione terminata con successo; sono stati acquisiti n.< 2> DDT");
    EXPECT_EQ(a.azienda.scalare("SELECT COUNT(*) FROM MG_MOVMAGT").valore->toInt(), 2);
    // Two DDT share customer 123, so the host must gain one record and not two. Its code is the
    // customer number filled to six digits, not one taken from the counter set to 100 in prepara.
    EXPECT_EQ(a.archivi()
                  .scalare("SELECT COUNT(*) FROM CA_ANAGRAFICHE WHERE cod_anagra = '000123'")
                  .valore->toInt(),
              1);
    // The record keeps number and date of the last DDT, 9 of 20/01/2024, and not those of the
    // first, 7 of 15/01/2024.
    EXPECT_EQ(a.azienda.scalare("SELECT campo_03 FROM XX_PAR_EXPORT WHERE cod_rec = '003'")
                  .valore->toString(),
              "9");
    EXPECT_EQ(a.azienda.scalare("SELECT campo_02 FROM XX_PAR_EXPORT WHERE cod_rec = '003'")
                  .valore->toString(),
              "20/01/2024");
    EXPECT_EQ(QDir(archivio.archivio.filePath("AZ01")).entryList(QDir::Files), prima);
    // The log name ends with the last day of the period, 31/01/2024, written year first.
    EXPECT_TRUE(QFile::exists(archivio.temp.filePath("Imp_DTT_Tlc3_al_20240131.log")));
}

// Twelve DDT: the number in the final message, two digits after "n.< ".
TEST_F(FinestraQ_ImpBTz, TwelveDdtEndWithTheirCount) {
    ArchivioFinestra archivio;
    QList<ArchivioDiProva::TestataProva> testate;
    // The sum builds a February date: for n = 1, 1000000 + 2024 + 20000 = 1022024, or 01/02/2024;
    // for n = 12 it is 12022024, or 12/02/2024. All twelve fall in the period typed below.
    for (int n = 1; n <= 12; ++n)
        testate.append(ArchivioFinestra::testata(100 + n, n * 1000000 + 2024 + 20000));
    ASSERT_NO_FATAL_FAILURE(prepara(archivio, testate));
    ASSERT_NO_FATAL_FAILURE(apri());
    compila(archivio.archivio.path());
    periodo("01/02/2024", "29/02/2024");
    clic("CmdOK");
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(a.dialoghi.voci().first().testo.toStdString(),
              "Elaborazione terminata con successo; sono stati acquisiti n.< 12> DDT");
    EXPECT_EQ(a.azienda.scalare("SELECT COUNT(*) FROM MG_MOVMAGT").valore->toInt(), 12);
    // The last of the twelve numbers, 100 + 12.
    EXPECT_EQ(a.azienda.scalare("SELECT campo_03 FROM XX_PAR_EXPORT WHERE cod_rec = '003'")
                  .valore->toString(),
              "112");
}

} // namespace
