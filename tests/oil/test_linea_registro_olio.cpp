/*
 * Runs the scans of the oil register over a small set of movements and compares the lines, totals
 * and marks they produce. A scan receives the run's state, a filter and a consumer: the consumer
 * collects the printed entries, while totals, counters and pending changes gather in the state.
 * Later fixtures replace the movements to cover unloads paired with loads and movements linked
 * through the head note, and some tests call the line builder directly to make its reads fail. The
 * last tests check the split of a joined record into row and head. State, filter and consumer
 * belong to one run, so a second run in a test needs new or emptied ones.
 */
#include "ConsumatoreRegistrazioneOlio.h"
#include "RegistroOlioDiProva.h"

#include "oil/SelettoriLettureOlio.h"
#include "oil/register/FiltroRegistroOlio.h"
#include "oil/register/ScansioniRegistroOlio.h"

#include <QSqlField>

#include <algorithm>

namespace {

// Pads to the width and cuts what is longer, then closes the column: "abc" at width 5 gives "abc
// |". The cut keeps the later columns in place when a name is too long.
QString colonna(const QString& testo, int larghezza) {
    return testo.leftJustified(larghezza, u' ', true) + u'|';
}

// The second line of an entry: its columns 00 to 04 and 06 as given, blanks up
// to column 05.
QString secondaRiga(const QString& inizio, const QString& colonna05, const QString& colonna12) {
    // The blanks are 10, 9, 10, 10 and 11 wide, the widths of the same columns in the first line,
    // so the bars of the two lines stand one under the other.
    return inizio + QString(10, u' ') + u'|' + QString(9, u' ') + u'|' + QString(10, u' ') + u'|' +
           QString(10, u' ') + u'|' + QString(11, u' ') + u'|' + colonna(colonna05, 39) +
           colonna(colonna12, 45);
}

class LineaRegistroOlioTest : public RegistroOlioDiProva {
protected:
    // Uses the filter and the consumer of the fixture, so entries of a second scan are added to
    // those of the first. Order 1 takes the scan by date; other values take the one by date and
    // time.
    Olio::EsitoScansioneOlio scansione(Olio::StatoRegistroOlio& stato) {
        auto s = servizi();
        return stato.Tipo_Ordinamento == 1
                   ? Olio::Esamina_MG_MOVMAGR(stato, s, filtro, consumatore)
                   : Olio::Esamina_x_DATA_ORA(stato, s, filtro, consumatore);
    }

    // Column k (0-based, in layout order) of a line.
    static QString colonnaDi(const QString& linea, int k) { return linea.split(u'|').value(k); }

    const QString ditta = colonna(QStringLiteral("FRANTOIO ROSSI"), 39) +
                          colonna(QStringLiteral("ITA01-Extra vergine italiano"), 45);
    // Two lines for each of the three movements, the second of each pair at an odd index. The
    // balance starts from the stored 1000: + 200 = 1.200, - 50 = 1.150, + 91,6 = 1.241,6.
    const QStringList attese{
        QStringLiteral("     1|03/03/2025|15        |03/03/2025|C0  |Extra "
                       "Verg|S1        |01 "
                       "Italia|   200,000|          |  1.200,000|") +
            ditta,
        secondaRiga(QStringLiteral(" 08:30|         1|          |          |KG  |Sfuso     |"),
                    QStringLiteral("RSSMRA70A01H501X-Acquisto Olio"),
                    QStringLiteral("OLIOSF-Olio extra vergine sfuso")),
        QStringLiteral("     2|05/03/2025|27/A      |05/03/2025|S1  |Extra "
                       "Verg|S1        |01 "
                       "Italia|          |    50,000|  1.150,000|") +
            colonna(QStringLiteral("OLEARIA IBERICA SL"), 39) +
            colonna(QStringLiteral("ITA01-Extra vergine italiano"), 45),
        secondaRiga(QStringLiteral(" 10:00|         1|          |          |KG  |Sfuso     |"),
                    QStringLiteral("-Vendita Olio"),
                    QStringLiteral("OLIOSF-Olio extra vergine sfuso")),
        QStringLiteral("     3|07/03/2025|16        |07/03/2025|C0  |Extra "
                       "Verg|S1        |01 "
                       "Italia|    91,600|          |  1.241,600|") +
            ditta,
        secondaRiga(QStringLiteral(" 09:15|         1|          |          |KG  |Sfuso     |"),
                    QStringLiteral("RSSMRA70A01H501X-Acquisto Olio"),
                    QStringLiteral("OLIOLT-Olio extra vergine sfuso")),
    };

    Olio::FiltroRegistroOlio filtro;
    ConsumatoreRegistrazioneOlio consumatore;
};

// A trial run prints and counts but leaves nothing behind: no pending change in the state, no mark
// on the rows, no log and no dialog.
TEST_F(LineaRegistroOlioTest, TrialRunByDateAndTimeGivesTheRegisterLines) {
    Olio::StatoRegistroOlio stato = statoFinestra();
    ASSERT_FALSE(scansione(stato).fallimento);
    EXPECT_EQ(consumatore.linee(), attese);
    // The thirteen columns add up to 184 characters, and the thirteen bars make it 197.
    EXPECT_EQ(attese.first().size(), 197);
    EXPECT_EQ(stato.PMovMag, 3);
    EXPECT_EQ(stato.UltimaData, "20250307");
    EXPECT_TRUE(stato.cambiamenti.vuoto());
    // The three rows still carry fifteen zeros, the mark of a row not printed yet.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR WHERE des_campo_libero6 = ?",
                    {QString(15, u'0')}),
              3);
    EXPECT_TRUE(log.righe.isEmpty());
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(LineaRegistroOlioTest, ScanByDateGivesTheSameRowsWithoutTheTime) {
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Tipo_Ordinamento = 1;
    ASSERT_FALSE(scansione(stato).fallimento);
    QStringList senzaOra = attese;
    // Visits the second lines, at odd indexes, and blanks their first six characters, " 08:30" for
    // example. The rest has to be identical in both orders.
    for (int k = 1; k < senzaOra.size(); k += 2)
        senzaOra[k].replace(0, 6, QString(6, u' '));
    EXPECT_EQ(consumatore.linee(), senzaOra);
}

