/*
 * Runs the order export against a test database and a temporary folder, then compares three
 * things: the bytes of the head and row files, the marks left in the order tables, and the
 * messages shown. A fixture fills the tables, lists the orders and passes the list to the export,
 * so a test can change the data between listing and exporting. Later fixtures add failing reads,
 * disks that fill up, refused marks, and other workstations run as separate processes, some of
 * them killed midway. The rule checked throughout is that an order is marked I4 exactly when its
 * records stand in a delivered file, and that it is sent once.
 */
#include "core/ConsegnaFile.h"
#include "exchange/DiscoCheSiRiempie.h"
#include "exchange/SecondaEsportazione.h"
#include "exchange/orders_export/ExportOrdini.h"
#include "exchange/orders_export/RecordOrdini.h"
#include "platform/ErroreFile.h"
#include "platform/Percorsi.h"
#include "support/AmbienteAnagrafiche.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Passed to the export as the title of its messages; the fault test compares it with the title of
// the message shown.
const QString kTitoloExport = QStringLiteral("Export");

// Holds one database environment, one temporary folder and one set of parameters per test. The
// helpers write straight to the tables with SQL, so the data under test does not depend on the
// export's own code.
class ExportOrdiniTest : public ::testing::Test {
protected:
    AmbienteAnagrafiche a;
    QTemporaryDir temp;
    // Shared by the search and the export, and changed by them: a run with an empty campi[10]
    // leaves ".dat" there, so a later call in the same test sees the filled value.
    ParametriExportOrdini p;

    void SetUp() override {
        // By their effect in the tests: 2 and 3 are the prefixes of the head and row files, 4 the
        // folder, 5 the order type searched, 6 the record layout, 7 the text after the first
        // character of a record, and 9 the date the period applies to ("0" document, "1"
        // delivery).
        p.campi[2] = "T";
        p.campi[3] = "R";
        // EXP is not created here. The export makes it when it writes, which lets the tests of
        // refused runs check that the folder does not exist.
        p.campi[4] = cartellaConSeparatore(temp.filePath("EXP"));
        p.campi[5] = "30";
        p.campi[6] = "01";
        p.campi[7] = "COMM";
        p.campi[9] = "0";
        AmbienteAnagrafiche::esegui(
            a.comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, "
                      "cod_cap_res, des_localita_res, sig_prov_res) VALUES "
                      "('000101', 'ALFA SPA', 'VIA ROMA 1', '53100', 'SIENA', 'SI')");
    }

    // The defaults describe an order the search accepts: type 30, depot 001 and a NULL state,
    // meaning not yet exported. An empty series is stored as NULL, not as an empty string.
    void ordine(int id, const QString& numero, const QString& serie, const QString& data,
                const QString& evasione = QStringLiteral("2011-04-30"),
                const QString& tipo = QStringLiteral("30"),
                const QString& deposito = QStringLiteral("001"),
                const QVariant& stato = QVariant()) {
        AmbienteAnagrafiche::esegui(
            a.azienda,
            "INSERT INTO OR_ORDINIT (prg_ordine, Num_Doc, sig_serie_doc, Dat_Doc, dat_evasione, "
            "cod_tipoord, cod_dep_mov, cod_stato_doc, cod_cauord, cod_clifor_c, cod_anagra_div, "
            "qta_peso_lordo_kg, qta_peso_netto_kg) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '30', "
            "'000101', '000101', 0, 0)",
            {id, numero, serie.isEmpty() ? QVariant() : QVariant(serie), data, evasione, tipo,
             deposito, stato});
    }
    // What is still open on a row is ordinata less evasa: 5 ordered and 2 delivered leave 3, and
    // 10 of 10 leave nothing to export.
    void rigaOrdine(int id, int numero, const QString& tipo, double ordinata, double evasa) {
        AmbienteAnagrafiche::esegui(
            a.azienda,
            "INSERT INTO OR_ORDINIR (prg_ordine, num_riga, ind_tiporiga, Cod_Art, "
            "Des_articolo_riga, Cod_Um_Doc, Qta_Merce, Qta_evasa, dat_evas_riga) VALUES "
            "(?, ?, ?, 'OEV075', 'OLIO EVO 0,75', 'PZ', ?, ?, '2011-04-01')",
            {id, numero, tipo, ordinata, evasa});
    }
    // Dates are given as yyyymmdd with the depot fixed at 001. The default period is the whole of
    // 2011, and orders already marked I4 stay out unless ancheEsportati is set.
    QList<LineaOrdine> cerca(bool ancheEsportati = false, const QString& inizio = "20110101",
                             const QString& fine = "20111231") {
        RicercaOrdini r{inizio, fine, QStringLiteral("001"), ancheEsportati};
        const auto lette = Leggi_MOV_ORDINI(a.contesto(), p, r);
        EXPECT_TRUE(lette.trovato());
        return lette.valore;
    }
    // The line of the finish message that names the two files.
    static QString consegnati(const EsitoExportOrdini& esito) {
        return ConsegnaFile::rigaConsegnati({esito.fileTestate, esito.fileRighe});
    }
    // A NULL comes back as an empty string, so a test that must tell the two apart reads the value
    // itself and asks isNull.
    QString stato(const QString& sql) {
        return AmbienteAnagrafiche::valore(a.azienda, sql).toString();
    }
    static QByteArray contenuto(const QString& percorso) {
        QFile f(percorso);
        // EXPECT, because an ASSERT cannot be used in a function that returns a value. If the file
        // does not open, the test is marked failed and goes on with empty content. Without the
        // Text flag the line ends arrive as written, which the byte comparisons need.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
        return f.readAll();
    }
    // Orders 1 to n, number 100 + k, one a day from 01/03/2011, with two open rows each.
    void ordini(int n) {
        for (int k = 1; k <= n; ++k) {
            // The remainder keeps the dates between 1 and 28 March: order 28 falls on 28/03 and
            // order 29 is back on 01/03. With more than 28 orders the last number is therefore not
            // necessarily the latest date.
            ordine(k, QString::number(100 + k), "",
                   QDate(2011, 3, 1).addDays((k - 1) % 28).toString(Qt::ISODate));
            rigaOrdine(k, 1, "A", 10, 0);
            // Open for 3, since 2 of the 5 are already delivered, so both rows of the order go
            // into the row file.
            rigaOrdine(k, 2, "A", 5, 2);
        }
    }
    // Works for heads and rows alike: DISTINCT reduces the two marked rows of an order to one id,
    // and the sorting lets the result be compared with a plain list.
    QList<int> esportati(const char* tabella) {
        QList<int> prg;
        for (const QSqlRecord& r :
             a.azienda
                 .righe(QStringLiteral("SELECT DISTINCT prg_ordine FROM %1 WHERE cod_stato_doc = "
                                       "'I4' ORDER BY prg_ordine")
                            .arg(QString::fromLatin1(tabella)))
                 .valore)
            prg << r.value(0).toInt();
        return prg;
    }
};

