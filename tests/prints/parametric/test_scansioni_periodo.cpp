/*
 * Tests the two period scans of ScansioniPeriodo, one over goods movements and one over order
 * rows, against rows written to the test databases with SQL. A test sets the options in c.sel and
 * stato, runs a scan through esaminaMovimenti or esaminaOrdini, then reads the numbered totals in
 * stato.Valori, the rows the scan rewrote or the recorded dialogs. A scan works on the current
 * article in c.righe.articolo and adds to the totals without clearing them. Tests that scan more
 * than once therefore call stato.Valori.azzera() wherever the next total must stand alone. The
 * order tests build on the movement fixture and add an article, a cause and order rows of their
 * own.
 */
#include "AmbienteMotoreRiga.h"

#include "prints/parametric/engine/ScansioniPeriodo.h"

#include <functional>

using namespace StampeParametriche;

namespace {

// Movement and order rows of the 2024 period of depot 001 for articles with unit PZ (factors
// 1 and 1), under the stock cause VEN ("+" at 84 and 85, "-" at 92).
class ScansioniPeriodoTest : public AmbienteMotoreRiga {
protected:
    // Built on the context c of the base fixture, which exists before this member does. Options
    // changed in c.sel or stato between two scans of a test reach the same scanner.
    ScansioniPeriodo scansioni{c};

    // The base SetUp runs first, since the period, the selections and the cause are laid over what
    // it prepares. The cause goes into the database of a.archivi(), while articles, movements and
    // orders go into the default one.
    void SetUp() override {
        AmbienteMotoreRiga::SetUp();
        stato.Data_Da = QStringLiteral("20240101");
        stato.Data_A = QStringLiteral("20241231");
        c.sel.Saldi_Da_Mov = true;
        // The three signs drive three totals: ind_qta_scar_cli the quantity at 84,
        // ind_val_scar_cli the value at 85 and ind_qta_esistenza the stock at 92. A sale of 10
        // thus gives 84 = 10 and 92 = -10.
        a.esegui(a.archivi(),
                 "INSERT INTO CA_CAUMAG (cod_caumag, ind_qta_scar_cli, ind_val_scar_cli, "
                 "ind_qta_esistenza) VALUES ('VEN', '+', '+', '-')");
    }
    // Adds the article with its unit PZ. The article created last is the one the next scan works
    // on, so creating A2 after A1 moves the scan to A2. The assegnazioni are SQL assignments on
    // the article's row.
    void articoloConUnita(const QString& codice, const QString& assegnazioni = QString()) {
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, mlt_unimis, mlt_unimis_div) VALUES "
                 "(?, 'PZ', 1, 1)",
                 {codice});
        articolo(codice, assegnazioni);
    }
    // A head (once per number) and its row; extra are SQL assignments on the row.
    void movimento(int prg, int riga, const QString& articolo, const QString& data,
                   const QVariant& qta, const QVariant& prezzo, const QVariant& valore,
                   const QString& extra = QString(), const QString& causale = "VEN") {
        // OR IGNORE keeps the first head of a number: a second row of the same movement leaves
        // customer and date of the head as they were. Every head starts as customer 000001, and
        // tests that need another party update it afterwards.
        a.esegui("INSERT OR IGNORE INTO MG_MOVMAGT (prg_movimento, ind_clifor_c, cod_clifor_c, "
                 "dat_movimento) VALUES (?, 'C', '000001', ?)",
                 {prg, data});
        // valore is bound twice, to Val_Merce and to val_merce_doc. A test that needs the two to
        // differ overrides one through extra.
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc, "
                 "cod_dep_mov, dat_movimento, Cod_Caumag, Qta_Merce, Prz_Merce, Val_Merce, "
                 "val_merce_doc) VALUES (?, ?, ?, 'PZ', '001', ?, ?, ?, ?, ?, ?)",
                 {prg, riga, articolo, data, causale, qta, prezzo, valore, valore});
        // The text of extra is joined into the statement as it is, so string values in it need
        // their own SQL quotes. The update touches this one row, found by movement and row number.
        if (!extra.isEmpty())
            a.esegui(QStringLiteral("UPDATE MG_MOVMAGR SET ") + extra +
                         QStringLiteral(" WHERE prg_movimento = ? AND prg_movimento_riga = ?"),
                     {prg, riga});
    }
    // niente starts at -1 so that a scan which never sets it can't pass for 0 or 1. The scan gives
    // 1 when the period holds no rows for the article, and 0 when it holds some, even if the
    // selections then drop them all.
    qint16 esaminaMovimenti(const QString& anno = QStringLiteral("2024")) {
        qint16 niente = -1;
        qint16 segnalato = 0;
        qint16 okOrd = 0;
        scansioni.Esamina_MG_MOVMAGR(niente, segnalato, okOrd, anno);
        return niente;
    }
    // Same result convention as esaminaMovimenti, with the year fixed to 2024.
    qint16 esaminaOrdini() {
        qint16 niente = -1;
        qint16 segnalato = 0;
        qint16 okOrd = 0;
        scansioni.Esamina_OR_ORDINIR(niente, segnalato, okOrd, QStringLiteral("2024"));
        return niente;
    }
    // Compares totals as text, so the expected strings show the exact decimals with a comma, as in
    // "25,65".
    QString valore(int codice) const { return stato.Valori[codice].testo(); }
};

