// The re-invoicing export of a month in the FILKOVAD layout: 1,000 deferred invoices of a group
// of 100 customers, each naming 10 DDT of 5 goods rows (10,000 DDT, 50,000 rows), every article
// and VAT code linked. The run reads the invoices and their rows with one query each, the heads
// and the rows of the DDT they name with one query each, the customers and the links once per
// code.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "core/StatoStampa.h"
#include "exchange/reinvoice/EsportazioneRifatturazione.h"
#include "suitedb/SchemaSuite.h"
#include "support/DesktopRegistrato.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Bench::esegui;

// Multiplied together, the first three give the expected 1000 * 10 * 5 = 50,000 goods rows.
constexpr int kFattureRif = 1000;
constexpr int kDdtPerFatturaRif = 10;
constexpr int kRighePerDdtRif = 5;
constexpr int kClientiRif = 100;
constexpr int kArticoliRif = 200;

class MeseDiFatture : public Bench::AziendaEComune {
public:
    // All data goes into the company database and none into the common one, which is why the
    // benchmark counts the statements of azienda_ alone. The size is ignored.
    explicit MeseDiFatture(int /*dimensione*/) {
        ContestoSuite suite{azienda_, dialoghi_};
        if (Crea_Tabelle_Import_Export(suite).esito != 0)
            throw std::runtime_error("XX_TAB_IMPORT");
        Transazione t(azienda_);
        // The progressive 24-11-0041 is given again in selezione as the saved one; keep the two
        // equal.
        esegui(azienda_, "INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_09) VALUES "
                         "('020', 'Rifatturazione FILKOVAD', '24-11-0041')");
        // Links VAT code 22, the one on every goods row, to an outside code.
        collega("I", "22", "A2");
        // All customers belong to group G1, which selezione asks for, and each carries an outside
        // code such as E followed by its own.
        for (int i = 0; i < kClientiRif; ++i)
            esegui(azienda_,
                   "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_esterno, cod_gruclifor) "
                   "VALUES (?, 'C', ?, 'G1')",
                   {Bench::codiceSeiCifre(i), QStringLiteral("E") + Bench::codiceSeiCifre(i)});
        // ART0 to ART199 are linked to 1 to 200. The codes aren't padded, and the goods rows must
        // build them the same way or their link won't be found.
        for (int i = 0; i < kArticoliRif; ++i)
            collega("Z", QStringLiteral("ART%1").arg(i), QString::number(i + 1));
        // One counter numbers invoices and DDT together: invoice 1 gets 1, its ten DDT get 2 to
        // 11, and invoice 2 gets 12.
        int prg = 0;
        for (int f = 1; f <= kFattureRif; ++f) {
            const int fattura = ++prg;
            const QString cliente = Bench::codiceSeiCifre(f % kClientiRif);
            const QString data =
                QStringLiteral("2024-03-%1").arg(1 + f % 28, 2, 10, QLatin1Char('0'));
            esegui(azienda_,
                   "INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_dep_mov, "
                   "cod_tipodoc, cod_clifor_c, Des_Num_Doc, Dat_Doc, val_tot_imp_fatt, "
                   "Num_Esercizio) VALUES (?, ?, '001', 'FD', ?, ?, ?, 100, 2024)",
                   {fattura, data, cliente, QString::number(f), data});
            for (int d = 0; d < kDdtPerFatturaRif; ++d) {
                // Runs from 1 to 10,000 without repeats: the first DDT of invoice 2 is number 11.
                // Numbers up to 1,000 also occur on invoices, which differ in type and in month.
                const int numero = (f - 1) * kDdtPerFatturaRif + d + 1;
                const QString dataDdt =
                    QStringLiteral("2024-02-%1").arg(1 + numero % 28, 2, 10, QLatin1Char('0'));
                // The invoice names its DDT only through the text of a descriptive row, such as
                // "Da DDT 11 del 12/02/2024". It must start with the words given in box 7 of
                // selezione, and its number and date must match the head inserted next, where the
                // same date is stored as 2024-02-12.
                esegui(azienda_,
                       "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                       "ind_tiporiga, Des_articolo_riga) VALUES (?, ?, ?, 'D', ?)",
                       {fattura, d + 1, d + 1,
                        QStringLiteral("Da DDT %1 del %2")
                            .arg(numero)
                            .arg(QDate::fromString(dataDdt, Qt::ISODate)
                                     .toString(QStringLiteral("dd/MM/yyyy")))});
                const int ddt = ++prg;
                // The head's 30 is the sum of its five rows of 3 * 2 = 6.
                esegui(azienda_,
                       "INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_dep_mov, "
                       "cod_tipodoc, cod_clifor_c, Des_Num_Doc, Dat_Doc, val_tot_imp_fatt, "
                       "Num_Esercizio) VALUES (?, ?, '001', 'DDV', ?, ?, ?, 30, 2024)",
                       {ddt, dataDdt, cliente, QString::number(numero), dataDdt});
                // The five rows of a DDT have different articles, wrapping at 200: number 199
                // takes ART0 to ART4.
                for (int r = 1; r <= kRighePerDdtRif; ++r)
                    esegui(azienda_,
                           "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                           "ind_tiporiga, Cod_Art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, "
                           "Prz_Merce, val_merce_doc, cod_iva) VALUES (?, ?, ?, 'A', ?, "
                           "'Olio extravergine', 'LT', 3, 2, 6, '22')",
                           {ddt, r, r, QStringLiteral("ART%1").arg((numero + r) % kArticoliRif)});
            }
        }
        conferma(t);
        // The indexes follow the load, so the inserts don't pay for them. They cover the invoices'
        // date range, the search for a DDT by number, and the rows of a document in order.
        esegui(azienda_, "CREATE INDEX XBENCH_MOVMAGT_DATA ON MG_MOVMAGT (dat_movimento)");
        esegui(azienda_, "CREATE INDEX XBENCH_MOVMAGT_NUM ON MG_MOVMAGT (des_num_doc)");
        esegui(azienda_, "CREATE INDEX XBENCH_MOVMAGR_PRG ON MG_MOVMAGR (prg_movimento, num_riga)");
    }

    Db& azienda() { return azienda_; }

    // Boxes not set here keep their defaults. The range covers the March invoices only; the DDT
    // are dated February, so they are reached through the invoice rows that name them and not by
    // date.
    Rifatturazione::SelezioneRifatturazione selezione(const QString& cartella) const {
        Rifatturazione::SelezioneRifatturazione s;
        auto& b = s.caselle.box;
        b[0] = QStringLiteral("0");
        b[2] = cartella;
        b[3] = QStringLiteral("FK.TXT");
        b[4] = QStringLiteral("G1");
        b[5] = QStringLiteral("12");
        b[6] = QStringLiteral("FD");
        b[7] = QStringLiteral("Da DDT");
        b[8] = QStringLiteral("02");
        b[13] = QStringLiteral("0");
        s.caselle.gruppo = true;
        s.progressivoSalvato = QStringLiteral("24-11-0041");
        s.dataIniziale = QStringLiteral("20240301");
        s.dataFinale = QStringLiteral("20240331");
        s.testoDataFinale = QStringLiteral("31/03/2024");
        s.testoDataCreazione = QStringLiteral("01/04/2024");
        s.settimana = QStringLiteral("13");
        s.deposito = QStringLiteral("001");
        s.dispositivo = Dispositivo::Nessuno;
        return s;
    }