// The lines of a file with their line ends.
QList<QByteArray> righeDelFile(const QByteArray& file) {
    // Unlike split, this adds no empty element after the final line end, and a last line without
    // one is kept as it is. "a\r\nb" gives "a\r\n" and "b"; an empty file gives an empty list.
    // Joining the pieces gives back the same bytes.
    QList<QByteArray> righe;
    for (qsizetype inizio = 0; inizio < file.size();) {
        const qsizetype fine = file.indexOf('\n', inizio);
        const qsizetype dopo = fine < 0 ? file.size() : fine + 1;
        righe << file.mid(inizio, dopo - inizio);
        inizio = dopo;
    }
    return righe;
}

TEST_F(ExportOrdiniTest, TheSearchKeepsTheDepotsOrdersOfTheTypeInThePeriod) {
    // One order for each condition. 156 has another type, 157 another depot, 158 is already
    // exported (I4) and 160 is dated 2012; these four are left out. 159 has state I3 and stays in,
    // so I4 alone counts as exported.
    ordine(1, "154", "A", "2011-03-15", "2011-01-20");
    ordine(2, "155", "", "2011-02-10", "2011-05-01");
    ordine(3, "156", "", "2011-02-11", "2011-05-01", "31");
    ordine(4, "157", "", "2011-02-12", "2011-05-01", "30", "002");
    ordine(5, "158", "", "2011-02-13", "2011-05-01", "30", "001", "I4");
    ordine(6, "159", "", "2011-02-14", "2011-05-01", "30", "001", "I3");
    ordine(7, "160", "", "2012-01-01", "2011-05-01");

    QList<LineaOrdine> linee = cerca();
    QStringList numeri;
    for (const LineaOrdine& l : linee)
        numeri.append(l.numero);
    // Sorted by document date, 10/02, 14/02 and 15/03, not by number or by order of insertion.
    EXPECT_EQ(numeri, (QStringList{"155", "159", "154"}));
    ASSERT_EQ(linee.size(), 3);
    EXPECT_EQ(linee.last().testo, QStringLiteral("X|15/03/2011|154    |A  |30 |") +
                                      QStringLiteral("ALFA SPA").leftJustified(40) +
                                      QStringLiteral("|1     |"));
    for (const LineaOrdine& l : linee) {
        // The widths add up as 2 for the mark, 11 for the date, 8 for the number, 4 for the
        // series, 4 for the type, 41 for the name and 7 for the id, each with its bar: 77.
        EXPECT_EQ(l.testo.size(), 77);
        EXPECT_TRUE(l.marcata);
    }
    EXPECT_EQ(kIntestazioneListaOrdini.size(), 73);

    linee = cerca(true);
    // The fourth is 158, already marked I4.
    EXPECT_EQ(linee.size(), 4);

    // By delivery date: order 160 of 2012 is delivered in the period.
    p.campi[9] = "1";
    linee = cerca();
    ASSERT_EQ(linee.size(), 4);
    // Order 154 was last by document date and is now first: its delivery on 20/01/2011 comes
    // before the 01/05/2011 of the others.
    EXPECT_EQ(linee.first().numero, "154");

    LineaOrdine l = linee.first();
    // The mark is visible as the first character of the text, so marking has to rewrite the line
    // as well as choose the order.
    marcaLinea(l, false);
    EXPECT_TRUE(l.testo.startsWith("_|"));
    marcaLinea(l, true);
    EXPECT_TRUE(l.testo.startsWith("X|"));
}

TEST_F(ExportOrdiniTest, ThePanelNamesTheOrderExamined) {
    ordine(1, "154", "A", "2011-03-15");
    const auto letta = a.azienda.primaRiga("SELECT * FROM OR_ORDINIT");
    EXPECT_EQ(Prepara_Riga_Pannello(*letta.valore), "Esame Documento n. 154/A del 15/03/2011");
}

// Three orders, the last one unmarked, so order 154 A names the files. Order 153 has no rows at
// all and is still written as a head and marked.
TEST_F(ExportOrdiniTest, TheFilesTakeTheLastMarkedOrderAndOnlyOpenArticleRowsAreMarked) {
    ordine(1, "153", "", "2011-03-14");
    ordine(2, "154", "A", "2011-03-15");
    ordine(3, "155", "", "2011-03-16");
    // Of the three rows one qualifies: row 1 is fully delivered, row 2 has 3 open, and row 3 is of
    // type D, not an article.
    rigaOrdine(2, 1, "A", 10, 10);
    rigaOrdine(2, 2, "A", 5, 2);
    rigaOrdine(2, 3, "D", 5, 0);
    QList<LineaOrdine> linee = cerca();
    ASSERT_EQ(linee.size(), 3);
    marcaLinea(linee[2], false);
    p.campi[10].clear();

    const EsitoExportOrdini esito = esportaOrdini(a.contesto(), p, linee, kTitoloExport);
    ASSERT_TRUE(esito.eseguito) << a.dialoghi.testi().join('/').toStdString();
    // The export filled in the extension it found empty, and the two file names below are built
    // with it.
    EXPECT_EQ(p.campi[10], ".dat");
    EXPECT_EQ(esito.fileTestate, temp.filePath("EXP/T20110315_154_A.dat"));
    EXPECT_EQ(esito.fileRighe, temp.filePath("EXP/R20110315_154_A.dat"));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Sono stati esportati i documenti fino al n. 154A del 15/03/2011" +
                          consegnati(esito)});

    const QList<QByteArray> teste = contenuto(esito.fileTestate).split('\n');
    ASSERT_EQ(teste.size(), 3); // two records and the empty rest after the last line end
    const QList<QByteArray> righe = contenuto(esito.fileRighe).split('\n');
    ASSERT_EQ(righe.size(), 2);
    // The counter starts at 34, after 1 + 15 + 10 + 8 characters. It numbers the rows written, not
    // the rows of the order: the only row sent is num_riga 2 and it gets 001.
    EXPECT_EQ(righe.at(0).mid(34, 3), "001");
    // The open quantity, 5 less 2, starts at 205: 34, then 3 for the counter, 15 for the article,
    // 90 for the description, 45 blank, 8 for the date and 10 for the unit.
    EXPECT_EQ(righe.at(0).mid(205, 11), "00000000003");

    EXPECT_EQ(stato("SELECT COUNT(*) FROM OR_ORDINIT WHERE cod_stato_doc = 'I4'"), "2");
    // The unmarked order must keep its NULL state, so the value is read without going through a
    // string.
    EXPECT_TRUE(AmbienteAnagrafiche::valore(a.azienda, "SELECT cod_stato_doc FROM OR_ORDINIT WHERE "
                                                       "prg_ordine = 3")
                    .isNull());
    EXPECT_EQ(stato("SELECT group_concat(num_riga) FROM OR_ORDINIR WHERE cod_stato_doc = 'I4'"),
              "2");
}