// A negative price makes the quantity negative: 10 at -5 counts as -10, while -10 at -5 stays -10
// and isn't turned back to 10. The gift has a row value of 0 and is valued 4 x 2.5 = 10 only while
// Solo_Omaggi is set. A unit without factors loses the quantity but keeps the value of 50.
TEST_F(ScansioniPeriodoTest, SaldiConIlSegnoDellaCausale) {
    const struct {
        const char* caso;
        QVariant qta, prezzo, valore;
        bool omaggi;
        const char* unita;
        const char *q84, *v85, *q92;
    } casi[] = {
        {"sale", 10, 5, 50, false, "PZ", "10", "50", "-10"},
        {"return", 10, -5, -50, false, "PZ", "-10", "-50", "10"},
        {"negative return", -10, -5, 50, false, "PZ", "-10", "50", "10"},
        {"gift", 4, 2.5, 0, true, "PZ", "4", "10", "-4"},
        {"gift unticked", 4, 2.5, 0, false, "PZ", "4", "0", "-4"},
        {"unit without factors", 10, 5, 50, false, "CT", "0", "50", "0"},
    };
    articoloConUnita("A1");
    for (const auto& caso : casi) {
        // The rows are deleted before the heads are written again, because each case reuses
        // movement 1 and the scan would otherwise add up the rows of earlier cases. The dialogs
        // are not cleared, so the check after the loop covers all six cases together.
        a.esegui("DELETE FROM MG_MOVMAGR");
        a.esegui("DELETE FROM MG_MOVMAGT");
        movimento(1, 1, "A1", "2024-03-01", caso.qta, caso.prezzo, caso.valore,
                  QStringLiteral("Cod_Um_Doc = '%1', cod_tipoomag = 'OM'").arg(caso.unita));
        c.sel.Solo_Omaggi = caso.omaggi;
        c.sel.Omaggi_Sel = QStringLiteral("TT - Tutti i tipi di Omaggio");
        stato.Valori.azzera();
        EXPECT_EQ(esaminaMovimenti(), 0) << caso.caso;
        EXPECT_EQ(valore(84), caso.q84) << caso.caso;
        EXPECT_EQ(valore(85), caso.v85) << caso.caso;
        EXPECT_EQ(valore(92), caso.q92) << caso.caso;
        EXPECT_EQ(stato.Origine_Dati, kDaMovimenti);
    }
    // Only the conversion that failed is reported.
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci().first().testo.contains("Calcola_QTA_S"));
}

// An article of the description kind takes the rows of its description and kind only.
TEST_F(ScansioniPeriodoTest, ArticoloDescrittivoPrendeLeRigheDellaSuaDescrizione) {
    // Three rows of A1, of which only the first agrees in both description and kind. Ignoring the
    // description would give 13, ignoring the kind 17, ignoring both 20.
    articoloConUnita("A1", "ind_tiporiga = 'C', Des_Articolo = 'Vino sfuso'");
    movimento(1, 1, "A1", "2024-03-01", 10, 5, 50,
              "des_articolo_riga = 'Vino sfuso', ind_tiporiga = 'C'");
    movimento(1, 2, "A1", "2024-03-01", 3, 5, 15,
              "des_articolo_riga = 'Altro', ind_tiporiga = 'C'");
    movimento(2, 1, "A1", "2024-03-02", 7, 5, 35,
              "des_articolo_riga = 'Vino sfuso', ind_tiporiga = 'A'");
    EXPECT_EQ(esaminaMovimenti(), 0);
    EXPECT_EQ(valore(84), "10");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// A failed conversion does not carry the quantity of the row before it.
TEST_F(ScansioniPeriodoTest, ConversioneFallitaDopoUnaRigaBuona) {
    // The second row is in CT, for which A1 has no factors. Its quantity adds nothing, so 84 stays
    // 10 instead of becoming 17 or 20, yet its value still counts: 50 + 35 = 85.
    articoloConUnita("A1");
    movimento(1, 1, "A1", "2024-03-01", 10, 5, 50);
    movimento(1, 2, "A1", "2024-03-01", 7, 5, 35, QStringLiteral("Cod_Um_Doc = 'CT'"));
    EXPECT_EQ(esaminaMovimenti(), 0);
    EXPECT_EQ(valore(84), "10");
    EXPECT_EQ(valore(85), "85");
    EXPECT_EQ(valore(92), "-10");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci().first().testo.contains("Calcola_QTA_S"));
}

