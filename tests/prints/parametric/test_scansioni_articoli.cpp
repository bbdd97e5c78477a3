/*
 * Runs whole scans over the article table and checks which lines come out, in what order and with
 * which values. In year mode an article's figures come from its stock and order rows; in period
 * mode they are summed from the movement rows between two dates. The helper scansione starts the
 * plain or the supplier scan and returns the lines of that run alone, so one test can scan
 * repeatedly on the same output file. Selections in c.sel and stato persist between scans and must
 * be reset or set again for each case.
 */
#include "AmbienteMotoreRiga.h"

#include "prints/parametric/engine/ScansioniArticoli.h"
#include "prints/parametric/engine/ScansioniPeriodo.h"

#include <functional>

using namespace StampeParametriche;

namespace {

// Lines of code, year and stock on hand ("017192"), printed without page headings.
class ScansioniArticoliTest : public AmbienteMotoreRiga {
protected:
    // Handed to both scans along with the context c. It is built from c, which belongs to the base
    // class and therefore exists first.
    ScansioniPeriodo periodo{c};

    void SetUp() override {
        AmbienteMotoreRiga::SetUp();
        definizione("017192", "060408");
        stato.Con_Dati_Mag = 1;
    }
    // Adds a stock row in depot 001. The same article and year may have more than one, told apart
    // by prg.
    void esistenza(const QString& codice, int anno, int prg, int qta) {
        a.esegui("INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, prg_conart, "
                 "qta_esistenza) VALUES (?, ?, '001', ?, ?)",
                 {codice, anno, prg, qta});
    }
    // The lines the scan prints.
    QStringList scansione(bool perFornitore = false) {
        // The file is opened once and stays open for later scans in the same test; the count taken
        // next marks where the new lines begin.
        if (!stampa.dispositivo.file)
            apri();
        const qsizetype prima = scritte().size();
        stato.Cr = 1000;
        qint16 salta = 0;
        if (perFornitore)
            Esamina_MG_ARTBASE_FOR(c, periodo, salta);
        else
            Esamina_MG_ARTBASE(c, periodo, salta);
        return scritte().mid(prima);
    }
};

TEST_F(ScansioniArticoliTest, ArticoliScelti) {
    for (const char* codice : {"A1", "B", "B1", "C1"})
        articolo(codice);
    a.esegui("UPDATE MG_ARTBASE SET des_campo_libero3 = 'V1' WHERE cod_art IN ('A1', 'C1')");
    // Rows meant to be left out: ZZ has no article behind it, and A1 is linked with kind 'C' and
    // not 'F'. C1 is inserted before B1, yet the scan prints them in article order.
    a.esegui("INSERT INTO MG_ARTBASE_FOR (cod_art, cod_fornitore, ind_fornitore) VALUES "
             "('C1', '000045', 'F'), ('B1', '000045', 'F'), ('ZZ', '000045', 'F'), "
             "('A1', '000045', 'C')");
    esistenza("A1", 2024, 1, 1);
    esistenza("B", 2024, 1, 2);
    esistenza("B1", 2024, 1, 3);
    esistenza("C1", 2024, 1, 4);
    // Anfora sorts before the descriptions of the other articles, which begin with "Articolo", so
    // C1 moves to the front when ordering by description.
    a.esegui("UPDATE MG_ARTBASE SET Des_Articolo = 'Anfora' WHERE cod_art = 'C1'");
    // The upper limit is inclusive and compares codes as text: up to B takes A1 and B but not B1.
    // The category is matched on des_campo_libero3, and supplier and category together must both
    // hold.
    const struct {
        const char* caso;
        std::function<void(SelezioniRun&)> imposta;
        bool perFornitore;
        QStringList righe;
    } casi[] = {
        {"all",
         [](SelezioniRun&) {},
         false,
         {"A1    |2024|    1,00|", "B     |2024|    2,00|", "B1    |2024|    3,00|",
          "C1    |2024|    4,00|"}},
        {"up to B",
         [](SelezioniRun& s) { s.N_Rec[1] = "B"; },
         false,
         {"A1    |2024|    1,00|", "B     |2024|    2,00|"}},
        {"category",
         [](SelezioniRun& s) { s.Cat_Vino = "V1"; },
         false,
         {"A1    |2024|    1,00|", "C1    |2024|    4,00|"}},
        {"supplier and category",
         [](SelezioniRun& s) {
             s.Fornitore = "000045";
             s.Cat_Vino = "V1";
         },
         true,
         {"C1    |2024|    4,00|"}},
        {"supplier",
         [](SelezioniRun& s) { s.Fornitore = "000045"; },
         true,
         {"B1    |2024|    3,00|", "C1    |2024|    4,00|"}},
        {"by description",
         [](SelezioniRun& s) { s.Ord_x_Desc = true; },
         false,
         {"C1    |2024|    4,00|", "A1    |2024|    1,00|", "B     |2024|    2,00|",
          "B1    |2024|    3,00|"}},
    };
    for (const auto& caso : casi) {
        // Starting from an empty selection keeps one case from filtering the next. This also
        // clears the year, so it is set again.
        c.sel = SelezioniRun{};
        c.sel.Anno_Sel = QStringLiteral("2024");
        caso.imposta(c.sel);
        EXPECT_EQ(scansione(caso.perFornitore), caso.righe) << caso.caso;
    }
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("|").toStdString();
}

TEST_F(ScansioniArticoliTest, RigheDiMagazzinoDellAnno) {
    articolo("A1");
    articolo("A2");
    // Inserted with prg 2 before prg 1, while the expected lines go by prg: 3,00 and then 5,00.
    esistenza("A1", 2024, 2, 5);
    esistenza("A1", 2024, 1, 3);
    esistenza("A1", 2023, 1, 7);
    esistenza("A1", 2025, 1, 9);
    // An article without a stock row still prints, with year 0 and zero stock, unless
    // Escludi_Art_Es_0 is on. With the year before requested, 2025 is followed by the 2024 rows
    // and goes back no further, so the 2023 row stays out.
    const struct {
        const char* caso;
        const char* anno;
        bool escludi;
        bool precedente;
        QStringList righe;
    } casi[] = {
        {"two rows and none",
         "2024",
         false,
         false,
         {"A1    |2024|    3,00|", "A1    |2024|    5,00|", "A2    |   0|    0,00|"}},
        {"no row excluded",
         "2024",
         true,
         false,
         {"A1    |2024|    3,00|", "A1    |2024|    5,00|"}},
        {"year before",
         "2025",
         true,
         true,
         {"A1    |2025|    9,00|", "A1    |2024|    3,00|", "A1    |2024|    5,00|"}},
    };
    for (const auto& caso : casi) {
        c.sel.Anno_Sel = QString::fromLatin1(caso.anno);
        c.sel.Escludi_Art_Es_0 = caso.escludi;
        c.sel.Ok_Es_Pre = caso.precedente;
        EXPECT_EQ(scansione(), caso.righe) << caso.caso;
    }
}

// The year before follows each article, not the whole list.
TEST_F(ScansioniArticoliTest, AnnoPrecedenteDopoOgniArticolo) {
    for (const char* codice : {"A1", "A2"}) {
        articolo(codice);
        // Comparing with a QString compares the text, not the pointers. The quantities 1 to 4
        // follow the expected order of the lines, which shows any change of order.
        esistenza(codice, 2025, 1, codice == QStringLiteral("A1") ? 1 : 3);
        esistenza(codice, 2024, 1, codice == QStringLiteral("A1") ? 2 : 4);
    }
    c.sel.Anno_Sel = QStringLiteral("2025");
    c.sel.Ok_Es_Pre = true;
    EXPECT_EQ(scansione(), (QStringList{"A1    |2025|    1,00|", "A1    |2024|    2,00|",
                                        "A2    |2025|    3,00|", "A2    |2024|    4,00|"}));
}

TEST_F(ScansioniArticoliTest, StampaPilotataAnnullata) {
    for (const char* codice : {"A1", "A2", "A3"}) {
        articolo(codice);
        esistenza(codice, 2024, 1, 1);
    }
    c.sel.St_a_Scelta = true;
    // The answers go to A1, A2 and A3 in turn. No passes over one article and the scan goes on;
    // Annulla refuses the article too, so A2 alone is printed.
    a.dialoghi.rispondi(Dialoghi::Risposta::No);
    a.dialoghi.rispondi(Dialoghi::Risposta::Si);
    a.dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    EXPECT_EQ(scansione(), QStringList{"A2    |2024|    1,00|"});
    ASSERT_EQ(a.dialoghi.voci().size(), 3);
    EXPECT_EQ(a.dialoghi.voci().first().testo,
              "L'articolo <A1> - Articolo A1> soddisfa le selezioni impostate.  Vuoi trattarlo ?");
    EXPECT_EQ(a.dialoghi.voci().first().titolo, "Stampa Pilotata");
}

// The obsolescence asks after its stock test the same question as the scan, without an icon.
TEST_F(ScansioniArticoliTest, StampaPilotataUgualeAncheConLObsolescenza) {
    articolo("A1");
    esistenza("A1", 2024, 1, 1);
    c.sel.Anno_Sel = QStringLiteral("2024");
    c.sel.St_a_Scelta = true;
    c.sel.Criterio_Obsolescenza = QStringLiteral("<5");
    // With job 8 the question comes from the obsolescence check and with 0 from the scan. One
    // recorded entry each time shows that the article is not asked about twice.
    for (const qint16 lavoro : {0, 8}) {
        // Clears the entry of the previous job, so that the count and the first entry belong to
        // this scan.
        a.dialoghi.svuota();
        stato.Lav_Scelta = lavoro;
        a.dialoghi.rispondi(Dialoghi::Risposta::Si);
        EXPECT_EQ(scansione(), QStringList{"A1    |2024|    1,00|"}) << lavoro;
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << lavoro;
        const auto& domanda = a.dialoghi.voci().first();
        EXPECT_EQ(domanda.testo, "L'articolo <A1> - Articolo A1> soddisfa le selezioni "
                                 "impostate.  Vuoi trattarlo ?")
            << lavoro;
        EXPECT_EQ(domanda.titolo, "Stampa Pilotata") << lavoro;
        EXPECT_EQ(domanda.icona, Dialoghi::Icona::Nessuna) << lavoro;
        EXPECT_EQ(domanda.pulsanti, ScriptedDialoghi::Pulsanti::SiNoAnnulla) << lavoro;
    }
}

// Year mode over a walk: each article is handed its stock rows of the year and its first order
// row of the depot from the one read of each table, codes matched as the database matches
// them, in the supplier's walk too.
TEST_F(ScansioniArticoliTest, SaldiDellAnnoDiOgniArticolo) {
    // Article, stock, quantity committed and availability. The last is stock plus ordered minus
    // committed: 3 + 2 - 1 = 4 on the first line of A1 and 5 + 2 - 1 = 6 on the second.
    definizione("01926569", "06080808");
    stato.Con_Dati_Ord = 1;
    for (const char* codice : {"A1", "A2", "A3"})
        articolo(codice);
    esistenza("A1", 2024, 2, 5);
    esistenza("A1", 2024, 1, 3);
    // Stored in lower case on purpose: the row has to reach article A2, as does the order row
    // below.
    esistenza("a2", 2024, 1, 4);
    esistenza("A3", 2023, 1, 6);
    // The order row of A1 with prg_art 2 comes first in the insert but must lose to prg_art 1. A3
    // has an order row in another depot and stock in another year, so it prints zeros.
    a.esegui("INSERT INTO OR_CONART (Cod_Art, cod_dep, prg_art, qta_impegnata, qta_ordinata) "
             "VALUES ('A1', '001', 2, 9, 9), ('A1', '001', 1, 1, 2), ('a2', '001', 1, 3, 0), "
             "('A3', '002', 1, 7, 7)");
    a.esegui("INSERT INTO MG_ARTBASE_FOR (cod_art, cod_fornitore, ind_fornitore) VALUES ('A2', "
             "'000045', 'F'), ('A3', '000045', 'F')");
    const QStringList a1{"A1    |    3,00|    1,00|    4,00|",
                         "A1    |    5,00|    1,00|    6,00|"};
    const QString a2 = "A2    |    4,00|    3,00|    1,00|";
    const QString a3 = "A3    |    0,00|    0,00|    0,00|";
    EXPECT_EQ(scansione(), (a1 + QStringList{a2, a3}));
    // The same stored rows are scanned again through the supplier table, where A2 and A3 must get
    // the figures they had in the plain scan.
    c.sel.Fornitore = QStringLiteral("000045");
    EXPECT_EQ(scansione(true), (QStringList{a2, a3}));
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("|").toStdString();
}

TEST_F(ScansioniArticoliTest, DettaglioMovimentiConTotaliPerArticolo) {
    definizione("017184", "060408");
    stato.Riga_Sep = 1;
    stato.Data_Da = QStringLiteral("20240101");
    stato.Data_A = QStringLiteral("20241231");
    // The rule line is set by hand because this test prepares no heading. Its runs of dashes match
    // the widths 6, 4 and 8.
    stato.Intesta[kRigaRegole] = QStringLiteral("------|----|--------|");
    c.sel.Saldi_Da_Mov = true;
    c.sel.Stampa_Mov_Mag = true;
    // The movement reason decides what a quantity counts as: the '+' under sales to customers is
    // what makes these rows count in code 84.
    a.esegui(a.archivi(), "INSERT INTO CA_CAUMAG (cod_caumag, ind_qta_scar_cli) VALUES ('VEN', "
                          "'+')");
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (1), (2), (3)");
    const struct {
        int prg;
        const char* articolo;
        int qta;
    } righe[] = {{1, "A", 1}, {2, "A", 2}, {3, "B", 4}};
    for (const auto& r : righe)
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc, "
                 "cod_dep_mov, dat_movimento, Cod_Caumag, Qta_Merce) VALUES (?, 1, ?, 'PZ', '001', "
                 "'2024-02-01', 'VEN', ?)",
                 {r.prg, r.articolo, r.qta});
    for (const char* codice : {"A", "B"}) {
        // A conversion of 1 to 1 for the unit of the movements, so the printed quantities equal
        // those stored.
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, mlt_unimis, mlt_unimis_div) VALUES "
                 "(?, 'PZ', 1, 1)",
                 {codice});
        articolo(codice);
    }
    // The rule between articles, then the partial totals of each, the last by the scan.
    EXPECT_EQ(
        scansione(),
        (QStringList{"A     |2024|    1,00|", "A     |2024|    2,00|", "------|----|--------|",
                     "TOTALI|    |    3,00|", "------|----|--------|", "B     |2024|    4,00|",
                     "------|----|--------|", "TOTALI|    |    4,00|", "------|----|--------|"}));
}

