// The lookup list on a large company: the whole list is built before the window shows, so
// loading 10,000 articles (kind 19) or parties (kinds -4 and 11) must stay well under the
// tenth of a second a user would notice.

#include "lookup/List_Rec.h"
#include "lookup/TipiLista.h"
#include "platform/Db.h"
#include "support/ScriptedDialoghi.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// Rows in each of the three tables. Codes are padded to six digits and run from 000000 to 009999;
// the filter texts of the benchmarks below count on that spelling.
constexpr int kRighe = 10000;

// One embedded company database with the tables the benchmarked kinds read.
class AziendaGrande {
public:
    AziendaGrande() {
        const QString nome = QStringLiteral("QAZIBENCH");
        // Creates a zero-length file, which SQLite accepts as an empty database. The name serves
        // twice: with its extension here, and without it as the database name beside the folder in
        // specifica.
        QFile file(cartella_.filePath(nome + QStringLiteral(".sqlite")));
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot create the database file");
        file.close();
        SpecificaConnessione specifica;
        specifica.nomeServer = QStringLiteral("sqlite:") + cartella_.path();
        specifica.nomeDatabase = nome;
        if (const DbError errore = db_.apri(specifica))
            throw std::runtime_error(errore.descrizione.toStdString());

        // The 30,000 inserts share one transaction, because SQLite would otherwise commit each
        // statement on its own and the setup would take far longer.
        Transazione transazione(db_);
        for (const char* sql :
             {"CREATE TABLE MG_ARTBASE (Cod_Art varchar(255) COLLATE NOCASE NOT NULL PRIMARY KEY, "
              "Des_Articolo varchar(60) COLLATE NOCASE, cod_grumerc varchar(3) COLLATE NOCASE, "
              "cod_sgrumerc varchar(3) COLLATE NOCASE, dat_obsoleto date)",
              "CREATE TABLE CA_ANAGRAFICHE (cod_anagra varchar(6) COLLATE NOCASE NOT NULL "
              "PRIMARY KEY, des_ragsoc varchar(255) COLLATE NOCASE, des_indir_res varchar(255) "
              "COLLATE NOCASE, des_localita_res varchar(255) COLLATE NOCASE)",
              "CREATE TABLE CO_CLIFOR (cod_clifor varchar(6) COLLATE NOCASE NOT NULL, ind_clifor "
              "varchar(1) COLLATE NOCASE NOT NULL, PRIMARY KEY (cod_clifor, ind_clifor))"})
            esegui(QString::fromLatin1(sql));
        for (int i = 0; i < kRighe; ++i) {
            const QString codice = QString::number(i).rightJustified(6, u'0');
            // Odd rows get VIN and even ones OLI, with subgroups 00 to 04 in turn. Every 50th row,
            // from 0 on, has an obsolete date, 200 in all; the others pass a null QVariant. Row 7
            // becomes ART000007, VIN, 02, without a date.
            esegui(QStringLiteral("INSERT INTO MG_ARTBASE VALUES (?, ?, ?, ?, ?)"),
                   {QStringLiteral("ART") + codice, QStringLiteral("Articolo numero ") + codice,
                    i % 2 ? QStringLiteral("VIN") : QStringLiteral("OLI"),
                    QStringLiteral("0") + QString::number(i % 5),
                    i % 50 ? QVariant() : QVariant(QStringLiteral("2020-01-01"))});
            esegui(QStringLiteral("INSERT INTO CA_ANAGRAFICHE VALUES (?, ?, ?, ?)"),
                   {codice, QStringLiteral("Cliente ") + codice, QStringLiteral("Via Roma 1"),
                    QStringLiteral("Siena")});
            // Reuses the codice of the master record, so each customer has exactly one matching
            // name.
            esegui(QStringLiteral("INSERT INTO CO_CLIFOR VALUES (?, 'C')"), {codice});
        }
        if (const DbError errore = transazione.conferma())
            throw std::runtime_error(errore.descrizione.toStdString());
    }

    AmbienteLista ambiente() {
        // One connection fills both database places, since the constructor puts the article,
        // customer and master-record tables in a single file.
        return {ContestoHost{db_, db_, QStringLiteral("QAZIBENCH"), QStringLiteral("QAZIBENCH"),
                             QString(), QString(), dialoghi_},
                u','};
    }

private:
    // Throws on a failed statement, so no benchmark is timed on half-filled tables.
    void esegui(const QString& sql, const Parametri& parametri = {}) {
        if (const auto r = db_.esegui(sql, parametri); !r.ok())
            throw std::runtime_error(r.errore.descrizione.toStdString());
    }

    // Declared before db_ because members are destroyed in reverse order: the connection goes
    // first, then the folder is deleted.
    QTemporaryDir cartella_;
    Db db_;
    ScriptedDialoghi dialoghi_;
};

AziendaGrande& azienda() {
    static AziendaGrande a;
    return a;
}

RichiestaLista richiesta(qint16 tipo, const QString& filtro = QString()) {
    RichiestaLista r;
    r.Tipo_Lista = tipo;
    r.Filtro_Lista = filtro;
    return r;
}

void caricaTipo(benchmark::State& stato, const RichiestaLista& r) {
    // The first call to azienda() creates and fills the database, so it has to stay ahead of the
    // timed loop.
    AmbienteLista ambiente = azienda().ambiente();
    qsizetype righe = 0;
    for (auto _ : stato) {
        // The list is built and destroyed inside the loop, so both count in the time.
        const QStringList lista = caricaLista(r, ambiente).righe;
        righe = lista.size();
        benchmark::DoNotOptimize(lista);
    }
    stato.counters["righe"] = static_cast<double>(righe);
}

void BM_Articoli(benchmark::State& stato) {
    caricaTipo(stato, richiesta(19));
}
BENCHMARK(BM_Articoli)->Unit(benchmark::kMillisecond);

void BM_ArticoliPerPrefisso(benchmark::State& stato) {
    // Exactly 100 of the codes start this way, ART001200 to ART001299.
    caricaTipo(stato, richiesta(19, QStringLiteral("ART0012")));
}
BENCHMARK(BM_ArticoliPerPrefisso)->Unit(benchmark::kMillisecond);

void BM_ClientiConAnagrafica(benchmark::State& stato) {
    // Again 100 names start this way, Cliente 009900 to Cliente 009999, the last ones in code
    // order.
    caricaTipo(stato, richiesta(-4, QStringLiteral("Cliente 0099")));
}
BENCHMARK(BM_ClientiConAnagrafica)->Unit(benchmark::kMillisecond);

void BM_AnagrafichePerNome(benchmark::State& stato) {
    caricaTipo(stato, richiesta(11));
}
BENCHMARK(BM_AnagrafichePerNome)->Unit(benchmark::kMillisecond);

// The window as the user sees it open: loading and filling the list box.
void BM_FinestraArticoli(benchmark::State& stato) {
    AmbienteLista ambiente = azienda().ambiente();
    const RichiestaLista r = richiesta(19);
    for (auto _ : stato) {
        // Construction and destruction of the window are both timed; it is not shown here.
        List_Rec finestra(r, ambiente);
        benchmark::DoNotOptimize(finestra.Filtro_Lista());
    }
}
BENCHMARK(BM_FinestraArticoli)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must run before QApplication is constructed, as that is when Qt picks its platform plugin. A
    // value already in the environment is kept; unset or empty becomes offscreen, so no display is
    // needed.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