// Code 41 takes the first price it finds: contract, then the list of the movement's head, then the
// value of the row. The contract price of 10 goes through its discounts in sequence, 10 x 0.90 x
// 0.95 = 8.55, and 3 pieces make 25.65. A discount that is 0 or NULL leaves the price alone.
TEST_F(ScansioniPeriodoTest, ValoreDaContrattoEDaListino) {
    articoloConUnita("A1");
    stato.Con_Val_Contratto = 1;
    a.esegui("INSERT INTO PZ_CONTRATTI (ind_clifor, cod_clifor, cod_contratto) VALUES ('C', "
             "'000001', 'K1')");
    a.esegui("INSERT INTO PZ_PREZZICONTR (cod_contratto, cod_art_base, Prz_Merce, prc_sconto1, "
             "prc_sconto2, prc_sconto3, prc_sconto4) VALUES ('K1', 'A1', 10, 10, 5, 0, NULL)");
    a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, Prz_Listino) "
             "VALUES ('A2', 'L1', '001', 1, 4.5)");
    movimento(1, 1, "A1", "2024-03-01", 3, 9, 27);
    EXPECT_EQ(esaminaMovimenti(), 0);
    EXPECT_EQ(valore(41), "25,65");

    // No contract for the article: the head's list, else the row's value.
    articoloConUnita("A2");
    // A2 has no contract price. With list L1 on the head the value is 2 x 4.5 = 9, and once the
    // list is NULL it is the row's own 18. The head changes between two scans of the same scanner,
    // which must see the new list.
    movimento(2, 1, "A2", "2024-03-02", 2, 9, 18);
    a.esegui("UPDATE MG_MOVMAGT SET cod_listino = 'L1' WHERE prg_movimento = 2");
    stato.Valori.azzera();
    esaminaMovimenti();
    EXPECT_EQ(valore(41), "9");
    a.esegui("UPDATE MG_MOVMAGT SET cod_listino = NULL WHERE prg_movimento = 2");
    stato.Valori.azzera();
    esaminaMovimenti();
    EXPECT_EQ(valore(41), "18");
}

TEST_F(ScansioniPeriodoTest, SelezioniSullaTestata) {
    articoloConUnita("A1");
    // Quantities 1, 2 and 4 tell which rows were counted.
    movimento(1, 1, "A1", "2024-03-01", 1, 1, 1, "val_merce_doc = -1");
    movimento(2, 1, "A1", "2024-03-02", 2, 1, 2);
    movimento(3, 1, "A1", "2024-03-03", 4, 1, 4);
    // Movement 2 becomes a supplier's, with an agent code and a series stored with blanks around
    // it. The series selection "B" must still find it.
    a.esegui("UPDATE MG_MOVMAGT SET ind_clifor_c = 'F', cod_clifor_c = '000002', "
             "cod_agente_ca = 'X', sig_serie_doc = ' B ' WHERE prg_movimento = 2");
    a.esegui("UPDATE MG_MOVMAGT SET cod_clifor_c = '000003' WHERE prg_movimento = 3");
    // Code 000002 exists both as supplier in G01 and as customer in G09. A lookup by code alone
    // could take the wrong group, so kind and code must be matched together.
    a.esegui("INSERT INTO CO_CLIFOR (ind_clifor, cod_clifor, cod_gruclifor) VALUES "
             "('C', '000001', 'G01'), ('F', '000002', 'G01'), ('C', '000003', 'G02'), "
             "('C', '000002', 'G09')");
    // A do-nothing function rather than an empty std::function, which would throw when called in
    // the loop.
    const std::function<void(SelezioniRun&)> nessuna = [](SelezioniRun&) {
    };
    // Each sum names its rows: 5 is movements 1 and 4 by quantity, so the row with an agent code
    // was left out, and 3 is quantities 1 and 2, the two parties of group G01. Restricting the
    // party kind to "C" leaves 1, and excluding the group leaves 4. The negative value case finds
    // quantity 1 by its val_merce_doc of -1, although its Val_Merce is positive.
    const struct {
        const char* caso;
        std::function<void(SelezioniRun&)> imposta;
        const char* contati;
    } casi[] = {
        {"no selection", nessuna, "7"},
        {"no area head",
         [](SelezioniRun& s) {
             s.Solo_Agente = true;
             s.Tp_Ag = "N";
         },
         "5"},
        {"group of any kind",
         [](SelezioniRun& s) {
             s.Solo_Cli_For = true;
             s.Codice_Na_Gr[1] = "G01";
         },
         "3"},
        {"group of customers",
         [](SelezioniRun& s) {
             s.Solo_Cli_For = true;
             s.Tp_CF = "C";
             s.Codice_Na_Gr[1] = "G01";
         },
         "1"},
        {"group excluded",
         [](SelezioniRun& s) {
             s.Solo_Cli_For = true;
             s.Codice_Na_Gr[1] = "G01";
             s.Na_Gr_Esclusa[1] = true;
         },
         "4"},
        {"party",
         [](SelezioniRun& s) {
             s.Solo_Cli_For = true;
             s.Codice_CF = "000003";
         },
         "4"},
        {"series", [](SelezioniRun& s) { s.Serie_Doc = "B"; }, "2"},
        {"negative goods value", [](SelezioniRun& s) { s.Solo_Val_Merce_Negativa = true; }, "1"},
        {"nothing passes", [](SelezioniRun& s) { s.Stato_Doc = "Z"; }, "0"},
    };
    for (const auto& caso : casi) {
        // Starts each case from default selections, so none carries over from the case before.
        // This also replaces the Saldi_Da_Mov set in SetUp.
        c.sel = SelezioniRun{};
        caso.imposta(c.sel);
        stato.Valori.azzera();
        // The result is 0 even for the case where nothing passes: rows dropped by a selection were
        // still found in the period.
        EXPECT_EQ(esaminaMovimenti(), 0) << caso.caso;
        EXPECT_EQ(valore(84), caso.contati) << caso.caso;
    }
}

