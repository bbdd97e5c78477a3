// The DDT return import of 10,000 DDT: 10,000 orders of one customer, each of three article
// rows, and the header and row files the outside order program returns for them, 500 pairs of
// 20 DDT each; every row delivers part of its order row, its first row with a lot (200 lots,
// each created by its first DDT). The run lists each header file and posts each of its DDT, as
// the window does line by line.

#include "AziendaDiBench.h"
#include "ScansioneGrezza.h"
#include "exchange/ddt_return_import/FileRitornoDdt.h"
#include "exchange/ddt_return_import/ImportRitornoDdt.h"
#include "platform/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using Bench::esegui;

// The number of DDT must be a multiple of the DDT in a file. The file loop divides the two as
// whole numbers, so a remainder would never be written and the final count of posted DDT would
// fall short of this constant.
constexpr int kDdtRitorno = 10000;
constexpr int kDdtPerFileRitorno = 20;
constexpr int kRighePerDdtRitorno = 3;
constexpr int kLottiRitorno = 200;
// The run compares messages with this text exactly; any other text counts as a failure of the
// import.
const QString kElaboratoRitorno =
    QStringLiteral("Il documento scelto è stato regolarmente elaborato");

// The value at the 1-based position of a record of the given length.
void mettiRitorno(QString& record, int posizione, const QString& valore) {
    // Replacing as many characters as are written keeps the record length and the later positions
    // unchanged, provided the value fits inside the record. Position 1 is index 0.
    record.replace(posizione - 1, valore.size(), valore);
}

// Header record: customer 1-10, DDT number 16-25, DDT date 26-33, order 34-43, order date
// 44-51, name 76-90.
QString testataRitorno(int ddt) {
    QString r(90, u' ');
    mettiRitorno(r, 1, QStringLiteral("1234"));
    // The header pads the number with zeros to seven digits, while the row record has it bare and
    // filled with blanks to ten: DDT 42 is 0000042 here and 42 with eight blanks there. The order
    // number below is bare as well, equal to Num_Doc of the seeded order.
    mettiRitorno(r, 16, QStringLiteral("%1").arg(ddt, 7, 10, QLatin1Char('0')));
    mettiRitorno(r, 26, QStringLiteral("20110315"));
    mettiRitorno(r, 34, QString::number(ddt));
    mettiRitorno(r, 44, QStringLiteral("20110310"));
    mettiRitorno(r, 76, QStringLiteral("ALFA SPA"));
    return r;
}

// Row record of 480 characters: DDT number 16-25, date 26-33, row 34-36, article 38-52, lot
// 68-77, quantity 133-144.
QString rigaRitorno(int ddt, int riga) {
    QString r(480, u' ');
    mettiRitorno(r, 16, QString::number(ddt).leftJustified(10));
    mettiRitorno(r, 26, QStringLiteral("20110315"));
    mettiRitorno(r, 34, QString::number(riga));
    // This must stay the same formula as the article of the order row in OrdiniDaEvadere, or the
    // delivered article would differ from the ordered one. DDT 49 row 1 gives ART0 on both sides.
    mettiRitorno(r, 38, QStringLiteral("ART%1").arg((ddt + riga) % 50));
    // The lot number is the remainder by 200, so DDT 1, 201 and 401 all name lot L1. Rows 2 and 3
    // leave the lot field blank.
    if (riga == 1)
        mettiRitorno(r, 68, QStringLiteral("L%1").arg(ddt % kLottiRitorno));
    // Four pieces out of the ten ordered leave each order row partly delivered.
    mettiRitorno(r, 133, QStringLiteral("4"));
    return r;
}

