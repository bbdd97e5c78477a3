/*
 * Checks the search that lists DAA documents, the fixed-width row that shows one of them, and the
 * check of the search period. The fixture fills a selection that finds the one DAA expected from
 * the test data, movement 41. A test first changes the database, the parameters or the selection,
 * then calls cerca(), which searches the state found at that moment. Many conditions sit in a
 * table of cases: a small function makes the change, and the movement numbers found are compared
 * with the expected list. Warnings come back with the result and are shown after the search, so
 * the tests read them from the shown texts.
 */
#include "AmbienteRientroDaa.h"

#include "excise/daa/RicercaDocumentiAccise.h"

namespace {

const QString kTitoloRegistrazioneDaa =
    QStringLiteral("Registrazione Esemplare n.3 del DAA o Doc. equivalente");

class RicercaDocumentiAcciseTest : public AmbienteRientroDaa {
protected:
    // Chosen so that movement 41 is found: the whole of 2024 as yyyyMMdd text, depot 001 and
    // series DAA. The options not set in SetUp keep their defaults until a case changes them.
    SelezioneRicercaDaa selezione;
    // Texts passed to the search's callback, in order of arrival. cerca() appends and does not
    // clear, so a second search in one test would add to the first one's.
    QStringList pannelli;

    void SetUp() override {
        // The override replaces the base SetUp, so it has to be called here or the base fixture
        // would not be prepared.
        AmbienteRientroDaa::SetUp();
        selezione.Data_Ini = QStringLiteral("20240101");
        selezione.Data_Fin = QStringLiteral("20241231");
        selezione.CodDepSel = QStringLiteral("001");
        selezione.serie = QStringLiteral("DAA");
    }

