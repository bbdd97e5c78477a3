// The cellar operations register over a year of movements of one depot on the embedded engine:
// a trial pass printed to a text file (scan, head and row filters, register rows, page frame)
// and a final pass that also stores its marks in one transaction, each beside a plain ordered
// join of the same heads and rows. Aim: the register within about three times the plain scan.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "core/Dispositivo.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "hostdb/CacheLetture.h"
#include "platform/IniFile.h"
#include "registers/CorniceRegistro.h"
#include "registers/TotaliCatVino.h"
#include "suitedb/SchemaSuite.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"
#include "wine/register/CorniceRegistroCantina.h"
#include "wine/register/ListaCategorieVino.h"
#include "wine/register/PassiRigaCantina.h"
#include "wine/register/ProgressiviCategorie.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

const QString kAzienda = QStringLiteral("QREGISTRO");
// The order matters: wine number a takes category a % 4, and the same list later fills the
// category list of the register.
const QStringList kCategorie = {QStringLiteral("BIANCO"), QStringLiteral("ROSSO"),
                                QStringLiteral("ROSATO"), QStringLiteral("SPUMANTE")};

using Bench::esegui;

// A company with `righe` movement rows of depot 001 in 2024, two rows a head, loads and sales
// of twenty wines of four categories, spread over the year.
class Cantina : public Bench::Azienda {
public:
    explicit Cantina(int righe) : Azienda(kAzienda) {
        ContestoSuite suite{db_, dialoghi_};
        // An esito of 1 means failure. The first failing creation stops the chain, and the
        // exception leaves no half-built company behind.
        if (Crea_Tabelle_Q_Lutem(suite).esito == 1 || Crea_Tabelle_Vino(suite).esito == 1)
            throw std::runtime_error("tabelle vino");
        // The two reasons give the stock sign: CAR adds, SCA subtracts. The document types below
        // and the CASE expressions of the head query use the same codes.
        esegui(db_, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, ind_funz_caumag, "
                    "ind_tipo_caum) VALUES ('CAR', '+', '', 0), ('SCA', '-', '', 0)");
        esegui(db_, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag) VALUES "
                    "('ACQ', 'Acquisto uve', 'CAR'), ('VEN', 'Vendita sfuso', 'SCA')");
        esegui(db_, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                    "('000123', 'AZIENDA AGRICOLA BIANCHI'), ('000456', 'ENOTECA VERDI')");
        for (int c = 0; c < kCategorie.size(); ++c)
            esegui(db_, "INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) VALUES (?, ?)",
                   {kCategorie[c], QStringLiteral("Vino ") + kCategorie[c]});
        // Twenty wines over four categories gives five wines each; VINO06, for example, falls on 6
        // % 4 = 2, ROSATO. The litre is the main unit with factor 1/1, so quantities need no
        // conversion.
        for (int a = 0; a < 20; ++a) {
            const QString art = QStringLiteral("VINO%1").arg(a, 2, 10, QLatin1Char('0'));
            esegui(db_,
                   "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
                   "des_campo_libero4) VALUES (?, ?, ?, '1')",
                   {art, QStringLiteral("Vino ") + art, kCategorie[a % kCategorie.size()]});
            esegui(db_,
                   "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                   "mlt_unimis_div) VALUES (?, 'LT', 1, 1, 1)",
                   {art});
        }
        // Half as many heads as rows, so `righe` must be even. With 20000 rows there are 10000
        // heads; head 5000 falls 4999 * 366 / 10000 = 182 days after 1 January, on 1 July, at
        // (5000 / 60) % 24 = 11 hours and 20 minutes, and being even it is an ACQ load from
        // 000123. The time repeats every 1440 heads, independently of the date, so time order
        // within a day need not follow the head number.
        const int teste = righe / 2;
        // Heads n = 1..teste over the 366 days of 2024; even heads load, odd heads sell.
        esegui(db_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, cod_tipodoc, Cod_Caumag, "
               "cod_dep_mov, dat_movimento, Dat_Doc, ora_movimento, cod_clifor_c, ind_clifor_c, "
               "num_esercizio) SELECT i, CAST(i AS TEXT), CASE i % 2 WHEN 0 THEN 'ACQ' ELSE 'VEN' "
               "END, CASE i % 2 WHEN 0 THEN 'CAR' ELSE 'SCA' END, '001', "
               "date('2024-01-01', '+' || ((i - 1) * 366 / ?) || ' days'), "
               "date('2024-01-01', '+' || ((i - 1) * 366 / ?) || ' days'), "
               "printf('%02d:%02d', (i / 60) % 24, i % 60), CASE i % 2 WHEN 0 THEN '000123' ELSE "
               "'000456' END, 'C', 2024 FROM n",
               {teste, teste, teste});
        // Every head is paired with k = 1 and k = 2, and the reason and date are copied from it so
        // that head and row agree. Head 5000 gets VINO01 and VINO02, each with 10 + 5000 % 7 = 12
        // litres. Since 2 * head is even, first rows take odd-numbered wines (ROSSO, SPUMANTE) and
        // second rows even-numbered ones (BIANCO, ROSATO), so all four categories receive
        // movements.
        esegui(db_, "WITH RECURSIVE r(k) AS (SELECT 1 UNION ALL SELECT 2) "
                    "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                    "ind_tiporiga, Cod_Art, Qta_Merce, Cod_Caumag, cod_dep_mov, Cod_Um_Doc, "
                    "num_esercizio, dat_movimento) SELECT t.prg_movimento, r.k, r.k, 'A', "
                    "printf('VINO%02d', (t.prg_movimento * 2 + r.k) % 20), "
                    "10 + (t.prg_movimento % 7), t.Cod_Caumag, '001', 'LT', 2024, "
                    "t.dat_movimento FROM MG_MOVMAGT t, r");
        // Gives the planner real statistics; without them the baseline join and the register could
        // be planned on default guesses.
        esegui(db_, "ANALYZE");
    }
};

