/*
 * Puts one article at a time through Filtra_Articoli, and one stock row through Filtra_ConArt, and
 * checks the answer: 0 keeps the article, 1 skips it. The tables of cases pair a selection with
 * column values written by SQL, so they record how null, empty and differing values are told
 * apart. filtra() rewrites MG_ARTBASE on each call and the filter then reads the current row in
 * c.righe.articolo. Selections stay in c.sel between calls, so the loops reset or overwrite them.
 */
#include "AmbienteMotoreRiga.h"
#include "platform/RiportoFallimenti.h"

#include "hostdb/ValoriHost.h"
#include "prints/parametric/engine/FiltriArticoli.h"

#include <functional>

using namespace StampeParametriche;

namespace {

class FiltriArticoliTest : public AmbienteMotoreRiga {
protected:
    // The article alone in MG_ARTBASE, with its columns, through the filter; its failure
    // shown as the article scan shows it.
    qint16 filtra(const QString& codice, const QString& assegnazioni) {
        // Leaves the case's article alone in the table and lets a test use the same code more than
        // once.
        a.esegui("DELETE FROM MG_ARTBASE");
        articolo(codice, assegnazioni);
        const Lettura<qint16> filtro = Filtra_Articoli(c, *c.righe.articolo);
        // A failure does not replace the answer: it is shown as a dialog and the value is still
        // returned, so a test can check both.
        if (filtro.errore())
            riporta(c.host, filtro.fallimento);
        return filtro.valore;
    }
};

struct CasoFiltro {
    const char* selezione;
    // Applied to fresh selections, so a case states just what differs from the defaults.
    std::function<void(SelezioniRun&)> imposta;
    const char* codice;
    const char* colonne; // SQL assignments on the article row, "" none
    // 1 when the article is to be skipped, 0 when it passes.
    qint16 salta;
};

TEST_F(FiltriArticoliTest, SelezioniSullArticolo) {
    // The star stands for any one character and what follows the mask is not compared: ABC and
    // ABCD pass, AXD fails on the third character, and AB fails because it has none.
    const auto maschera = [](SelezioniRun& s) {
        s.Sel_Su_Cod_Art = "A*C";
    };
    // An empty group on the article passes as if it matched, while a null one is skipped like the
    // differing 02.
    const auto gruppo = [](SelezioniRun& s) {
        s.Gruppo = "01";
    };
    // Exclusion swaps 01 and 02 but not the special values: null is still skipped and empty still
    // passes.
    const auto gruppoEscluso = [](SelezioniRun& s) {
        s.Gruppo = "01";
        s.Gruppo_Escluso = true;
    };
    // Exclusion reverses the group and not the subgroup. An article of group 02 gets past the
    // excluded 01, but its subgroup B is still skipped for not being A; an empty subgroup passes.
    const auto sottogruppoEscluso = [](SelezioniRun& s) {
        s.Gruppo = "01";
        s.S_Gruppo = "A";
        s.Gruppo_Escluso = true;
    };
    // A group of blanks counts as no group, and without a group the subgroup is not looked at: B
    // passes although A is asked.
    const auto soloSottogruppo = [](SelezioniRun& s) {
        s.Gruppo = "  ";
        s.S_Gruppo = "A";
    };
    // Compared as numbers, not as text: 0,750 matches 0,75, while 1,5 and null are skipped.
    const auto formato = [](SelezioniRun& s) {
        s.Dim_Pezzatura = "0,75";
    };
    // Reverses the comparison, so 1,5 and 0 pass and 0,75 is skipped; null is skipped here as
    // well.
    const auto formatoEscluso = [](SelezioniRun& s) {
        s.Dim_Pezzatura = "0,75";
        s.Formato_Escluso = true;
    };
    // Null, empty and zero, even written 0,00, all count as having no format.
    const auto conFormato = [](SelezioniRun& s) {
        s.St_solo_Art_Con_Formato = true;
    };
    // Without this option the presence of a date is enough to skip an article, even one as far off
    // as 2099.
    const auto obsoleti = [](SelezioniRun& s) {
        s.St_Art_Obso = true;
    };
    // Blanks around the article's origin are ignored: " IT1 " matches IT1. Null is skipped.
    const auto olio = [](SelezioniRun& s) {
        s.Cat_Olio = "IT1";
    };
    // Unlike the origin, the category is compared with its blanks, so "V1 " does not match V1.
    // Empty passes, null is skipped.
    const auto vino = [](SelezioniRun& s) {
        s.Cat_Vino = "V1";
    };
    // Upper and lower case differ: ab does not match AB.
    const auto vinoMinuscolo = [](SelezioniRun& s) {
        s.Cat_Vino = "ab";
    };
    const auto conto = [](SelezioniRun& s) {
        s.N_Rec[2] = "R01";
    };
    // Here an empty category is skipped, whereas it passes when a given category is asked.
    const auto soloCategoria = [](SelezioniRun& s) {
        s.Solo_Art_Con_CatVino = true;
    };
    const auto soloOrigine = [](SelezioniRun& s) {
        s.Solo_Art_Con_Origine = true;
    };
    // The defaults still filter: an obsolete article and a code with an apostrophe are skipped
    // with nothing selected.
    const auto nessuna = [](SelezioniRun&) {
    };

    const CasoFiltro casi[] = {
        {"mask A*C", maschera, "ABC", "", 0},
        {"mask A*C", maschera, "ABCD", "", 0},
        {"mask A*C", maschera, "AXD", "", 1},
        {"mask A*C", maschera, "AB", "", 1},
        {"mask AB", [](SelezioniRun& s) { s.Sel_Su_Cod_Art = "AB"; }, "A", "", 1},
        {"mask of stars", [](SelezioniRun& s) { s.Sel_Su_Cod_Art = "*****"; }, "Z", "", 0},
        {"group 01", gruppo, "G1", "cod_grumerc = '01'", 0},
        {"group 01", gruppo, "G2", "cod_grumerc = ''", 0},
        {"group 01", gruppo, "G3", "cod_grumerc = '02'", 1},
        {"group 01", gruppo, "G4", "cod_grumerc = NULL", 1},
        {"group 01 excluded", gruppoEscluso, "G5", "cod_grumerc = '01'", 1},
        {"group 01 excluded", gruppoEscluso, "G6", "cod_grumerc = NULL", 1},
        {"group 01 excluded", gruppoEscluso, "G7", "cod_grumerc = '02'", 0},
        {"group 01 excluded", gruppoEscluso, "G8", "cod_grumerc = ''", 0},
        {"subgroup A, group excluded", sottogruppoEscluso, "S1",
         "cod_grumerc = '02', cod_sgrumerc = 'B'", 1},
        {"subgroup A, group excluded", sottogruppoEscluso, "S2",
         "cod_grumerc = '02', cod_sgrumerc = ''", 0},
        {"subgroup without group", soloSottogruppo, "S3", "cod_grumerc = NULL, cod_sgrumerc = 'B'",
         0},
        {"format 0,75", formato, "F1", "des_campo_libero4 = '0,75'", 0},
        {"format 0,75", formato, "F2", "des_campo_libero4 = '0,750'", 0},
        {"format 0,75", formato, "F3", "des_campo_libero4 = '1,5'", 1},
        {"format 0,75", formato, "F4", "des_campo_libero4 = NULL", 1},
        {"format 0,75 excluded", formatoEscluso, "F5", "des_campo_libero4 = '0,75'", 1},
        {"format 0,75 excluded", formatoEscluso, "F6", "des_campo_libero4 = '1,5'", 0},
        {"format 0,75 excluded", formatoEscluso, "F7", "des_campo_libero4 = '0'", 0},
        {"format 0,75 excluded", formatoEscluso, "F8", "des_campo_libero4 = NULL", 1},
        {"only with format", conFormato, "F9", "des_campo_libero4 = NULL", 1},
        {"only with format", conFormato, "FA", "des_campo_libero4 = ''", 1},
        {"only with format", conFormato, "FB", "des_campo_libero4 = '0,00'", 1},
        {"only with format", conFormato, "FC", "des_campo_libero4 = '0,75'", 0},
        {"obsolete left out", nessuna, "O1", "dat_obsoleto = '2099-01-01'", 1},
        {"obsolete printed", obsoleti, "O2", "dat_obsoleto = '2020-01-01'", 0},
        {"origin IT1", olio, "C1", "des_campo_libero19 = ' IT1 '", 0},
        {"origin IT1", olio, "C2", "des_campo_libero19 = 'IT2'", 1},
        {"origin IT1", olio, "C3", "des_campo_libero19 = NULL", 1},
        {"category V1", vino, "V1", "des_campo_libero3 = 'V1 '", 1},
        {"category V1", vino, "V2", "des_campo_libero3 = 'V1'", 0},
        {"category V1", vino, "V3", "des_campo_libero3 = ''", 0},
        {"category V1", vino, "V4", "des_campo_libero3 = NULL", 1},
        {"category ab", vinoMinuscolo, "V5", "des_campo_libero3 = 'AB'", 1},
        {"only with category", soloCategoria, "V6", "des_campo_libero3 = ''", 1},
        {"only with origin", soloOrigine, "V7", "des_campo_libero19 = NULL", 1},
        {"revenue account", conto, "R1", "cod_cpart_ric = 'R01'", 0},
        {"revenue account", conto, "R2", "cod_cpart_ric = 'R02'", 1},
        {"revenue account", conto, "R3", "cod_cpart_ric = NULL", 1},
        {"apostrophe", nessuna, "AB'1", "", 1},
    };
    for (const CasoFiltro& caso : casi) {
        c.sel = SelezioniRun{};
        caso.imposta(c.sel);
        EXPECT_EQ(filtra(caso.codice, caso.colonne), caso.salta)
            << caso.selezione << " " << caso.codice << " " << caso.colonne;
    }
    // The text builds up over the whole loop, so this also proves that no other skipped article
    // was added to it.
    EXPECT_EQ(stato.Art_Scartati, "|AB'1");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("|").toStdString();
}

// An empty format is turned into 0, in the row being read and in the table, and the article passes
// with exclusion on or off. A null one is skipped instead, as the cases above show. filtra()
// writes the empty text again on each turn, so the second does not start from the 0 left by the
// first.
TEST_F(FiltriArticoliTest, UnFormatoVuotoDiventaZeroEPassa) {
    for (const bool escluso : {false, true}) {
        c.sel.Dim_Pezzatura = "0,75";
        c.sel.Formato_Escluso = escluso;
        EXPECT_EQ(filtra("F0", "des_campo_libero4 = ''"), 0) << escluso;
        EXPECT_EQ(c.righe.articolo->value("des_campo_libero4").toString(), "0");
        EXPECT_EQ(riga("MG_ARTBASE", "cod_art", "F0").value("des_campo_libero4").toString(), "0");
    }
}

TEST_F(FiltriArticoliTest, UnFormatoNonNumericoSegnalaEScarta) {
    c.sel.Dim_Pezzatura = "0,75";
    // The text cannot be read as a number: the filter returns both a failure and 1, and the dialog
    // comes from filtra(), which reports the failure.
    EXPECT_EQ(filtra("F0", "des_campo_libero4 = 'grande'"), 1);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci().first().testo.contains("Filtra_Articoli"))
        << a.dialoghi.voci().first().testo.toStdString();
}

