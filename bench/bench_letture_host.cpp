// 100,000 calls of the host readers on the embedded engine, with and without the per-run
// cache: one reader alone, the mix that a register reads for each movement row, and the
// quantity conversion of 100,000 movement rows.
#include "hostdb/Articoli.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/TipiDocumento.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// Every benchmark here makes 100,000 calls per iteration, so the times with and without the cache
// can be compared directly.
constexpr int kChiamate = 100000;
// With 50 articles each one is asked for 2,000 times in 100,000 calls, which gives a cache plenty
// of repeated reads.
constexpr int kArticoli = 50;

// The members' order matters: database is built before the two connections opened from it and, as
// C++ destroys members in reverse, goes after them.
struct Ambiente {
    DatabaseDiProva database;
    Db azienda;
    Db comune;
    ScriptedDialoghi dialoghi;

    Ambiente() {
        database.crea(QStringLiteral("QAZI001"), {QStringLiteral("azienda")});
        database.crea(QStringLiteral("QCOMUNE"), {QStringLiteral("comune")});
        azienda = database.apri(QStringLiteral("QAZI001"));
        comune = database.apri(QStringLiteral("QCOMUNE"));
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                        "cod_gruppo_tipodoc) VALUES ('DDT', 'Trasporto', 'VEN', 'BLV')");
        esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, des_caumag) "
                       "VALUES ('VEN', '-', 'Vendita')");
        esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, flg_prop_merce, Des_Dep) "
                        "VALUES ('001', 0, 0, 'Cantina')");
        Transazione t(azienda);
        for (int i = 0; i < kArticoli; ++i) {
            esegui(azienda,
                   "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero4, cod_um) "
                   "VALUES (?, ?, '0,75', 'BT')",
                   {articolo(i), QStringLiteral("Vino %1").arg(i)});
            // Each article has two units: the principal one BT with factors 1 and 1, and CT with 1
            // and 6. The conversion benchmarks use both.
            esegui(azienda,
                   "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                   "mlt_unimis_div) VALUES (?, 'BT', 1, 1, 1), (?, 'CT', 0, 1, 6)",
                   {articolo(i), articolo(i)});
        }
        t.conferma();
    }

    static QString articolo(int i) { return QStringLiteral("ART%1").arg(i, 4, 10, QChar(u'0')); }

    // The error object converts to true when the statement failed, and its description becomes the
    // exception's text.
    static void esegui(Db& db, const char* sql, const Parametri& parametri = {}) {
        if (const DbError e = db.esegui(QString::fromUtf8(sql), parametri).errore)
            throw std::runtime_error(e.descrizione.toStdString());
    }

    ContestoHost contesto() {
        return ContestoHost{azienda,
                            comune,
                            QStringLiteral("QAZI001"),
                            QStringLiteral("QCOMUNE"),
                            QStringLiteral("001"),
                            QStringLiteral("00"),
                            dialoghi};
    }
};

// Built at the first call and then shared by all the benchmarks. They only read from it, so their
// order does not change the data.
Ambiente& ambiente() {
    static Ambiente a;
    return a;
}

// Calls the reader directly each time. DoNotOptimize keeps the compiler from dropping results that
// nobody uses.
void ArticoloSenzaCache(benchmark::State& state) {
    const ContestoHost c = ambiente().contesto();
    for (auto _ : state) {
        for (int i = 0; i < kChiamate; ++i)
            benchmark::DoNotOptimize(Leggi_MG_ArtBase(c, Ambiente::articolo(i % kArticoli), 0));
    }
}

void ArticoloConCache(benchmark::State& state) {
    for (auto _ : state) {
        // The cache is created inside the iteration, so each one starts empty and the time
        // includes the first reads that fill it, as in a real run.
        CacheLetture cache(ambiente().contesto());
        for (int i = 0; i < kChiamate; ++i)
            benchmark::DoNotOptimize(cache.Leggi_MG_ArtBase(Ambiente::articolo(i % kArticoli), 0));
    }
}

