/*
 * Checks the milling data of an olive load, which are packed into three fixed-width texts, and the
 * routines that store those texts on a movement row and read them back. The first tests work in
 * memory: they compose the texts with componi(), compare them position by position and parse them
 * again with leggi(). The fixture further down adds a database with one article row and one
 * description row, and passes the same texts through AGGIORNA_MG_MOVMAGR and Leggi_MG_MOVMAGR.
 */
#include "hostdb/DatiFrangitura.h"
#include "hostdb/RigaCaricoOlive.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"
#include "support/SqlServerDiProva.h"

#include <gtest/gtest.h>

namespace {

// Sample data shared by the tests. The milling document, both vessels and the invoiced flag are
// not set here, so a test that needs them adds them to its copy.
DatiFrangitura lavorazione() {
    DatiFrangitura d;
    d.olio = QStringLiteral("123,5");
    d.sansa = QStringLiteral("400");
    d.temperature = {QStringLiteral("22"), QStringLiteral("24,5"), QStringLiteral("27"),
                     QStringLiteral("")};
    d.dataMolitura = QDate(2009, 1, 13);
    d.oraMolitura = QTime(17, 45);
    // The six flags are split between two texts: the first three, 110, close the first text and
    // the last three, 100, stand in the second before the oil of the load.
    d.generati = {true, true, false, true, false, false};
    d.acqua = QStringLiteral("300");
    d.vasoAcqua = QStringLiteral("VA1");
    d.olioInCarico = QStringLiteral("10");
    return d;
}

} // namespace

TEST(DatiFrangitura, FirstTextEndsAt68WithoutVesselAnd80WithOne) {
    DatiFrangitura d = lavorazione();
    const TestiFrangitura senza = d.componi();
    // Read by widths: oil 10, pomace 10, four temperatures of 5, then 15 blanks for the missing
    // document, which makes 55. Date 130109, time 1745 and flags 110 add 13, hence the 68 checked
    // below.
    EXPECT_EQ(senza.primo, QStringLiteral("123,5     400       22   24,5 27                       "
                                          "1301091745110"));
    EXPECT_EQ(senza.primo.size(), 68);
    EXPECT_EQ(DatiFrangitura::leggi(senza).primoVaso, "");

    d.primoVaso = QStringLiteral("S1");
    const TestiFrangitura con = d.componi();
    EXPECT_EQ(con.primo.size(), 80);
    // The vessel takes 12 characters, padded with blanks: 68 + 12 = 80. Without a vessel the field
    // is left off altogether and not written as blanks.
    EXPECT_EQ(con.primo.mid(68), QStringLiteral("S1          "));
    EXPECT_EQ(DatiFrangitura::leggi(con).primoVaso, "S1");
}

TEST(DatiFrangitura, WithoutMillingDocumentItsPositionsAreBlankAndTheDateFollows) {
    const QString primo = lavorazione().componi().primo;
    // 15 is the number (7), series (3) and type (5) together. They must stay as blanks, or the
    // date would move away from offset 55.
    EXPECT_EQ(primo.mid(40, 15), QString(15, QLatin1Char(' ')));
    EXPECT_EQ(primo.mid(55, 6), "130109");
}

TEST(DatiFrangitura, SecondAndThirdTextsFollowTheirLayouts) {
    DatiFrangitura d = lavorazione();
    d.olioInCarico = QStringLiteral("1234567"); // longer than its 5 characters
    TestiFrangitura t = d.componi();
    // Water fills 10 characters and its vessel 12. Then come the flags 100 and the oil cut to its
    // first five characters, 12345.
    EXPECT_EQ(t.secondo, QStringLiteral("300       VA1         10012345"));
    // With neither a second vessel nor the invoiced flag, the third text is empty and not a run of
    // blanks.
    EXPECT_EQ(t.terzo, "");

    d.secondoVaso = QStringLiteral("S2");
    d.fatturato = true;
    t = d.componi();
    // The flag stands at position 30: S2 takes two characters and 27 blanks follow. It must stay
    // there whatever the length of the vessel's name.
    EXPECT_EQ(t.terzo, QStringLiteral("S2") + QString(27, QLatin1Char(' ')) + QStringLiteral("1"));
    const DatiFrangitura letti = DatiFrangitura::leggi(t);
    EXPECT_EQ(letti.secondoVaso, "S2");
    EXPECT_TRUE(letti.fatturato);
}

TEST(DatiFrangitura, ComposedTextsReadBackToTheSameValues) {
    DatiFrangitura d = lavorazione();
    d.numeroDoc = QStringLiteral("1234");
    d.serieDoc = QStringLiteral("A");
    d.tipoDoc = QStringLiteral("021");
    d.primoVaso = QStringLiteral("S1");
    const DatiFrangitura letti = DatiFrangitura::leggi(d.componi());
    EXPECT_EQ(letti.olio, d.olio);
    EXPECT_EQ(letti.sansa, d.sansa);
    // The list is compared whole, so the empty fourth temperature must come back as an empty entry
    // and not be dropped.
    EXPECT_EQ(letti.temperature, d.temperature);
    EXPECT_EQ(letti.numeroDoc, "1234");
    EXPECT_EQ(letti.serieDoc, "A");
    EXPECT_EQ(letti.tipoDoc, "021");
    EXPECT_EQ(letti.dataMolitura, QDate(2009, 1, 13));
    EXPECT_EQ(letti.oraMolitura, QTime(17, 45));
    // The reader has to join the three flags of the first text with the three of the second, in
    // that order.
    EXPECT_EQ(letti.generati, d.generati);
    EXPECT_EQ(letti.acqua, "300");
    EXPECT_EQ(letti.vasoAcqua, "VA1");
    EXPECT_EQ(letti.olioInCarico, "10");
    EXPECT_FALSE(letti.fatturato);
}