TEST_F(ExportOrdiniTest, WithoutSeriesTheNamesHaveNoSeriesPart) {
    // Set by hand because nomiFileOrdini is called directly here, without the export that fills in
    // an empty extension.
    p.campi[10] = ".dat";
    const auto nomi = nomiFileOrdini(p, "15/03/2011", "154", "");
    ASSERT_TRUE(nomi.nomi);
    EXPECT_EQ(nomi.nomi->testate, temp.filePath("EXP/T20110315_154.dat"));
    EXPECT_EQ(nomi.nomi->righe, temp.filePath("EXP/R20110315_154.dat"));
}

TEST_F(ExportOrdiniTest, NamesThatCannotNameAFileStopBeforeAnyFile) {
    // One set of inputs with the message it must give: equal prefixes, which would give both files
    // one name; a prefix that carries a path; and a series with a colon, a character Windows does
    // not allow in file names.
    struct Caso {
        QString testate;
        QString righe;
        QString serie;
        QString messaggio;
    };
    const QString cartella = p.campi[4];
    const QList<Caso> casi{
        {"T", "T", "A", "I prefissi dei file delle Testate e delle Righe devono essere diversi."},
        {"T/../", "R", "A",
         "Il percorso indicato <" + cartella +
             "T/../20110315_154_A.dat> non è corretto o non "
             "esiste. Impossibile proseguire."},
        {"T", "R", "A:",
         "Il percorso indicato <" + cartella +
             "T20110315_154_A:.dat> non è corretto o non esiste. Impossibile "
             "proseguire."},
    };
    ordine(1, "154", "A", "2011-03-15");
    for (const Caso& c : casi) {
        p.campi[2] = c.testate;
        p.campi[3] = c.righe;
        p.campi[10] = ".dat";
        const auto nomi = nomiFileOrdini(p, "15/03/2011", "154", c.serie);
        EXPECT_FALSE(nomi.nomi);
        EXPECT_EQ(nomi.messaggio, c.messaggio);
    }
    // Back to the first case, this time through the whole export: the same message is shown once,
    // the folder is not created and the order stays unmarked.
    p.campi[2] = "T";
    p.campi[3] = "T";
    a.dialoghi.svuota();
    EXPECT_FALSE(esportaOrdini(a.contesto(), p, cerca(), kTitoloExport).eseguito);
    EXPECT_EQ(a.dialoghi.testi(), QStringList{casi.first().messaggio});
    EXPECT_FALSE(QDir(temp.filePath("EXP")).exists());
    EXPECT_EQ(stato("SELECT COUNT(*) FROM OR_ORDINIT WHERE cod_stato_doc = 'I4'"), "0");
}

TEST_F(ExportOrdiniTest, NothingMarkedOrAnotherLayoutStopsWithNothingWritten) {
    ordine(1, "154", "A", "2011-03-15");
    rigaOrdine(1, 1, "A", 5, 0);
    QList<LineaOrdine> linee = cerca();
    marcaLinea(linee[0], false);
    EXPECT_FALSE(esportaOrdini(a.contesto(), p, linee, kTitoloExport).eseguito);
    EXPECT_FALSE(esportaOrdini(a.contesto(), p, {}, kTitoloExport).eseguito);
    // Marked again so that the third run cannot stop for want of a selection and has to reach the
    // check of the layout.
    marcaLinea(linee[0], true);
    p.campi[6] = "00";
    EXPECT_FALSE(esportaOrdini(a.contesto(), p, linee, kTitoloExport).eseguito);
    EXPECT_EQ(a.dialoghi.testi(),
              (QStringList{"Non è stato selezionato nessun documento",
                           "Non è stato selezionato nessun documento",
                           "Il Codice Tracciato <00> non è gestito. Impossibile proseguire."}));
    EXPECT_FALSE(QDir(temp.filePath("EXP")).exists());
    EXPECT_EQ(stato("SELECT COUNT(*) FROM OR_ORDINIT WHERE cod_stato_doc = 'I4'"), "0");
    EXPECT_EQ(stato("SELECT COUNT(*) FROM OR_ORDINIR WHERE cod_stato_doc = 'I4'"), "0");
}

TEST_F(ExportOrdiniTest, ALongOrderIdIsExportedAndMarkedNotAnother) {
    // The second id is the first six digits of the first, and the id column of the list text is
    // six characters wide. An id taken back from that text would read 100012 and mark the wrong
    // order.
    ordine(1000123, "154", "", "2011-03-15");
    ordine(100012, "155", "", "2011-03-16");
    QList<LineaOrdine> linee = cerca();
    ASSERT_EQ(linee.size(), 2);
    marcaLinea(linee[1], false);
    ASSERT_TRUE(esportaOrdini(a.contesto(), p, linee, kTitoloExport).eseguito);
    EXPECT_EQ(stato("SELECT group_concat(prg_ordine) FROM OR_ORDINIT WHERE cod_stato_doc = 'I4'"),
              "1000123");
    const QByteArray teste = contenuto(temp.filePath("EXP/T20110315_154.dat"));
    // The number follows the first character and the 15 of campi[7], so it starts at 16,
    // left-aligned in 10 characters.
    EXPECT_EQ(teste.mid(16, 10), "154       ");
}

TEST_F(ExportOrdiniTest, AFolderWhoseParentIsMissingIsToldOnce) {
    ordine(1, "154", "", "2011-03-15");
    // In the other tests the export creates EXP because its parent exists. Here MANCA is missing
    // too, and the run stops instead of building the whole path.
    p.campi[4] = cartellaConSeparatore(temp.filePath("MANCA/EXP"));
    EXPECT_FALSE(esportaOrdini(a.contesto(), p, cerca(), kTitoloExport).eseguito);
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Il percorso indicato <" + p.campi[4] +
                          "> non è corretto o non esiste. Impossibile continuare."});
    EXPECT_EQ(stato("SELECT COUNT(*) FROM OR_ORDINIT WHERE cod_stato_doc = 'I4'"), "0");
}

