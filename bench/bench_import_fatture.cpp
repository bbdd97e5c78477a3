// The invoice import of a consortium's file of 10,000 invoices with 100,000 goods rows (one VAT
// line and two instalments each) into a host that knows the customers and links every code:
// each invoice is one posting; the link rows, document types and payments are read once per
// run. Each run imports into a host built for it.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "exchange/invoice_import/ImportFattureConsorzio.h"
#include "platform/Cp1252.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/SchemaSuite.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Bench::esegui;

// The benchmark compares the import's own count with this constant at the end, so changing it
// resizes the file and the expected result together. With 10,000 invoices and 200 customers, each
// customer receives 50.
constexpr int kFatture = 10000;
constexpr int kRighePerFattura = 10;
constexpr int kClientiFatture = 200;

// The LL suffix is needed because the base does not fit in 32 bits. The result has 11 digits: 0
// gives 10000000000 and 199 gives 10000000199. The file and the host's customers both take their
// numbers from here, so the two sides match.
QString partitaIvaFatture(int i) {
    return QString::number(10000000000LL + i);
}

// The file of the run, read once.
const QList<FileFatture::RigaFile>& righeFatture() {
    // The static's initialiser runs at the first call only. Later calls get a reference to the
    // same parsed list, so building and parsing the text stay out of the measured loop.
    static const QList<FileFatture::RigaFile> righe = [] {
        QStringList linee;
        for (int f = 1; f <= kFatture; ++f) {
            // The lines of one invoice share this key of VAT number, date and number. Invoice 200
            // falls back to customer 0, and f % 360 keeps the dates between 01/01/2026 and
            // 26/12/2026, so the whole file stays in one year. The number f is never repeated.
            const QString chiave = partitaIvaFatture(f % kClientiFatture) + ";K;FATTURA;" +
                                   QDate(2026, 1, 1).addDays(f % 360).toString("dd/MM/yyyy") + ';' +
                                   QString::number(f);
            // The amounts of an invoice must agree: ten rows of 100,00 make 1.000,00, VAT at 22
            // adds 220,00, and the total of 1.220,00 is split into two instalments of 610,00.
            // Changing kRighePerFattura means changing these literals too.
            linee.append("T;;" + chiave + ";;;RB;;1.000,00;1.220,00;");
            for (int r = 0; r < kRighePerFattura; ++r)
                linee.append("C;Corpo;" + chiave + ";;R1;;A1;Vino;;10;10,00;22;;;100,00;;");
            linee.append("I;Imposta;" + chiave + ";;22;;1000,00;;220,00;");
            linee.append("S;Scadenze;" + chiave + ";;;610,00;");
            linee.append("S;Scadenze;" + chiave + ";;;610,00;");
        }
        // The text goes through the Cp1252 encoding and back through the byte parser, so the rows
        // come from the same form as a file read from disk. Each invoice gives 14 lines, 140,000
        // in all.
        return FileFatture::daByte(Cp1252::encode(linee.join("\r\n")));
    }();
    return righe;
}