class OrdiniDaEvadere : public Bench::AziendaEComune {
public:
    // The constructor prepares both sides of the import: the orders in the database and the files
    // in the given folder. DDT n refers to order n, row by row, so the loops that write the files
    // and the SQL that creates the orders must cover the same numbers.
    explicit OrdiniDaEvadere(const QString& cartella) {
        esegui(azienda_, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                         "cod_gruppo_tipodoc) VALUES ('DDV', 'DDT VENDITA', 'VEN', 'BLV')");
        esegui(azienda_,
               "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 700)");
        // The group BLV ties this counter to the document type DDV above, and the year is that of
        // the DDT dates in the files.
        esegui(azienda_, "INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, "
                         "num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, "
                         "dat_ult_doc) VALUES (1, 'BLV', '2011', '01', '001', NULL, 1000, "
                         "'2011-01-01')");
        esegui(azienda_, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, flg_riep_bolle) VALUES "
                         "('001234', 'C', '1')");
        // The order number is both the key and, as text, the document number, which is what the
        // header record carries. The date repeats the order date of the header records.
        esegui(azienda_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO OR_ORDINIT (prg_ordine, Num_Doc, Dat_Doc, cod_tipoord, cod_dep_mov, "
               "Cod_Pag, ind_clifor_c, cod_clifor_c, cod_piacont_c, cod_attivita, num_anno, "
               "Cod_Valuta, cmb_valuta_fisso, mlt_base_cambio, val_spese_doc, cod_anagra_div, "
               "ind_sede_div, cod_utente_cre, cod_utente_mod, ind_stato_evas, des_num_esterno) "
               "SELECT i, CAST(i AS TEXT), '2011-03-10', '30', '001', '01', 'C', '001234', "
               "'0501001', '01', 2011, 'EUR', 1, 1, 0, '001234', 'D', 'ANNA', 'PIERO', 'I', "
               "'R' || i FROM n",
               {kDdtRitorno});
        // Each order gets rows 1 to 3. The amounts agree with one another: ten pieces at 2 make
        // 20, and the ten percent discount leaves the 18 stored as value. Delivered quantity
        // starts at 0.
        esegui(azienda_,
               "WITH RECURSIVE r(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM r WHERE k < ?) "
               "INSERT INTO OR_ORDINIR (prg_ordine, num_riga, prg_ordine_riga, ind_tiporiga, "
               "Cod_Art, Des_articolo_riga, Cod_Um_Doc, cod_dep_mov, Qta_Merce, Qta_evasa, "
               "Prz_Merce, prc_sconto1, prc_sconto2, prc_sconto3, prc_sconto4, prc_provvi, "
               "prc_provvi_ca, Cod_Iva, cod_cpartita, Val_Merce, val_merce_doc, "
               "val_importo_doc, val_imp_provv, dat_evas_riga, cod_utente_cre, dat_utente_cre, "
               "cod_utente_mod, dat_utente_mod) SELECT t.prg_ordine, r.k, r.k, 'A', "
               "'ART' || ((t.prg_ordine + r.k) % 50), 'ARTICOLO', 'PZ', '001', 10, 0, 2, 10, 0, "
               "0, 0, 0, 0, '22', '0801001', 18, 18, 18, 0, '2011-03-20', 'LUCA', "
               "'2011-03-01', 'SARA', '2011-03-02' FROM OR_ORDINIT t, r",
               {kRighePerDdtRitorno});
        // The host's indexes for the lookups of an order and of a DDT by their number.
        esegui(azienda_, "CREATE INDEX XBENCH_ORDINIT_NUM ON OR_ORDINIT (Num_Doc)");
        esegui(azienda_, "CREATE INDEX XBENCH_MOVMAGT_NUM ON MG_MOVMAGT (des_num_doc)");
        // This comes after the loads and the index creation, so the statistics cover the new
        // indexes too.
        esegui(azienda_, "ANALYZE");

        // The parameters are filled before any file is written, because the file names and the
        // folder are read back from them. The codes DDV, 001 and 30 repeat values seeded above.
        p_.campi[1] = QStringLiteral("Import DDT da Prg Esterni");
        p_.campi[2] = QStringLiteral("TESTATE_");
        p_.campi[3] = QStringLiteral("RIGHE_");
        p_.campi[4] = cartellaConSeparatore(cartella);
        p_.campi[5] = QStringLiteral("DDV");
        p_.campi[6] = QStringLiteral("01");
        p_.campi[8] = QStringLiteral("001");
        p_.campi[9] = QStringLiteral("30");
        QDir().mkpath(cartella);
        // File 0 holds DDT 1 to 20 and file 499 holds 9981 to 10000. The rows of a DDT stand
        // together in row order, in the file paired with its header file.
        for (int f = 0; f < kDdtRitorno / kDdtPerFileRitorno; ++f) {
            QStringList testate;
            QStringList righe;
            for (int k = 1; k <= kDdtPerFileRitorno; ++k) {
                const int ddt = f * kDdtPerFileRitorno + k;
                testate << testataRitorno(ddt);
                for (int r = 1; r <= kRighePerDdtRitorno; ++r)
                    righe << rigaRitorno(ddt, r);
            }
            // The pair shares the ending and differs in the prefix alone: TESTATE_0007.TXT goes
            // with RIGHE_0007.TXT.
            const QString resto = QStringLiteral("%1.TXT").arg(f, 4, 10, QLatin1Char('0'));
            scrivi(p_.campo(2) + resto, testate);
            scrivi(p_.campo(3) + resto, righe);
        }
    }