// A final run keeps its changes in the state for a later step. The scan itself must leave the
// database untouched, so a print that stops halfway has marked nothing.
TEST_F(LineaRegistroOlioTest, FinalRunRecordsTheMarksAndTotalsWithoutWriting) {
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = Olio::kElaborazioneDefinitiva;
    ASSERT_FALSE(scansione(stato).fallimento);
    EXPECT_EQ(consumatore.linee(), attese);
    const QString marcato = QStringLiteral("000000010000000");
    for (qint32 prg : {101, 102, 103}) {
        // A pending mark is found by movement number and row number together; each movement here
        // has the single row 1.
        const auto m = stato.cambiamenti.statoStampato({prg, 1});
        ASSERT_TRUE(m.has_value()) << prg;
        EXPECT_EQ(m->testo(), marcato);
    }
    EXPECT_EQ(stato.cambiamenti.stampati().size(), 3u);
    // No row in the table has the new mark yet: it exists in the state alone.
    EXPECT_EQ(
        conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR WHERE des_campo_libero6 = ?", {marcato}),
        0);
    using T = Olio::TabellaTotaliOlio;
    const int colonna000 = stato.totali.colonnaDi("000");
    // The sum of 200 and 91,6 has no exact binary form, hence the tolerance; the 50 of the only
    // unload does.
    EXPECT_NEAR(stato.totali.valore(T::Tot_Car_Sfuso, colonna000, 1), 291.6, 1e-9);
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Sca_Sfuso, colonna000, 1), 50);
}

// One stored year and one movement are left, so the balance can be followed by hand: 300 carried
// over from 2024 plus the 20 of movement 101 gives 320.
TEST_F(LineaRegistroOlioTest, BalanceStartsFromThePreviousYearWhenTheStockYearIsNew) {
    // Removes the totals of the current year too, which leaves 2024 as the only source of the
    // opening balance.
    esegui(azienda, "DELETE FROM XX_PRO_CATOLIO");
    esegui(azienda, "INSERT INTO XX_PRO_CATOLIO (cod_cat, cod_dep, num_esercizio, "
                    "qta_carichi_sfuso, qta_scarichi_sfuso, qta_carichi_confe, "
                    "qta_scarichi_confe, qta_sfridi_sfuso, qta_sfridi_confe, qta_carichi_olive, "
                    "qta_scarichi_olive) VALUES ('ITA01', '000', 2024, 300, 0, 0, 0, 0, 0, 0, 0)");
    esegui(azienda, "DELETE FROM MG_MOVMAGR WHERE prg_movimento <> 101");
    esegui(azienda, "UPDATE MG_MOVMAGR SET Qta_Merce = 20 WHERE prg_movimento = 101");
    Olio::StatoRegistroOlio stato = statoFinestra();
    // "N" marks the stock year as new. It is what makes the balance count the year before as well.
    stato.Stato_Es_Mag = QStringLiteral("N");
    ASSERT_FALSE(scansione(stato).fallimento);
    ASSERT_EQ(consumatore.voci.size(), 1u);
    EXPECT_EQ(colonnaDi(consumatore.voci[0].righe.Riga1, 10), "    320,000");
}

// Covers a reprint in which one row is already in the stored totals. Counting it again would count
// its 200 twice, so the row leaves the balance alone.
TEST_F(LineaRegistroOlioTest, RowPrintedInFinalShowsItsQuantityButNoBalanceInAReprint) {
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000010000000' "
                    "WHERE prg_movimento = 101");
    Olio::StatoRegistroOlio stato = statoFinestra();
    // The reprint flag lets the marked row through. The next balance is then 1000 - 50 = 950,
    // where a first print gives 1.150.
    stato.RiStampa = 1;
    ASSERT_FALSE(scansione(stato).fallimento);
    ASSERT_EQ(consumatore.voci.size(), 3u);
    const QString& prima = consumatore.voci[0].righe.Riga1;
    EXPECT_EQ(colonnaDi(prima, 8), "   200,000");
    EXPECT_EQ(colonnaDi(prima, 10), QString(11, u' '));
    // The next row's balance holds only its own quantity beside the stored 1000.
    EXPECT_EQ(colonnaDi(consumatore.voci[1].righe.Riga1, 10), "    950,000");
}

