/*
 * Checks how oil articles are chosen and listed, from the single rule up to the whole search.
 * Filtra_Articoli is tried on articles built in memory, one condition at a time;
 * Definisce_Maschera and lineaArticolo are compared column by column, since header and lines must
 * stay aligned; ricercaArticoli then runs against a small article table. The search hands its
 * failures back in the result and shows nothing, so the tests pass them to mostra before looking
 * for the reported error.
 */
#include "Campo19OrigineRecipiente.h"
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "hostdb/ValoriHost.h"
#include "oil/SelezioneArticoliOlio.h"

namespace {

using Olio::ArticoloCandidato;
using Olio::SelezioniArticoli;

// An article that an empty selection keeps. The tests change one detail at a time, so a different
// outcome can only come from that detail.
ArticoloCandidato candidato(const QString& codice) {
    ArticoloCandidato a;
    a.codice = codice;
    a.descrizione = QStringLiteral("Olio");
    a.gruppo = QStringLiteral("OLI");
    a.sottogruppo = QStringLiteral("SFU");
    a.fornitore = QStringLiteral("F1");
    a.formato = QStringLiteral("1");
    // Origin and vessel share one field; the filter has to take them apart again, as the first
    // test checks.
    a.origineRecipiente = campo19(QStringLiteral("ITA01"), QStringLiteral("S1"));
    return a;
}

TEST(FiltraArticoliOlio, GivesOriginVesselAndFormatOfAKeptArticle) {
    const auto e = Olio::Filtra_Articoli(candidato("A"), SelezioniArticoli{});
    EXPECT_TRUE(e.tenuto);
    EXPECT_EQ(e.origine, "ITA01");
    EXPECT_EQ(e.recipiente, "S1");
    EXPECT_EQ(e.formato, "1");
}

// The cases mostly separate three states of a field: Null, empty and filled. They are not
// interchangeable, and the rule differs from field to field.
TEST(FiltraArticoliOlio, SelectionTable) {
    struct Caso {
        const char* nome;
        // Receives both the article and the selection, because some cases need a change on each
        // side.
        std::function<void(ArticoloCandidato&, SelezioniArticoli&)> prepara;
        bool tenuto;
    };
    const std::vector<Caso> casi{
        {"no origin: has one", [](auto&, auto& s) { s.senzaOrigine = true; }, false},
        {"no origin: Null field",
         [](auto& a, auto& s) {
             s.senzaOrigine = true;
             // For the origin, Null and a field of blanks mean the same thing: there is none.
             a.origineRecipiente = QVariant();
         },
         true},
        {"no origin: blank field",
         [](auto& a, auto& s) {
             s.senzaOrigine = true;
             a.origineRecipiente = QString(30, u' ');
         },
         true},
        {"no format: 0",
         [](auto& a, auto& s) {
             s.senzaFormato = true;
             // Having no format is written as 0. A Null format is a different state and is left
             // out even by this selection, as the next case shows.
             a.formato = QStringLiteral("0");
         },
         true},
        {"no format: Null",
         [](auto& a, auto& s) {
             s.senzaFormato = true;
             a.formato.reset();
         },
         false},
        {"no format: 1", [](auto&, auto& s) { s.senzaFormato = true; }, false},
        {"origin equal", [](auto&, auto& s) { s.origine = "ITA01"; }, true},
        {"origin other case", [](auto&, auto& s) { s.origine = "ita01"; }, false},
        {"vessel differs", [](auto&, auto& s) { s.recipiente = "S2"; }, false},
        {"vessel equal", [](auto&, auto& s) { s.recipiente = "S1"; }, true},
        {"group empty on article",
         [](auto& a, auto& s) {
             // An empty group on the article passes whatever group is typed, whereas a Null one
             // fails as soon as a group is typed.
             a.gruppo = QString();
             s.gruppo = "OLI";
         },
         true},
        {"group Null on article",
         [](auto& a, auto& s) {
             a.gruppo.reset();
             s.gruppo = "OLI";
         },
         false},
        {"group Null, none typed", [](auto& a, auto&) { a.gruppo.reset(); }, true},
        {"group differs", [](auto&, auto& s) { s.gruppo = "VIN"; }, false},
        {"group other case", [](auto&, auto& s) { s.gruppo = "oli"; }, false},
        {"subgroup differs", [](auto&, auto& s) { s.sottogruppo = "CON"; }, false},
        {"supplier differs", [](auto&, auto& s) { s.fornitore = "F2"; }, false},
        {"supplier Null",
         [](auto& a, auto& s) {
             a.fornitore.reset();
             s.fornitore = "F1";
         },
         false},
        {"format 0 passes any",
         [](auto& a, auto& s) {
             // An article with format 0 fits every typed format, so it is kept here although 0 and
             // 0,75 differ.
             a.formato = QStringLiteral("0");
             s.formato = "0,75";
         },
         true},
        {"format equal as number",
         [](auto& a, auto& s) {
             // Formats are compared as numbers with a decimal comma, so the trailing zero makes no
             // difference.
             a.formato = QStringLiteral("0,750");
             s.formato = "0,75";
         },
         true},
        {"format differs", [](auto&, auto& s) { s.formato = "0,75"; }, false},
        {"format Null with a selection",
         [](auto& a, auto& s) {
             a.formato.reset();
             s.formato = "1";
         },
         false},
    };
    for (const Caso& c : casi) {
        // Article and selection are built anew for each case, so nothing set by one reaches the
        // next.
        ArticoloCandidato a = candidato("ART");
        SelezioniArticoli s;
        c.prepara(a, s);
        EXPECT_EQ(Olio::Filtra_Articoli(a, s).tenuto, c.tenuto) << c.nome;
    }
}

TEST(FiltraArticoliOlio, CodeMask) {
    struct Caso {
        QString codice;
        QString maschera;
        bool tenuto;
    };
    // The mask is read from the left, a star stands for any character and letter case counts. A
    // code may be longer than the mask, as ABCDEFGHIJ with AB. It may be shorter only where stars
    // are left over: A passes A** but not AB.
    const Caso casi[] = {{"XYZ", QString(25, u'*'), true},
                         {"XYZ", "", true},
                         {"ABCDEFGHIJ", "AB", true},
                         {"AB", "AB", true},
                         {"A", "AB", false},
                         {"XAB", "AB", false},
                         {"ab1", "AB", false},
                         {"A9B", "A*B", true},
                         {"A", "A**", true}};
    for (const Caso& c : casi) {
        SelezioniArticoli s;
        s.maschera = c.maschera;
        EXPECT_EQ(Olio::Filtra_Articoli(candidato(c.codice), s).tenuto, c.tenuto)
            << c.codice.toStdString() << " " << c.maschera.toStdString();
    }
}

// The text of the format matters only once a selection compares it. Until then the article is
// kept; afterwards it is left out and flagged, so the caller can tell it from one that simply did
// not match.
TEST(FiltraArticoliOlio, AFormatThatIsNoNumberMetByANumericTestLeavesTheArticleOut) {
    ArticoloCandidato a = candidato("A");
    a.formato = QStringLiteral("litro");
    SelezioniArticoli s;
    EXPECT_TRUE(Olio::Filtra_Articoli(a, s).tenuto);
    s.formato = "1";
    auto e = Olio::Filtra_Articoli(a, s);
    EXPECT_FALSE(e.tenuto);
    EXPECT_TRUE(e.formatoNonNumerico);
    // Emptied first, so that the typed format of the previous step plays no part in this one.
    s = SelezioniArticoli{};
    s.senzaFormato = true;
    e = Olio::Filtra_Articoli(a, s);
    EXPECT_FALSE(e.tenuto);
    EXPECT_TRUE(e.formatoNonNumerico);
}

TEST(MascheraListaOlio, HeaderAndPositions) {
    const auto m = Olio::Definisce_Maschera(10);
    EXPECT_EQ(m.intestazione,
              "|Articolo  |Descrizione Articolo               |Origine     |Formato|");
    // One bar, 10 for the code, a bar, 35 for the description, a bar, 12 for the origin, a bar, 7
    // for the format and the closing bar make 69.
    EXPECT_EQ(m.intestazione.size(), 69);
    // Positions count from 1: the origin starts after 48 characters, so at 49, and the format 13
    // further on, at 62.
    EXPECT_EQ(m.Pos_Origine, 49);
    EXPECT_EQ(m.Pos_Formato, 62);
    const auto largo = Olio::Definisce_Maschera(12);
    EXPECT_EQ(largo.intestazione.left(15), "|Articolo    |D");
    // The description gives up what the code gains: 10 + 35 and 12 + 33 are both 45, which keeps
    // the origin at 49.
    EXPECT_EQ(largo.Larghezza_Descrizione, 33);
    EXPECT_EQ(largo.Pos_Origine, 49);
}

TEST(MascheraListaOlio, LongCodesKeepHeaderAndLinesAligned) {
    // Widths at which 45 characters for code and description get tight: 26 would leave 19, one
    // less than the heading "Descrizione Articolo" needs, 44 would leave one, and 50 is past the
    // total. The positions are therefore taken from the mask and not fixed.
    for (int w : {26, 30, 44, 50}) {
        const auto m = Olio::Definisce_Maschera(w);
        const QString linea = Olio::lineaArticolo(
            {QString(w, u'C'), QStringLiteral("Descrizione"), QStringLiteral("ITA01"), "1"}, w);
        // Positions count from 1 and mid() from 0, so the text begins at position minus 1 and the
        // bar before it is at position minus 2.
        EXPECT_EQ(linea.mid(m.Pos_Origine - 2, 1), "|") << w;
        EXPECT_EQ(m.intestazione.mid(m.Pos_Origine - 2, 1), "|") << w;
        EXPECT_EQ(linea.mid(m.Pos_Origine - 1, 5), "ITA01") << w;
        EXPECT_EQ(m.intestazione.mid(m.Pos_Origine - 1, 7), "Origine") << w;
        EXPECT_EQ(linea.mid(m.Pos_Formato - 1, 1), "1") << w;
        EXPECT_EQ(m.intestazione.mid(m.Pos_Formato - 1, 7), "Formato") << w;
        EXPECT_EQ(linea.indexOf(u'|', 1), w + 1) << w;
        EXPECT_EQ(m.intestazione.indexOf(u'|', 1), w + 1) << w;
    }
}

TEST(MascheraListaOlio, LineLayout) {
    const QString linea = Olio::lineaArticolo(
        {"OLIOSF", "Olio extravergine sfuso di produzione propria e altro", "ABCDEFGHIJKLMNO", ""},
        10);
    // Two less than the header: the format takes 6 characters instead of 7 and no bar closes the
    // line.
    EXPECT_EQ(linea.size(), 67);
    EXPECT_EQ(linea.left(12), "|OLIOSF    |");
    EXPECT_EQ(linea.mid(47, 1), "|");
    // The origin of 15 letters is cut to 12, so the bar after it stays in its column.
    EXPECT_EQ(linea.mid(48, 13), "ABCDEFGHIJKL|");
    EXPECT_EQ(linea.mid(61), "      ");
}

// Runs the search on five articles, each with its own peculiarity: format 0, empty group, a code
// of 12 letters with Null supplier and format, Null group, and a format that is no number.
class RicercaArticoliOlio : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        esegui(azienda,
               "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_fornitore, "
               "des_campo_libero4, des_campo_libero19) VALUES "
               "('AB1', 'Uno', 'OLI', 'F1', '0', NULL), "
               "('AB22', 'Due', '', 'F2', '1', ?), "
               "('ABCDEFGHIJKL', 'Lungo', 'OLI', NULL, NULL, NULL), "
               "('B1', 'Gruppo nullo', NULL, 'F1', '0,75', NULL), "
               "('ZZ', 'Non numero', 'OLI', 'F1', 'xx', NULL)",
               {campo19("ITA01")});
    }
    // The search's failures, shown as the window shows them.
    void mostra(const Olio::RisultatoRicerca& r) { riporta(contesto(), r.fallimenti); }
    QStringList codici(const Olio::RisultatoRicerca& r) {
        QStringList c;
        for (const auto& riga : r.righe)
            c << riga.codice;
        return c;
    }
};

