// The oil register run over a year of 100,000 movement rows of two depots (several origins,
// articles and parties) on the embedded engine, printed for all depots to a text file: as a
// trial, as a trial that also writes the two telematic files (one operations record a row, one
// subjects record a party), as a final print with its recording and as the half-year movement
// summary, beside a plain ordered join of the same heads and rows.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "hostdb/OperazioneOlioTipodoc.h"
#include "oil/register/EsecuzioneRegistroOlio.h"
#include "oil/telematic/FileUploadOlio.h"
#include "platform/Desktop.h"
#include "platform/IniFile.h"
#include "suitedb/ListeFisse.h"
#include "suitedb/SchemaSuite.h"
#include "support/ScriptedDialoghi.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

const QString kAzienda = QStringLiteral("QAZI_000001");
// Must stay even: the heads are kRighe / 2 with two rows each, and the plain join expects exactly
// this count.
constexpr int kRighe = 100000;

using Bench::esegui;

// Builds the value a document type stores for its oil operation: the list lookup fills the
// configuration of the code, which is made into a cell and then into the field. The description is
// filled by the same call but not needed here.
QString campoOperazione(const QString& codice) {
    QString descrizione;
    QString configurazione;
    Leggi_Lista_Lista_Cod_Operazioni(codice, descrizione, configurazione);
    return CodOpOlioTipodoc::campo(CodOpOlioTipodoc::cella(codice, configurazione), QString());
}

// Reports success without opening anything, so a run that ends by showing its file starts no
// viewer during a measurement.
class DesktopMuto final : public Desktop {
public:
    bool apri(const QUrl&) override { return true; }
};

