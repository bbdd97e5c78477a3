// The fill view's scan: 300 oil vessels over a year of 100,000 movement rows naming them, on
// the embedded engine with the common archives in their own database.
#include "AmbienteRecipientiOlio.h"
#include "support/ScriptedDialoghi.h"
#include "vessels/VistaRecipienti.h"

#include <QCoreApplication>
#include <QDate>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using namespace RecipientiOlioBench;

// Each pass scans the same request from scratch; the benchmark argument switches the lots on (1)
// or off (0), giving two separate results.
void ScansioneVista300Recipienti(benchmark::State& state) {
    RichiestaVista r;
    r.settore = QStringLiteral("01");
    r.deposito = QStringLiteral("001");
    r.dataDa = QStringLiteral("20260101");
    r.dataA = QStringLiteral("20261231");
    r.mostraLotti = state.range(0) != 0;
    r.densitaOlio = QStringLiteral("0,916");
    Db& azienda = ambiente().azienda;
    for (auto _ : state) {
        const quint64 prima = azienda.istruzioniEseguite();
        const ScansioneVista s = ESAMINA_Recipienti(ambiente().contesto(), r, {});
        // A scan without an error still fails the benchmark if it does not return one entry per
        // vessel, so a timing over partial data is not reported as good.
        if (s.errore || s.voci.size() != kRecipienti)
            state.SkipWithError("scansione non riuscita");
        benchmark::DoNotOptimize(s.voci.data());
        // Overwritten at each pass: the figure reported is the statement count of one scan, not a
        // total.
        state.counters["query"] = static_cast<double>(azienda.istruzioniEseguite() - prima);
    }
}

BENCHMARK(ScansioneVista300Recipienti)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("lotto")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the library's own flags from argv, so whatever remains is
    // unknown and ends the run with code 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
