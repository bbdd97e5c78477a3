/*
 * Checks which text each numeric field code yields when a template is merged, from the database
 * rows up to the padded placeholder. Tests insert rows for movement 1, or an article or a party,
 * have LettureModelli read them, and hand the result to a RisolutoreCampi, which is then asked for
 * codes. mostrato shows the reports of a field and returns its value, and posto lays that value
 * into a width. Work mode, head and current row are state of the resolver, so they must be set
 * before a field is asked for. The last test does the same on the demo company.
 */
#include "core/Formattazione.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/DatiFrangitura.h"
#include "prints/templates/engine/CataloghiModelli.h"
#include "prints/templates/engine/FusioneRiga.h"
#include "prints/templates/engine/RisolutoreCampi.h"
#include "prints/templates/readers/LettureModelli.h"
#include "suitedb/SchemaSuite.h"
#include "support/AmbienteHost.h"
#include "support/AziendaDemoDiProva.h"
#include "support/SqlServerDiProva.h"

#include <memory>

namespace {

namespace ModCat = ModelliDocumento;
using StampeDocumenti::ValoreCampo;

// The field as the line merge takes it: what its reads could not do shown, then its value.
std::optional<ValoreCampo> mostrato(const StampeDocumenti::CampoFonte& campo, Dialoghi& dialoghi) {
    // The reports go to the dialogs before the value is returned, so tests can check dialoghi
    // right after the call. The result is empty for a code that names no field; callers that write
    // ->valore count on a value being there.
    mostraCampo(campo, dialoghi);
    return campo.valore;
}
// A field as the line merge takes it: what its reads could not do shown first.
using StampeDocumenti::mostraCampo;

// A company and its common archives with the rows each test inserts, and the resolver of a
// run in a given work mode over them.
class CataloghiModelliTest : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        ContestoSuite suite{azienda, dialoghi};
        // The resolver's density and origin lookups read these two tables, so they have to exist
        // even in tests that leave them empty. A nonzero esito stops the set-up.
        for (const char* tabella : {"XX_PAR_REGLUTEM", "XX_TAB_ORIGINE"})
            ASSERT_EQ(creaTabellaSuite(suite, *tabellaSuite(QLatin1String(tabella)),
                                       QStringLiteral("Crea"))
                          .esito,
                      0);
        // The cache is built over *host, so host comes first; the members are declared in the same
        // order and so destroyed in reverse, resolver before cache before host.
        host = std::make_unique<ContestoHost>(contesto(QStringLiteral("3")));
        cache = std::make_unique<CacheLetture>(*host);
    }

    // Replaces the resolver kept in r, so a reference returned by an earlier call, here or through
    // documento, is dangling afterwards. The cache stays the same for the whole test; what a
    // resolver remembers for its run starts afresh.
    ModCat::RisolutoreCampi& risolutore(const QString& tipoLavoro, ModCat::ParametriMvv mvv = {}) {
        r = std::make_unique<ModCat::RisolutoreCampi>(*cache, tipoLavoro, std::move(mvv));
        return *r;
    }

    // The value laid into its placeholder as the line merge does: automatic decimals, then
    // FormattaStringa.
    QString posto(const std::optional<ValoreCampo>& v, int larghezza) {
        // A code without a value fills its placeholder with spaces, so an absent field and a blank
        // one look alike here. Tests that must tell them apart look at the optional itself.
        if (!v)
            return QString(larghezza, u' ');
        QString valore = v->valore;
        qint16 tipo = v->tipo;
        qint16 decimali = v->decimali;
        // Type 2 with no decimals set takes as many as the text has, but at least two. "1,2345"
        // has 6 characters and its comma at index 1, so 6 - 1 - 1 = 4 decimals; "3" has no comma
        // and prints as 3,00.
        if (tipo == 2 && decimali == 0) {
            const qsizetype virgola = valore.indexOf(u',');
            decimali = virgola < 0
                           ? 2
                           : static_cast<qint16>(qMax<qsizetype>(2, valore.size() - virgola - 1));
        }
        return FormattaStringa(valore, tipo, static_cast<qint16>(larghezza), decimali, dialoghi);
    }

    // The head of movement 1 with its rows, read as a stock-document run does.
    ModCat::RisolutoreCampi& documento(ModCat::ParametriMvv mvv = {}) {
        // Every call reads the head and rows from the database again, so a test that changes a row
        // must call this again to see it. The rows inserted for movement 1 must be there
        // beforehand.
        auto& ris = risolutore(QStringLiteral("3"), std::move(mvv));
        std::vector<Fallimento> perse;
        const auto t = LettureModelli::leggiTestata(*cache, QStringLiteral("1"), perse);
        EXPECT_TRUE(t.trovato());
        EXPECT_TRUE(perse.empty());
        ris.impostaTestata(t.valore);
        ris.impostaRigheTestata(LettureModelli::righeMovimento(*host, QStringLiteral("1")).valore);
        return ris;
    }
    // Makes a row current; row fields such as 52 or 55 are read from it, so this precedes their
    // campo calls. A missing row is a test failure but does not stop the test.
    void riga(ModCat::RisolutoreCampi& ris, qint32 numero) { EXPECT_TRUE(ris.rigaBlocco(numero)); }

    // Inserts the head of movement 1. One placeholder is added per value, so valori must match
    // colonne in number and order: two columns with two values give "VALUES (1, ?, ?)", and no
    // columns give "VALUES (1)".
    void testata(const QString& colonne = QString(), const Parametri& valori = {}) {
        esegui(azienda,
               QStringLiteral("INSERT INTO MG_MOVMAGT (prg_movimento") +
                   (colonne.isEmpty() ? QString() : QStringLiteral(", ") + colonne) +
                   QStringLiteral(") VALUES (1") +
                   QString(QStringLiteral(", ?")).repeated(valori.size()) + u')',
               valori);
    }
    void rigaMovimento(qint32 numero, const QString& colonne = QString(),
                       const Parametri& valori = {}) {
        // The row number fills the first placeholder, so it has to stand ahead of the caller's
        // values.
        Parametri tutti{numero};
        tutti.append(valori);
        esegui(azienda,
               QStringLiteral("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga") +
                   (colonne.isEmpty() ? QString() : QStringLiteral(", ") + colonne) +
                   QStringLiteral(") VALUES (1, ?") +
                   QString(QStringLiteral(", ?")).repeated(valori.size()) + u')',
               tutti);
    }
    // Parties live in the common archive, not in the company's own, hence the other connection. A
    // null piva is stored as NULL.
    void parte(const QString& codice, const QString& nome, const QVariant& piva) {
        esegui(
            comune,
            QStringLiteral(
                "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva) VALUES (?, ?, ?)"),
            {codice, nome, piva});
    }

    std::unique_ptr<ContestoHost> host;
    std::unique_ptr<CacheLetture> cache;
    std::unique_ptr<ModCat::RisolutoreCampi> r;
};