// Period mode over a walk: each article is handed its own rows of the one read of the period,
// the rows of an article of kind "C" found by its description, codes matched as the database
// matches them, a row without head found but not counted, and the year before in its pass.
class PeriodoDeiTuttiArticoli : public ScansioniArticoliTest {
protected:
    void SetUp() override {
        ScansioniArticoliTest::SetUp();
        stato.Data_Da = QStringLiteral("20240101");
        stato.Data_A = QStringLiteral("20241231");
        c.sel.Saldi_Da_Mov = true;
        // ACQ adds to the stock and VEN takes from it, so the stock printed for a period is
        // purchases minus sales.
        a.esegui(a.archivi(), "INSERT INTO CA_CAUMAG (cod_caumag, ind_qta_carichifor, "
                              "ind_qta_scar_cli, ind_qta_esistenza) VALUES ('ACQ', '+', NULL, "
                              "'+'), ('VEN', NULL, '+', '-')");
        for (const char* codice : {"A1", "A2", "A3", "A4", "C1"}) {
            a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, mlt_unimis, mlt_unimis_div) "
                     "VALUES (?, 'PZ', 1, 1)",
                     {codice});
            articolo(codice);
        }
        // Makes C1 an article of kind 'C' whose description, "Nota", is the text that movement
        // rows are matched with.
        a.esegui("UPDATE MG_ARTBASE SET ind_tiporiga = 'C', Des_Articolo = 'Nota' WHERE cod_art "
                 "= 'C1'");
    }
    // A row with its head; prg 0 leaves it without head.
    void movimento(int prg, int numero, const QVariant& articolo, const char* data,
                   const char* causale, int qta, const char* tipo = "A",
                   const char* descrizione = "") {
        // Two rows may share one head, so a head already present is left as it is.
        if (prg != 0)
            a.esegui("INSERT OR IGNORE INTO MG_MOVMAGT (prg_movimento, ind_clifor_c, "
                     "cod_clifor_c) VALUES (?, 'C', '000001')",
                     {prg});
        // With prg 0 the row is stored under number 99, for which no head is inserted. The unit
        // price is 1, so the value of a row equals its quantity.
        a.esegui(
            "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc, "
            "cod_dep_mov, dat_movimento, Cod_Caumag, Qta_Merce, Prz_Merce, Val_Merce, "
            "ind_tiporiga, des_articolo_riga) VALUES (?, ?, ?, 'PZ', '001', ?, ?, ?, 1, ?, ?, "
            "?)",
            {prg == 0 ? 99 : prg, numero, articolo, data, causale, qta, qta, tipo, descrizione});
    }
};

