// The link table window lists one kind of host record at a time: a list of 10,000 customers,
// with their names from the common archives and their link rows, must open without a wait a
// user would notice, the first time (when every link row is added) and afterwards.

#include "AziendaDiBench.h"
#include "hostdocs/CodiciCollegamento.h"
#include "hostdocs/ListaTabelleHost.h"
#include "suitedb/SchemaSuite.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Bench::esegui;

constexpr int kClienti = 10000;

// The customers in the company and, with their names, in the common archives.
class AziendaConClienti : public Bench::AziendaEComune {
public:
    AziendaConClienti() {
        ContestoSuite suite{azienda_, dialoghi_};
        if (Crea_Tabelle_Import_Export(suite).esito != 0)
            throw std::runtime_error("XX_TAB_IMPORT");
        for (Db* db : {&azienda_, &comune_}) {
            Transazione transazione(*db);
            for (int i = 0; i < kClienti; ++i) {
                const QString codice = QString::number(i).rightJustified(6, u'0');
                if (db == &azienda_)
                    esegui(*db,
                           "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_esterno) VALUES "
                           "(?, 'C', ?)",
                           {codice, QStringLiteral("EXT") + codice});
                else
                    esegui(*db, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES (?, ?)",
                           {codice, QStringLiteral("Cliente numero ") + codice});
            }
            conferma(transazione);
        }
    }

    void svuotaCollegamenti() { esegui(azienda_, "DELETE FROM XX_TAB_IMPORT"); }
};

AziendaConClienti& azienda() {
    static AziendaConClienti a;
    return a;
}

// The list read and laid into the window's model, as the window does on a table choice.
qsizetype elenca(const ContestoHost& contesto) {
    ModelloCodici modello(false);
    modello.imposta(Leggi_TABELLE_su_Q(contesto, u'X').righe);
    return modello.numeroRighe();
}

void BM_ClientiPrimaVolta(benchmark::State& stato) {
    const ContestoHost contesto = azienda().contesto();
    qsizetype righe = 0;
    for (auto _ : stato) {
        stato.PauseTiming();
        azienda().svuotaCollegamenti();
        stato.ResumeTiming();
        righe = elenca(contesto);
    }
    stato.counters["righe"] = static_cast<double>(righe);
}
BENCHMARK(BM_ClientiPrimaVolta)->Unit(benchmark::kMillisecond);

void BM_ClientiGiaCollegati(benchmark::State& stato) {
    const ContestoHost contesto = azienda().contesto();
    elenca(contesto);
    qsizetype righe = 0;
    for (auto _ : stato)
        righe = elenca(contesto);
    stato.counters["righe"] = static_cast<double>(righe);
}
BENCHMARK(BM_ClientiGiaCollegati)->Unit(benchmark::kMillisecond);

void BM_ClientiFiltrati(benchmark::State& stato) {
    const ContestoHost contesto = azienda().contesto();
    elenca(contesto);
    FiltriListaHost filtri;
    filtri.inizioCodiceEsterno = QStringLiteral("EXT0099");
    qsizetype righe = 0;
    for (auto _ : stato)
        righe = Leggi_TABELLE_su_Q(contesto, u'X', filtri).righe.size();
    stato.counters["righe"] = static_cast<double>(righe);
}
BENCHMARK(BM_ClientiFiltrati)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false, [] {});
}
