// A trial pass of the cellar operations register over a year of movements of one depot, with
// the wine telematic export on (the five files, the articles, parties, vessels and vineyards),
// beside the same pass without the export. Aim: the export adds well under the register's own
// time.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "core/Dispositivo.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "hostdb/CacheLetture.h"
#include "platform/IniFile.h"
#include "platform/Percorsi.h"
#include "registers/CorniceRegistro.h"
#include "registers/TotaliCatVino.h"
#include "suitedb/SchemaSuite.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"
#include "wine/register/CorniceRegistroCantina.h"
#include "wine/register/ListaCategorieVino.h"
#include "wine/register/PassiRigaCantina.h"
#include "wine/register/ProgressiviCategorie.h"
#include "wine/telematic/EsportazioneMipaaf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

// The same name is used to create the company and, further down, for both company names of the
// ContestoHost.
const QString kAzienda = QStringLiteral("QEXPORT");
// Articles take these in turn, article a getting category a % 4, so each category has five of the
// twenty wines.
const QStringList kCategorie = {QStringLiteral("BIANCO"), QStringLiteral("ROSSO"),
                                QStringLiteral("ROSATO"), QStringLiteral("SPUMANTE")};
// Also the number of rows expected in ANACLIFO, so the heads must touch every party at least once.
constexpr int kParti = 200;

using Bench::esegui;

