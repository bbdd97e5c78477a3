// The Kwelo export of a month with every customer: 10,000 invoices with 30,000 revenue rows for
// 5,000 customers, written as the movements file and the customers file, among 5,000 other
// movements of the month (DDT of the same depot, invoices of another) that the export leaves
// out. The run reads the heads with one query and the exported invoices' revenue rows with one
// more; document types, accounts, VAT rates, master records and countries once per code.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "exchange/kwelo/EsportazioneKwelo.h"
#include "exchange/kwelo/ParametriKwelo.h"
#include "suitedb/SchemaSuite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Bench::esegui;

// Each exported invoice must give one movement record plus one for each revenue row, so the
// benchmark expects 10,000 * (3 + 1) = 40,000 records.
constexpr int kFattureKwelo = 10000;
constexpr int kRicaviPerFatturaKwelo = 3;
constexpr int kClientiKwelo = 5000;
constexpr int kAltriMovimentiKwelo = 5000;

// Pads the number to five digits, so 42 gives C00042. Both databases and the movement heads build
// customer codes here, which keeps them matching.
QString codiceKwelo(int i) {
    return QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0'));
}

class MeseDiFatture : public Bench::AziendaEComune {
public:
    // The size is ignored, since the constants above fix how much is loaded; the parameter only
    // fits the way perDimensione builds its fixtures.
    explicit MeseDiFatture(int /*dimensione*/) {
        ContestoSuite suite{azienda_, dialoghi_};
        if (Crea_Tabelle_Import_Export(suite).esito != 0)
            throw std::runtime_error("XX_PAR_EXPORT");
        {
            // This inner block commits the common database and ends its transaction before the
            // company one opens. VAT rates, countries and master records live there, customers and
            // movements in the company database.
            Transazione t(comune_);
            esegui(comune_, "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile) VALUES "
                            "('22', 22, 0)");
            esegui(comune_, "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, sig_iso) VALUES "
                            "('IT', '0', 'IT')");
            for (int i = 0; i < kClientiKwelo; ++i)
                esegui(comune_,
                       "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva, "
                       "des_indir_res, des_localita_res, Cod_naz) VALUES (?, ?, '01234567890', "
                       "'Via Roma 1', 'Siena', 'IT')",
                       {codiceKwelo(i), QStringLiteral("Cliente ") + codiceKwelo(i)});
            conferma(t);
        }
        Transazione t(azienda_);
        // A DbError that tests true means failure, and its text goes into the exception so that
        // the bench stops before timing a half-filled company.
        if (const DbError e = inserisciRecordKwelo(azienda_))
            throw std::runtime_error(e.descrizione.toStdString());
        esegui(azienda_, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, ind_tipo_fattura) "
                         "VALUES ('FTV', 'Fattura', '1')");
        for (int i = 0; i < kClientiKwelo; ++i) {
            esegui(azienda_, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES (?, 'C')",
                   {codiceKwelo(i)});
            esegui(azienda_,
                   "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) VALUES "
                   "(?, 'C', '0401001')",
                   {codiceKwelo(i)});
        }
        // Customer h % 5000 gives every customer two invoices, so all of them must reach the
        // customers file. The day 1 + h % 31 stays within March: h = 30 falls on the 31st and h =
        // 31 on the 1st. The total of 366 is three rows of 100 plus 22% VAT.
        for (int h = 1; h <= kFattureKwelo; ++h) {
            const QString data =
                QStringLiteral("2024-03-%1").arg(1 + h % 31, 2, 10, QLatin1Char('0'));
            esegui(azienda_,
                   "INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_dep_mov, "
                   "cod_tipodoc, cod_clifor_c, Des_Num_Doc, Dat_Doc, cod_caucon_fatt, "
                   "cod_attivita_cont, val_tot_doc_fatt) VALUES (?, ?, '001', 'FTV', ?, ?, ?, "
                   "'FV', '01', 366)",
                   {h, data, codiceKwelo(h % kClientiKwelo), QString::number(h), data});
            for (int r = 1; r <= kRicaviPerFatturaKwelo; ++r)
                esegui(azienda_,
                       "INSERT INTO VN_DOCUMENTO_CONTR (prg_movimento, prg_riga_contr, "
                       "cod_cpartita, val_cpartita, Cod_Iva) VALUES (?, ?, ?, 100, '22')",
                       {h, r, QStringLiteral("050100%1").arg(r)});
        }
        // Numbering goes on from 10,001, so the keys never clash with the invoices above. Each of
        // these movements fails one condition only: even ones have the right depot but type DDV,
        // odd ones have type FTV but depot 002. Their dates lie in the same month, so the date
        // range alone can't leave them out.
        for (int h = kFattureKwelo + 1; h <= kFattureKwelo + kAltriMovimentiKwelo; ++h) {
            const QString data =
                QStringLiteral("2024-03-%1").arg(1 + h % 31, 2, 10, QLatin1Char('0'));
            const bool ddt = h % 2 == 0;
            esegui(azienda_,
                   "INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_dep_mov, "
                   "cod_tipodoc, cod_clifor_c, Des_Num_Doc, Dat_Doc, cod_caucon_fatt, "
                   "cod_attivita_cont, val_tot_doc_fatt) VALUES (?, ?, ?, ?, ?, ?, ?, 'FV', '01', "
                   "366)",
                   {h, data, ddt ? QStringLiteral("001") : QStringLiteral("002"),
                    ddt ? QStringLiteral("DDV") : QStringLiteral("FTV"),
                    codiceKwelo(h % kClientiKwelo), QString::number(h), data});
            // The movements left out carry revenue rows too, 15,000 in all, so a read that failed
            // to filter them would show in the record count.
            for (int r = 1; r <= kRicaviPerFatturaKwelo; ++r)
                esegui(azienda_,
                       "INSERT INTO VN_DOCUMENTO_CONTR (prg_movimento, prg_riga_contr, "
                       "cod_cpartita, val_cpartita, Cod_Iva) VALUES (?, ?, ?, 100, '22')",
                       {h, r, QStringLiteral("050100%1").arg(r)});
        }
        conferma(t);
        // Created after the load, so that the 15,000 head inserts don't have to keep the index up
        // to date one by one.
        esegui(azienda_, "CREATE INDEX XBENCH_KW_MOVMAGT_DATA ON MG_MOVMAGT (dat_movimento)");
    }

    Db& azienda() { return azienda_; }
    // Adds up both databases, because the export also looks up master records, VAT rates and
    // countries in the common one.
    quint64 istruzioni() const {
        return azienda_.istruzioniEseguite() + comune_.istruzioniEseguite();
    }

    // The values must agree with the constructor's rows: type FTV, depot 001 and March 2024. Dates
    // are given here without dashes, while the tables hold them as 2024-03-01. The caller passes
    // the folder with its separator already at the end.
    Kwelo::SelezioneKwelo selezione(const QString& cartella) const {
        Kwelo::SelezioneKwelo s;
        s.caselle[CampoKwelo::kCartella] = cartella;
        s.caselle[CampoKwelo::kPrimoTipoDoc] = QStringLiteral("FTV");
        s.caselle[CampoKwelo::kFileMovimenti] = QStringLiteral("MOVIM");
        s.caselle[CampoKwelo::kFileAnagrafiche] = QStringLiteral("ANAGR");
        s.caselle[CampoKwelo::kSocieta] = QStringLiteral("12");
        s.tutteAnagrafiche = true;
        s.dataIniziale = QStringLiteral("20240301");
        s.dataFinale = QStringLiteral("20240331");
        s.dataCreazione = QStringLiteral("20240401");
        s.testoDataCreazione = QStringLiteral("01/04/2024");
        s.deposito = QStringLiteral("001");
        return s;
    }
};