// An oil mill with kRighe movement rows of 2025, two rows a head, the heads alternating
// between depots 000 and 001: purchases from two suppliers and sales to two customers of
// eight bulk oil articles of four origins, spread over the year.
class Oleificio : public Bench::Azienda {
public:
    // The order matters: tables, lookup records, heads, rows selected from those heads,
    // statistics, and last the print state, which needs the temporary folder and the dialogs. A
    // result of 1 from a table creation step throws before anything is inserted.
    Oleificio() : Azienda(kAzienda) {
        ContestoSuite suite{db_, dialoghi_};
        if (Crea_Tabelle_Q_Lutem(suite).esito == 1 || Crea_Tabelle_Olio(suite).esito == 1)
            throw std::runtime_error("tabelle olio");
        // Clears whatever the creation step left in these two tables, so that just the origins and
        // the parameter record inserted below are in force.
        esegui(db_, "DELETE FROM XX_TAB_ORIGINE");
        esegui(db_, "DELETE FROM XX_PAR_REGLUTEM");
        esegui(db_, "INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, "
                    "campo_04, campo_05, campo_06, campo_07) VALUES ('009', '', '', "
                    "'OLISFUCONOLVSAN', '00/00/00000,916', '', '', '0001')");
        esegui(db_, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, ind_funz_caumag, "
                    "ind_tipo_caum) VALUES ('CAR', '+', '1', 0), ('SCA', '-', '1', 0)");
        // Purchases carry operation C0 with the loading cause, sales S1 with the unloading one.
        // The heads below repeat the same pairs of type and cause, so both places have to agree.
        esegui(db_,
               "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
               "des_campo_libero1) VALUES ('ACO', 'Acquisto Olio', 'CAR', ?), "
               "('VEO', 'Vendita Olio', 'SCA', ?)",
               {campoOperazione(QStringLiteral("C0")), campoOperazione(QStringLiteral("S1"))});
        esegui(db_, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz, cod_cfisc) "
                    "VALUES ('000001', 'OLEIFICIO DEMO SRL', 'IT', NULL), "
                    "('000100', 'FRANTOIO ROSSI', 'IT', 'RSSMRA70A01H501X'), "
                    "('000101', 'FRANTOIO BIANCHI', 'IT', 'BNCLGU70A01H501X'), "
                    "('000200', 'OLEARIA IBERICA SL', 'ES', NULL), "
                    "('000201', 'OLIVERIE DU SUD', 'FR', NULL)");
        esegui(db_, "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso) VALUES "
                    "('IT', '0', 'ITALIA', 'IT'), ('ES', '1', 'SPAGNA', 'ES'), "
                    "('FR', '1', 'FRANCIA', 'FR')");
        // Company 000001, year 2025 and activity 01 recur in the heads, the rows and the
        // ContestoHost of registro; a change in one place has to be carried to the others.
        esegui(db_, "INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, "
                    "cod_attivita_cont, dat_inizio_eser, dat_fine_eser, ind_stato_eserc_mg) "
                    "VALUES ('000001', 2025, '01', '2025-01-01', '2025-12-31', 'A')");
        esegui(db_, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                    "('000', 0, 'Deposito Centrale'), ('001', 0, 'Deposito Nord')");
        for (int o = 0; o < 4; ++o) {
            const QString origine = QStringLiteral("ITA0%1").arg(o + 1);
            esegui(db_,
                   "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) "
                   "VALUES (?, '1', '2', ?)",
                   {origine, QStringLiteral("Extra vergine ") + origine});
        }
        // Eight articles share four origins through a % 4, so OLIO1 and OLIO5 both get ITA01. The
        // origin is padded to 30 characters in the article, while the origin table holds the bare
        // code.
        for (int a = 0; a < 8; ++a) {
            const QString articolo = QStringLiteral("OLIO%1").arg(a + 1);
            const QString origine = QStringLiteral("ITA0%1").arg(a % 4 + 1);
            esegui(db_,
                   "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, "
                   "cod_sgrumerc, des_campo_libero4, des_campo_libero19) "
                   "VALUES (?, ?, 'KG', 'OLI', 'SFU', '1', ?)",
                   {articolo, QStringLiteral("Olio sfuso ") + articolo,
                    origine.leftJustified(30, u' ')});
            esegui(db_,
                   "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                   "mlt_unimis_div) VALUES (?, 'KG', 1, 1, 1)",
                   {articolo});
        }
        const int teste = kRighe / 2;
        // Dates run evenly from offset 0 to (50000 - 1) * 365 / 50000 = 364, that is 31 December,
        // about 137 heads a day. Type, depot and party all follow from i % 4: head 1 is a sale
        // from depot 000 to 000200, head 2 a purchase in 001 from 000101, head 3 a sale from 001
        // to 000201, head 4 a purchase in 000 from 000100.
        esegui(db_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, cod_tipodoc, Cod_Caumag, "
               "cod_dep_mov, dat_movimento, Dat_Doc, ora_movimento, cod_clifor_c, ind_clifor_c, "
               "num_esercizio, cod_attivita_cont) SELECT i, CAST(i AS TEXT), "
               "CASE i % 2 WHEN 0 THEN 'ACO' ELSE 'VEO' END, "
               "CASE i % 2 WHEN 0 THEN 'CAR' ELSE 'SCA' END, CASE (i / 2) % 2 WHEN 0 THEN "
               "'000' ELSE '001' END, "
               "date('2025-01-01', '+' || ((i - 1) * 365 / ?) || ' days'), "
               "date('2025-01-01', '+' || ((i - 1) * 365 / ?) || ' days'), "
               "printf('%02d:%02d', (i / 60) % 24, i % 60), "
               "CASE i % 4 WHEN 0 THEN '000100' WHEN 2 THEN '000101' WHEN 1 THEN '000200' "
               "ELSE '000201' END, CASE i % 2 WHEN 0 THEN 'F' ELSE 'C' END, 2025, '01' FROM n",
               {teste, teste, teste});
        // Joining each head with the numbers 1 and 2 gives the two rows. The article is (head * 2
        // + k) % 8 + 1, so head 1 has OLIO4 and OLIO5 and head 4 has OLIO2 and OLIO3. The pattern
        // repeats every four heads, in step with the depots and parties, and each article
        // therefore belongs to one kind of movement and one depot. Quantities go from 10 to 16,
        // and all flags start at 0.
        esegui(db_, "WITH RECURSIVE r(k) AS (SELECT 1 UNION ALL SELECT 2) "
                    "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                    "ind_tiporiga, Cod_Art, Qta_Merce, Cod_Caumag, cod_dep_mov, Cod_Um_Doc, "
                    "num_esercizio, cod_attivita_cont, dat_movimento, Dat_Doc, "
                    "des_campo_libero4, des_campo_libero6) "
                    "SELECT t.prg_movimento, r.k, r.k, 'A', "
                    "'OLIO' || ((t.prg_movimento * 2 + r.k) % 8 + 1), "
                    "10 + (t.prg_movimento % 7), t.Cod_Caumag, t.cod_dep_mov, 'KG', 2025, '01', "
                    "t.dat_movimento, t.Dat_Doc, 'S1', '000000000000000' FROM MG_MOVMAGT t, r");
        // Comes after the inserts, so that the planner's statistics describe the full tables.
        esegui(db_, "ANALYZE");

        stampa_ = std::make_unique<StatoStampa>(dialoghi_, desktop_,
                                                cartella_.filePath(QStringLiteral("Q_Lutem.ini")));
        IniFile ini(stampa_->fileImpostazioni);
        // The slash is added because QTemporaryDir::path() gives the folder without one.
        ini.write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella_.path() + u'/');
        stampa_->parametri.Righe_Pagina = 66;
    }

    // The register of 2025 for all depots to a text file (or another print of the window), with
    // the telematic files of slot 1 when asked; false when it did not complete.
    bool registro(qint16 tipo, qint16 stampa = Olio::kStampaRegistro, bool fileUpload = false) {
        const ContestoHost host{db_,       db_,      kAzienda, kAzienda, QStringLiteral("000001"),
                                QString(), dialoghi_};
        Olio::RichiestaRegistroOlio r;
        r.Tstampa = tipo;
        r.Sc_St = stampa;
        r.dstampa = 2;
        r.TData = QStringLiteral("01/01/2025");
        r.TDataF = QStringLiteral("31/12/2025");
        r.Anno_Sel = QStringLiteral("2025");
        r.Deposito_Sel = {QStringLiteral("000 - Deposito Centrale"),
                          QStringLiteral("001 - Deposito Nord")};
        r.Deposito_Sel_Scelto = 0;
        // All depots are asked for, so the current depot is 999; the telematic folder cleared
        // below ends in the same code.
        r.TuttiIDepositi = true;
        r.SommaPerCategoria = true;
        r.Deposito_Corrente = QStringLiteral("999");
        ContestoSuite suite{db_, dialoghi_};
        // Read from the database at each call, so the request follows the parameter record
        // inserted by the constructor.
        r.parametri = leggiParametriOlio(suite).valore;
        r.parametriExport.cartella = cartella_.filePath(QStringLiteral("upload"));
        r.Tp_Doc_Scarico = QStringLiteral("SCM");
        if (fileUpload) {
            r.parametriExport.cuaa = QStringLiteral("RSSMRA80A01H501U");
            // Slot 1 is element 0 of this array, while Pos_Dep_UpLoad counts from 1.
            r.parametriExport.stabilimenti[0] = QStringLiteral("1234567");
            r.Genera_File_UpLoad = true;
            r.DT_Upload = QStringLiteral("31/12/2025");
            r.Pos_Dep_UpLoad = 1;
            // The names are built in advance from the holder's code, the upload date, a
            // progressive number and the file type. The type comes from a default state made just
            // for this, because the state of the run is created further down.
            for (int file : {Olio::kFileOperazioni, Olio::kFileSoggetti})
                r.Nome_File_upload[static_cast<size_t>(file)] = Olio::FileUploadOlio::nomeFile(
                    r.parametriExport.cuaa, r.DT_Upload, QStringLiteral("00001"),
                    Olio::StatoRegistroOlio{}.Tipo_File[static_cast<size_t>(file)]);
            // The files of an earlier run would be asked about.
            QDir(r.parametriExport.cartella + QStringLiteral("/999")).removeRecursively();
        }
        Olio::StatoRegistroOlio stato;
        // The two lists go in parallel: strings at the same position have the same number of
        // characters, 26 for the first pair and 24 for the second. A pair taken out of or added to
        // one string needs the same change in the other.
        stato.Campi_Stampa = {QStringLiteral("00010203040607080910110512"),
                              QStringLiteral("000203040506070809101101"),
                              QStringLiteral("00020304050607080910111213141516"),
                              QStringLiteral("000102030405060708"),
                              QStringLiteral("0001020304060705")};
        stato.Lunghezze_Stampa = {QStringLiteral("06101010041010091010113945"),
                                  QStringLiteral("151313131313131313131340"),
                                  QStringLiteral("12121212121012121212101212121210"),
                                  QStringLiteral("154015151515151515"),
                                  QStringLiteral("1103404005121250")};
        // Drops what an earlier call left in the dialogs before queuing the confirmation and the
        // file name, so that the answers match the questions of this run.
        dialoghi_.svuota();
        dialoghi_.rispondi(true); // the print from 1 January
        dialoghi_.scegliFile(cartella_.filePath(QStringLiteral("registro.txt")));
        Olio::EsecuzioneRegistroOlio esecuzione(host, *stampa_, desktop_, condivisi_, stato);
        // Just the completion is passed on; the benchmarks turn a false into an error.
        return esecuzione.CmdOK(r).completata;
    }

    // Back to no final print: flags, progress and year totals as before the first.
    void azzera() {
        esegui(db_, "UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000000000000'");
        esegui(db_, "DELETE FROM XX_PRO_REGLUTEM");
        esegui(db_, "DELETE FROM XX_PRO_CATOLIO");
    }

