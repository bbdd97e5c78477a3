// The search of the olive loads of the milling workbench over a season of olive loads of one
// depot on the embedded engine (two rows a head, olives and pomace, two customers).

#include "AziendaDiBench.h"
#include "milling/workbench/RicercaPesate.h"
#include "milling/workbench/StatoMolitura.h"
#include "suitedb/SchemaSuite.h"
#include "support/ScriptedDialoghi.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

// Both the base class constructor and the host context take this name, so the fixture and the
// search speak of the same company.
const QString kAzienda = QStringLiteral("QMOL");

using Bench::esegui;

// A company with `teste` load heads of depot 000 from October 2024 to March 2025, each with a
// row of olives and one of pomace.
class Stagione : public Bench::Azienda {
public:
    explicit Stagione(int teste) : Azienda(kAzienda) {
        esegui(db_, "INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag, ind_qta_esistenza) VALUES "
                    "('CAR', 'Carico', '+')");
        esegui(db_, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                    "('000123', 'ROSSI MARIO'), ('000456', 'FRANTOIO SOCIALE')");
        esegui(db_, "INSERT INTO MG_ARTBASE (Cod_Art, cod_grumerc, cod_sgrumerc) VALUES "
                    "('OLIVE01', 'OLI', 'OLV'), ('SANSA', 'OLI', 'SAN')");
        // The whole-number division spreads the heads evenly over 182 days: with 2000 heads, head
        // 1 gets day 0 (1 October) and head 2000 gets 1999 * 182 / 2000 = 181, which is 31 March
        // 2025. No head falls outside the search period, and the check in BM_RicercaPesate relies
        // on that.
        esegui(db_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, cod_tipodoc, Cod_Caumag, "
               "cod_dep_mov, dat_movimento, Dat_Doc, ind_clifor_c, cod_clifor_c) SELECT i, "
               "CAST(i AS TEXT), 'T1', 'CAR', '000', "
               "date('2024-10-01', '+' || ((i - 1) * 182 / ?) || ' days'), "
               "date('2024-10-01', '+' || ((i - 1) * 182 / ?) || ' days'), 'C', "
               "CASE i % 2 WHEN 0 THEN '000123' ELSE '000456' END FROM n",
               {teste, teste, teste});
        // The join without a condition gives each head both values of k, so this insert must
        // follow the one of the heads. Row numbers restart at 1 under each head: row 1 is the
        // olives, row 2 the pomace.
        esegui(db_, "WITH RECURSIVE r(k) AS (SELECT 1 UNION ALL SELECT 2) "
                    "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                    "ind_tiporiga, Cod_Art, Qta_Merce, des_campo_libero6) SELECT "
                    "t.prg_movimento, r.k, r.k, 'A', CASE r.k WHEN 1 THEN 'OLIVE01' ELSE "
                    "'SANSA' END, 1000, '000000000000000' FROM MG_MOVMAGT t, r");
        // Statistics are gathered after the loads, so that the query planner knows the filled
        // tables and not empty ones.
        esegui(db_, "ANALYZE");
        stato_.Gruppi_Merc_Olio = {QStringLiteral("OLI"), QStringLiteral("SFU"),
                                   QStringLiteral("CON"), QStringLiteral("OLV"),
                                   QStringLiteral("SAN")};
    }

    // The embedded company has one database and one name, and each is passed twice to fill both
    // places of the host context.
    ContestoHost contesto() {
        return ContestoHost{db_, db_, kAzienda, kAzienda, QString(), QString(), dialoghi_};
    }
    const StatoMolitura& stato() const { return stato_; }

private:
    StatoMolitura stato_;
};

Stagione& stagione(int teste) {
    return Bench::perDimensione<Stagione>(teste);
}

void BM_RicercaPesate(benchmark::State& state) {
    const int teste = static_cast<int>(state.range(0));
    Stagione& s = stagione(teste);
    SelezioniRicerca selezioni;
    // The period, depot and document type cover every seeded head, so the expected result can be
    // computed from the size alone.
    selezioni.Data_Iniziale_Sel = QStringLiteral("20241001");
    selezioni.Data_Finale_Sel = QStringLiteral("20250331");
    selezioni.deposito = QStringLiteral("000");
    selezioni.tipiSelettore = {QStringLiteral("T1")};
    selezioni.soloNonElaborati = false;
    for (auto _ : state) {
        const EsitoRicerca esito = Molitura::ESAMINA_DOCUMENTI(s.contesto(), s.stato(), selezioni);
        // Each head must bring both of its rows: 2000 heads give 4000. A search that loses or
        // repeats rows is reported as an error and not as a timing.
        if (!esito.fallimenti.empty() || esito.righe.size() != 2 * teste)
            state.SkipWithError("search");
        benchmark::DoNotOptimize(esito.righe.size());
    }
    // Items are rows, not heads, hence the factor of two.
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}

} // namespace

BENCHMARK(BM_RicercaPesate)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The closing callback empties the collection of fixtures kept by size, which the benchmarks
    // reach by reference while they run.
    return Bench::eseguiBenchmark(argc, argv, false,
                                  [] { Bench::tuttePerDimensione<Stagione>().clear(); });
}
