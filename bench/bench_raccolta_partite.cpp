// The open-items collection over a year of 20,000 journal entries with 40,000 document links
// (an invoice with two due dates or a receipt paying one, each entry a customer's), into the
// four files of a temporary folder: a trial run, and a final one whose marks are cleared
// before each iteration. Beside them the plain scan of their own statements
// (bench/raw_scan.sh).

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"

#include "exchange/open_items/ScansioneRaccolta.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Bench::esegui;

constexpr int kRegistrazioni = 20000;
constexpr int kClientiBench = 500;

class AziendaConPartite : public Bench::AziendaEComune {
public:
    AziendaConPartite() {
        {
            Transazione t(comune_);
            for (int c = 0; c < kClientiBench; ++c)
                esegui(comune_,
                       "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz, cod_cap_res) "
                       "VALUES (?, ?, 'IT', '12051')",
                       {codice(c), QStringLiteral("Cliente ") + codice(c)});
            for (int p = 0; p < 50; ++p)
                esegui(comune_, "INSERT INTO CA_PAGAMT (cod_pag, des_pag) VALUES (?, ?)",
                       {QString::number(p), QStringLiteral("Pagamento %1").arg(p)});
            for (const char* c : {"FVE", "INC"})
                esegui(comune_,
                       "INSERT INTO CA_CAUCON (cod_piacont_mod, cod_caucon, des_caucon) VALUES "
                       "('STD', ?, 'Causale')",
                       {QString::fromLatin1(c)});
            conferma(t);
        }
        Transazione t(azienda_);
        for (int c = 0; c < kClientiBench; ++c)
            esegui(azienda_,
                   "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, Cod_Pag) VALUES (?, 'C', '1')",
                   {codice(c)});
        const QDate inizio(2026, 1, 1);
        int documento = 0;
        int scadenza = 0;
        for (int r = 1; r <= kRegistrazioni; ++r) {
            const bool fattura = r % 2 == 1;
            const QString data = inizio.addDays((r * 365) / kRegistrazioni).toString(Qt::ISODate);
            esegui(azienda_,
                   "INSERT INTO CG_PRINOTAT (prg_prinota, dat_registrazione, num_registrazione, "
                   "cod_caucon, flg_trasf_coge, Des_Num_Doc) VALUES (?, ?, ?, ?, 0, ?)",
                   {r, data, r, fattura ? "FVE" : "INC", QString::number(r)});
            // Two customer rows, each linked to a document of its own.
            for (int riga = 1; riga <= 2; ++riga) {
                const QString cliente = codice((r * 2 + riga) % kClientiBench);
                esegui(azienda_,
                       "INSERT INTO CG_PRINOTAR_CONT (prg_prinota, prg_prinota_riga, cod_clifor, "
                       "ind_clifor, Ind_Da_Av, val_importo_val) VALUES (?, ?, ?, 'C', ?, 100)",
                       {r, riga, cliente, fattura ? "D" : "A"});
                ++documento;
                esegui(azienda_,
                       "INSERT INTO CO_DOCUMENTI (prg_documento, Des_Num_Doc, Dat_Doc) VALUES "
                       "(?, ?, ?)",
                       {documento, QString::number(documento), data});
                esegui(azienda_,
                       "INSERT INTO CO_DOCUMENTI_PN (prg_documento, prg_prinota, "
                       "prg_prinota_riga) VALUES (?, ?, ?)",
                       {documento, r, riga});
                if (fattura) {
                    for (int n = 1; n <= 2; ++n)
                        esegui(azienda_,
                               "INSERT INTO CO_SCADENZE (prg_scadenza, prg_documento, num_riga, "
                               "dat_scadenza, val_da_pagare) VALUES (?, ?, ?, ?, 50)",
                               {++scadenza, documento, n, data});
                } else {
                    // Pays the first due date of the invoice of the entry before.
                    esegui(azienda_,
                           "INSERT INTO CO_PAGAMENTI (prg_documento_pag, prg_pagamento, "
                           "prg_scadenza, val_pagato) VALUES (?, 1, ?, 50)",
                           {documento, scadenza - 3 + riga * 2 - 1});
                }
            }
        }
        conferma(t);
    }

    Db& db() { return azienda_; }
    // Statements run so far on the company and common-archive connections.
    quint64 istruzioni() const {
        return azienda_.istruzioniEseguite() + comune_.istruzioniEseguite();
    }
    ContestoHost contesto() { return AziendaEComune::contesto(QString(), QString()); }

private:
    static QString codice(int c) { return QString::number(c).rightJustified(6, u'0'); }
};

// One year for both benchmarks, built on first use.
AziendaConPartite& aziendaConPartite() {
    static AziendaConPartite azienda;
    return azienda;
}

// The year collected: a trial run (prova), or a final one, each entry claimed and marked, its
// marks cleared before each iteration, outside its time, and after the last one.
void raccoltaAnno(benchmark::State& stato, bool prova) {
    AziendaConPartite& azienda = aziendaConPartite();
    QTemporaryDir cartella(QStringLiteral("/tmp/qb-XXXXXX"));
    ParametriRaccolta p;
    p.cartella = cartella.path() + QDir::separator();
    p.nazioni[0] = QStringLiteral("IT");
    p.apertura[0] = QStringLiteral("FVE");
    p.chiusura[0] = QStringLiteral("INC");
    const ContestoHost contesto = azienda.contesto();
    ScansioneGrezza grezza(azienda.db());
    qint64 trattate = 0;
    qint64 movimenti = 0;
    quint64 istruzioni = 0;
    for (auto _ : stato) {
        if (!prova) {
            stato.PauseTiming();
            esegui(azienda.db(), "UPDATE CG_PRINOTAT SET flg_trasf_coge = 0");
            stato.ResumeTiming();
        }
        StatoRaccolta s;
        s.parametri = p;
        s.dataDal = QStringLiteral("20260101");
        s.dataAl = QStringLiteral("20261231");
        s.elabProva = prova;
        FileRecordExport file = fileRaccolta();
        const auto nome = [&p](int n) {
            return n >= 5 && n <= 8 ? p.nomiFile[static_cast<size_t>(n - 5)] : QString();
        };
        if (file.verificaEsistenzaFilesExport(p.cartella, nome, azienda.dialoghi(), "Bench") != 0)
            throw std::runtime_error("preparazione");
        const quint64 prima = azienda.istruzioni();
        Esamina_CG_PRINOTAT(s, contesto, file);
        istruzioni = azienda.istruzioni() - prima;
        trattate = s.scrittureTrattate;
        movimenti = s.nRec[6];
    }
    grezza.misura(stato);
    if (!prova)
        esegui(azienda.db(), "UPDATE CG_PRINOTAT SET flg_trasf_coge = 0");
    stato.counters["collegamenti_trattati"] = static_cast<double>(trattate);
    stato.counters["record_movimenti"] = static_cast<double>(movimenti);
    stato.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
    if (!azienda.dialoghi().testi().isEmpty())
        stato.SkipWithError(azienda.dialoghi().testi().first().toStdString().c_str());
}

void BM_RaccoltaAnno(benchmark::State& stato) {
    raccoltaAnno(stato, true);
}
BENCHMARK(BM_RaccoltaAnno)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RaccoltaAnnoDefinitiva(benchmark::State& stato) {
    raccoltaAnno(stato, false);
}
BENCHMARK(BM_RaccoltaAnnoDefinitiva)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false, [] {});
}
