/*
 * Checks the wine article search from the inside out. The filter is first tried on hand-built
 * candidates, with no database behind it. Then come the column layout of the result list and the
 * checks on the cut codes. The last two tests run the whole search on a real table and follow what
 * it hands back to its caller: rows, code width, overlong codes or a failure. The search opens no
 * dialog itself, so showing a failure is a separate step for the caller.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteTools.h"

#include "hostdb/ValoriHost.h"
#include "wine/master/SelezioneArticoliVino.h"

namespace {

// Gives a candidate with its attributes filled in, so that a test changes just the one it is about
// and a rejection can be traced to that attribute.
ArticoloCandidato articolo(const QString& codice) {
    ArticoloCandidato a;
    a.codice = codice;
    a.gruppo = QStringLiteral("VIN");
    a.sottogruppo = QStringLiteral("SF");
    a.fornitore = QStringLiteral("F1");
    a.categoria = QStringLiteral("CAT");
    a.formato = QStringLiteral("0,75");
    return a;
}

TEST(FiltraArticoli, CodeMask) {
    SelezioniArticoliVino s;
    // The mask is padded to 25 characters and compared position by position, with a star accepting
    // anything. ABXY1Z passes because its fifth character is 1. ABXY has no fifth character, so
    // the fixed 1 rejects it, while 25 stars let the same short code through. Letter case counts.
    s.maschera = "AB**1" + QString(20, '*');
    EXPECT_TRUE(Filtra_Articoli(articolo("ABXY1Z"), s).tenuto);
    EXPECT_FALSE(Filtra_Articoli(articolo("ABXY2Z"), s).tenuto);
    EXPECT_FALSE(Filtra_Articoli(articolo("abXY1Z"), s).tenuto);
    EXPECT_FALSE(Filtra_Articoli(articolo("ABXY"), s).tenuto);
    s.maschera = QString(25, '*');
    EXPECT_TRUE(Filtra_Articoli(articolo("ABXY"), s).tenuto);
    s.maschera = "";
    EXPECT_TRUE(Filtra_Articoli(articolo("ABXY"), s).tenuto);
}

TEST(FiltraArticoli, OnlyWithoutFormat) {
    SelezioniArticoliVino s;
    s.senzaFormato = true;
    // A missing format, a zero and text that is not a number all count as being without format;
    // 0,75 is a real format and is dropped.
    const struct {
        std::optional<QString> formato;
        bool tenuto;
    } casi[] = {{QString("0"), true},
                {std::nullopt, true},
                {QString("abc"), true},
                {QString("0,75"), false}};
    for (const auto& c : casi) {
        ArticoloCandidato a = articolo("A");
        a.formato = c.formato;
        EXPECT_EQ(Filtra_Articoli(a, s).tenuto, c.tenuto)
            << c.formato.value_or("NULL").toStdString();
    }
}

TEST(FiltraArticoli, NullGroupFailsAnySelectionAndAnEmptyOnePassesAll) {
    SelezioniArticoliVino s;
    s.gruppo = "VIN";
    ArticoloCandidato a = articolo("A");
    // Null and an empty string differ here, as in an SQL comparison: the null group is rejected by
    // the selection and the empty one passes it.
    a.gruppo = std::nullopt;
    EXPECT_FALSE(Filtra_Articoli(a, s).tenuto);
    a.gruppo = QString();
    EXPECT_TRUE(Filtra_Articoli(a, s).tenuto);
    a.gruppo = QString("OLI");
    EXPECT_FALSE(Filtra_Articoli(a, s).tenuto);
}

TEST(FiltraArticoli, FormatSelection) {
    SelezioniArticoliVino s;
    s.formato = "0,75";
    ArticoloCandidato a = articolo("A");
    EXPECT_TRUE(Filtra_Articoli(a, s).tenuto);
    // A format of zero passes a selection of 0,75, whereas a null one does not.
    a.formato = QString("0");
    EXPECT_TRUE(Filtra_Articoli(a, s).tenuto);
    a.formato = QString("1");
    EXPECT_FALSE(Filtra_Articoli(a, s).tenuto);
    a.formato = std::nullopt;
    EXPECT_FALSE(Filtra_Articoli(a, s).tenuto);
    a.formato = QString("x");
    // Text that cannot be read as a number rejects the article and also raises formatoNonNumerico,
    // so the caller can tell this from a plain mismatch.
    const EsitoFiltro e = Filtra_Articoli(a, s);
    EXPECT_FALSE(e.tenuto);
    EXPECT_TRUE(e.formatoNonNumerico);
}

TEST(ListaArticoliVino, ColumnsAndHeading) {
    const MascheraLista m = Definisce_Maschera(10);
    EXPECT_EQ(m.Pos_Cat_Vino, 49);
    EXPECT_EQ(m.Pos_Formato, 62);
    EXPECT_EQ(m.intestazione,
              "|Articolo  |Descrizione Articolo               |Cat.Vino    |Formato|");
    // Pos_Cat_Vino and Pos_Formato count from 1 and mid() from 0, hence 48 for 49 and 61 for 62.
    // With a code of 10 the category starts after 1 + 10 + 1 + 35 + 1 = 48 characters.
    const QString linea = lineaArticolo({"A1", "Rosso", "NEWCAT", "0,75"}, 10);
    EXPECT_EQ(linea.mid(48, 12), "NEWCAT      ");
    EXPECT_EQ(linea.mid(61, 6), "0,75  ");
    // The description gives up what the code gains: 10 + 35 and 14 + 31 both make 45, so the
    // columns to the right stay where they are.
    EXPECT_EQ(Definisce_Maschera(14).Lung_Des_Art, 31);
    // Widths such as 7 and 25 are taken as typed; 0 and 26 fall back to 10.
    for (const auto& [testo, atteso] : std::initializer_list<std::pair<const char*, int>>{
             {"0", 10}, {"26", 10}, {"", 10}, {"25", 25}, {"7", 7}})
        EXPECT_EQ(larghezzaCodice(testo), atteso) << testo;
}

TEST(TagliArticoloVino, CutCodeChecks) {
    // indice tells which of the two fields is being left. One digit is padded, so 7 becomes 07,
    // and a code found in the second field alone moves to the first, as 0 and 07 become 07 there.
    // A refused code, such as 5, sends the focus back.
    const struct {
        int indice;
        const char* t0;
        const char* t1;
        const char* dopo0;
        const char* dopo1;
        bool percentuale;
        bool fuoco;
    } casi[] = {
        {0, "7", "", "07", "", true, false},    {0, "5", "", "", "", false, true},
        {1, "08", "08", "08", "", true, false}, {1, "", "8", "08", "", true, false},
        {0, "", "", "", "", false, false},      {0, "0", "07", "07", "", true, false},
    };
    for (const auto& c : casi) {
        const EsitoTagli e = controllaTaglio(c.indice, c.t0, c.t1);
        EXPECT_EQ(e.taglio0, c.dopo0) << c.t0 << "/" << c.t1;
        EXPECT_EQ(e.taglio1, c.dopo1) << c.t0 << "/" << c.t1;
        EXPECT_EQ(e.percentualeAperta, c.percentuale) << c.t0 << "/" << c.t1;
        EXPECT_EQ(e.fuocoIndietro, c.fuoco) << c.t0 << "/" << c.t1;
    }
    EXPECT_EQ(percentualeAnnata("85"), "85");
    for (const char* vuota : {"0", "100", "250", ""})
        EXPECT_EQ(percentualeAnnata(vuota), "") << vuota;
}

TEST(RicercaArticoliVino, WidensTheCodeColumnAndReportsLongCodes) {
    AmbienteTools a;
    // Clears the table first, so the row count below depends on the four articles inserted here.
    a.esegui("DELETE FROM MG_ARTBASE");
    a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, cod_grumerc) VALUES "
             "('A1', 'Uno', 'VIN'), ('ABCDEFGHIJKLMN', 'Lungo', 'VIN'), "
             "('ABCDEFGHIJKLMNOPQRSTUV', 'Troppo', 'VIN'), ('OLIO', 'Olio', 'OLI')");
    SelezioniArticoliVino s;
    s.gruppo = "VIN";
    const ContestoHost host{a.azienda,    a.archivi(), AmbienteTools::kAzienda,
                            a.nomeComune, QString(),   QString(),
                            a.dialoghi};
    // The starting width of 10 is too small for two of the codes. The result reports 22, the
    // length of the longest one. The code of 14 characters widens the column too but is not listed
    // among the long ones, and OLIO is left out by its group.
    const RisultatoRicerca r = ricercaArticoliVino(host, s, 10);
    ASSERT_EQ(r.righe.size(), 3);
    EXPECT_EQ(r.larghezzaCodice, 22);
    EXPECT_EQ(r.righe[0].codice, "A1");
    // Met before the restart that it causes, and again after it.
    EXPECT_EQ(r.codiciLunghi, QStringList({"ABCDEFGHIJKLMNOPQRSTUV", "ABCDEFGHIJKLMNOPQRSTUV"}));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST(RicercaArticoliVino, AFailedQueryComesBackForTheWindowToShow) {
    AmbienteTools a;
    a.esegui("DROP TABLE MG_ARTBASE");
    const ContestoHost host{a.azienda,    a.archivi(), AmbienteTools::kAzienda,
                            a.nomeComune, QString(),   QString(),
                            a.dialoghi};
    const RisultatoRicerca r = ricercaArticoliVino(host, SelezioniArticoliVino{}, 10);
    EXPECT_TRUE(r.righe.isEmpty());
    // An assertion that stops the test, because the failure is dereferenced below.
    ASSERT_TRUE(r.fallimento.has_value());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    riporta(host, *r.fallimento);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
        QStringLiteral("Si è verificato il seguente errore nella Sub Cmd_Ricerca")))
        << a.dialoghi.voci()[0].testo.toStdString();
}

} // namespace
