// The two imports of outside files: a web DDT file of 10,000 DDT with 100,000 lines (100
// customers, 1,000 articles of which half are new to the host) and a supplier's price list of
// 20,000 lines (all but 500 of its articles new). Each DDT and each article is one posting; each
// run imports into a host built for it.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "exchange/price_list_import/ImportListini.h"
#include "exchange/web_ddt_import/ImportDdtWeb.h"
#include "platform/Cp1252.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Bench::esegui;

// The DDT count and the rows per DDT multiply to the 100,000 lines of the web file. The article
// count sets both the range of codes in that file and how many articles the host starts with.
constexpr int kDdt = 10000;
constexpr int kRighePerDdt = 10;
constexpr int kClienti = 100;
constexpr int kArticoli = 1000;
constexpr int kRigheListino = 20000;

// Pads the number to five digits: 7 gives ART00007 and 19999 gives ART19999. The host rows and
// both files build their codes here, which is what makes an article of a file match one of the
// host.
QString codiceArticoloBench(int i) {
    return QStringLiteral("ART%1").arg(i, 5, 10, QChar(u'0'));
}

// The host rows both imports need: customers, the document type, the price list, the unit, the
// VAT code and the even articles with a price.
class HostDiImport : public Bench::AziendaEComune {
public:
    HostDiImport() {
        {
            // The common database is filled and confirmed in its own block before the company
            // database's transaction starts.
            Transazione t(comune_);
            esegui(comune_, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'N.')");
            esegui(comune_, "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile) VALUES "
                            "('22', 22, 0)");
            for (int c = 0; c < kClienti; ++c)
                esegui(comune_, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_piva) VALUES (?, ?)",
                       {cliente(c), partitaIva(c)});
            conferma(t);
        }
        Transazione t(azienda_);
        esegui(azienda_, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                         "cod_gruppo_tipodoc) VALUES ('DDW', 'DDT web', 'VEN', 'BLV')");
        esegui(azienda_, "INSERT INTO PZ_LISTINI (cod_listino) VALUES ('001')");
        // Each customer gets a row in CO_CLIFOR and its account in CO_CLIFOR_PIACONT, under the
        // same code as in the common database's CA_ANAGRAFICHE.
        for (int c = 0; c < kClienti; ++c) {
            esegui(azienda_,
                   "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, Cod_Pag) VALUES (?, 'C', '1')",
                   {cliente(c)});
            esegui(azienda_,
                   "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
                   "VALUES (?, 'C', '0401001')",
                   {cliente(c)});
        }
        // The step of two inserts ART00000, ART00002 and so on up to ART00998, 500 articles in
        // all. The odd codes are left out on purpose of the test data, so the imports meet both
        // known and new articles.
        for (int a = 0; a < kArticoli; a += 2) {
            const QString codice = codiceArticoloBench(a);
            esegui(azienda_,
                   "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo, cod_um) VALUES (?, "
                   "'Articolo', 'N.')",
                   {codice});
            esegui(azienda_, "INSERT INTO MG_ARTICOLI (Cod_Art, prg_art) VALUES (?, 1)", {codice});
            esegui(azienda_, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um) VALUES (?, 'N.')",
                   {codice});
            // The known articles already have a price of 4 in list 001, the list that both
            // benchmarks name in their parameters.
            esegui(azienda_,
                   "INSERT INTO PZ_PREZZIBASE (cod_dep, cod_art, cod_listino, "
                   "prg_listino, prz_listino) VALUES ('000', ?, '001', 1, 4)",
                   {codice});
        }
        conferma(t);
        // The host's index of the document numbers, which each posting's duplicate check reads.
        esegui(azienda_,
               "CREATE INDEX XBENCH_MOVMAGT_NUMERO ON MG_MOVMAGT (des_num_doc, num_anno)");
    }

    Db& azienda() { return azienda_; }
    quint64 istruzioni() const {
        return azienda_.istruzioniEseguite() + comune_.istruzioniEseguite();
    }

    // These two are public because the web file is written outside the class with the same VAT
    // numbers. Customer 0 has code 100000 and VAT number 10000000000; customer 99 ends both in 99.
    static QString cliente(int c) { return QStringLiteral("%1").arg(100000 + c); }
    static QString partitaIva(int c) { return QStringLiteral("%1").arg(10000000000LL + c); }
};

// Writes the text as Cp1252 bytes. The QFile closes when the function returns, so the content is
// flushed before an import opens the file. A failed open or write throws, because a benchmark on
// an absent file would mean nothing.
void scriviFileBench(const QString& percorso, const QString& testo) {
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(Cp1252::encode(testo)) < 0)
        throw std::runtime_error("file of the benchmark");
}

