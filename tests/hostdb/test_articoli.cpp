/*
 * Exercises the article readers: one returns a single attribute picked by a selector number, the
 * other the conversion factors of a unit of measure. Each test writes its rows on azienda, calls
 * the reader through a context and checks outcome and value together, because a "not found" can
 * still carry a usable value. Readers hand a failure back without showing it; the fixture's
 * helpers then pass it to riporta, which is what puts it in dialoghi. The decimal parser behind
 * textual formats is also tested alone, without a database.
 */
#include "platform/ConversioniNumeriche.h"
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "hostdb/Articoli.h"
#include "hostdb/ValoriHost.h"

#include <QDate>

namespace {

class Articoli : public AmbienteHost {
protected:
    // The unit reader as its callers take it, the outs kept by the test: principale stays when
    // the row is missing; a failure given back is shown, as the caller would.
    qint16 unita(const Lettura<UnitaArticolo>& u, qint16& principale, QString& moltiplicatore,
                 QString& divisore) {
        // The outs are copied before the outcome is looked at, so a missing row or a failure also
        // overwrites both texts. The flag survives in those cases because the reader was given its
        // old value and returns it.
        principale = u.valore.principale;
        moltiplicatore = u.valore.moltiplicatore;
        divisore = u.valore.divisore;
        if (u.errore())
            riporta(dialoghi, u.fallimento);
        return u.esito;
    }
    void SetUp() override {
        AmbienteHost::SetUp();
        // The degree is text and is stored with a trailing blank, to show that it comes back as it
        // is. CATN has a row but no degree, which is a different case from a category with no row.
        esegui(azienda, "CREATE TABLE XX_TAB_CATVINO (Cod_Cat varchar(15) NOT NULL PRIMARY KEY, "
                        "Alco_Tot varchar(10))");
        esegui(azienda, "INSERT INTO XX_TAB_CATVINO (Cod_Cat, Alco_Tot) "
                        "VALUES ('CAT1', '12,50 '), ('CATN', NULL)");
    }

    // An article with only the given free field (or column) set.
    void articolo(const QString& codice, const QString& colonna, const QVariant& valore) {
        // The column name can't be a bound parameter, so it is put into the statement text; code
        // and value are bound, which lets a test pass a NULL as an empty QVariant.
        esegui(azienda,
               QStringLiteral("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, %1) "
                              "VALUES (?, 'x', ?)")
                   .arg(colonna),
               {codice, valore});
    }

