// The orders export of a year: 10,000 orders of depot 001 and type 30, each of five open article
// rows, of 100 customers with their master records; the search of the year, then the export of
// every order listed into the head and row files, each order and its open rows marked "I4".

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "exchange/orders_export/ExportOrdini.h"
#include "platform/Percorsi.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Bench::esegui;

// These numbers are also bound into the SQL that generates the data, and kOrdiniBench is the count
// the export must reach.
constexpr int kOrdiniBench = 10000;
constexpr int kRighePerOrdineBench = 5;
constexpr int kClientiOrdiniBench = 100;

// The data is generated inside SQLite by three INSERT ... SELECT statements, so no explicit
// transaction is needed to avoid a commit per row.
class AnnoDiOrdini : public Bench::AziendaEComune {
public:
    AnnoDiOrdini() {
        // The recursive query counts from 1 to the bound value, here 100, and printf pads the
        // number to six digits: customer 7 becomes 000007. The orders build their customer codes
        // in the same way.
        esegui(comune_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, cod_cap_res, "
               "des_localita_res, sig_prov_res) SELECT printf('%06d', i), 'CLIENTE ' || i, "
               "'VIA ROMA ' || i, '53100', 'SIENA', 'SI' FROM n",
               {kClientiOrdiniBench});
        // The division is between integers, so the orders spread over the year at 27 or 28 a day:
        // order 1 gets 2011-01-01, order 29 gets 28 * 365 / 10000 = 1 day more, and order 10,000
        // gets 364 days more, 2011-12-31. The customer is 1 + i % 100, which stays within 1 to
        // 100.
        esegui(azienda_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO OR_ORDINIT (prg_ordine, Num_Doc, Dat_Doc, dat_evasione, cod_tipoord, "
               "cod_dep_mov, cod_cauord, cod_clifor_c, cod_anagra_div, qta_peso_lordo_kg, "
               "qta_peso_netto_kg, num_tot_colli, val_lordo_merce, des_riferimento) SELECT i, "
               "CAST(i AS TEXT), date('2011-01-01', '+' || ((i - 1) * 365 / ?) || ' days'), "
               "'2011-12-31', '30', '001', '30', printf('%06d', 1 + i % ?), "
               "printf('%06d', 1 + i % ?), 12.5, 11.25, 3, 150.4, 'RIF ' || i FROM n",
               {kOrdiniBench, kOrdiniBench, kClientiOrdiniBench, kClientiOrdiniBench});
        // The join without a condition pairs every order with the numbers 1 to 5, giving 50,000
        // rows, so the heads must already be there. Quantities run from 11 to 15 while the
        // fulfilled part, k % 3, is at most 2, which leaves every row open.
        esegui(azienda_,
               "WITH RECURSIVE r(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM r WHERE k < ?) "
               "INSERT INTO OR_ORDINIR (prg_ordine, num_riga, ind_tiporiga, Cod_Art, "
               "Des_articolo_riga, Cod_Um_Doc, Qta_Merce, Qta_evasa, dat_evas_riga) SELECT "
               "t.prg_ordine, r.k, 'A', 'ART' || ((t.prg_ordine + r.k) % 200), "
               "'OLIO EVO 0,75', 'PZ', 10 + r.k, r.k % 3, '2011-12-31' FROM OR_ORDINIT t, r",
               {kRighePerOrdineBench});
        // Statistics are gathered once the tables are full, so that SQLite plans its queries on
        // the real sizes.
        esegui(azienda_, "ANALYZE");
    }

    Db& azienda() { return azienda_; }

    // An export leaves its mark on heads and rows alike, so both tables are reset; otherwise a
    // later iteration would start from orders already marked.
    void togliMarche() {
        esegui(azienda_, "UPDATE OR_ORDINIT SET cod_stato_doc = NULL");
        esegui(azienda_, "UPDATE OR_ORDINIR SET cod_stato_doc = NULL");
    }
};

void BM_ExportOrdiniAnno(benchmark::State& stato) {
    // Being static, the company is built on the first call only and its construction stays outside
    // the measured loop.
    static AnnoDiOrdini anno;
    QTemporaryDir uscita;
    ParametriExportOrdini p;
    p.campi[2] = QStringLiteral("T");
    p.campi[3] = QStringLiteral("R");
    p.campi[4] = cartellaConSeparatore(QDir(uscita.path()).filePath(QStringLiteral("EXP")));
    p.campi[5] = QStringLiteral("30");
    p.campi[6] = QStringLiteral("01");
    p.campi[7] = QStringLiteral("COMM");
    p.campi[9] = QStringLiteral("0");
    p.campi[10] = QStringLiteral(".dat");
    // The range covers all the order dates, and the depot 001, like the type 30 set above, is the
    // one given to every order.
    const RicercaOrdini ricerca{QStringLiteral("20110101"), QStringLiteral("20111231"),
                                QStringLiteral("001"), false};
    anno.togliMarche();
    int esportati = 0;
    quint64 istruzioni = 0;
    ScansioneGrezza grezza(anno.azienda());
    for (auto _ : stato) {
        stato.PauseTiming();
        // This rewrites 60,000 records, so it runs with the timer paused and before the statement
        // counter is read.
        anno.togliMarche();
        anno.dialoghi().svuota();
        stato.ResumeTiming();
        const quint64 prima = anno.azienda().istruzioniEseguite();
        const auto linee = Leggi_MOV_ORDINI(anno.contesto(), p, ricerca);
        const EsitoExportOrdini esito =
            esportaOrdini(anno.contesto(), p, linee.valore, QStringLiteral("Export Ordini"));
        istruzioni = anno.azienda().istruzioniEseguite() - prima;
        esportati = esito.ordiniEsportati;
        // The break is needed because SkipWithError does not itself leave a range-based loop.
        if (!esito.eseguito || esportati != kOrdiniBench) {
            const std::string errore =
                ("esportati " + QString::number(esportati) + ": " +
                 anno.dialoghi().testi().join(QStringLiteral(" / ")).left(300))
                    .toStdString();
            stato.SkipWithError(errore.c_str());
            break;
        }
    }
    grezza.misura(stato);
    stato.counters["ordini"] = esportati;
    stato.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
}
BENCHMARK(BM_ExportOrdiniAnno)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false, [] {});
}
