// The excise register over a year of DAA movements on the embedded engine: a trial print to a
// text file with the Interchange file requested, through the run behind "&Ok" (checks, scan,
// selection, register rows, page frame, W-DAA and Interchange files).

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "core/Dispositivo.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "excise/InterchangeDiProva.h"
#include "excise/register/EsecuzioneRegistroAccise.h"
#include "platform/IniFile.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriAccise.h"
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

const QString kAzienda = QStringLiteral("AZI_000900");

using Bench::esegui;

// A company with `righe` movement rows of depot 001 in 2024, two rows a head: DAA of bottled
// wine to a German customer, every head with its ARC data.
class Deposito : public Bench::Azienda {
public:
    // Fills the company in dependency order: tables, then the master records, then heads, then
    // rows, which are derived from the heads by a query. An esito of 1 from a table creation
    // counts as failure, and the || chain stops at the first one.
    explicit Deposito(int righe) : Azienda(kAzienda) {
        ContestoSuite suite{db_, dialoghi_};
        if (Crea_Tabelle_Q_Lutem(suite).esito == 1 || Crea_Tabelle_Vino(suite).esito == 1 ||
            Crea_Tabelle_Accise(suite).esito == 1)
            throw std::runtime_error("tabelle");
        // The codes here are keys for what follows: 000123 is the customer on every movement head,
        // and the nation codes 004 and IT are the two rows of CA_NAZIONI. The excise rate below is
        // also keyed on 004.
        esegui(db_, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, Cod_naz, "
                    "cod_piva, des_localita_res, cod_cap_res, des_campo_libero2) VALUES "
                    "('000123', 'WEINHAUS MUELLER GMBH', 'Hauptstrasse 5', '004', 'DE123456789', "
                    "'MAINZ', '55116', 'DE00123456789'), ('000900', 'CANTINA ESEMPIO SRL', "
                    "'Via Roma 12', 'IT', '01234567890', 'ALBA', '12051', NULL)");
        esegui(db_, "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso) VALUES "
                    "('004', '1', 'GERMANIA', 'DE'), ('IT', '1', 'ITALIA', 'IT')");
        esegui(db_, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES ('DAA', '-'), "
                    "('RIE', '+')");
        esegui(db_, "INSERT INTO CA_NOMEN_COMB (cod_nomen_comb, des_nomen_comb, "
                    "des_unimis_supp) VALUES ('22042138', 'Vini rossi', 'W200')");
        esegui(db_, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                    "des_campo_libero1) VALUES ('DAA', 'Documento accompagnamento', 'DAA', "
                    "'024')");
        esegui(db_, "INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) VALUES ('ROSSO', 'Rosso')");
        // The rate starts in 2009, well before the 2024 movements, so it is already in force on
        // each of their dates.
        esegui(db_, "INSERT INTO XX_TAB_ACCISE_2 (Cod_Naz, Tp_Vino, dat_dec, Des_Naz, "
                    "Val_Accisa, Val_Iva) VALUES ('004', '00', '2009-01-01', 'GERMANIA', 100, 19)");
        for (int a = 0; a < 10; ++a) {
            // Pads the index to two digits, so a = 7 gives VINO07. The row query below builds the
            // same codes with printf('VINO%02d'); the two formats and the count of ten must change
            // together, or rows would point to articles that do not exist.
            const QString art = QStringLiteral("VINO%1").arg(a, 2, 10, QLatin1Char('0'));
            esegui(db_,
                   "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_nomen_comb, "
                   "des_campo_libero4, des_campo_libero3) VALUES (?, 'ROSSO DA TAVOLA', 'BT', "
                   "'22042138', '0,75', 'ROSSO')",
                   {art});
            esegui(db_,
                   "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                   "mlt_unimis_div) VALUES (?, 'BT', 1, 1, 1)",
                   {art});
        }
        // Each head gets two rows, so `righe` has to be even for the row count to match: 100000
        // gives 50000 heads, while 7 would give 3 heads and 6 rows.
        const int teste = righe / 2;
        // Integer division spreads the heads evenly over the 366 days of the leap year. With 50000
        // heads, head 1 gets offset 0, 1 January, and head 50000 gets 49999 * 366 / 50000 = 365,
        // 31 December. The head count is bound three times, once as the recursion limit and twice
        // as the divisor of the two dates; the last value is the ARC text shared by all heads.
        esegui(db_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, sig_serie_doc, cod_clifor_c, "
               "cod_tipodoc, Dat_Doc, Cod_Caumag, cod_dep_mov, dat_movimento, des_campo_libero1) "
               "SELECT i, CAST(i AS TEXT), 'DAA', '000123', 'DAA', date('2024-01-01', '+' || "
               "((i - 1) * 366 / ?) || ' days'), 'DAA', '001', date('2024-01-01', '+' || ((i - 1) "
               "* 366 / ?) || ' days'), ? FROM n",
               {teste, teste, teste,
                datiArcDiProva(QStringLiteral("24ITA0000000000123456"), QStringLiteral("DRAFT0001"),
                               QStringLiteral("1"), QStringLiteral("12/03/2024"), {},
                               QStringLiteral("1"))});
        // The join of heads with r has no condition on purpose: it pairs each head with k = 1 and
        // k = 2. Head 7 gets VINO05, from (14 + 1) % 10, and VINO06, each with quantity 6 + 7 % 7
        // = 6. Quantities run from 6 to 12.
        esegui(db_, "WITH RECURSIVE r(k) AS (SELECT 1 UNION ALL SELECT 2) "
                    "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                    "ind_tiporiga, Cod_Art, Cod_Um_Doc, Qta_Merce, cod_dep_mov, Cod_Caumag, "
                    "Dat_Doc, dat_movimento, des_campo_libero6) SELECT t.prg_movimento, r.k, "
                    "r.k, 'A', printf('VINO%02d', (t.prg_movimento * 2 + r.k) % 10), 'BT', 6 + "
                    "(t.prg_movimento % 7), '001', 'DAA', t.Dat_Doc, t.dat_movimento, "
                    "'000000000000000' FROM MG_MOVMAGT t, r");
        // Refreshes the planner's statistics after the bulk inserts, so that queries are planned
        // on the real table sizes.
        esegui(db_, "ANALYZE");
    }
};