// Both document types are listed as losses, but the cause decides: the unload goes to the waste
// column, and the load is printed with neither quantity.
TEST_F(LineaRegistroOlioTest, LossDocumentsGoToWasteOnlyWithAnUnloadCause) {
    tipoDocumento("PES", "Perdita olio", "SCA", "S1");
    tipoDocumento("PEC", "Perdita a carico", "CAR", "C0");
    testata(180, "PES", "2025-03-08", "08:00", "F", "000100", "60", "", "SCA");
    rigaArticolo(180, 1, "OLIOSF", 5, "KG", "SCA");
    testata(181, "PEC", "2025-03-08", "09:00", "F", "000100", "61", "", "CAR");
    rigaArticolo(181, 1, "OLIOSF", 7, "KG", "CAR");
    Olio::StatoRegistroOlio stato = statoFinestra();
    // The list has four places; the unused ones stay empty strings.
    stato.Tp_Doc_Perdite = {"PES", "PEC", "", ""};
    ASSERT_FALSE(scansione(stato).fallimento);
    ASSERT_EQ(consumatore.voci.size(), 5u);
    const QString& perdita = consumatore.voci[3].righe.Riga1;
    EXPECT_EQ(colonnaDi(perdita, 8), QString(10, u' '));
    EXPECT_EQ(colonnaDi(perdita, 9), "     5,000");
    // The loss still lowers the balance: 1.241,6 - 5 = 1.236,6.
    EXPECT_EQ(colonnaDi(perdita, 10), "  1.236,600");
    const QString& carico = consumatore.voci[4].righe.Riga1;
    EXPECT_EQ(colonnaDi(carico, 8), QString(10, u' '));
    EXPECT_EQ(colonnaDi(carico, 9), QString(10, u' '));
    using T = Olio::TabellaTotaliOlio;
    const int c = stato.totali.colonnaDi("000");
    // The 5 is added to the waste total and not to the unloads, which stay at the 50 of the
    // fixture's own movement.
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Sfr_Sfuso, c, 1), 5);
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Sca_Sfuso, c, 1), 50);
}

// The excluded document is dated 04/03, between the first and the second movement, so the test
// also shows that the numbering goes on across it without a gap.
TEST_F(LineaRegistroOlioTest, RowsAreNumberedAfterTheLastPrintAndExcludedRowsTakeNoNumber) {
    tipoDocumento("ACE", "Acquisto escluso", "CAR", "C0");
    testata(190, "ACE", "2025-03-04", "08:00", "F", "000100", "70", "", "CAR");
    rigaArticolo(190, 1, "OLIOSF", 1, "KG", "CAR");
    Olio::StatoRegistroOlio stato = statoFinestra();
    // The last row number already printed; the first new row takes 251.
    stato.UltRiga = 250;
    stato.Genera_File_UpLoad = true;
    // The type is excluded from the upload. The option above is set with it, as the exclusion
    // concerns the upload files.
    stato.Tp_Doc_No_UpLoad = {"ACE", "", "", "", "", ""};
    ASSERT_FALSE(scansione(stato).fallimento);
    QStringList numeri;
    for (const auto& voce : consumatore.voci)
        numeri << colonnaDi(voce.righe.Riga1, 0);
    EXPECT_EQ(numeri, QStringList({"   251", "   (*)", "   252", "   253"}));
    // Counts the numbered rows only. The excluded one is in the counter that follows, so the two
    // add up to the four entries.
    EXPECT_EQ(stato.PMovMag, 3);
    EXPECT_EQ(stato.Ok_Mov_No_UpLoad, 1);
}

} // namespace

namespace {

// Adds olives, packaged oil and the documents of milling and packaging, for the rules that join an
// unload and a load into one entry.
class AbbinamentoLineaOlioTest : public LineaRegistroOlioTest {
protected:
    // The movements of the base fixture are removed, so every printed entry comes from the test.
    // The last argument of "CFZ" links it to "061", the unload expected right after a packaging
    // load.
    void SetUp() override {
        LineaRegistroOlioTest::SetUp();
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        articolo("OLIVE1", "Olive", "KG", "OLI", "OLV", "ITA01");
        articolo("OLIOCF", "Olio confezionato", "LT", "OLI", "CON", "ITA01");
        tipoDocumento("SCM", "Scarico molitura", "SCA", QString());
        tipoDocumento("MOL", "Carico da molitura", "CAR", "C9");
        tipoDocumento("CFZ", "Confezionamento", "CAR", "L", "061");
        tipoDocumento("061", "Scarico distinta", "SCA", QString());
    }

    // A final run is used because marks are recorded only there, and these tests look at which
    // rows get one.
    Olio::StatoRegistroOlio definitiva() {
        Olio::StatoRegistroOlio stato = statoFinestra();
        stato.Tstampa = Olio::kElaborazioneDefinitiva;
        return stato;
    }

