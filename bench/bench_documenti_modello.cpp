// The template document print over 10,000 articles on the embedded engine: the article run
// through a 20-line label template, "Salva Documenti stampati" ticked, so that each article
// gets a document file of its own in the documents folder, with the field resolver of the
// suite; beside it, in the same benchmark, the time to write the same bytes to as many files
// ("scrittura_file_ms"), and the plain ordered read of the same article rows.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "hostdb/CacheLetture.h"
#include "prints/templates/engine/EsecuzioniModelli.h"
#include "prints/templates/engine/RisolutoreCampi.h"
#include "prints/templates/readers/RecordModelli.h"
#include "prints/templates/state/InputVariabili.h"
#include "support/DesktopRegistrato.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>
#include <utility>
#include <vector>

namespace {

const QString kAziendaModelli = QStringLiteral("AZI_000002");

using Bench::esegui;

// `articoli` articles with their columns filled, and the 20-line label template.
class ArticoliModello : public Bench::Azienda {
public:
    // Takes the row count alone, as Bench::perDimensione builds it. The base class has created and
    // opened the database by the time the insert runs.
    explicit ArticoliModello(int articoli) : Azienda(kAziendaModelli) {
        // A recursive query counts from 1 to `articoli` and one statement inserts all the rows.
        // Article 10 becomes ART00010 with group 10, subgroup 03, supplier F010, mass 1.25, lot
        // flag 0, cost 2.5 and an obsolete date, which one article in ten has. Dividing by 10.0
        // keeps the decimals of the cost. The five-digit codes sort as text in the order of their
        // numbers up to 99,999.
        esegui(db_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, "
               "cod_sgrumerc, cod_fornitore, qta_massa_unit_kg, qta_pes_lordo_kg, "
               "qta_pes_netto_kg, flg_gest_lotti, val_costo_std, des_campo_libero3, "
               "des_campo_libero4, des_campo_libero6, val_campo_libero7, dat_obsoleto) "
               "SELECT printf('ART%05d', i), printf('Articolo %d', i), 'BT', "
               "printf('%02d', i % 20), printf('%02d', i % 7), printf('F%03d', i % 50), "
               "0.75 + (i % 3) * 0.5, 1.3, 1.2, i % 2, 1.5 + (i % 100) / 10.0, 'DOC', '0,75', "
               "'13,5', i * 0.25, CASE WHEN i % 10 = 0 THEN '2024-06-30' END FROM n",
               {articoli});
        // Gathers the statistics the query planner uses, so that its plans rest on the real number
        // of rows.
        esegui(db_, "ANALYZE");
    }

