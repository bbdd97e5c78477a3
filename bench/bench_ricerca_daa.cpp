// The excise document search of the DAA return window over a year of DAA movements of one
// depot on the embedded engine (two wine rows a head, customers of two nations), beside a plain
// ordered join of the same heads and rows.

#include "AziendaDiBench.h"
#include "excise/daa/RicercaDocumentiAccise.h"
#include "hostdb/CacheLetture.h"
#include "suitedb/SchemaSuite.h"
#include "support/ScriptedDialoghi.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

// Used for the base class and for both company values in contesto, so the search reads the company
// filled here.
const QString kAzienda = QStringLiteral("QDAA");

using Bench::esegui;

// A company with `righe` DAA rows of depot 001 in 2024, two a head, to two customers of
// two nations of the Union, with the excise rates of both.
class Daa : public Bench::Azienda {
public:
    // The size counts rows, so it should be even: half of it becomes heads, and each head gets two
    // rows. A result of 1 from the table creation throws before any insert.
    explicit Daa(int righe) : Azienda(kAzienda) {
        ContestoSuite suite{db_, dialoghi_};
        if (Crea_Tabelle_Accise(suite).esito == 1)
            throw std::runtime_error("tabelle accise");
        esegui(db_, "INSERT INTO XX_TAB_ACCISE_2 (Cod_Naz, Tp_Vino, dat_dec, Des_Naz, "
                    "Val_Accisa, Val_Iva) VALUES ('004', '00', '2009-01-01', 'GERMANIA', 0, 19), "
                    "('001', '00', '2009-01-01', 'FRANCIA', 3.4, 20)");
        // The nation codes 004 and 001 tie three tables together: the excise rates, the nations
        // and the customers. A customer of another nation would need a row in the first two as
        // well.
        esegui(db_, "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso) VALUES "
                    "('004', '1', 'GERMANIA', 'DE'), ('001', '1', 'FRANCIA', 'FR')");
        esegui(db_, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz) VALUES "
                    "('000123', 'WEINHAUS MUELLER GMBH', '004'), ('000456', 'CAVE DUPONT', "
                    "'001')");
        esegui(db_, "INSERT INTO MG_ARTBASE (Cod_Art, des_campo_libero3) VALUES ('VINO075', "
                    "'A0'), ('VINO150', 'B1')");
        const int teste = righe / 2;
        // 2024 is a leap year, hence 366: with 50000 heads the offsets go from 0 to 49999 * 366 /
        // 50000 = 365, which is 31 December. Odd heads go to customer 000456 and even ones to
        // 000123. The first free field is different for each head and always 21 characters long,
        // 24ITA and the number padded to 16 digits.
        esegui(db_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, sig_serie_doc, cod_tipodoc, "
               "Cod_Caumag, cod_dep_mov, dat_movimento, Dat_Doc, ind_clifor_c, cod_clifor_c, "
               "des_campo_libero1) SELECT i, CAST(i AS TEXT), 'DAA', 'DAA', 'DAA', '001', "
               "date('2024-01-01', '+' || ((i - 1) * 366 / ?) || ' days'), "
               "date('2024-01-01', '+' || ((i - 1) * 366 / ?) || ' days'), 'C', "
               "CASE i % 2 WHEN 0 THEN '000123' ELSE '000456' END, "
               "printf('24ITA%016d', i) FROM n",
               {teste, teste, teste});
        // The join with 1 and 2 gives every head a VINO075 row and a VINO150 row.
        esegui(db_, "WITH RECURSIVE r(k) AS (SELECT 1 UNION ALL SELECT 2) "
                    "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                    "ind_tiporiga, Cod_Art, Qta_Merce, des_campo_libero6) SELECT "
                    "t.prg_movimento, r.k, r.k, 'A', CASE r.k WHEN 1 THEN 'VINO075' ELSE "
                    "'VINO150' END, 6, '000000000000000' FROM MG_MOVMAGT t, r");
        esegui(db_, "ANALYZE");
    }

    // Built anew at each call, with the same connection in both database places.
    ContestoHost contesto() {
        return ContestoHost{db_, db_, kAzienda, kAzienda, QString(), QString(), dialoghi_};
    }
};

Daa& daa(int righe) {
    return Bench::perDimensione<Daa>(righe);
}

void BM_ScansioneSemplice(benchmark::State& state) {
    Daa& d = daa(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        qint64 righe = 0;
        // The left join would also keep heads without rows, but here each has two, so the count
        // must equal the size asked for. The end date is exclusive.
        const DbError e = d.db().scorriQuery(
            QStringLiteral("SELECT t.prg_movimento, t.cod_tipodoc, r.cod_art, r.des_campo_libero6 "
                           "FROM MG_MOVMAGT t LEFT JOIN MG_MOVMAGR r ON r.prg_movimento = "
                           "t.prg_movimento WHERE t.dat_movimento >= ? AND t.dat_movimento < ? "
                           "ORDER BY t.dat_movimento, t.prg_movimento, r.num_riga"),
            {QDate(2024, 1, 1), QDate(2025, 1, 1)}, [&righe](const RigaCorrente& q) {
                benchmark::DoNotOptimize(q.value(3));
                ++righe;
                return true;
            });
        if (!e.ok() || righe != state.range(0))
            state.SkipWithError("scan");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RicercaDaa(benchmark::State& state) {
    Daa& d = daa(static_cast<int>(state.range(0)));
    ParametriRientroDaa parametri;
    // No movement filled above has the cause RIE, so the search runs over documents without
    // returns.
    parametri.Cau_Rientri = QStringLiteral("RIE");
    parametri.Cau_DAA = QStringLiteral("DAA");
    const SelezioneRicercaDaa selezione{"20240101", "20241231", "001", "DAA", false, false, 0};
    for (auto _ : state) {
        // The cache is created inside the loop, so each search does its own reads and gains
        // nothing from the previous pass; its filling is part of the measured time.
        CacheLetture cache(d.contesto());
        RicercaDocumentiAccise ricerca(cache, parametri);
        const RisultatoRicercaDaa r = ricerca.Leggi_MOV_MAGAZZINO(selezione);
        // The result holds one document a head, not one a row: 100000 rows must give 50000
        // documents.
        if (r.errore || static_cast<qint64>(r.documenti.size()) != state.range(0) / 2)
            state.SkipWithError("ricerca");
    }
    // Counts rows, not documents, so that the rate can be set beside that of the plain join.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ScansioneSemplice)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RicercaDaa)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The lambda empties the per-size collection of companies when eseguiBenchmark calls it.
    return Bench::eseguiBenchmark(argc, argv, false,
                                  [] { Bench::tuttePerDimensione<Daa>().clear(); });
}