    // True only when a change was recorded for the row and the character at the run's own position
    // is '1'. A row with no recorded change counts as not marked.
    bool marcata(const Olio::StatoRegistroOlio& stato, qint32 prg, qint16 riga = 1) {
        const auto m = stato.cambiamenti.statoStampato({prg, riga});
        return m && m->carattere(stato.PosInd) == u'1';
    }
};

// Two unloads of olives come before one milling load. The load pairs with the nearer one, movement
// 112, and the earlier 110 is given up with a line in the log.
TEST_F(AbbinamentoLineaOlioTest, AMillingUnloadReplacedByAnotherIsReportedAndLeftUnmarked) {
    // The hours set the order of the scan: 08:00 waits for a load, 08:30 takes its place, and
    // 09:00 is the load that closes the pair.
    testata(110, "SCM", "2025-03-04", "08:00", "F", "000100", "7", "", "SCA");
    rigaArticolo(110, 1, "OLIVE1", 500, "KG", "SCA");
    testata(112, "SCM", "2025-03-04", "08:30", "F", "000100", "8", "", "SCA");
    rigaArticolo(112, 1, "OLIVE1", 300, "KG", "SCA");
    testata(111, "MOL", "2025-03-04", "09:00", "F", "000100", "9", "", "CAR");
    rigaArticolo(111, 1, "OLIOSF", 100, "KG", "CAR");
    Olio::StatoRegistroOlio stato = definitiva();
    ASSERT_FALSE(scansione(stato).fallimento);
    ASSERT_EQ(consumatore.voci.size(), 1u);
    // The pair is a single entry, with the 300 KG of the second unload in the unload column.
    EXPECT_EQ(colonnaDi(consumatore.voci[0].righe.Riga1, 9), "   300,000");
    EXPECT_EQ(log.righe,
              QStringList({"****Il movimento di <scarico> doc.n.7 del 04/03/2025 relativo "
                           "all'articolo <OLIVE1>, Tipo Doc.<SCM>, Quantità:<500>,(id Testata "
                           "110), è stato <scartato> perchè non collegato a nessuna operazione di "
                           "<carico>. Controllare"}));
    EXPECT_EQ(stato.Ok_Errori, 1);
    // The row that was given up must stay unmarked, because it was not printed. Both rows of the
    // pair are marked through their one entry.
    EXPECT_FALSE(marcata(stato, 110));
    EXPECT_TRUE(marcata(stato, 112));
    EXPECT_TRUE(marcata(stato, 111));
}

// A packaging load expects its bulk unload as the next document. Both ways of missing it are
// tried, and in each the load is printed alone after one warning.
TEST_F(AbbinamentoLineaOlioTest, PackagingLoadWithoutItsUnloadWarnsAndPrintsAlone) {
    const QString inizio =
        QStringLiteral(" Articolo <OLIOCF>. Doc.n. 9 del 04/03/2025 Tipo Doc CFZ") + kACapo;
    // The type and the article of the document that follows the load, and the full warning it must
    // cause.
    struct Caso {
        const char* nome;
        QString tipoSuccessivo;
        QString articoloSuccessivo;
        QString avviso;
    };
    // First the next document is of a type not linked to the load. Then it is of the linked type
    // "061" but moves the packaged article again, so no bulk row is found in it.
    const Caso casi[] = {
        {"another type", "ACO", "OLIOSF",
         inizio +
             "Attenzione !!!.L'articolo in esame non ha la  scrittura di Scarico dello Sfuso "
             "sequenziale al Carico." +
             kACapo +
             "Si consiglia di individuare le due operazioni coinvolte, rimuoverle e ripetere "
             "l'operazione di carico/scarico nella stessa data."},
        {"no bulk row", "061", "OLIOCF",
         inizio + "Attenzione !!!.L'articolo in esame non ha <l'articolo dello Sfuso> "
                  "all'interno del Tipo documento <061> collegato. Controllare."},
    };
    for (const Caso& caso : casi) {
        // Heads and rows are both removed, because each case inserts movements 120 and 121 again.
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        esegui(azienda, "DELETE FROM MG_MOVMAGT");
        testata(120, "CFZ", "2025-03-04", "08:00", "F", "000100", "9", "", "CAR");
        rigaArticolo(120, 1, "OLIOCF", 1000, "LT", "CAR");
        testata(121, caso.tipoSuccessivo, "2025-03-05", "08:00", "F", "000100", "10", "", "SCA");
        rigaArticolo(121, 1, caso.articoloSuccessivo, 10, "KG", "SCA");
        // A run of its own: the filter keeps what it read for one run.
        filtro = Olio::FiltroRegistroOlio();
        consumatore.voci.clear();
        dialoghi.svuota();
        Olio::StatoRegistroOlio stato = definitiva();
        ASSERT_FALSE(scansione(stato).fallimento);
        ASSERT_FALSE(consumatore.voci.empty()) << caso.nome;
        // No unload was joined to the load, so its unload column is blank.
        EXPECT_EQ(colonnaDi(consumatore.voci[0].righe.Riga1, 9), QString(10, u' ')) << caso.nome;
        // Stops before first() would be called on an empty list.
        ASSERT_FALSE(dialoghi.voci().isEmpty()) << caso.nome;
        EXPECT_EQ(dialoghi.voci().first().testo, caso.avviso) << caso.nome;
        EXPECT_EQ(dialoghi.voci().first().icona, Dialoghi::Icona::Avviso) << caso.nome;
        if (caso.tipoSuccessivo == u"061") {
            EXPECT_FALSE(marcata(stato, 121))
                << "an unload row printed with no load stays unmarked";
        }
    }
}

} // namespace

namespace {

// Loads of processed olives (T0A, T0B) and a B3 load, each naming in its head the movements
// whose row 1 it shows: 201 (30 KG in vessel S9), 202 (20 KG) and 203 (70 KG of olives), all
// of February, outside the period.
class CollegatiLineaOlioTest : public LineaRegistroOlioTest {
protected:
    // All base movements go, so the only entries in the period are 210, 211 and 212. The movements
    // they name are dated in February and can be reached only through the head note.
    void SetUp() override {
        LineaRegistroOlioTest::SetUp();
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        esegui(azienda, "DELETE FROM MG_MOVMAGT");
        articolo("OLIVE1", "Olive", "KG", "OLI", "OLV", "ITA01");
        for (const char* tipo : {"T0A", "T0B", "B3"})
            tipoDocumento(tipo, QStringLiteral("Lavorazione %1").arg(tipo), "CAR", QString());
        testata(201, "ACO", "2025-02-10", "08:00", "F", "000100", "1", "", "CAR");
        rigaArticolo(201, 1, "OLIOSF", 30, "KG", "CAR", "000", QString(15, u'0'), "S9");
        testata(202, "ACO", "2025-02-11", "08:00", "F", "000100", "2", "", "CAR");
        rigaArticolo(202, 1, "OLIOSF", 20, "KG", "CAR");
        testata(203, "ACO", "2025-02-12", "08:00", "F", "000100", "3", "", "CAR");
        rigaArticolo(203, 1, "OLIVE1", 70, "KG", "CAR");
        // The note holds the linked numbers as groups of seven digits: "00002010000202" is 0000201
        // and 0000202, that is movements 201 and 202.
        testata(210, "T0A", "2025-03-04", "08:00", "C", "000200", "10", "", "CAR", "000",
                "00002010000202");
        rigaArticolo(210, 1, "OLIVE1", 100, "KG", "CAR");
        testata(211, "T0B", "2025-03-05", "08:00", "C", "000200", "11", "", "CAR", "000",
                "0000201");
        // The vessel is Null here, so the one shown for this row has to come from linked movement
        // 201.
        rigaArticolo(211, 1, "OLIVE1", 60, "KG", "CAR", "000", QString(15, u'0'), QVariant());
        testata(212, "B3", "2025-03-06", "08:00", "C", "000200", "12", "", "CAR", "000", "0000203");
        rigaArticolo(212, 1, "OLIOSF", 25, "KG", "CAR");
    }