TEST_F(CataloghiModelliTest, CampiDellArticolo) {
    esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, qta_massa_unit_kg, "
                    "val_costo_std, val_campo_libero7, val_campo_libero8, flg_gest_lotti, "
                    "flg_gest_matr, dat_obsoleto, dat_campo_libero12, dat_campo_libero13, "
                    "des_campo_libero3, des_campo_libero4, des_campo_libero5, qta_pes_lordo_kg) "
                    "VALUES ('A1', 'VINO', NULL, 1234.5, 1.2345, 3, NULL, '1', '2007-03-05', "
                    "'2024-03-15 10:20:30', '2024-03-15 00:00:00', 'L3', 'L4', 'L5', 0.75)");
    const auto letto = LettureModelli::Leggi_MG_ARTBASE_OPEN(*host, "A1");
    ASSERT_TRUE(letto.trovato());
    auto& ris = risolutore("1");
    ris.impostaArticolo(letto.valore);
    // NULL is treated by kind of field: the mass in 12 prints 0,000, the flag in 13 prints No, and
    // the codes 28, 51 and 105 stay blank. Codes 24 and 40, 25 and 42, 26 and 41 are pairs that
    // give the same column. In 50 a midnight time is left out, while 49 keeps 10:20:30 where the
    // column stores it.
    const struct {
        int codice;
        int larghezza;
        const char* atteso;
    } casi[] = {
        {1, 4, "A1  "},
        {12, 8, "   0,000"},
        {15, 8, "   0,750"},
        {22, 9, " 1.234,50"},
        {44, 6, "1,2345"},
        {45, 6, "  3,00"},
        {13, 2, "No"},
        {14, 2, "Si"},
        {21, 10, "05/03/2007"},
        // A date column of SQL Server keeps no time.
        {49, 19, SqlServerDiProva::attivo() ? "15/03/2024         " : "15/03/2024 10:20:30"},
        {50, 12, "15/03/2024  "},
        {24, 2, "L3"},
        {40, 2, "L3"},
        {25, 2, "L5"},
        {42, 2, "L5"},
        {26, 2, "L4"},
        {41, 2, "L4"},
        {28, 3, "   "},
        {51, 3, "   "},
        {105, 3, "   "},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(posto(mostrato(ris.campo(caso.codice), dialoghi), caso.larghezza), caso.atteso)
            << caso.codice;
    // Empty or NULL columns must not raise a message either.
    EXPECT_TRUE(dialoghi.testi().isEmpty());
}