TEST(DatiFrangitura, MillingDateReadsInEitherForm) {
    // 55 blanks bring the text of each case to position 56, where the date begins.
    const QString testa = QString(55, QLatin1Char(' '));
    struct Caso {
        QString a56;
        QDate data;
        QTime ora;
    };
    // Date and time are read independently: 31 February 2024 gives no date but keeps 12:00, and so
    // does a letter in the day with 17:45. Year 98 means 1998, while 09 and 24 fall after 2000. A
    // day written "+1" is read as 1, but a leading blank makes the date invalid. The form with
    // slashes carries no time.
    const Caso casi[] = {
        {QStringLiteral("1301091745"), QDate(2009, 1, 13), QTime(17, 45)},
        {QStringLiteral("13/01/2009"), QDate(2009, 1, 13), QTime()},
        {QStringLiteral("0112981200"), QDate(1998, 12, 1), QTime(12, 0)},
        {QStringLiteral(""), QDate(), QTime()},
        {QStringLiteral("3102241200"), QDate(), QTime(12, 0)},
        {QStringLiteral("1x01091745"), QDate(), QTime(17, 45)},
        {QStringLiteral("+112241200"), QDate(2024, 12, 1), QTime(12, 0)},
        {QStringLiteral(" 11224"), QDate(), QTime()},
    };
    for (const Caso& c : casi) {
        const DatiFrangitura d = DatiFrangitura::leggi({testa + c.a56, {}, {}});
        EXPECT_EQ(d.dataMolitura, c.data) << c.a56.toStdString();
        EXPECT_EQ(d.oraMolitura, c.ora) << c.a56.toStdString();
    }
}

namespace {

class RigaCaricoOliveTest : public ::testing::Test {
protected:
    void SetUp() override {
        database.crea(QStringLiteral("QAZI001"), {QStringLiteral("azienda")});
        db = database.apri(QStringLiteral("QAZI001"));
        const auto r = db.esegui(QStringLiteral(
            "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, ind_tiporiga, Cod_Art, "
            "des_campo_libero6, Qta_Merce, Prz_Merce) VALUES (7, 1, 'A', 'OLIVE', '0101', 1500, "
            "0.25), (7, 2, 'D', 'NOTA', NULL, NULL, NULL)"));
        // A fatal failure in SetUp keeps the test body from running, so no test works without
        // these two rows.
        ASSERT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
    }
    ContestoHost contesto() {
        // One database plays both the company and the common one, since these routines are tested
        // on MG_MOVMAGR alone.
        return ContestoHost{
            db,        db,      QStringLiteral("QAZI001"), QStringLiteral("QAZI001"), QString(),
            QString(), dialoghi};
    }

