// The SYKOT documents export of a month: 10,000 DDT heads with 100,000 rows of 200 articles for
// 500 customers, every code linked, written as the export file with its two work files, among
// 5,000 other movements of the month (purchases of the same depot, transfers of another) that
// the export leaves out. The run reads the heads and the rows with one query each, the link rows
// once, and the customers, the articles' goods groups and the VAT rates once per code.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "core/StatoStampa.h"
#include "exchange/sykot/EsportazioneSykot.h"
#include "suitedb/SchemaSuite.h"
#include "support/DesktopRegistrato.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Bench::esegui;

// The heads take the numbers 1 to 10,000 and, with ten rows each, give the 100,000 rows that the
// benchmark checks after each run.
constexpr int kTestateSykot = 10000;
constexpr int kRighePerTestataSykot = 10;
constexpr int kClientiSykot = 500;
constexpr int kArticoliSykot = 200;
constexpr int kAltriMovimentiSykot = 5000;

// The month is loaded once by the constructor and afterwards only read through azienda(),
// istruzioni() and selezione(); the common database holds the customers' names and the VAT rate,
// the company database everything else.
class MeseDiDdt : public Bench::AziendaEComune {
public:
    // The size argument is ignored: the volumes come from the constants above, so passing another
    // number does not change the data.
    explicit MeseDiDdt(int /*dimensione*/) {
        ContestoSuite suite{azienda_, dialoghi_};
        // This has to come before the first collega(), which inserts into XX_TAB_IMPORT.
        if (Crea_Tabelle_Import_Export(suite).esito != 0)
            throw std::runtime_error("XX_TAB_IMPORT");
        {
            // The inner block ends the transaction on the common database before the one on the
            // company database is opened.
            Transazione t(comune_);
            esegui(comune_, "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile) VALUES "
                            "('22', 22, 0)");
            for (int i = 0; i < kClientiSykot; ++i)
                esegui(comune_,
                       "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, dat_ult_modif) "
                       "VALUES (?, ?, '2024-01-01')",
                       {Bench::codiceSeiCifre(i),
                        QStringLiteral("Cliente ") + Bench::codiceSeiCifre(i)});
            conferma(t);
        }
        // A single transaction covers the whole company load, 120,000 inserts for the DDT (head,
        // payment and ten rows each) and 55,000 for the other movements, so the load does not pay
        // for a commit per statement.
        Transazione t(azienda_);
        if (const DbError e = inserisciRecordSykot(azienda_))
            throw std::runtime_error(e.descrizione.toStdString());
        // DDV and R30 are the document type and the payment code that every DDT below carries;
        // without these two links the heads would hold codes with no counterpart in XX_TAB_IMPORT.
        collega("M", "DDV", "1");
        collega("P", "R30", "1");
        // Each customer gets a company record and two links, one to a code of its own (S plus its
        // number) and one to the same 01020304 for everybody. One customer in ten, 50 of the 500,
        // has the title C2 and the others a null one, so both cases occur in a run.
        for (int i = 0; i < kClientiSykot; ++i) {
            esegui(azienda_,
                   "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, Cod_Pag, cod_titolo) VALUES "
                   "(?, 'C', 'R30', ?)",
                   {Bench::codiceSeiCifre(i),
                    i % 10 == 0 ? QVariant(QStringLiteral("C2")) : QVariant()});
            collega("X", Bench::codiceSeiCifre(i), QStringLiteral("S") + Bench::codiceSeiCifre(i));
            collega("N", Bench::codiceSeiCifre(i), QStringLiteral("01020304"));
        }
        // Articles are named ART0 to ART199 without padding, and the rows below build their codes
        // with the same pattern, so every row finds its article and its link. The linked code is i
        // + 1, from 1 to 200.
        for (int i = 0; i < kArticoliSykot; ++i) {
            const QString art = QStringLiteral("ART%1").arg(i);
            esegui(azienda_, "INSERT INTO MG_ARTBASE (Cod_Art, cod_grumerc) VALUES (?, 'VIN')",
                   {art});
            collega("Z", art, QString::number(i + 1));
        }
        // The remainders spread the heads evenly: each customer receives 20 of them, and the day
        // is 1 + h % 31, so head 30 falls on 2024-03-31 and head 31 on 2024-03-01. All 31 values
        // are valid because March has 31 days.
        for (int h = 1; h <= kTestateSykot; ++h) {
            const QString data =
                QStringLiteral("2024-03-%1").arg(1 + h % 31, 2, 10, QLatin1Char('0'));
            esegui(
                azienda_,
                "INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_dep_mov, cod_tipodoc, "
                "cod_clifor_c, Des_Num_Doc, Dat_Doc, cod_anagra_div) VALUES "
                "(?, ?, '001', 'DDV', ?, ?, ?, '000123')",
                {h, data, Bench::codiceSeiCifre(h % kClientiSykot), QString::number(h), data});
            esegui(azienda_, "INSERT INTO VN_DOCUMENTO (prg_movimento, Cod_Pag) VALUES (?, 'R30')",
                   {h});
            // The ten rows take consecutive articles that wrap at 200: head 195 uses ART196 to
            // ART199, then ART0 to ART5, so no article appears twice in one document. Row numbers
            // restart at 1 for each head.
            for (int r = 1; r <= kRighePerTestataSykot; ++r)
                esegui(azienda_,
                       "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                       "ind_tiporiga, Cod_Art, Qta_Merce, Prz_Merce, val_merce_doc, cod_iva) "
                       "VALUES (?, ?, ?, 'A', ?, 3, 2.35, 6.5, '22')",
                       {h, r, r, QStringLiteral("ART%1").arg((h + r) % kArticoliSykot)});
        }
        // Numbering goes on from 10,001 so that no movement number is used twice.
        for (int h = kTestateSykot + 1; h <= kTestateSykot + kAltriMovimentiSykot; ++h) {
            const QString data =
                QStringLiteral("2024-03-%1").arg(1 + h % 31, 2, 10, QLatin1Char('0'));
            // Even numbers become DDA movements of depot 001 and odd ones TRA movements of depot
            // 002, 2,500 each. Their dates lie in the same month and their customers and articles
            // are the same as those of the DDT, so the document type has to tell them apart.
            const bool acquisto = h % 2 == 0;
            esegui(azienda_,
                   "INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_dep_mov, "
                   "cod_tipodoc, cod_clifor_c, Des_Num_Doc, Dat_Doc) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {h, data, acquisto ? QStringLiteral("001") : QStringLiteral("002"),
                    acquisto ? QStringLiteral("DDA") : QStringLiteral("TRA"),
                    Bench::codiceSeiCifre(h % kClientiSykot), QString::number(h), data});
            for (int r = 1; r <= kRighePerTestataSykot; ++r)
                esegui(azienda_,
                       "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                       "ind_tiporiga, Cod_Art, Qta_Merce, Prz_Merce, val_merce_doc, cod_iva) "
                       "VALUES (?, ?, ?, 'A', ?, 3, 2.35, 6.5, '22')",
                       {h, r, r, QStringLiteral("ART%1").arg((h + r) % kArticoliSykot)});
        }
        conferma(t);
        // The indexes are created after the commit, so each is built once over the full tables
        // instead of being updated by every insert. One serves the search by date, the other the
        // rows of a head in row order.
        esegui(azienda_, "CREATE INDEX XBENCH_MOVMAGT_DATA ON MG_MOVMAGT (dat_movimento)");
        esegui(azienda_, "CREATE INDEX XBENCH_MOVMAGR_PRG ON MG_MOVMAGR (prg_movimento, num_riga)");
    }

    Db& azienda() { return azienda_; }
    // Both databases are summed, since an export also reads data held in the common one. The total
    // includes the statements of the load, so a caller must take the difference of two readings.
    quint64 istruzioni() const {
        return azienda_.istruzioniEseguite() + comune_.istruzioniEseguite();
    }

    // The dates take in every day used by the load, and DDV is the type of the 10,000 heads. The
    // creation date is given twice, as 20240401 and 01/04/2024, and both must name the same day.
    // The folder is stored as received, so the caller adds the final separator.
    Sykot::SelezioneSykot selezione(const QString& cartella) const {
        Sykot::SelezioneSykot s;
        s.caselle[2] = cartella;
        s.caselle[3] = QStringLiteral("DDV");
        s.caselle[8] = QStringLiteral("1234");
        s.caselle[9] = QStringLiteral("CONC1");
        s.nomeFile = QStringLiteral("EXPO1234.001");
        s.progressivo = QStringLiteral("001");
        s.dataIniziale = QStringLiteral("20240301");
        s.dataFinale = QStringLiteral("20240331");
        s.dataCreazione = QStringLiteral("20240401");
        s.testoDataCreazione = QStringLiteral("01/04/2024");
        s.ora = QStringLiteral("0900");
        s.tuttiDepositi = true;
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

void BM_EsportazioneSykotMese(benchmark::State& state) {
    MeseDiDdt& mese = Bench::perDimensione<MeseDiDdt>(kTestateSykot);
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    StatoStampa stampa(mese.dialoghi(), desktop, QDir(cartella.path()).filePath("Q_Lutem.ini"));
    const Sykot::SelezioneSykot s = mese.selezione(cartella.path() + QDir::separator());
    qint64 righe = 0;
    quint64 istruzioni = 0;
    ScansioneGrezza grezza(mese.azienda());
    for (auto _ : state) {
        state.PauseTiming();
        // The file of the previous iteration is deleted and the dialogs are emptied and given
        // their answer again while the timer is paused, so each iteration starts from the same
        // state and this work is not measured.
        QFile::remove(QDir(cartella.path()).filePath(s.nomeFile));
        mese.dialoghi().svuota();
        mese.dialoghi().rispondi(false); // keep the record types
        state.ResumeTiming();
        const quint64 prima = mese.istruzioni();
        const Sykot::EsitoSykot e = Sykot::eseguiSykot(s, mese.contesto(), stampa, {});
        istruzioni = mese.istruzioni() - prima;
        righe = e.contatori.contaRecord[2];
        // The expected count is 10,000 x 10 = 100,000; a different one marks the benchmark as
        // failed, with the dialog texts in the message, so that a partial export is not reported
        // as a fast one.
        if (righe != kTestateSykot * kRighePerTestataSykot) {
            const QString testi = mese.dialoghi().testi().join(QStringLiteral(" / "));
            const std::string errore =
                ("rows missing: " + QString::number(righe) + " " + testi).toStdString();
            state.SkipWithError(errore.c_str());
        }
    }
    grezza.misura(state);
    state.counters["righe"] = static_cast<double>(righe);
    state.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
}
BENCHMARK(BM_EsportazioneSykotMese)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// The callback empties the collection of MeseDiDdt objects, which own the open databases.
int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, true,
                                  [] { Bench::tuttePerDimensione<MeseDiDdt>().clear(); });
}
