// The two searches of the interest window over one customer's open items on the embedded
// engine: open instalments up to a date, and instalments collected in a period.

#include "AziendaDiBench.h"
#include "interest/RicercaScadenze.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

const QString kAziendaScadenze = QStringLiteral("QINT");

using Bench::esegui;

// Customer 000123 with `documenti` documents of 2024: half invoices of four instalments each
// (cause "FVE"), half collections (cause "INC") of the first two instalments of one invoice.
class PartiteCliente : public Bench::Azienda {
public:
    // The inserts build on one another: invoices first, then collections copied from them, then
    // instalments of the invoices, then payments read from the instalments. The size should be
    // even: half of it are invoices and each has two open and two collected instalments, so 5000
    // gives 2500 invoices and 5000 hits for either search. An odd size loses one in the division
    // and the count no longer agrees.
    explicit PartiteCliente(int documenti) : Azienda(kAziendaScadenze) {
        const int fatture = documenti / 2;
        // Invoices take the numbers 1 to `fatture` and dates over 180 days from 1 January 2024;
        // the last of 2500 falls on day 179, 28 June. The paid amount of -200 is the sum of the
        // two instalments marked as paid below.
        esegui(db_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO CO_DOCUMENTI (prg_documento, ind_clifor, cod_clifor, Dat_Doc, "
               "Dat_valuta, Des_Num_Doc, Cod_Pag, cod_caucon, val_documento, val_pagato) SELECT i, "
               "'C', '000123', date('2024-01-01', '+' || ((i - 1) * 180 / ?) || ' days'), "
               "date('2024-01-01', '+' || ((i - 1) * 180 / ?) || ' days'), CAST(i AS TEXT), "
               "'RB', 'FVE', 400, -200 FROM n",
               {fatture, fatture, fatture});
        // At this point the table holds invoices alone, so each gets exactly one collection.
        // Adding `fatture` to the key keeps the two ranges apart: with 2500 invoices, invoice 1 is
        // collected by document 2501, dated 40 days later.
        esegui(db_,
               "INSERT INTO CO_DOCUMENTI (prg_documento, ind_clifor, cod_clifor, Dat_Doc, "
               "Dat_valuta, Des_Num_Doc, Cod_Pag, cod_caucon, val_documento, val_pagato) SELECT "
               "prg_documento + ?, 'C', '000123', date(Dat_Doc, '+40 days'), "
               "date(Dat_Doc, '+40 days'), 'I' || Des_Num_Doc, 'RB', 'INC', 200, 0 "
               "FROM CO_DOCUMENTI",
               {fatture});
        // Four keys are set aside for each invoice, so they cannot collide: invoice 1 has 5 to 8,
        // invoice 2 has 9 to 12. The filter on the cause is needed because the collections are
        // already in the table. The latest due date is 7 August 2024, inside both searches.
        esegui(db_, "WITH RECURSIVE r(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM r WHERE k < 4) "
                    "INSERT INTO CO_SCADENZE (prg_scadenza, prg_documento, num_riga, "
                    "dat_scadenza, val_da_pagare, val_pagato, cod_tipo_pag) SELECT "
                    "d.prg_documento * 4 + r.k, d.prg_documento, r.k, "
                    "date(d.Dat_Doc, '+' || (r.k * 10) || ' days'), 100, "
                    "CASE WHEN r.k <= 2 THEN -100 ELSE 0 END, 'RB' "
                    "FROM CO_DOCUMENTI d, r WHERE d.cod_caucon = 'FVE'");
        // The same offset as above leads from an invoice to its collection, and each payment of
        // -100 equals the paid amount on its instalment.
        esegui(db_,
               "INSERT INTO CO_PAGAMENTI (prg_documento_pag, prg_scadenza, prg_pagamento, "
               "val_pagato) SELECT s.prg_documento + ?, s.prg_scadenza, s.num_riga, -100 "
               "FROM CO_SCADENZE s WHERE s.num_riga <= 2",
               {fatture});
        esegui(db_, "ANALYZE");
    }

    ContestoHost contesto() {
        return ContestoHost{db_,       db_,       kAziendaScadenze, kAziendaScadenze,
                            QString(), QString(), dialoghi_};
    }
};

SelezioneScadenze selezioneBench(qint16 tipo) {
    SelezioneScadenze s;
    s.cliente = QStringLiteral("000123");
    s.tipoPartite = tipo;
    // Type 0 sets both dates to the end of the year, while type 1 needs the whole year as its
    // period. These dates are day/month/year text.
    s.dal = tipo == 0 ? QStringLiteral("31/12/2024") : QStringLiteral("01/01/2024");
    s.al = QStringLiteral("31/12/2024");
    // The two causes must be the ones written by PartiteCliente, since they tell invoices from
    // collections.
    s.parametri.valori[ParametriInteressi::kCausaliApertura] = QStringLiteral("FVE");
    s.parametri.valori[ParametriInteressi::kCausaliChiusura] = QStringLiteral("INC");
    return s;
}

void cercaScadenze(benchmark::State& state, qint16 tipo) {
    const int documenti = static_cast<int>(state.range(0));
    PartiteCliente& p = Bench::perDimensione<PartiteCliente>(documenti);
    const SelezioneScadenze s = selezioneBench(tipo);
    for (auto _ : state) {
        const auto letta = ESAMINA_DOCUMENTI(p.contesto(), s);
        // The number of documents is also the number of instalments expected for both types,
        // because half the documents are invoices and each counts twice.
        if (!letta.trovato() || letta.valore.size() != documenti)
            state.SkipWithError("search");
        benchmark::DoNotOptimize(letta.valore.size());
    }
    state.SetItemsProcessed(state.iterations() * documenti);
}

void BM_PartiteAperte(benchmark::State& state) {
    // Type 0 finds the third and fourth instalment of each invoice, which have nothing paid.
    cercaScadenze(state, 0);
}

void BM_PartiteIncassate(benchmark::State& state) {
    // Type 1 finds the first and second instalment of each invoice, through the payments that link
    // them to a collection.
    cercaScadenze(state, 1);
}

} // namespace

BENCHMARK(BM_PartiteAperte)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartiteIncassate)->Arg(5000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false,
                                  [] { Bench::tuttePerDimensione<PartiteCliente>().clear(); });
}