    QVariant valore(const QString& codice, qint16 selettore, qint16 esito,
                    const QString& tipoLavoro = "00") {
        // The outcome is checked here with EXPECT, so a wrong one is recorded and the value is
        // still returned for the caller's own comparison.
        const auto r = Leggi_MG_ArtBase(contesto(tipoLavoro), codice, selettore);
        EXPECT_EQ(r.esito, esito) << codice.toStdString() << " " << selettore;
        // A failure comes back unreported: the caller shows it.
        if (r.errore()) {
            EXPECT_TRUE(dialoghi.voci().isEmpty());
            riporta(contesto(tipoLavoro), r.fallimento);
        }
        return r.valore;
    }
};

TEST_F(Articoli, EverySelectorOfOneArticle) {
    // Blanks are placed on purpose around many values, since some selectors trim and others don't:
    // ' GR ' is read as "GR", but ' R1 ' keeps both blanks. Several fields hold two values by
    // position: in the origin field the first 15 characters give ORIGINE and the rest VASCA01, and
    // in '12        30' the cut falls after ten.
    esegui(azienda,
           "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_articolo_ex, cod_um, cod_grumerc, "
           "cod_sgrumerc, cod_nomen_comb, cod_gruppostat, flg_gest_lotti, val_costo_std, "
           "cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, Cod_Fornitore, "
           "qta_pes_lordo_kg, qta_pes_netto_kg, flg_trasf, dim_volume_colli, des_campo_libero2, "
           "des_campo_libero3, des_campo_libero4, des_campo_libero5, des_campo_libero6, "
           "des_campo_libero19, des_campo_libero20, des_campo_libero21, dat_campo_libero12, "
           "ind_campo_libero14, ind_campo_libero15) VALUES ("
           "'VINO', '  Vino rosso  ', NULL, 'LT ', ' GR ', 'SG', '22042138', 'GS ', '1', 1.5, "
           "'4', NULL, ' R1 ', 'C1', 'F001', 1.25, NULL, 'S', 2, ' EXC ', ' CAT1 ', ' 0.75 ', "
           "' 123 ', '12        30', 'ORIGINE        VASCA01', '2023CERT5', 'ABCD085XX', "
           "'2023-05-04', 1, '2')");
    const struct {
        qint16 selettore;
        qint16 esito;
        QVariant valore;
        // The work mode is given just where it changes the answer: selector 27 returns the whole
        // "2023CERT5" in mode "00", but skips the four year characters in mode "01" and returns
        // "CERT5".
        const char* tipoLavoro = "00";
    } casi[] = {
        {0, Esito::kTrovato, "Vino rosso"},
        {1, Esito::kTrovato, "CAT1"},
        {2, Esito::kTrovato, "0.75"},
        {3, Esito::kTrovato, "123"},
        {4, Esito::kTrovato, "1"},
        {5, Esito::kNonTrovato, ""},
        {6, Esito::kTrovato, "12,50 "},
        {7, Esito::kTrovato, "GR"},
        {8, Esito::kTrovato, "22042138"},
        {9, Esito::kTrovato, "ORIGINE"},
        {10, Esito::kTrovato, "VASCA01"},
        {11, Esito::kTrovato, "SG"},
        {12, Esito::kTrovato, "LT"},
        {13, Esito::kTrovato, "1,5"},
        {14, Esito::kTrovato, "  4   "},
        {15, Esito::kTrovato, " R1 "},
        {16, Esito::kTrovato, "GS "},
        {17, Esito::kTrovato, 1.25},
        {18, Esito::kTrovato, QVariant()},
        {19, Esito::kTrovato, "S"},
        {20, Esito::kTrovato, 2},
        {21, Esito::kTrovato, "F001"},
        {22, Esito::kTrovato, "EXC"},
        {23, Esito::kTrovato, ""},
        {24, Esito::kTrovato, "C1"},
        {25, Esito::kTrovato, 1},
        {26, Esito::kTrovato, "2023"},
        {27, Esito::kTrovato, "2023CERT5", "00"},
        {27, Esito::kTrovato, "CERT5", "01"},
        {28, Esito::kTrovato, QDate(2023, 5, 4)},
        {29, Esito::kTrovato, "2"},
        {30, Esito::kTrovato, "12"},
        {31, Esito::kTrovato, "30"},
        {32, Esito::kTrovato, "ABCD085"},
        {33, Esito::kTrovato, ""},
        {-1, Esito::kTrovato, ""},
    };
    for (const auto& c : casi) {
        const QVariant v = valore("VINO", c.selettore, c.esito, c.tipoLavoro);
        // Validity is compared apart from the text because an invalid QVariant also converts to
        // "". Without this check, the NULL weight of selector 18 would look the same as an empty
        // string.
        EXPECT_EQ(v.isValid(), c.valore.isValid()) << c.selettore;
        if (c.valore.typeId() == QMetaType::Double) {
            EXPECT_DOUBLE_EQ(v.toDouble(), c.valore.toDouble()) << c.selettore;
        } else if (c.valore.typeId() == QMetaType::QDate) {
            EXPECT_EQ(v.toDate(), c.valore.toDate()) << c.selettore;
        } else {
            // Whole numbers are compared as text too, so the integer type chosen by the database
            // driver makes no difference.
            EXPECT_EQ(v.toString(), c.valore.toString()) << c.selettore;
        }
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Articoli, AllNullAttributes) {
    esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art) VALUES ('NUL')");
    for (qint16 selettore = 0; selettore <= 32; ++selettore) {
        // These selectors report the article as found even when their column is NULL. For 17 to 20
        // the caller therefore has to test the value itself, which is an invalid QVariant rather
        // than a zero.
        const bool sempreTrovato = selettore == 0 || selettore == 14 || selettore == 23 ||
                                   (selettore >= 17 && selettore <= 20);
        const auto r = Leggi_MG_ArtBase(contesto(), "NUL", selettore);
        EXPECT_EQ(r.esito, sempreTrovato ? Esito::kTrovato : Esito::kNonTrovato) << selettore;
        QVariant atteso = "";
        if (selettore == 2)
            atteso = 1;
        else if (selettore >= 17 && selettore <= 20)
            atteso = QVariant();
        else if (selettore == 14)
            atteso = "      ";
        EXPECT_EQ(r.valore, atteso) << selettore;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Articoli, MissingArticleGivesOneForEverySelector) {
    // The range goes one past the known selectors at both ends. On an existing article, -1 and 33
    // give found with an empty text; here the missing row decides first and they give not found.
    for (qint16 selettore = -1; selettore <= 33; ++selettore) {
        const auto r = Leggi_MG_ArtBase(contesto(), "NONCE", selettore);
        EXPECT_EQ(r.esito, Esito::kNonTrovato) << selettore;
        EXPECT_EQ(r.valore.toString(), "") << selettore;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Articoli, FormatOfTheBottle) {
    // An accepted format is returned as trimmed text with the separator it was written with, so "
    // 0,75 " gives "0,75" and isn't turned into a point. A zero, a blank, a word or a number with
    // two separators gives the fallback 1 and not found.
    const struct {
        QVariant formato;
        qint16 esito;
        QVariant valore;
    } casi[] = {
        {" 0.75 ", Esito::kTrovato, "0.75"}, {"1", Esito::kTrovato, "1"},
        {"1,5", Esito::kTrovato, "1,5"},     {" 0,75 ", Esito::kTrovato, "0,75"},
        {"0,33", Esito::kTrovato, "0,33"},   {"0", Esito::kNonTrovato, 1},
        {"0,00", Esito::kNonTrovato, 1},     {"0.0", Esito::kNonTrovato, 1},
        {"   ", Esito::kNonTrovato, 1},      {"litri", Esito::kNonTrovato, 1},
        {"1.000,5", Esito::kNonTrovato, 1},  {QVariant(), Esito::kNonTrovato, 1},
    };
    int n = 0;
    for (const auto& c : casi) {
        // Every case gets an article of its own, so a row left by an earlier case can't answer for
        // a later one.
        const QString codice = QStringLiteral("F%1").arg(n++);
        articolo(codice, "des_campo_libero4", c.formato);
        EXPECT_EQ(valore(codice, 2, c.esito), c.valore) << c.formato.toString().toStdString();
    }
}

TEST(FormatoArticolo, ItalianDecimalWithCommaOrPoint) {
    // A single comma or point is taken as the decimal separator, never as a thousands mark:
    // "1.000" is one, and "1.234,5" is refused because it has both. Digits may be absent on one
    // side, as in ",5" and "3,", but not on both. Outer blanks are ignored, inner ones are not.
    const struct {
        const char* testo;
        std::optional<double> litri;
    } casi[] = {
        {"0,75", 0.75},  {"0.75", 0.75}, {" 1,5 ", 1.5}, {"1", 1.0},
        {",5", 0.5},     {"3,", 3.0},    {"1.000", 1.0}, {"-0,5", -0.5},
        {"1.234,5", {}}, {"1,2,3", {}},  {"1 000", {}},  {"0,75 l", {}},
        {"", {}},        {"  ", {}},     {",", {}},      {"abc", {}},
    };
    for (const auto& c : casi) {
        const auto letto = ConversioniNumeriche::numeroDecimale(QString::fromLatin1(c.testo));
        // This has to stop the test on a mismatch, as the next step would otherwise read an
        // optional that holds nothing on the expected side.
        ASSERT_EQ(letto.has_value(), c.litri.has_value()) << c.testo;
        if (letto) {
            EXPECT_DOUBLE_EQ(*letto, *c.litri) << c.testo;
        }
    }
}

TEST_F(Articoli, WineCategoryDegree) {
    articolo("A1", "des_campo_libero3", "CAT1");
    articolo("A2", "des_campo_libero3", "NOCAT");
    articolo("A3", "des_campo_libero3", "CATN");
    articolo("A4", "des_campo_libero3", QVariant());
    // Only the first article leads to a degree. An unknown category, a category with a NULL degree
    // and an article with no category can't be told apart by the caller: all give not found and
    // "".
    EXPECT_EQ(valore("A1", 6, Esito::kTrovato), "12,50 ");
    EXPECT_EQ(valore("A2", 6, Esito::kNonTrovato), "");
    EXPECT_EQ(valore("A3", 6, Esito::kNonTrovato), "");
    EXPECT_EQ(valore("A4", 6, Esito::kNonTrovato), "");
}

TEST_F(Articoli, MissingCategoryTableIsReported) {
    esegui(azienda, "DROP TABLE XX_TAB_CATVINO");
    articolo("A1", "des_campo_libero3", "CAT1");
    // A failure in the second lookup, on the category table, must not pass for an unknown
    // category. It comes back as kErroreDb under the name of the article reader, and the helper
    // has already shown it when the next check looks.
    EXPECT_EQ(valore("A1", 6, Esito::kErroreDb), "");
    EXPECT_TRUE(unErroreDi("Leggi_MG_ArtBase"));
}

TEST_F(Articoli, BatchNumberAgeingDaysAndHarvestYear) {
    // The batch number is the first ten characters of its field, trimmed: "   42     0000000365"
    // gives "42", and the ageing days are what follows. Text such as "12,5" or "10%" becomes 0,
    // yet "ABC" comes back unchanged, both as not found. The year is cut before any trimming, so "
    // 2023" gives " 202". For the VAT code the last three characters are kept, "1234" giving "234"
    // and three blanks.
    const struct {
        const char* colonna;
        QVariant campo;
        qint16 selettore;
        qint16 esito;
        QVariant valore;
    } casi[] = {
        {"des_campo_libero6", "12,5", 30, Esito::kNonTrovato, 0},
        {"des_campo_libero6", "10%", 30, Esito::kNonTrovato, 0},
        {"des_campo_libero6", "0", 30, Esito::kNonTrovato, "0"},
        {"des_campo_libero6", "ABC", 30, Esito::kNonTrovato, "ABC"},
        {"des_campo_libero6", "   42     0000000365", 30, Esito::kTrovato, "42"},
        {"des_campo_libero6", "   42     0000000365", 31, Esito::kTrovato, "0000000365"},
        {"des_campo_libero6", "42", 31, Esito::kNonTrovato, ""},
        {"des_campo_libero20", "0000ABC", 26, Esito::kNonTrovato, ""},
        {"des_campo_libero20", " 2023", 26, Esito::kTrovato, " 202"},
        {"des_campo_libero20", "2024", 27, Esito::kTrovato, "2024"},
        {"des_campo_libero19", "ORIGINE", 10, Esito::kNonTrovato, ""},
        {"des_campo_libero19", QString(15, u' ') + "V1", 9, Esito::kNonTrovato, ""},
        {"des_campo_libero19", "ORIG12345678901VAS12", 10, Esito::kTrovato, "VAS12"},
        {"cod_iva_ven", "1234", 14, Esito::kTrovato, "234   "},
        {"des_campo_libero21", "  ", 32, Esito::kNonTrovato, ""},
    };
    int n = 0;
    for (const auto& c : casi) {
        const QString codice = QStringLiteral("B%1").arg(n++);
        articolo(codice, c.colonna, c.campo);
        EXPECT_EQ(valore(codice, c.selettore, c.esito), c.valore)
            << c.colonna << " " << c.campo.toString().toStdString();
    }
    // The oil certificate number is read in work mode "01" only.
    articolo("OLIO", "des_campo_libero20", "2023N.123456789X");
    // After the four year characters at most ten are taken: "N.123456789X" is cut to "N.12345678".
    EXPECT_EQ(valore("OLIO", 27, Esito::kTrovato, "01"), "N.12345678");
    EXPECT_EQ(valore("OLIO", 27, Esito::kTrovato, "00"), "2023N.123456789X");
}

TEST_F(Articoli, UnitsOfAnArticle) {
    esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, Flg_Principale, mlt_unimis, "
                    "mlt_unimis_div) VALUES ('VINO', 'BT', 0, 1, 0.75), ('VINO', 'LT', 1, 1, 1), "
                    "('VINO', 'CT', NULL, NULL, 6)");
    // The starting values are ones that no row below holds, so a value that was left alone can be
    // told from one that was read.
    qint16 principale = 7;
    QString moltiplicatore = "prima", divisore = "prima";
    EXPECT_EQ(unita(Leggi_MG_ARTBASEUM(contesto(), "VINO", "BT", principale), principale,
                    moltiplicatore, divisore),
              Esito::kTrovato);
    EXPECT_EQ(principale, 0);
    EXPECT_EQ(moltiplicatore, "1");
    EXPECT_EQ(divisore, "0,75");
    EXPECT_EQ(unita(Leggi_MG_ARTBASEUM(contesto(), "VINO", "LT", principale), principale,
                    moltiplicatore, divisore),
              Esito::kTrovato);
    EXPECT_EQ(principale, 1);
    // Set back to 7 so that the 0 expected next is known to come from the NULL flag of this row.
    principale = 7;
    EXPECT_EQ(unita(Leggi_MG_ARTBASEUM(contesto(), "VINO", "CT", principale), principale,
                    moltiplicatore, divisore),
              Esito::kTrovato);
    EXPECT_EQ(principale, 0);
    EXPECT_EQ(moltiplicatore, "");
    EXPECT_EQ(divisore, "6");

    principale = 7;
    EXPECT_EQ(unita(Leggi_MG_ARTBASEUM(contesto(), "VINO", "KG", principale), principale,
                    moltiplicatore, divisore),
              Esito::kNonTrovato);
    // With no row for the unit the flag keeps the caller's 7, whereas both factors are emptied
    // instead of keeping those of the previous unit.
    EXPECT_EQ(principale, 7);
    EXPECT_EQ(moltiplicatore, "");
    EXPECT_EQ(divisore, "");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Articoli, DatabaseErrorsAreReported) {
    // The local name hides the fixture's articolo method for the rest of this test.
    const auto articolo = Leggi_MG_ArtBase(contestoChiuso(), "VINO", 0);
    EXPECT_EQ(articolo.esito, Esito::kErroreDb);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    riporta(contestoChiuso(), articolo.fallimento);
    EXPECT_TRUE(unErroreDi("Leggi_MG_ArtBase"));
    // Emptied so that the error of the first reader can't satisfy or disturb the check on the
    // second.
    dialoghi.svuota();
    qint16 principale = 7;
    QString moltiplicatore, divisore;
    EXPECT_EQ(unita(Leggi_MG_ARTBASEUM(contestoChiuso(), "VINO", "LT", principale), principale,
                    moltiplicatore, divisore),
              Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Leggi_MG_ARTBASEUM"));
    EXPECT_EQ(principale, 7);
}

} // namespace
