// The bottling register over a year of bottling movements of one depot on the embedded
// engine: a trial print to a text file through the run behind "&Ok" (scan, selection, register
// rows, page frame, format summary, litres check), beside a plain ordered join of the same
// heads and rows.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "platform/IniFile.h"
#include "suitedb/SchemaSuite.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"
#include "wine/bottling/EsecuzioneRegistroImbottigliamento.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

const QString kAzienda = QStringLiteral("QIMBOTTIGLIAMENTO");

using Bench::esegui;

// A company with `righe` movement rows of depot 001 in 2024, two rows a head: bottlings of
// ten bottled wines of five formats (each with a cask unload head beside it).
class Cantina : public Bench::Azienda {
public:
    explicit Cantina(int righe) : Azienda(kAzienda) {
        // The suite context borrows the connection and dialogs of the base class, which are
        // constructed before this body runs.
        ContestoSuite suite{db_, dialoghi_};
        if (Crea_Tabelle_Q_Lutem(suite).esito == 1 || Crea_Tabelle_Vino(suite).esito == 1)
            throw std::runtime_error("tabelle vino");
        esegui(db_, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES ('CAR', '+'), "
                    "('SCA', '-')");
        esegui(db_, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag) VALUES "
                    "('IMBO', 'Imbottigliamento', 'CAR'), ('IMBS', 'Scarico botte', 'SCA')");
        // Formats are text with a decimal comma, in litres. The index a % 5 gives each format two
        // wines: BOT02 and BOT07 both get 0,75.
        const QStringList formati{"0,375", "0,5", "0,75", "1,5", "3"};
        for (int a = 0; a < 10; ++a) {
            const QString art = QStringLiteral("BOT%1").arg(a, 2, 10, QLatin1Char('0'));
            esegui(db_,
                   "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
                   "des_campo_libero4, flg_gest_lotti) VALUES (?, ?, 'DOC', ?, '0')",
                   {art, QStringLiteral("Vino in bottiglia ") + art, formati[a % 5]});
            esegui(db_,
                   "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                   "mlt_unimis_div) VALUES (?, 'NR', 1, 1, 1)",
                   {art});
        }
        // The cask wine has its own article, counted in litres with content 1, while the bottles
        // are counted in NR. The row query picks the unit to match.
        esegui(db_, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
                    "des_campo_libero4) VALUES ('SFUSO', 'Vino sfuso', 'DOC', '1')");
        esegui(db_, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                    "mlt_unimis_div) VALUES ('SFUSO', 'LT', 1, 1, 1)");
        // Two rows a head, so an odd `righe` would lose one. With 50000 heads, head 100 falls 99 *
        // 366 / 50000 = 0 days after 1 January, at 01:40, and being even it is an IMBO bottling.
        const int teste = righe / 2;
        // Even heads bottle, odd heads unload the cask.
        esegui(db_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, cod_tipodoc, Cod_Caumag, "
               "cod_dep_mov, dat_movimento, Dat_Doc, ora_movimento, num_esercizio) SELECT i, "
               "CAST(i AS TEXT), CASE i % 2 WHEN 0 THEN 'IMBO' ELSE 'IMBS' END, CASE i % 2 WHEN 0 "
               "THEN 'CAR' ELSE 'SCA' END, '001', date('2024-01-01', '+' || ((i - 1) * 366 / ?) "
               "|| ' days'), date('2024-01-01', '+' || ((i - 1) * 366 / ?) || ' days'), "
               "printf('%02d:%02d', (i / 60) % 24, i % 60), 2024 FROM n",
               {teste, teste, teste});
        // Article and unit are chosen by the same test on the head's document type and must stay
        // in step. Head 100 gets BOT01 and BOT02, each with 100 + 100 % 7 = 102 pieces; head 101
        // gets two SFUSO rows of 103 litres. The fifteen zeros are the starting value of the mark
        // field, which the final benchmark restores with the same text.
        esegui(db_, "WITH RECURSIVE r(k) AS (SELECT 1 UNION ALL SELECT 2) "
                    "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                    "ind_tiporiga, Cod_Art, Des_articolo_riga, Qta_Merce, Cod_Caumag, "
                    "cod_dep_mov, Cod_Um_Doc, num_esercizio, dat_movimento, des_campo_libero6) "
                    "SELECT t.prg_movimento, r.k, r.k, 'A', CASE t.cod_tipodoc WHEN 'IMBO' THEN "
                    "printf('BOT%02d', (t.prg_movimento * 2 + r.k) % 10) ELSE 'SFUSO' END, "
                    "'Vino', 100 + (t.prg_movimento % 7), t.Cod_Caumag, '001', CASE "
                    "t.cod_tipodoc WHEN 'IMBO' THEN 'NR' ELSE 'LT' END, 2024, t.dat_movimento, "
                    "'000000000000000' FROM MG_MOVMAGT t, r");
        // Run last, once the tables are full, so the planner's statistics describe the data the
        // benchmarks read.
        esegui(db_, "ANALYZE");
    }
};

Cantina& cantina(int righe) {
    // The plain scan, the trial and the final print share this company, which is why the final
    // print has to put its data back.
    return Bench::perDimensione<Cantina>(righe);
}

