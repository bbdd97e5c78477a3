// The master-data files of one handheld terminal: 10,000 customers with their master records and
// visit routes, 20,000 articles and 100,000 price rows of the terminal's depot (five lists, a
// first discount on every 200th row of the list with discounts), written as the eleven files
// and the marker.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "exchange/terminals/PreparazioneTerminale.h"
#include "suitedb/SchemaSuite.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Bench::esegui;

constexpr int kClientiTerminale = 10000;
constexpr int kArticoliTerminale = 20000;
// Lists are named L0 to L4 and customers take them in turn, which gives 2,000 customers to each.
constexpr int kListiniTerminale = 5;

// Pads to six digits, so 42 gives ART000042. Articles and price rows both build their codes here
// and therefore match.
QString codiceArticolo(int i) {
    return QStringLiteral("ART%1").arg(i, 6, 10, QChar(u'0'));
}

class AziendaTerminale : public Bench::AziendaEComune {
public:
    AziendaTerminale() {
        // The terminal table has to exist before the insert into XX_TAB_TERMINALI further down, so
        // a nonzero result stops the setup.
        ContestoSuite suite{azienda_, dialoghi_};
        if (Crea_Tabelle_VEXO(suite).esito != 0)
            throw std::runtime_error("XX_TAB_TERMINALI");
        {
            // The inner block ends this transaction on the common archives before the one on the
            // company database begins.
            Transazione t(comune_);
            for (int i = 0; i < kClientiTerminale; ++i)
                esegui(comune_,
                       "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, "
                       "cod_cap_res, des_localita_res, sig_prov_res, cod_piva, sig_tel_res) "
                       "VALUES (?, ?, 'Via Roma 1', '12051', 'Alba', 'CN', '01234567890', "
                       "'0173123456')",
                       {Bench::codiceSeiCifre(i),
                        QStringLiteral("Cliente ") + Bench::codiceSeiCifre(i)});
            // The codes 22 and R30 are the ones that the customers below carry, and 22 is also the
            // sales VAT code of the articles, so these lookups find a record.
            esegui(comune_, "INSERT INTO CA_IVA (Cod_Iva, des_iva, Prc_Iva, prc_indetraibile, "
                            "ind_tipo_iva) VALUES ('22', 'Iva 22', 22, 0, 'I')");
            esegui(comune_, "INSERT INTO CA_PAGAMT (cod_pag, des_pag) VALUES ('R30', 'Rimessa')");
            esegui(comune_, "INSERT INTO CA_PAGAMR (Cod_Pag, num_riga, ind_data_scad, "
                            "num_giorni) VALUES ('R30', 1, 1, 30)");
            conferma(t);
        }
        Transazione t(azienda_);
        // Depot 001 ties the data together: the terminal, the depot record and all the price rows
        // name it.
        esegui(azienda_, "INSERT INTO XX_TAB_TERMINALI (cod_ter, cod_dep_ter, targa_ter, "
                         "cod_ven_ter, nome_ven_ter) VALUES ('001', '001', 'CN123AB', '1', "
                         "'Venditore')");
        esegui(azienda_, "INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep) VALUES ('001', 'Furgone')");
        // Customer 237, for example, gets list L2 (237 % 5), group G2 (237 / 100) and external
        // code 38 (237 % 100 + 1). Each group holds 100 consecutive customers, and each external
        // code from 1 to 100 is shared by 100 customers.
        for (int i = 0; i < kClientiTerminale; ++i)
            esegui(azienda_,
                   "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, cod_gruclifor, "
                   "cod_esterno, Cod_Pag, Cod_Iva, prc_sco1, prc_sco2) VALUES (?, 'C', ?, ?, ?, "
                   "'R30', '22', 0, 0)",
                   {Bench::codiceSeiCifre(i), QStringLiteral("L%1").arg(i % kListiniTerminale),
                    QStringLiteral("G%1").arg(i / 100), QString::number(i % 100 + 1)});
        for (int i = 0; i < kArticoliTerminale; ++i)
            esegui(azienda_,
                   "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_iva_ven, "
                   "qta_pes_netto_kg) VALUES (?, ?, 'PZ', '22', 0.75)",
                   {codiceArticolo(i), QStringLiteral("Articolo ") + codiceArticolo(i)});
        // Five lists of 20,000 articles give the 100,000 price rows. Prices cycle from 1.5 to
        // 100.5. The discount of 5 goes to articles 0, 200 and so on up to 19800 of L0, 100 rows
        // in all; the other rows get 0.
        for (int l = 0; l < kListiniTerminale; ++l)
            for (int i = 0; i < kArticoliTerminale; ++i)
                esegui(azienda_,
                       "INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, "
                       "Prz_Listino, prc_sconto1, prc_sconto2, prc_sconto3) VALUES (?, ?, '001', "
                       "1, ?, ?, 0, 0)",
                       {codiceArticolo(i), QStringLiteral("L%1").arg(l), 1.5 + i % 100,
                        l == 0 && i % 200 == 0 ? 5 : 0});
        conferma(t);
    }

    Db& azienda() { return azienda_; }
};

AziendaTerminale& aziendaTerminale() {
    static AziendaTerminale a;
    return a;
}

// With L0 as the list with discounts the personal conditions are its 2,000 customers times its
// 100 discounted rows.
void BM_PreparazioneTerminale(benchmark::State& stato) {
    // Building the company takes well over 100,000 inserts, so it is done before the timed loop.
    AziendaTerminale& a = aziendaTerminale();
    // One folder serves all the iterations, so runs after the first write where the earlier files
    // already are.
    QTemporaryDir uscita;
    quint64 istruzioni = 0;
    ScansioneGrezza grezza(a.azienda());
    for (auto _ : stato) {
        const quint64 prima = a.azienda().istruzioniEseguite();
        // The list code must be L0, the one list filled with discounts; with another there would
        // be no discounted rows to combine with its customers. The callback ignores the text it
        // receives.
        preparaDatiTerminale(a.contesto(), uscita.path(), QStringLiteral("001"),
                             QStringLiteral("L0"), [](const QString&) {});
        // Covers the company connection alone and keeps the figure of the last iteration.
        istruzioni = a.azienda().istruzioniEseguite() - prima;
    }
    // Called after the loop, so its own work stays out of the time of the preparation.
    grezza.misura(stato);
    stato.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
    // These two counters state the size of the data set from the constants; they are not counted
    // from the files written.
    stato.counters["clienti"] = kClientiTerminale;
    stato.counters["righe_prezzo"] = kListiniTerminale * kArticoliTerminale;
}
// The number of runs is fixed at three instead of being left to the library, which keeps such a
// long benchmark bounded.
BENCHMARK(BM_PreparazioneTerminale)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false, [] {});
}