TEST_F(PeriodoDeiTuttiArticoli, OgniArticoloLeSueRighe) {
    // For 2024, A1 has 5 - 2 = 3. C1 collects both rows described as "Nota", 7 + 1 = 8, while the
    // 1 stored under the code A3 counts for A3 as well.
    movimento(1, 1, "A1", "2024-02-01", "ACQ", 5);
    movimento(2, 1, "A1", "2024-03-01", "VEN", 2);
    movimento(3, 1, "a2", "2024-02-10", "ACQ", 4);
    movimento(4, 1, "C1", "2024-04-01", "ACQ", 7, "C", "Nota");
    movimento(4, 2, "A3", "2024-04-01", "ACQ", 1, "C", "Nota");
    // This row has no head, so its 100 never shows: A4 prints 0,00 for 2024 and disappears when
    // articles without stock are excluded.
    movimento(0, 1, "A4", "2024-05-01", "ACQ", 100);
    movimento(5, 1, "A1", "2023-06-01", "ACQ", 1);
    movimento(6, 1, "A4", "2023-06-01", "ACQ", 9);
    movimento(7, 1, "A1", "2024-07-01", "ACQ", 50);
    // Moves the purchase of 50 to another depot, which keeps it out of the 3,00 expected for A1.
    a.esegui("UPDATE MG_MOVMAGR SET cod_dep_mov = '002' WHERE prg_movimento = 7");
    // With the year before requested, its line follows that of each article, even at zero. The 9
    // of A4 from 2023 appears there and not in 2024.
    const struct {
        const char* caso;
        bool precedente;
        bool escludi;
        QStringList righe;
    } casi[] = {
        {"year",
         false,
         false,
         {"A1    |2024|    3,00|", "A2    |2024|    4,00|", "A3    |2024|    1,00|",
          "A4    |2024|    0,00|", "C1    |2024|    8,00|"}},
        {"year and the one before",
         true,
         false,
         {"A1    |2024|    3,00|", "A1    |2023|    1,00|", "A2    |2024|    4,00|",
          "A2    |2023|    0,00|", "A3    |2024|    1,00|", "A3    |2023|    0,00|",
          "A4    |2024|    0,00|", "A4    |2023|    9,00|", "C1    |2024|    8,00|",
          "C1    |2023|    0,00|"}},
        {"only what moved",
         false,
         true,
         {"A1    |2024|    3,00|", "A2    |2024|    4,00|", "A3    |2024|    1,00|",
          "C1    |2024|    8,00|"}},
    };
    for (const auto& caso : casi) {
        c.sel.Ok_Es_Pre = caso.precedente;
        c.sel.Escludi_Art_Es_0 = caso.escludi;
        EXPECT_EQ(scansione(), caso.righe) << caso.caso;
    }
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("|").toStdString();
}

