// The ledger transfer of a year: 20,000 journal entries with 100,000 account rows (and a VAT
// row each), every code linked, written as the four record files. The run reads the heads, the
// rows, the link rows and the causals once each, and the parties through the per-run cache.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "core/FileRecordExport.h"
#include "exchange/ledger_transfer/ScansionePrimaNota.h"
#include "suitedb/SchemaSuite.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Bench::esegui;

// The counts multiply: 20,000 entries with five rows each give 100,000 account rows. Customers and
// accounts are dealt out by remainder, so each of the 500 customers heads 40 entries and each of
// the 200 accounts receives 500 rows.
constexpr int kRegistrazioni = 20000;
constexpr int kRighePerRegistrazione = 5;
constexpr int kClienti = 500;
constexpr int kConti = 200;

// Writes the whole year in its constructor, so both benchmarks find complete data as soon as they
// hold the object. The codes used by the entries (customers, accounts, causal and VAT) are the
// same ones passed to collega; a new kind of code in the entries needs its link row there too.
class AnnoDiPrimaNota : public Bench::AziendaEComune {
public:
    AnnoDiPrimaNota() {
        ContestoSuite suite{azienda_, dialoghi_};
        // Has to come before the collega calls, which insert into XX_TAB_EXPORT.
        if (Crea_Tabelle_Import_Export(suite).esito != 0)
            throw std::runtime_error("XX_TAB_EXPORT");
        {
            // The inner block ends this transaction on the common archive before the one on the
            // company database begins.
            Transazione t(comune_);
            esegui(comune_, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva) VALUES "
                            "('001', 'Cantina', '01234567890')");
            for (int i = 0; i < kClienti; ++i)
                esegui(comune_,
                       "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_cfisc) VALUES "
                       "(?, ?, 'RSSMRA80A01H501U')",
                       {cliente(i), QStringLiteral("Cliente ") + cliente(i)});
            esegui(comune_, "INSERT INTO CA_CAUCON (cod_piacont_mod, cod_caucon, des_caucon, "
                            "ind_tipo_oper_iva) VALUES ('STD', '001', 'Vendita', 0)");
            t.conferma();
        }
        // A single transaction covers the links and the whole year, so the 140,000 inserts for the
        // entries share one commit.
        Transazione t(azienda_);
        for (int i = 0; i < kClienti; ++i)
            collega("C", cliente(i));
        for (int i = 0; i < kConti; ++i)
            collega("P", conto(i));
        collega("A", QStringLiteral("001"));
        collega("I", QStringLiteral("22"));
        const QDate inizio(2026, 1, 1);
        // Numbering starts at 1, so the remainder wraps at the end: entry 499 belongs to customer
        // 100499 and entry 500 to customer 100000.
        for (int e = 1; e <= kRegistrazioni; ++e) {
            // The head and the first account row below must name the same customer, so the code is
            // worked out once for each entry.
            const QString c = cliente(e % kClienti);
            esegui(
                azienda_,
                "INSERT INTO CG_PRINOTAT (prg_prinota, cod_caucon, cod_clifor, Cod_Reg_Iva, "
                "Dat_Doc, dat_registrazione, Des_Num_Doc, flg_trasf_coge, ind_clifor, "
                "num_esercizio, num_protocollo, num_registrazione) VALUES (?, '001', ?, 'V', "
                "?, ?, ?, 0, 'C', 2026, ?, ?)",
                {e, c, inizio.addDays(e % 365), inizio.addDays(e % 365), QString::number(e), e, e});
            // One VAT row per entry, always row 1: 22 percent of 100 gives the 22 written as tax.
            esegui(azienda_,
                   "INSERT INTO CG_PRINOTAR_IVA (prg_prinota, prg_prinota_riga, cod_caucon, "
                   "Cod_Iva, Cod_Reg_Iva, val_imponibile, Val_Iva) VALUES (?, 1, '001', '22', "
                   "'V', 100, 22)",
                   {e});
            // Row 1 names the customer and takes side D; rows 2 to 5 leave both customer columns
            // null and take side A. Entry 198 uses accounts 199, 0, 1, 2 and 3, because the index
            // wraps at 200.
            for (int r = 1; r <= kRighePerRegistrazione; ++r)
                esegui(azienda_,
                       "INSERT INTO CG_PRINOTAR_CONT (prg_prinota, prg_prinota_riga, cod_caucon, "
                       "cod_clifor, cod_piacont, ind_clifor, Ind_Da_Av, val_importo) VALUES (?, "
                       "?, '001', ?, ?, ?, ?, 10.5)",
                       {e, r, r == 1 ? QVariant(c) : QVariant(), conto((e + r) % kConti),
                        r == 1 ? QVariant(QStringLiteral("C")) : QVariant(),
                        r == 1 ? QStringLiteral("D") : QStringLiteral("A")});
        }
        t.conferma();
    }

    Db& azienda() { return azienda_; }
    // Statements run so far on the company and common-archive connections.
    quint64 istruzioni() const {
        // The sum grows over the object's life, so callers take the difference between two
        // readings.
        return azienda_.istruzioniEseguite() + comune_.istruzioniEseguite();
    }