private:
    // Members are destroyed in reverse order, so the print state goes first, while the desktop and
    // the folder it was given still exist. Keep it last.
    DesktopMuto desktop_;
    ParametriCondivisi condivisi_;
    QTemporaryDir cartella_;
    std::unique_ptr<StatoStampa> stampa_;
};

// Holds the one company shared by the benchmarks. It starts empty, and main resets it through this
// same function.
std::unique_ptr<Oleificio>& unico() {
    static std::unique_ptr<Oleificio> o;
    return o;
}

// Fills the company at the first request. The benchmarks call it before their loops, so the
// filling is not measured, and later calls reuse the same 100,000 rows.
Oleificio& oleificio() {
    if (!unico())
        unico() = std::make_unique<Oleificio>();
    return *unico();
}

// Heads joined to rows in date and time order, read and dropped.
void BM_ScansioneSemplice(benchmark::State& state) {
    Oleificio& o = oleificio();
    for (auto _ : state) {
        qint64 righe = 0;
        // The time of day matters in this order, since it starts again every 1440 heads: heads
        // 1439 (23:59) and 1440 (00:00) both fall on 11 January, so 1440 is read first although
        // its number is higher. The exclusive end of 1 January 2026 keeps the whole of 31
        // December.
        const DbError e = o.db().scorri(
            QStringLiteral("SELECT R.*, T.* FROM MG_MOVMAGT T JOIN MG_MOVMAGR R ON "
                           "R.prg_movimento = T.prg_movimento WHERE T.dat_movimento >= ? AND "
                           "T.dat_movimento < ? ORDER BY T.dat_movimento, T.ora_movimento, "
                           "T.prg_movimento, R.num_riga"),
            {QDate(2025, 1, 1), QDate(2026, 1, 1)}, [&righe](const QSqlRecord& r) {
                // R.* comes first in the select, so this is a column of the row table.
                benchmark::DoNotOptimize(r.value(4));
                ++righe;
                return true;
            });
        if (!e.ok() || righe != kRighe)
            state.SkipWithError("scan");
    }
    state.SetItemsProcessed(state.iterations() * kRighe);
}

