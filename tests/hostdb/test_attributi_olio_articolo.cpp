/*
 * Checks how the olive oil attributes of an article are packed into the free columns of MG_ARTBASE
 * and unpacked again. RW_MG_ARTBASE does both directions, chosen by its operation argument, and
 * the tests compare three views: the raw column, the attributes read back, and the single-value
 * selectors of Leggi_MG_ArtBase, which must agree on the same layout. The fixture's article starts
 * with a NULL origin field, and that alone makes a read return not found, although the other
 * attributes are filled. Tests that expect a found result therefore write an origin first.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "core/DateVuote.h"
#include "hostdb/Articoli.h"
#include "hostdb/AttributiOlioArticolo.h"
#include "hostdb/RoutineRW_MG_ARTBASE.h"
#include "hostdb/ValoriHost.h"

#include <QDate>

namespace {

class AttributiOlioArticoloTest : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_sgrumerc, "
                        "des_campo_libero4, des_campo_libero5, ind_campo_libero14, "
                        "des_campo_libero19, des_campo_libero20, dat_campo_libero12) VALUES "
                        "('OLIO', 'Extra vergine', 'LT', 'CON', '0,5', 'L7', 1, NULL, "
                        "'2022C-77', '2023-03-04')");
    }

    QVariant colonna(const QString& nome, const QString& articolo = QStringLiteral("OLIO")) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.scalare(
            QStringLiteral("SELECT %1 FROM MG_ARTBASE WHERE Cod_Art = ?").arg(nome), {articolo});
        EXPECT_TRUE(r.ok());
        // An absent value and a NULL column both leave here as a null QVariant, so a check with
        // isNull accepts either.
        return r.valore ? *r.valore : QVariant();
    }

    qint16 scrivi(const Olio::AttributiOlioArticolo& attributi,
                  const QString& codice = QStringLiteral("OLIO")) {
        // A write starts from a fresh article, so attributes the test didn't set go out with their
        // default values and replace what the row held.
        Olio::ArticoloOlio articolo;
        articolo.attributi = attributi;
        // The failure reported as the window does.
        const Lettura<bool> r =
            Olio::RW_MG_ARTBASE(contesto(), Olio::kScriviAttributi, codice, articolo);
        if (r.errore())
            riporta(contesto(), r.fallimento);
        return r.esito;
    }

    Olio::ArticoloOlio leggi(qint16 esito = Esito::kTrovato) {
        // Reading into a fresh object keeps values of an earlier read from showing through,
        // because a NULL vintage field leaves the target as it was.
        Olio::ArticoloOlio letto;
        EXPECT_EQ(Olio::RW_MG_ARTBASE(contesto(), Olio::kLeggiAttributi, "OLIO", letto).esito,
                  esito);
        return letto;
    }
};

Olio::AttributiOlioArticolo soloOrigine(const QString& origine) {
    Olio::AttributiOlioArticolo a;
    a.origine = origine;
    a.formato = QStringLiteral("1");
    return a;
}

TEST_F(AttributiOlioArticoloTest, OriginWithoutVesselIsPaddedToThirtyAndReadsBack) {
    ASSERT_EQ(scrivi(soloOrigine("IT")), 0);
    // Origin and vessel share one field of two 15-character halves. An empty vessel is still
    // padded, so "IT" is followed by 13 blanks for its own half and 15 for the other.
    EXPECT_EQ(colonna("des_campo_libero19"), QVariant(QStringLiteral("IT") + QString(28, u' ')));
    const Olio::ArticoloOlio letto = leggi();
    EXPECT_EQ(letto.attributi.origine, "IT");
    EXPECT_EQ(letto.attributi.recipiente, "");
    const auto origine = Leggi_MG_ArtBase(contesto(), "OLIO", 9);
    EXPECT_EQ(origine.esito, Esito::kTrovato);
    EXPECT_EQ(origine.valore.toString(), "IT");
    // The half-empty field counts as found for the full read, but the vessel selector looks at its
    // own half and reports not found.
    EXPECT_EQ(Leggi_MG_ArtBase(contesto(), "OLIO", 10).esito, Esito::kNonTrovato);
}

TEST_F(AttributiOlioArticoloTest, CodesLongerThanFifteenAreCut) {
    Olio::AttributiOlioArticolo a = soloOrigine("ABCDEFGHIJKLMNOPQ");
    a.recipiente = "V123456789012345678";
    ASSERT_EQ(scrivi(a), 0);
    // Both codes are cut to 15 before they are joined: 17 characters of origin lose "PQ", and the
    // vessel starts exactly at the sixteenth place. Without the cut a long origin would run into
    // the vessel's half and both would read back wrong.
    EXPECT_EQ(colonna("des_campo_libero19"), QVariant("ABCDEFGHIJKLMNOV12345678901234"));
    EXPECT_EQ(leggi().attributi.origine, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(Leggi_MG_ArtBase(contesto(), "OLIO", 10).valore.toString(), "V12345678901234");
}

TEST_F(AttributiOlioArticoloTest, VintageAndCertificateNumberShareFieldTwenty) {
    struct Caso {
        QString annata;
        QString numero;
        QString memorizzato;
    };
    // The year takes the first four places and the number follows. With a number but no year,
    // "0000" holds the place, so "12345" is stored as "000012345" and reads back with an empty
    // year; with a year alone nothing is added.
    const Caso casi[] = {
        {"", "12345", "000012345"}, {"2023", "", "2023"}, {"2021", "C/9", "2021C/9"}};
    for (const Caso& c : casi) {
        Olio::AttributiOlioArticolo a = soloOrigine("IT");
        a.annata = c.annata;
        a.numeroCertificato = c.numero;
        ASSERT_EQ(scrivi(a), 0);
        EXPECT_EQ(colonna("des_campo_libero20"), QVariant(c.memorizzato))
            << c.memorizzato.toStdString();
        const Olio::ArticoloOlio letto = leggi();
        EXPECT_EQ(letto.attributi.annata, c.annata);
        EXPECT_EQ(letto.attributi.numeroCertificato, c.numero);
    }
}

TEST_F(AttributiOlioArticoloTest, AStoredYearAloneReadsWithAnEmptyNumber) {
    esegui(azienda, "UPDATE MG_ARTBASE SET des_campo_libero20 = '2023'");
    // Not found comes from the NULL origin field, not from the missing number: the same year-only
    // value reads as found in the test above, where an origin is stored.
    const Olio::ArticoloOlio letto = leggi(Esito::kNonTrovato);
    EXPECT_EQ(letto.attributi.annata, "2023");
    EXPECT_EQ(letto.attributi.numeroCertificato, "");
    EXPECT_EQ(Leggi_MG_ArtBase(contesto(), "OLIO", 26).valore.toString(), "2023");
}

TEST_F(AttributiOlioArticoloTest, EmptyDateBoxStoresNullAndNullReadsTheBox) {
    Olio::AttributiOlioArticolo a = soloOrigine("IT");
    // The empty date mask is a valid input that means no date. It must reach the column as NULL,
    // and a NULL must come back as the same mask, so that a read followed by a write changes
    // nothing.
    a.dataCertificato = kMascheraDataVuota;
    ASSERT_EQ(scrivi(a), 0);
    EXPECT_TRUE(colonna("dat_campo_libero12").isNull());
    EXPECT_EQ(leggi().attributi.dataCertificato, "  /  /    ");
    a.dataCertificato = "15/11/2024";
    ASSERT_EQ(scrivi(a), 0);
    EXPECT_EQ(Db::data(colonna("dat_campo_libero12")), QDate(2024, 11, 15));
    EXPECT_EQ(leggi().attributi.dataCertificato, "15/11/2024");
}

TEST_F(AttributiOlioArticoloTest, NullOriginFieldReadsResultOneWithTheOtherValues) {
    // Callers can't treat this result as a missing article: esiste is what tells the two apart,
    // and the values below are all filled in.
    const Olio::ArticoloOlio letto = leggi(Esito::kNonTrovato);
    EXPECT_TRUE(letto.esiste);
    EXPECT_EQ(letto.descrizione, "Extra vergine");
    EXPECT_EQ(letto.unitaMisura, "LT");
    EXPECT_EQ(letto.sottogruppo, "CON");
    EXPECT_EQ(letto.attributi.formato, "0,5");
    EXPECT_EQ(letto.attributi.lotto, "L7");
    EXPECT_EQ(letto.attributi.nonEtichettato, 1);
    EXPECT_EQ(letto.attributi.annata, "2022");
    EXPECT_EQ(letto.attributi.numeroCertificato, "C-77");
    EXPECT_EQ(letto.attributi.dataCertificato, "04/03/2023");
    EXPECT_EQ(letto.attributi.origine, "");
}

TEST_F(AttributiOlioArticoloTest, BlankOriginFieldCountsAsStoredAndGivesEmptyCodes) {
    esegui(azienda, "UPDATE MG_ARTBASE SET des_campo_libero19 = '                              '");
    // NULL and blanks are different states here: a field of blanks gives found, though the codes
    // are just as empty.
    const Olio::ArticoloOlio letto = leggi(Esito::kTrovato);
    EXPECT_EQ(letto.attributi.origine, "");
    EXPECT_EQ(letto.attributi.recipiente, "");
}

TEST_F(AttributiOlioArticoloTest, NullVintageFieldKeepsTheCallersValues) {
    esegui(azienda, "UPDATE MG_ARTBASE SET des_campo_libero20 = NULL");
    // The object is filled beforehand, which the leggi helper can't do. A caller that reuses one
    // object for several articles would see the year and number of the previous one here.
    Olio::ArticoloOlio letto;
    letto.attributi.annata = "1999";
    letto.attributi.numeroCertificato = "X";
    Olio::RW_MG_ARTBASE(contesto(), Olio::kLeggiAttributi, "OLIO", letto);
    EXPECT_EQ(letto.attributi.annata, "1999");
    EXPECT_EQ(letto.attributi.numeroCertificato, "X");
}

TEST_F(AttributiOlioArticoloTest, MissingArticleGivesOneAndChangesNothing) {
    Olio::ArticoloOlio letto;
    letto.descrizione = "prima";
    EXPECT_EQ(Olio::RW_MG_ARTBASE(contesto(), Olio::kLeggiAttributi, "NESSUNO", letto).esito,
              Esito::kNonTrovato);
    EXPECT_FALSE(letto.esiste);
    // For a missing article the read does clear the object, so the old description doesn't
    // survive.
    EXPECT_EQ(letto.descrizione, "");
    EXPECT_EQ(scrivi(soloOrigine("IT"), "NESSUNO"), Esito::kNonTrovato);
    EXPECT_TRUE(colonna("des_campo_libero19").isNull());
    EXPECT_EQ(colonna("des_campo_libero4"), QVariant("0,5"));
    EXPECT_TRUE(dialoghi.testi().isEmpty());
}

TEST_F(AttributiOlioArticoloTest, AFailedStatementLeavesTheRowAsItWas) {
    // The trigger refuses a recognisable year and so makes the write fail inside the database,
    // after the values have passed the routine's own checks.
    esegui(azienda, "CREATE TRIGGER rifiuta_annata BEFORE UPDATE ON MG_ARTBASE "
                    "WHEN NEW.des_campo_libero20 LIKE '1111%' "
                    "BEGIN SELECT RAISE(ABORT, 'annata rifiutata'); END");
    Olio::AttributiOlioArticolo a = soloOrigine("IT");
    a.lotto = "NUOVO";
    a.annata = "1111";
    EXPECT_EQ(scrivi(a), Esito::kErroreDb);
    // Origin, lot and format sit in different columns and all were given new values, so an update
    // that stopped halfway would show in one of them.
    EXPECT_TRUE(colonna("des_campo_libero19").isNull());
    EXPECT_EQ(colonna("des_campo_libero5"), QVariant("L7"));
    EXPECT_EQ(colonna("des_campo_libero4"), QVariant("0,5"));
    ASSERT_EQ(dialoghi.testi().size(), 1);
    EXPECT_TRUE(dialoghi.testi().first().contains("RW_MG_ARTBASE"));
}

TEST_F(AttributiOlioArticoloTest, AnIncompleteDateWritesNothing) {
    Olio::AttributiOlioArticolo a = soloOrigine("IT");
    // A partly filled mask is neither the empty box nor a date. It ends as an error instead of
    // being stored as NULL, which would silently lose the day that was typed.
    a.dataCertificato = "12/  /    ";
    EXPECT_EQ(scrivi(a), Esito::kErroreDb);
    EXPECT_TRUE(colonna("des_campo_libero19").isNull());
}

TEST_F(AttributiOlioArticoloTest, CertificateSelectorFollowsTheWorkMode) {
    esegui(azienda, "UPDATE MG_ARTBASE SET des_campo_libero20 = '2022ABCDEFGHIJKLM'");
    // In mode "01" the first ten characters after the year are returned, so KLM is dropped; in
    // mode "00" the field comes back whole.
    EXPECT_EQ(Leggi_MG_ArtBase(contesto("01"), "OLIO", 27).valore.toString(), "ABCDEFGHIJ");
    EXPECT_EQ(Leggi_MG_ArtBase(contesto("00"), "OLIO", 27).valore.toString(), "2022ABCDEFGHIJKLM");
    esegui(azienda, "UPDATE MG_ARTBASE SET des_campo_libero20 = '0000N1'");
    // The placeholder "0000" counts as no year, so the year selector gives not found even though
    // the field holds a number.
    EXPECT_EQ(Leggi_MG_ArtBase(contesto("00"), "OLIO", 26).esito, Esito::kNonTrovato);
}

} // namespace