// The host: customers, payments, document type, article and the links of every code.
class HostFatture : public Bench::AziendaEComune {
public:
    HostFatture() {
        ContestoSuite suite{azienda_, dialoghi_};
        // This call comes first because the link rows inserted further down go into XX_TAB_IMPORT.
        // Any result other than 0 stops the benchmark with an exception.
        if (Crea_Tabelle_Import_Export(suite).esito != 0)
            throw std::runtime_error("XX_TAB_IMPORT");
        {
            // The inner block ends the transaction on the common database before the one on the
            // company database is opened.
            Transazione t(comune_);
            for (int i = 0; i < kClientiFatture; ++i)
                esegui(comune_, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_piva) VALUES (?, ?)",
                       {codice(i), partitaIva(i)});
            esegui(comune_, "INSERT INTO CA_PAGAMT (cod_pag) VALUES ('RB')");
            esegui(comune_, "INSERT INTO CA_PAGAMR (Cod_Pag, num_riga, cod_tipo_pag) VALUES "
                            "('RB', 1, 'RB')");
            esegui(comune_, "INSERT INTO CA_PAGAM_TIPO (cod_tipo_pag, ind_tipo_pag) VALUES "
                            "('RB', 'R')");
            esegui(comune_, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'N.')");
            esegui(comune_, "INSERT INTO CA_IVA (Cod_Iva) VALUES ('22')");
            conferma(t);
        }
        Transazione t(azienda_);
        for (int i = 0; i < kClientiFatture; ++i) {
            // The customer codes repeat those inserted into CA_ANAGRAFICHE, so one code leads from
            // the VAT number in the common database to the customer and its account here.
            esegui(azienda_, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES (?, 'C')",
                   {codice(i)});
            esegui(azienda_,
                   "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
                   "VALUES (?, 'C', '0501001')",
                   {codice(i)});
        }
        esegui(azienda_, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) "
                         "VALUES ('090', 'VEN', 'FAV')");
        esegui(azienda_, "INSERT INTO PZ_LISTINI (cod_listino) VALUES ('001')");
        esegui(azienda_, "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo, cod_um) VALUES "
                         "('A1', 'VINO', 'N.')");
        esegui(azienda_, "INSERT INTO MG_ARTICOLI (Cod_Art, prg_art) VALUES ('A1', 1)");
        esegui(azienda_, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um) VALUES ('A1', 'N.')");
        // Each entry holds the table type, the host's code and the linked code, in the order of
        // the placeholders below. The linked codes must equal what the file and the parameters
        // carry: R1, RB and 22 appear in the invoice lines, and RIEP is set as parameter 12 of the
        // run.
        const char* collegamenti[][3] = {
            {"C", "0501001", "RIEP"}, {"C", "0801001", "R1"}, {"B", "BNK", "1"}, {"L", "001", "1"},
            {"P", "RB", "RB"},        {"D", "000", "000"},    {"I", "22", "22"}};
        for (const auto& l : collegamenti)
            esegui(
                azienda_,
                "INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, "
                "Des_Tab_Q) VALUES ('03', ?, ?, ?, '')",
                {QString::fromLatin1(l[0]), QString::fromLatin1(l[1]), QString::fromLatin1(l[2])});
        conferma(t);
        // The host's index of the document numbers, which each posting's duplicate check reads.
        esegui(azienda_,
               "CREATE INDEX XBENCH_MOVMAGT_NUMERO ON MG_MOVMAGT (des_num_doc, num_anno)");
    }

    Db& azienda() { return azienda_; }
    // Adds the statements of both databases, since the import works on the company and the common
    // one. The count includes those that filled the host, so callers must take a difference.
    quint64 istruzioni() const {
        return azienda_.istruzioniEseguite() + comune_.istruzioniEseguite();
    }

private:
    // Shifts the index by one and pads to six digits: 0 becomes 000001 and 199 becomes 000200.
    static QString codice(int i) { return QString::number(i + 1).rightJustified(6, u'0'); }
    static QString partitaIva(int i) { return partitaIvaFatture(i); }
};

void BM_ImportFatture(benchmark::State& stato) {
    const QList<FileFatture::RigaFile>& righe = righeFatture();
    HostFatture host;
    QTemporaryDir temp;
    int acquisiti = 0;
    quint64 istruzioni = 0;
    ScansioneGrezza grezza(host.azienda());
    for (auto _ : stato) {
        // The state is new in each iteration, so the count of acquired documents read at the end
        // belongs to this import alone.
        StatoImportFatture s;
        s.No_Cp = 1;
        s.Tx_Par_Tra[12] = QStringLiteral("RIEP");
        s.Tx_Par_Tra[13] = QStringLiteral("090");
        s.Tx_Par_Tra[15] = QStringLiteral("FA");
        s.Tx_Par_Tra[18] = QStringLiteral("01");
        s.Tx_Par_Tra[19] = QStringLiteral("0801009");
        s.Tx_Par_Tra[23] = QStringLiteral("0601001");
        s.Tx_Par_Tra[26] = QStringLiteral("22");
        // Creating the log file is kept out of the measured time.
        stato.PauseTiming();
        FileLog log(temp.path(), QStringLiteral("bench.log"));
        stato.ResumeTiming();
        // Read just before the import, so that the difference leaves out the statements that built
        // the host.
        const quint64 prima = host.istruzioni();
        FattureConsorzio::Esamina_FATTURE(host.contesto(), s, righe, log, {});
        istruzioni = host.istruzioni() - prima;
        acquisiti = s.Num_Doc_Acquisiti;
    }
    grezza.misura(stato);
    // An import that drops invoices would look faster than it is, so a count other than 10,000
    // turns the result into an error.
    if (acquisiti != kFatture)
        stato.SkipWithError("not every invoice was imported");
    stato.counters["fatture"] = acquisiti;
    stato.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
}
// One iteration a run: a second one would find every invoice already present.
BENCHMARK(BM_ImportFatture)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false, [] {});
}
