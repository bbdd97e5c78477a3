/*
 * Runs the two article scans, over the article table or over one supplier's articles, and compares
 * the lines they print. The fixture inserts articles and stock rows, the test fills the selection,
 * and scansione() starts the scan and returns the text it added. Selection and output are shared
 * by the scans of one test, so a looped case has to reset or reassign the fields it relies on.
 * Answers to the question about an article are queued before the scan, which takes them while it
 * runs.
 */
#include "AmbienteMotoreRiga.h"

#include "prints/parametric/ScansioniArticoli.h"
#include "prints/parametric/ScansioniPeriodo.h"

#include <functional>

using namespace StampeParametriche;

namespace {

// Lines of code, year and stock on hand ("017192"), printed without page headings.
class ScansioniArticoliTest : public AmbienteMotoreRiga {
protected:
    ScansioniPeriodo periodo{c};

    void SetUp() override {
        AmbienteMotoreRiga::SetUp();
        definizione("017192", "060408");
        stato.Con_Dati_Mag = 1;
    }
    void esistenza(const QString& codice, int anno, int prg, int qta) {
        a.esegui("INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, prg_conart, "
                 "qta_esistenza) VALUES (?, ?, '001', ?, ?)",
                 {codice, anno, prg, qta});
    }
    // The lines the scan prints.
    QStringList scansione(bool perFornitore = false) {
        // The output is opened on the first scan and then kept, so a test can still change the
        // definition before that; later scans append to the same output.
        if (!stampa.dispositivo.file)
            apri();
        // Counting the lines already written lets mid(prima) cut off what earlier scans of the
        // same test left.
        const qsizetype prima = scritte().size();
        stato.Cr = 1000;
        qint16 salta = 0;
        // The supplier in the selection does not pick the scan: a case that sets Fornitore must
        // also pass true here.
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
    // C1 goes in before B1, yet the supplier scan is expected in code order. ZZ has no article and
    // prints nothing, and A1 is left out because its row carries 'C' instead of 'F'.
    a.esegui("INSERT INTO MG_ARTBASE_FOR (cod_art, cod_fornitore, ind_fornitore) VALUES "
             "('C1', '000045', 'F'), ('B1', '000045', 'F'), ('ZZ', '000045', 'F'), "
             "('A1', '000045', 'C')");
    esistenza("A1", 2024, 1, 1);
    esistenza("B", 2024, 1, 2);
    esistenza("B1", 2024, 1, 3);
    esistenza("C1", 2024, 1, 4);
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
             // Both conditions must hold: B1 has the supplier but lacks V1, and A1 has V1 but no
             // supplier row marked 'F', so C1 alone remains.
             s.Fornitore = "000045";
             s.Cat_Vino = "V1";
         },
         true,
         {"C1    |2024|    4,00|"}},
        {"supplier",
         [](SelezioniRun& s) { s.Fornitore = "000045"; },
         true,
         {"B1    |2024|    3,00|", "C1    |2024|    4,00|"}},
    };
    for (const auto& caso : casi) {
        // A fresh selection keeps one case's filter out of the next, and the year has to be set
        // again after it.
        c.sel = SelezioniRun{};
        c.sel.Anno_Sel = QStringLiteral("2024");
        caso.imposta(c.sel);
        EXPECT_EQ(scansione(caso.perFornitore), caso.righe) << caso.caso;
    }
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("|").toStdString();
}

TEST_F(ScansioniArticoliTest, RigheDiMagazzinoDellAnno) {
    articolo("A1");
    // A2 gets no stock row: it prints one line with year 0 and quantity 0,00 unless
    // Escludi_Art_Es_0 is set.
    articolo("A2");
    // Row 2 goes in before row 1, while the expected order is 3,00 then 5,00, that is by
    // prg_conart. The other years show that 2024 prints neither 2023 nor 2025, and that the year
    // before 2025 goes back to 2024 and no further.
    esistenza("A1", 2024, 2, 5);
    esistenza("A1", 2024, 1, 3);
    esistenza("A1", 2023, 1, 7);
    esistenza("A1", 2025, 1, 9);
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
        // The comparison with a QString looks at the text, not at the pointers. The quantities 1
        // to 4 all differ, so the printed order shows which article and year a line came from.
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
    // One answer per article: No skips A1, Si prints A2, and Annulla on A3 ends the scan while the
    // line already printed stays.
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
    for (const qint16 lavoro : {0, 8}) {
        // Questions of the previous pass are cleared, so the count of one below proves that this
        // pass asked once.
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

TEST_F(ScansioniArticoliTest, DettaglioMovimentiConTotaliPerArticolo) {
    // This replaces the definition from SetUp, which works because the output is not open yet. The
    // widths 6, 4 and 8 match the rule text set below.
    definizione("017184", "060408");
    stato.Riga_Sep = 1;
    stato.Data_Da = QStringLiteral("20240101");
    stato.Data_A = QStringLiteral("20241231");
    stato.Intesta[kRigaRegole] = QStringLiteral("------|----|--------|");
    // No row goes into MG_CONART in this test: the printed quantities come from the movements.
    c.sel.Saldi_Da_Mov = true;
    c.sel.Stampa_Mov_Mag = true;
    a.esegui(a.archivi(), "INSERT INTO CA_CAUMAG (cod_caumag, ind_qta_scar_cli) VALUES ('VEN', "
                          "'+')");
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (1), (2), (3)");
    const struct {
        int prg;
        const char* articolo;
        int qta;
    } righe[] = {{1, "A", 1}, {2, "A", 2}, {3, "B", 4}};
    // Movements 1 and 2 add up to 3,00 for A and movement 3 gives 4,00 for B, so the total must
    // start from zero when the article changes.
    for (const auto& r : righe)
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc, "
                 "cod_dep_mov, dat_movimento, Cod_Caumag, Qta_Merce) VALUES (?, 1, ?, 'PZ', '001', "
                 "'2024-02-01', 'VEN', ?)",
                 {r.prg, r.articolo, r.qta});
    for (const char* codice : {"A", "B"}) {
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

} // namespace