    Db& azienda() { return azienda_; }
    const ParametriImportDdt& parametri() const { return p_; }

private:
    void scrivi(const QString& nome, const QStringList& righe) {
        QFile f(unisciPercorso(p_.campo(4), nome));
        // Every record, the last included, ends with a carriage return and line feed, and Latin-1
        // keeps one byte a character so that positions in the file match those in the string. A
        // failure throws, so no run starts on an incomplete set of files.
        if (!f.open(QIODevice::WriteOnly) ||
            f.write((righe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1()) < 0)
            throw std::runtime_error("file di ritorno");
    }

    ParametriImportDdt p_;
};

// One iteration a run: each run posts the DDT into a company of its own.
void BM_RitornoDdt(benchmark::State& stato) {
    const QString titolo = QStringLiteral("Import DDT da Programmi Esterni");
    std::unique_ptr<QTemporaryDir> cartella;
    std::unique_ptr<OrdiniDaEvadere> ordini;
    std::optional<ScansioneGrezza> grezza;
    int postati = 0;
    quint64 istruzioni = 0;
    for (auto _ : stato) {
        stato.PauseTiming();
        // The order matters from the second iteration on: the raw scan was built on the database
        // of the company, so it goes first, then the company, and then the new temporary folder
        // replaces the old one. All this happens with the clock stopped.
        grezza.reset();
        ordini.reset();
        cartella = std::make_unique<QTemporaryDir>();
        ordini = std::make_unique<OrdiniDaEvadere>(cartella->filePath(QStringLiteral("RITORNO")));
        grezza.emplace(ordini->azienda());
        stato.ResumeTiming();
        const ParametriImportDdt& p = ordini->parametri();
        ScriptedDialoghi& dialoghi = ordini->dialoghi();
        const ContestoHost contesto = ordini->contesto();
        // The statement counter already includes the loading of the company, so the run is
        // measured as a difference.
        const quint64 prima = ordini->azienda().istruzioniEseguite();
        postati = 0;
        QString altro; // a message other than the closing one of a posted DDT
        for (const QString& file : Leggi_Lista_File(p, dialoghi, titolo)) {
            for (const QString& record : Ricerca_DDT(p, file, dialoghi, titolo)) {
                // The record is split first, then prepared against the database; posting follows
                // only when preparation yields a DDT.
                const PreparazioneDdt pronto = Prepara_DDT(contesto, p, file, Prepara_Riga(record));
                // The messages are passed on before the test below, so that a DDT that cannot be
                // prepared leaves its reason among the dialog texts.
                pronto.riporta(dialoghi, titolo);
                if (!pronto.ddt)
                    continue;
                const ElaborazioneDdt esito = Registra_DDT(contesto, *pronto.ddt);
                esito.riporta(dialoghi, titolo);
                if (esito.elaborato)
                    ++postati;
            }
            // Messages are examined and emptied once a file, which keeps the list short over
            // 10,000 DDT. Just the first unexpected text is kept, to be shown in the error.
            for (const QString& testo : dialoghi.testi())
                if (altro.isEmpty() && testo != kElaboratoRitorno)
                    altro = testo;
            dialoghi.svuota();
        }
        istruzioni = ordini->azienda().istruzioniEseguite() - prima;
        // Both conditions are needed: the count finds DDT that were skipped, the text finds
        // complaints raised even when everything was posted.
        if (postati != kDdtRitorno || !altro.isEmpty()) {
            const std::string errore =
                ("postati " + QString::number(postati) + ": " + altro.left(300)).toStdString();
            stato.SkipWithError(errore.c_str());
            break;
        }
    }
    // The raw scan runs outside the timed loop, and is absent if the loop was never entered.
    if (grezza)
        grezza->misura(stato);
    stato.counters["ddt"] = postati;
    stato.counters["istruzioni_sql"] = static_cast<double>(istruzioni);
}
// Posting changes the company and needs the whole set of orders and files anew, so a single
// iteration avoids repeating the long preparation.
BENCHMARK(BM_RitornoDdt)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false, [] {});
}