    // The row of movement 210, split as the scan splits it.
    Olio::MovimentoOlio rigaDelMovimento210() {
        // Returning false from the callback stops after the first row. With no match the returned
        // row would be empty.
        Olio::MovimentoOlio riga;
        EXPECT_TRUE(azienda
                        .scorri(QStringLiteral("SELECT ") + Olio::selezioneMovimentoOlio() +
                                    " FROM MG_MOVMAGT T JOIN MG_MOVMAGR R ON R.prg_movimento = "
                                    "T.prg_movimento WHERE T.prg_movimento = 210",
                                {},
                                [&](const QSqlRecord& r) {
                                    riga = divisore_.dividi(r);
                                    return false;
                                })
                        .ok());
        return riga;
    }

    // The lines of movement 210 in a print of its type, built once the table has gone.
    Olio::RigheRegistroOlio righeDel210Senza(Olio::StatoRegistroOlio& stato, const char* tabella) {
        // The row is read while the table still has its name. The rename comes afterwards, so that
        // the failing read is one the line builder makes itself.
        const Olio::MovimentoOlio riga = rigaDelMovimento210();
        esegui(azienda, QStringLiteral("ALTER TABLE %1 RENAME TO %1_ALTRA").arg(tabella));
        // The builder is called without a scan, so the values a scan would pass along with the row
        // are filled in by hand.
        Olio::ValoriScansioneOlio valori;
        valori.St = 3;
        valori.Tp_Doc = QStringLiteral("T0A");
        auto s = servizi();
        return Olio::LineaRegistroOlio().Prepara_Riga_Olio(stato, s, riga, valori);
    }

private:
    Olio::DivisoreMovimentoOlio divisore_;
};

// Follows each linked quantity to its column and its total. For "T0A" the olives are loaded and
// unloaded on the first line, while the second loads the 20 KG of 202 and unloads the 30 KG of
// 201.
TEST_F(CollegatiLineaOlioTest, LinkedMovementsShowAndTotalTheirRowOne) {
    Olio::StatoRegistroOlio stato = statoFinestra();
    ASSERT_FALSE(scansione(stato).fallimento);
    ASSERT_EQ(consumatore.voci.size(), 3u);
    const auto& t0a = consumatore.voci[0].righe;
    EXPECT_EQ(colonnaDi(t0a.Riga1, 8), "   100,000");
    EXPECT_EQ(colonnaDi(t0a.Riga2, 8), "    20,000");
    EXPECT_EQ(colonnaDi(t0a.Riga1, 9), "   100,000");
    EXPECT_EQ(colonnaDi(t0a.Riga2, 9), "    30,000");
    EXPECT_EQ(colonnaDi(t0a.Riga2, 5), "Olive/Olio");
    // The second line carries the balance of the bulk oil: 1000 + 20 - 30 = 990.
    EXPECT_EQ(colonnaDi(t0a.Riga2, 10), "    990,000");

    const auto& t0b = consumatore.voci[1].righe;
    // Taken from row 1 of movement 201, as this row has no vessel of its own.
    EXPECT_EQ(colonnaDi(t0b.Riga1, 6).trimmed(), "S9");
    EXPECT_EQ(colonnaDi(t0b.Riga2, 8), "    30,000");
    EXPECT_EQ(colonnaDi(t0b.Riga1, 9), "    60,000");
    // With a single linked movement the oil is loaded and nothing is unloaded on the second line.
    EXPECT_EQ(colonnaDi(t0b.Riga2, 9), QString(10, u' '));

    const auto& b3 = consumatore.voci[2].righe;
    EXPECT_EQ(colonnaDi(b3.Riga1, 8), "    25,000");
    EXPECT_EQ(colonnaDi(b3.Riga2, 9), "    70,000");
    EXPECT_EQ(colonnaDi(b3.Riga2, 5), "Sfuso/Oliv");

    using T = Olio::TabellaTotaliOlio;
    const int c = stato.totali.colonnaDi("000");
    // The olives loaded by "T0A" and "T0B", 100 + 60. The "B3" row loads oil and unloads the 70 KG
    // of olives of movement 203.
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Car_Olive, c, 1), 160);
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Sca_Olive, c, 1), 100 + 60 + 70);
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Car_Sfuso, c, 1), 20 + 30 + 25);
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Sca_Sfuso, c, 1), 30);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// Without the movements table neither linked row can be read. Each failure empties its own part,
// and the builder still returns both lines together with the failures.
TEST_F(CollegatiLineaOlioTest, AFailedReadEmptiesItsColumnAndTheBuildGoesOn) {
    Olio::StatoRegistroOlio stato = statoFinestra();
    // Set by hand, because no scan has chosen the category the totals are added to.
    stato.Ind_Cat = 1;
    const auto righe = righeDel210Senza(stato, "MG_MOVMAGR");
    // The builder shows nothing itself. The failures come back with the lines and appear only when
    // mostraFallimenti is called.
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    auto s = servizi();
    Olio::mostraFallimenti(s, righe.fallimenti);

    const QString inizio = QStringLiteral("Si è verificato un errore sul campo  %1 della Sub "
                                          "Prepara_Riga_Olio.L'elaboraz.ne riprende dal campo "
                                          "successivo:") +
                           kACapo;
    const auto voci = dialoghi.voci();
    ASSERT_EQ(voci.size(), 2);
    // One message for each failed field, in the order of building: 9, then 10.
    EXPECT_TRUE(voci[0].testo.startsWith(inizio.arg(9))) << voci[0].testo.toStdString();
    EXPECT_TRUE(voci[1].testo.startsWith(inizio.arg(10))) << voci[1].testo.toStdString();
    EXPECT_EQ(voci[0].icona, Dialoghi::Icona::Critico);
    // The columns lose their first line; the totals, the balance and the rest are built.
    EXPECT_EQ(colonnaDi(righe.Riga1, 8), "     0,000");
    EXPECT_EQ(colonnaDi(righe.Riga2, 8), QString(10, u' '));
    EXPECT_EQ(colonnaDi(righe.Riga1, 10), "      0,000");
    EXPECT_EQ(colonnaDi(righe.Riga1, 12).trimmed(), "ITA01-Extra vergine italiano");
    using T = Olio::TabellaTotaliOlio;
    // The olives of the row itself are still totalled, although the column above shows zero.
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Car_Olive, stato.Ind_Dep, 1), 100);
}