// The pass of the chosen year takes the whole period even where it begins in the year before: 1 +
// 2 + 4 = 7. The last day counts up to its end, so 23:59 on 31 March is in and 1 April is out. The
// pass of 2024 looks at the period one year earlier, where the row of November 2024 doesn't fall,
// hence result 1 and no quantity.
TEST_F(ScansioniPeriodoTest, PeriodoDellaPassata) {
    articoloConUnita("A1");
    movimento(1, 1, "A1", "2024-11-01", 1, 1, 1);
    movimento(2, 1, "A1", "2025-01-15 18:30:00", 2, 1, 2);
    movimento(3, 1, "A1", "2025-03-31 23:59:00", 4, 1, 4);
    movimento(4, 1, "A1", "2025-04-01", 8, 1, 8);
    c.sel.Anno_Sel = QStringLiteral("2025");
    c.sel.Ok_Es_Pre = true;
    stato.Data_Da = QStringLiteral("20241001");
    stato.Data_A = QStringLiteral("20250331");
    EXPECT_EQ(esaminaMovimenti("2025"), 0);
    EXPECT_EQ(valore(84), "7");
    stato.Valori.azzera();
    EXPECT_EQ(esaminaMovimenti("2024"), 1);
    EXPECT_EQ(valore(84), "0");
}

// With Lav_Scelta set, the scan rewrites the movement row itself. Operation 1 derives the price
// from the document value, 100 / 3 = 33.33, and leaves Val_Merce alone. Operations 2 and 6 price
// rows from the list or the standard cost and recompute the values, 3 x 4 = 12 and 3 x 2.5 = 7.5.
// A row with a price already, a cause other than 001 under operation 2, or a missing list leaves
// the row as it was.
TEST_F(ScansioniPeriodoTest, OperazioniSpecialiSullaRiga) {
    a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, Prz_Listino) "
             "VALUES ('A1', 'L1', '001', 1, 4)");
    const struct {
        const char* caso;
        qint16 operazione;
        const char* listino;
        const char* causale;
        QVariant qta, prezzo, valoreDoc;
        QVariant costoStandard;
        double nuovoPrezzo, nuovoValore, nuovoValoreDoc;
    } casi[] = {
        {"price from document value", 1, "", "VEN", 3, 0, 100, 1, 33.33, 7, 100},
        {"list price, no list", 2, "", "001", 3, 0, 0, 1, 0, 7, 0},
        {"list price", 2, "L1", "001", 3, 0, 0, 1, 4, 12, 12},
        {"list price, not an opening", 2, "L1", "VEN", 3, 0, 0, 1, 0, 7, 0},
        {"standard cost", 6, "", "001", 3, 0, 0, 2.5, 2.5, 7.5, 7.5},
        {"priced row", 6, "", "001", 3, 1, 0, 2.5, 1, 7, 0},
    };
    for (const auto& caso : casi) {
        // Article and units go too, because articoloConUnita inserts A1 again for each case. The
        // price list was written once before the loop and stays.
        a.esegui("DELETE FROM MG_ARTBASE");
        a.esegui("DELETE FROM MG_ARTBASEUM");
        a.esegui("DELETE FROM MG_MOVMAGR");
        a.esegui("DELETE FROM MG_MOVMAGT");
        articoloConUnita("A1");
        a.esegui("UPDATE MG_ARTBASE SET val_costo_std = ?", {caso.costoStandard});
        // The standard cost was changed in the table after the article had been loaded, so the
        // record the scan uses must be read again to carry it.
        c.righe.articolo = riga("MG_ARTBASE", "cod_art", "A1");
        // Val_Merce starts at 7, a value no recalculation here produces, so 7 afterwards means the
        // row was not recomputed. val_merce_doc is set through extra because movimento would make
        // it 7 as well.
        movimento(1, 1, "A1", "2024-01-01", caso.qta, caso.prezzo, 7,
                  QStringLiteral("val_merce_doc = %1").arg(caso.valoreDoc.toString()),
                  caso.causale);
        stato.Lav_Scelta = caso.operazione;
        stato.Lis_Ult_Costo = QString::fromLatin1(caso.listino);
        esaminaMovimenti();
        const QSqlRecord r = riga("MG_MOVMAGR", "prg_movimento", 1);
        EXPECT_DOUBLE_EQ(r.value("Prz_Merce").toDouble(), caso.nuovoPrezzo) << caso.caso;
        EXPECT_DOUBLE_EQ(r.value("Val_Merce").toDouble(), caso.nuovoValore) << caso.caso;
        EXPECT_DOUBLE_EQ(r.value("val_merce_doc").toDouble(), caso.nuovoValoreDoc) << caso.caso;
        if (caso.operazione == 2 || caso.operazione == 6) {
            EXPECT_DOUBLE_EQ(r.value("val_importo_doc").toDouble(),
                             caso.nuovoValore == 7 ? 0 : caso.nuovoValore)
                << caso.caso;
            EXPECT_DOUBLE_EQ(r.value("val_merce_nosp_doc").toDouble(),
                             caso.nuovoValore == 7 ? 0 : caso.nuovoValore)
                << caso.caso;
        }
    }
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("|").toStdString();
}

