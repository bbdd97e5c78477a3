// The parametric print "DATI CONTABILI DA ARTICOLI" over 5,000 articles on the embedded
// engine, to the text file, through the run behind "&Ok" (checks, article scan, lines,
// totals): in period mode over a year of 100,000 movement rows, read once for all the
// articles; in year mode from the year's stock rows and the order rows of the articles, with
// the committed, ordered and available quantities beside, each table read once for all.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "core/Dispositivo.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "platform/IniFile.h"
#include "prints/parametric/engine/EsecuzioneStampa.h"
#include "prints/parametric/state/ContestoStampa.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

const QString kAziendaParametrica = QStringLiteral("AZI_000001");

using Bench::esegui;

// 5,000 articles of unit PZ with their 2024 stock rows and order rows of depot 001, and `righe`
// movement rows of 2024 spread over them, under a load and a sale cause.
class MagazzinoParametrico : public Bench::Azienda {
public:
    // The sets of rows depend on one another: units, stock rows and order rows are derived from
    // the articles, and movement rows from their heads, so the sources come first. The stock and
    // order figures are the same for each article and are not summed from the movements; the two
    // print modes read different tables and need not give equal totals.
    explicit MagazzinoParametrico(int righe) : Azienda(kAziendaParametrica) {
        esegui(db_, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                    "('000001', 'CANTINA DEMO'), ('000010', 'CLIENTE')");
        // The purchase cause adds to supplier loads and to stock; the sale cause adds to customer
        // unloads and takes from stock.
        esegui(db_, "INSERT INTO CA_CAUMAG (cod_caumag, ind_qta_carichifor, "
                    "ind_val_carichifor, ind_qta_scar_cli, ind_val_scar_cli, "
                    "ind_qta_esistenza) VALUES ('ACQ', '+', '+', NULL, NULL, '+'), "
                    "('VEN', NULL, NULL, '+', '+', '-')");
        // Codes run from ART00001 to ART05000, with five digits. The number 5000 returns in the
        // movement rows below and the two must change together, or movements would name articles
        // that do not exist.
        esegui(db_, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                    "WHERE i < 5000) INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, "
                    "cod_um, val_costo_std) SELECT printf('ART%05d', i), "
                    "printf('Articolo %d', i), 'PZ', 1.5 FROM n");
        esegui(db_, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, "
                    "mlt_unimis, mlt_unimis_div) SELECT Cod_Art, 'PZ', 1, 1, 1 FROM "
                    "MG_ARTBASE");
        esegui(db_, "INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, "
                    "prg_conart, qta_esistenza) SELECT Cod_Art, 2024, '001', 1, 10 "
                    "FROM MG_ARTBASE");
        // Quantities and values agree at a price of 2.5: two committed pieces are worth 5, three
        // ordered ones 7.5.
        esegui(db_, "INSERT INTO OR_CONART (Cod_Art, cod_dep, prg_art, qta_impegnata, "
                    "val_impegnato, qta_ordinata, val_ordinato) SELECT Cod_Art, '001', 1, 2, "
                    "5, 3, 7.5 FROM MG_ARTBASE");
        // The year 2024 has 366 days. With 100,000 heads, head 1 falls on 1 January and the last
        // on day 99,999 * 366 / 100,000 = 365, 31 December, so the period print leaves none out.
        esegui(db_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
               "i < ?) INSERT INTO MG_MOVMAGT (prg_movimento, ind_clifor_c, "
               "cod_clifor_c, cod_dep_mov, dat_movimento) SELECT i, 'C', '000010', "
               "'001', date('2024-01-01', '+' || ((i - 1) * 366 / ?) || ' days') "
               "FROM n",
               {righe, righe});
        // Each head has one row. Articles go round in turn: head 1 moves ART00002 and head 5000
        // moves ART00001, so 100,000 rows give 20 to each article. Every third row is a purchase,
        // the others are sales. Head 6, for example, is a purchase of 7 pieces worth 17.5.
        esegui(db_, "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, "
                    "Cod_Art, Cod_Um_Doc, cod_dep_mov, dat_movimento, Cod_Caumag, "
                    "Qta_Merce, Prz_Merce, Val_Merce, val_merce_doc) SELECT "
                    "prg_movimento, 1, printf('ART%05d', 1 + prg_movimento % 5000), "
                    "'PZ', '001', dat_movimento, CASE prg_movimento % 3 WHEN 0 THEN "
                    "'ACQ' ELSE 'VEN' END, 1 + prg_movimento % 7, 2.5, 2.5 * (1 + "
                    "prg_movimento % 7), 2.5 * (1 + prg_movimento % 7) FROM "
                    "MG_MOVMAGT");
        esegui(db_, "ANALYZE");
    }
};

// What a benchmark's run prints: the fields and their widths, and the mode.
struct StampaDiProva {
    const char* campi;
    const char* lunghezze;
    bool periodo;
};