// Two orders of the fixture: each record composed field by field from the record tables.
TEST_F(ExportOrdiniTest, TwoOrdersGiveTheFilesComposedFromTheRecordTables) {
    // Site D 7 gives order 10 a destination of its own, while order 11 below has none and falls
    // back to the party's own name and address.
    AmbienteAnagrafiche::esegui(
        a.comune, "INSERT INTO CA_SEDI (cod_anagra_sede, ind_sede, cdn_sede, des_sede, "
                  "des_indir, Cod_Cap, des_localita, sig_prov) VALUES ('000101', 'D', 7, "
                  "'MAGAZZINO NORD', 'VIA DEL PORTO 3', '57100', 'LIVORNO', 'LI')");
    // Filled for the conversions: weights with and without decimals, an amount of 1234.5, a
    // reference to an external order, and a note that contains a line end.
    AmbienteAnagrafiche::esegui(
        a.azienda,
        "INSERT INTO OR_ORDINIT (prg_ordine, Num_Doc, sig_serie_doc, Dat_Doc, dat_evasione, "
        "cod_tipoord, cod_dep_mov, cod_cauord, cod_clifor_c, cod_anagra_div, ind_sede_div, "
        "cdn_sede_div, qta_peso_lordo_kg, qta_peso_netto_kg, num_tot_colli, val_lordo_merce, "
        "val_acconto, des_num_esterno, sig_serie_esterno, dat_doc_esterno, des_riferimento, "
        "des_note) VALUES (10, '21', 'B', '2011-03-01', '2011-03-20', '30', '001', '30', "
        "'000101', '000101', 'D', 7, 12.5, 11, 3, 1234.5, 0, 'ORD77', 'X', '2011-02-27', "
        "'RIF 1', 'prima\r\nseconda')");
    AmbienteAnagrafiche::esegui(
        a.azienda,
        "INSERT INTO OR_ORDINIR (prg_ordine, num_riga, ind_tiporiga, Cod_Art, Des_articolo_riga, "
        "Cod_Um_Doc, Qta_Merce, Qta_evasa, dat_evas_riga, cod_tipoomag) VALUES "
        "(10, 1, 'A', 'OEV075', 'OLIO EVO 0,75', 'PZ', 12, 0, '2011-03-20', NULL), "
        "(10, 2, 'A', 'OEV050', 'OLIO EVO 0,50', 'PZ', 6, 1.5, NULL, 'OM')");
    ordine(11, "22", "", "2011-03-02");

    // A text field is padded with blanks on the right and cut at its width, so a value that is too
    // long cannot shift the fields after it.
    const auto t = [](const QString& v, int n) {
        return v.leftJustified(n, u' ', true);
    };
    // A number field is filled with zeros on the left and keeps its last n characters: "12,5" in
    // 11 becomes 000000012,5, and an empty value becomes eleven zeros.
    const auto z = [](const QString& v, int n) {
        return v.rightJustified(n, u'0', false).right(n);
    };
    // After "Ordine n." come the external number right-aligned in 10, the series in 3 and the date
    // in 10. The CR LF inside the note comes out as a blank and a bar, so it cannot split the
    // record into two lines.
    const QString note = QStringLiteral("Ordine n.     ORD77X  27/02/2011|RIF 1||prima |seconda|");
    // The destination block comes first, with the site's code 000101-007, then the customer's
    // block with the party's own data. Weights keep a decimal comma, while the amount is in
    // hundredths without one: 1234.5 becomes 123450.
    const QString t01a = "O" + t("COMM", 15) + t("21B", 10) + "20110301" + t("", 10) + t("", 8) +
                         " " + "20110320" + t("000101-007", 15) + t("MAGAZZINO NORD", 60) +
                         t("VIA DEL PORTO 3", 60) + "57100" + t("LIVORNO", 60) + "LI" +
                         t("ALFA SPA", 60) + t("VIA ROMA 1", 60) + "53100" + t("SIENA", 60) + "SI" +
                         z("12,5", 11) + z("11", 11) + z("3", 11) + t("", 11) + z("", 11) +
                         z("123450", 11) + z("", 11) + t("", 15) + t(note, 255);
    // Without an external order its three parts stay as 10 + 3 + 10 = 23 blanks, and the bars
    // between the empty parts remain.
    const QString noteB = QStringLiteral("Ordine n.") + QString(23, u' ') + "||||";
    const QString t01b = "O" + t("COMM", 15) + t("22", 10) + "20110302" + t("", 10) + t("", 8) +
                         " " + "20110430" + t("000101-000", 15) + t("ALFA SPA", 60) +
                         t("VIA ROMA 1", 60) + "53100" + t("SIENA", 60) + "SI" + t("ALFA SPA", 60) +
                         t("VIA ROMA 1", 60) + "53100" + t("SIENA", 60) + "SI" + z("0", 11) +
                         z("0", 11) + z("", 11) + t("", 11) + z("", 11) + z("", 11) + z("", 11) +
                         t("", 15) + t(noteB, 255);
    // Builds the expected row of order 21 B, the one order here that has rows. A missing delivery
    // date becomes 8 blanks.
    const auto r01 = [&](const QString& contatore, const QString& articolo,
                         const QString& descrizione, const QString& data, const QString& quantita,
                         const QString& flag) {
        return " " + t("COMM", 15) + t("21B", 10) + "20110301" + z(contatore, 3) + t(articolo, 15) +
               t(descrizione, 90) + t("", 15) + t("", 15) + t("", 15) + t(data, 8) + t("PZ", 10) +
               z(quantita, 11) + z("", 11) + z("", 11) + z("", 11) + t("", 273) + flag;
    };
    const QString attesoTeste = t01a + "\r\n" + t01b + "\r\n";
    // The quantity is what is still open: 12 less 0, then 6 less 1.5, written 4,5. The last
    // character is V for the plain row and O for the one whose cod_tipoomag is OM.
    const QString attesoRighe = r01("1", "OEV075", "OLIO EVO 0,75", "20110320", "12", "V") +
                                "\r\n" + r01("2", "OEV050", "OLIO EVO 0,50", "", "4,5", "O") +
                                "\r\n";
    // Checks the expected text itself, so a wrong width in the composition above shows up here and
    // not as a long difference between files.
    ASSERT_EQ(t01a.size(), kLunghezzaT01);

    const QList<LineaOrdine> linee = cerca();
    ASSERT_EQ(linee.size(), 2);
    const EsitoExportOrdini esito = esportaOrdini(a.contesto(), p, linee, kTitoloExport);
    ASSERT_TRUE(esito.eseguito) << a.dialoghi.testi().join('/').toStdString();
    EXPECT_EQ(QString::fromLatin1(contenuto(esito.fileTestate)), attesoTeste);
    EXPECT_EQ(QString::fromLatin1(contenuto(esito.fileRighe)), attesoRighe);
}

