// The vessel list print: 300 oil vessels over a year of 100,000 movement rows naming them, to a
// text file, on the embedded engine with the common archives in their own database.
#include "AmbienteRecipientiOlio.h"
#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "hostdb/CacheLetture.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"
#include "vessels/ListaRecipienti.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using namespace RecipientiOlioBench;

void ListaRecipienti300(benchmark::State& state) {
    SelezioniListaRecipienti s;
    s.tipoLavoro = QStringLiteral("01");
    s.deposito = QStringLiteral("001");
    s.esercizio = QStringLiteral("2026");
    s.dataStampa = QStringLiteral("31/12/2026");
    s.dataInizio = QStringLiteral("20260101");
    s.dataFine = QStringLiteral("20261231");
    s.densitaOlio = QStringLiteral("0,916");
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    Ambiente& a = ambiente();
    StatoStampa stato{a.dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    for (auto _ : state) {
        // The counter runs for the life of the connection, so the statements of one iteration are
        // the difference from this reading.
        const quint64 prima = a.azienda.istruzioniEseguite();
        // The file choice and the device are set again in each iteration, before Init_Dispositivo
        // opens the output, and name the same lista.txt every time.
        a.dialoghi.scegliFile(cartella.filePath(QStringLiteral("lista.txt")));
        stato.dispositivo.Dispositivo_Stampa = Dispositivo::File;
        // The headings come before the device because the length of righe[5] is an argument of
        // Init_Dispositivo.
        const RigheIntestazione righe = Prepara_Intestazione(s, true);
        if (Init_Dispositivo(stato, static_cast<qint16>(righe[5].size())) == -1)
            state.SkipWithError("dispositivo non aperto");
        PagineRecipienti pagine(stato, righe);
        // A new cache per iteration keeps reads of an earlier run from making this one look faster
        // or lowering its query count.
        CacheLetture cache(a.contesto());
        const EsitoEsame e = ESAMINA_Record(cache, pagine, s, QStringLiteral("Lista"));
        chiudi_dispositivo(stato);
        // Every vessel has to be examined; a different count marks the result as failed rather
        // than reporting the time of a partial list.
        if (e.Contenitori_Esaminati != kRecipienti)
            state.SkipWithError("scansione non riuscita");
        state.counters["query"] = static_cast<double>(a.azienda.istruzioniEseguite() - prima);
    }
}

// Wall-clock time is reported as the basis, so waits on the disk count as well as processor time.
BENCHMARK(ListaRecipienti300)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
