// A milling run over one member's 2,000 olive loads of a lot-managing depot (2,000 olive lot
// rows and load updates in one transaction), and a deferred invoice of 2,000 processed loads of
// another member, on the embedded engine. Besides the time of the whole confirmation, the
// counter "transazione_ms" gives how long the run's transaction lasted.

#include "AziendaDiBench.h"
#include "core/ParametriCondivisi.h"
#include "hostdb/DatiFrangitura.h"
#include "milling/BancoDiProva.h"
#include "milling/generation/LavorazioneMolitura.h"
#include "milling/workbench/ParametriBanco.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriDocumentiMolitura.h"
#include "suitedb/ParametriMolitura.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"
#include "support/ScriptedDialoghi.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

// The context passes this name for both the company and the common database, because the mill
// keeps everything in one.
const QString kAzienda = QStringLiteral("QMOLRUN");
// The number of loads per member. The host holds twice as many, and each benchmark selects and
// processes one member's half.
constexpr int kCarichi = 2000;

using Bench::esegui;

// Encodes a parameter structure into an empty vector and stores it under the given record code.
// The write returns a true value on failure, which becomes an exception naming the record.
template <class P> void scriviRecord(ContestoSuite& suite, const QString& codRec, const P& p) {
    VettoreParametri v{};
    p.codifica(v);
    if (Scrive_su_XX_PAR_REGLUTEM(suite.azienda, 0, codRec, v))
        throw std::runtime_error(("parameters record " + codRec).toStdString());
}