struct CasoLuogoOrdini {
    const char* tabella; // dropped from the common archives once the orders are listed
    bool perSede;        // the orders go to a site of the party
    QStringList routine; // the failures shown, in order
    const char* cliente; // the customer's name in the head records
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Failures then show the table's name instead of the raw bytes of the struct.
void PrintTo(const CasoLuogoOrdini& caso, std::ostream* os) {
    *os << caso.tabella;
}

struct LuoghiOrdiniTest : ExportOrdiniTest, testing::WithParamInterface<CasoLuogoOrdini> {};

// A place of the orders that cannot be read is shown before the records are sent and left
// empty: a party each time it is needed (a failed read is not kept), a site once.
TEST_P(LuoghiOrdiniTest, AFailedReadIsShownAndTheOrdersAreSentWithoutThePlace) {
    const CasoLuogoOrdini& caso = GetParam();
    ordini(2);
    if (caso.perSede)
        AmbienteAnagrafiche::esegui(a.azienda,
                                    "UPDATE OR_ORDINIT SET ind_sede_div = 'D', cdn_sede_div = 7");
    const QList<LineaOrdine> linee = cerca();
    ASSERT_EQ(linee.size(), 2);
    // Dropped after the search and not before, because the listed lines already carry the
    // customer's name, which comes from CA_ANAGRAFICHE.
    AmbienteAnagrafiche::esegui(a.comune, QStringLiteral("DROP TABLE ") + caso.tabella);
    // The orders marked while each message is on screen.
    QStringList marcati;
    // Runs at each message, so marcati records how many orders were marked at that moment. Zeros
    // during the failures prove that places are read before any mark is made.
    a.dialoghi.allaVoce(
        [&] { marcati << stato("SELECT COUNT(*) FROM OR_ORDINIT WHERE cod_stato_doc = 'I4'"); });
    const EsitoExportOrdini esito = esportaOrdini(a.contesto(), p, linee, kTitoloExport);
    // The callback refers to a local list, while the dialogs belong to the fixture and outlive
    // this body, so it is removed before the list goes away.
    a.dialoghi.allaVoce({});
    EXPECT_TRUE(esito.eseguito);
    EXPECT_EQ(esito.ordiniEsportati, 2);
    const QStringList mostrati = a.dialoghi.testi();
    // One more than the failures, for the closing message. It is an ASSERT because the loop below
    // indexes the messages.
    ASSERT_EQ(mostrati.size(), caso.routine.size() + 1) << mostrati.join(" / ").toStdString();
    for (qsizetype i = 0; i < caso.routine.size(); ++i) {
        EXPECT_TRUE(mostrati[i].startsWith("Si è verificato il seguente errore nella Sub " +
                                           caso.routine[i] + " :\n\r"))
            << mostrati[i].toStdString();
        EXPECT_EQ(a.dialoghi.voci()[i].icona, Dialoghi::Icona::Critico);
    }
    EXPECT_EQ(mostrati.last(),
              "Sono stati esportati i documenti fino al n. 102 del 02/03/2011" + consegnati(esito));
    // With four failed reads the list is 0, 0, 0, 0, 2: the marks appear by the time of the
    // closing message.
    EXPECT_EQ(marcati, QStringList(caso.routine.size(), "0") << "2");
    // The place not read is blank in the records: the destination's name, the customer's.
    const QList<QByteArray> teste = righeDelFile(contenuto(esito.fileTestate));
    ASSERT_EQ(teste.size(), 2);
    for (const QByteArray& t01 : teste) {
        // The destination's name starts at 76, after 1 + 15 + 10 + 8 + 10 + 8 + 1 + 8 + 15
        // characters. Its block of 60 + 60 + 5 + 60 + 2 puts the customer's name at 263.
        EXPECT_EQ(t01.mid(76, 60).trimmed(), "");
        EXPECT_EQ(t01.mid(263, 60).trimmed(), caso.cliente);
    }
    EXPECT_EQ(esportati("OR_ORDINIT"), (QList<int>{1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Casi, LuoghiOrdiniTest,
                         testing::Values(
                             // Each order's destination and customer, the same party.
                             CasoLuogoOrdini{"CA_ANAGRAFICHE", false,
                                             QStringList(4, "Leggi_CA_ANAGRAFICHE"), ""},
                             CasoLuogoOrdini{"CA_SEDI", true, {"Leggi_CA_SEDI"}, "ALFA SPA"}));

// A write that fails or a mark that is refused in the fourth of eight orders.
TEST_F(ExportOrdiniTest, AFaultAtTheFourthOrderLeavesTheFirstThreeWrittenAndMarked) {
    // The last order is 108 of 08/03/2011, which names both files in every run of this test,
    // including the runs that stop early.
    ordini(8);
    // The records of each order, from a run without faults.
    ASSERT_TRUE(esportaOrdini(a.contesto(), p, cerca(), kTitoloExport).eseguito);
    const QString teste = temp.filePath("EXP/T20110308_108.dat");
    const QString righe = temp.filePath("EXP/R20110308_108.dat");
    const QList<QByteArray> t01 = righeDelFile(contenuto(teste));
    const QList<QByteArray> r01 = righeDelFile(contenuto(righe));
    ASSERT_EQ(t01.size(), 8);
    ASSERT_EQ(r01.size(), 16);
    // Joins a run of records back into file bytes. An order takes one head and two rows, so the
    // rows of order k start at index 2 * (k - 1): those of the fourth at 6.
    const auto dal = [](const QList<QByteArray>& record, qsizetype primo, qsizetype quanti) {
        return record.mid(primo, quanti).join();
    };
    const qint64 primeTreTeste = dal(t01, 0, 3).size();
    const qint64 primeTreRighe = dal(r01, 0, 6).size();

    enum class Guasto { Teste, Righe, RigaRifiutata, TestaRifiutata };
    const struct {
        Guasto guasto;
        QString motivo; // what the message tells besides the order
    } casi[] = {
        {Guasto::Teste, teste},
        {Guasto::Righe, righe},
        {Guasto::RigaRifiutata, "riga rifiutata"},
        {Guasto::TestaRifiutata, "testa rifiutata"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.motivo.toStdString());
        // The run that produced the reference records, or the case before, left the orders marked.
        // Clearing heads and rows makes the search list all eight again.
        AmbienteAnagrafiche::esegui(a.azienda, "UPDATE OR_ORDINIT SET cod_stato_doc = NULL");
        AmbienteAnagrafiche::esegui(a.azienda, "UPDATE OR_ORDINIR SET cod_stato_doc = NULL");
        // Stays null for the two refused marks, where the fault comes from a trigger and the files
        // are written normally.
        std::unique_ptr<DiscoRecord> disco;
        if (caso.guasto == Guasto::Teste)
            disco = std::make_unique<DiscoCheSiRiempie>("T20110308_108.dat",
                                                        primeTreTeste + t01[3].size() / 2);
        else if (caso.guasto == Guasto::Righe)
            disco = std::make_unique<DiscoCheSiRiempie>("R20110308_108.dat",
                                                        primeTreRighe + r01[6].size() * 3 / 2);
        else
            AmbienteAnagrafiche::esegui(
                a.azienda,
                caso.guasto == Guasto::RigaRifiutata
                    ? "CREATE TRIGGER rifiuta_quarto BEFORE UPDATE OF cod_stato_doc ON OR_ORDINIR "
                      "WHEN NEW.prg_ordine = 4 BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END"
                    : "CREATE TRIGGER rifiuta_quarto BEFORE UPDATE OF cod_stato_doc ON OR_ORDINIT "
                      "WHEN NEW.prg_ordine = 4 BEGIN SELECT RAISE(ABORT, 'testa rifiutata'); END");
        a.dialoghi.svuota();
        const EsitoExportOrdini esito =
            esportaOrdini(a.contesto(), p, cerca(), kTitoloExport, disco.get());
        // The run counts as failed although three orders were delivered; ordiniEsportati tells how
        // far it got.
        EXPECT_FALSE(esito.eseguito);
        EXPECT_EQ(esito.ordiniEsportati, 3);
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
        const auto& voce = a.dialoghi.voci()[0];
        EXPECT_EQ(voce.icona, Dialoghi::Icona::Critico);
        EXPECT_EQ(voce.titolo, kTitoloExport);
        EXPECT_TRUE(voce.testo.contains("l'ordine n. 104 del 04/03/2011"))
            << voce.testo.toStdString();
        EXPECT_TRUE(voce.testo.contains(caso.motivo)) << voce.testo.toStdString();
        // Written and marked agree: the first three whole, nothing of the fourth.
        EXPECT_EQ(contenuto(teste), dal(t01, 0, 3));
        EXPECT_EQ(contenuto(righe), dal(r01, 0, 6));
        EXPECT_EQ(esportati("OR_ORDINIT"), (QList<int>{1, 2, 3}));
        EXPECT_EQ(esportati("OR_ORDINIR"), (QList<int>{1, 2, 3}));

        // After the fault the next run sends the rest, once.
        if (caso.guasto == Guasto::RigaRifiutata || caso.guasto == Guasto::TestaRifiutata)
            AmbienteAnagrafiche::esegui(a.azienda, "DROP TRIGGER rifiuta_quarto");
        a.dialoghi.svuota();
        const EsitoExportOrdini resto = esportaOrdini(a.contesto(), p, cerca(), kTitoloExport);
        ASSERT_TRUE(resto.eseguito);
        EXPECT_EQ(a.dialoghi.testi(),
                  QStringList{"Sono stati esportati i documenti fino al n. 108 del 08/03/2011" +
                              consegnati(resto)});
        // Same last order, same file name: the second run replaces the first files, which now hold
        // orders 4 to 8, five heads and ten rows.
        EXPECT_EQ(contenuto(teste), dal(t01, 3, 5));
        EXPECT_EQ(contenuto(righe), dal(r01, 6, 10));
        EXPECT_EQ(esportati("OR_ORDINIT"), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(esportati("OR_ORDINIR"), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
}

// Another workstation exports the second order after this one listed it: the export leaves it
// out and says so in its closing message.
TEST_F(ExportOrdiniTest, AnOrderExportedMeanwhileIsLeftOutAndCounted) {
    ordini(3);
    const QList<LineaOrdine> linee = cerca();
    ASSERT_EQ(linee.size(), 3);
    // A second connection stands for the other workstation. It marks the head alone, after the
    // list was read, so the export has to look at the state again when it takes the order.
    Db altra = a.database.apri("QAZI001");
    AmbienteAnagrafiche::esegui(altra,
                                "UPDATE OR_ORDINIT SET cod_stato_doc = 'I4' WHERE prg_ordine = 2");
    const EsitoExportOrdini esito = esportaOrdini(a.contesto(), p, linee, kTitoloExport);
    ASSERT_TRUE(esito.eseguito);
    EXPECT_EQ(esito.ordiniEsportati, 2);
    EXPECT_EQ(esito.giaEsportati, 1);
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Sono stati esportati i documenti fino al n. 103 del 03/03/2011\n\r"
                          "Documenti già esportati da un'altra postazione n. 1" +
                          consegnati(esito)});
    QList<QByteArray> numeri;
    for (const QByteArray& t01 : righeDelFile(contenuto(esito.fileTestate)))
        numeri << t01.mid(16, 10).trimmed();
    EXPECT_EQ(numeri, (QList<QByteArray>{"101", "103"}));
    EXPECT_EQ(righeDelFile(contenuto(esito.fileRighe)).size(), 4);
    // The other workstation's order keeps its rows as it left them.
    EXPECT_EQ(esportati("OR_ORDINIR"), (QList<int>{1, 3}));
}

TEST_F(ExportOrdiniTest, TwoWorkstationsAtOnceWriteEachOrderIntoOneFileOnly) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    constexpr int kQuanti = 150;
    ordini(kQuanti);
    QTemporaryDir altra;
    QProcess seconda;
    // The second export is a process of its own on the same database, writing into another folder.
    // The two runs therefore compete for the orders and not for the files.
    avviaSecondaEsportazione(seconda,
                             QCoreApplication::applicationDirPath() + "/../esportazione_worker",
                             a.database.server(), "ordini", a.nomeDbComune, altra.path());
    const EsitoExportOrdini esito = esportaOrdini(a.contesto(), p, cerca(), kTitoloExport);
    attendiSecondaEsportazione(seconda);
    ASSERT_TRUE(esito.eseguito) << a.dialoghi.testi().join(" / ").toStdString();

    // Each order's head record in one file only, by its number; its two rows beside it.
    QMap<QByteArray, QList<int>> teste; // number: heads in this file, in the other
    qsizetype righe = 0;
    int postazione = 0;
    for (const QString& cartella : {temp.filePath("EXP"), altra.path()}) {
        // The name comes from this run and is looked up in both folders, which relies on both runs
        // ending their list with the same order.
        const QString nome = QFileInfo(esito.fileTestate).fileName();
        for (const QByteArray& t01 : righeDelFile(contenuto(QDir(cartella).filePath(nome)))) {
            QList<int>& n = teste[t01.mid(16, 10)];
            // A number met for the first time has an empty list, which becomes {0, 0}; a later
            // resize changes nothing. The counts then read {1, 0} or {0, 1} for an order sent
            // once, and {1, 1} for one sent twice.
            n.resize(2);
            ++n[postazione];
        }
        righe +=
            righeDelFile(contenuto(QDir(cartella).filePath(QFileInfo(esito.fileRighe).fileName())))
                .size();
        ++postazione;
    }
    EXPECT_EQ(teste.size(), kQuanti);
    for (auto it = teste.cbegin(); it != teste.cend(); ++it)
        EXPECT_TRUE(it.value() == (QList<int>{1, 0}) || it.value() == (QList<int>{0, 1}))
            << it.key().toStdString();
    EXPECT_EQ(righe, 2 * kQuanti);
    EXPECT_EQ(esportati("OR_ORDINIT").size(), kQuanti);
}

// The mark of the second of three orders is refused by its rows (a value their table refuses):
// told once, that order left out of the files and unmarked, the others sent.
TEST_F(ExportOrdiniTest, AnOrderWhoseRowsRefuseTheMarkIsToldAndTheRunGoesOn) {
    ordini(3);
    AmbienteAnagrafiche::esegui(a.azienda,
                                "CREATE TABLE rifiuti_prova (motivo varchar(10) NOT NULL)");
    // The trigger puts a NULL into a NOT NULL column, so the refusal is a constraint on the data
    // of that order. The export skips the order and goes on, while the RAISE in the fault test
    // above ends the run.
    AmbienteAnagrafiche::esegui(
        a.azienda, "CREATE TRIGGER rifiuta_secondo BEFORE UPDATE OF cod_stato_doc ON OR_ORDINIR "
                   "WHEN NEW.prg_ordine = 2 BEGIN INSERT INTO rifiuti_prova (motivo) VALUES "
                   "(NULL); END");
    const EsitoExportOrdini esito = esportaOrdini(a.contesto(), p, cerca(), kTitoloExport);
    ASSERT_TRUE(esito.eseguito) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(esito.ordiniEsportati, 2);
    ASSERT_EQ(a.dialoghi.voci().size(), 2) << a.dialoghi.testi().join(" / ").toStdString();
    const auto& rifiuto = a.dialoghi.voci()[0];
    EXPECT_EQ(rifiuto.icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(rifiuto.testo.contains("l'ordine n. 102 del 02/03/2011"))
        << rifiuto.testo.toStdString();
    // This ending tells the user that the run continues, unlike the message of a fault that stops
    // it.
    EXPECT_TRUE(rifiuto.testo.endsWith("l'elaborazione prosegue.")) << rifiuto.testo.toStdString();
    EXPECT_EQ(a.dialoghi.voci()[1].testo,
              "Sono stati esportati i documenti fino al n. 103 del 03/03/2011" + consegnati(esito));
    QList<QByteArray> teste;
    for (const QByteArray& t01 : righeDelFile(contenuto(esito.fileTestate)))
        teste << t01.mid(16, 10).trimmed();
    EXPECT_EQ(teste, (QList<QByteArray>{"101", "103"}));
    EXPECT_EQ(righeDelFile(contenuto(esito.fileRighe)).size(), 4);
    EXPECT_EQ(esportati("OR_ORDINIT"), (QList<int>{1, 3}));
    EXPECT_EQ(esportati("OR_ORDINIR"), (QList<int>{1, 3}));
}

// The worker program is expected one folder above the one that holds the test program.
QString programmaWorker() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../esportazione_worker");
}

// The export's files through workstations sharing one folder and through a killed run.
class ConsegnaOrdini : public ExportOrdiniTest {
protected:
    QString cartella() const { return temp.filePath("EXP"); }
    // A single transaction, since 1,200 orders mean 3,600 inserts and a commit for each would be
    // slow. A failed ASSERT leaves this helper but not the test that called it.
    void ordiniInUnaVolta(int n) {
        Transazione t(a.azienda);
        ordini(n);
        ASSERT_FALSE(t.conferma());
    }
    // Lists again at each call, so a run after an interrupted one gets just the orders still
    // unmarked. The folder stays set in p for the calls that follow.
    EsitoExportOrdini esegui(const QString& inCartella) {
        p.campi[4] = cartellaConSeparatore(inCartella);
        return esportaOrdini(a.contesto(), p, cerca(), kTitoloExport);
    }
    // The final name of the head file of a run over what is listed now.
    QString nomeTestate() {
        // Needs at least one order still to export, and has to be called before the run it
        // describes, because marks change the list. The extension goes into a copy so that p stays
        // as it was, and the empty series matches what ordini writes.
        const QList<LineaOrdine> linee = cerca();
        ParametriExportOrdini q = p;
        q.campi[10] = ".dat";
        const auto nomi = nomiFileOrdini(q, linee.last().data, linee.last().numero, "");
        return QFileInfo(nomi.nomi->testate).fileName();
    }
    // The orders whose records stand in the folders' files (heads "T...", rows "R..."), each
    // whole (its head, its two rows) and once: by number, minus 100.
    QMap<int, int> nelleCartelle(const QStringList& cartelle) {
        // Counts in how many folders each order stands, so 1 for an order means it was delivered
        // once across all the folders given.
        QMap<int, int> volte;
        for (const QString& c : cartelle) {
            QMap<int, int> teste;
            QMap<int, int> righe;
            for (const QString& nome : QDir(c).entryList(QDir::Files)) {
                // finaleDi gives back a final name unchanged, so a difference reveals a temporary
                // file that was not renamed or removed.
                EXPECT_EQ(ConsegnaFile::finaleDi(nome), nome) << "a temporary file left";
                const bool testate = nome.startsWith(u'T');
                for (const QByteArray& r : righeDelFile(contenuto(QDir(c).filePath(nome)))) {
                    EXPECT_EQ(r.size(), (testate ? kLunghezzaT01 : kLunghezzaR01) + 2)
                        << nome.toStdString();
                    EXPECT_TRUE(r.endsWith("\r\n")) << nome.toStdString();
                    // Head and row records both have the number at 16, so one expression serves
                    // the two: "117" counts for order 17.
                    ++(testate ? teste : righe)[r.mid(16, 10).trimmed().toInt() - 100];
                }
            }
            for (auto it = teste.cbegin(); it != teste.cend(); ++it) {
                EXPECT_EQ(it.value(), 1) << "order " << it.key();
                EXPECT_EQ(righe.value(it.key()), 2) << "order " << it.key();
                ++volte[it.key()];
            }
            // The loop above starts from the heads; this comparison catches rows that stand in the
            // file without a head.
            EXPECT_EQ(righe.size(), teste.size()) << c.toStdString();
        }
        return volte;
    }
    void avvia(QProcess& processo, const QString& inCartella, const QString& uccisione = {}) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // Set even when empty, so that a value inherited from the environment of the test cannot
        // stop a worker that should run to its end. It has to be in place before the process
        // starts.
        ambiente.insert(QStringLiteral("LUTEM_UCCIDI"), uccisione);
        processo.setProcessEnvironment(ambiente);
        avviaSecondaEsportazione(processo, programmaWorker(), a.database.server(), "ordini",
                                 a.nomeDbComune, inCartella);
    }
};

// Every workstation into one folder, one of them reaching it by a link: the first to take it
// sends everything, each other one is told and writes and marks nothing.
class OrdiniInUnaCartella : public ConsegnaOrdini, public ::testing::WithParamInterface<int> {};

TEST_P(OrdiniInUnaCartella, OneRunTheOthersAreToldTheFolderIsBusy) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "workstations at once: the locks here are SQLite's, not the server's");
    const int postazioni = GetParam();
    constexpr int kQuanti = 150;
    ordiniInUnaVolta(kQuanti);
    ASSERT_TRUE(QDir().mkpath(cartella()));
    QTemporaryDir altrove;
    // A second path to the same folder. The export has to recognise the folder itself and not
    // compare the text of its path.
    const QString collegamento = QDir(altrove.path()).filePath("stessa");
    ASSERT_TRUE(QFile::link(cartella(), collegamento));

    QProcess prima;
    avvia(prima, cartella(), "presa");
    // Waits until the first worker reports that it holds the folder. From here on the outcome does
    // not depend on which process is faster, because that worker stays stopped until it reads a
    // line.
    while (!prima.readAll().contains("preso"))
        ASSERT_TRUE(prima.waitForReadyRead(60000)) << prima.readAllStandardError().toStdString();
    std::vector<std::unique_ptr<QProcess>> altre;
    // The count includes the first worker and this test, so 2 starts no further process, while 4
    // starts two: one through the link, one by the folder's own path.
    for (int k = 2; k < postazioni; ++k) {
        altre.push_back(std::make_unique<QProcess>());
        avvia(*altre.back(), k % 2 == 0 ? collegamento : cartella());
    }
    for (auto& processo : altre) {
        ASSERT_TRUE(processo->waitForFinished(120000));
        EXPECT_EQ(processo->exitCode(), 5) << processo->readAllStandardError().toStdString();
    }
    const EsitoExportOrdini esito = esegui(collegamento);
    EXPECT_FALSE(esito.eseguito);
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi()[0].startsWith("Esportazione in corso sulla postazione "))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_EQ(esito.ordiniEsportati, 0);
    // The first worker holds the folder but has not marked anything yet, so a mark found here
    // would come from a run that was turned away.
    EXPECT_TRUE(esportati("OR_ORDINIT").isEmpty());
    prima.write("via\n");
    attendiSecondaEsportazione(prima);