// The stored balances cannot be read, while the linked movements can. The lines must be complete,
// with balances that start from zero.
TEST_F(CollegatiLineaOlioTest, AYearBalanceThatCannotBeReadCountsZeroAndComesBackWithTheLines) {
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Ind_Cat = 1;
    const auto righe = righeDel210Senza(stato, "XX_PRO_CATOLIO");
    EXPECT_TRUE(dialoghi.voci().isEmpty());

    // Olives, then bulk oil: each year of each balance once.
    const size_t anni = stato.Stato_Es_Mag == u"N" ? 2 : 1;
    // Two balances are read, and a new stock year adds the year before to each: four failures with
    // "N", otherwise two.
    ASSERT_EQ(righe.fallimenti.size(), 2 * anni);
    auto s = servizi();
    Olio::mostraFallimenti(s, righe.fallimenti);
    const auto voci = dialoghi.voci();
    ASSERT_EQ(voci.size(), static_cast<qsizetype>(2 * anni));
    for (const auto& voce : voci) {
        EXPECT_TRUE(voce.testo.startsWith(
            "Si è verificato il seguente errore nella Sub Leggi_XX_PRO_CATOLIO :"))
            << voce.testo.toStdString();
        EXPECT_EQ(voce.icona, Dialoghi::Icona::Critico);
    }
    // The balances are the period's movements alone; the linked quantities still show.
    EXPECT_EQ(colonnaDi(righe.Riga1, 10), "      0,000");
    // The oil loaded less the oil unloaded, 20 - 30, without the stored 1000 that would have made
    // it 990.
    EXPECT_EQ(colonnaDi(righe.Riga2, 10), "    -10,000");
    EXPECT_EQ(colonnaDi(righe.Riga2, 9), "    30,000");
}

// A row without party and without a paired unload: the head note shows in column 05 only when
// it is not a number (linked movement numbers are not shown).
TEST_F(LineaRegistroOlioTest, TheHeadNoteShowsWhenItIsNotANumber) {
    // One note made of digits, which reads as a linked movement number, and one made of words.
    const struct {
        const char* nota;
        const char* atteso;
    } casi[] = {{"0001234", ""}, {"Consegna diretta", "Consegna diretta"}};
    qint32 prg = 175;
    for (const auto& caso : casi) {
        // The Null party matters: with a party, column 11 of the first line would show its name in
        // place of the document description.
        testata(prg, "ACO", "2025-03-09", "08:00", "F", QVariant(), "75", "", "CAR", "000",
                QString::fromUtf8(caso.nota));
        rigaArticolo(prg, 1, "OLIOSF", 4, "KG", "CAR");
        ++prg;
    }
    Olio::StatoRegistroOlio stato = statoFinestra();
    ASSERT_FALSE(scansione(stato).fallimento);
    ASSERT_EQ(consumatore.voci.size(), 5u);
    for (size_t i = 0; i < 2; ++i) {
        // The new rows are dated after the fixture's three, so they are entries 3 and 4.
        const auto& righe = consumatore.voci[3 + i].righe;
        EXPECT_EQ(colonnaDi(righe.Riga1, 11).trimmed(), "Acquisto Olio") << casi[i].nota;
        EXPECT_EQ(colonnaDi(righe.Riga2, 11).trimmed(), casi[i].atteso) << casi[i].nota;
    }
}