// An oil mill whose depot 000 keeps lots, with kCarichi olive loads of 1000 kg of member
// 000123 (each with its lot) and kCarichi processed loads of member 000200 of the members'
// group, all of November 2024.
class Frantoio : public Bench::Azienda {
public:
    Frantoio() : Azienda(kAzienda) {
        ContestoSuite suite{db_, dialoghi_};
        // The suite's tables must exist before the parameter records and the origin are written.
        // Here a result of 1 is the failure.
        if (Crea_Tabelle_Q_Lutem(suite).esito == 1 || Crea_Tabelle_Olio(suite).esito == 1)
            throw std::runtime_error("suite tables");
        esegui(db_, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep, flg_gest_lotti) "
                    "VALUES ('000', 0, 'Frantoio', '1')");
        // Each document type named in this record needs its row in MG_TIPODOC further down; the
        // same goes for SCI in the next record. A code changed here must be changed there too.
        ParametriDocumentiMolitura d;
        d.tipiDoc[0][0] = QStringLiteral("A1");
        d.tipiDoc[3][0] = QStringLiteral("T1");
        d.tipiDoc[4][0] = QStringLiteral("T2");
        d.tipiDoc[5][0] = QStringLiteral("T3");
        d.tipiDoc[6][0] = QStringLiteral("CSM");
        d.tipiDoc[7] = {QStringLiteral("021"), QStringLiteral("FT1"), QString(), QString()};
        d.opzioni = QString(30, u'0');
        scriviRecord(suite, QStringLiteral("012"), d);
        // The codes in this record point to rows inserted below: the oil, charge and residue
        // articles, the price list L01 and the group SOC, to which member 000200 belongs and
        // member 000123 does not.
        ParametriMolitura m;
        m.tipoDocScaricoOlio = QStringLiteral("SCI");
        m.articoliOlio[0] = QStringLiteral("OLIOSF");
        m.articoliAddebito[0] = QStringLiteral("MOLIT");
        m.articoliSansa[0] = QStringLiteral("SANSA");
        m.resaOlio[0] = QStringLiteral("15");
        m.percSansa[0] = QStringLiteral("40");
        m.percAcquaNaturale[0] = QStringLiteral("10");
        m.listinoMolitura = QStringLiteral("L01");
        m.gruppoSoci = QStringLiteral("SOC");
        scriviRecord(suite, QStringLiteral("013"), m);
        esegui(db_, "INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03) VALUES "
                    "('009', '', '', 'OLISFUCONOLVSAN')");
        // The olives and the oil have the lot flag set, the residue and the charge do not. Only
        // MOLIT carries a VAT code and a revenue account, and it is the article priced in list
        // L01.
        esegui(db_,
               "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc, "
               "des_campo_libero19, flg_gest_lotti, cod_um, val_costo_std, cod_iva_ven, "
               "cod_cpart_ric) VALUES "
               "('OLIVE01', 'OLIVE DA OLIO', 'OLI', 'OLV', 'IT01', '1', 'KG', NULL, NULL, NULL), "
               "('OLIOSF', 'OLIO EXTRA VERGINE', 'OLI', 'SFU', 'IT01', '1', 'KG', 4, NULL, NULL), "
               "('SANSA', 'SANSA', 'OLI', 'SAN', NULL, '0', 'KG', NULL, NULL, NULL), "
               "('MOLIT', 'MOLITURA', 'SER', 'SER', NULL, '0', 'KG', NULL, '22', 'R01')");
        esegui(db_, "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) VALUES "
                    "('IT01', '02', '02', 'Extravergine Italia')");
        // The sign decides the direction of the stock: CAR adds and SCA subtracts. The document
        // types below refer to these two causes.
        esegui(db_, "INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag, ind_qta_esistenza) VALUES "
                    "('CAR', 'Carico', '+'), ('SCA', 'Scarico', '-')");
        esegui(db_, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                    "des_campo_libero1, cod_gruppo_tipodoc, sig_serie_doc, Ind_CliFor) VALUES "
                    "('T1', 'Carico olive', 'CAR', NULL, 'MOV', NULL, 'C'), "
                    "('A1', 'Carico olive proprie', 'CAR', NULL, 'MOV', NULL, 'F'), "
                    "('T2', 'Scarico olive', 'SCA', NULL, 'MOV', NULL, 'C'), "
                    "('SCI', 'Scarico olio', 'SCA', NULL, 'MOV', NULL, 'C'), "
                    "('T3', 'Carico olio soci', 'CAR', 'T3 +-', 'MOV', NULL, NULL), "
                    "('CSM', 'Carico sansa', 'CAR', NULL, 'MOV', NULL, NULL), "
                    "('021', 'DDT lavorazione', 'SCA', NULL, 'BLV', NULL, NULL), "
                    "('FT1', 'Fattura molitura', 'SCA', NULL, 'FAV', 'A', NULL)");
        esegui(db_, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                    "('000123', 'ROSSI MARIO'), ('000200', 'BIANCHI LUCA')");
        esegui(db_, "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile) VALUES ('22', 22, 0)");
        // The two members differ in their group, CLI against SOC, and share the payment code R30.
        esegui(db_, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_gruclifor, Cod_Pag) VALUES "
                    "('000123', 'C', 'CLI', 'R30'), ('000200', 'C', 'SOC', 'R30')");
        esegui(db_,
               "INSERT INTO CO_DEFPIAC (cod_defpiac_tipo, cod_piacont) VALUES ('1C30', 'R99')");
        esegui(db_, "INSERT INTO PZ_LISTINI (cod_listino, des_listino, flg_iva_compresa) VALUES "
                    "('L01', 'Molitura', 0)");
        // The only price in list L01: 0.15 for the charge article, in depot 000.
        esegui(db_, "INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, "
                    "Prz_Listino) VALUES ('MOLIT', 'L01', '000', 1, 0.15)");
        // The register for series A of 2024 starts with 0 as its last number, so the invoice
        // benchmark can ask for number 1. The series is the one of document type FT1.
        esegui(db_, "INSERT INTO CO_PROGRESSIVI_REG (prg_prog_reg, num_reg_iva, cod_reg_iva, "
                    "num_anno, sig_serie_doc, num_ult_doc) VALUES (1, 1, 'V', 2024, 'A', 0)");
        // The result stored on the loads already processed. It agrees with the percentages of
        // record 013 on a load of 1000 kg: 15 percent gives 150 of oil and 40 percent gives 400 of
        // residue.
        DatiFrangitura dati;
        dati.olio = QStringLiteral("150");
        dati.sansa = QStringLiteral("400");
        dati.dataMolitura = QDate(2024, 11, 5);
        dati.generati = {true, true, true, false, true, false};
        dati.olioInCarico = QStringLiteral("0");
        const TestiFrangitura t = dati.componi();
        // One recursive statement creates all the headers. It counts from 1 to 4,000: the
        // movements up to 2,000 go to member 000123 and the rest to 000200. The headers come first
        // because the two statements after this one select from them.
        esegui(db_,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, cod_tipodoc, Cod_Caumag, "
               "cod_dep_mov, dat_movimento, Dat_Doc, ind_clifor_c, cod_clifor_c, ora_movimento, "
               "cod_attivita_cont, num_esercizio, num_anno) SELECT i, CAST(i AS TEXT), 'T1', "
               "'CAR', '000', '2024-11-05', '2024-11-05', 'C', CASE WHEN i <= ? THEN '000123' "
               "ELSE '000200' END, '08:00', '01', 2024, 2024 FROM n",
               {2 * kCarichi, kCarichi});
        // Gives each header one row of 1000 kg at 0.5. A CASE without ELSE yields NULL, so loads 1
        // to 2,000 have no milling data and count as still to be milled, while 2,001 to 4,000
        // carry the two composed texts. The parameters alternate between limit and text, in the
        // order of the placeholders.
        esegui(db_,
               "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
               "ind_tiporiga, Cod_Art, Qta_Merce, Prz_Merce, des_campo_libero1, "
               "des_campo_libero2) SELECT prg_movimento, 1, 1, 'A', 'OLIVE01', 1000, 0.5, "
               "CASE WHEN prg_movimento > ? THEN ? END, CASE WHEN prg_movimento > ? THEN ? END "
               "FROM MG_MOVMAGT",
               {kCarichi, t.primo, kCarichi, t.secondo});
        // Only the loads still to be milled get a lot. Load 7 has the identifier {L7}, the lot
        // code L7, quantity 1000 and value 500, which is the row's 1000 at 0.5.
        esegui(db_,
               "INSERT INTO MG_LOTTI_RIG (guid_lotto, prg_movimento, prg_movimento_riga, "
               "cod_art, Cod_Lotto, qta_lotto, val_lotto, prg_art) SELECT '{L' || "
               "prg_movimento || '}', prg_movimento, 1, 'OLIVE01', 'L' || prg_movimento, "
               "1000, 500, 1 FROM MG_MOVMAGT WHERE prg_movimento <= ?",
               {kCarichi});
        // Gathers the statistics that the query planner uses, so it comes after the last insert,
        // when the tables have their final size.
        esegui(db_, "ANALYZE");
    }

    // Passes db_ as both company and common database. That is why the constructor writes the CA_
    // tables into db_ as well.
    ContestoHost contesto() {
        return ContestoHost{db_,      db_, kAzienda, kAzienda, QString(), QStringLiteral("01"),
                            dialoghi_};
    }
};