    const QMap<int, int> volte = nelleCartelle({cartella()});
    EXPECT_EQ(volte.size(), kQuanti);
    for (auto it = volte.cbegin(); it != volte.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key();
    EXPECT_EQ(esportati("OR_ORDINIT").size(), kQuanti);
    EXPECT_EQ(esportati("OR_ORDINIR").size(), kQuanti);
}

INSTANTIATE_TEST_SUITE_P(Postazioni, OrdiniInUnaCartella, ::testing::Values(2, 4));

// A workstation killed at a point of its export of 1,200 orders (500 a commit); then the next
// run finds it before anything, tells it and stops; then a run sends the rest once.
struct UccisioneOrdini {
    const char* nome;
    QString punto;       // UccisioneDiProva's point; a write's bytes are worked out from orders
    int dentroOrdine;    // kill inside the write of this order's head (0: punto as it is)
    bool stessaCartella; // the run after the recovery: into the same folder, or another
    int marcati;         // the orders the killed run had committed
};

// Names the case in failure messages, as for the other parameter type.
void PrintTo(const UccisioneOrdini& caso, std::ostream* os) {
    *os << caso.nome;
}

class UccisioneDellExport : public ConsegnaOrdini,
                            public ::testing::WithParamInterface<UccisioneOrdini> {};

TEST_P(UccisioneDellExport, TheNextRunRecoversTellsAndStopsThenTheRestIsSentOnce) {
    SALTA_SU_SQLSERVER_DI_PROVA("a second workstation's process: the locks here are SQLite's");
    const UccisioneOrdini& caso = GetParam();
    constexpr int kQuanti = 1200;
    ordiniInUnaVolta(kQuanti);
    QString punto = caso.punto;
    // The point is a byte position in the head file: the records before the order, then half of
    // its own. For order 300 that is 299 * 799 + 398 = 239299. The file name has to be worked out
    // now, while the orders are still unmarked.
    if (caso.dentroOrdine > 0)
        punto = "scrittura:" + nomeTestate() + ":" +
                QString::number((caso.dentroOrdine - 1) * (kLunghezzaT01 + 2) + kLunghezzaT01 / 2);
    QProcess uccisa;
    avvia(uccisa, cartella(), punto);
    ASSERT_TRUE(uccisa.waitForFinished(120000));
    // A normal exit would mean that the kill point was not reached and that the rest of the test
    // proves nothing.
    ASSERT_EQ(uccisa.exitStatus(), QProcess::CrashExit)
        << uccisa.readAllStandardError().toStdString();
    const QList<int> primaDelRecupero = esportati("OR_ORDINIT");
    EXPECT_EQ(primaDelRecupero.size(), caso.marcati);
    // Heads and rows are marked in the same commit, so a kill cannot leave one table ahead of the
    // other.
    EXPECT_EQ(esportati("OR_ORDINIR"), primaDelRecupero);

    // The next run: the recovery, told, and nothing else.
    const EsitoExportOrdini recupero = esegui(cartella());
    EXPECT_FALSE(recupero.eseguito);
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi()[0].contains("è stata interrotta"))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_EQ(esportati("OR_ORDINIT"), primaDelRecupero);
    const QMap<int, int> recuperati = nelleCartelle({cartella()});
    // The recovered files hold exactly the committed orders: records written but not committed are
    // gone, and committed ones are not lost. Both lists are sorted, and the numbers less 100 are
    // the ids.
    EXPECT_EQ(recuperati.keys(), primaDelRecupero);
    // What the user hands over before the next run replaces it.
    QTemporaryDir consegnati;
    for (const QString& nome : QDir(cartella()).entryList(QDir::Files))
        ASSERT_TRUE(
            QFile::copy(QDir(cartella()).filePath(nome), QDir(consegnati.path()).filePath(nome)));