// Heads joined to rows in date order, read and dropped.
void BM_ScansioneSemplice(benchmark::State& state) {
    Cantina& c = cantina(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        qint64 righe = 0;
        // Same heads and rows as the register reads, with no register work: the yardstick for the
        // two prints. The end date is exclusive, so the whole of 31 December is in.
        const DbError e = c.db().scorri(
            QStringLiteral("SELECT t.prg_movimento, t.cod_tipodoc, r.Cod_Art, r.Qta_Merce FROM "
                           "MG_MOVMAGT t JOIN MG_MOVMAGR r ON r.prg_movimento = t.prg_movimento "
                           "WHERE t.dat_movimento >= ? AND t.dat_movimento < ? ORDER BY "
                           "t.dat_movimento, t.ora_movimento, t.prg_movimento, r.num_riga"),
            {QDate(2024, 1, 1), QDate(2025, 1, 1)}, [&righe](const QSqlRecord& r) {
                benchmark::DoNotOptimize(r.value(3));
                ++righe;
                return true;
            });
        // Compares with the requested size, so an incomplete scan is not reported as a valid time.
        if (!e.ok() || righe != state.range(0))
            state.SkipWithError("scan");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A print of the year to a text file; a final one stores its marks, totals and progress, which
// are cleared again, untimed, before the next iteration.
void stampa(benchmark::State& state, qint16 tipo) {
    Cantina& c = cantina(static_cast<int>(state.range(0)));
    ScansioneGrezza grezza(c.db());
    // Holds the settings file and the printed register, and removes both when the function
    // returns.
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    StatoStampa stampa(c.dialoghi(), desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini")));
    IniFile(stampa.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
    stampa.parametri.Righe_Pagina = 66;
    const ContestoHost host{c.db(), c.db(), kAzienda, kAzienda, QString(), QString(), c.dialoghi()};
    for (auto _ : state) {
        // The state is rebuilt each round, and with it the selection, the layouts and whatever the
        // run accumulates, so a round cannot start from the totals of the one before.
        StatoRegistroImbottigliamento stato(stampa);
        stato.depositi = QStringList{QStringLiteral("001 - Cantina")};
        // The codes must be those seeded in MG_TIPODOC. IMBS is given both here, at index 3, and
        // in the list of cask unload types, and the two entries must agree.
        stato.parametri.tipiDoc[0] = QStringLiteral("IMBO");
        stato.parametri.tipiDoc[3] = QStringLiteral("IMBS");
        stato.TipiDoc_Scarico_Botte = {QStringLiteral("IMBS"), QString()};
        const auto& layout = ParametriRegistroImbottigliamento::layoutPredefiniti();
        // The default layouts alternate fields and widths, so pair l sits at 2 * l and 2 * l + 1:
        // l = 2 reads entries 4 and 5.
        for (size_t l = 0; l < 4; ++l) {
            stato.cornice.Campi_Stampa[l] = layout[2 * l];
            stato.cornice.Lunghezze_Stampa[l] = layout[2 * l + 1];
        }
        // The period is given twice, as yyyymmdd in the state and as dd/MM/yyyy in the request
        // below. Both must describe the same year.
        stato.DataIniSel = QStringLiteral("20240101");
        stato.DataFinSel = QStringLiteral("20241231");
        stato.Deposito_Corrente = QStringLiteral("001");
        const QString nome = cartella.filePath(QStringLiteral("RImb_20241231.txt"));
        // Removes the print of the previous round, so each run starts without an existing output
        // file.
        QFile::remove(nome);
        c.dialoghi().scegliFile(nome);
        RichiestaRegistroImb r;
        r.Tstampa = tipo;
        r.dispositivo = Dispositivo::File;
        r.TData = QStringLiteral("01/01/2024");
        r.TDataF = QStringLiteral("31/12/2024");
        // A position in stato.depositi, not a depot code: 0 is the single entry, 001, the same
        // depot as Deposito_Corrente.
        r.Deposito_Sel = 0;
        // The final print asks for confirmation, so the answer has to be queued before CmdOK
        // starts. A trial print gets no answer queued.
        if (tipo == 1)
            c.dialoghi().rispondi(true); // "Stampa Definitiva"
        EsecuzioneRegistroImbottigliamento esecuzione(host, stampa, desktop, stato);
        // The break is needed because SkipWithError does not end a range-for loop.
        if (!esecuzione.CmdOK(r).completata) {
            state.SkipWithError("registro");
            break;
        }
        // Clears the dialogs after each round, so that their record does not grow with the number
        // of iterations.
        c.dialoghi().svuota();
        if (tipo == 1) {
            // The restoring updates every movement row, a cost that grows with the company and
            // does not belong to the print, so the clock stops around it.
            state.PauseTiming();
            // Puts the marks back to the value the constructor wrote. Together with the two
            // deletes this returns the company to its state before the print; without it the next
            // round would meet rows already marked as printed.
            esegui(c.db(), "UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000000000000'");
            esegui(c.db(), "DELETE FROM XX_PRO_REGLUTEM");
            esegui(c.db(), "DELETE FROM XX_PRO_FORMATI");
            state.ResumeTiming();
        }
    }
    // Outside the loop, so its work is not counted in the time of the prints.
    grezza.misura(state);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_StampaDiProva(benchmark::State& state) {
    // Type 0 is the trial print: it queues no confirmation and skips the restoring step.
    stampa(state, 0);
}

void BM_StampaDefinitiva(benchmark::State& state) {
    // Type 1 is the final print, the value tested in stampa() for the confirmation and for the
    // restoring.
    stampa(state, 1);
}

BENCHMARK(BM_ScansioneSemplice)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StampaDiProva)->Arg(100000)->Unit(benchmark::kMillisecond);
// All three run on 100000 rows, that is 50000 heads, so their times can be compared directly.
BENCHMARK(BM_StampaDefinitiva)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The callback empties the store of companies, which cantina() fills on first use and which no
    // single benchmark owns.
    return Bench::eseguiBenchmark(argc, argv, true,
                                  [] { Bench::tuttePerDimensione<Cantina>().clear(); });
}