TEST_F(FiltriArticoliTest, ListinoDelDeposito) {
    // Both prices are in list 001 and differ in the depot. L1 has its price in the depot of the
    // run and passes; L2, priced in another depot, is treated like L3, which has no price.
    // Excluding the list swaps L1 and L2.
    a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, Prz_Listino) "
             "VALUES ('L1', '001', '001', 1, 4.5), ('L2', '001', '002', 1, 4.5)");
    const struct {
        bool escluso;
        const char* codice;
        qint16 salta;
    } casi[] = {
        {false, "L1", 0}, {false, "L2", 1}, {false, "L3", 1}, {true, "L1", 1}, {true, "L2", 0},
    };
    for (const auto& caso : casi) {
        c.sel = SelezioniRun{};
        c.sel.N_Rec[3] = "001";
        c.sel.Listino_Escluso = caso.escluso;
        EXPECT_EQ(filtra(caso.codice, ""), caso.salta) << caso.codice << " " << caso.escluso;
    }
}

TEST_F(FiltriArticoliTest, EsistenzaZeroEsclusaSuRichiesta) {
    articolo("ART1");
    // With the exclusion on, no row, a null quantity and 0 are all skipped. A negative stock is
    // not zero, so -2 passes, as 0.5 does.
    const struct {
        bool escludi;
        const char* colonne; // nullptr: no stock row
        qint16 salta;
    } casi[] = {
        {false, nullptr, 0},
        {false, "qta_esistenza = 0", 0},
        {true, nullptr, 1},
        {true, "qta_esistenza = NULL", 1},
        {true, "qta_esistenza = 0", 1},
        {true, "qta_esistenza = -2", 0},
        {true, "qta_esistenza = 0.5", 0},
    };
    for (const auto& caso : casi) {
        a.esegui("DELETE FROM MG_CONART");
        // The row held in memory is dropped along with the table's, otherwise the cases without a
        // stock row would see that of the case before.
        c.righe.conart.reset();
        if (caso.colonne)
            conart("ART1", caso.colonne);
        c.sel.Escludi_Art_Es_0 = caso.escludi;
        EXPECT_EQ(Filtra_ConArt(c, c.righe.conart), caso.salta)
            << caso.escludi << " " << (caso.colonne ? caso.colonne : "no row");
    }
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

} // namespace