TEST_F(RicercaArticoliOlio, AllArticlesWithAnEmptySelection) {
    SelezioniArticoli s;
    s.maschera = QString(25, u'*');
    const auto r = Olio::ricercaArticoli(contesto(), s, 10);
    EXPECT_EQ(codici(r), (QStringList{"AB1", "AB22", "ABCDEFGHIJKL", "B1", "ZZ"}));
    // Starts from 10 and grows to 12, the length of ABCDEFGHIJKL. The lines are then built with
    // the returned width, not with the one passed in.
    EXPECT_EQ(r.larghezzaCodice, 12);
    EXPECT_EQ(Olio::lineaArticolo(r.righe[0], r.larghezzaCodice).left(15), "|AB1         |U");
    EXPECT_EQ(Olio::lineaArticolo(r.righe[1], r.larghezzaCodice).mid(48, 5), "ITA01");
    EXPECT_EQ(Olio::lineaArticolo(r.righe[1], r.larghezzaCodice).mid(61), "1     ");
    // The wider code column takes its room from the description, so every line keeps the length it
    // has with a width of 10.
    for (const auto& riga : r.righe)
        EXPECT_EQ(Olio::lineaArticolo(riga, r.larghezzaCodice).size(), 67);
    EXPECT_TRUE(dialoghi.testi().isEmpty());
}

