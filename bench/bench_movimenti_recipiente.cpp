// The movement scan of one vessel with 20,000 rows in the period (among as many rows of
// other vessels), on the embedded engine with the common archives in their own database:
// rows, cause signs, heads and the cached quantity conversion.
#include "hostdb/CacheLetture.h"
#include "suitedb/MovimentiRecipiente.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// Rows for each of the two vessels, 40,000 in all. With four rows to a head that makes 5,000 heads
// per vessel.
constexpr int kRighe = 20000;
constexpr int kRighePerTestata = 4;
constexpr int kArticoli = 20;

struct Ambiente {
    DatabaseDiProva database;
    Db azienda;
    Db comune;
    ScriptedDialoghi dialoghi;

    Ambiente() {
        database.crea(QStringLiteral("QAZI001"), {QStringLiteral("azienda")});
        database.crea(QStringLiteral("QCOMUNE"), {QStringLiteral("comune")});
        azienda = database.apri(QStringLiteral("QAZI001"));
        comune = database.apri(QStringLiteral("QCOMUNE"));
        // Both databases must be open by now, as the company connection is given the common one
        // here.
        if (const DbError e = azienda.collegaArchivioComune(comune))
            throw std::runtime_error(e.descrizione.toStdString());
        // One cause for each case of the sign: plus, minus and NULL. The row count checked in the
        // benchmark depends on the NULL one.
        esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                       "('CAR', '+'), ('SCA', '-'), ('NUL', NULL)");
        Transazione t(azienda);
        for (int i = 0; i < kArticoli; ++i) {
            esegui(azienda,
                   "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero4) "
                   "VALUES (?, 'Vino', ?)",
                   {articolo(i), i % 2 ? QVariant(QStringLiteral("0,75")) : QVariant()});
            // Each article has LT as its main unit and CT with multiplier 1 and divisor 6, so rows
            // in either unit find a matching record.
            esegui(azienda,
                   "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                   "mlt_unimis_div) VALUES (?, 'LT', 1, 1, 1), (?, 'CT', 0, 1, 6)",
                   {articolo(i), articolo(i)});
        }
        // The vessel's rows, then as many of another vessel, over one year.
        int prg = 0;
        // prg is not reset between vessels, which keeps head numbers unique: V1 takes 1 to 5000
        // and V2 5001 to 10000.
        for (const char* recipiente : {"V1", "V2"}) {
            for (int riga = 0; riga < kRighe; ++riga) {
                const int numeroRiga = riga % kRighePerTestata + 1;
                // Multiplying before dividing spreads the rows over the year in integer
                // arithmetic: row 0 falls on 1 January, row 55 on 2 January (20075 / 20000 = 1)
                // and row 19999 on 31 December (364). A head takes the date of its first row, so a
                // later row of it can be a day ahead.
                const QString data =
                    QDate(2026, 1, 1).addDays(riga * 365 / kRighe).toString(Qt::ISODate);
                // A new head starts whenever the row number returns to 1. Braced lists are
                // evaluated left to right, so prg % 50 already sees the incremented number: head 1
                // gets customer 000001 and head 50 gets 000000.
                if (numeroRiga == 1)
                    esegui(azienda,
                           "INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_clifor_c, "
                           "ora_movimento) VALUES (?, ?, ?, '10:00')",
                           {++prg, data, QStringLiteral("%1").arg(prg % 50, 6, 10, QChar(u'0'))});
                // The test for NUL comes first and takes one row in ten, 2,000 per vessel. Of the
                // rest, multiples of 3 are SCA and the others CAR; row 9, a multiple of 3, is
                // still NUL.
                const char* causale = riga % 10 == 9 ? "NUL" : riga % 3 ? "CAR" : "SCA";
                // Rows divisible by 4, the first of each head, are in CT and the rest in LT.
                // Quantities cycle from 10 to 16.
                esegui(azienda,
                       "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
                       "Cod_Um_Doc, Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, "
                       "des_campo_libero4) VALUES (?, ?, ?, ?, ?, ?, ?, '001', ?)",
                       {prg, numeroRiga, articolo(riga % kArticoli),
                        riga % 4 ? QStringLiteral("LT") : QStringLiteral("CT"), 10 + riga % 7,
                        QString::fromLatin1(causale), data, QString::fromLatin1(recipiente)});
            }
        }
        if (const DbError e = t.conferma())
            throw std::runtime_error(e.descrizione.toStdString());
    }

    static QString articolo(int i) { return QStringLiteral("ART%1").arg(i, 4, 10, QChar(u'0')); }

    static void esegui(Db& db, const char* sql, const Parametri& parametri = {}) {
        if (const DbError e = db.esegui(QString::fromUtf8(sql), parametri).errore)
            throw std::runtime_error(e.descrizione.toStdString());
    }

    ContestoHost contesto() {
        return ContestoHost{azienda,
                            comune,
                            QStringLiteral("QAZI001"),
                            QStringLiteral("QCOMUNE"),
                            QStringLiteral("001"),
                            QStringLiteral("00"),
                            dialoghi};
    }
};

Ambiente& ambiente() {
    static Ambiente a;
    return a;
}

void ScansioneRecipiente20000Righe(benchmark::State& state) {
    RichiestaMovimentiRecipiente r;
    r.Cod_Rec = QStringLiteral("V1");
    r.dataInizio = QStringLiteral("20260101");
    r.dataFine = QStringLiteral("20261231");
    r.deposito = QStringLiteral("001");
    r.cercaLotto = state.range(0) != 0;
    // Fetching the connection here builds the whole environment on first use, outside the timed
    // loop.
    Db& azienda = ambiente().azienda;
    for (auto _ : state) {
        const quint64 prima = azienda.istruzioniEseguite();
        // Built anew in each iteration, so every scan starts with an empty cache.
        CacheLetture cache(ambiente().contesto());
        const ScansioneRecipiente s = scansionaMovimentiRecipiente(cache, r);
        // The scan of V1 must return 20000 - 2000 = 18000 movements: the NUL rows are left out,
        // and a row of V2 slipping in would also change the count.
        if (s.errore() || s.movimenti.size() != kRighe - kRighe / 10)
            state.SkipWithError("scansione non riuscita");
        benchmark::DoNotOptimize(s.totale);
        state.counters["query"] = static_cast<double>(azienda.istruzioniEseguite() - prima);
        state.counters["righe"] = static_cast<double>(s.movimenti.size());
    }
}

// Runs twice, with cercaLotto off for 0 and on for 1.
BENCHMARK(ScansioneRecipiente20000Righe)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("lotto")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Created before the benchmarks run, so it exists when ambiente() first opens the databases.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
