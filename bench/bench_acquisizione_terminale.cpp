// The acquisition of a terminal's file of 10,000 DDT of 10 rows each, and the export of the DDT
// not to be invoiced over a year of 10,000 heads and 100,000 movement rows.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "exchange/terminals/AcquisizioneTerminale.h"
#include "exchange/terminals/EsportazioneDdt.h"
#include "platform/Cp1252.h"
#include "suitedb/SchemaSuite.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using Bench::esegui;

constexpr int kDdtBench = 10000;
constexpr int kRigheBench = 10;
constexpr int kTestateExportBench = 10000;

// Lays out a fixed-width record from pairs of 1-based column and text. Before each text the line
// is padded, or cut, to the column just before it: {1, "MV"}, {3, "1"}, {12, "X"} gives "MV1",
// eight blanks and "X". Columns must therefore ascend, since a lower one would cut off what is
// already written, and a text too long for its field loses its tail to the next. The last text is
// neither cut nor padded.
QString colonneBench(std::initializer_list<std::pair<int, QString>> campi) {
    QString riga;
    for (const auto& [colonna, testo] : campi)
        riga = riga.leftJustified(colonna - 1, u' ').left(colonna - 1) + testo;
    return riga;
}

// A company with the terminal, document types, customers and articles that both benchmarks refer
// to. The import benchmark adds the terminal's file from file(), the export benchmark the
// movements from riempiExport().
class AziendaAcquisizione : public Bench::AziendaEComune {
public:
    AziendaAcquisizione() {
        ContestoSuite suite{azienda_, dialoghi_};
        // Has to come before the first insert, which needs XX_TAB_TERMINALI to exist.
        if (Crea_Tabelle_VEXO(suite).esito != 0)
            throw std::runtime_error("XX_TAB_TERMINALI");
        Transazione t(azienda_);
        esegui(azienda_, "INSERT INTO XX_TAB_TERMINALI (cod_ter, cod_dep_ter, targa_ter, "
                         "cod_ven_ter, nome_ven_ter, alfa_1) VALUES ('001', '001', 'CN123AB', "
                         "'1', 'Venditore', 'A')");
        esegui(azienda_, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) "
                         "VALUES ('VT1', 'VEN', 'BLV'), ('VT2', 'VEN', 'BLV'), "
                         "('030', 'CAR', 'BLV')");
        // Customers 000000 to 000099, the same codes that file() and riempiExport() form with a
        // remainder by 100.
        for (int i = 0; i < 100; ++i) {
            const QString cliente = Bench::codiceSeiCifre(i);
            esegui(azienda_, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES (?, 'C')",
                   {cliente});
            esegui(azienda_,
                   "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, "
                   "cod_piacont) VALUES (?, 'C', '0501001')",
                   {cliente});
        }
        // ART0 to ART49, not zero-filled. file() spells the codes the same way, and the two must
        // stay alike for the articles to be found.
        for (int i = 0; i < 50; ++i)
            esegui(azienda_,
                   "INSERT INTO MG_ARTBASE (Cod_Art, cod_cpart_ric) VALUES (?, "
                   "'0801001')",
                   {QStringLiteral("ART%1").arg(i)});
        conferma(t);
        // The host's index for the document-number lookups of the duplicate checks.
        esegui(azienda_, "CREATE INDEX XBENCH_MOVMAGT_NUM ON MG_MOVMAGT (des_num_doc)");
    }

    Db& azienda() { return azienda_; }

    // One heading line with the terminal's code, then for each DDT an MV, a TS, ten MG and an RP
    // record: 130,001 lines in all. The amounts agree with each other: 2 pieces at 12,50 make
    // 25,00, ten rows make 250,00, and 22 percent more gives 305,00.
    QByteArray file() const {
        QStringList righe{QStringLiteral("001")};
        for (int d = 0; d < kDdtBench; ++d) {
            // The number d + 1 sets the documents apart, as they all carry the same date.
            righe << colonneBench({{1, "MV"},
                                   {3, "1"},
                                   {4, QString::number(d + 1)},
                                   {12, "2015-03-14"},
                                   {22, "N"}})
                  << colonneBench({{1, "TS"},
                                   {3, QStringLiteral("%1").arg(d % 100, 6, 10, QChar(u'0'))},
                                   {37, "RD"}});
            // The article shifts with the document, so the ten rows of one DDT name ten different
            // articles: document 45 takes ART45 to ART49, then ART0 to ART4. The padding brings
            // the record to 222 characters, the last text ending at 212.
            for (int r = 0; r < kRigheBench; ++r)
                righe << colonneBench({{1, "MG"},
                                       {8, QStringLiteral("ART%1").arg((d + r) % 50)},
                                       {30, "Articolo"},
                                       {80, "PZ"},
                                       {104, "2"},
                                       {119, "12,50"},
                                       {158, "22"},
                                       {193, "25,00"},
                                       {208, "25,00"}})
                             .leftJustified(222);
            righe << colonneBench({{1, "RP"}, {3, "250,00"}, {123, "305,00"}}).leftJustified(137);
        }
        // The code page has one byte per character, so the columns counted in characters are also
        // byte positions.
        return Cp1252::encode(righe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }

    // Heads dated through 2015, one in ten of type 030 and the others VT2, each with ten rows. The
    // remainder by 365 keeps the dates from 2015-01-01 to 2015-12-31, inside the range the export
    // selects: m = 365 falls on 1 January again.
    void riempiExport() {
        Transazione t(azienda_);
        const QDate inizio(2015, 1, 1);
        for (int m = 1; m <= kTestateExportBench; ++m) {
            const QDate data = inizio.addDays(m % 365);
            esegui(azienda_,
                   "INSERT INTO MG_MOVMAGT (prg_movimento, num_esercizio, dat_movimento, dat_doc, "
                   "cod_tipodoc, cod_clifor_c, des_num_doc, sig_serie_doc) VALUES (?, 2015, ?, "
                   "?, ?, ?, ?, 'D')",
                   {m, data, data, m % 10 == 0 ? QStringLiteral("030") : QStringLiteral("VT2"),
                    QStringLiteral("%1").arg(m % 100, 6, 10, QChar(u'0')), QString::number(m)});
            esegui(azienda_, "INSERT INTO VN_DOCUMENTO (prg_movimento, flg_trasf) VALUES (?, '0')",
                   {m});
            for (int r = 1; r <= kRigheBench; ++r)
                esegui(azienda_,
                       "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                       "cod_art, qta_merce, prz_merce) VALUES (?, ?, ?, 'ART1', 2, 12.5)",
                       {m, r, r});
        }
        conferma(t);
    }
};