    // The search as the window runs it: what it told shown once it is over.
    std::vector<DocumentoListaDaa> cerca() {
        // Cache and search are built anew for each call, after the test has made its changes, so
        // the search starts with no reads kept from an earlier call.
        CacheLetture cache(host());
        RicercaDocumentiAccise ricerca(cache, parametriDaa,
                                       [this](const QString& t) { pannelli << t; });
        // The count is taken before the search and compared right after it. A message shown during
        // the search would make the two differ, while one shown by mostraAvvisiRicerca comes after
        // the comparison.
        const qsizetype prima = testi().size();
        RisultatoRicercaDaa r = ricerca.Leggi_MOV_MAGAZZINO(selezione);
        EXPECT_EQ(testi().size(), prima); // nothing shown by the search itself
        mostraAvvisiRicerca(host(), r.avvisi, kTitoloRegistrazioneDaa);
        EXPECT_FALSE(r.errore);
        // The move is needed because documenti is a member of r and not a local variable itself: a
        // plain return would copy the vector.
        return std::move(r.documenti);
    }
    // Keeps the order in which the search found the documents. Lists compare element by element,
    // so the expected lists of the cases fix the order too.
    QList<qint32> movimenti() {
        QList<qint32> m;
        for (const DocumentoListaDaa& d : cerca())
            m << d.movimento;
        return m;
    }
};

// Pins the columns of the row, which other tests read by position: the name takes 23 characters
// from index 36 and the movement 6 from index 64. "WEINHAUS MUELLER GMBH" has 21 characters, so
// two blanks follow it, and "41" is followed by four.
TEST_F(RicercaDocumentiAcciseTest, RigaDellaListaDelDaa) {
    const auto documenti = cerca();
    ASSERT_EQ(documenti.size(), 1u);
    const QString riga = DocumentiDaa::Prepara_Riga(documenti[0]);
    EXPECT_EQ(riga, "|12/03/2024|125    |DAA|C|000123|DE|WEINHAUS MUELLER GMBH  |DAA|41    "
                    "|24ITA0000000000123456DRAFT0001             1 12/03/2024        1|" +
                        QString(17, u' ') + "|" + QString(17, u' ') + "|");
    EXPECT_EQ(riga.size(), 172);
    EXPECT_EQ(documenti[0].movimento, 41);
    EXPECT_EQ(documenti[0].codiceParte, "000123");
    EXPECT_EQ(pannelli, QStringList{"Esame Documento n. 125/DAA del 12/03/2024"});
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(RicercaDocumentiAcciseTest, RigaElaborataMostraLaMarca) {
    auto documenti = cerca();
    ASSERT_EQ(documenti.size(), 1u);
    // The mark takes the place of the customer's name: the 23 characters from index 36 become
    // asterisks. A row marked this way no longer shows the name.
    documenti[0].elaborato = true;
    EXPECT_EQ(DocumentiDaa::Prepara_Riga(documenti[0]).mid(36, 23), QString(23, u'*'));
}

// The search also writes: a null state of an article row is stored as fifteen zeros. A state
// already there is left alone even when short, so row 2 still reads "11".
TEST_F(RicercaDocumentiAcciseTest, StatiNulliMemorizzatiComeQuindiciZeri) {
    cerca();
    EXPECT_EQ(statoRiga(41, 1), "000000000000000");
    EXPECT_EQ(statoRiga(41, 2), "11");
    // Not an article row: not touched.
    EXPECT_TRUE(valore("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = 41 AND "
                       "prg_movimento_riga = 3")
                    .isNull());
}

TEST_F(RicercaDocumentiAcciseTest, MovimentoDiSetteCifreECausaleLunga) {
    // Head and rows carry the same movement number and have to change together, or the head would
    // be left without its rows.
    a.esegui("UPDATE MG_MOVMAGT SET prg_movimento = 1234567 WHERE prg_movimento = 41");
    a.esegui("UPDATE MG_MOVMAGR SET prg_movimento = 1234567 WHERE prg_movimento = 41");
    a.esegui(a.archivi(), "UPDATE CA_ANAGRAFICHE SET des_ragsoc = "
                          "'WEINHAUS MUELLER GMBH UND SOEHNE KG'");
    const auto documenti = cerca();
    ASSERT_EQ(documenti.size(), 1u);
    const QString riga = DocumentiDaa::Prepara_Riga(documenti[0]);
    // Values too long for their column are cut, so the columns after them do not shift: the name
    // stops after 23 characters and 1234567 shows as "123456". The full number has to be taken
    // from the document's movimento and not from the row.
    EXPECT_EQ(riga.mid(36, 23), "WEINHAUS MUELLER GMBH U");
    EXPECT_EQ(riga.mid(64, 6), "123456");
    EXPECT_EQ(documenti[0].movimento, 1234567);
}

// What a case of the table changes before the search.
struct Prep {
    // References to the fixture's own objects: a case changes what cerca() will use. With copies
    // the search would still run on the defaults.
    AmbienteTools& a;
    ParametriRientroDaa& p;
    SelezioneRicercaDaa& s;
    std::function<void(qint32, QDate)> daa; // another DAA like 41, without ARC data
};

struct CasoRicerca {
    const char* nome;
    std::function<void(Prep&)> prepara;
    QList<qint32> attesi;
    int messaggi = 0; // messages of nations without rate
};

class CasiRicerca : public RicercaDocumentiAcciseTest,
                    public testing::WithParamInterface<CasoRicerca> {};

// Sets the seventh of the fifteen characters, the one that marks a row as returned, on all the
// rows of movement 41.
void tuttiRientrati(Prep& f) {
    f.a.esegui(
        "UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000100000000' WHERE prg_movimento = 41");
}

TEST_P(CasiRicerca, DocumentiElencati) {
    // The cases are built outside the fixture and cannot reach its members, so the lambda lends
    // them inserisciDaa. The null QVariant stands for the missing ARC data.
    Prep prep{a, parametriDaa, selezione, [this](qint32 m, QDate d) {
                  inserisciDaa(m, d, QVariant());
              }};
    // The order matters: the case prepares the data, movimenti() runs the search and shows its
    // warnings, and the messages can be counted after that.
    GetParam().prepara(prep);
    EXPECT_EQ(movimenti(), GetParam().attesi) << GetParam().nome;
    int messaggi = 0;
    // startsWith gives a bool, which adds 1 for a message about a nation without rate and 0 for
    // another text.
    for (const QString& t : testi())
        messaggi += t.startsWith(QStringLiteral("Attenzione! Nella tabella Accise"));
    EXPECT_EQ(messaggi, GetParam().messaggi) << GetParam().nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, CasiRicerca,
    testing::Values(
        CasoRicerca{"documento base", [](Prep&) {}, {41}},
        CasoRicerca{"inizio uguale alla fine",
                    [](Prep& f) { f.s.Data_Ini = f.s.Data_Fin = "20240312"; },
                    {41}},
        CasoRicerca{"giorno dopo il periodo", [](Prep& f) { f.s.Data_Fin = "20240311"; }, {}},
        CasoRicerca{"variante 0, ind_doc_bis 1",
                    [](Prep& f) { f.a.esegui("UPDATE MG_MOVMAGT SET ind_doc_bis = 1"); },
                    {}},
        CasoRicerca{"variante 1, ind_doc_bis 1",
                    [](Prep& f) {
                        // The same change with variante 0 hides the document; with variante 1 it
                        // is listed.
                        f.a.esegui("UPDATE MG_MOVMAGT SET ind_doc_bis = 1");
                        f.s.variante = 1;
                    },
                    {41}},
        CasoRicerca{"variante 0, tutte le righe rientrate", tuttiRientrati, {}},
        CasoRicerca{"variante 1, tutte le righe rientrate",
                    [](Prep& f) {
                        tuttiRientrati(f);
                        f.s.variante = 1;
                    },
                    {41}},
        CasoRicerca{"stato piu corto di sette caratteri conta come zeri",
                    [](Prep& f) {
                        // Six characters, so there is no seventh to read: the rows count as not
                        // returned although the others are all 1.
                        f.a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero6 = '111111' WHERE "
                                   "prg_movimento = 41");
                    },
                    {41}},
        CasoRicerca{"variante 1, Rientri: solo i rientri",
                    [](Prep& f) {
                        // Movement 41 stays in the data and is inside the period, so its absence
                        // from the result shows that rientri leaves out the ordinary documents.
                        f.daa(42, QDate(2024, 3, 20));
                        f.a.esegui("UPDATE MG_MOVMAGT SET cod_tipodoc = 'RIE', Cod_Caumag = "
                                   "'RIE' WHERE prg_movimento = 42");
                        f.s.variante = 1;
                        f.s.rientri = true;
                    },
                    {42}},
        CasoRicerca{"variante 0: i rientri mai elencati",
                    [](Prep& f) {
                        f.daa(42, QDate(2024, 3, 20));
                        f.a.esegui("UPDATE MG_MOVMAGT SET cod_tipodoc = 'RIE' WHERE "
                                   "prg_movimento = 42");
                    },
                    {41}},
        CasoRicerca{"altro deposito", [](Prep& f) { f.s.CodDepSel = "002"; }, {}},
        CasoRicerca{"serie vuota: ogni serie; DAA salta la serie nulla",
                    [](Prep& f) {
                        // A null series passes when the selection has no series. The next case
                        // keeps "DAA" and loses the same document.
                        f.daa(43, QDate(2024, 3, 13));
                        f.a.esegui("UPDATE MG_MOVMAGT SET sig_serie_doc = NULL WHERE "
                                   "prg_movimento = 43");
                        f.s.serie.clear();
                    },
                    {41, 43}},
        CasoRicerca{"serie DAA salta la serie nulla",
                    [](Prep& f) {
                        f.daa(43, QDate(2024, 3, 13));
                        f.a.esegui("UPDATE MG_MOVMAGT SET sig_serie_doc = NULL WHERE "
                                   "prg_movimento = 43");
                    },
                    {41}},
        CasoRicerca{"causale DAA vuota: causale sconosciuta saltata",
                    [](Prep& f) {
                        // With no DAA reason set, the document type does not decide: 43 and 44
                        // both have type VEN, but 43 also has the unknown reason ZZZ and is
                        // skipped.
                        f.p.Cau_DAA.clear();
                        f.daa(43, QDate(2024, 3, 13));
                        f.a.esegui("UPDATE MG_MOVMAGT SET cod_tipodoc = 'VEN', Cod_Caumag = "
                                   "'ZZZ' WHERE prg_movimento = 43");
                        f.daa(44, QDate(2024, 3, 14));
                        f.a.esegui("UPDATE MG_MOVMAGT SET cod_tipodoc = 'VEN' WHERE "
                                   "prg_movimento = 44");
                    },
                    {41, 44}},
        CasoRicerca{"solo righe non articolo",
                    [](Prep& f) { f.a.esegui("UPDATE MG_MOVMAGR SET ind_tiporiga = 'C'"); },
                    {}},
        CasoRicerca{"testata senza righe e quella dopo esaminata",
                    [](Prep& f) {
                        // Both the date and the number come before those of 41, so a search that
                        // stopped at a head without rows would not reach 41.
                        f.daa(40, QDate(2024, 3, 1));
                        f.a.esegui("DELETE FROM MG_MOVMAGR WHERE prg_movimento = 40");
                    },
                    {41}},
        CasoRicerca{
            "cliente extra CEE senza opzione",
            [](Prep& f) { f.a.esegui(f.a.archivi(), "UPDATE CA_ANAGRAFICHE SET Cod_naz = '036'"); },
            {},
            0},
        CasoRicerca{"cliente extra CEE con opzione",
                    [](Prep& f) {
                        f.a.esegui(f.a.archivi(), "UPDATE CA_ANAGRAFICHE SET Cod_naz = '036'");
                        f.s.extraCee = true;
                    },
                    {41},
                    1},
        CasoRicerca{"nazione con area diversa da 1 e 2",
                    [](Prep& f) {
                        // Area 3 is refused even with extraCee on, so that option does not open
                        // the search to other area values.
                        f.a.esegui(f.a.archivi(),
                                   "UPDATE CA_NAZIONI SET ind_area_naz = '3' WHERE cod_naz = "
                                   "'004'");
                        f.s.extraCee = true;
                    },
                    {}},
        CasoRicerca{
            "cliente senza nazione",
            [](Prep& f) { f.a.esegui(f.a.archivi(), "UPDATE CA_ANAGRAFICHE SET Cod_naz = NULL"); },
            {}},
        CasoRicerca{"due testate di nazioni senza accisa: un messaggio ciascuna",
                    [](Prep& f) {
                        // Both heads have the same nation, yet two messages are expected: the
                        // warning is repeated for each head. The documents are listed all the
                        // same.
                        f.a.esegui("DELETE FROM XX_TAB_ACCISE_2 WHERE Cod_Naz = '004'");
                        f.daa(43, QDate(2024, 3, 13));
                    },
                    {41, 43},
                    2},
        CasoRicerca{"accisa zero esclusa", [](Prep& f) { f.p.Fl_Escluso_Acc_0 = true; }, {}},
        CasoRicerca{"accisa non zero con esclusione",
                    [](Prep& f) {
                        // Nation 001 has a rate other than zero. The base customer's nation has
                        // rate zero, which is why the case before, with the same option, finds
                        // nothing.
                        f.p.Fl_Escluso_Acc_0 = true;
                        f.a.esegui(f.a.archivi(), "UPDATE CA_ANAGRAFICHE SET Cod_naz = '001'");
                    },
                    {41}},
        CasoRicerca{"omaggi esclusi",
                    [](Prep& f) {
                        f.p.Fl_No_Acc_Omaggi = true;
                        f.a.esegui("UPDATE MG_MOVMAGR SET cod_tipoomag = 'OM'");
                    },
                    {}},
        CasoRicerca{"articolo senza categoria senza opzione",
                    [](Prep& f) { f.a.esegui("UPDATE MG_MOVMAGR SET cod_art = 'OLIO050'"); },
                    {}},
        CasoRicerca{"articolo senza categoria del gruppo scelto",
                    [](Prep& f) {
                        // Cat_Art admits articles without category, and Grp_Mer then narrows them
                        // to a group: OLIO050 passes with "OLI", fails with "VIN", and passes when
                        // no group is set.
                        f.p.Cat_Art = true;
                        f.p.Grp_Mer = "OLI";
                        f.a.esegui("UPDATE MG_MOVMAGR SET cod_art = 'OLIO050'");
                    },
                    {41}},
        CasoRicerca{"articolo senza categoria di altro gruppo",
                    [](Prep& f) {
                        f.p.Cat_Art = true;
                        f.p.Grp_Mer = "VIN";
                        f.a.esegui("UPDATE MG_MOVMAGR SET cod_art = 'OLIO050'");
                    },
                    {}},
        CasoRicerca{"articolo senza categoria, gruppo qualsiasi",
                    [](Prep& f) {
                        f.p.Cat_Art = true;
                        f.a.esegui("UPDATE MG_MOVMAGR SET cod_art = 'OLIO050'");
                    },
                    {41}}));

TEST_F(RicercaDocumentiAcciseTest, TabellaAcciseMancanteFermaLaScansione) {
    // A missing rate table ends in one warning and an empty list. cerca() also checks that errore
    // stays false, so the case does not count as a failed search.
    a.esegui("DROP TABLE XX_TAB_ACCISE_2");
    EXPECT_TRUE(cerca().empty());
    EXPECT_EQ(testi(),
              QStringList{"Attenzione, la tabella XX_TAB_ACCISE_2 non esiste. Da menu principale "
                          "lanciare <Tabella Accise Vini Tranquilli e Frizzanti>"});
}

TEST_F(RicercaDocumentiAcciseTest, NazioneNonLettaMostrataFinitaLaRicerca) {
    a.esegui(a.archivi(), "DROP TABLE CA_NAZIONI");
    EXPECT_TRUE(cerca().empty()); // no area: the head is passed over
    const QStringList t = testi();
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].contains(QStringLiteral("Leggi_CA_NAZIONI"))) << t[0].toStdString();
}