// A VAT number of eleven zeros prints as blank, both for the parties of the document and for the
// company's own party "001" in 305. Ten zeros are an ordinary value and print unchanged.
TEST_F(CataloghiModelliTest, PartiteIvaDiUndiciZeriEPartiDelDocumento) {
    parte("000123", "ROSSI & C. SRL", "00000000000");
    parte("001", "CANTINA DEMO", "00000000000");
    parte("000200", "DIECI ZERI", "0000000000");
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET val_campo_libero8 = 2.5, "
                   "dat_campo_libero12 = '2006-12-31' WHERE cod_anagra = '000123'");
    // The same party code goes into both head columns and, below, into the carrier's, so 127, 137
    // and 203 all give the same name.
    testata("cod_clifor_c, cod_anagra_div", {"000123", "000123"});
    esegui(azienda, "INSERT INTO VN_DOCUMENTO (prg_movimento, cod_vettore_1) VALUES (1, '000123')");
    auto& ris = documento();
    const struct {
        int codice;
        int larghezza;
        const char* atteso;
    } casi[] = {
        {132, 11, "           "}, {142, 11, "           "},    {205, 11, "           "},
        {305, 11, "           "}, {203, 14, "ROSSI & C. SRL"}, {303, 12, "CANTINA DEMO"},
        {127, 5, "ROSSI"},        {137, 5, "ROSSI"},           {227, 6, "  0,00"},
        {228, 6, "  2,50"},       {232, 10, "31/12/2006"},     {236, 3, "   "},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(posto(mostrato(ris.campo(caso.codice), dialoghi), caso.larghezza), caso.atteso)
            << caso.codice;

    esegui(azienda, "UPDATE MG_MOVMAGT SET cod_clifor_c = '000200'");
    // A new resolver is needed to see the updated code. From here on ris refers to a destroyed
    // object and must not be used.
    auto& dieci = documento();
    EXPECT_EQ(posto(mostrato(dieci.campo(205), dialoghi), 10), "0000000000");
}

// In work mode "2" there is no document: the party being printed is set directly, and the codes
// that a document would fill from different parties all give this one.
TEST_F(CataloghiModelliTest, InAnagraficheIlCatalogoServeLaParteStampata) {
    parte("000123", "ROSSI", "01234567890");
    const auto letta = LettureModelli::leggiAnagrafica(*cache, "000123");
    ASSERT_TRUE(letta.trovato());
    auto& ris = risolutore("2");
    ris.impostaAnagrafica(letta.valore);
    for (int codice : {127, 137, 203})
        EXPECT_EQ(mostrato(ris.campo(codice), dialoghi)->valore, "ROSSI") << codice;
    EXPECT_EQ(mostrato(ris.campo(142), dialoghi)->valore, "01234567890");
    // The party just set does not spread to 303 or 146, which stay blank.
    EXPECT_EQ(posto(mostrato(ris.campo(303), dialoghi), 5), "     ");
    EXPECT_EQ(posto(mostrato(ris.campo(146), dialoghi), 5), "     ");
}

// Each case is a head of its own with just the columns its code needs. The series in 103 is
// trimmed and gets a slash, or is blank if it has no text. 117 joins its two columns to D1 and is
// blank if one is NULL. 118 keeps the code and dash even when the type is not on file.
TEST_F(CataloghiModelliTest, CampiDellaTestata) {
    // Code 149 is the total less the taxable amount: 122 - 100 = 22,00. For 10.1 - 10 binary
    // arithmetic gives slightly less than 0.1, and the field must still print 0,10. With a NULL
    // total it gives 0,00, not -100.
    const struct {
        const char* colonne;
        Parametri valori;
        int codice;
        int larghezza;
        const char* atteso;
    } casi[] = {
        {"sig_serie_doc", {" A "}, 103, 4, "/A  "},
        {"sig_serie_doc", {"   "}, 103, 4, "    "},
        {"sig_serie_doc", {QVariant()}, 103, 4, "    "},
        {"cod_clifor_c", {"000123"}, 112, 3, "   "},
        {"ind_sede_div, cdn_sede_div", {"D", 1}, 117, 3, "D1 "},
        {"ind_sede_div, cdn_sede_div", {"D", QVariant()}, 117, 3, "   "},
        {"cod_tipodoc", {"BOLLA"}, 118, 11, "BOLLA-Bolla"},
        {"cod_tipodoc", {"XYZ"}, 118, 5, "XYZ- "},
        {"val_tot_doc_fatt, val_tot_imp_fatt", {122, 100}, 149, 6, " 22,00"},
        {"val_tot_doc_fatt, val_tot_imp_fatt", {10.1, 10}, 149, 6, "  0,10"},
        {"val_tot_doc_fatt, val_tot_imp_fatt", {QVariant(), 100}, 147, 6, "  0,00"},
        {"val_tot_doc_fatt, val_tot_imp_fatt", {QVariant(), 100}, 149, 6, "  0,00"},
        {"Des_Num_Doc", {"  123"}, 104, 5, "123  "},
        {"Dat_Doc", {"2008-01-07"}, 105, 10, "07/01/2008"},
        {"cod_testo", {"T1"}, 100, 8, "TESTO 1 "},
        {"cod_testo", {"T2"}, 100, 3, "   "},
        {"cod_testo", {QVariant()}, 100, 3, "   "},
        {"cod_clifor_c", {"000123"}, 115, 3, "   "},
        {"cod_clifor_c", {"000123"}, 156, 3, "   "},
    };
    esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('BOLLA', 'Bolla')");
    esegui(azienda, "INSERT INTO MG_MOVMAGT_TESTI (Cod_Testo, txt_testo) VALUES ('T1', 'TESTO 1'), "
                    "('T2', NULL)");
    for (const auto& caso : casi) {
        // The next head is movement 1 again, so the previous one has to go first.
        esegui(azienda, "DELETE FROM MG_MOVMAGT");
        testata(QLatin1String(caso.colonne), caso.valori);
        auto& ris = documento();
        EXPECT_EQ(posto(mostrato(ris.campo(caso.codice), dialoghi), caso.larghezza), caso.atteso)
            << caso.codice << " " << caso.colonne;
    }
    EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join("|").toStdString();
}