    // Fields 1, 2, 3 and 12 occur twice, so each label also asks for values it has already used.
    QByteArray modello() const {
        return "*Etichetta di prova\n"
               "Codice:      1##########  Unità: 3###\n"
               "Descrizione: 2#############################\n"
               "Gruppo: 8##  Sottogruppo: 9##  Fornitore: 17#####\n"
               "Massa: 12########  Lordo: 15######  Netto: 16######\n"
               "Lotti: 13##  Costo: 22#######,##\n"
               "Categoria: 24#####  Formato: 26####  Grado: 27####\n"
               "Valore: 44########  Obsoleto dal: 21########\n"
               "Stampato il 151####### (155########)\n"
               "----------------------------------------\n"
               "Codice ripetuto: 1##########\n"
               "2#############################\n"
               "Libero 3: 40######## Libero 4: 41####\n"
               "Libero 6: 43#####\n"
               "Unità: 3### Massa: 12######\n"
               "Pagina #\n"
               "Fine etichetta\n"
               "\n"
               "========================================\n"
               "\n"
               "\n";
    }
};

class NessunaVariabile final : public StampeDocumenti::InputVariabili {
public:
    // Answers at once with a default-made reply, so an unattended run never waits for input.
    StampeDocumenti::RispostaVariabile chiedi(const StampeDocumenti::RichiestaVariabile&) override {
        return {};
    }
};

// CPU milliseconds of the process so far, as the benchmark counts its own.
double msCpuProcesso() {
    timespec t{};
    // This clock adds up the time of all the threads of the process and leaves out time spent
    // waiting. The difference of two readings is what counts: 1 s and 500,000,000 ns read as 1500.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The files of the folder with their bytes, by name.
std::vector<std::pair<QString, QByteArray>> fileDellaCartella(const QString& cartella) {
    std::vector<std::pair<QString, QByteArray>> letti;
    for (const QString& nome : QDir(cartella).entryList(QDir::Files, QDir::Name)) {
        QFile f(cartella + u'/' + nome);
        // The name kept is the full path, which scritturaFile() needs to write the file again. A
        // file that cannot be opened is left out, and the caller notices it when it compares the
        // number of files with the number of documents.
        if (f.open(QIODevice::ReadOnly))
            letti.emplace_back(f.fileName(), f.readAll());
    }
    return letti;
}

// CPU milliseconds to write the same bytes to the same files again, each made anew as a
// document is: removed, created, written, closed. -1 when one cannot be written.
double scritturaFile(const std::vector<std::pair<QString, QByteArray>>& documenti) {
    // The contents are already in memory, so reading them is no part of the time.
    const double inizio = msCpuProcesso();
    for (const auto& [nome, contenuto] : documenti) {
        QFile::remove(nome);
        // The file object lives for one turn of the loop, so its closing, and the flush that comes
        // with it, is inside the measured time.
        QFile f(nome);
        if (!f.open(QIODevice::WriteOnly) || f.write(contenuto) != contenuto.size())
            return -1;
    }
    return msCpuProcesso() - inizio;
}

void BM_DocumentiArticoli(benchmark::State& state) {
    // The company is built at the first request for this size and then kept, so both benchmarks
    // work on the same rows.
    ArticoliModello* const m =
        &Bench::perDimensione<ArticoliModello>(static_cast<int>(state.range(0)));
    QTemporaryDir cartella;
    const QString img = cartella.filePath(QStringLiteral("img"));
    const QString documenti = cartella.filePath(QStringLiteral("doc"));
    QDir().mkpath(img);
    QDir().mkpath(documenti);
    {
        // The inner block closes the template, and so flushes it, before the print reads it.
        QFile f(img + QStringLiteral("/etich.rtf"));
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("modello");
            return;
        }
        f.write(m->modello());
    }
    // Own and common archives are in one database here, so the same connection and the same name
    // are given twice.
    const ContestoHost host{m->db(),         m->db(),   kAziendaModelli,
                            kAziendaModelli, QString(), QStringLiteral("1"),
                            m->dialoghi()};
    NessunaVariabile variabili;
    quint64 istruzioni = 0;
    qint32 documentiFatti = 0;
    ScansioneGrezza grezza(m->db());
    for (auto _ : state) {
        // A new context for each iteration, so that PrRiga, read below as the number of documents,
        // does not carry over. The folder is the same throughout: the file count checked after the
        // loop agrees only if later iterations write the same names again.
        StampeDocumenti::ContestoFusione c;
        c.Tipo_Lavoro = QStringLiteral("1");
        c.Path_File_Img = img;
        c.Path_File_Rtf = documenti;
        c.nomeModello = QStringLiteral("etich.rtf");
        c.Stampa_Rtf = 1;
        c.Salva_File = true;
        c.Sel_Su_Cod_Art = QString(15, u'*');
        c.Dt_Stampa = QStringLiteral("31/12/2024");
        DesktopRegistrato desktop;
        const quint64 prima = m->db().istruzioniEseguite();
        // Made anew each time, so no iteration gains from what an earlier one has read. It comes
        // after the counter is read, so that any statement it runs is counted.
        CacheLetture cache(host);
        ModelliDocumento::RisolutoreCampi risolutore(cache, c.Tipo_Lavoro, {});
        StampeDocumenti::AmbienteFusione fusione{c,       risolutore, variabili, m->dialoghi(),
                                                 desktop, nullptr};
        StampeDocumenti::AmbienteModello run{fusione, risolutore, cache, {}};
        const qint16 salta = StampeDocumenti::Esamina_MG_ARTBASE(run, {});
        // Three signs of a failed print: a result other than 0, a text shown in a dialog, or a
        // number of files opened on the desktop that differs from the documents counted.
        if (salta != 0 || !m->dialoghi().testi().isEmpty() || desktop.aperti.size() != c.PrRiga) {
            state.SkipWithError("stampa");
            break;
        }
        istruzioni = m->db().istruzioniEseguite() - prima;
        documentiFatti = c.PrRiga;
    }
    grezza.misura(state);
    const auto scritti = fileDellaCartella(documenti);
    qint64 byte = 0;
    for (const auto& documento : scritti)
        byte += documento.second.size();
    // One pass over the files of one iteration, so the figure can be set beside the benchmark's
    // CPU time per iteration.
    const double scrittura = scritturaFile(scritti);
    // A count that differs means that documents overwrote one another, could not be read back, or
    // were left by an iteration under other names.
    if (scrittura < 0 || static_cast<qint32>(scritti.size()) != documentiFatti) {
        state.SkipWithError("file");
        return;
    }
    state.counters["scrittura_file_ms"] = scrittura;
    state.counters["documenti"] = static_cast<double>(documentiFatti);
    state.counters["byte_stampa"] = static_cast<double>(byte);
    state.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
    // Counts articles, so the rate reported is articles per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same article rows in the same order, every column read and dropped.
void BM_LetturaArticoli(benchmark::State& state) {
    ArticoliModello* const m =
        &Bench::perDimensione<ArticoliModello>(static_cast<int>(state.range(0)));
    // The column names come from the list the template readers define. The loop below reads
    // kColonne values by position, so kNomi must hold at least that many names.
    const QString sql =
        QStringLiteral("SELECT ") +
        ModelliDocumento::elencoColonne(ModelliDocumento::ColArticolo::kNomi.data(),
                                        ModelliDocumento::ColArticolo::kNomi.size()) +
        QStringLiteral(" FROM MG_ARTBASE ORDER BY cod_art");
    qint64 righe = 0;
    for (auto _ : state) {
        // Set back at each pass, so the counter shows the rows of one read and not their sum.
        righe = 0;
        const DbError errore = m->db().scorriQuery(sql, {}, [&righe](const RigaCorrente& q) {
            // DoNotOptimize keeps the compiler from dropping a read whose value nobody uses.
            for (int i = 0; i < static_cast<int>(ModelliDocumento::Articolo::kColonne); ++i)
                benchmark::DoNotOptimize(q.value(i));
            ++righe;
            return true;
        });
        if (!errore.ok()) {
            state.SkipWithError("lettura");
            break;
        }
    }
    state.counters["righe"] = static_cast<double>(righe);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_DocumentiArticoli)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaArticoli)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Windows are asked for, so a QApplication is created, offscreen unless a platform is set. The
    // companies are dropped while it still exists. Each type has a map of its own, so another
    // class kept through perDimensione would need its own clear() here.
    return Bench::eseguiBenchmark(argc, argv, true,
                                  [] { Bench::tuttePerDimensione<ArticoliModello>().clear(); });
}