// Without a standard cost, operation 6 can't price the row: the price stays 0 and one dialog
// naming the scan is recorded.
TEST_F(ScansioniPeriodoTest, CostoStandardNulloSegnalatoERigaLasciata) {
    articoloConUnita("A1");
    movimento(1, 1, "A1", "2024-01-01", 3, 0, 0, QString(), "001");
    stato.Lav_Scelta = 6;
    esaminaMovimenti();
    EXPECT_DOUBLE_EQ(riga("MG_MOVMAGR", "prg_movimento", 1).value("Prz_Merce").toDouble(), 0);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci().first().testo.contains("Esamina_MG_MOVMAGR"));
}

TEST_F(ScansioniPeriodoTest, FornitoreEUltimoCostoDaiMovimenti) {
    articoloConUnita("A1");
    // Movement 2 is inserted before movement 1, so the order of insertion can't explain the
    // result. Movement 1, which comes first by both date and number, must supply the article's
    // supplier, 000010.
    movimento(2, 1, "A1", "2024-02-01", 1, 5, 5, QString(), "010");
    movimento(1, 1, "A1", "2024-01-10", 1, 5, 5, QString(), "010");
    a.esegui("UPDATE MG_MOVMAGT SET ind_clifor_c = 'F', cod_clifor_c = '000010' WHERE "
             "prg_movimento = 1");
    a.esegui("UPDATE MG_MOVMAGT SET ind_clifor_c = 'F', cod_clifor_c = '000020' WHERE "
             "prg_movimento = 2");
    stato.Lav_Scelta = 3;
    esaminaMovimenti();
    EXPECT_EQ(riga("MG_ARTBASE", "cod_art", "A1").value("cod_fornitore").toString(), "000010");

    // Opening price as last purchase cost only where that is 0.
    const struct {
        const char* articolo;
        double costo, atteso;
    } casi[] = {{"B1", 0, 3}, {"B2", 5, 5}};
    stato.Lav_Scelta = 7;
    for (const auto& caso : casi) {
        articoloConUnita(caso.articolo);
        conart(caso.articolo, QStringLiteral("val_uca_acquis = %1").arg(caso.costo));
        movimento(10, 1, caso.articolo, "2024-01-01", 2, 3, 6, QString(), "001");
        esaminaMovimenti();
        // Both articles use movement 10. Its row is removed after each pass so that the next
        // article can insert the same key, while the head stays and is kept by OR IGNORE.
        a.esegui("DELETE FROM MG_MOVMAGR WHERE prg_movimento = 10");
        EXPECT_DOUBLE_EQ(
            riga("MG_CONART", "cod_art", caso.articolo).value("val_uca_acquis").toDouble(),
            caso.atteso)
            << caso.articolo;
    }
}