// The contract price, the list price of the head and the last purchase cost of the year, each
// read once for the walk's articles, give the values the readers of one article give.
TEST_F(PeriodoDeiTuttiArticoli, ContrattiListiniECostiDellaScansione) {
    definizione("01414292", "06101008");
    // Lets the value of VEN rows count as sales value, 3 for each article sold, from which both
    // margins are worked out.
    a.esegui(a.archivi(), "UPDATE CA_CAUMAG SET ind_val_scar_cli = '+' WHERE cod_caumag = 'VEN'");
    stato.Con_Val_Contratto = 1;
    stato.Con_Costo_Venduto = 1;
    stato.Base_Costo_Venduto = kCostoUltimoAcquisto;
    a.esegui("INSERT INTO PZ_CONTRATTI (ind_clifor, cod_clifor, cod_contratto) VALUES ('C', "
             "'000001', 'K1')");
    // The first price is 10 less 10% and then 5%, so 8,55, lower than the undiscounted 12. Three
    // pieces give the 25,65 of A1.
    a.esegui("INSERT INTO PZ_PREZZICONTR (cod_contratto, cod_art_base, Prz_Merce, prc_sconto1, "
             "prc_sconto2) VALUES ('K1', 'A1', 10, 10, 5), ('K1', 'A1', 12, 0, 0)");
    a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, Prz_Listino) "
             "VALUES ('A2', 'L1', '001', 1, 4.5)");
    // A1 has a last purchase cost of 1.5, so 3 pieces cost 4,50. A3 has a stock row without that
    // cost and A2 has no row, so both fall back on the movement's value of 3.
    conart("A1", "val_uca_acquis = 1.5");
    conart("A3");
    // The digit in the code becomes the head number, so A1, A2 and A3 get heads 1, 2 and 3 of the
    // same customer.
    for (const char* codice : {"A1", "A2", "A3"})
        movimento(codice[1] - '0', 1, codice, "2024-03-01", "VEN", 3);
    // Runs after the movements, since they create the heads it updates. All the heads get list L1,
    // but just A2 has a price in it: 4.5 x 3 = 13,50.
    a.esegui("UPDATE MG_MOVMAGT SET cod_listino = 'L1'");
    // The contract's lowest price less its discounts, the head's list, else the row's value;
    // the year's last cost, else the row's value; then the margins of each.
    EXPECT_EQ(
        scansione(),
        (QStringList{
            "A1    |     25,65|   -22,65|   -88,30|      4,50|    -1,50|   -50,00|   -3,00|",
            "A2    |     13,50|   -10,50|   -77,78|      3,00|     0,00|     0,00|   -3,00|",
            "A3    |      3,00|     0,00|     0,00|      3,00|     0,00|     0,00|   -3,00|",
            "A4    |      0,00|     0,00|     0,00|      0,00|     0,00|     0,00|    0,00|",
            "C1    |      0,00|     0,00|     0,00|      0,00|     0,00|     0,00|    0,00|"}));
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("|").toStdString();
}

} // namespace