// One iteration a run: the file is imported once into a host built for the run.
void BM_ImportDdtWeb(benchmark::State& stato) {
    // The folder is static so that the file outlives this call. It must be declared before the
    // flag below, whose initialiser writes into it.
    static QTemporaryDir cartella;
    // The flag exists only for its initialiser, which runs once even if the library calls the
    // benchmark function again.
    static const bool scritto = [] {
        QString testo;
        for (int d = 1; d <= kDdt; ++d) {
            const QString data = QDate(2026, 1, 1).addDays(d % 360).toString("dd/MM/yyyy");
            // The ten rows of a DDT take consecutive articles modulo 1,000, so none repeats within
            // a DDT and five of them are always odd, hence new to the host at the start. DDT 1
            // uses ART00007 to ART00016; DDT 142 starts at 994 and wraps from ART00999 to
            // ART00000.
            for (int r = 0; r < kRighePerDdt; ++r)
                testo += data + u';' + QString::number(d) + u';' +
                         HostDiImport::partitaIva(d % kClienti) + u';' +
                         codiceArticoloBench((d * 7 + r) % kArticoli) +
                         QStringLiteral(";Articolo;L1;2;3,5;;;22,00;\r\n");
        }
        scriviFileBench(cartella.filePath("DDT.TXT"), testo);
        return true;
    }();
    (void)scritto;
    HostDiImport host;
    QTemporaryDir log;
    // A qint16 holds at most 32,767, enough for 10,000 DDT. Raising kDdt beyond that limit needs a
    // wider type here, or the final comparison cannot succeed.
    qint16 acquisiti = 0;
    quint64 istruzioni = 0;
    ScansioneGrezza grezza(host.azienda());
    for (auto _ : stato) {
        StatoImportWeb s;
        // Folder and file name are passed separately, so the folder carries its closing slash.
        // DDW, 22 and 001 must be codes that HostDiImport has inserted.
        s.Tx_Par_Tra[4] = cartella.path() + u'/';
        s.Tx_Par_Tra[6] = QStringLiteral("DDW");
        s.Tx_Par_Tra[7] = QStringLiteral("6101001");
        s.Tx_Par_Tra[8] = QStringLiteral("22");
        s.Tx_Par_Tra[9] = QStringLiteral("001");
        s.file = QStringLiteral("DDT.TXT");
        stato.PauseTiming();
        FileLog fileLog(log.path(), QStringLiteral("bench.log"));
        stato.ResumeTiming();
        // The host's own inserts are already in the counter, so only the difference around the
        // call is reported.
        const quint64 prima = host.istruzioni();
        Esamina_FILE(host.contesto(), s, fileLog, {});
        istruzioni = host.istruzioni() - prima;
        acquisiti = s.Num_DDT_Acquisiti;
    }
    grezza.misura(stato);
    // Reports an error instead of a time when the import skipped any DDT.
    if (acquisiti != kDdt)
        stato.SkipWithError("not every DDT was imported");
    stato.counters["ddt"] = acquisiti;
    stato.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
}
BENCHMARK(BM_ImportDdtWeb)->Unit(benchmark::kMillisecond)->Iterations(1);

// One iteration a run, into a host built for the run.
void BM_ImportListino(benchmark::State& stato) {
    static QTemporaryDir cartella;
    // As in the web benchmark, the file is written once. Two heading lines come before the
    // articles: a title and the column names.
    static const bool scritto = [] {
        QString testo = QStringLiteral("Listino\r\nCodice;Descrizione;Prezzo\r\n");
        // The modulus is 1,000 * 20 = 20,000, equal to the number of rows, so every row has its
        // own code from ART00000 to ART19999. Only the 500 even codes below 1,000 exist in the
        // host. With more rows than that the codes would start to repeat.
        for (int r = 0; r < kRigheListino; ++r)
            testo += codiceArticoloBench(r % (kArticoli * 20)) +
                     QStringLiteral(";Articolo del listino;1.234,50\r\n");
        scriviFileBench(cartella.filePath("LISTINO.CSV"), testo);
        return true;
    }();
    (void)scritto;
    HostDiImport host;
    qint32 articoli = 0;
    quint64 istruzioni = 0;
    ScansioneGrezza grezza(host.azienda());
    for (auto _ : stato) {
        StatoImportListini s;
        // The positions differ from those of the web import: the price list is at 0 and the VAT
        // code at 6, while the folder is at 4 in both.
        s.Tx_Par_Tra[0] = QStringLiteral("001");
        s.Tx_Par_Tra[4] = cartella.path() + u'/';
        s.Tx_Par_Tra[6] = QStringLiteral("22");
        s.Tx_Par_Tra[7] = QStringLiteral("0");
        s.file = QStringLiteral("LISTINO.CSV");
        const quint64 prima = host.istruzioni();
        // The type of the state selects this overload rather than the web one. The date is a
        // constant, so the call receives the same input on any day.
        Esamina_FILE(host.contesto(), s, {}, QDate(2026, 3, 1));
        istruzioni = host.istruzioni() - prima;
        articoli = s.Num_Articoli;
    }
    grezza.misura(stato);
    // The expected count is that of all the rows, so it covers the 500 articles the host already
    // had as well as the 19,500 new ones.
    if (articoli != kRigheListino)
        stato.SkipWithError("not every article was imported");
    stato.counters["articoli"] = articoli;
    stato.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
}
BENCHMARK(BM_ImportListino)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false, [] {});
}