void BM_EsportazioneKweloMese(benchmark::State& state) {
    MeseDiFatture& mese = Bench::perDimensione<MeseDiFatture>(kFattureKwelo);
    QTemporaryDir cartella;
    const Kwelo::SelezioneKwelo s = mese.selezione(cartella.path() + QDir::separator());
    qint64 righe = 0;
    quint64 istruzioni = 0;
    ScansioneGrezza grezza(mese.azienda());
    for (auto _ : state) {
        // Removing the previous round's files and emptying the recorded dialogues stays out of the
        // timing. It also means that any text quoted in an error comes from the current round.
        state.PauseTiming();
        QFile::remove(QDir(cartella.path()).filePath(QStringLiteral("MOVIM")));
        QFile::remove(QDir(cartella.path()).filePath(QStringLiteral("ANAGR")));
        mese.dialoghi().svuota();
        state.ResumeTiming();
        // The statement counter keeps growing from the load onwards, so only the difference
        // belongs to this export.
        const quint64 prima = mese.istruzioni();
        const Kwelo::EsitoKwelo e = Kwelo::eseguiKwelo(s, mese.contesto(), {});
        istruzioni = mese.istruzioni() - prima;
        righe = e.contatori.contatori[3];
        // A run that lost records would look faster, so the counts are checked each round. The
        // movements to be left out use the same 5,000 customers, so if they slipped in they would
        // raise the record count but not the customer count.
        const qint64 attese = kFattureKwelo * (kRicaviPerFatturaKwelo + 1);
        if (righe != attese || e.contatori.contatori[6] != kClientiKwelo) {
            const QString testi = mese.dialoghi().testi().join(QStringLiteral(" / "));
            const std::string errore =
                ("records missing: " + QString::number(righe) + " " + testi).toStdString();
            state.SkipWithError(errore.c_str());
        }
    }
    grezza.misura(state);
    // Both counters report the last round, as each round overwrites the two variables.
    state.counters["righe03"] = static_cast<double>(righe);
    state.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
}
// The number of rounds is fixed, so the library doesn't go looking for one long enough by itself.
BENCHMARK(BM_EsportazioneKweloMese)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// The callback empties the collection of fixtures kept by size, and with them goes their hold on
// the databases.
int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, true,
                                  [] { Bench::tuttePerDimensione<MeseDiFatture>().clear(); });
}
