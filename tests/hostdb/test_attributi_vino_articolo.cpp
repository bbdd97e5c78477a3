/*
 * Checks how the wine attributes of an article are stored in the free columns of MG_ARTBASE and
 * read back. The fixture writes through RW_MG_ARTBASE, reads into a new object and looks at the
 * raw columns, so both the stored form and the round trip are covered. Two columns hold several
 * values by position; the functions that join and split them are also tested without a database.
 * The last test follows a saved format into the quantity calculation.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "hostdb/AttributiVinoArticolo.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/RoutineRW_MG_ARTBASE.h"
#include "hostdb/ValoriHost.h"

#include <QDate>

namespace {

class AttributiVinoArticoloTest : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_sgrumerc, "
                        "des_campo_libero5, des_campo_libero20, ind_campo_libero15, "
                        "dat_campo_libero12, des_articolo_ex) "
                        "VALUES ('VINO', 'Rosso', 'S1', 'L1', 'C1', '3', '2024-01-02', 'n')");
    }

    QVariant colonna(const QString& nome) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.scalare(
            QStringLiteral("SELECT %1 FROM MG_ARTBASE WHERE Cod_Art = 'VINO'").arg(nome));
        EXPECT_TRUE(r.ok());
        return r.valore ? *r.valore : QVariant();
    }

    ArticoloVino scrivi(const AttributiVinoArticolo& attributi, qint16 esito = 0) {
        // Description and subgroup are passed empty, while the tests still find "Rosso" and "S1"
        // after the write: this operation stores the attributes and leaves those two alone.
        ArticoloVino articolo{QString(), QString(), attributi};
        EXPECT_EQ(RW_MG_ARTBASE(contesto(), kScriviAttributi, "VINO", articolo).esito, esito);
        // The answer is read into a second object, so values that were merely left in the written
        // one can't pass for stored ones.
        ArticoloVino letto;
        EXPECT_EQ(RW_MG_ARTBASE(contesto(), kLeggiAttributi, "VINO", letto).esito, 0);
        return letto;
    }
};

AttributiVinoArticolo attributi() {
    AttributiVinoArticolo a;
    a.categoria = "CAT1";
    a.formato = "0,75";
    a.lotto = "L9";
    a.partita = "123";
    a.giorni = "180";
    a.dataCertificato = "30/06/2024";
    a.numeroCertificato = "N/12";
    a.statoVino = "2";
    a.taglio1 = "07";
    // The gap between two filled values is deliberate: it makes the packed column need a
    // placeholder in the middle.
    a.taglio2 = "";
    a.percentualeAnnata = "85";
    return a;
}

TEST_F(AttributiVinoArticoloTest, WritesEveryColumnAndReadsItBack) {
    const ArticoloVino letto = scrivi(attributi());
    EXPECT_EQ(colonna("des_campo_libero3"), QVariant("CAT1"));
    EXPECT_EQ(colonna("des_campo_libero4"), QVariant("0,75"));
    // The batch number is padded to ten characters so that the days start at the eleventh.
    EXPECT_EQ(colonna("des_campo_libero6"), QVariant("123       180"));
    // The empty second cut becomes "00" between "07" and "85"; without it the percentage would be
    // read as a cut code.
    EXPECT_EQ(colonna("des_campo_libero21"), QVariant("070085"));
    EXPECT_EQ(colonna("des_campo_libero5"), QVariant("L9"));
    EXPECT_EQ(Db::data(colonna("dat_campo_libero12")), QDate(2024, 6, 30));
    EXPECT_EQ(colonna("des_campo_libero20"), QVariant("N/12"));
    EXPECT_EQ(colonna("ind_campo_libero15").toString(), "2");
    EXPECT_EQ(colonna("des_articolo_ex"), QVariant("n"));
    EXPECT_EQ(letto.attributi, attributi());
    EXPECT_EQ(letto.descrizione, "Rosso");
    EXPECT_EQ(letto.sottogruppo, "S1");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(AttributiVinoArticoloTest, EmptyValuesAndCutCodesStoreAsTheArticleKeepsThem) {
    AttributiVinoArticolo vuoti;
    vuoti.formato = "1";
    // The days start as "0" in a new object, so they have to be emptied by hand to test a field
    // with nothing in it.
    vuoti.giorni = "";
    const ArticoloVino letto = scrivi(vuoti);
    for (const char* nulla :
         {"des_campo_libero3", "des_campo_libero21", "dat_campo_libero12", "ind_campo_libero15"})
        EXPECT_TRUE(colonna(nulla).isNull()) << nulla;
    // Not all empty values are stored alike: lot and certificate number become empty strings, the
    // columns in the loop above become NULL, and the batch field keeps its ten blanks of padding.
    EXPECT_EQ(colonna("des_campo_libero5"), QVariant(""));
    EXPECT_EQ(colonna("des_campo_libero20"), QVariant(""));
    EXPECT_EQ(colonna("des_campo_libero6"), QVariant("          "));
    EXPECT_EQ(letto.attributi.taglio1, "");
    EXPECT_EQ(letto.attributi.percentualeAnnata, "");
    EXPECT_EQ(letto.attributi.dataCertificato, "  /  /    ");
}

TEST_F(AttributiVinoArticoloTest, ACertificateDateThatIsNoDateWritesNothing) {
    scrivi(attributi());
    AttributiVinoArticolo errati = attributi();
    // The format is changed together with the bad date, so that a partial write would be visible:
    // the column must still hold "0,75" and not "1,5".
    errati.formato = "1,5";
    errati.dataCertificato = "31/02/2024";
    ArticoloVino articolo{QString(), QString(), errati};
    const Lettura<bool> scritto = RW_MG_ARTBASE(contesto(), kScriviAttributi, "VINO", articolo);
    EXPECT_EQ(scritto.esito, Esito::kErroreDb);
    EXPECT_TRUE(dialoghi.testi().isEmpty());
    riporta(contesto(), scritto.fallimento);
    EXPECT_TRUE(unErroreDi("RW_MG_ARTBASE"));
    EXPECT_EQ(colonna("des_campo_libero4"), QVariant("0,75"));
}

TEST_F(AttributiVinoArticoloTest, AMissingArticleIsFoundNeitherReadNorWritten) {
    ArticoloVino articolo{"x", "y", attributi()};
    EXPECT_EQ(RW_MG_ARTBASE(contesto(), kScriviAttributi, "NONCE", articolo).esito, 1);
    EXPECT_EQ(RW_MG_ARTBASE(contesto(), kLeggiAttributi, "NONCE", articolo).esito, 1);
    // A read that finds nothing resets the attributes to their defaults, so the caller isn't left
    // with those it passed in. The default for the days is "0", not an empty text.
    EXPECT_EQ(articolo.attributi, AttributiVinoArticolo{});
    EXPECT_EQ(articolo.attributi.giorni, "0");
}

TEST(AttributiVino, BatchAndAgeingField) {
    using namespace AttributiVino;
    EXPECT_EQ(partitaEGiorni("123", "180"), "123       180");
    // A batch number over ten characters is cut, not moved along: "1234567890" is kept and the
    // days "5" follow at once. Without the cut, "12" would be read back as part of the days.
    EXPECT_EQ(partitaEGiorni("123456789012", "5"), "12345678905");
    EXPECT_EQ(soloPartita("7"), "7");
    const struct {
        QVariant colonna;
        const char* partita;
        const char* giorni;
    } casi[] = {{QVariant(), "", "0"},
                {"123       180", "123", "180"},
                {"7", "7", ""},
                {"ABCDEFGHIJ", "ABCDEFGHIJ", ""},
                {"  12      90 ", "12", "90"}};
    for (const auto& c : casi) {
        const PartitaInvecchiamento letta = leggiPartita(c.colonna);
        EXPECT_EQ(letta.partita, c.partita) << c.colonna.toString().toStdString();
        EXPECT_EQ(letta.giorni, c.giorni) << c.colonna.toString().toStdString();
    }
}

TEST(AttributiVino, CutCodesAndVintagePercentage) {
    using namespace AttributiVino;
    EXPECT_EQ(tagliAnnata({"07", "", "85"}), QVariant("070085"));
    EXPECT_EQ(tagliAnnata({"07", "08", ""}), QVariant("0708"));
    // With nothing to store the result is NULL rather than a run of placeholder zeros.
    EXPECT_TRUE(tagliAnnata({"", "", ""}).isNull());
    const struct {
        QVariant colonna;
        const char* primo;
        const char* secondo;
        // Each cut code takes two characters and "00" reads as empty. The percentage is whatever
        // follows the fourth character, so it can have three digits: "0708100" gives 07, 08 and
        // 100.
        const char* percentuale;
    } casi[] = {{QVariant(), "", "", ""},
                {"0008", "", "08", ""},
                {"070085", "07", "", "85"},
                {"0708100", "07", "08", "100"}};
    for (const auto& c : casi) {
        const TagliAnnata letti = leggiTagli(c.colonna);
        EXPECT_EQ(letti.taglio1, c.primo) << c.colonna.toString().toStdString();
        EXPECT_EQ(letti.taglio2, c.secondo) << c.colonna.toString().toStdString();
        EXPECT_EQ(letti.percentuale, c.percentuale) << c.colonna.toString().toStdString();
    }
}

TEST(AttributiVino, FormatLitres) {
    const struct {
        const char* testo;
        double litri;
    } casi[] = {{"0,75", 0.75}, {"0.75", 0.75}, {"1", 1.0},
                {"12,5", 12.5}, {"abc", 0.0},   {"", 0.0}};
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(AttributiVino::litriFormato(c.testo), c.litri) << c.testo;
}

TEST_F(AttributiVinoArticoloTest, TheSavedFormatGivesTheLitresOfTheBottles) {
    // Both factors of the unit are 1, so the unit itself doesn't change the quantity and the
    // litres depend on the saved format.
    esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                    "mlt_unimis_div) VALUES ('VINO', 'BT', 1, 1, 1)");
    scrivi(attributi());
    const auto litri = Calcola_QTA(contesto(), 0, {"VINO", "BT", 12}, "0,916");
    ASSERT_EQ(litri.esito, Esito::kTrovato);
    // Twelve bottles of 0,75 make 9.0 litres; the "0,916" passed in doesn't enter this result.
    EXPECT_DOUBLE_EQ(litri.valore, 9.0);
}

} // namespace