TEST_F(ScansioniPeriodoTest, FornitoreVuotoEUltimoCostoNellAnnoScelto) {
    // A purchase head without party gives the article an empty supplier.
    articoloConUnita("A1");
    movimento(1, 1, "A1", "2024-01-10", 1, 5, 5, QString(), "010");
    a.esegui("UPDATE MG_MOVMAGT SET ind_clifor_c = NULL, cod_clifor_c = NULL");
    stato.Lav_Scelta = 3;
    esaminaMovimenti();
    const QVariant fornitore = riga("MG_ARTBASE", "cod_art", "A1").value("cod_fornitore");
    // A null variant also converts to an empty string, so this check is what tells an empty
    // supplier written by the scan from a column never filled.
    EXPECT_FALSE(fornitore.isNull());
    EXPECT_EQ(fornitore.toString(), "");

    // In the pass of the year before, the opening price goes into the chosen year's row.
    articoloConUnita("B1");
    conart("B1", "val_uca_acquis = 0");
    // B1 now has two yearly rows, both with a cost of 0: the one from conart for 2024 and this one
    // for 2025. The test then sees which of them the scan updates.
    a.esegui("INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, prg_conart, "
             "val_uca_acquis) VALUES ('B1', 2025, '001', 1, 0)");
    movimento(10, 1, "B1", "2024-01-01", 2, 3, 6, QString(), "001");
    c.sel.Anno_Sel = QStringLiteral("2025");
    c.sel.Ok_Es_Pre = true;
    stato.CodDepSel = QStringLiteral("001");
    // The period lies in 2025 and the movement on 1 January 2024. It is found because the pass of
    // 2024 moves the period back a year. The opening price of 3 must end in the 2025 row, leaving
    // 2024 at 0.
    stato.Data_Da = QStringLiteral("20250101");
    stato.Data_A = QStringLiteral("20251231");
    stato.Lav_Scelta = 7;
    EXPECT_EQ(esaminaMovimenti("2024"), 0);
    const struct {
        int anno;
        double costo;
    } casi[] = {{2024, 0}, {2025, 3}};
    for (const auto& caso : casi) {
        // Queried directly because riga looks up by one column and couldn't tell the two years of
        // B1 apart.
        const auto letto = a.azienda.scalare("SELECT val_uca_acquis FROM MG_CONART WHERE "
                                             "cod_art = 'B1' AND num_esercizio = ?",
                                             {caso.anno});
        ASSERT_TRUE(letto.ok() && letto.valore) << caso.anno;
        EXPECT_DOUBLE_EQ(letto.valore->toDouble(), caso.costo) << caso.anno;
    }
}

// The number of statements must not grow with the rows: 10 and 200 movements have to cost the
// same. Contract values, cost of goods sold, and the nation and group selections are all switched
// on, so that their lookups take part in the count.
TEST_F(ScansioniPeriodoTest, NessunaQueryPerRiga) {
    articoloConUnita("A1");
    articoloConUnita("A2");
    stato.Con_Val_Contratto = 1;
    stato.Con_Costo_Venduto = 1;
    stato.Base_Costo_Venduto = kCostoUltimoAcquisto;
    c.sel.Solo_Cli_For = true;
    c.sel.Codice_Na_Gr = {QStringLiteral("IT"), QStringLiteral("G01")};
    a.esegui("INSERT INTO CO_CLIFOR (ind_clifor, cod_clifor, cod_gruclifor) VALUES "
             "('C', '000001', 'G01')");
    a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, Cod_naz) VALUES ('000001', "
                          "'IT')");
    // Odd movements go to A1 and even ones to A2, each with its own head, so neither a query per
    // row nor one per head would go unnoticed.
    auto istruzioni = [&](int righe) {
        a.esegui("DELETE FROM MG_MOVMAGR");
        a.esegui("DELETE FROM MG_MOVMAGT");
        for (int i = 1; i <= righe; ++i)
            movimento(i, 1, i % 2 ? "A1" : "A2", "2024-05-01", 1 + i % 3, 2, 5);
        // Both runs start cold, with a new scanner and an emptied cache. Otherwise the second run
        // could save statements thanks to the first and the two counts would not be comparable.
        // The counter is read after the setup, so the inserts stay out of it.
        ScansioniPeriodo nuova(c);
        c.cache.svuota();
        const quint64 prima = a.azienda.istruzioniEseguite();
        for (const char* articolo : {"A1", "A2"}) {
            c.righe.articolo = riga("MG_ARTBASE", "cod_art", articolo);
            qint16 niente = 0;
            qint16 segnalato = 0;
            qint16 okOrd = 0;
            nuova.Esamina_MG_MOVMAGR(niente, segnalato, okOrd, "2024");
            EXPECT_EQ(niente, 0);
        }
        EXPECT_NE(stato.Valori[84], Decimale{});
        return a.azienda.istruzioniEseguite() - prima - 2; // less the two article reads
    };
    EXPECT_EQ(istruzioni(10), istruzioni(200));
}