// Compares the sales document's reader, asked by selector, with the fields printed from it. Codes
// 156 to 161 correspond to selectors 2 to 7, and 115 gives selector 1.
TEST_F(CataloghiModelliTest, DatiDiTrasportoDelDocumentoDiVendita) {
    testata();
    esegui(azienda, "INSERT INTO VN_DOCUMENTO (prg_movimento, cod_vettore_1, qta_peso_lordo_kg, "
                    "qta_peso_netto_kg, num_tot_colli, des_asp_beni_lib, dat_iniz_trasp, "
                    "des_ora_iniz_trasp) VALUES (1, ' V01 ', NULL, 0, 12, 'CARTONI', "
                    "'2024-03-15', '00:00')");
    const auto letto = LettureModelli::Leggi_VN_DOCUMENTO(*host, "1");
    ASSERT_TRUE(letto.trovato());
    // A NULL weight gives an empty text and a zero one gives "0"; the carrier code is trimmed, and
    // the time 00:00 counts as no time. Selector 8, past the last, gives an empty text.
    const char* attesi[] = {"V01", "", "0", "12", "CARTONI", "15/03/2024", ""};
    for (qint16 selettore = 1; selettore <= 7; ++selettore)
        EXPECT_EQ(letto.valore.valore(selettore), attesi[selettore - 1]) << selettore;
    EXPECT_EQ(letto.valore.valore(8), "");

    auto& ris = documento();
    // Kind 1: a longer value keeps its last characters.
    const char* posti[] = {"    ", "    ", "  12", "TONI", "15/03/2024", "    "};
    // 160 gets ten places so that the whole date fits; the others get four.
    for (int codice = 156; codice <= 161; ++codice)
        EXPECT_EQ(posto(mostrato(ris.campo(codice), dialoghi), codice == 160 ? 10 : 4),
                  posti[codice - 156])
            << codice;
    EXPECT_EQ(mostrato(ris.campo(115), dialoghi)->valore, "V01");

    esegui(azienda, "UPDATE VN_DOCUMENTO SET des_ora_iniz_trasp = '08:30'");
    // The time is read with the head, so the update shows through a newly read document.
    EXPECT_EQ(mostrato(documento().campo(161), dialoghi)->valore, "08:30");
    EXPECT_EQ(LettureModelli::Leggi_VN_DOCUMENTO(*host, "2").esito, Esito::kNonTrovato);
}

// Fixes how zero, NULL and a missing article print in row fields. In 55 a quantity of 0 is blank
// but a NULL one prints 0,00, and 0.00005 must come out in plain digits, not with an exponent.
TEST_F(CataloghiModelliTest, CampiDellaRigaConLaRegolaDelloZero) {
    esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, qta_pes_lordo_kg, qta_pes_netto_kg, "
                    "cod_nomen_comb, des_campo_libero19) VALUES ('P12', 1.2, 0, ' 22042111 ', "
                    "'2,5')");
    testata();
    const QString descrizione = QString(30, u'A') + QString(15, u'B');
    // Weights multiply by quantity: 10 x 1,2 = 12,00 in 68, while quantity 0 prints the unit
    // weight 1,20. The zero net weight leaves 69 blank. 67 takes its factor from
    // des_campo_libero19: 4 x 2,5 = 10,00. With no article code, 66, 67, 68 and 71 are blank but
    // 72 still prints 0,00.
    const struct {
        QVariant quantita;
        QVariant articolo;
        int codice;
        int larghezza;
        const char* atteso;
    } casi[] = {
        {0, "P12", 55, 5, "     "},
        {0.5, "P12", 55, 5, " 0,50"},
        {QVariant(), "P12", 55, 5, " 0,00"},
        {0.00005, "P12", 55, 7, "0,00005"},
        {0, "P12", 68, 5, " 1,20"},
        {10, "P12", 68, 5, "12,00"},
        {10, "P12", 69, 5, "     "},
        {4, "P12", 67, 5, "10,00"},
        {4, "P12", 71, 8, "22042111"},
        {4, QVariant(), 66, 3, "   "},
        {4, QVariant(), 67, 3, "   "},
        {4, QVariant(), 68, 3, "   "},
        {4, QVariant(), 71, 3, "   "},
        {4, QVariant(), 72, 4, "0,00"},
        {4, "P12", 73, 3, "   "},
        {4, "P12", 98, 3, "   "},
    };
    for (const auto& caso : casi) {
        // Each case inserts row 1 anew, so the old one is deleted; documento then has to read the
        // rows again.
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        rigaMovimento(1, "Qta_Merce, Cod_Art, Des_articolo_riga, num_colli",
                      {caso.quantita, caso.articolo, descrizione, 3});
        auto& ris = documento();
        riga(ris, 1);
        EXPECT_EQ(posto(mostrato(ris.campo(caso.codice), dialoghi), caso.larghezza), caso.atteso)
            << caso.codice << " " << caso.quantita.toString().toStdString();
    }
    EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join("|").toStdString();
}