// A company with `righe` movement rows of depot 001 in 2024, two rows a head: purchases from
// and sales to 200 parties of twenty bulk wines of four categories, each row in one of ten
// vessels, spread over the year.
class Cantina : public Bench::Azienda {
public:
    // Rows must be an even number, because every head gets exactly two. The master tables come
    // first, then the heads, then the rows that are derived from them.
    explicit Cantina(int righe) : Azienda(kAzienda) {
        ContestoSuite suite{db_, dialoghi_};
        // Only an outcome of 1 counts as failure here; other values let the load go on.
        if (Crea_Tabelle_Q_Lutem(suite).esito == 1 || Crea_Tabelle_Vino(suite).esito == 1 ||
            Crea_Tabelle_Olio(suite).esito == 1)
            throw std::runtime_error("tabelle vino");
        esegui(db_, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, ind_funz_caumag, "
                    "ind_tipo_caum) VALUES ('CAR', '+', '', 0), ('SCA', '-', '', 0)");
        // Each document type brings its stock reason and, in the free field, an operation code.
        // That code must exist under table 001 of XX_TAB_MIPAAF, filled next, where CASD has sign
        // + and USSD sign -, in line with CAR and SCA.
        esegui(db_, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                    "des_campo_libero2) VALUES ('ACQ', 'Acquisto sfuso', 'CAR', 'CASD'), "
                    "('VEN', 'Vendita sfuso', 'SCA', 'USSD')");
        esegui(db_, "INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Segno_Opz) VALUES "
                    "('001', 'CASD', 'Carico', '+'), ('001', 'USSD', 'Scarico', '-'), "
                    "('012', 'VG01', 'Vigna del Colle', NULL), ('012', 'VG02', 'Vigna Bassa', "
                    "NULL)");
        // The recursive query counts from 1 to 200 and makes the codes 000001 to 000200. The heads
        // build their party code with the same six-digit format, so the two must change together.
        esegui(db_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva, des_indir_res, "
               "cod_cap_res, des_localita_res, sig_prov_res, cod_localita_res, flg_pers_fis, "
               "val_campo_libero9) SELECT printf('%06d', i), 'Cliente ' || i, "
               "'01234567891', 'Via Roma 1', '53024', 'Montalcino', 'SI', 'MONT', 0, 0 FROM n",
               {kParti});
        // The parties point to MONT, which in turn names SIENA as its province; both rows are
        // needed to follow that link.
        esegui(db_, "INSERT INTO CA_LOCALITA (cod_localita, des_localita, sig_istat_loc, "
                    "flg_provincia, cod_localita_prov) VALUES ('MONT', 'Montalcino', '037', 0, "
                    "'SIENA'), ('SIENA', 'Siena', '032052', 1, NULL)");
        esegui(db_, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) SELECT cod_anagra, 'C' FROM "
                    "CA_ANAGRAFICHE");
        for (int c = 0; c < kCategorie.size(); ++c)
            esegui(db_,
                   "INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Annata, Cat_Vin_02, Zon_Vin_04, "
                   "Colore_06, Varieta_09, Alco_Tot) VALUES (?, ?, '2023', '01', 'AB', '2', "
                   "'SANGIOVESE', 12.5)",
                   {kCategorie[c], QStringLiteral("Vino ") + kCategorie[c]});
        // Vessels V01 to V10. The movement rows compute their vessel as 1 + head number % 10, so
        // they never name one that isn't here.
        for (int v = 1; v <= 10; ++v)
            esegui(db_,
                   "INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Tip_Rec, Qta_Rec, Con_Rec) "
                   "VALUES (?, ?, 'A', 10000, '00')",
                   {QStringLiteral("V%1").arg(v, 2, 10, QLatin1Char('0')),
                    QStringLiteral("Vasca %1").arg(v)});
        // Articles VINO00 to VINO19. Their group VIN and subgroup SFU are the first two entries of
        // the Gruppi_Merc set up in registro.
        for (int a = 0; a < 20; ++a) {
            const QString art = QStringLiteral("VINO%1").arg(a, 2, 10, QLatin1Char('0'));
            esegui(db_,
                   "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
                   "des_campo_libero4, cod_grumerc, cod_sgrumerc, flg_trasf) VALUES (?, ?, ?, "
                   "'1', 'VIN', 'SFU', 0)",
                   {art, QStringLiteral("Vino ") + art, kCategorie[a % kCategorie.size()]});
            // The main unit is LT with factors 1 and 1, the same unit the movement rows use, so
            // quantities need no conversion.
            esegui(db_,
                   "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                   "mlt_unimis_div) VALUES (?, 'LT', 1, 1, 1)",
                   {art});
        }
        // With 20,000 rows there are 10,000 heads. Integer division puts head 1 on day offset 0, 1
        // January, and head 10,000 on 9999 * 366 / 10000 = 365, which is 31 December in a leap
        // year. The time moves on one minute a head and wraps after 1,440: head 1,439 is at 23:59
        // and head 1,440 at 00:00 of the same day, so number order and time order can differ.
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
               "printf('%02d:%02d', (i / 60) % 24, i % 60), printf('%06d', 1 + i % ?), 'C', 2024 "
               "FROM n",
               {teste, teste, teste, kParti});
        // Joining each head with k = 1 and 2 gives its two rows, which copy reason and date from
        // the head, so the heads must be there already. Head 2 gets VINO05 and VINO06, since 2 * 2
        // + k is 5 and 6, with quantity 10 + 2 = 12 in vessel V03.
        esegui(db_, "WITH RECURSIVE r(k) AS (SELECT 1 UNION ALL SELECT 2) "
                    "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                    "ind_tiporiga, Cod_Art, Qta_Merce, Cod_Caumag, cod_dep_mov, Cod_Um_Doc, "
                    "num_esercizio, dat_movimento, des_campo_libero4) SELECT t.prg_movimento, "
                    "r.k, r.k, 'A', printf('VINO%02d', (t.prg_movimento * 2 + r.k) % 20), "
                    "10 + (t.prg_movimento % 7), t.Cod_Caumag, '001', 'LT', 2024, "
                    "t.dat_movimento, printf('V%02d', 1 + t.prg_movimento % 10) FROM "
                    "MG_MOVMAGT t, r");
        // Gathers the statistics the query planner relies on. It comes last because they describe
        // the rows present at that moment.
        esegui(db_, "ANALYZE");
    }
};

// The size is the key, so the passes with and without the export work on the same data for a given
// number of rows.
Cantina& cantina(int righe) {
    return Bench::perDimensione<Cantina>(righe);
}

