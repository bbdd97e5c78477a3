// The milling activity register over a season of olive loads of one depot on the embedded
// engine: a final print to a text file through the run behind "&Ok" (scan, filters, register
// lines, page frame, totals, filler, and the transaction that marks every row and stores the
// progress), beside a plain ordered join of the same heads and rows.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "milling/register/EsecuzioneRegistriMolitura.h"
#include "milling/register/StampeMolitura.h"
#include "platform/IniFile.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/SchemaSuite.h"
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

// This name goes both to the base class and, twice, to the ContestoHost of the final print, so the
// run works on the company filled here.
const QString kAzienda = QStringLiteral("QMOLITURA");

using Bench::esegui;

// A company with `righe` olive loads of depot 002 from October to December 2024 (one row a
// head, own account and third parties in turn, fifty producers), all milled.
class Frantoio : public Bench::Azienda {
public:
    // Tables come first, then the lookup records, then heads and rows, because the rows are
    // selected from the heads already inserted. A result of 1 from either creation step throws, so
    // no benchmark starts on a company without its tables.
    explicit Frantoio(int righe) : Azienda(kAzienda) {
        ContestoSuite suite{db_, dialoghi_};
        if (Crea_Tabelle_Q_Lutem(suite).esito == 1 || Crea_Tabelle_Olio(suite).esito == 1)
            throw std::runtime_error("tabelle");
        esegui(db_, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES ('CAR', '+')");
        esegui(db_, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag) VALUES "
                    "('CPR', 'Carico proprio', 'CAR'), ('CTZ', 'Carico terzi', 'CAR'), "
                    "('021', 'DDT lavorazione', 'CAR')");
        esegui(db_, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc, "
                    "des_campo_libero19) VALUES ('OLIVE', 'Olive', 'OLI', 'OLV', 'IT')");
        esegui(db_, "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori, Fl_Bio) VALUES "
                    "('IT', '1', '2', 'Italia', '0')");
        esegui(db_, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                    "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) SELECT printf('%06d', "
                    "i), 'PRODUTTORE ' || i FROM n");
        esegui(db_, "INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_03) VALUES ('009', "
                    "'OLISFUBOTOLVSAN')");
        // CPR and CTZ are the two document types the heads below receive, so a change of type
        // there has to be made here too.
        esegui(db_, "INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_05) VALUES "
                    "('012', '2024/2025', 'CPR', 'CTZ')");
        esegui(db_, "INSERT INTO XX_PAR_REGLUTEM (cod_rec) VALUES ('013')");
        esegui(db_, "INSERT INTO XX_PAR_REGLUTEM (cod_rec) VALUES ('015')");
        // The integer division spreads the heads evenly over 92 days: the first gets offset 0 (1
        // October) and the last (righe - 1) * 92 / righe = 91, which is 31 December, so no load
        // falls outside the printed period. The producer is 1 + i % 50, within the fifty codes
        // inserted above. As 50 is even, each producer keeps one document type: load 1 is CTZ of
        // 000002, load 50 is CPR of 000001.
        esegui(db_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, cod_tipodoc, cod_clifor_c, "
               "cod_dep_mov, dat_movimento, Dat_Doc, num_esercizio) SELECT i, CAST(i AS TEXT), "
               "CASE i % 2 WHEN 0 THEN 'CPR' ELSE 'CTZ' END, printf('%06d', 1 + i % 50), '002', "
               "date('2024-10-01', '+' || ((i - 1) * 92 / ?) || ' days'), date('2024-10-01', "
               "'+' || ((i - 1) * 92 / ?) || ' days'), 2024 FROM n",
               {righe, righe, righe});
        // The first free field is a fixed-width record, so the padding matters as much as the
        // values. The first six items fill 10 + 10 + 20 + 7 + 3 + 5 = 55 characters, and the date
        // follows as ddMMyy, 011024 for 2024-10-01. The load number has 7 places, enough for
        // 100000; a longer one would shift everything after it. All fifteen flags of
        // des_campo_libero6 start at 0, meaning not yet printed.
        esegui(db_, "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                    "ind_tiporiga, Cod_Art, Des_articolo_riga, Qta_Merce, Cod_Caumag, "
                    "cod_dep_mov, Cod_Um_Doc, num_esercizio, dat_movimento, Dat_Doc, "
                    "des_campo_libero1, des_campo_libero2, des_campo_libero6) SELECT "
                    "prg_movimento, 1, 1, 'A', 'OLIVE', 'Olive', 1000 + prg_movimento % 300, "
                    "'CAR', '002', 'KG', 2024, dat_movimento, Dat_Doc, printf('%-10s%-10s%-20s"
                    "%-7s%-3s%-5s%s%s   S01', '150', '600', '27   28   26   25', prg_movimento, "
                    "'A', '021', substr(dat_movimento, 9, 2) || substr(dat_movimento, 6, 2) || "
                    "substr(dat_movimento, 3, 2), '1030'), "
                    "'                            12', '000000000000000' FROM MG_MOVMAGT");
        // Gathers the planner's statistics once the tables are full; run earlier, it would
        // describe empty ones.
        esegui(db_, "ANALYZE");
    }
};