// The workbench of variante searched and with every alike load selected.
BancoMolitura selezionati(Frantoio& f, qint16 variante, ParametriCondivisi& parametri) {
    // Goes through the workbench in the order a user would: prepare, search November 2024 for type
    // T1, click one load, select all those like it. The variant must be set both in the window and
    // in the search.
    const ContestoHost host = f.contesto();
    BancoMolitura b;
    b.finestra.variante = variante;
    BancoDiProva::prepara(b, host, parametri);
    SelezioniRicerca sel = BancoDiProva::novembre2024();
    sel.Cod_Tipodoc_Sel = QStringLiteral("T1");
    sel.variante = variante;
    b.ricerca(host, sel);
    const QString socio = variante == 0 ? QStringLiteral("000123") : QStringLiteral("000200");
    // Variant 0 works on the loads to be milled and variant 1 on the processed ones, so each looks
    // for its own member. Only the first matching row is clicked, as a starting point for
    // selezionaTutte.
    for (int i = 0; i < b.righe.size(); ++i)
        if (b.righe[i].cliente == socio) {
            b.clic(host, i);
            break;
        }
    // The scripted yes has to be in place before the selection runs, since nobody can answer a
    // question during a benchmark.
    f.dialoghi().rispondi(true);
    b.selezionaTutte(host);
    return b;
}

// Times the confirmation alone. Confirming changes the loads, so each iteration builds a new mill
// and repeats the selection while the clock is stopped.
void misura(benchmark::State& state, qint16 variante) {
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that the mill can be destroyed at a chosen moment, before the clock
        // starts again.
        auto frantoio = std::make_unique<Frantoio>();
        ParametriCondivisi parametri;
        BancoMolitura b = selezionati(*frantoio, variante, parametri);
        // Without exactly 2,000 selected loads the time would describe another amount of work, so
        // the benchmark ends with an error.
        if (b.stato.Totale_Righe != kCarichi) {
            state.SkipWithError("selection");
            return;
        }
        b.pannello.DT[5].testo = QStringLiteral("30/11/2024");
        b.pannello.Molitura[39].testo = QStringLiteral("10:00");
        // Only the invoice variant needs the document's data. Type FT1, number 1 and series A fit
        // the register row that the mill was created with.
        if (variante == 1) {
            b.pannello.Molitura[31].testo = QStringLiteral("FT1");
            b.pannello.Molitura[32].testo = QStringLiteral("1");
            b.pannello.Molitura[33].testo = QStringLiteral("A");
            b.pannello.DT[4].testo = QStringLiteral("30/11/2024");
        }
        // Drops what the dialogues recorded during the preparation, so a failure message shows
        // only the texts of the confirmation.
        frantoio->dialoghi().svuota();
        state.ResumeTiming();
        const EsitoLavorazione e = Molitura::Conferma_Click(frantoio->contesto(), b, -1);
        state.PauseTiming();
        // On failure the dialogues' texts are joined into the error, since they tell why the
        // confirmation was refused.
        if (!e.registrata) {
            const std::string messaggi =
                frantoio->dialoghi().testi().join(QStringLiteral(" / ")).toStdString();
            state.SkipWithError(messaggi.c_str());
            break;
        }
        // The value is assigned, not summed: after three iterations the counter shows the
        // transaction of the last one.
        state.counters["transazione_ms"] = static_cast<double>(e.msTransazione);
        // Destroyed while the clock is still stopped; left to the end of the loop body, its
        // destruction would be measured.
        frantoio.reset();
        state.ResumeTiming();
    }
    // Lets the library report loads per second: three iterations of 2,000 loads count as 6,000
    // items.
    state.SetItemsProcessed(state.iterations() * kCarichi);
}

// Variant 0: the loads with lots of member 000123.
void BM_MolituraDuemilaCarichi(benchmark::State& state) {
    misura(state, 0);
}

// Variant 1: the processed loads of member 000200, closed with an invoice.
void BM_FatturaDifferitaDuemilaCarichi(benchmark::State& state) {
    misura(state, 1);
}

} // namespace

// The count is fixed because each iteration also builds a host of 4,000 loads outside the measured
// time, which an automatic choice of iterations would not take into account.
BENCHMARK(BM_MolituraDuemilaCarichi)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FatturaDifferitaDuemilaCarichi)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return Bench::eseguiBenchmark(argc, argv, false, [] {});
}