// The last purchase cost gives 4 x 1.5 = 6. With no cost base, or with a standard cost that is
// NULL, code 42 falls back on the row's value of 36.
TEST_F(ScansioniPeriodoTest, CostoDelVenduto) {
    articoloConUnita("A1", "val_costo_std = NULL");
    stato.Con_Costo_Venduto = 1;
    conart("A1", "val_uca_acquis = 1.5");
    movimento(1, 1, "A1", "2024-03-01", 4, 9, 36);
    const struct {
        qint16 base;
        const char* atteso;
    } casi[] = {{kCostoNessuno, "36"}, {kCostoUltimoAcquisto, "6"}, {kCostoStandard, "36"}};
    for (const auto& caso : casi) {
        stato.Base_Costo_Venduto = caso.base;
        stato.Valori.azzera();
        esaminaMovimenti();
        EXPECT_EQ(valore(42), caso.atteso) << caso.base;
    }
}

// Order rows of article ART1 (usual supplier 000045) under the order cause ORD.
class ScansioneOrdiniTest : public ScansioniPeriodoTest {
protected:
    // The movement SetUp still runs, so the period and options are the same. ART1 is created last
    // and is therefore the article scanned. One CT counts as 6 PZ.
    void SetUp() override {
        ScansioniPeriodoTest::SetUp();
        articoloConUnita("ART1", "cod_fornitore = '000045'");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, mlt_unimis, mlt_unimis_div) VALUES "
                 "('ART1', 'CT', 1, 6)");
    }
    // Both arguments continue a list, so each must begin with a comma or be empty, and they must
    // match in number. Columns not named get no sign.
    void causale(const QString& colonne, const QString& valori) {
        a.esegui(a.archivi(), QStringLiteral("INSERT INTO CA_CAUORD (cod_cauord%1) VALUES "
                                             "('ORD'%2)")
                                  .arg(colonne, valori));
    }
    // Writes a single row per order, always number 1, so a test that wants a second row inserts it
    // itself. The depot belongs to the head, not to the row.
    void ordine(int prg, const QString& deposito, const QString& um, const QVariant& qta,
                const QVariant& evasa, const QVariant& prezzo,
                const QString& causaleOrdine = "ORD") {
        a.esegui("INSERT OR IGNORE INTO OR_ORDINIT (prg_ordine, cod_dep_mov, ind_clifor_c, "
                 "cod_clifor_c) VALUES (?, ?, 'C', '000001')",
                 {prg, deposito});
        a.esegui("INSERT INTO OR_ORDINIR (prg_ordine, prg_ordine_riga, Cod_Art, Cod_Um_Doc, "
                 "Dat_Doc, cod_cauord, Qta_Merce, Qta_evasa, Prz_Merce) VALUES (?, 1, 'ART1', ?, "
                 "'2024-06-01', ?, ?, ?, ?)",
                 {prg, um, causaleOrdine, qta, evasa, prezzo});
    }
};

// Quantities are converted, 10 CT x 6 = 60, but values use the document quantity, 10 x 2.5 = 25
// and not 150. Each column of the cause gives its own sign to its own code, and the mixed signs
// would expose two codes being swapped.
TEST_F(ScansioneOrdiniTest, ColonneDegliOrdiniConIlSegnoDellaCausale) {
    causale(", ind_qta_ordinata, ind_qta_impegnata, ind_val_impegnato, ind_val_impproduz, "
            "ind_val_ordinato",
            ", '+', '-', '+', '-', '+'");
    ordine(1, "001", "CT", 10, 0, 2.5);
    EXPECT_EQ(esaminaOrdini(), 0);
    EXPECT_EQ(valore(67), "60");
    EXPECT_EQ(valore(65), "-60");
    EXPECT_EQ(valore(66), "25");
    EXPECT_EQ(valore(64), "-25");
    EXPECT_EQ(valore(68), "25");
    EXPECT_EQ(stato.Origine_Dati, kDaOrdini);
}

// KG has no factors for ART1, so the second row adds no quantity and 67 stays 60, but its value
// counts: 25 + 4 x 2 = 33.
TEST_F(ScansioneOrdiniTest, ConversioneFallitaDopoUnaRigaBuona) {
    causale(", ind_qta_ordinata, ind_val_impegnato", ", '+', '+'");
    ordine(1, "001", "CT", 10, 0, 2.5);
    a.esegui("INSERT INTO OR_ORDINIR (prg_ordine, prg_ordine_riga, Cod_Art, Cod_Um_Doc, Dat_Doc, "
             "cod_cauord, Qta_Merce, Qta_evasa, Prz_Merce) VALUES (1, 2, 'ART1', 'KG', "
             "'2024-06-01', 'ORD', 4, 0, 2)");
    EXPECT_EQ(esaminaOrdini(), 0);
    EXPECT_EQ(valore(67), "60");
    EXPECT_EQ(valore(66), "33");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci().first().testo.contains("Calcola_QTA_S"));
}

