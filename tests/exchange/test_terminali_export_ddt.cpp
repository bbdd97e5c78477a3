/*
 * Checks the export of delivery notes to two text files, one for customers and one for returns,
 * and the number interval that selects them. The fixture writes heads, footers and rows straight
 * into the company tables, then runs the export with a selection each test can change. Results are
 * read from the counters, the files and the flg_trasf mark on the footers. That mark carries over
 * from one run to the next within a test, so the order of the runs matters.
 */
#include "support/AmbienteHost.h"

#include "exchange/terminals/EsportazioneDdt.h"
#include "hostdocs/IntervalloDocumenti.h"

#include <QFile>

namespace {

// The series is compared first, as case-sensitive text, and the number as an integer, with both
// ends included. A number that is empty or not numeric falls outside, and so does a document when
// the upper number is empty: an empty end doesn't mean an open interval.
TEST(IntervalloNumeriTest, SerieComeTestoNumeriComeInteri) {
    // As text, "15" would come after "000020"; as integers, 1 <= 15 <= 20, so it is inside. B/1
    // lies between A/50 and C/1 although 1 is less than 50, because its series already lies
    // strictly between the two.
    const struct {
        NumeroSerie documento;
        NumeroSerie da;
        NumeroSerie a;
        bool dentro;
    } casi[] = {
        {{"", "15"}, {"", "000001"}, {"", "000020"}, true},
        {{"", "1000015"}, {"", "000001"}, {"", "000020"}, false},
        {{"", "000020"}, {"", "000001"}, {"", "000020"}, true},
        {{"", "21"}, {"", "000001"}, {"", "000020"}, false},
        {{"B", "1"}, {"A", "000050"}, {"C", "000001"}, true},
        {{"a", "5"}, {"A", "000001"}, {"A", "000020"}, false},
        {{"", "15"}, {"", "000001"}, {"", ""}, false},
        {{"A", "15"}, {"", "000001"}, {"", ""}, false},
        {{"", "15A"}, {"", "000001"}, {"", "000020"}, false},
        {{"", ""}, {"", "000001"}, {"", "000020"}, false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(nelIntervalloNumeri(c.documento, c.da, c.a), c.dentro)
            << c.documento.serie.toStdString() << "/" << c.documento.numero.toStdString();
}

struct EsportazioneDdtTest : AmbienteHost {
    void SetUp() override {
        AmbienteHost::SetUp();
        ASSERT_TRUE(temp.isValid());
        // The period is given as yyyymmdd text. Documents of customer PV1 go to the returns file,
        // those of other customers to the first file.
        selezione.Data_Da = "20150301";
        selezione.Data_A = "20150331";
        selezione.tipoDdt2 = "DT2";
        selezione.clienteResi = "PV1";
    }
    // A head of the period with its footer (flg_trasf "0") unless senzaPiede.
    void testata(int movimento, const QString& numero, const QVariant& serie, const QDate& data,
                 const QString& cliente, const QString& tipo = "DT2", bool senzaPiede = false) {
        // The year of the document date is also stored as num_esercizio, which is what the test on
        // a period across two years depends on.
        esegui(azienda,
               "INSERT INTO MG_MOVMAGT (prg_movimento, num_esercizio, dat_movimento, dat_doc, "
               "cod_tipodoc, cod_clifor_c, des_num_doc, sig_serie_doc) VALUES (?, ?, ?, ?, ?, ?, "
               "?, ?)",
               {movimento, data.year(), data, data, tipo, cliente, numero, serie});
        // The footer carries the mark: it starts at '0' and the export turns it to '1'.
        if (!senzaPiede)
            esegui(azienda, "INSERT INTO VN_DOCUMENTO (prg_movimento, flg_trasf) VALUES (?, '0')",
                   {movimento});
    }
    // Article and price are variants so that a test can store NULL in them. The number n serves
    // both as row key and as row number.
    void riga(int movimento, int n, const QVariant& articolo, double quantita,
              const QVariant& prezzo) {
        esegui(azienda,
               "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, cod_art, "
               "qta_merce, prz_merce) VALUES (?, ?, ?, ?, ?, ?)",
               {movimento, n, n, articolo, quantita, prezzo});
    }
    // Starts from new counters, so the result is that of this run alone. The file names are fixed,
    // so a later run in the same test meets the files of the earlier one.
    ContatoriDdt esporta() {
        ContatoriDdt n;
        Genera_File_DDT(contesto(), selezione, percorso("DDT2_20150331.txt"),
                        percorso("RESI_20150331.txt"), n);
        return n;
    }
    QString percorso(const QString& nome) const { return temp.filePath(nome); }
    QByteArray contenuto(const QString& nome) const {
        QFile f(percorso(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mancante>");
    }
    int marcati() {
        return conta(azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO WHERE flg_trasf = '1'");
    }

    QTemporaryDir temp;
    SelezioneDdt selezione;
};

// The rows cover a missing article, negative quantity and price, series "D" against "d" and none,
// and types DT2 and 030 for both an ordinary customer and PV1.
TEST_F(EsportazioneDdtTest, RigheDeiDueFile) {
    testata(1, "125", "D", QDate(2015, 3, 14), "C1");
    riga(1, 1, QVariant(), 12.5, 3.0);
    riga(1, 2, "ART1", -3, 2.0);
    riga(1, 3, "ART2", 1234.567, -1.0);
    testata(2, "7", "d", QDate(2015, 3, 15), "PV1");
    riga(2, 1, "ART1", 1, 2.0);
    testata(3, "8", QVariant(), QDate(2015, 3, 16), "C2", "030");
    riga(3, 1, "ART1", 2, 5.0);
    testata(4, "9", "D", QDate(2015, 3, 31), "PV1", "030");
    riga(4, 1, "ART2", 0.5, 1.0);
    riga(4, 2, "ART3", 3, -1.0);
    const ContatoriDdt n = esporta();
    // The counters count documents, not rows: two and two, against four and three rows written.
    EXPECT_EQ(n.Num_DDT_Clienti, 2);
    EXPECT_EQ(n.Num_DDT_Resi, 2);
    // The number is padded to ten digits and the missing article becomes FUORI_M. Quantities have
    // two decimals cut off, not rounded: 1234.567 gives 1234,56. The last digit is 2 for series
    // "D" and 1 for "d" or none. In the first document a negative price turns V into R.
    EXPECT_EQ(contenuto("DDT2_20150331.txt"),
              QByteArray("000000012520150314C1        FUORI_M        12,50V2\r\n"
                         "000000012520150314C1        ART1           -3,00V2\r\n"
                         "000000012520150314C1        ART2         1234,56R2\r\n"
                         "000000000820150316C2        ART1            2,00R1\r\n"));
    EXPECT_EQ(contenuto("RESI_20150331.txt"),
              QByteArray("000000000720150315PV1       ART1            1,00R1\r\n"
                         "000000000920150331PV1       ART2            0,50R2\r\n"
                         "000000000920150331PV1       ART3            3,00R2\r\n"));
    EXPECT_EQ(marcati(), 4);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();

    // A second run leaves out what was exported, unless asked.
    EXPECT_EQ(esporta().Num_DDT_Clienti, 0);
    selezione.ancheEsportati = true;
    EXPECT_EQ(esporta().Num_DDT_Clienti, 2);
}

// With soloResi the filter works on rows, not on heads. The row priced 2 is left out, those with
// price zero or NULL are written, and all three documents are counted and marked, even the one
// without rows.
TEST_F(EsportazioneDdtTest, SoloResiSenzaRigheEAnnoDelPeriodo) {
    selezione.soloResi = true;
    testata(1, "1", "D", QDate(2015, 3, 2), "C1");
    riga(1, 1, "ART1", 1, 2.0);
    testata(2, "2", "D", QDate(2015, 3, 3), "C1");
    testata(3, "3", "D", QDate(2015, 3, 4), "C1");
    riga(3, 1, "ART1", 1, 0.0);
    riga(3, 2, "ART1", 1, QVariant());
    const ContatoriDdt n = esporta();
    EXPECT_EQ(n.Num_DDT_Clienti, 3);
    EXPECT_EQ(marcati(), 3);
    EXPECT_EQ(contenuto("DDT2_20150331.txt"),
              QByteArray("000000000320150304C1        ART1            1,00V2\r\n"
                         "000000000320150304C1        ART1            1,00V2\r\n"));
    // Created but empty, since a missing file would read as "<mancante>".
    EXPECT_EQ(contenuto("RESI_20150331.txt"), QByteArray());
}

// The first two documents both fall between the dates, but in the years 2015 and 2016, and one
// alone is exported: the year narrows the selection too. The third is a day past the end.
TEST_F(EsportazioneDdtTest, PeriodoACavalloDAnno) {
    selezione.Data_Da = "20151215";
    selezione.Data_A = "20160115";
    testata(1, "1", "D", QDate(2015, 12, 20), "C1");
    riga(1, 1, "ART1", 1, 2.0);
    testata(2, "2", "D", QDate(2016, 1, 10), "C1");
    riga(2, 1, "ART1", 1, 2.0);
    testata(3, "3", "D", QDate(2016, 1, 16), "C1");
    EXPECT_EQ(esporta().Num_DDT_Clienti, 1);
}

TEST_F(EsportazioneDdtTest, IntervalloDeiNumeri) {
    selezione.daNumero = "000001";
    selezione.aNumero = "000020";
    testata(1, "15", QVariant(), QDate(2015, 3, 2), "C1");
    testata(2, "1000015", QVariant(), QDate(2015, 3, 2), "C1");
    EXPECT_EQ(esporta().Num_DDT_Clienti, 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO WHERE flg_trasf = '1' AND "
                             "prg_movimento = 1"),
              1);
}

// One head is dated after the period and the other is of a type not exported. With no head
// selected, neither file is created.
TEST_F(EsportazioneDdtTest, NessunaTestataNessunFile) {
    testata(1, "1", "D", QDate(2015, 4, 2), "C1");
    testata(2, "2", "D", QDate(2015, 3, 2), "C1", "ALTRO");
    const ContatoriDdt n = esporta();
    EXPECT_EQ(n.Num_DDT_Clienti + n.Num_DDT_Resi, 0);
    EXPECT_FALSE(QFile::exists(percorso("DDT2_20150331.txt")));
    EXPECT_FALSE(QFile::exists(percorso("RESI_20150331.txt")));
}

TEST_F(EsportazioneDdtTest, RigheLetteInUnaSolaIstruzione) {
    for (int m = 1; m <= 4; ++m) {
        testata(m, QString::number(m), QVariant(), QDate(2015, 3, m), "C1");
        riga(m, 1, "ART1", 1, 2.0);
        riga(m, 2, "ART2", 3, 4.0);
    }
    // Needed because the second run has to take document 1 again after the first has marked it;
    // otherwise it would count three.
    selezione.ancheEsportati = true;
    selezione.daNumero = "000001";
    selezione.aNumero = "000001";
    // The statement counter keeps growing, so it is read just before each run and the cost is the
    // difference. Reading the rows head by head would add more than three statements.
    quint64 prima = azienda.istruzioniEseguite();
    ASSERT_EQ(esporta().Num_DDT_Clienti, 1);
    const quint64 perUna = azienda.istruzioniEseguite() - prima;
    selezione.aNumero = "000004";
    prima = azienda.istruzioniEseguite();
    ASSERT_EQ(esporta().Num_DDT_Clienti, 4);
    const quint64 perQuattro = azienda.istruzioniEseguite() - prima;
    // Only the mark of each further head adds a statement.
    EXPECT_EQ(perQuattro, perUna + 3);
    const QByteArray file = contenuto("DDT2_20150331.txt");
    // Four and not five: the second run replaced the file, which already held one ART1 row from
    // the first.
    EXPECT_EQ(file.count("ART1"), 4);
    EXPECT_EQ(file.count("ART2"), 4);
}

} // namespace