private:
    void collega(const QString& tipo, const QString& q, const QString& d) {
        esegui(azienda_,
               "INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) "
               "VALUES ('00', ?, ?, ?, '')",
               {tipo, q, d});
    }
};

void BM_EsportazioneRifatturazioneMese(benchmark::State& state) {
    MeseDiFatture& mese = Bench::perDimensione<MeseDiFatture>(kFattureRif);
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    StatoStampa stampa(mese.dialoghi(), desktop, QDir(cartella.path()).filePath("Q_Lutem.ini"));
    // The separator is added here because selezione puts the folder in its box just as it comes.
    const auto s = mese.selezione(cartella.path() + QDir::separator());
    qint64 righe = 0;
    quint64 istruzioni = 0;
    ScansioneGrezza grezza(mese.azienda());
    for (auto _ : state) {
        // The old FK.TXT is removed and the dialogues emptied off the clock, so each round writes
        // its file anew and an error quotes only its own messages.
        state.PauseTiming();
        QFile::remove(QDir(cartella.path()).filePath(QStringLiteral("FK.TXT")));
        mese.dialoghi().svuota();
        state.ResumeTiming();
        const quint64 prima = mese.azienda().istruzioniEseguite();
        const auto e = Rifatturazione::eseguiRifatturazione(s, mese.contesto(), stampa, {});
        istruzioni = mese.azienda().istruzioniEseguite() - prima;
        righe = e.contatori.contaRecord[1];
        // Every DDT is named by one invoice and every article and VAT code is linked, so any count
        // other than 50,000 means rows were lost or written twice.
        if (righe != kFattureRif * kDdtPerFatturaRif * kRighePerDdtRif) {
            const QString testi = mese.dialoghi().testi().join(QStringLiteral(" / "));
            const std::string errore =
                ("rows missing: " + QString::number(righe) + " " + testi).toStdString();
            state.SkipWithError(errore.c_str());
        }
    }
    grezza.misura(state);
    state.counters["righe"] = static_cast<double>(righe);
    // The figure of the last round alone, not a sum over the three.
    state.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
}
BENCHMARK(BM_EsportazioneRifatturazioneMese)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// The callback drops the fixtures held by size once eseguiBenchmark calls it.
int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, true,
                                  [] { Bench::tuttePerDimensione<MeseDiFatture>().clear(); });
}