// The cause exists but has no signs, so these codes are filled without one. For 10 ordered and 4
// fulfilled at 2.5: 44 is 10 + 4 = 14, 46 is 4 and 48 is the remaining 6, with 45, 47 and 49 their
// values 35, 10 and 15. The remainder also adds a padded line to List_Tabacom with the article's
// usual supplier 000045, not the order's party. Nothing is added when the remainder is 0.
TEST_F(ScansioneOrdiniTest, AssegnatoEvasoEDaEvadere) {
    causale("", "");
    stato.Con_Assegnati = 1;
    const struct {
        QVariant qta, evasa;
        QStringList valori; // codes 44 to 49
        QStringList residui;
    } casi[] = {
        {10, 4, {"14", "35", "4", "10", "6", "15"}, {"000045ART1                     6         "}},
        {4, 4, {"8", "20", "4", "10", "0", "0"}, {}},
    };
    for (const auto& caso : casi) {
        a.esegui("DELETE FROM OR_ORDINIR");
        ordine(1, "001", "PZ", caso.qta, caso.evasa, 2.5);
        stato.Valori.azzera();
        c.List_Tabacom.clear();
        EXPECT_EQ(esaminaOrdini(), 0);
        QStringList valori;
        for (int codice = 44; codice <= 49; ++codice)
            valori << valore(codice);
        EXPECT_EQ(valori, caso.valori);
        EXPECT_EQ(c.List_Tabacom, caso.residui);
    }
}

// Orders of another depot or with an unknown cause leave every code at its initial value, yet the
// result is 0 because rows were found.
TEST_F(ScansioneOrdiniTest, OrdiniScartati) {
    causale(", ind_qta_ordinata", ", '+'");
    const struct {
        const char* caso;
        const char* deposito;
        const char* causaleOrdine;
        qint16 niente;
    } casi[] = {
        {"another depot", "002", "ORD", 0},
        {"unknown cause", "001", "XXX", 0},
    };
    for (const auto& caso : casi) {
        a.esegui("DELETE FROM OR_ORDINIR");
        a.esegui("DELETE FROM OR_ORDINIT");
        ordine(1, caso.deposito, "PZ", 10, 0, 1, caso.causaleOrdine);
        stato.Valori.azzera();
        EXPECT_EQ(esaminaOrdini(), caso.niente) << caso.caso;
        EXPECT_EQ(stato.Valori, ValoriCodici{}) << caso.caso;
    }
    // Only the rows go, and the head remains: an order without rows counts as nothing found, so
    // the result is 1.
    a.esegui("DELETE FROM OR_ORDINIR");
    EXPECT_EQ(esaminaOrdini(), 1);
}

// Quantities 1, 2 and 4 identify the orders counted. An empty selection takes all three, including
// order 3, which has no series. The stored ' B ' matches "B" despite its blanks.
TEST_F(ScansioneOrdiniTest, SerieDelDocumento) {
    causale(", ind_qta_ordinata", ", '+'");
    ordine(1, "001", "PZ", 1, 0, 1);
    ordine(2, "001", "PZ", 2, 0, 1);
    ordine(3, "001", "PZ", 4, 0, 1);
    a.esegui("UPDATE OR_ORDINIT SET sig_serie_doc = ' B ' WHERE prg_ordine = 1");
    a.esegui("UPDATE OR_ORDINIT SET sig_serie_doc = 'C' WHERE prg_ordine = 2");
    const struct {
        const char* serie;
        const char* contati;
    } casi[] = {{"", "7"}, {"B", "1"}, {"C", "2"}, {"D", "0"}};
    for (const auto& caso : casi) {
        c.sel.Serie_Doc = QString::fromLatin1(caso.serie);
        stato.Valori.azzera();
        EXPECT_EQ(esaminaOrdini(), 0) << caso.serie;
        EXPECT_EQ(valore(67), caso.contati) << caso.serie;
    }
}

// With no party kind selected, the group is still looked up by the kind on the order's head.
// Supplier 000002 is in G02, but a customer with the same code is in G01, so a search by code
// alone would add 5 and give 15.
TEST_F(ScansioneOrdiniTest, GruppoSenzaTipoDiParte) {
    causale(", ind_qta_ordinata", ", '+'");
    ordine(1, "001", "PZ", 10, 0, 1);
    ordine(2, "001", "PZ", 5, 0, 1);
    a.esegui("UPDATE OR_ORDINIT SET ind_clifor_c = 'F', cod_clifor_c = '000002' WHERE "
             "prg_ordine = 2");
    a.esegui("INSERT INTO CO_CLIFOR (ind_clifor, cod_clifor, cod_gruclifor) VALUES "
             "('C', '000001', 'G01'), ('F', '000002', 'G02'), ('C', '000002', 'G01')");
    c.sel.Solo_Cli_For = true;
    c.sel.Codice_Na_Gr[1] = QStringLiteral("G01");
    EXPECT_EQ(esaminaOrdini(), 0);
    EXPECT_EQ(valore(67), "10");
}

} // namespace