// One trial pass of the register over the year, printed to a text file, with or without the
// export; the export's files made ready and its complete lists written first, as the run does.
void registro(benchmark::State& state, bool conEsportazione) {
    Cantina& c = cantina(static_cast<int>(state.range(0)));
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    StatoStampa stampa(c.dialoghi(), desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini")));
    // Sends the temporary files to the folder that QTemporaryDir deletes at the end.
    IniFile(stampa.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
    stampa.parametri.Righe_Pagina = 66;

    StatoRegistroCantina stato;
    stato.Anno_Reg = 2024;
    stato.DataIniSel = QStringLiteral("20240101");
    stato.DataFinSel = QStringLiteral("20241231");
    stato.Deposito_Corrente = QStringLiteral("001");
    stato.depositi.voci = QStringList{QStringLiteral("001 - Cantina")};
    stato.depositi.Dep_Cli = QStringList{QString()};
    // Each string here has a counterpart of equal length at the same position in Lunghezze_Stampa
    // (16, 18, 14 and 14 characters), so a change to one calls for a change to the other.
    stato.Campi_Stampa = {QStringLiteral("0001020304050607"), QStringLiteral("000102030405060807"),
                          QStringLiteral("00010203040506"), QStringLiteral("00010304050607")};
    stato.Lunghezze_Stampa = {QStringLiteral("0610083012121830"),
                              QStringLiteral("061008301212130330"),
                              QStringLiteral("15400417171717"), QStringLiteral("15401414141414")};
    // A reference into stato, so what is set here reaches every object that is given stato below.
    ValoriTelematiciRegistro& t = stato.telematici;
    t.Cod_CUAA = QStringLiteral("01234567890");
    t.Cli_Cons_Finali = QStringLiteral("000999");
    t.Sep_Export = QStringLiteral(";");
    t.Path_Export = cartella.filePath(QStringLiteral("export"));
    // Only the first slot is filled, and N_Dep_Export says so. The plant code IT001 is the one
    // passed to esportaElenchi.
    t.Dep_Export[0] = QStringLiteral("001");
    t.Stab_Export[0] = QStringLiteral("IT001");
    t.N_Dep_Export = 1;
    t.Gruppi_Merc = {QStringLiteral("VIN"), QStringLiteral("SFU"), QStringLiteral("CON"),
                     QStringLiteral("BOT"), QStringLiteral("DER")};
    // Paths and file names go by the same index; the file at index 0 is the one whose size is
    // reported after each pass.
    for (size_t k = 0; k < t.percorsiFile.size(); ++k)
        t.percorsiFile[k] = unisciPercorso(t.Path_Export, stato.Nome_File_Export[k] + ".CSV");
    // Stops one short of the end, so the last element of stato.Gruppi_Merc keeps the value it had.
    for (size_t k = 0; k < stato.Gruppi_Merc.size() - 1; ++k)
        stato.Gruppi_Merc[k] = t.Gruppi_Merc[k];

    // Genera_Files and the pointer handed to the scan both follow conEsportazione and must agree.
    // All else in the set-up is the same for the two variants.
    PassataRegistro passata;
    passata.Tstampa = kStampaProva;
    passata.CodDepSel = QStringLiteral("001");
    passata.Genera_Files = conEsportazione;
    ListaCategorieVino lista;
    for (const QString& cat : kCategorie)
        lista.aggiungi(cat);
    // One database fills both places, which is why the constructor loads the CA_ tables into the
    // company's own.
    const ContestoHost host{c.db(), c.db(), kAzienda, kAzienda, QString(), QString(), c.dialoghi()};
    ScansioneGrezza grezza(c.db());

    for (auto _ : state) {
        // Each pass starts without the printout and the export folder of the one before. With the
        // folder gone, a pass without the export finds no movements file and reports a size of 0.
        const QString nome = cartella.filePath(QStringLiteral("registro.txt"));
        QFile::remove(nome);
        QDir(t.Path_Export).removeRecursively();
        // The scripted dialogues are given the path before Init_Dispositivo opens the file device.
        c.dialoghi().scegliFile(nome);
        stampa.dispositivo.Dispositivo_Stampa = Dispositivo::File;
        stampa.dispositivo.Nome_File_Stampa = QStringLiteral("registro.txt");

        // Built in both variants so that its counts can be read afterwards; without the export it
        // prepares no files and isn't passed to the scan.
        EsportazioneMipaaf esportazione(host, stato, {0, false, false});
        StatoEsecuzioneRegistro esecuzione;
        qint64 righeLog = 0;
        // Counts log lines without keeping them. The data is meant to raise none, so a single one
        // makes the pass fail.
        esportazione.usaRegistro([&righeLog](const QString&) { ++righeLog; });
        // The two calls report in opposite ways: preparaFile returns true when it succeeds,
        // esportaElenchi when it fails. The lists come after the files are ready and are given the
        // article list of the same esecuzione that the scan then uses.
        if (conEsportazione &&
            (!esportazione.preparaFile(c.dialoghi(), QStringLiteral("Registro")) ||
             esportazione.esportaElenchi({QStringLiteral("IT001")}, esecuzione.Lista_Articoli))) {
            state.SkipWithError("export files");
            break;
        }
        if (Init_Dispositivo(stampa, 0) != 0) {
            state.SkipWithError("device");
            break;
        }
        // Cache, totals and collected states are new in each pass. If they were kept, later passes
        // would find their reads already done and the statement count would no longer describe a
        // whole pass.
        CacheLetture cache(host);
        RegoleRegistroCantina regole({kStampaProva, false, false, false});
        CorniceRegistro cornice(stampa, regole);
        cornice.Campi_Stampa = stato.Campi_Stampa;
        cornice.Lunghezze_Stampa = stato.Lunghezze_Stampa;
        UscitaCornice uscita(cornice);
        StatiStampatiRaccolti stati;
        ArchivioCatVino archivio(c.db());
        ProgressiviCategorie progressivi(stato.depositi.voci);
        QSet<QString> segnalati;
        PassiRigaCantina passi(cache, stato, passata, lista,
                               {stati, archivio, progressivi, segnalati, esecuzione.Log_Scritto},
                               uscita, [](const QString&) {}, {});
        // A null pointer is how the scan is told that there is no export. It shares stati with
        // passi, so both must be given the same object.
        ScansioneRegistroCantina scansione(cache, {c.db(), c.dialoghi()}, stato, passata, passi,
                                           ricercaMovimentiCollegati(cache, stato),
                                           articoliTelematici(cache, stato),
                                           conEsportazione ? &esportazione : nullptr, stati);
        // Counting starts here, after the lists, so the statements of esportaElenchi are in the
        // measured time but not in this counter.
        const quint64 prima = c.db().istruzioniEseguite();
        // Chiudi_Pagina runs only if the scan succeeded, and its true result means failure, hence
        // the negation.
        const bool ok = scansione.Esamina_MG_MOVMAGT(esecuzione) && !cornice.Chiudi_Pagina();
        state.counters["istruzioni"] = static_cast<double>(c.db().istruzioniEseguite() - prima);
        // Closes the device whether or not the pass succeeded, and before the checks that may
        // leave the loop.
        chiudi_dispositivo(stampa);
        // Despite the name this holds bytes, as the counter's own name says.
        const qint64 righeMovimenti =
            QFileInfo(t.percorsiFile[0]).exists() ? QFileInfo(t.percorsiFile[0]).size() : 0;
        state.counters["MGMOVMAG_byte"] = static_cast<double>(righeMovimenti);
        state.counters["ANACLIFO"] = esportazione.Righe_ANACLIFO();
        // The pass must have handled every row asked for, with no log lines. With the export,
        // ANACLIFO must hold each party once: 10,000 heads make 50 a party, yet 200 rows are
        // expected.
        if (!ok || passi.PMovMag() != state.range(0) || righeLog != 0 ||
            (conEsportazione && esportazione.Righe_ANACLIFO() != kParti)) {
            // The last dialogue shown explains a failure best; if there was none, the counts are
            // reported. The test for an empty list must come first, since constLast needs at least
            // one element.
            const QString messaggio = c.dialoghi().voci().isEmpty()
                                          ? QStringLiteral("register: %1 rows, %2 log lines")
                                                .arg(passi.PMovMag())
                                                .arg(righeLog)
                                          : c.dialoghi().voci().constLast().testo;
            state.SkipWithError(messaggio.toStdString().c_str());
            break;
        }
    }
    grezza.misura(state);
    // Lets the library report movement rows per second, which makes the two sizes comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RegistroSenzaEsportazione(benchmark::State& state) {
    registro(state, false);
}

void BM_RegistroConEsportazione(benchmark::State& state) {
    registro(state, true);
}

} // namespace

// Both benchmarks take the same two sizes, so the export's cost is the difference between lines
// with equal arguments. The sizes must stay even, as the rows come two a head.
BENCHMARK(BM_RegistroSenzaEsportazione)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegistroConEsportazione)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false,
                                  [] { Bench::tuttePerDimensione<Cantina>().clear(); });
}