TEST_F(RicercaArticoliOlio, GroupKeepsEmptyGroupsAndDropsNullOnes) {
    SelezioniArticoli s;
    s.gruppo = "OLI";
    const auto r = Olio::ricercaArticoli(contesto(), s, 10);
    // B1 drops out because its group is Null, while AB22 stays because its group is empty: the
    // search follows the same rule as the filter.
    EXPECT_EQ(codici(r), (QStringList{"AB1", "AB22", "ABCDEFGHIJKL", "ZZ"}));
}

TEST_F(RicercaArticoliOlio, WidthNeverNarrows) {
    SelezioniArticoli s;
    s.maschera = "AB1";
    // The width passed in is a minimum: the three letters of AB1 do not bring it down from 14.
    EXPECT_EQ(Olio::ricercaArticoli(contesto(), s, 14).larghezzaCodice, 14);
}

TEST_F(RicercaArticoliOlio, FormatAloneNarrowsTheQueryByItsText) {
    SelezioniArticoli s;
    s.formato = "0,75";
    // With only a format typed, the rows are narrowed by the text of the field before the filter
    // sees them. AB1, whose format 0 would pass the filter, is therefore missing here.
    EXPECT_EQ(codici(Olio::ricercaArticoli(contesto(), s, 10)), QStringList{"B1"});
    s.formato = "0";
    EXPECT_EQ(codici(Olio::ricercaArticoli(contesto(), s, 10)), QStringList{"AB1"});
}

