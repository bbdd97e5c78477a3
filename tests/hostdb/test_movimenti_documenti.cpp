/*
 * Runs the quantity conversion and the two text readers against a scratch company database that
 * SetUp creates and fills before each test. The base fixture seeds articles and units; the derived
 * fixtures call its SetUp first and then add movement heads or document footers. Expected results
 * sit in tables walked by a loop, and the table of quantities serves both the plain context and a
 * CacheLetture. A failure comes back inside the result and reaches the dialogs through riporta,
 * which the tests call themselves before they look at the text.
 */
#include "hostdb/CacheLetture.h"
#include "hostdb/MovimentiDocumenti.h"
#include "platform/RiportoFallimenti.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"
#include "support/SqlServerDiProva.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// A company database of the host schema with a few articles, units, movement heads and
// document footers.
class MovimentiDocumentiTest : public ::testing::Test {
protected:
    // The order matters: the database is created, then opened, and only then can esegui run on db.
    void SetUp() override {
        database.crea(QStringLiteral("QAZI001"), {QStringLiteral("azienda")});
        db = database.apri(QStringLiteral("QAZI001"));
        // Expected quantities are multiplied by the number in des_campo_libero4, which is text:
        // '0,75' and '0.75' count the same, and the NULL of SFUSO counts as 1.
        esegui("INSERT INTO MG_ARTBASE (Cod_Art, des_campo_libero4) VALUES ('VINO75', '0,75'), "
               "('MAGNUM', '1,5'), ('SFUSO', NULL), ('OLIO', '1'), ('OLIO75', '0,75'), "
               "('PUNTO', '0.75')");
        // A unit's factor to the principal unit is mlt_unimis_div over mlt_unimis: CT of VINO75 is
        // 6 / 1, so 6 CT are 36 BT. QL with a zero multiplier and XX with a NULL one are there to
        // be refused. NONCE has a unit row but no article row.
        esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
               "mlt_unimis_div) VALUES ('VINO75', 'BT', 1, 1, 1), ('VINO75', 'CT', 0, 1, 6), "
               "('MAGNUM', 'BT', 1, 1, 1), ('PUNTO', 'BT', 1, 1, 1), "
               "('SFUSO', 'LT', 1, 1, 1), ('OLIO', 'LT', 1, 1, 1), ('OLIO', 'KG', 0, 1, 2), "
               "('OLIO', 'QL', 0, 0, 100), ('OLIO', 'XX', 0, NULL, 1), "
               "('OLIO75', 'LT', 1, 1, 1), ('NONCE', 'LT', 1, 1, 1)");
    }
    void esegui(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.esegui(sql);
        // ASSERT_TRUE leaves this helper, not the test that called it: after a failed statement
        // the test runs on with the failure recorded, so the SQL is put in the message.
        ASSERT_TRUE(r.ok()) << r.errore.descrizione.toStdString() << " in " << sql.toStdString();
    }
    // One connection and one name fill both database places, so a single scratch database is
    // enough. The dialogs are the fixture's own, which lets a test read what riporta showed.
    ContestoHost contesto() {
        return ContestoHost{
            db,        db,      QStringLiteral("QAZI001"), QStringLiteral("QAZI001"), QString(),
            QString(), dialoghi};
    }

    // Declared before db on purpose of order: members are destroyed in reverse, so the connection
    // goes before the database it was opened on.
    DatabaseDiProva database;
    Db db;
    ScriptedDialoghi dialoghi;
};

// One conversion: qta in um is brought to the principal unit, multiplied by densita when settore
// is 1, then by the article's format.
struct CasoQuantita {
    const char* articolo;
    const char* um;
    double qta;
    qint16 settore;
    // Kept as text because the decimal mark and the empty string are themselves cases.
    const char* densita;
    double attesa;
};