Frantoio& frantoio(int righe) {
    return Bench::perDimensione<Frantoio>(righe);
}

// Heads joined to rows in date order, read and dropped.
void BM_ScansioneSemplice(benchmark::State& state) {
    Frantoio& f = frantoio(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        qint64 righe = 0;
        // The upper bound is exclusive, so 1 January 2025 as the end takes in the whole of 31
        // December.
        const DbError e = f.db().scorri(
            QStringLiteral("SELECT t.prg_movimento, t.cod_tipodoc, r.Cod_Art, r.Qta_Merce, "
                           "r.des_campo_libero1 FROM MG_MOVMAGT t JOIN MG_MOVMAGR r ON "
                           "r.prg_movimento = t.prg_movimento WHERE t.dat_movimento >= ? AND "
                           "t.dat_movimento < ? ORDER BY t.dat_movimento, t.prg_movimento, "
                           "r.num_riga"),
            {QDate(2024, 10, 1), QDate(2025, 1, 1)}, [&righe](const QSqlRecord& r) {
                // Reading the last selected column and handing it to DoNotOptimize keeps the
                // compiler from dropping the read.
                benchmark::DoNotOptimize(r.value(4));
                ++righe;
                return true;
            });
        // With one row a head the join must give exactly the size asked for; another count means
        // the data or the period no longer match.
        if (!e.ok() || righe != state.range(0))
            state.SkipWithError("scan");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A final print of the season to a text file; the marks are taken off
// again between iterations.
void BM_StampaDefinitiva(benchmark::State& state) {
    // The company is taken before the loop, so the time needed to fill it is not measured.
    Frantoio& f = frantoio(static_cast<int>(state.range(0)));
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    StatoStampa stampa(f.dialoghi(), desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini")));
    IniFile(stampa.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
    stampa.parametri.Righe_Pagina = 66;
    const ContestoHost host{f.db(), f.db(), kAzienda, kAzienda, QString(), QString(), f.dialoghi()};
    ContestoSuite suite{f.db(), f.dialoghi()};
    QString densita;
    ScansioneGrezza grezza(f.db());
    for (auto _ : state) {
        // Everything up to ResumeTiming restores the starting point. The previous pass has marked
        // all the rows and stored its progress, so flags and progress table are reset and a
        // starting progress record for depot 002 and year 2024 is written again.
        state.PauseTiming();
        esegui(f.db(), "UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000000000000'");
        esegui(f.db(), "DELETE FROM XX_PRO_REGLUTEM");
        static_cast<void>(Scrive_su_XX_PRO_REGLUTEM(suite.azienda, 0, QStringLiteral("RMOL"),
                                                    QStringLiteral("002"), 2024, 0, 0, QString()));
        // A new state for each pass, so nothing the previous run left in it carries over. It is
        // filled from the parameter records, then with the register, and only then with depot,
        // year and period.
        Molitura::StatoRegistriMolitura stato;
        const auto record = [&](const QString& codRec) {
            return Molitura::leggiRecordParametri(suite, codRec, densita).valore;
        };
        Molitura::ParametriRegistri& p = stato.parametri;
        p.assegnaGruppi(record(Molitura::kRecordGruppi));
        p.assegnaLavorazioni(record(Molitura::kRecordLavorazioni));
        p.Assegna_Valori_a_Form(record(Molitura::kRecordCampagna));
        p.Assegna_Valori_x_Riepilogo(record(Molitura::kRecordRiepilogo));
        Molitura::Definisce_Registro(stato, suite, Molitura::kRegistroMolitura);
        stato.Deposito_Corrente = QStringLiteral("002");
        stato.Anno_Esercizio = 2024;
        // The period is given twice in two formats, yyyyMMdd here and dd/MM/yyyy in the request
        // below; both must name the same days, as must the depot, 002 here and "002 - Frantoio"
        // there.
        stato.Data_Inizio_Sel = QStringLiteral("20241001");
        stato.Data_Fine_Sel = QStringLiteral("20241231");
        const QString nome = cartella.filePath(QStringLiteral("R_Molitura_20241231.txt"));
        // Removes the text file of the previous pass, so each run starts with no file under that
        // name.
        QFile::remove(nome);
        // The file name and the confirmation are queued before the run, which then finds its
        // answers without a user.
        f.dialoghi().scegliFile(nome);
        f.dialoghi().rispondi(true);
        Molitura::RichiestaRegistriMolitura r;
        r.Tstampa = 1;
        r.dispositivo = Dispositivo::File;
        r.TData = QStringLiteral("01/10/2024");
        r.TDataF = QStringLiteral("31/12/2024");
        r.Deposito_Sel = QStringLiteral("002 - Frantoio");
        state.ResumeTiming();
        // Building the run and CmdOK are both inside the measured time; the preparation above is
        // not.
        Molitura::EsecuzioneRegistriMolitura esecuzione(host, stampa, stato, densita);
        if (!esecuzione.CmdOK(r).completata) {
            state.SkipWithError("registro");
            break;
        }
        state.PauseTiming();
        // Checks the effect as well as the completion: after a final print every row must carry a
        // 1 as its ninth flag and 0 elsewhere. A single row left out by a filter makes the count
        // differ and ends the benchmark with an error.
        const auto marcate = f.db().scalare(QStringLiteral(
            "SELECT COUNT(*) FROM MG_MOVMAGR WHERE des_campo_libero6 = '000000001000000'"));
        if (!marcate.ok() || marcate.valore.value_or(0).toInt() != state.range(0)) {
            // Static, so that the text behind c_str() outlives this block. It joins the count
            // found with the texts of the dialogs, which usually tell why rows were left out.
            static std::string motivo;
            motivo =
                (QStringLiteral("righe non marcate: ") + marcate.valore.value_or(0).toString() +
                 u' ' + f.dialoghi().testi().join(u'/'))
                    .toStdString();
            state.SkipWithError(motivo.c_str());
            break;
        }
        // The dialogs are emptied while the clock is stopped, before the next pass queues its own
        // answers.
        f.dialoghi().svuota();
        state.ResumeTiming();
    }
    grezza.misura(state);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ScansioneSemplice)->Arg(20000)->Unit(benchmark::kMillisecond);
// The argument is the number of loads. The smaller size matches the plain join, and the larger one
// shows how the print grows with five times the rows.
BENCHMARK(BM_StampaDefinitiva)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The lambda empties the per-size collection of companies, so their databases are closed when
    // eseguiBenchmark calls it and not at static destruction.
    return Bench::eseguiBenchmark(argc, argv, true,
                                  [] { Bench::tuttePerDimensione<Frantoio>().clear(); });
}