TEST_F(RicercaArticoliOlio, SupplierAndFormatKeepTheSuppliersFormatZero) {
    SelezioniArticoli s;
    s.fornitore = "F1";
    s.formato = "0,75";
    const auto r = Olio::ricercaArticoli(contesto(), s, 10);
    // Typing a supplier as well changes the outcome: AB1 with format 0 now reaches the filter and
    // is kept beside B1.
    EXPECT_EQ(codici(r), (QStringList{"AB1", "B1"}));
    // ZZ belongs to the same supplier, so it gets as far as the numeric comparison and is listed
    // for its format xx.
    EXPECT_EQ(r.formatiNonNumerici, QStringList{"ZZ"});
    // Nothing appears until mostra is called; the error then comes under the name of the filter.
    EXPECT_TRUE(dialoghi.testi().isEmpty());
    mostra(r);
    EXPECT_TRUE(unErroreDi("Filtra_Articoli"));
}

TEST_F(RicercaArticoliOlio, OnlyWithoutFormat) {
    SelezioniArticoli s;
    s.senzaFormato = true;
    // Removed because its format xx would meet the numeric test, which is not the subject here. Of
    // the rest only AB1 has 0; the Null format of ABCDEFGHIJKL does not count as missing.
    esegui(azienda, "DELETE FROM MG_ARTBASE WHERE Cod_Art = 'ZZ'");
    EXPECT_EQ(codici(Olio::ricercaArticoli(contesto(), s, 10)), QStringList{"AB1"});
}

TEST_F(RicercaArticoliOlio, AFailedQueryIsReported) {
    // A closed context makes the query itself fail. The result then carries the error and no rows,
    // so an empty list alone does not mean that nothing matched.
    const auto r = Olio::ricercaArticoli(contestoChiuso(), SelezioniArticoli{}, 10);
    EXPECT_TRUE(r.erroreDb);
    EXPECT_TRUE(r.righe.isEmpty());
    mostra(r);
    EXPECT_TRUE(unErroreDi("Cmd_Ricerca"));
}

TEST(TipoProdottoOlio, FirstEqualSubgroupWins) {
    // The position in this array decides the product type, so the order of the codes must match
    // that of the types.
    const std::array<QString, 4> codici{"SFU", "CON", "OLV", "SAN"};
    EXPECT_EQ(Olio::tipoProdotto("SFU", codici), Olio::TipoProdotto::Sfuso);
    EXPECT_EQ(Olio::tipoProdotto("CON", codici), Olio::TipoProdotto::Confezionato);
    EXPECT_EQ(Olio::tipoProdotto("OLV", codici), Olio::TipoProdotto::Olive);
    EXPECT_EQ(Olio::tipoProdotto("SAN", codici), Olio::TipoProdotto::Derivati);
    EXPECT_EQ(Olio::tipoProdotto("XYZ", codici), Olio::TipoProdotto::Altro);
    // With four equal codes all positions match, and the first one decides.
    EXPECT_EQ(Olio::tipoProdotto("", std::array<QString, 4>{}), Olio::TipoProdotto::Sfuso);
}

} // namespace
