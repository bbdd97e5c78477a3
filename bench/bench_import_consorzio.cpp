// The consortium DDT import of a file of 50,000 lines: 10,000 DDT of five lines each for 100
// customers, Brunello and Rosso in three formats and six vintages. The run checks the whole
// file, then posts each DDT twice (seal and fee DDT), each in one transaction with the
// articles and base prices it creates. Every run starts from a fresh company.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "exchange/consortium_ddt_import/ImportDdtConsorzio.h"
#include "platform/Cp1252.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Bench::esegui;

// With five lines for each of 10,000 DDT the file has 50,000 lines plus a heading.
constexpr int kDdtConsorzio = 10000;
constexpr int kLineePerDdt = 5;
constexpr int kClientiConsorzio = 100;

// The number has eleven digits, for example 10000000007 for customer 7, and needs a 64-bit
// constant. The company and the file both obtain it from here, which is how a line of the file
// finds its customer.
QString pivaBench(int i) {
    return QString::number(10000000000LL + i);
}

// It holds what the import expects to find already: customers, unit, VAT code, document types,
// price list and the counter of the documents, starting from 0. Articles and prices are left out
// because the import creates them.
class AziendaConsorzio : public Bench::AziendaEComune {
public:
    AziendaConsorzio() {
        {
            // The common database is committed in a block of its own before the company
            // transaction begins.
            Transazione t(comune_);
            for (int i = 0; i < kClientiConsorzio; ++i)
                esegui(comune_,
                       "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva, Cod_Valuta) "
                       "VALUES (?, 'Cliente', ?, '000')",
                       {cliente(i), pivaBench(i)});
            esegui(comune_, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'Numero')");
            esegui(comune_, "INSERT INTO CA_IVA (Cod_Iva) VALUES ('22')");
            conferma(t);
        }
        Transazione t(azienda_);
        // DC, DQ and L01, like the VAT code 22 above, are the codes that statoBench() puts in the
        // parameters; change them in both places.
        esegui(azienda_, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) "
                         "VALUES ('DC', 'VEN', 'BLV'), ('DQ', 'VEN', 'BLV')");
        esegui(azienda_, "INSERT INTO PZ_LISTINI (cod_listino) VALUES ('L01')");
        esegui(azienda_, "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) "
                         "VALUES ('CO_PROGRESSIVI_DOC', 0)");
        // The customer code is the same in the common registry and in these two company tables,
        // which is what ties a VAT number to its payment, price list and account.
        for (int i = 0; i < kClientiConsorzio; ++i) {
            esegui(azienda_,
                   "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, Cod_Pag, cod_listino) VALUES "
                   "(?, 'C', 'RD', 'L01')",
                   {cliente(i)});
            esegui(azienda_,
                   "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) VALUES "
                   "(?, 'C', '0501001')",
                   {cliente(i)});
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

private:
    // Codes run from 100000 to 100099, so they have six digits without padding.
    static QString cliente(int i) { return QString::number(100000 + i); }
};

// The file of the run, written once; with erroreFinale its last line has no quantity, so that
// the run stops after the checking pass.
QString fileConsorzio(const QTemporaryDir& cartella, bool erroreFinale = false) {
    // Five lines over three formats give 0,75, 1,50, 0,375, 0,75 and 1,50.
    static const char* const formati[] = {"0,75", "1,50", "0,375"};
    QStringList linee{QStringLiteral("intestazione")};
    for (int d = 0; d < kDdtConsorzio; ++d) {
        for (int l = 0; l < kLineePerDdt; ++l) {
            QStringList f(20);
            f[0] = pivaBench(d % kClientiConsorzio);
            f[4] = QStringLiteral("2026/%1").arg(d + 1);
            // The day stays within 01 to 28 and then starts again, so DDT 28 is dated 28/03/2026
            // and DDT 29 goes back to 01/03/2026.
            f[5] = QStringLiteral("%1/03/2026").arg(1 + d % 28, 2, 10, QChar(u'0'));
            // Wine and vintage depend on d + l, so consecutive lines of a DDT alternate between
            // the two wines and move through the years 2015 to 2020. The first and fourth lines
            // share a format but differ in wine and vintage.
            f[7] = (d + l) % 2 ? QStringLiteral("ROSSO DI MONTALCINO")
                               : QStringLiteral("BRUNELLO DI MONTALCINO");
            f[10] = l % 2 ? QStringLiteral("CC") : QStringLiteral("CA");
            f[13] = QString::fromLatin1(formati[l % 3]);
            f[17] = l == 4 ? QStringLiteral("RISERVA") : QString();
            f[18] = QString::number(2015 + (d + l) % 6);
            const bool ultima = d == kDdtConsorzio - 1 && l == kLineePerDdt - 1;
            // Quantities grow with the line, from 60 to 300. Only the very last line can lose its
            // quantity, so the check has to go through the entire file before it meets the error.
            f[19] = erroreFinale && ultima ? QString() : QString::number(60 * (l + 1));
            // The last of the 20 fields is followed by a separator too, and positions not set
            // above stay empty.
            linee.append(f.join(u';') + u';');
        }
    }
    const QString percorso = cartella.filePath(QStringLiteral("ddt.txt"));
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("ddt.txt");
    // Lines end with CR LF and the text is encoded as Windows-1252.
    file.write(Cp1252::encode(linee.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return percorso;
}

StatoImportConsorzio statoBench(const QTemporaryDir& cartella) {
    StatoImportConsorzio s;
    // It has to be a reference: a plain auto would fill a copy and leave the state empty.
    auto& b = s.Tx_Par_Tra;
    b[4] = cartella.path() + u'/';
    b[5] = QStringLiteral("ddt.txt");
    // Two groups of five fill positions 6 to 15, the first for the DC documents and the second for
    // the DQ ones; the 30 values of the grid follow in 16 to 45.
    const char* gruppi[] = {"DC", "0801001", "22", "L01", "C", "DQ", "0801002", "22", "L01", "Q"};
    for (int i = 0; i < 10; ++i)
        b[std::size_t(6 + i)] = QString::fromLatin1(gruppi[i]);
    const char* griglia[] = {"0,375", "0,8", "0,15", "0,5", "0,1", "0,50", "",  "",    "",    "",
                             "0,75",  "1,5", "0,30", "0,9", "0,2", "1,50", "3", "0,6", "1,8", "0,4",
                             "3",     "",    "",     "",    "",    "5",    "",  "",    "",    ""};
    for (int i = 0; i < 30; ++i)
        b[std::size_t(16 + i)] = QString::fromLatin1(griglia[i]);
    b[0] = QStringLiteral("0,02");
    b[46] = QStringLiteral("RS");
    b[47] = QStringLiteral("Nota quote");
    b[48] = QStringLiteral("EMESSO DA WALMORIKA SRL");
    return s;
}

// One iteration a run, into a company built for the run.
void BM_ImportConsorzio(benchmark::State& stato) {
    // Folder and file are static, so the 50,000 lines are written once, before the loop; the
    // folder must be declared first because the file is written into it.
    static QTemporaryDir cartella;
    static const QString file = fileConsorzio(cartella);
    (void)file;
    // The company is not static: a second import of the same file would meet the document numbers
    // already posted.
    AziendaConsorzio azienda;
    // A signed 16-bit count reaches 32,767, enough for the 10,000 DDT and also for the 20,000
    // documents posted from them.
    qint16 acquisiti = 0;
    quint64 istruzioni = 0;
    ScansioneGrezza grezza(azienda.azienda());
    for (auto _ : stato) {
        StatoImportConsorzio s = statoBench(cartella);
        stato.PauseTiming();
        FileLog log(cartella.path(), QStringLiteral("bench.log"));
        stato.ResumeTiming();
        const quint64 prima = azienda.istruzioni();
        Esamina_FILE(azienda.contesto(), s, log, {});
        istruzioni = azienda.istruzioni() - prima;
        // An import with errors ends the program with an exception, so its time is never reported.
        if (s.Num_Errori != 0)
            throw std::runtime_error("errori nel file");
        acquisiti = s.Num_DDT_Acquisiti;
    }
    grezza.misura(stato);
    stato.counters["linee"] = kDdtConsorzio * kLineePerDdt;
    stato.counters["ddt_acquisiti"] = acquisiti;
    stato.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
}
BENCHMARK(BM_ImportConsorzio)->Unit(benchmark::kMillisecond)->Iterations(1);

// The checking pass alone: every line split and checked, every customer looked up once, a
// blocking error at the end, nothing written.
void BM_ControlloConsorzio(benchmark::State& stato) {
    // One company can serve all the iterations because a blocked run posts nothing.
    static AziendaConsorzio azienda;
    // The folder is separate from that of the import benchmark, since both files are called
    // ddt.txt and this one would overwrite the good one.
    QTemporaryDir cartella;
    fileConsorzio(cartella, true);
    for (auto _ : stato) {
        StatoImportConsorzio s = statoBench(cartella);
        FileLog log(cartella.path(), QStringLiteral("bench.log"));
        Esamina_FILE(azienda.contesto(), s, log, {});
        // The log is closed before the next iteration opens the same file name.
        log.chiudi();
        // The benchmark requires -1, the value that tells a run stopped by the check from one that
        // went on to post.
        if (s.Num_DDT_Acquisiti != -1)
            throw std::runtime_error("il controllo non ha bloccato");
    }
    stato.counters["linee"] = kDdtConsorzio * kLineePerDdt;
}
BENCHMARK(BM_ControlloConsorzio)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false, [] {});
}