// An article code that is not on file still prints a weight of 0,00, with one message. That
// message is the field's own error, and there is no separate one for the failed search.
TEST_F(CataloghiModelliTest, PesoDiUnArticoloMancanteSegnalatoUnaVolta) {
    testata();
    rigaMovimento(1, "Cod_Art, Qta_Merce", {"NESSUNO", 4});
    auto& ris = documento();
    riga(ris, 1);
    EXPECT_EQ(posto(mostrato(ris.campo(68), dialoghi), 4), "0,00");
    // Fatal, because first() below needs a non-empty list.
    ASSERT_EQ(dialoghi.testi().size(), 1);
    EXPECT_EQ(dialoghi.testi().first(),
              QStringLiteral("Si è verificato un errore sul campo 68 della Sub "
                             "Select_da_MOVMAGR.L'elaboraz.ne riprende dal campo successivo:") +
                  kACapo + QStringLiteral("13-Tipo non corrispondente"));
}

TEST_F(CataloghiModelliTest, LettureFalliteMostrateNelLoroOrdinePrimaDellErroreDelCampo) {
    testata();
    rigaMovimento(1, "Cod_Art, Qta_Merce", {"P12", 4});
    auto& ris = documento();
    riga(ris, 1);
    // The tables are dropped after the document and its row have been read, so the failures arise
    // when a field is asked for and not while loading.
    esegui(azienda, "DROP TABLE MG_ARTBASE");
    esegui(azienda, "DROP TABLE XX_TAB_ORIGINE");
    // The cases share one resolver and their order matters: the second tries the origins and
    // fails, and the third relies on that. The article is tried again each time, so its failure is
    // reported in every case.
    const struct {
        int codice;
        QStringList routine; // of the failures, then the field error's catalogue
    } casi[] = {
        {68, {"Leggi_MG_ArtBase", "Select_da_MOVMAGR"}},
        {180, {"Leggi_MG_ArtBase", "Leggi_XX_TAB_ORIGINE", "Leggi_XX_TAB_ORIGINE"}},
        // The origins that could not be read are not read again in the run.
        {180, {"Leggi_MG_ArtBase"}},
    };
    for (const auto& caso : casi) {
        // Cleared per case, so that the count and the positions below belong to this field alone.
        dialoghi.svuota();
        mostrato(ris.campo(caso.codice), dialoghi);
        const QStringList testi = dialoghi.testi();
        ASSERT_EQ(testi.size(), caso.routine.size()) << testi.join("|").toStdString();
        for (qsizetype i = 0; i < testi.size(); ++i)
            EXPECT_TRUE(testi[i].contains(caso.routine[i])) << testi[i].toStdString();
    }
}

// Covers the article description split over two fields and the codes taken from the run's
// ParametriMvv.
TEST_F(CataloghiModelliTest, DescrizioneDivisaECodiciDelDocumentoDiAccompagnamento) {
    testata();
    rigaMovimento(1, "Des_articolo_riga", {QString(30, u'A') + QString(15, u'B')});
    ModCat::ParametriMvv mvv;
    // The text is cut into slots of ten characters: "3" fills the first, "A" the second, "12" the
    // third, and "ICQRF" starts at the 31st. Codes 401, 403 and 404 return slots one, three and
    // four without their padding.
    mvv.testi[0] = QStringLiteral("3         A         12        ICQRF");
    mvv.lunRiga1Articolo = 30;
    auto& ris = documento(mvv);
    riga(ris, 1);
    EXPECT_EQ(mostrato(ris.campo(54), dialoghi)->valore, QString(30, u'A'));
    EXPECT_EQ(mostrato(ris.campo(70), dialoghi)->valore, QString(15, u'B'));
    // Codes 78 to 80 are a second set of numbers for 401 to 403, as 78 + 323 = 401.
    for (int codice = 78; codice <= 80; ++codice)
        EXPECT_EQ(mostrato(ris.campo(codice), dialoghi)->valore,
                  mostrato(ris.campo(codice + 323), dialoghi)->valore)
            << codice;
    EXPECT_EQ(mostrato(ris.campo(401), dialoghi)->valore, "3");
    EXPECT_EQ(mostrato(ris.campo(403), dialoghi)->valore, "12");
    EXPECT_EQ(mostrato(ris.campo(404), dialoghi)->valore, "ICQRF");

    // With a length of 0 the 45 characters are not cut at 30: all stay in 54 and 70 is empty. The
    // parameters were passed by value, so the change needs a new resolver.
    mvv.lunRiga1Articolo = 0;
    auto& cinquanta = documento(mvv);
    riga(cinquanta, 1);
    EXPECT_EQ(mostrato(cinquanta.campo(54), dialoghi)->valore.size(), 45);
    EXPECT_EQ(mostrato(cinquanta.campo(70), dialoghi)->valore, "");
}