void BM_RegistroProva(benchmark::State& state) {
    Oleificio& o = oleificio();
    ScansioneGrezza grezza(o.db());
    for (auto _ : state)
        if (!o.registro(Olio::kElaborazioneProva))
            state.SkipWithError("trial");
    grezza.misura(state);
    state.SetItemsProcessed(state.iterations() * kRighe);
}

void BM_RegistroProvaConFileUpload(benchmark::State& state) {
    Oleificio& o = oleificio();
    ScansioneGrezza grezza(o.db());
    for (auto _ : state)
        if (!o.registro(Olio::kElaborazioneProva, Olio::kStampaRegistro, true))
            state.SkipWithError("trial with files");
    grezza.misura(state);
    state.SetItemsProcessed(state.iterations() * kRighe);
}

void BM_RegistroDefinitivo(benchmark::State& state) {
    Oleificio& o = oleificio();
    ScansioneGrezza grezza(o.db());
    for (auto _ : state) {
        // Only the reset is left out of the time; the recording of the final print is part of what
        // is measured.
        state.PauseTiming();
        o.azzera();
        state.ResumeTiming();
        if (!o.registro(Olio::kElaborazioneDefinitiva))
            state.SkipWithError("final");
    }
    grezza.misura(state);
    state.SetItemsProcessed(state.iterations() * kRighe);
}

// The half-year movement summary of the same year, all depots combined.
void BM_RiepilogoMovimenti(benchmark::State& state) {
    Oleificio& o = oleificio();
    for (auto _ : state)
        if (!o.registro(Olio::kElaborazioneProva, Olio::kStampaRiepilogoMovimenti))
            state.SkipWithError("summary");
    state.SetItemsProcessed(state.iterations() * kRighe);
}

// Benchmarks run in the order of registration, so in a full run the trials come before the final
// print and find rows not yet marked. The register runs are fixed at one iteration, where the
// library would otherwise choose the number itself.
BENCHMARK(BM_ScansioneSemplice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegistroProva)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RegistroProvaConFileUpload)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RegistroDefinitivo)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RiepilogoMovimenti)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // Destroys the company, with its database and temporary folder, when eseguiBenchmark calls the
    // lambda, ahead of static destruction.
    return Bench::eseguiBenchmark(argc, argv, true, [] { unico().reset(); });
}