void stampaParametrica(benchmark::State& state, const StampaDiProva& prova) {
    MagazzinoParametrico* const m =
        &Bench::perDimensione<MagazzinoParametrico>(static_cast<int>(state.range(0)));
    // The settings file, the temporary files and the print all go to this folder, so nothing of
    // the run is left behind.
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    StatoStampa stampa(m->dialoghi(), desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini")));
    // The path of temporary files is written to the settings before the first print, with the
    // closing slash included.
    IniFile(stampa.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path() + u'/');
    const ContestoHost host{m->db(),   m->db(),   kAziendaParametrica, kAziendaParametrica,
                            QString(), QString(), m->dialoghi()};
    StampeParametriche::ComandoStampa comando;
    comando.dstampa = StampeParametriche::kUscitaFile;
    comando.nomeStampa = QStringLiteral("DATI CONTABILI DA ARTICOLI");
    qint64 byte = 0;
    quint64 istruzioni = 0;
    // The raw scan is prepared on the same database and measured after the loop, to give a
    // reference beside the print time.
    ScansioneGrezza grezza(m->db());
    for (auto _ : state) {
        // The form state is rebuilt in each iteration, so nothing carried over from one print can
        // influence the next.
        StampeParametriche::StatoFrmZqQXSTAR stato;
        stato.Campi_Stampa = QString::fromLatin1(prova.campi);
        stato.Lunghezze_Stampa = QString::fromLatin1(prova.lunghezze);
        stato.Con_Dati_Mag = 1;
        // The two modes exclude each other here: the period run leaves out the order data and sets
        // the dates, while the year run asks for order data and leaves the dates unset.
        stato.Con_Dati_Ord = prova.periodo ? 0 : 1;
        stato.Dec_Qta = 2;
        stato.Dec_Prezzi = 2;
        if (prova.periodo) {
            stato.Data_Da = QStringLiteral("20240101");
            stato.Data_A = QStringLiteral("20241231");
        }
        StampeParametriche::ContestoStampa c(stato, host, stampa);
        // This switch goes with the dates above: the period mode takes its balances from the
        // movements.
        c.sel.Saldi_Da_Mov = prova.periodo;
        c.sel.Anno_Sel = QStringLiteral("2024");
        c.sel.Deposito_Sel = QStringLiteral("001 - Deposito Centrale");
        c.sel.Dt_Stampa = QStringLiteral("31/12/2024");
        const QString nome = cartella.filePath(QStringLiteral("Stampa_Articoli_20241231.txt"));
        // The old print is removed first, so the size read below belongs to this iteration.
        QFile::remove(nome);
        // The answer to the file dialog is prepared before the run, which asks for it while nobody
        // is there to choose.
        m->dialoghi().scegliFile(nome);
        const quint64 prima = m->db().istruzioniEseguite();
        // Success needs an empty result and the closing message as the first text. Reading the
        // text with a default gives an empty string when no message came, which fails the
        // comparison without an index error.
        if (!StampeParametriche::CmdOK_Click(c, comando).isEmpty() ||
            m->dialoghi().testi().value(0) != QStringLiteral("Elaborazione Terminata")) {
            state.SkipWithError("stampa");
            break;
        }
        istruzioni = m->db().istruzioniEseguite() - prima;
        byte = QFile(nome).size();
        // The texts are emptied so that the first one of the next iteration is its own.
        m->dialoghi().svuota();
    }
    grezza.misura(state);
    state.counters["byte_stampa"] = static_cast<double>(byte);
    // Statements and bytes are those of the last completed iteration, not sums over all of them.
    state.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
    // The unit is the movement row in both modes, although the year mode takes its totals from
    // stock rows.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_StampaParametricaDiPeriodo(benchmark::State& state) {
    stampaParametrica(state,
                      {"000103927172227475767788899091", "031502080403100810081008100810", true});
}

// The year's totals of the stock rows and, beside them, the committed, ordered and available
// quantities of the order rows.
void BM_StampaParametricaDellAnno(benchmark::State& state) {
    // These are the strings of the period run with three more pairs of digits at the end of each,
    // 656769 and 080808, so both remain 36 characters long.
    stampaParametrica(state, {"000103927172227475767788899091656769",
                              "031502080403100810081008100810080808", false});
}

// The same movement rows with their heads in one ordered join, read and dropped.
void BM_JoinOrdinatoMovimenti(benchmark::State& state) {
    MagazzinoParametrico* const m =
        &Bench::perDimensione<MagazzinoParametrico>(static_cast<int>(state.range(0)));
    qint64 righe = 0;
    for (auto _ : state) {
        righe = 0;
        // The order starts with the article and then follows date and movement, so all rows of one
        // article come together. The left join would keep a row without its head; in this fixture
        // each row has one. The excluded upper date takes in the whole of 31 December.
        const DbError errore = m->db().scorriQuery(
            QStringLiteral("SELECT r.*, t.* FROM MG_MOVMAGR r LEFT JOIN MG_MOVMAGT t ON "
                           "t.prg_movimento = r.prg_movimento WHERE r.dat_movimento >= ? AND "
                           "r.dat_movimento < ? AND r.cod_dep_mov = '001' ORDER BY r.Cod_Art, "
                           "r.dat_movimento, r.prg_movimento, r.prg_movimento_riga"),
            {QDate(2024, 1, 1), QDate(2025, 1, 1)}, [&righe](const RigaCorrente&) {
                // The row is only counted, so the time is that of the engine and of stepping
                // through the result.
                ++righe;
                return true;
            });
        if (!errore.ok()) {
            state.SkipWithError("join");
            break;
        }
    }
    state.counters["righe"] = static_cast<double>(righe);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// All three benchmarks use the same size, so they are compared on equal data.
BENCHMARK(BM_StampaParametricaDiPeriodo)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StampaParametricaDellAnno)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinOrdinatoMovimenti)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(
        argc, argv, true, [] { Bench::tuttePerDimensione<MagazzinoParametrico>().clear(); });
}