// Asks the catalogue function directly, with no document or database rows. A code whose text is
// empty gives an empty value, and so does 416, which the resolver itself treats as naming no
// field.
TEST_F(CataloghiModelliTest, CodiciDelDocumentoDiAccompagnamento) {
    ModCat::ParametriMvv mvv;
    // 406 takes the first 60 characters and 407 the rest without the leading spaces. In the next
    // text the cut comes after 128: 409 gets the X's and 410 what follows.
    mvv.testi[1] = QString(60, u'U') + QStringLiteral("  VIA ROMA 1");
    mvv.testi[2] = QString(128, u'X') + QStringLiteral("SECONDA");
    const struct {
        int codice;
        QString atteso;
    } casi[] = {
        {401, ""},           {405, ""}, {406, QString(60, u'U')},
        {407, "VIA ROMA 1"}, {408, ""}, {409, QString(128, u'X')},
        {410, "SECONDA"},    {415, ""}, {416, ""},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(ModCat::Select_da_PARMVV(mvv, caso.codice).valore, caso.atteso) << caso.codice;
}

TEST_F(CataloghiModelliTest, DatiDiFrangitura) {
    // Each article carries an origin code in des_campo_libero19, which is looked up in
    // XX_TAB_ORIGINE. The two origins differ in Fl_Bio: with "1" field 180 adds the organic
    // wording, with "2" it does not.
    esegui(azienda,
           "INSERT INTO MG_ARTBASE (Cod_Art, des_campo_libero19) VALUES ('OLIVE', 'BIO1'), "
           "('OLIVE2', 'CONV')");
    esegui(azienda, "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori, Tp_Lav, Fl_Bio) "
                    "VALUES ('BIO1', '1', '1', 'BIO', '1', '1'), ('CONV', '1', '1', 'CONV', '1', "
                    "'2')");
    DatiFrangitura d;
    d.olio = QStringLiteral("1234,5");
    d.temperature = {QStringLiteral("9,5"), QStringLiteral("25"), QString(), QString()};
    d.dataMolitura = QDate(2023, 11, 15);
    d.oraMolitura = QTime(9, 30);
    d.olioInCarico = QStringLiteral("    0");
    // componi packs the pressing data into two texts, stored in the row's first two free columns;
    // the fields below are unpacked from those.
    const TestiFrangitura t = d.componi();
    testata();
    rigaMovimento(1, "Cod_Art, Qta_Merce, des_campo_libero1, des_campo_libero2",
                  {"OLIVE", 1000, t.primo, t.secondo});
    rigaMovimento(2, "Cod_Art, Qta_Merce, des_campo_libero1", {"OLIVE2", 1000, QVariant()});
    auto& ris = documento();
    riga(ris, 1);
    // 182 turns the oil's weight into litres with the default density: 1234,5 / 0,916 = 1347,71.
    // 189 is the highest of the temperatures entered, here 25 against 9,5.
    const struct {
        int codice;
        int larghezza;
        const char* atteso;
    } casi[] = {
        {181, 7, "1234,50"},
        {182, 7, "1347,71"},
        {189, 5, "25,00"},
        {196, 2, "Si"},
        {180, 56, "Prima spremitura a Freddo. Olio Biologico/in Conversione"},
        {179, 5, "09:30"},
        {195, 10, "15/11/2023"},
        {190, 4, "0,00"},
        {200, 7, "1234,50"},
        {201, 3, "   "},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(posto(mostrato(ris.campo(caso.codice), dialoghi), caso.larghezza), caso.atteso)
            << caso.codice;

    // Moving the same resolver to a row without pressing data must not leave values of row 1
    // behind: 195 goes from 15/11/2023 to blank, and the quantities go back to 0,00.
    riga(ris, 2);
    const struct {
        int codice;
        int larghezza;
        const char* atteso;
    } senzaDati[] = {
        {180, 27, "Prima spremitura a Freddo. "},
        {179, 3, "   "},
        {195, 3, "   "},
        {181, 4, "0,00"},
        {189, 4, "0,00"},
        {196, 2, "  "},
    };
    for (const auto& caso : senzaDati)
        EXPECT_EQ(posto(mostrato(ris.campo(caso.codice), dialoghi), caso.larghezza), caso.atteso)
            << caso.codice;
    EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join("|").toStdString();
}

// Compared as text, "9,5" would beat "25" and "8" would beat "30,5"; compared as numbers, 25 and
// 30,5 win. The winner keeps its text as entered, and four empty entries give "0".
TEST_F(CataloghiModelliTest, TemperaturaMassimaConfrontataComeNumero) {
    testata();
    const struct {
        std::array<const char*, 4> temperature;
        const char* massima;
    } casi[] = {
        {{"9,5", "25", "", ""}, "25"},
        {{"25", "27", "", ""}, "27"},
        {{"", "", "", ""}, "0"},
        {{"30,5", "8", "30,25", "1"}, "30,5"},
    };
    qint32 numero = 0;
    for (const auto& caso : casi) {
        DatiFrangitura d;
        for (int i = 0; i < 4; ++i)
            d.temperature[static_cast<size_t>(i)] = QLatin1String(caso.temperature[i]);
        // Rows pile up under movement 1, each case with its own number, and documento reads them
        // all again before the case's row is chosen.
        rigaMovimento(++numero, "des_campo_libero1", {d.componi().primo});
        auto& ris = documento();
        riga(ris, numero);
        EXPECT_EQ(mostrato(ris.campo(189), dialoghi)->valore, caso.massima) << numero;
    }
}

// The yield in 183 is oil over load as a percentage: 150 / 1000 gives 15. A load of 0 is a field
// error, whereas a NULL load gives an empty value with no message. Litres without an oil weight
// are an error too.
TEST_F(CataloghiModelliTest, RendimentoDataELitriDaFrangitura) {
    testata();
    const struct {
        const char* olio;
        QVariant carico;
        // Both forms of the date are accepted: 1511230930 is 15/11/23 at 09:30, and 15/11/2023 is
        // taken as written. 310223 is not a day of the calendar, so 195 is empty and no message is
        // shown.
        const char* dataOra; // positions 56-65
        int codice;
        const char* valore;
        bool errore;
    } casi[] = {
        {"150", 1000, "", 183, "15", false},
        {"150", 0, "", 183, "", true},
        {"150", QVariant(), "", 183, "", false},
        {"", 1000, "", 182, "", true},
        {"", 1000, "1511230930", 195, "15/11/2023", false},
        {"", 1000, "3102230930", 195, "", false},
        {"", 1000, "15/11/2023", 195, "15/11/2023", false},
        {"", 1000, "", 195, "", false},
    };
    qint32 numero = 0;
    for (const auto& caso : casi) {
        // Padding the oil to 55 characters puts the date at position 56, where the catalogue looks
        // for it.
        const QString primo =
            QString(QLatin1String(caso.olio)).leftJustified(55, u' ') + QLatin1String(caso.dataOra);
        rigaMovimento(++numero, "Qta_Merce, des_campo_libero1", {caso.carico, primo});
        auto& ris = documento();
        riga(ris, numero);
        // Cleared after the document is read, so the count below covers this one field.
        dialoghi.svuota();
        EXPECT_EQ(mostrato(ris.campo(caso.codice), dialoghi)->valore, caso.valore) << numero;
        EXPECT_EQ(dialoghi.testi().size(), caso.errore ? 1 : 0) << numero;
        if (caso.errore) {
            EXPECT_TRUE(dialoghi.testi().first().startsWith(
                QStringLiteral("Si è verificato un errore sul campo %1 della Sub "
                               "Select_da_FRANGITURA.L'elaboraz.ne riprende dal campo "
                               "successivo:")
                    .arg(caso.codice)));
        }
    }
}

// With no record "009" the default density applies; once the record is there, a new run uses its
// value.
TEST_F(CataloghiModelliTest, DensitaDalRecordDelleOliveLettaNellaCorsa) {
    DatiFrangitura d;
    d.olio = QStringLiteral("1234,5");
    testata();
    rigaMovimento(1, "des_campo_libero1", {d.componi().primo});
    auto& predefinita = documento();
    riga(predefinita, 1);
    EXPECT_EQ(posto(mostrato(predefinita.campo(182), dialoghi), 7), "1347,71");

    // The density follows the first ten characters of campo_04: 0,900 here, so 1234,5 / 0,900 =
    // 1371,67 litres.
    esegui(azienda, "INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_04) VALUES ('009', "
                    "'00/00/00000,900')");
    // A run keeps the density it started with in its resolver, so the record is picked up by a new
    // one.
    auto& registrata = documento();
    riga(registrata, 1);
    EXPECT_EQ(mostrato(registrata.campo(182), dialoghi)->valore, "1371,67");
    EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join("|").toStdString();
}

// Separates a row that is found but empty from one that is not there: the NULL text is kTrovato
// with an empty value, an unknown code is kNonTrovato.
TEST_F(CataloghiModelliTest, LettoriDelleRigheEDeiTesti) {
    esegui(azienda, "INSERT INTO MG_MOVMAGT_TESTI (Cod_Testo, txt_testo) VALUES ('T2', NULL)");
    const auto testo = LettureModelli::Leggi_MG_MOVMAGT_TESTI(*host, "T2");
    EXPECT_EQ(testo.esito, Esito::kTrovato);
    EXPECT_EQ(testo.valore, "");
    EXPECT_EQ(LettureModelli::Leggi_MG_MOVMAGT_TESTI(*host, "T9").esito, Esito::kNonTrovato);
    EXPECT_EQ(LettureModelli::Leggi_MG_ARTBASE_OPEN(*host, "NESSUNO").esito, Esito::kNonTrovato);

    testata();
    rigaMovimento(1, "Cod_Art, Qta_Merce", {"A", 2});
    rigaMovimento(3, "Cod_Art, Qta_Merce", {"B", 4});
    const auto righe = LettureModelli::righeMovimento(*host, "1");
    ASSERT_EQ(righe.valore.size(), 2);
    // Index 1 is the second row read, which has number 3: positions in the list are not row
    // numbers.
    EXPECT_EQ(ModCat::testoColonna(righe.valore[1][ModCat::ColRiga::Cod_Art]), "B");

    auto& ris = documento();
    // There is no row 2, and no row has been chosen before, so 52 is blank. rigaBlocco takes the
    // row's number, not its position, so 3 is found next.
    EXPECT_FALSE(ris.rigaBlocco(2));
    EXPECT_EQ(posto(mostrato(ris.campo(52), dialoghi), 3), "   ");
    EXPECT_TRUE(ris.rigaBlocco(3));
    EXPECT_EQ(mostrato(ris.campoRiga(52), dialoghi)->valore, "B");
    EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join("|").toStdString();
}

// Guards the number of database reads: a template may name the same field many times, and that
// must not cost a query per placeholder.
TEST_F(CataloghiModelliTest, ArticoloEPartiLettiUnaVoltaNonPerSegnaposto) {
    parte("000123", "ROSSI", "01234567890");
    esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um) VALUES ('A', 'VINO', "
                    "'BT')");
    esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('DDV', 'DDT')");
    esegui(azienda, "INSERT INTO MG_MOVMAGT_TESTI (Cod_Testo, txt_testo) VALUES ('T1', 'TESTO')");
    esegui(azienda, "INSERT INTO VN_DOCUMENTO (prg_movimento, num_tot_colli) VALUES (1, 3)");
    esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, des_campo_libero2) VALUES "
                    "('000123', 'C', 'NOTA CLIENTE')");
    testata("cod_clifor_c, cod_tipodoc, cod_testo", {"000123", "DDV", "T1"});
    rigaMovimento(1, "Cod_Art", {"A"});
    auto& ris = documento();
    riga(ris, 1);
    // Taken after the head and row are loaded, so those statements are not counted.
    const quint64 azienda0 = azienda.istruzioniEseguite();
    const quint64 comune0 = comune.istruzioniEseguite();
    for (int volta = 0; volta < 3; ++volta)
        for (int codice : {1, 2, 3, 126, 201, 203, 205, 212, 213, 214})
            mostrato(ris.campo(codice), dialoghi);
    // The article and the customer's row, once each.
    EXPECT_EQ(azienda.istruzioniEseguite() - azienda0, 2u);
    EXPECT_EQ(mostrato(ris.campo(126), dialoghi)->valore, "NOTA CLIENTE");
    EXPECT_EQ(comune.istruzioniEseguite() - comune0, 1u);
    // The head's text, type and sales footer came with the head.
    const quint64 azienda1 = azienda.istruzioniEseguite();
    for (int volta = 0; volta < 3; ++volta)
        for (int codice : {100, 104, 115, 118, 149, 156, 157, 158, 159, 160, 161})
            mostrato(ris.campo(codice), dialoghi);
    // These 33 requests must cost no statement at all, not even a first one.
    EXPECT_EQ(azienda.istruzioniEseguite(), azienda1);
    EXPECT_EQ(mostrato(ris.campo(2), dialoghi)->valore, "VINO");
    EXPECT_EQ(mostrato(ris.campo(203), dialoghi)->valore, "ROSSI");
    EXPECT_EQ(mostrato(ris.campo(100), dialoghi)->valore, "TESTO");
    EXPECT_EQ(mostrato(ris.campo(118), dialoghi)->valore, "DDV-DDT");
    EXPECT_EQ(mostrato(ris.campo(158), dialoghi)->valore, "3");
}