Deposito& deposito(int righe) {
    // Returns a reference into a store kept by size, so both benchmarks print from one company and
    // the costly filling is done once. The store is emptied by the callback in main.
    return Bench::perDimensione<Deposito>(righe);
}

// A trial print of the year to a text file, with or without the Interchange file.
void stampaDiProva(benchmark::State& state, bool interchange) {
    Deposito& d = deposito(static_cast<int>(state.range(0)));
    // The temporary folder takes the settings file, the register and the temporary files, and is
    // deleted with them when the function returns.
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    ParametriCondivisi condivisi;
    StatoStampa stampa(d.dialoghi(), desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini")));
    IniFile(stampa.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path() + u'/');
    stampa.parametri.Righe_Pagina = 66;
    const ContestoHost host{d.db(), d.db(), kAzienda, kAzienda, QString(), QString(), d.dialoghi()};

    RichiestaRegistroAccise r;
    // The period covers exactly the year that the constructor fills. The depot appears twice, as
    // the list entry and as the bare code 001, and both must name the depot of the movements.
    r.TData = QStringLiteral("01/01/2024");
    r.TDataF = QStringLiteral("31/12/2024");
    r.voceDeposito = QStringLiteral("001 - SEDE");
    r.scelta.codDepSel = QStringLiteral("001");
    // This flag alone separates the two benchmarks. The name and date fields after it are filled
    // in either case, and the 1215 of mmggInterchange recurs inside the file name.
    r.scelta.interchange = interchange;
    r.scelta.mmggInterchange = QStringLiteral("1215");
    r.scelta.nomeInterchange = QStringLiteral("WXYZ1215.C01");
    r.scelta.titolo = QStringLiteral("Registro di Carico-Scarico ACCISA");
    r.scelta.nomeDbAzienda = kAzienda;
    r.parametri = parametriInterchangeDiProva(cartella.path() + u'/');
    r.dispositivo = Dispositivo::File;
    qint64 righe = 0;
    quint64 istruzioni = 0;
    ScansioneGrezza grezza(d.db());
    for (auto _ : state) {
        // A new state for each round, so no total or position carries over from the run before.
        StatoRegistroAccise stato;
        const QString nome = cartella.filePath(QStringLiteral("RAccise_20241231.txt"));
        // With the old file gone, the size read after the run can come from this round alone.
        QFile::remove(nome);
        if (interchange)
            d.dialoghi().rispondi(true); // the Interchange file of the last round is overwritten
        // Queued before CmdOK, which asks for the file name while it runs.
        d.dialoghi().scegliFile(nome);
        EsecuzioneRegistroAccise esecuzione(host, stampa, desktop, condivisi, stato);
        const quint64 prima = d.db().istruzioniEseguite();
        if (!esecuzione.CmdOK(r).completata) {
            // SkipWithError does not leave a range-for loop by itself, hence the break.
            state.SkipWithError("registro");
            break;
        }
        // Assigned, not summed: the counters report the last round, not an average. Despite its
        // name, `righe` holds the file size in bytes.
        istruzioni = d.db().istruzioniEseguite() - prima;
        righe = QFile(nome).size();
        d.dialoghi().svuota();
    }
    grezza.misura(state);
    state.counters["byte_registro"] = static_cast<double>(righe);
    state.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
    // Items are movement rows, so the reported rate reads as rows per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_StampaDiProvaConInterchange(benchmark::State& state) {
    stampaDiProva(state, true);
}

void BM_StampaDiProva(benchmark::State& state) {
    stampaDiProva(state, false);
}

BENCHMARK(BM_StampaDiProvaConInterchange)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StampaDiProva)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The companies outlive the benchmarks that use them, so their release is handed over as a
    // callback.
    return Bench::eseguiBenchmark(argc, argv, true,
                                  [] { Bench::tuttePerDimensione<Deposito>().clear(); });
}
