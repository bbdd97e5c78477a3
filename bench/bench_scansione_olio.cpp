// The oil register's date-time scan over a year of movement rows of one depot on the embedded
// engine, as a trial run through the movement filter and a consumer that builds every row's
// register lines and records its mark, beside a plain ordered join of the same heads and rows,
// and the same run writing the upload files.

#include "AziendaDiBench.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/OperazioneOlioTipodoc.h"
#include "oil/ConsumatoreRegistrazioneOlio.h"
#include "oil/register/AccumuloTotaliOlio.h"
#include "oil/register/FiltroRegistroOlio.h"
#include "oil/register/ListeRegistroOlio.h"
#include "oil/register/ScansioniRegistroOlio.h"
#include "oil/telematic/ConsumatoreUploadOlio.h"
#include "oil/telematic/FileUploadOlio.h"
#include "suitedb/ListeFisse.h"
#include "suitedb/SchemaSuite.h"
#include "support/ScriptedDialoghi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

const QString kAzienda = QStringLiteral("QOLEIFICIO");

using Bench::esegui;

// The list lookup fills the two output strings; only the configuration is used, joined with the
// code into a cell and then into the field stored on a document type.
QString campoOperazione(const QString& codice) {
    QString descrizione;
    QString configurazione;
    Leggi_Lista_Lista_Cod_Operazioni(codice, descrizione, configurazione);
    return CodOpOlioTipodoc::campo(CodOpOlioTipodoc::cella(codice, configurazione), QString());
}

// An oil mill with `righe` movement rows of depot 000 in 2025, two rows a head: purchases and
// sales of bulk oil of four origins, spread over the year.
class Oleificio : public Bench::Azienda {
public:
    // The tables must be created before the inserts that use them, and the statements then go from
    // codes to articles, heads and rows. The number of rows should be even: half of it, rounded
    // down, are heads with two rows each, and the benchmarks expect exactly `righe` rows back.
    explicit Oleificio(int righe) : Azienda(kAzienda) {
        ContestoSuite suite{db_, dialoghi_};
        // A result of 1 is taken as failure and stops the fixture at once.
        if (Crea_Tabelle_Q_Lutem(suite).esito == 1 || Crea_Tabelle_Olio(suite).esito == 1)
            throw std::runtime_error("tabelle olio");
        // Rows already in the table are removed, so the four origins inserted below are the only
        // ones.
        esegui(db_, "DELETE FROM XX_TAB_ORIGINE");
        esegui(db_, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, ind_funz_caumag, "
                    "ind_tipo_caum) VALUES ('CAR', '+', '1', 0), ('SCA', '-', '1', 0)");
        // The document type carries the operation code: C0 on purchases and S1 on sales, each with
        // the cause that raises or lowers the stock.
        esegui(db_,
               "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
               "des_campo_libero1) VALUES ('ACO', 'Acquisto Olio', 'CAR', ?), "
               "('VEO', 'Vendita Olio', 'SCA', ?)",
               {campoOperazione(QStringLiteral("C0")), campoOperazione(QStringLiteral("S1"))});
        esegui(db_, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz, cod_cfisc) "
                    "VALUES ('000100', 'FRANTOIO ROSSI', 'IT', 'RSSMRA70A01H501X'), "
                    "('000200', 'OLEARIA IBERICA SL', 'ES', NULL)");
        esegui(db_, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                    "('000', 0, 'Deposito Centrale')");
        // Each origin gets one article: ITA01 goes with OLIO1, up to ITA04 with OLIO4. The article
        // stores its origin padded with blanks to 30 characters.
        for (int o = 0; o < 4; ++o) {
            const QString origine = QStringLiteral("ITA0%1").arg(o + 1);
            esegui(db_,
                   "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) "
                   "VALUES (?, '1', '2', ?)",
                   {origine, QStringLiteral("Extra vergine ") + origine});
            const QString articolo = QStringLiteral("OLIO%1").arg(o + 1);
            esegui(db_,
                   "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, "
                   "cod_sgrumerc, des_campo_libero4, des_campo_libero19) "
                   "VALUES (?, ?, 'KG', 'OLI', 'SFU', '1', ?)",
                   {articolo, QStringLiteral("Olio sfuso ") + origine,
                    origine.leftJustified(30, u' ')});
            esegui(db_,
                   "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                   "mlt_unimis_div) VALUES (?, 'KG', 1, 1, 1)",
                   {articolo});
        }
        const int teste = righe / 2;
        // Even heads are purchases from the supplier, odd heads sales to the customer, and the
        // same test on i must be kept in type, cause and party. With 50,000 heads the last one
        // falls on day 364, 31 December. The time is i in minutes, wrapping after a day: heads
        // 1439 and 1440 share a date but have 23:59 and 00:00, so date and time order differs from
        // insertion order.
        esegui(db_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, cod_tipodoc, Cod_Caumag, "
               "cod_dep_mov, dat_movimento, Dat_Doc, ora_movimento, cod_clifor_c, ind_clifor_c, "
               "num_esercizio) SELECT i, CAST(i AS TEXT), CASE i % 2 WHEN 0 THEN 'ACO' ELSE 'VEO' "
               "END, CASE i % 2 WHEN 0 THEN 'CAR' ELSE 'SCA' END, '000', "
               "date('2025-01-01', '+' || ((i - 1) * 365 / ?) || ' days'), "
               "date('2025-01-01', '+' || ((i - 1) * 365 / ?) || ' days'), "
               "printf('%02d:%02d', (i / 60) % 24, i % 60), CASE i % 2 WHEN 0 THEN '000100' "
               "ELSE '000200' END, CASE i % 2 WHEN 0 THEN 'F' ELSE 'C' END, 2025 FROM n",
               {teste, teste, teste});
        // The article follows from head and row: head 1 gets OLIO4 and OLIO1, head 2 gets OLIO2
        // and OLIO3, and this pattern repeats for odd and even heads. Quantities run from 10 to
        // 16. Cause and date are copied from the head, so the two tables agree.
        esegui(db_, "WITH RECURSIVE r(k) AS (SELECT 1 UNION ALL SELECT 2) "
                    "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                    "ind_tiporiga, Cod_Art, Qta_Merce, Cod_Caumag, cod_dep_mov, Cod_Um_Doc, "
                    "num_esercizio, dat_movimento, des_campo_libero4, des_campo_libero6) "
                    "SELECT t.prg_movimento, r.k, r.k, 'A', "
                    "'OLIO' || ((t.prg_movimento * 2 + r.k) % 4 + 1), "
                    "10 + (t.prg_movimento % 7), t.Cod_Caumag, '000', 'KG', 2025, "
                    "t.dat_movimento, 'S1', '000000000000000' FROM MG_MOVMAGT t, r");
        // The planner's statistics are taken from the full tables, for the plain join and the
        // register alike.
        esegui(db_, "ANALYZE");
    }
};