    DatabaseDiProva database;
    Db db;
    ScriptedDialoghi dialoghi;
};

TEST_F(RigaCaricoOliveTest, StoredMillingDataReadsBackAndArticleModeChangesOnlyTheArticle) {
    const TestiFrangitura t = lavorazione().componi();
    // With 0 as second argument the three texts and the quantity 0.35 are written to the row. The
    // quantity is later read back as text with a decimal comma.
    ASSERT_EQ(AGGIORNA_MG_MOVMAGR(contesto(), 0, 7, 1, t.primo, t.secondo, t.terzo, 0.35).esito,
              Esito::kTrovato);
    auto letta = Leggi_MG_MOVMAGR(contesto(), 7, 1);
    ASSERT_TRUE(letta.trovato());
    EXPECT_EQ(letta.valore.libero1, t.primo);
    EXPECT_EQ(letta.valore.libero2, t.secondo);
    EXPECT_EQ(letta.valore.libero3, QString("")); // empty text, not Null
    EXPECT_EQ(letta.valore.qtaLibero17, QString("0,35"));
    // From here on the checks cover columns that the update was not given: they must keep the
    // values inserted by SetUp.
    EXPECT_EQ(letta.valore.codArt, QString("OLIVE"));
    EXPECT_EQ(letta.valore.libero6, QString("0101"));
    EXPECT_EQ(letta.valore.qtaMerce, "1500");
    EXPECT_EQ(letta.valore.przMerce, "0,25");

    // With 1 as second argument the first text is the new article. The empty texts and the 0 that
    // follow must be ignored, as the unchanged milling data and 0,35 below confirm.
    ASSERT_EQ(
        AGGIORNA_MG_MOVMAGR(contesto(), 1, 7, 1, QStringLiteral("OLIVE2"), QString(), QString(), 0)
            .esito,
        Esito::kTrovato);
    letta = Leggi_MG_MOVMAGR(contesto(), 7, 1);
    EXPECT_EQ(letta.valore.codArt, QString("OLIVE2"));
    EXPECT_EQ(letta.valore.libero1, t.primo);
    EXPECT_EQ(letta.valore.qtaLibero17, QString("0,35"));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(RigaCaricoOliveTest, MissingRowIsNotFoundForBothAndNothingIsWritten) {
    EXPECT_EQ(AGGIORNA_MG_MOVMAGR(contesto(), 0, 7, 9, QStringLiteral("x"), QString(), QString(), 0)
                  .esito,
              Esito::kNonTrovato);
    // Row 1 exists in movement 7 but not in movement 8, so the update has to match both keys.
    EXPECT_EQ(AGGIORNA_MG_MOVMAGR(contesto(), 1, 8, 1, QStringLiteral("x"), QString(), QString(), 0)
                  .esito,
              Esito::kNonTrovato);
    EXPECT_EQ(Leggi_MG_MOVMAGR(contesto(), 7, 9).esito, Esito::kNonTrovato);
    // Looks in both columns because the two modes write the first text to different places:
    // des_campo_libero1 with 0, Cod_Art with 1.
    const auto righe = db.scalare(QStringLiteral("SELECT COUNT(*) FROM MG_MOVMAGR WHERE "
                                                 "Cod_Art = 'x' OR des_campo_libero1 = 'x'"));
    ASSERT_TRUE(righe.ok());
    EXPECT_EQ(righe.valore->toInt(), 0);
}

TEST_F(RigaCaricoOliveTest, DescriptionRowHasNoArticleAndNullColumnsReadAsNull) {
    const auto letta = Leggi_MG_MOVMAGR(contesto(), 7, 2);
    ASSERT_TRUE(letta.trovato());
    // NULL stays apart from empty text in these optional fields. qtaMerce below is plain text, so
    // there a NULL quantity becomes "".
    EXPECT_FALSE(letta.valore.codArt.has_value());
    EXPECT_FALSE(letta.valore.libero1.has_value());
    EXPECT_FALSE(letta.valore.libero6.has_value());
    EXPECT_FALSE(letta.valore.qtaLibero17.has_value());
    EXPECT_EQ(letta.valore.qtaMerce, "");
}

TEST_F(RigaCaricoOliveTest, RegisterColumnsAndSelectorsOfTheRow) {
    {
        // The inner block ends the guard's life before the row is read back through the routine.
        const SqlServerDiProva::DellaProva dellaProva;
        ASSERT_TRUE(db.esegui(QStringLiteral("UPDATE MG_MOVMAGR SET num_riga = 3, cod_dep_mov = "
                                             "'000', Cod_Caumag = 'CAR', dat_movimento = "
                                             "'2025-03-04', num_esercizio = 2025, "
                                             "des_campo_libero4 = ' S1  ', des_campo_libero5 = "
                                             "'L7' WHERE prg_movimento_riga = 1"))
                        .ok());
    }
    const auto letta = Leggi_MG_MOVMAGR(contesto(), 7, 1);
    ASSERT_TRUE(letta.trovato());
    EXPECT_EQ(letta.valore.prg_movimento, 7);
    EXPECT_EQ(letta.valore.prg_movimento_riga, 1);
    EXPECT_EQ(letta.valore.num_riga, 3);
    EXPECT_EQ(letta.valore.cod_dep_mov, "000");
    EXPECT_EQ(letta.valore.Cod_Caumag, QString("CAR"));
    EXPECT_EQ(letta.valore.dat_movimento, QDate(2025, 3, 4));
    EXPECT_EQ(letta.valore.num_esercizio, 2025);
    // The same column is offered twice: here as a number, and in qtaMerce as the text "1500".
    EXPECT_EQ(letta.valore.Qta_Merce, 1500.0);
    EXPECT_EQ(letta.valore.libero5, QString("L7"));

    struct Caso {
        qint16 riga;
        qint16 selettore;
        qint16 esito;
        QString valore;
    };
    // Selector 1 gives the vessel without the blanks stored around it, ' S1  ' becoming S1, and
    // selector 2 the quantity as text. Selector 3 gives empty text on a row that exists. A NULL
    // column also gives empty text with kTrovato, so the outcome code is what tells it from the
    // missing row 9.
    const Caso casi[] = {
        {1, 1, Esito::kTrovato, "S1"}, {1, 2, Esito::kTrovato, "1500"},
        {1, 3, Esito::kTrovato, ""},   {2, 1, Esito::kTrovato, ""}, // Null vessel
        {2, 2, Esito::kTrovato, ""},   {9, 1, Esito::kNonTrovato, ""},
    };
    for (const Caso& c : casi) {
        const auto r = Leggi_MG_MOVMAGR(contesto(), 7, c.riga, c.selettore);
        EXPECT_EQ(r.esito, c.esito) << c.riga << "/" << c.selettore;
        EXPECT_EQ(r.valore, c.valore) << c.riga << "/" << c.selettore;
    }
}

} // namespace