Cantina& cantina(int righe) {
    // One company per size, shared by the benchmarks of this program. Whoever changes its data
    // must undo the change, or the next benchmark would measure something else.
    return Bench::perDimensione<Cantina>(righe);
}

// Heads joined to rows in date order, read and dropped.
void BM_ScansioneSemplice(benchmark::State& state) {
    Cantina& c = cantina(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        qint64 righe = 0;
        // The date range is half-open, so 31 December is included whatever its time part. The sort
        // keys go from date and time down to head and row number, which makes the order fully
        // determined.
        const DbError e = c.db().scorri(
            QStringLiteral("SELECT t.prg_movimento, t.dat_movimento, t.cod_tipodoc, r.Cod_Art, "
                           "r.Qta_Merce FROM MG_MOVMAGT t JOIN MG_MOVMAGR r ON r.prg_movimento = "
                           "t.prg_movimento WHERE t.dat_movimento >= ? AND t.dat_movimento < ? "
                           "ORDER BY t.dat_movimento, t.ora_movimento, t.prg_movimento, "
                           "r.num_riga"),
            {QDate(2024, 1, 1), QDate(2025, 1, 1)}, [&righe](const QSqlRecord& r) {
                // Keeps the compiler from dropping the read of the quantity, the last selected
                // column, whose result is otherwise unused.
                benchmark::DoNotOptimize(r.value(4));
                ++righe;
                return true;
            });
        // The row count must equal the requested size; a scan that stopped early would otherwise
        // look fast.
        if (!e.ok() || righe != state.range(0))
            state.SkipWithError("scan");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The heads and rows of the register's own join, gathered per head.
void BM_LetturaMovimenti(benchmark::State& state) {
    Cantina& c = cantina(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        qint64 righe = 0;
        const DbError e =
            scorriMovimentiRegistro(c.db(), QDate(2024, 1, 1), QDate(2024, 12, 31), QString(),
                                    false, [&righe](const MovimentoRegistro& m) {
                                        // Adds the rows of the head rather than counting heads, so
                                        // the total can be checked against the same size as in the
                                        // plain scan.
                                        righe += static_cast<qint64>(m.righe.size());
                                        return true;
                                    });
        if (!e.ok() || righe != state.range(0))
            state.SkipWithError("scan");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One pass of the register over the year, printed to a text file; a final pass also stores
// its marks and totals in one transaction, rolled back so every iteration finds them unset.
void registro(benchmark::State& state, qint16 tipo) {
    // Settings, selection and layouts are prepared once, outside the timing. Each round then opens
    // the device, builds the chain of register objects, scans and closes. The final pass goes on
    // to write what it collected.
    Cantina& c = cantina(static_cast<int>(state.range(0)));
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    StatoStampa stampa(c.dialoghi(), desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini")));
    IniFile(stampa.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
    stampa.parametri.Righe_Pagina = 66;

    StatoRegistroCantina stato;
    stato.Anno_Reg = 2024;
    // The selection takes dates as yyyymmdd text and must span the year filled by the constructor,
    // because the row count is checked after the scan.
    stato.DataIniSel = QStringLiteral("20240101");
    stato.DataFinSel = QStringLiteral("20241231");
    // The two depot lists run in parallel, one entry each. The code before the dash is the same
    // 001 as in passata.CodDepSel and in the movements.
    stato.depositi.voci = QStringList{QStringLiteral("001 - Cantina")};
    stato.depositi.Dep_Cli = QStringList{QString()};
    // Each layout string has a partner of equal length at the same index in Lunghezze_Stampa. A
    // field added to one needs its width in the other.
    stato.Campi_Stampa = {QStringLiteral("0001020304050607"), QStringLiteral("000102030405060807"),
                          QStringLiteral("00010203040506"), QStringLiteral("00010304050607")};
    stato.Lunghezze_Stampa = {QStringLiteral("0610083012121830"),
                              QStringLiteral("061008301212130330"),
                              QStringLiteral("15400417171717"), QStringLiteral("15401414141414")};
    PassataRegistro passata;
    passata.Tstampa = tipo;
    passata.CodDepSel = QStringLiteral("001");
    ListaCategorieVino lista;
    for (const QString& cat : kCategorie)
        lista.aggiungi(cat);
    const ContestoHost host{c.db(), c.db(), kAzienda, kAzienda, QString(), QString(), c.dialoghi()};
    ScansioneGrezza grezza(c.db());

    for (auto _ : state) {
        const QString nome = cartella.filePath(QStringLiteral("registro.txt"));
        QFile::remove(nome);
        c.dialoghi().scegliFile(nome);
        // Device and file name are set again before each Init_Dispositivo, since the device is
        // opened and closed within the round. A non-zero result means it did not open.
        stampa.dispositivo.Dispositivo_Stampa = Dispositivo::File;
        stampa.dispositivo.Nome_File_Stampa = QStringLiteral("registro.txt");
        if (Init_Dispositivo(stampa, 0) != 0) {
            state.SkipWithError("device");
            break;
        }
        // Created inside the loop so that each round pays for its own lookups; a cache kept across
        // rounds would make the later ones look cheaper.
        CacheLetture cache(host);
        // From here each object is handed to those declared after it: rules to frame, frame to
        // output, output to row steps, row steps to scan. Destruction runs in reverse, so no
        // object outlives what it was built on; keep this order.
        RegoleRegistroCantina regole({tipo, false, false, false});
        CorniceRegistro cornice(stampa, regole);
        cornice.Campi_Stampa = stato.Campi_Stampa;
        cornice.Lunghezze_Stampa = stato.Lunghezze_Stampa;
        UscitaCornice uscita(cornice);
        // Given to both the row steps and the scan, which collect the printed marks here during
        // the pass. Nothing is stored until the final branch below calls scrivi.
        StatiStampatiRaccolti stati;
        ArchivioCatVino archivio(c.db());
        ProgressiviCategorie progressivi(stato.depositi.voci);
        QSet<QString> segnalati;
        StatoEsecuzioneRegistro esecuzione;
        PassiRigaCantina passi(cache, stato, passata, lista,
                               {stati, archivio, progressivi, segnalati, esecuzione.Log_Scritto},
                               uscita, [](const QString&) {}, {});
        ScansioneRegistroCantina scansione(cache, {c.db(), c.dialoghi()}, stato, passata, passi,
                                           ricercaMovimentiCollegati(cache, stato),
                                           articoliTelematici(cache, stato), nullptr, stati);
        // The count is taken around the scan and the closing of the page, leaving out the opening
        // of the device and the storing.
        const quint64 prima = c.db().istruzioniEseguite();
        // The last page is closed only if the scan succeeded. Chiudi_Pagina returns true for
        // trouble, hence the negation.
        const bool ok = scansione.Esamina_MG_MOVMAGT(esecuzione) && !cornice.Chiudi_Pagina();
        state.counters["istruzioni"] = static_cast<double>(c.db().istruzioniEseguite() - prima);
        // Comes before the check so that the output file is closed on failure too.
        chiudi_dispositivo(stampa);
        // Success alone is not enough: the rows counted must equal the rows generated, which shows
        // that no filter dropped a movement.
        if (!ok || passi.PMovMag() != state.range(0)) {
            // Prefers the last message sent to the dialogs, which tells why the run stopped; if
            // there is none, the row count is reported instead.
            const QString messaggio = c.dialoghi().voci().isEmpty()
                                          ? QStringLiteral("register: %1 rows").arg(passi.PMovMag())
                                          : c.dialoghi().voci().constLast().testo;
            state.SkipWithError(messaggio.toStdString().c_str());
            break;
        }
        if (tipo == kStampaDefinitiva) {
            // The storing is part of the timed iteration, so the final benchmark includes it. This
            // separate clock shows its share in whole milliseconds, read before the rollback.
            QElapsedTimer tempo;
            tempo.start();
            // Leaving the block without a commit undoes the marks and totals. The company stays as
            // built, so the next round and the other benchmarks on it find the rows unprinted.
            Transazione t(c.db());
            if (!t.ok() || !stati.scrivi(c.db()).ok() || !archivio.scrivi().ok())
                state.SkipWithError("store");
            state.counters["memorizzazione_ms"] = static_cast<double>(tempo.elapsed());
            // not committed: rolled back
        }
    }
    // Called after the loop, when timing has stopped, so it adds nothing to the measured time.
    grezza.misura(state);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RegistroProva(benchmark::State& state) {
    registro(state, kStampaProva);
}

void BM_RegistroDefinitivo(benchmark::State& state) {
    registro(state, kStampaDefinitiva);
}

} // namespace

BENCHMARK(BM_ScansioneSemplice)
    ->Arg(20000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaMovimenti)
    ->Arg(20000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegistroProva)->Arg(20000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
// Sizes match those of the other benchmarks, so the companies already built are used again; the
// final pass leaves out the million-row one.
BENCHMARK(BM_RegistroDefinitivo)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false,
                                  [] { Bench::tuttePerDimensione<Cantina>().clear(); });
}
