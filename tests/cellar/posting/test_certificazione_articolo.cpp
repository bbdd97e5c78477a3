/*
 * Checks which free fields of an article row Aggiorna__MG_ARTBASE changes for a given sector, mode
 * and set of arguments. Each case inserts one article with known values, calls the function once
 * and reads the four columns back, so stored content and new content are compared together. The
 * other tests cover an article without a row, a read cache that must follow the change, and a
 * database error that is returned to the caller and shown when the caller reports it.
 */
#include "cellar/AziendaCantina.h"
#include "platform/RiportoFallimenti.h"

#include "cellar/posting/CertificazioneArticolo.h"
#include "hostdb/Articoli.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"

#include <gtest/gtest.h>

namespace {

// a to d are the four text arguments in call order, and the mode decides which of them count: mode
// 1 uses the first three, modes 2 and 3 the third, mode 4 the fourth. The fields ending in Dopo
// hold the expected columns.
struct CasoCertificazione {
    SettoreCantina settore;
    qint16 modo;
    QVariant certificato; // des_campo_libero20 before
    QVariant data;        // dat_campo_libero12 before
    QVariant partita;     // des_campo_libero6 before
    const char* a;
    const char* b;
    const char* c;
    const char* d;
    QVariant certificatoDopo;
    QVariant dataDopo;
    QVariant partitaDopo;
    QVariant assemblaggioDopo;
    const char* nome;
};

// An invalid QVariant: isNull() is true for it, so testoDi turns it into "NULL" and it compares
// equal to a Null column.
QVariant valoreNullo() {
    return QVariant();
}

// A column as text, "NULL" for a Null one.
QString testoDi(const QVariant& valore) {
    return valore.isNull() ? QStringLiteral("NULL") : valore.toString();
}

// In mode 1 oil keeps what is stored and fills the gaps, while wine replaces the number but keeps
// a stored date. Mode 3 writes the days from the eleventh character: "12" is padded to ten before
// "180", and "ABCDEFGHIJKL" is cut to "ABCDEFGHIJ" before "90".
TEST(Aggiorna__MG_ARTBASE, StoresWhatTheOperationEstablishes) {
    using S = SettoreCantina;
    const QVariant d2020 = QStringLiteral("2020-05-04");
    const QVariant d2024 = QStringLiteral("2024-06-30");
    // A date mask with no digits typed; the cases that pass it expect the date column to stay
    // Null.
    const char* vuota = "  /  /    ";
    const CasoCertificazione casi[] = {
        {S::Olio, 1, valoreNullo(), valoreNullo(), valoreNullo(), "2023", "30/06/2024", "AB123", "",
         "2023AB123", d2024, valoreNullo(), valoreNullo(), "oil, Null field: vintage and number"},
        {S::Olio, 1, "2023AB123", valoreNullo(), valoreNullo(), "2024", vuota, "XY9", "",
         "2023AB123", valoreNullo(), valoreNullo(), valoreNullo(),
         "oil, stored vintage and number stay"},
        {S::Olio, 1, "0000AB123", valoreNullo(), valoreNullo(), "2024", vuota, "XY9", "",
         "2024AB123", valoreNullo(), valoreNullo(), valoreNullo(), "oil, vintage over 0000"},
        {S::Olio, 1, valoreNullo(), valoreNullo(), valoreNullo(), "", vuota, "XY9", "", "0000XY9",
         valoreNullo(), valoreNullo(), valoreNullo(), "oil, no vintage"},
        {S::Olio, 1, valoreNullo(), valoreNullo(), valoreNullo(), "0", vuota, "XY9", "", "0000XY9",
         valoreNullo(), valoreNullo(), valoreNullo(), "oil, vintage 0"},
        {S::Olio, 1, "2022", valoreNullo(), valoreNullo(), "", vuota, "XY9", "", "2022XY9",
         valoreNullo(), valoreNullo(), valoreNullo(), "oil, vintage without number"},
        {S::Vino, 1, "99/1", d2020, valoreNullo(), "", "30/06/2024", "12/345", "", "12/345", d2020,
         valoreNullo(), valoreNullo(), "wine: number replaced, stored date kept"},
        {S::Vino, 1, "99/1", valoreNullo(), valoreNullo(), "", vuota, "", "", "99/1", valoreNullo(),
         valoreNullo(), valoreNullo(), "wine, empty date mask and no number"},
        {S::Vino, 2, valoreNullo(), valoreNullo(), "12        180", "", "", "7", "x", valoreNullo(),
         valoreNullo(), "7", valoreNullo(), "batch replaces the field"},
        {S::Vino, 3, valoreNullo(), valoreNullo(), "12", "", "", " 180 ", "", valoreNullo(),
         valoreNullo(), "12        180", valoreNullo(), "days after the batch"},
        {S::Vino, 3, valoreNullo(), valoreNullo(), valoreNullo(), "", "", "180", "", valoreNullo(),
         valoreNullo(), "          180", valoreNullo(), "days on a Null field"},
        {S::Vino, 3, valoreNullo(), valoreNullo(), "ABCDEFGHIJKL", "", "", "90", "", valoreNullo(),
         valoreNullo(), "ABCDEFGHIJ90", valoreNullo(), "days over a long field"},
        {S::Vino, 4, valoreNullo(), valoreNullo(), valoreNullo(), "", "", "x", " 0708 85 ",
         valoreNullo(), valoreNullo(), valoreNullo(), "0708 85", "blend"},
        {S::Vino, 5, "1", valoreNullo(), "2", "2024", "30/06/2024", "3", "4", "1", valoreNullo(),
         "2", valoreNullo(), "another mode writes nothing"},
    };
    for (const CasoCertificazione& c : casi) {
        // A new company for each case: all of them use the code ART, and a row left by the case
        // before would spoil the result.
        AziendaCantina a;
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, des_campo_libero20, dat_campo_libero12, "
                 "des_campo_libero6) VALUES ('ART', ?, ?, ?)",
                 {c.certificato, c.data, c.partita});
        const auto scritto =
            Aggiorna__MG_ARTBASE(a.host(), c.settore, c.modo, "ART", c.a, c.b, c.c, c.d);
        // True is expected for mode 5 too, where no column changes: the value does not tell
        // whether something was different afterwards.
        EXPECT_TRUE(scritto.trovato() && scritto.valore) << c.nome;
        const auto riga =
            a.azienda.primaRiga("SELECT des_campo_libero20, dat_campo_libero12, des_campo_libero6, "
                                "des_campo_libero21 FROM MG_ARTBASE WHERE Cod_Art = 'ART'");
        ASSERT_TRUE(riga.ok() && riga.valore);
        EXPECT_EQ(testoDi(riga.valore->value(0)), testoDi(c.certificatoDopo)) << c.nome;
        // Cut to the ten characters of the date, in case the column comes back with a time; "NULL"
        // is shorter and passes whole.
        EXPECT_EQ(testoDi(riga.valore->value(1)).left(10), testoDi(c.dataDopo)) << c.nome;
        EXPECT_EQ(testoDi(riga.valore->value(2)), testoDi(c.partitaDopo)) << c.nome;
        EXPECT_EQ(testoDi(riga.valore->value(3)), testoDi(c.assemblaggioDopo)) << c.nome;
        EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << c.nome;
    }
}