TEST(ControlloPeriodo, Casi) {
    // An empty date and one of eight zeros both count as missing and send the focus to TData.
    // Reversed dates send it to TDataF. Equal dates pass, as a period of one day.
    const struct {
        QString inizio;
        QString fine;
        std::optional<RifiutoPeriodo> atteso;
    } casi[] = {
        {"20240101", "20241231", std::nullopt},
        {"20240312", "20240312", std::nullopt},
        {"", "20241231", RifiutoPeriodo{"Il Periodo di ricerca e' obbligatorio", "TData"}},
        {"00000000", "20241231", RifiutoPeriodo{"Il Periodo di ricerca e' obbligatorio", "TData"}},
        {"20240101", "", RifiutoPeriodo{"Il Periodo di ricerca e' obbligatorio", "TData"}},
        {"20240313", "20240312",
         RifiutoPeriodo{"La Data Finale deve essere maggiore della data Iniziale", "TDataF"}},
    };
    for (const auto& c : casi) {
        const auto r = controllaPeriodo(c.inizio, c.fine);
        // Stops the test when one side has a refusal and the other has none, since the comparisons
        // below read both.
        ASSERT_EQ(r.has_value(), c.atteso.has_value()) << c.inizio.toStdString();
        if (r) {
            EXPECT_EQ(r->messaggio, c.atteso->messaggio);
            EXPECT_EQ(r->fuoco, c.atteso->fuoco);
        }
    }
}

} // namespace