// The product with the density is rounded to two decimals before the format is applied: 33.333 ×
// 0,916 = 30.533 gives 30.53. For OLIO75, 1.832 becomes 1.83 and then 1.3725; rounding left out
// would give 1.374.
const CasoQuantita kCasiQuantita[] = {
    {"VINO75", "BT", 12, 0, "0,916", 9},     // 12 bottles of 0,75
    {"VINO75", "CT", 6, 0, "0,916", 27},     // 6 cases of 6 bottles of 0,75
    {"VINO75", "CT", 2, 0, "0,916", 9},      // 2 cases of 6 bottles
    {"MAGNUM", "BT", 8, 0, "0,916", 12},     // 8 bottles of 1,5
    {"PUNTO", "BT", 4, 0, "0,916", 3},       // a point is a decimal mark too
    {"OLIO75", "LT", 2, 1, "0,916", 1.3725}, // 2 × 0,916 = 1,83, then × 0,75
    {"SFUSO", "LT", 37.5, 0, "0,916", 37.5}, // Null format reads as 1
    {"OLIO", "LT", 100, 1, "0,916", 91.6},
    {"OLIO", "LT", 100, 1, "0.916", 91.6}, // a density typed with a point, not 916
    {"OLIO", "LT", 100, 0, "0,916", 100},
    {"OLIO", "lt", 100, 1, "0,916", 91.6},
    {"OLIO", "KG", 10, 1, "0,916", 18.32}, // to the principal unit, then the density
    {"OLIO", "KG", 10, 0, "0,916", 20},
    {"OLIO", "LT", 33.333, 1, "0,916", 30.53},
    {"OLIO", "LT", 100, 0, "", 100}, // no density needed
    {"OLIO", "LT", 100, 2, "0,916", 100},
    {"NONCE", "LT", 4, 1, "0,92", 3.68}, // no article: no format
};