// The lot of a packaged-oil row: a lot-managed article's from its lot row, else the row's lot
// field, else (when that is Null) the article's.
TEST_F(LineaRegistroOlioTest, PackagedOilRowsShowTheirLot) {
    // A packaged article with a lot of its own, the last resort of the three sources.
    articolo("OLIOCF", "Olio in bottiglia", "LT", "OLI", "CON", "ITA01");
    esegui(azienda, "UPDATE MG_ARTBASE SET des_campo_libero5 = 'LOTTO-ART' "
                    "WHERE Cod_Art = 'OLIOCF'");
    tipoDocumento("ACF", "Acquisto confezionato", "CAR", "C1");
    // For each case, whether the article is lot managed, the lot field of the row and the lot to
    // be shown. A field of two spaces is not Null, so it counts as the row's answer and the lot
    // stays blank.
    const struct {
        const char* nome;
        const char* gestito;
        QVariant liberoRiga;
        const char* atteso;
    } casi[] = {
        {"lot row", "1", QStringLiteral("ALTRO"), "L77"},
        {"blank field", "0", QStringLiteral("  "), ""},
        {"Null field", "0", QVariant(), "LOTTO-ART"},
        {"own field", "0", QStringLiteral("L-RIGA"), "L-RIGA"},
    };
    testata(170, "ACF", "2025-03-09", "08:00", "F", "000100", "70", "", "CAR");
    rigaArticolo(170, 1, "OLIOCF", 6, "LT", "CAR");
    // The lot row is there in all four cases, so "L77" must appear only when the article is lot
    // managed.
    esegui(azienda, "INSERT INTO MG_LOTTI_RIG (guid_lotto, prg_movimento, prg_movimento_riga, "
                    "cod_art, Cod_Lotto) VALUES ('G1', 170, 1, 'OLIOCF', 'L77')");
    for (const auto& caso : casi) {
        esegui(azienda, "UPDATE MG_ARTBASE SET flg_gest_lotti = ? WHERE Cod_Art = 'OLIOCF'",
               {QString::fromLatin1(caso.gestito)});
        esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero5 = ? WHERE prg_movimento = 170",
               {caso.liberoRiga});
        // A new cache for each case: the article and the row were just changed by direct updates,
        // and values kept from the case before would hide that.
        CacheLetture cacheCaso{host()};
        Olio::ServiziRegistroOlio s{host(), cacheCaso, log};
        Olio::FiltroRegistroOlio filtroCaso;
        ConsumatoreRegistrazioneOlio consumatoreCaso;
        Olio::StatoRegistroOlio stato = statoFinestra();
        ASSERT_FALSE(Olio::Esamina_x_DATA_ORA(stato, s, filtroCaso, consumatoreCaso).fallimento);
        // The entry is found by its movement number, since the fixture's own movements are printed
        // too. The check that follows comes before the iterator is used.
        const auto voce = std::find_if(consumatoreCaso.voci.begin(), consumatoreCaso.voci.end(),
                                       [](const auto& v) { return v.chiave.first == 170; });
        ASSERT_NE(voce, consumatoreCaso.voci.end()) << caso.nome;
        EXPECT_EQ(colonnaDi(voce->righe.Riga2, 6).trimmed(), caso.atteso) << caso.nome;
    }
}

} // namespace