// A code with no rule gives no value, which is not the same as an empty text. posto would print
// spaces for both, so has_value is checked directly.
TEST_F(CataloghiModelliTest, CodiciSenzaRegolaNonNominanoCampi) {
    testata();
    auto& ris = documento();
    for (int codice : {0, 98, 351, 400, 416, 998, 1000})
        EXPECT_FALSE(mostrato(ris.campo(codice), dialoghi).has_value()) << codice;
    // In a work mode the resolver does not serve, even code 1, which gives the article code in
    // mode "1", names no field.
    EXPECT_FALSE(mostrato(risolutore("9").campo(1), dialoghi).has_value());
}

// The demo company as run.sh builds it: its DDV of 20/04/2026 prints its carrier and
// transport data.
using CataloghiModelliDemo = AziendaDemoDiProva;

TEST_F(CataloghiModelliDemo, IlDdtDiVenditaHaVettoreEDatiDiTrasporto) {
    // The demo company does not come from CataloghiModelliTest, so cache and resolver are built
    // here by hand, in the same order as documento does: head, then rows, then the current row.
    CacheLetture cache(contestoHost(QStringLiteral("3")));
    std::vector<Fallimento> perse;
    const auto testata = LettureModelli::leggiTestata(cache, QStringLiteral("4"), perse);
    ASSERT_TRUE(testata.trovato());
    EXPECT_TRUE(perse.empty());
    ModCat::RisolutoreCampi ris(cache, QStringLiteral("3"), {});
    ris.impostaTestata(testata.valore);
    ris.impostaRigheTestata(
        LettureModelli::righeMovimento(cache.contesto(), QStringLiteral("4")).valore);
    ASSERT_TRUE(ris.rigaBlocco(1));
    // The values are compared as the resolver gives them, without posto, so 262,5 keeps its single
    // decimal and has no padding.
    const struct {
        int codice;
        const char* valore;
    } casi[] = {
        {105, "20/04/2026"},
        {118, "DDV-DDT di vendita"},
        {203, "Enoteca Langhe S.n.c."},
        {137, "Trasporti Roero S.n.c."},
        {146, "CN 123 AB"},
        {156, "262,5"},
        {157, "180"},
        {158, "30"},
        {159, "Cartoni"},
        {160, "20/04/2026"},
        {161, "08:30"},
        {52, "VRB075"},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(mostrato(ris.campo(caso.codice), dialoghi)->valore, caso.valore) << caso.codice;
    // A complete document must merge without a message.
    EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join("|").toStdString();
}

} // namespace