Oleificio& oleificio(int righe) {
    return Bench::perDimensione<Oleificio>(righe);
}

// Heads joined to rows in date and time order, read and dropped.
void BM_ScansioneSemplice(benchmark::State& state) {
    Oleificio& o = oleificio(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        qint64 righe = 0;
        // This join gives the cost of reading alone, against which the register runs can be
        // judged. The end of the period is excluded, so 1 January 2026 as upper limit takes in all
        // of 31 December.
        const DbError e = o.db().scorri(
            QStringLiteral("SELECT R.*, T.* FROM MG_MOVMAGT T JOIN MG_MOVMAGR R ON "
                           "R.prg_movimento = T.prg_movimento WHERE T.dat_movimento >= ? AND "
                           "T.dat_movimento < ? ORDER BY T.dat_movimento, T.ora_movimento, "
                           "T.prg_movimento, R.num_riga"),
            {QDate(2025, 1, 1), QDate(2026, 1, 1)}, [&righe](const QSqlRecord& r) {
                // One value is read from each record so that the row is really used; returning
                // true asks for the next one.
                benchmark::DoNotOptimize(r.value(4));
                ++righe;
                return true;
            });
        if (!e.ok() || righe != state.range(0))
            state.SkipWithError("scan");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The run state of a trial register of depot 000 over 2025.
Olio::StatoRegistroOlio statoProva(const ContestoHost& host) {
    // Each run needs a new state, because the scan counts into it. The dates, depots and groups
    // are set first, since the two closing calls receive the state and work on what it holds.
    Olio::StatoRegistroOlio stato;
    const auto depositi = Olio::Leggi_Lista_MG_DEPOSITI(host, QStringLiteral("000"));
    // A failed lookup leaves an empty list of depots, and the row count checked by the callers
    // would then show it.
    stato.Deposito_Sel = depositi.trovato() ? depositi.valore.voci : QStringList();
    stato.Esercizio_Sel = 2025;
    stato.DataIni = QStringLiteral("20250101");
    stato.DataFin = QStringLiteral("20251231");
    stato.Stato_Es_Mag = QStringLiteral("A");
    stato.CodDepSel = QStringLiteral("000");
    stato.Gruppi_Olio = {QStringLiteral("OLI"), QStringLiteral("SFU"), QStringLiteral("CON"),
                         QStringLiteral("OLV"), QStringLiteral("SAN")};
    stato.Tp_Doc_Diba = {QStringLiteral("061"), QStringLiteral("061")};
    stato.Densita_Olio = QStringLiteral("0,916");
    stato.Campi_Stampa[0] = QStringLiteral("00010203040607080910110512");
    stato.Lunghezze_Stampa[0] = QStringLiteral("06101010041010091010113945");
    // The categories are read for the starting date, so DataIni must already be set; the totals
    // are prepared last, on the completed state.
    Olio::Leggi_Lista_CATEG_OLIO(host, stato.DataIni, stato);
    Olio::Prepara_Totali(stato);
    return stato;
}

// Log lines are dropped, so that writing them does not weigh on the measured time.
class LogMuto : public Olio::LogEsecuzioneOlio {
public:
    void scrivi(const QString&) override {}
};

// A trial register run by date and time over the year: filter, lines and marks.
void BM_RegistroProva(benchmark::State& state) {
    Oleificio& o = oleificio(static_cast<int>(state.range(0)));
    const ContestoHost host{o.db(), o.db(), kAzienda, kAzienda, QString(), QString(), o.dialoghi()};
    for (auto _ : state) {
        // State, cache, filter and consumer are all new in each iteration: a cache already filled
        // or a counter already advanced would change both the time and the check. Their
        // construction is part of the measured time.
        Olio::StatoRegistroOlio stato = statoProva(host);
        CacheLetture cache(host);
        LogMuto log;
        Olio::ServiziRegistroOlio servizi{host, cache, log};
        Olio::FiltroRegistroOlio filtro;
        ConsumatoreRegistrazioneOlio consumatore;
        const auto esito = Olio::Esamina_x_DATA_ORA(stato, servizi, filtro, consumatore);
        // PMovMag must equal the seeded rows, 100,000 here, so a run that stops early or filters
        // rows out does not pass for a fast one.
        if (esito.fallimento || stato.PMovMag != state.range(0))
            state.SkipWithError("register");
        benchmark::DoNotOptimize(consumatore.voci.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same run writing the upload files: one operations record a row, one subjects record a
// party.
void BM_RegistroProvaConFileUpload(benchmark::State& state) {
    Oleificio& o = oleificio(static_cast<int>(state.range(0)));
    const ContestoHost host{o.db(), o.db(), kAzienda, kAzienda, QString(), QString(), o.dialoghi()};
    // The folder outlives the loop and is removed with its contents when the function returns.
    QTemporaryDir cartella;
    for (auto _ : state) {
        Olio::StatoRegistroOlio stato = statoProva(host);
        // The upload settings must be in the state before Abilita_UpLoad reads it. The depot 000
        // appears here as current depot and in the first place of the upload list, next to its
        // plant number.
        stato.Genera_File_UpLoad = true;
        stato.Deposito_Corrente = QStringLiteral("000");
        stato.Cod_CUAA = QStringLiteral("RSSMRA80A01H501U");
        stato.Path_UpLoad = cartella.path() + u'/';
        stato.Dep_UpLoad[0] = QStringLiteral("000");
        stato.Id_Stab[0] = QStringLiteral("1234567");
        stato.DT_Upload = QStringLiteral("31/12/2025");
        const auto abilitazione =
            Olio::FileUploadOlio::Abilita_UpLoad(stato, o.dialoghi(), QString(), QDate());
        // The position found is written back by hand, because the later calls receive the state
        // and not the result of the enabling call.
        stato.Pos_Dep_UpLoad = abilitazione.Pos_Dep_UpLoad;
        Olio::FileUploadOlio file(o.dialoghi(), QString());
        // Files left by an earlier iteration are removed before the check on the archives. On the
        // first iteration the folder does not exist yet and the list is empty.
        for (const QString& vecchio :
             QDir(cartella.path() + QStringLiteral("/000")).entryList(QDir::Files))
            QFile::remove(cartella.path() + QStringLiteral("/000/") + vecchio);
        if (file.Verifica_Esistenza_Path_Archivi(stato, abilitazione.nomi) != 0) {
            state.SkipWithError("files");
            break;
        }
        CacheLetture cache(host);
        LogMuto log;
        Olio::ServiziRegistroOlio servizi{host, cache, log};
        Olio::FiltroRegistroOlio filtro;
        ConsumatoreRegistrazioneOlio consumatore;
        // This consumer wraps the register consumer and the files, and is handed to the scan in
        // its place, so one pass feeds both.
        Olio::ConsumatoreUploadOlio upload(consumatore, file);
        const auto esito = Olio::Esamina_x_DATA_ORA(stato, servizi, filtro, upload);
        // Two subjects are expected, whatever the number of heads, because all purchases name
        // party 000100 and all sales party 000200.
        if (esito.fallimento || upload.interrotta() || stato.PMovMag != state.range(0) ||
            stato.PAnaGra != 2)
            state.SkipWithError("register with files");
        // Closing the files is inside the loop, so its cost is counted with the run.
        benchmark::DoNotOptimize(file.Chiudi_File_UpLoad(stato, true));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ScansioneSemplice)->Arg(100000)->Unit(benchmark::kMillisecond);
// The register runs are held to one iteration; for the plain join the library chooses the number.
BENCHMARK(BM_RegistroProva)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RegistroProvaConFileUpload)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false,
                                  [] { Bench::tuttePerDimensione<Oleificio>().clear(); });
}