// Per movement row: type's cause, cause's sign, article's description and format, depot.
template <typename Lettore> void righeRegistro(Lettore& leggi) {
    // The callable makes five reads per row, so 20,000 rows keep the total at 100,000 calls.
    for (int riga = 0; riga < kChiamate / 5; ++riga)
        leggi(Ambiente::articolo(riga % kArticoli));
}

void RegistroSenzaCache(benchmark::State& state) {
    const ContestoHost c = ambiente().contesto();
    auto leggi = [&c](const QString& articolo) {
        // The cause read from the document type is the key of the next read: DDT leads to VEN,
        // whose row is in the common database.
        const auto causale = Leggi_MG_TIPODOC(c, 2, QStringLiteral("DDT"));
        benchmark::DoNotOptimize(Leggi_CA_CAUMAG(c, causale.valore, 1));
        benchmark::DoNotOptimize(Leggi_MG_ArtBase(c, articolo, 0));
        benchmark::DoNotOptimize(Leggi_MG_ArtBase(c, articolo, 2));
        benchmark::DoNotOptimize(Leggi_MG_DEPOSITI(c, 1, QStringLiteral("001")));
    };
    for (auto _ : state)
        righeRegistro(leggi);
}

void RegistroConCache(benchmark::State& state) {
    for (auto _ : state) {
        CacheLetture cache(ambiente().contesto());
        // Captures the cache by reference, so it is created anew with each iteration's cache,
        // whereas the lambda without cache is made once before the loop.
        auto leggi = [&cache](const QString& articolo) {
            const auto causale = cache.Leggi_MG_TIPODOC(2, QStringLiteral("DDT"));
            benchmark::DoNotOptimize(cache.Leggi_CA_CAUMAG(causale.valore, 1));
            benchmark::DoNotOptimize(cache.Leggi_MG_ArtBase(articolo, 0));
            benchmark::DoNotOptimize(cache.Leggi_MG_ArtBase(articolo, 2));
            benchmark::DoNotOptimize(cache.Leggi_MG_DEPOSITI(1, QStringLiteral("001")));
        };
        righeRegistro(leggi);
    }
}

// The rows of a register: articles in turn, one row in three in cases.
RigaMovimento rigaMovimento(int i) {
    return {Ambiente::articolo(i % kArticoli),
            i % 3 == 0 ? QStringLiteral("CT") : QStringLiteral("BT"), 12, i + 1, 1};
}

void QuantitaSenzaCache(benchmark::State& state) {
    const ContestoHost c = ambiente().contesto();
    const QString densita = QStringLiteral("0,916");
    for (auto _ : state) {
        // Summing the quantities and passing on the total makes every conversion count, so none
        // can be optimised away.
        double litri = 0;
        for (int i = 0; i < kChiamate; ++i)
            litri += Calcola_QTA(c, 0, rigaMovimento(i), densita).valore;
        benchmark::DoNotOptimize(litri);
    }
}

void QuantitaConCache(benchmark::State& state) {
    const QString densita = QStringLiteral("0,916");
    Db& azienda = ambiente().azienda;
    for (auto _ : state) {
        // Taken inside the iteration, so the query counter shows the company database's statements
        // for a single one, including those that fill the new cache. Statements on the common
        // database are not counted.
        const quint64 prima = azienda.istruzioniEseguite();
        CacheLetture cache(ambiente().contesto());
        double litri = 0;
        for (int i = 0; i < kChiamate; ++i)
            litri += Calcola_QTA(cache, 0, rigaMovimento(i), densita).valore;
        benchmark::DoNotOptimize(litri);
        state.counters["query"] = static_cast<double>(azienda.istruzioniEseguite() - prima);
    }
}

// No iteration count is fixed here: the library chooses it, and UseRealTime makes it go by elapsed
// time instead of processor time.
BENCHMARK(ArticoloSenzaCache)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ArticoloConCache)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RegistroSenzaCache)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RegistroConCache)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QuantitaSenzaCache)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QuantitaConCache)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The Qt application object exists before any benchmark body runs, and so before ambiente()
    // opens the databases. The BENCHMARK lines above only register the functions.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize takes the library's own options out of argv. Anything left over is reported, and
    // the program ends with 1 without measuring.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