// One iteration a run: each run posts the file into a company of its own.
void BM_AcquisizioneTerminale(benchmark::State& stato) {
    // Both outlive the loop because the measurement after it still needs the last company's
    // database.
    std::unique_ptr<AziendaAcquisizione> a;
    std::optional<ScansioneGrezza> grezza;
    quint64 istruzioni = 0;
    for (auto _ : stato) {
        stato.PauseTiming();
        // The old observer holds a reference to the old company's connection and detaches from it
        // when destroyed, so it has to go before the company is replaced.
        grezza.reset();
        a = std::make_unique<AziendaAcquisizione>();
        QTemporaryDir cartella;
        QFile f(cartella.filePath(QStringLiteral("scarico.txt")));
        if (!f.open(QIODevice::WriteOnly) || f.write(a->file()) < 0)
            throw std::runtime_error("scarico");
        // Closing flushes the text to disk before the import opens the file by its name.
        f.close();
        StatoAcquisizione acquisizione;
        acquisizione.tipiDocumento = {QStringLiteral("VT1"), QStringLiteral("VT2"),
                                      QStringLiteral("030")};
        acquisizione.terminali = {QStringLiteral("001")};
        FileLog log(cartella.path(), kLogAcquisizione);
        // Built after the set-up, whose statements it must not record, and before the counter is
        // read, because building it may run a query of its own.
        grezza.emplace(a->azienda());
        stato.ResumeTiming();
        const quint64 prima = a->azienda().istruzioniEseguite();
        Importa_Documenti(a->contesto(), acquisizione, f.fileName(), log, a->dialoghi(),
                          QStringLiteral("Vexo"));
        istruzioni = a->azienda().istruzioniEseguite() - prima;
        // An import that left documents out would look faster than it is, so the program stops
        // instead of reporting it.
        if (acquisizione.Doc_Acquisiti != kDdtBench)
            throw std::runtime_error("acquisiti");
    }
    // With a single iteration, all the writes recorded count as that iteration's share.
    if (grezza)
        grezza->misura(stato);
    stato.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
    stato.counters["ddt"] = kDdtBench;
    stato.counters["righe"] = kDdtBench * kRigheBench;
}
BENCHMARK(BM_AcquisizioneTerminale)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EsportazioneDdt(benchmark::State& stato) {
    // The library may call this function more than once, as with repetitions. The statics make the
    // company and its 100,000 rows be built at the first call and reused.
    static AziendaAcquisizione a;
    static const bool pronta = [] {
        a.riempiExport();
        return true;
    }();
    (void)pronta;
    QTemporaryDir cartella;
    SelezioneDdt selezione;
    selezione.Data_Da = QStringLiteral("20150101");
    selezione.Data_A = QStringLiteral("20151231");
    selezione.ancheEsportati = true;
    selezione.tipoDdt2 = QStringLiteral("VT2");
    selezione.clienteResi = QStringLiteral("000007");
    quint64 istruzioni = 0;
    esegui(a.azienda(), "UPDATE VN_DOCUMENTO SET flg_trasf = '0'");
    ScansioneGrezza grezza(a.azienda());
    for (auto _ : stato) {
        // Every run claims every document as not exported yet.
        stato.PauseTiming();
        // Runs while the clock is paused and outside a transaction, so the observer does not take
        // it for one of the routine's writes. It is already committed when the routine's first
        // transaction triggers the copy.
        esegui(a.azienda(), "UPDATE VN_DOCUMENTO SET flg_trasf = '0'");
        stato.ResumeTiming();
        ContatoriDdt n;
        const quint64 prima = a.azienda().istruzioniEseguite();
        Genera_File_DDT(a.contesto(), selezione, cartella.filePath(QStringLiteral("DDT2.txt")),
                        cartella.filePath(QStringLiteral("RESI.txt")), n);
        istruzioni = a.azienda().istruzioniEseguite() - prima;
        // Every head must end up in one of the two counts. This holds on later iterations because
        // the flags were set back.
        if (n.Num_DDT_Clienti + n.Num_DDT_Resi != kTestateExportBench)
            throw std::runtime_error("esportati");
    }
    // Three iterations are recorded, so a third of the writes, rounded up, is replayed: 30,000
    // seen would give 10,000.
    grezza.misura(stato);
    stato.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
    stato.counters["testate"] = kTestateExportBench;
    stato.counters["righe"] = kTestateExportBench * kRigheBench;
}
BENCHMARK(BM_EsportazioneDdt)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // No windowing application is needed, and the clean-up is empty because nothing here is kept
    // through Bench::perDimensione.
    return Bench::eseguiBenchmark(argc, argv, false, [] {});
}