// An update must not turn into an insert: the count of zero shows that the unknown code did not
// create an article.
TEST(Aggiorna__MG_ARTBASE, ArticleWithoutRowIsNotFoundAndWritesNothing) {
    AziendaCantina a;
    const auto scritto = Aggiorna__MG_ARTBASE(a.host(), SettoreCantina::Olio, 1, "NOPE", "2024",
                                              "30/06/2024", "AB1", "");
    EXPECT_EQ(scritto.esito, Esito::kNonTrovato);
    EXPECT_FALSE(scritto.valore);
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM MG_ARTBASE").toInt(), 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST(Aggiorna__MG_ARTBASE, CachedArticleRowsSeeTheChange) {
    AziendaCantina a;
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero6) "
             "VALUES ('ART', 'Vino', '5')");
    CacheLetture cache(a.host());
    // This first read puts the row into the cache. Without it the read after the update would go
    // to the table and prove nothing about the cache.
    EXPECT_EQ(cache.Leggi_MG_ArtBase("ART", 30).valore, QVariant("5"));
    ASSERT_TRUE(
        Aggiorna__MG_ARTBASE(a.host(), SettoreCantina::Vino, 2, "ART", "", "", "8", "").valore);
    EXPECT_EQ(cache.Leggi_MG_ArtBase("ART", 30).valore, QVariant("8"));
}

TEST(Aggiorna__MG_ARTBASE, DatabaseErrorIsReported) {
    AziendaCantina a;
    // Dropping the table makes the statement itself fail, which must come back as an error and not
    // as a row not found.
    a.esegui("DROP TABLE MG_ARTBASE");
    const auto scritto =
        Aggiorna__MG_ARTBASE(a.host(), SettoreCantina::Vino, 4, "ART", "", "", "", "x");
    ASSERT_TRUE(scritto.errore());
    // The function shows nothing on its own; the message appears after riporta, once, and names
    // the routine that failed.
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    riporta(a.host(), scritto.fallimento);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci().first().testo.contains("Aggiorna__MG_ARTBASE"));
}

} // namespace