    a.dialoghi.svuota();
    QTemporaryDir altra;
    // The other folder does not exist yet and is created by the export. Sending the rest there
    // shows that the recovery does not tie the remaining orders to the interrupted folder.
    const QString dopo = caso.stessaCartella ? cartella() : altra.filePath("EXP");
    QStringList cartelle{consegnati.path()};
    if (caso.marcati < kQuanti) {
        const EsitoExportOrdini resto = esegui(dopo);
        EXPECT_TRUE(resto.eseguito) << a.dialoghi.testi().join(" / ").toStdString();
        EXPECT_EQ(resto.ordiniEsportati, kQuanti - caso.marcati);
        // One closing message and no second notice of the interruption: the recovery is told once.
        EXPECT_EQ(a.dialoghi.testi().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
        cartelle << dopo;
    } else {
        EXPECT_TRUE(cerca().isEmpty()); // nothing left to send
    }
    // Counts the files handed over together with those of the last run. An order in both would
    // give 2, and a missing one would make the map smaller than 1,200.
    const QMap<int, int> volte = nelleCartelle(cartelle);
    EXPECT_EQ(volte.size(), kQuanti);
    for (auto it = volte.cbegin(); it != volte.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key();
    EXPECT_EQ(esportati("OR_ORDINIT").size(), kQuanti);
    EXPECT_EQ(esportati("OR_ORDINIR").size(), kQuanti);
}

// With 500 orders a commit, 1,200 take three: 500, 1000 and 1200. Order 300 is in the first block,
// so nothing is committed when it is cut, and order 700 is in the second, so 500 are. The files
// are renamed after the last commit, so a kill there finds 1,200 marked and the recovery has to
// finish the names.
INSTANTIATE_TEST_SUITE_P(
    Punti, UccisioneDellExport,
    ::testing::Values(UccisioneOrdini{"InAWriteOfTheFirstBlock", {}, 300, true, 0},
                      UccisioneOrdini{"InAWriteOfALaterBlock", {}, 700, false, 500},
                      UccisioneOrdini{"AsTheFirstCommitStarts", "commit:1", 0, true, 0},
                      UccisioneOrdini{"RightAfterTheFirstCommit", "dopocommit:1", 0, false, 500},
                      UccisioneOrdini{"AsTheSecondCommitStarts", "commit:2", 0, true, 500},
                      UccisioneOrdini{"BetweenTheRenames", "rinomina:1", 0, false, 1200},
                      UccisioneOrdini{"AfterTheRenames", "rinomine", 0, true, 1200}),
    [](const ::testing::TestParamInfo<UccisioneOrdini>& info) {
        return std::string(info.param.nome);
    });

} // namespace