namespace {

// A split row answers a column by any spelling of its name, the same every time it is asked,
// and a head's selector values are its own, however often its rows ask for them.
TEST_F(LineaRegistroOlioTest, RigheDivisePerNomeESelettoriDellaTestata) {
    Olio::DivisoreMovimentoOlio divisore;
    std::vector<Olio::MovimentoOlio> righe;
    std::vector<QSqlRecord> unite;
    ASSERT_TRUE(azienda
                    .scorri(QStringLiteral("SELECT ") + Olio::selezioneMovimentoOlio() +
                                " FROM MG_MOVMAGT T JOIN MG_MOVMAGR R "
                                "ON R.prg_movimento = T.prg_movimento "
                                "ORDER BY T.prg_movimento, R.prg_movimento_riga",
                            {},
                            [&](const QSqlRecord& r) {
                                // Keeps each split row beside the joined record it came from,
                                // which supplies the expected values.
                                righe.push_back(divisore.dividi(r));
                                unite.push_back(r);
                                return true;
                            })
                    .ok());
    ASSERT_GE(righe.size(), 3u);
    for (size_t i = 0; i < righe.size(); ++i) {
        const Olio::MovimentoOlio& riga = righe[i];
        const QString articolo = unite[i].value(QStringLiteral("Cod_Art")).toString();
        // Asked twice, because a second request must give what the first gave even if an answer is
        // kept in between.
        for (int volta = 0; volta < 2; ++volta) {
            EXPECT_EQ(riga.testoRiga(QStringLiteral("Cod_Art")), articolo);
            EXPECT_EQ(riga.testoRiga(QStringLiteral("COD_ART")), articolo);
            EXPECT_EQ(riga.testoRiga(QStringLiteral("cod_art")), articolo);
            // An unknown column gives an invalid value and not an empty text, so a caller can tell
            // the two apart.
            EXPECT_FALSE(riga.valoreRiga(QStringLiteral("non_una_colonna")).isValid());
            EXPECT_FALSE(riga.valoreTestata(QStringLiteral("non_una_colonna")).isValid());
        }
        // The head's own columns, past the row's.
        const int testata = unite[i].indexOf(QStringLiteral("fine_riga_olio")) + 1;
        // The marker column "fine_riga_olio" closes the row's part of the select, and the head
        // starts right after it. Going by position matters where both tables have a column of the
        // same name, since a search by name stops at the first.
        const QSqlRecord& unito = unite[i];
        QSqlRecord soloTestata;
        for (int c = testata; c < unito.count(); ++c)
            soloTestata.append(unito.field(c));
        for (qint16 selettore = 1; selettore <= 12; ++selettore) {
            // The expected value is read straight from a record holding the head alone, so the
            // split row is compared with the plain reading, result code included.
            const auto atteso = valoreMG_MOVMAGT(std::optional<QSqlRecord>(soloTestata), selettore);
            for (int volta = 0; volta < 2; ++volta) {
                const auto letto = riga.valoreTestata(selettore);
                EXPECT_EQ(letto.valore, atteso.valore) << i << " " << selettore;
                EXPECT_EQ(letto.esito, atteso.esito) << i << " " << selettore;
            }
        }
    }
}

// A row's converted quantity is the conversion's, asked again or in another unit, and follows
// a change of the row's quantity.
TEST_F(LineaRegistroOlioTest, QuantitaDellaRigaComeLaConversione) {
    Olio::DivisoreMovimentoOlio divisore;
    Olio::MovimentoOlio riga;
    ASSERT_TRUE(azienda
                    .scorri(QStringLiteral("SELECT ") + Olio::selezioneMovimentoOlio() +
                                " FROM MG_MOVMAGT T JOIN MG_MOVMAGR R "
                                "ON R.prg_movimento = T.prg_movimento "
                                "ORDER BY T.prg_movimento, R.prg_movimento_riga",
                            {},
                            [&](const QSqlRecord& r) {
                                riga = divisore.dividi(r);
                                // One row is enough, so the reading stops at the first.
                                return false;
                            })
                    .ok());
    const QString densita = QStringLiteral("0,916");
    // Goes back to unit 1 after unit 2, so a quantity remembered for one unit and returned for the
    // other would be noticed.
    for (const qint16 tipo : {qint16(1), qint16(2), qint16(1)}) {
        const auto attesa = Calcola_QTA(cache, tipo, riga.rigaMovimento(), densita);
        ASSERT_TRUE(attesa.trovato()) << tipo;
        EXPECT_DOUBLE_EQ(riga.quantita(cache, tipo, densita).valore, attesa.valore) << tipo;
        EXPECT_DOUBLE_EQ(riga.quantita(cache, tipo, densita).valore, attesa.valore) << tipo;
    }
    const double prima = riga.quantita(cache, 2, densita).valore;
    // The quantity was converted just before, so this also shows that a change through impostaRiga
    // is seen by the next request: twice the quantity gives twice the result.
    riga.impostaRiga(QStringLiteral("Qta_Merce"),
                     riga.valoreRiga(QStringLiteral("Qta_Merce")).toDouble() * 2);
    EXPECT_DOUBLE_EQ(riga.quantita(cache, 2, densita).valore, prima * 2);
    // Compared with a new conversion of the changed row as well, which does not rely on the
    // earlier value.
    EXPECT_DOUBLE_EQ(riga.quantita(cache, 2, densita).valore,
                     Calcola_QTA(cache, 2, riga.rigaMovimento(), densita).valore);
}

// Split in place into one row of the scan, each record gives the row and head that a split of
// its own gives, and a copy kept from an earlier record keeps that record's values.
TEST_F(LineaRegistroOlioTest, RigheDiviseInPostoComeQuelleProprie) {
    const QString sql = QStringLiteral("SELECT ") + Olio::selezioneMovimentoOlio() +
                        " FROM MG_MOVMAGT T JOIN MG_MOVMAGR R "
                        "ON R.prg_movimento = T.prg_movimento "
                        "ORDER BY T.prg_movimento, R.prg_movimento_riga";
    Olio::DivisoreMovimentoOlio proprio;
    // This one fills the same row object at each record, while the other splitter returns a new
    // one that serves as the expected result.
    Olio::DivisoreMovimentoOlio inPosto;
    Olio::MovimentoOlio riga;
    std::vector<Olio::MovimentoOlio> attese;
    std::vector<Olio::MovimentoOlio> copie;
    ASSERT_TRUE(azienda
                    .scorriQuery(sql, {},
                                 [&](const RigaCorrente& q) {
                                     attese.push_back(proprio.dividi(q));
                                     inPosto.dividi(q, riga);
                                     EXPECT_EQ(riga.valoriRiga, attese.back().valoriRiga);
                                     // The head's values are held through a pointer, so the
                                     // contents are compared and not the addresses.
                                     EXPECT_EQ(*riga.valoriTestata, *attese.back().valoriTestata);
                                     EXPECT_EQ(
                                         riga.valoreTestata(kNumeroDocumentoTesta).valore,
                                         attese.back().valoreTestata(kNumeroDocumentoTesta).valore);
                                     // Copies are taken at the first, third, fifth record and so
                                     // on. The next record then overwrites the shared row, which
                                     // is when a copy still tied to it would change.
                                     if (attese.size() % 2 == 1)
                                         copie.push_back(riga);
                                     return true;
                                 })
                    .ok());
    // With three records or more, the first copy has been followed by at least two further splits.
    ASSERT_GE(attese.size(), 3u);
    for (size_t i = 0; i < copie.size(); ++i) {
        // Copies were taken at every other record, so copy 1 belongs to expected row 2.
        const Olio::MovimentoOlio& attesa = attese[2 * i];
        EXPECT_EQ(copie[i].valoriRiga, attesa.valoriRiga) << i;
        EXPECT_EQ(*copie[i].valoriTestata, *attesa.valoriTestata) << i;
        EXPECT_EQ(copie[i].valoreTestata(kNumeroDocumentoTesta).valore,
                  attesa.valoreTestata(kNumeroDocumentoTesta).valore)
            << i;
    }
}

} // namespace