private:
    // With fewer than 500 customers above 100000 the code stays at six digits, so collega keeps it
    // whole as the destination code.
    static QString cliente(int i) { return QString::number(100000 + i); }
    // Seven digits: collega cuts account 1000199 to 000199. The destination codes stay distinct
    // because the accounts differ in their last six digits.
    static QString conto(int i) { return QString::number(1000000 + i); }
    void collega(const char* tipo, const QString& codice) {
        esegui(azienda_,
               "INSERT INTO XX_TAB_EXPORT (Tipo_Tab, Cod_Tab_Q, cod_Tab_D, Des_Tab_Q) VALUES (?, "
               "?, ?, '')",
               {QString::fromLatin1(tipo), codice, codice.right(6)});
    }
};

// One year for both benchmarks, built on first use.
AnnoDiPrimaNota& annoDiPrimaNota() {
    // The first caller pays for the filling, here before its timed loop starts. Later callers get
    // the same object, including the changes a benchmark made to it.
    static AnnoDiPrimaNota anno;
    return anno;
}

void BM_TrasferimentoCogeAnno(benchmark::State& stato) {
    AnnoDiPrimaNota& anno = annoDiPrimaNota();
    QTemporaryDir uscita;
    ScansioneGrezza grezza(anno.azienda());
    int trasferite = 0;
    quint64 istruzioni = 0;
    // The state, the file object and the scan are new in each pass, so the count of transferred
    // entries starts afresh. Their preparation is part of the measured time here.
    for (auto _ : stato) {
        StatoTrasferimento s;
        s.caselle =
            ParametriTrasferimento::decodifica(parametriPredefiniti(kRecordTrasferimentoCoge));
        s.caselle[ParametriTrasferimento::kCartella] = uscita.path();
        // The entry dates are 1 January plus 0 to 364 days, and 2026 has 365 days, so this range
        // takes in all of them.
        s.Data_Dal = QStringLiteral("20260101");
        s.Data_Al = QStringLiteral("20261231");
        s.Elab_Prova = true; // nothing marked: every iteration takes the whole year
        FileRecordExport file(fileTrasferimentoCoge());
        ScriptedDialoghi d;
        file.verificaEsistenzaFilesExport(
            s.caselle[ParametriTrasferimento::kCartella], [&s](int n) { return s.caselle[n]; }, d,
            QStringLiteral("T"));
        ScansionePrimaNota scansione(anno.contesto(), file, s);
        // Read after the file check, so the difference covers just the statements of the scan.
        const quint64 prima = anno.istruzioni();
        scansione.Esamina_CG_PRINOTAT();
        istruzioni = anno.istruzioni() - prima;
        trasferite = s.trasferite;
    }
    grezza.misura(stato);
    // Both counters show the last pass, since the loop overwrites the two variables.
    stato.counters["registrazioni"] = trasferite;
    stato.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
}
BENCHMARK(BM_TrasferimentoCogeAnno)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same year transferred for good: each entry claimed and marked in its own transaction.
// The marks are cleared before each iteration, outside its time, and after the last one.
void BM_TrasferimentoCogeAnnoDefinitivo(benchmark::State& stato) {
    AnnoDiPrimaNota& anno = annoDiPrimaNota();
    QTemporaryDir uscita;
    ScansioneGrezza grezza(anno.azienda());
    int trasferite = 0;
    quint64 istruzioni = 0;
    for (auto _ : stato) {
        // Clearing the marks and preparing the files stay outside the measured time, unlike in the
        // trial benchmark.
        stato.PauseTiming();
        esegui(anno.azienda(), "UPDATE CG_PRINOTAT SET flg_trasf_coge = 0");
        StatoTrasferimento s;
        s.caselle =
            ParametriTrasferimento::decodifica(parametriPredefiniti(kRecordTrasferimentoCoge));
        s.caselle[ParametriTrasferimento::kCartella] = uscita.path();
        s.Data_Dal = QStringLiteral("20260101");
        s.Data_Al = QStringLiteral("20261231");
        FileRecordExport file(fileTrasferimentoCoge());
        ScriptedDialoghi d;
        file.verificaEsistenzaFilesExport(
            s.caselle[ParametriTrasferimento::kCartella], [&s](int n) { return s.caselle[n]; }, d,
            QStringLiteral("T"));
        stato.ResumeTiming();
        ScansionePrimaNota scansione(anno.contesto(), file, s);
        // The reading follows the UPDATE that clears the marks, so that statement is not counted.
        const quint64 prima = anno.istruzioni();
        scansione.Esamina_CG_PRINOTAT();
        istruzioni = anno.istruzioni() - prima;
        trasferite = s.trasferite;
    }
    grezza.misura(stato);
    // The year is shared, so marks left behind would take entries away from whatever benchmark
    // runs next on it.
    esegui(anno.azienda(), "UPDATE CG_PRINOTAT SET flg_trasf_coge = 0");
    stato.counters["registrazioni"] = trasferite;
    stato.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
}
BENCHMARK(BM_TrasferimentoCogeAnnoDefinitivo)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false, [] {});
}