TEST_F(MovimentiDocumentiTest, CalcolaQtaNelleUnitaDeiRegistri) {
    for (const auto& c : kCasiQuantita) {
        // The row's movement and row number are left out, since they matter just for the failure
        // text tested further down.
        const auto r =
            Calcola_QTA(contesto(), c.settore, {c.articolo, c.um, c.qta}, QString(c.densita));
        EXPECT_EQ(r.esito, Esito::kTrovato) << c.articolo << " " << c.um;
        // The tolerance absorbs binary fractions such as 91.6 but still tells 30.533 from 30.53.
        EXPECT_NEAR(r.valore, c.attesa, 1e-9) << c.articolo << " " << c.um << " " << c.settore;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// Factors of every size, whole or not, give the quantity times the divisor over the multiplier.
TEST_F(MovimentiDocumentiTest, CalcolaQtaConFattoriInteriEDecimali) {
    // The factors are texts because they are both spliced into the SQL and turned into doubles for
    // the expected value.
    const struct {
        const char* um;
        const char* moltiplicatore;
        const char* divisore;
    } casi[] = {{"U1", "12", "1"},         {"U2", "3", "7"},          {"U3", "123456789", "10"},
                {"U4", "1234567890", "3"}, {"U5", "0.5", "2"},        {"U6", "2.5", "0.25"},
                {"U7", "1", "999999999"},  {"U8", "1000000", "12345"}};
    // The new units are not principal, so LT stays the unit that SFUSO is converted to.
    for (const auto& c : casi)
        esegui(QStringLiteral("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, "
                              "mlt_unimis, mlt_unimis_div) VALUES ('SFUSO', '%1', 0, %2, %3)")
                   .arg(c.um, c.moltiplicatore, c.divisore));
    // Created after the inserts, so it cannot hold a reading of SFUSO's units taken before them.
    CacheLetture cache(contesto());
    for (const auto& c : casi) {
        // With settore 0 there is no rounding: U2 gives 37.5 × 7 / 3 = 87.5, while U3 gives about
        // 0.000003, which two decimals would turn into 0.
        const double attesa =
            37.5 * QString(c.divisore).toDouble() / QString(c.moltiplicatore).toDouble();
        const auto r = Calcola_QTA(contesto(), 0, {"SFUSO", c.um, 37.5}, QString());
        EXPECT_EQ(r.esito, Esito::kTrovato) << c.um;
        EXPECT_DOUBLE_EQ(r.valore, attesa) << c.um;
        EXPECT_DOUBLE_EQ(Calcola_QTA(cache, 0, {"SFUSO", c.um, 37.5}, QString()).valore, attesa)
            << c.um;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// The difference in db's statement count is the cost of one call. After an article's first line
// another unit must cost nothing: VINO75 in BT queries, VINO75 in CT does not, so the first line
// has to bring in the article's other units too.
TEST_F(MovimentiDocumentiTest, CalcolaQtaConLaCacheNessunaQueryDopoLaPrimaRigaDellArticolo) {
    CacheLetture cache(contesto());
    // Kept across both rounds, so in the second round even an article's first row is expected to
    // be free.
    QSet<QString> articoliLetti;
    for (int giro = 0; giro < 2; ++giro) {
        for (const auto& c : kCasiQuantita) {
            const quint64 prima = db.istruzioniEseguite();
            const auto r =
                Calcola_QTA(cache, c.settore, {c.articolo, c.um, c.qta}, QString(c.densita));
            const quint64 istruzioni = db.istruzioniEseguite() - prima;
            EXPECT_EQ(r.esito, Esito::kTrovato) << c.articolo << " " << c.um;
            EXPECT_NEAR(r.valore, c.attesa, 1e-9) << c.articolo << " " << c.um;
            // A unit typed in other letters ("lt") and a missing article are asked again.
            const bool riletto = QString(c.um) == "lt" || QString(c.articolo) == "NONCE";
            // A row marked riletto gets no check on its count once its article has been met; its
            // result is still checked above.
            if (!articoliLetti.contains(c.articolo)) {
                EXPECT_GT(istruzioni, 0u) << c.articolo << " " << c.um;
            } else if (!riletto) {
                EXPECT_EQ(istruzioni, 0u) << c.articolo << " " << c.um << " giro " << giro;
            }
            // Added after the checks, otherwise the first line of an article would already be held
            // to zero statements.
            articoliLetti.insert(c.articolo);
        }
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(MovimentiDocumentiTest, CalcolaQtaRigaNonConvertibileNominaMovimentoArticoloEUnita) {
    // Each case takes away one thing the conversion needs. OLIO in LT without a density fails here
    // with settore 1, while the same line with settore 0 gives 100 in the table above.
    const struct {
        const char* articolo;
        const char* um;
        qint16 settore;
        const char* densita;
    } casi[] = {
        {"VINO75", "LT", 0, "0,916"}, // no unit row
        {"OLIO", "QL", 0, "0,916"},   // mlt_unimis 0
        {"OLIO", "XX", 0, "0,916"},   // Null multiplier
        {"OLIO", "LT", 1, ""},        // no density
        {"OLIO", "LT", 1, "abc"},
    };
    CacheLetture cache(contesto());
    for (bool conCache : {false, true}) {
        for (const auto& c : casi) {
            // Emptied for each case, or the count of one message below would include earlier ones.
            dialoghi.svuota();
            // Quantity 50, movement 1234, row 7: the last two must turn up in the message so that
            // a user can find the line.
            const RigaMovimento riga{c.articolo, c.um, 50, 1234, 7};
            const auto r = conCache ? Calcola_QTA(cache, c.settore, riga, c.densita)
                                    : Calcola_QTA(contesto(), c.settore, riga, c.densita);
            EXPECT_TRUE(r.errore()) << c.articolo << " " << c.um;
            riporta(dialoghi, r.fallimento); // the test stands for the run
            // Stops the test here if nothing was shown, before voci()[0] reads from an empty list.
            ASSERT_EQ(dialoghi.voci().size(), 1);
            const QString testo = dialoghi.voci()[0].testo;
            EXPECT_TRUE(
                testo.startsWith("Si è verificato il seguente errore nella Sub Calcola_QTA :"));
            EXPECT_TRUE(testo.contains("Movimento 1234 riga 7")) << testo.toStdString();
            EXPECT_TRUE(testo.contains(QStringLiteral("articolo %1").arg(c.articolo)))
                << testo.toStdString();
            EXPECT_TRUE(testo.contains(QStringLiteral("unità %1").arg(c.um)))
                << testo.toStdString();
        }
    }
}

// Adds three heads: 1 is complete, 2 has a blank series and a short free text, 3 has little more
// than a series.
class MovimentiTestateTest : public MovimentiDocumentiTest {
protected:
    void SetUp() override {
        MovimentiDocumentiTest::SetUp();
        // A fixed-width text: 21 + 22 + 2 + 10 + 8 + 1 = 64 characters. Selectors 12, 13, 14, 15,
        // 17 and 16 cut it in that order and drop the padding, so a changed width shifts the
        // fields after it.
        libero1 = QString("ARC123456789012345678").leftJustified(21) +
                  QString("BOZZA-LOCALE-1").leftJustified(22) + " 2" + "15/04/2010" + "IT000100" +
                  "3";
        ASSERT_EQ(libero1.size(), 64);
        const SqlServerDiProva::DellaProva dellaProva;
        db.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, sig_serie_doc, "
                  "ind_clifor_c, cod_clifor_c, cod_tipodoc, Dat_Doc, cod_anagra_div, "
                  "des_campo_libero1, ora_movimento, des_campo_libero2, des_campo_libero3) "
                  "VALUES (1, ' 15 ', 'B', 'C', '000123', 'DDT', '2010-05-03', ' D01 ', ?, "
                  "'10:30', 'PRIMO CAMBIO    ', 'SECONDO CAMBIO  ')",
                  {libero1});
        // 63 characters stop one short of the last field: selector 16 then gives "1", while the
        // NULL text of head 3 gives an empty string.
        esegui("INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, sig_serie_doc, cod_tipodoc, "
               "Dat_Doc, des_campo_libero1) VALUES (2, '15', '  ', 'DDT', '2010-05-03', "
               "'" +
               QString(63, 'x') + "')");
        // Without number and date the description shrinks to "/A Tipo Doc ": " del " goes with the
        // date, but the type's label stays.
        esegui("INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, sig_serie_doc, cod_tipodoc, "
               "Dat_Doc) VALUES (3, NULL, 'A', NULL, NULL)");
    }
    // Keeps the text alone and drops the outcome, so a missing head and an empty field look the
    // same here.
    QString testo(const char* prg, int selettore) {
        return Leggi_MG_MOVMAGT(contesto(), prg, static_cast<qint16>(selettore)).valore;
    }
    QString libero1;
};

TEST_F(MovimentiTestateTest, Selettori) {
    const struct {
        const char* prg;
        int selettore;
        const char* valore;
    } casi[] = {
        {"1", 1, "15"},
        {"1", 2, "B"},
        {"1", 3, "15/B"},
        {"1", 4, "C"},
        {"1", 5, "000123"},
        {"1", 6, "DDT"},
        {"1", 7, "03/05/2010"},
        {"1", 8, "D01"},
        {"1", 9, "15/B del 03/05/2010 Tipo Doc DDT"},
        {"2", 9, "15 del 03/05/2010 Tipo Doc DDT"},
        {"2", 3, "15"},
        {"3", 3, "/A"},
        {"3", 9, "/A Tipo Doc "},
        {"1", 11, "10:30"},
        {"1", 12, "ARC123456789012345678"},
        {"1", 13, "BOZZA-LOCALE-1"},
        {"1", 14, "2"},
        {"1", 15, "15/04/2010"},
        {"1", 16, "3"},
        {"2", 16, "1"},
        {"3", 16, ""},
        {"1", 17, "IT000100"},
        {"1", 18, ""},
        {"1", 19, ""},
        {"1", 20, "PRIMO CAMBIO"},
        {"1", 21, "SECONDO CAMBIO"},
        {"1", 0, ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(testo(c.prg, c.selettore), c.valore) << c.prg << " " << c.selettore;
    // Selectors 10 and 22 both give the whole free text, padding inside it included.
    EXPECT_EQ(testo("1", 10), libero1);
    EXPECT_EQ(testo("1", 22), libero1);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(MovimentiTestateTest, TestataMancanteDaVuotoSenzaMessaggio) {
    // Covers 0, 18 and 19 too, which are empty even on head 1: for those the outcome is what shows
    // that the head is missing.
    for (int selettore = 0; selettore <= 22; ++selettore) {
        const auto r = Leggi_MG_MOVMAGT(contesto(), "99", static_cast<qint16>(selettore));
        EXPECT_EQ(r.valore, "");
        EXPECT_EQ(r.esito, Esito::kNonTrovato);
    }
    // The key differs from head 1's by the quote alone and must not give that head's number, 15.
    EXPECT_EQ(Leggi_MG_MOVMAGT(contesto(), "1'", 1).valore, "");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

class DocumentiTest : public MovimentiDocumentiTest {
protected:
    void SetUp() override {
        MovimentiDocumentiTest::SetUp();
        // The stray blanks in 'V1 ', ' Vendita' and 'Note ' must come back as stored, unlike the
        // head's fields, which are trimmed.
        esegui("INSERT INTO VN_DOCUMENTO (prg_movimento, cod_vettore_1, dat_iniz_trasp, "
               "des_ora_iniz_trasp, cdn_appalto, des_cau_trasp_lib, num_tot_colli, "
               "des_asp_beni_lib, qta_peso_lordo_kg, qta_peso_netto_kg, cod_caurit, "
               "val_ritenuta, val_bollo_ese, Cod_agenzia_azi, Cod_Iva, Cod_Pag, val_tot_iva, "
               "des_annotazioni) VALUES (10, 'V1 ', '2010-05-03', '08:15', 'F', ' Vendita', 12, "
               "'Cartoni', 120.5, 100, 'R1', 12.75, 2, 'AG', '22', 'RB60', 44.1, 'Note ')");
        // Just the key, so the other columns used below are NULL; key 12 is not inserted at all.
        esegui("INSERT INTO VN_DOCUMENTO (prg_movimento) VALUES (11)");
    }
};

TEST_F(DocumentiTest, Selettori) {
    // Selector 1 gives no text and tells by its outcome whether the row exists: 0 for 10 and 11, 1
    // for 12. Numbers come out with a decimal comma and no padding, 120.5 as "120,5" and 100 as
    // "100".
    const struct {
        qint32 prg;
        int selettore;
        qint16 esito;
        const char* valore;
    } casi[] = {
        {10, 1, 0, ""},      {10, 2, 0, "V1 "},     {10, 3, 0, "03/05/2010"},
        {10, 4, 0, "08:15"}, {10, 5, 0, "F"},       {10, 6, 0, " Vendita"},
        {10, 7, 0, "12"},    {10, 8, 0, "Cartoni"}, {10, 9, 0, "120,5"},
        {10, 10, 0, "100"},  {10, 11, 0, "R1"},     {10, 12, 0, "12,75"},
        {10, 13, 0, "2"},    {10, 14, 0, "AG"},     {10, 15, 0, "22"},
        {10, 16, 0, "RB60"}, {10, 17, 0, "44,1"},   {10, 18, 0, "Note "},
        {10, 19, 1, ""},     {10, 0, 1, ""},        {11, 1, 0, ""},
        {11, 2, 1, ""},      {11, 3, 1, ""},        {11, 9, 0, ""}, // no Null test: a Null is data
        {11, 17, 0, ""},     {12, 1, 1, ""},        {12, 2, 1, ""},
    };
    for (const auto& c : casi) {
        // The selector comes before the key here, the reverse of Leggi_MG_MOVMAGT; both are
        // integers, so swapped arguments would still compile.
        const auto r = Leggi_VN_DOCUMENTO(contesto(), static_cast<qint16>(c.selettore), c.prg);
        EXPECT_EQ(r.esito, c.esito) << c.prg << " " << c.selettore;
        EXPECT_EQ(r.valore, c.valore) << c.prg << " " << c.selettore;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(DocumentiTest, ErroreDiDatabaseNonEUnEsito) {
    // With the table in place this same call finds footer 10, so the failure can come only from
    // the lost table.
    esegui("DROP TABLE VN_DOCUMENTO");
    const auto r = Leggi_VN_DOCUMENTO(contesto(), 1, 10);
    EXPECT_TRUE(r.errore());
    riporta(dialoghi, r.fallimento); // the test stands for the run
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_TRUE(dialoghi.voci()[0].testo.contains("Leggi_VN_DOCUMENTO"));
}

} // namespace
