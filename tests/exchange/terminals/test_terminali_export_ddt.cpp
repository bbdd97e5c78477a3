/*
 * Runs Genera_File_DDT() against a test database and compares the two files it writes, the
 * counters it fills, the messages shown and the flg_trasf marks left in VN_DOCUMENTO. The fixture
 * inserts heads, footers and rows, exports to a temporary folder and reads the results back. The
 * rule behind most of the tests is that file and mark agree: a document is written whole and
 * marked, or neither. Faults, a missing footer and a second workstation are brought in to see that
 * the rule holds and that a later run sends just what is left.
 */
#include "support/AmbienteHost.h"

#include "exchange/DiscoCheSiRiempie.h"
#include "exchange/SecondaEsportazione.h"
#include "exchange/terminals/EsportazioneDdt.h"
#include "hostdocs/IntervalloDocumenti.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>

namespace {

// The series is compared first, as case-sensitive text, and the number decides only when the
// series equals a bound's: B/1 lies between A/50 and C/1 although 1 is below 50. Numbers compare
// as integers, so "15" is within "000001" to "000020". A number that is empty or not an integer,
// in the document or as the upper bound, puts the document outside.
TEST(IntervalloNumeriTest, SerieComeTestoNumeriComeInteri) {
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

// Selects March 2015, type DT2 and PV1 as the customer whose documents go to the RESI file. Tests
// change selezione before calling esporta().
struct EsportazioneDdtTest : AmbienteHost {
    void SetUp() override {
        AmbienteHost::SetUp();
        ASSERT_TRUE(temp.isValid());
        selezione.Data_Da = "20150301";
        selezione.Data_A = "20150331";
        selezione.tipoDdt2 = "DT2";
        selezione.clienteResi = "PV1";
    }
    // A head of the period with its footer (flg_trasf "0") unless senzaPiede.
    void testata(int movimento, const QString& numero, const QVariant& serie, const QDate& data,
                 const QString& cliente, const QString& tipo = "DT2", bool senzaPiede = false) {
        // The same date fills dat_movimento and dat_doc, and its year fills num_esercizio, so a
        // head can't disagree with itself on the period. A null QVariant as serie stores NULL.
        esegui(azienda,
               "INSERT INTO MG_MOVMAGT (prg_movimento, num_esercizio, dat_movimento, dat_doc, "
               "cod_tipodoc, cod_clifor_c, des_num_doc, sig_serie_doc) VALUES (?, ?, ?, ?, ?, ?, "
               "?, ?)",
               {movimento, data.year(), data, data, tipo, cliente, numero, serie});
        // The export marks this row as sent; with senzaPiede there is nothing to mark.
        if (!senzaPiede)
            esegui(azienda, "INSERT INTO VN_DOCUMENTO (prg_movimento, flg_trasf) VALUES (?, '0')",
                   {movimento});
    }
    void riga(int movimento, int n, const QVariant& articolo, double quantita,
              const QVariant& prezzo) {
        // Articolo and prezzo may be null QVariants, stored as NULL; n serves as both row key and
        // row number.
        esegui(azienda,
               "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, cod_art, "
               "qta_merce, prz_merce) VALUES (?, ?, ?, ?, ?, ?)",
               {movimento, n, n, articolo, quantita, prezzo});
    }
    ContatoriDdt esporta(DiscoRecord* disco = nullptr) {
        // Counters start at zero on each call while the file names stay the same, so a later run
        // replaces the files of the one before.
        ContatoriDdt n;
        Genera_File_DDT(contesto(), selezione, percorso("DDT2_20150331.txt"),
                        percorso("RESI_20150331.txt"), n, {}, disco);
        return n;
    }
    QString percorso(const QString& nome) const { return temp.filePath(nome); }
    QByteArray contenuto(const QString& nome) const {
        // The placeholder keeps a file that can't be opened apart from one that exists and is
        // empty.
        QFile f(percorso(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mancante>");
    }
    int marcati() {
        return conta(azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO WHERE flg_trasf = '1'");
    }
    QList<int> documentiMarcati() {
        QList<int> prg;
        for (const QSqlRecord& r :
             azienda
                 .righe("SELECT prg_movimento FROM VN_DOCUMENTO WHERE flg_trasf = '1' ORDER BY "
                        "prg_movimento")
                 .valore)
            prg << r.value(0).toInt();
        return prg;
    }
    // Documents 1 to n of customer C1, series D, one a day from 01/03/2015, two rows each.
    void documenti(int n) {
        // Keep n at 31 or less: document 32 would fall on 1 April, outside the selection.
        for (int k = 1; k <= n; ++k) {
            testata(k, QString::number(k), "D", QDate(2015, 3, 1).addDays(k - 1), "C1");
            riga(k, 1, "ART1", 1, 2.0);
            riga(k, 2, "ART2", 3, 4.0);
        }
    }
    // The lines of documents dal to al as documenti() makes them.
    static QByteArray righeDi(int dal, int al) {
        QByteArray b;
        for (int k = dal; k <= al; ++k) {
            // Number in 10 digits, date in 8 and customer in 10 make 28 characters; article,
            // quantity and code add 22 and the line end 2. A line is therefore 52 bytes and a
            // document 104, sizes that other tests count on.
            const QByteArray testa =
                QByteArray::number(k).rightJustified(10, '0') +
                QDate(2015, 3, 1).addDays(k - 1).toString("yyyyMMdd").toLatin1() + "C1        ";
            b += testa + "ART1            1,00V2\r\n" + testa + "ART2            3,00V2\r\n";
        }
        return b;
    }

    QTemporaryDir temp;
    SelezioneDdt selezione;
};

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
    EXPECT_EQ(n.Num_DDT_Clienti, 2);
    EXPECT_EQ(n.Num_DDT_Resi, 2);
    // A NULL article is written as FUORI_M, and 1234.567 is cut to 1234,56, not rounded. The last
    // digit is 2 for series D and 1 for d or NULL. The letter is V for a DT2 document of an
    // ordinary customer, but R when the price is negative, the type is 030 or the customer is PV1.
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

// With soloResi the row priced 2.0 stays out of the file, while rows priced zero or NULL are
// written. Document 1 then writes nothing and document 2 has no rows, yet all three are counted
// and marked. The RESI file is created too, empty.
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
    EXPECT_EQ(contenuto("RESI_20150331.txt"), QByteArray());
}

// The first two heads lie inside the dates but in different years, which testata() also writes to
// num_esercizio, and only one is exported. The third falls a day after the end.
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
    // The NULL series matches the empty series of the bounds. These heads have no rows, and the
    // one in range is still counted and marked.
    testata(1, "15", QVariant(), QDate(2015, 3, 2), "C1");
    testata(2, "1000015", QVariant(), QDate(2015, 3, 2), "C1");
    EXPECT_EQ(esporta().Num_DDT_Clienti, 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO WHERE flg_trasf = '1' AND "
                             "prg_movimento = 1"),
              1);
}

TEST_F(EsportazioneDdtTest, NessunaTestataNessunFile) {
    testata(1, "1", "D", QDate(2015, 4, 2), "C1");
    testata(2, "2", "D", QDate(2015, 3, 2), "C1", "ALTRO");
    const ContatoriDdt n = esporta();
    EXPECT_EQ(n.Num_DDT_Clienti + n.Num_DDT_Resi, 0);
    // With no head selected neither file is created, not even an empty one. The first head is out
    // of the period and the second has a type that isn't exported.
    EXPECT_FALSE(QFile::exists(percorso("DDT2_20150331.txt")));
    EXPECT_FALSE(QFile::exists(percorso("RESI_20150331.txt")));
}

TEST_F(EsportazioneDdtTest, RigheLetteInUnaSolaIstruzione) {
    for (int m = 1; m <= 4; ++m) {
        testata(m, QString::number(m), QVariant(), QDate(2015, 3, m), "C1");
        riga(m, 1, "ART1", 1, 2.0);
        riga(m, 2, "ART2", 3, 4.0);
    }
    // The first run marks document 1, so without this the second run would skip it and count three
    // heads instead of four.
    selezione.ancheEsportati = true;
    selezione.daNumero = "000001";
    selezione.aNumero = "000001";
    quint64 prima = azienda.istruzioniEseguite();
    ASSERT_EQ(esporta().Num_DDT_Clienti, 1);
    const quint64 perUna = azienda.istruzioniEseguite() - prima;
    selezione.aNumero = "000004";
    prima = azienda.istruzioniEseguite();
    ASSERT_EQ(esporta().Num_DDT_Clienti, 4);
    // Rows read head by head would add a further statement for each of the three extra heads, six
    // in all instead of three.
    const quint64 perQuattro = azienda.istruzioniEseguite() - prima;
    // Only the mark of each further head adds a statement.
    EXPECT_EQ(perQuattro, perUna + 3);
    const QByteArray file = contenuto("DDT2_20150331.txt");
    EXPECT_EQ(file.count("ART1"), 4);
    EXPECT_EQ(file.count("ART2"), 4);
}

// A write that fails or a mark the database fails in the fourth of eight documents.
TEST_F(EsportazioneDdtTest, GuastoAlQuartoLasciaScrittiEMarcatiIPrimiTre) {
    documenti(8);
    enum class Guasto { Scrittura, Rifiuto };
    const struct {
        Guasto guasto;
        QString motivo; // what the message tells besides the document
    } casi[] = {
        {Guasto::Scrittura, percorso("DDT2_20150331.txt")},
        {Guasto::Rifiuto, "contrassegno rifiutato"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.motivo.toStdString());
        // Clears the marks of the previous case, so that each fault meets eight unsent documents.
        esegui(azienda, "UPDATE VN_DOCUMENTO SET flg_trasf = '0'");
        std::unique_ptr<DiscoRecord> disco;
        // Three documents take 312 bytes. The 70 more hold the fourth's first line of 52 bytes but
        // not its second, so the write fails halfway through a document and the part already
        // written has to be taken back. In the other case disco stays null and the trigger refuses
        // the mark of document 4.
        if (caso.guasto == Guasto::Scrittura)
            disco =
                std::make_unique<DiscoCheSiRiempie>("DDT2_20150331.txt", righeDi(1, 3).size() + 70);
        else
            esegui(azienda, "CREATE TRIGGER rifiuta_quarto BEFORE UPDATE OF flg_trasf ON "
                            "VN_DOCUMENTO WHEN NEW.prg_movimento = 4 BEGIN SELECT RAISE(ABORT, "
                            "'contrassegno rifiutato'); END");
        dialoghi.svuota();
        const ContatoriDdt n = esporta(disco.get());
        EXPECT_TRUE(n.interrotta);
        EXPECT_EQ(n.Num_DDT_Clienti, 3);
        ASSERT_EQ(dialoghi.voci().size(), 1) << dialoghi.testi().join(" / ").toStdString();
        const QString testo = dialoghi.voci()[0].testo;
        EXPECT_EQ(dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
        EXPECT_TRUE(testo.contains("il documento n. 4/D del 04/03/2015")) << testo.toStdString();
        EXPECT_TRUE(testo.contains(caso.motivo)) << testo.toStdString();
        // Written and marked agree: the first three whole, nothing of the fourth.
        EXPECT_EQ(contenuto("DDT2_20150331.txt"), righeDi(1, 3));
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(documentiMarcati(), (QList<int>{1, 2, 3}));

        // After the fault the next run sends the rest, once.
        if (caso.guasto == Guasto::Rifiuto)
            esegui(azienda, "DROP TRIGGER rifiuta_quarto");
        dialoghi.svuota();
        const ContatoriDdt dopo = esporta();
        EXPECT_FALSE(dopo.interrotta);
        EXPECT_EQ(dopo.Num_DDT_Clienti, 5);
        EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
        // The new file replaces the first one, so it holds documents 4 to 8 alone.
        EXPECT_EQ(contenuto("DDT2_20150331.txt"), righeDi(4, 8));
        EXPECT_EQ(documentiMarcati(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
}

// A DDT without its footer row among 100 (of one block): reported under the mark's routine,
// left out of the file and unmarked; the run goes on and sends the other 99 once. Once its
// footer is there, the next run sends it alone.
TEST_F(EsportazioneDdtTest, UnDdtSenzaPiedeFraCentoERiportatoEGliAltriEsportati) {
    constexpr int kQuanti = 100;
    constexpr int kSenzaPiede = 37;
    {
        const SqlServerDiProva::DellaProva dellaProva;
        Transazione t(azienda);
        for (int k = 1; k <= kQuanti; ++k) {
            // The remainder keeps the dates within 1-28 March, inside the period: document 37 gets
            // (37 - 1) % 28 = 8 days after the 1st, the 09/03/2015 expected in the message.
            testata(k, QString::number(k), "D", QDate(2015, 3, 1).addDays((k - 1) % 28), "C1",
                    "DT2", k == kSenzaPiede);
            riga(k, 1, "ART1", 1, 2.0);
            riga(k, 2, "ART2", 3, 4.0);
        }
        ASSERT_FALSE(t.conferma());
    }
    const ContatoriDdt n = esporta();
    // A missing footer doesn't stop the run, unlike a mark the database refuses; it is counted in
    // nonMarcati instead.
    EXPECT_FALSE(n.interrotta);
    EXPECT_EQ(n.Num_DDT_Clienti, kQuanti - 1);
    EXPECT_EQ(n.nonMarcati, 1);
    ASSERT_EQ(dialoghi.voci().size(), 1) << dialoghi.testi().join(" / ").toStdString();
    EXPECT_TRUE(unErroreDi("Scrive_VN_DOCUMENTO"));
    const QString testo = dialoghi.voci()[0].testo;
    EXPECT_TRUE(testo.contains("Riga di VN_DOCUMENTO mancante")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("il documento n. 37/D del 09/03/2015")) << testo.toStdString();
    QList<int> attesi;
    for (int k = 1; k <= kQuanti; ++k)
        if (k != kSenzaPiede)
            attesi << k;
    EXPECT_EQ(documentiMarcati(), attesi);
    // Each of the 99 whole in the file, once; nothing of the 37th.
    const QByteArray file = contenuto("DDT2_20150331.txt");
    EXPECT_EQ(file.size(), (kQuanti - 1) * 2 * 52);
    for (int k = 1; k <= kQuanti; ++k) {
        const QByteArray numero = QByteArray::number(k).rightJustified(10, '0');
        // Searching with the line feed in front counts the number only at the start of a line. The
        // file's first line has none before it, hence the startsWith(): document 1 gives one match
        // each way, two in all.
        EXPECT_EQ(file.count("\n" + numero) + (file.startsWith(numero) ? 1 : 0),
                  k == kSenzaPiede ? 0 : 2)
            << k;
    }

    esegui(azienda, "INSERT INTO VN_DOCUMENTO (prg_movimento, flg_trasf) VALUES (?, '0')",
           {kSenzaPiede});
    dialoghi.svuota();
    const ContatoriDdt dopo = esporta();
    EXPECT_EQ(dopo.Num_DDT_Clienti, 1);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    const QByteArray testa =
        QByteArray::number(kSenzaPiede).rightJustified(10, '0') + "20150309C1        ";
    EXPECT_EQ(contenuto("DDT2_20150331.txt"),
              testa + "ART1            1,00V2\r\n" + testa + "ART2            3,00V2\r\n");
    EXPECT_EQ(marcati(), kQuanti);
}

// Another workstation marks the second document while this run is on the first: the run
// leaves the second out and counts it.
TEST_F(EsportazioneDdtTest, UnDocumentoPresoNelFrattempoESaltatoEContato) {
    documenti(3);
    ContatoriDdt n;
    // The callback runs during the export, after the heads were selected, so document 2 is taken
    // between selection and mark. Repeating the update on later calls changes nothing.
    Genera_File_DDT(contesto(), selezione, percorso("DDT2_20150331.txt"),
                    percorso("RESI_20150331.txt"), n, [&](const QString&) {
                        eseguiDaAltraPostazione("QAZI001",
                                                "UPDATE VN_DOCUMENTO SET flg_trasf = 1 WHERE "
                                                "prg_movimento = 2");
                    });
    EXPECT_EQ(n.Num_DDT_Clienti, 2);
    EXPECT_EQ(n.giaEsportati, 1);
    EXPECT_FALSE(n.interrotta);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(contenuto("DDT2_20150331.txt"), righeDi(1, 1) + righeDi(3, 3));
    EXPECT_EQ(documentiMarcati(), (QList<int>{1, 2, 3}));
}

TEST_F(EsportazioneDdtTest, DuePostazioniInsiemeOgniDocumentoInUnSoloFile) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    constexpr int kQuanti = 150;
    constexpr int kRighe = 3;
    for (int k = 1; k <= kQuanti; ++k) {
        testata(k, QString::number(k), "D", QDate(2015, 3, 1).addDays((k - 1) % 28), "C1");
        for (int r = 1; r <= kRighe; ++r)
            riga(k, r, "ART1", r, 2.0);
    }
    QTemporaryDir altra;
    QProcess seconda;
    // Started before this process exports, so that the two runs can overlap on the same heads. The
    // other writes into its own folder, which keeps the files apart.
    avviaSecondaEsportazione(seconda,
                             QCoreApplication::applicationDirPath() + "/../esportazione_worker",
                             server(), "ddt", "QAZI001", altra.path());
    const ContatoriDdt n = esporta();
    // Wait for the other run to end before its file is read and the marks are counted.
    attendiSecondaEsportazione(seconda);
    EXPECT_FALSE(n.interrotta);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();

    // Each document's lines in one file only, by its number.
    QMap<QByteArray, QList<int>> righe; // number: lines in this file, in the other
    int postazione = 0;
    for (const QString& file :
         {percorso("DDT2_20150331.txt"), QDir(altra.path()).filePath("DDT2_20150331.txt")}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QByteArray& linea : f.readAll().split('\n')) {
            // The text ends with a line feed, so the last piece of the split is empty.
            if (linea.isEmpty())
                continue;
            // A number seen for the first time gets an empty list, which resize() fills with two
            // zeros; later it changes nothing.
            QList<int>& quante = righe[linea.left(10)];
            quante.resize(2);
            ++quante[postazione];
        }
        ++postazione;
    }
    EXPECT_EQ(righe.size(), kQuanti);
    // How many documents each side gets depends on timing, so just the split is checked: three
    // lines in one file and none in the other. A document sent twice or divided between the files
    // fails here.
    for (auto it = righe.cbegin(); it != righe.cend(); ++it)
        EXPECT_TRUE(it.value() == (QList<int>{kRighe, 0}) || it.value() == (QList<int>{0, kRighe}))
            << it.key().toStdString();
    EXPECT_EQ(marcati(), kQuanti);
}

} // namespace
