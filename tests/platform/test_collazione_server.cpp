/*
 * Checks that texts compare as the database in use compares them. CollazioneServer is tested
 * directly, on ordering and on LIKE. The parameterised tests then store pairs of texts and look at
 * keys, equality, grouping and DISTINCT in a real database, which is SQL Server when
 * SqlServerDiProva is active and the embedded engine otherwise. Since the two disagree on case
 * beyond ASCII and on trailing blanks, the expected results depend on which one is running.
 */
#include "platform/Db.h"
#include "support/CollazioneServer.h"
#include "support/DatabaseDiProva.h"
#include "support/SqlServerDiProva.h"

#include <gtest/gtest.h>

namespace {

// Reduces a comparison to -1, 0 or 1, because only its sign matters and not its size.
int segno(int valore) {
    return (valore > 0) - (valore < 0);
}

struct CasoConfronto {
    const char* a;
    const char* b;
    int ordine; // -1, 0, 1
};

TEST(CollazioneServer, ConfrontaITestiComeLaCollazioneDelServer) {
    // Trailing blanks do not count, so an empty text equals three blanks, but a leading blank or a
    // trailing tab does. Accents decide only between texts whose letters are otherwise the same:
    // però comes after pero yet before perp, and àz before b. Bytes that are not valid UTF-8 must
    // still give a definite order.
    const CasoConfronto casi[] = {
        {"A", "A ", 0},          {"A", "a", 0},           {"PERÒ", "però", 0},
        {"pero", "però", -1},    {"però", "perp", -1},    {"È", "è", 0},
        {"e", "é", -1},          {"ŠKODA", "škoda", 0},   {"Ÿ", "ÿ", 0},
        {"CITTÀ  ", "città", 0}, {" A", "A", -1},         {"A\t", "A", 1},
        {"", "   ", 0},          {"ab", "a", 1},          {"a", "B", -1},
        {"àz", "b", -1},         {"MÜLLER", "müller", 0}, {"müller", "muller", 1},
        {"\xff", "\xff", 0},     {"\xc3", "\xc3\x80", 1},
    };
    for (const CasoConfronto& c : casi) {
        EXPECT_EQ(segno(CollazioneServer::confronta(c.a, c.b)), c.ordine) << c.a << " / " << c.b;
        // Swapping the texts must flip the sign; a sort relies on this.
        EXPECT_EQ(segno(CollazioneServer::confronta(c.b, c.a)), -c.ordine) << c.b << " / " << c.a;
    }
}

struct CasoLike {
    const char* testo;
    const char* modello;
    bool somiglia;
};

TEST(CollazioneServer, LikeConfrontaLeLettereComeLaCollazione) {
    // In these literals 50\\% is the pattern 50\%, where the backslash makes the percent sign an
    // ordinary character. An underscore stands for one letter and not one byte: PER_ matches però,
    // whose last letter takes two bytes in UTF-8.
    const CasoLike casi[] = {
        {"PERÒ", "per%", true},   {"però", "PER_", true},  {"PERÒ", "%ò", true},
        {"pero", "però", false},  {"50%", "50\\%", true},  {"50x", "50\\%", false},
        {"a_b", "a\\_b", true},   {"axb", "a\\_b", false}, {"abc", "%b%", true},
        {"abc", "%d%", false},    {"", "%", true},         {"", "_", false},
        {"città", "CITT_", true}, {"ab", "a", false},
    };
    for (const CasoLike& c : casi)
        EXPECT_EQ(CollazioneServer::somiglia(c.testo, c.modello, U'\\'), c.somiglia)
            << c.testo << " LIKE " << c.modello;
}

// Two texts a test stores: equal on the server (case-insensitive, accent-sensitive, trailing
// blanks ignored) and on the embedded engine (SQLite's NOCASE: ASCII letters only, every
// blank counts).
struct CasoCollazione {
    const char* primo;
    const char* secondo;
    bool ugualiSulServer;
    bool ugualiNelMotore;
};

const CasoCollazione kCasi[] = {
    {"A", "A ", true, false},
    {"PERÒ", "però", true, false},
    {"prova", "PROVA", true, true},
    {"pero", "però", false, false},
};

class CollazioneNelMotore : public ::testing::TestWithParam<CasoCollazione> {
protected:
    void SetUp() override {
        dbs_.crea(QStringLiteral("QAZI"));
        db_ = dbs_.apri(QStringLiteral("QAZI"));
        const SqlDialect& d = db_.dialetto();
        ASSERT_TRUE(db_.esegui(d.creaTabellaSeManca(QStringLiteral("XX_COLLAZIONE"),
                                                    {d.colonnaTesto(QStringLiteral("k"), 10, false),
                                                     d.colonnaTesto(QStringLiteral("d"), 10)}))
                        .ok());
        ASSERT_TRUE(
            db_.esegui(d.aggiungiChiavePrimaria(QStringLiteral("XX_COLLAZIONE"), {"k"})).ok());
    }

    // Picks the expectation for the engine in use, so one table of cases serves both.
    bool uguali() const {
        return SqlServerDiProva::attivo() ? GetParam().ugualiSulServer : GetParam().ugualiNelMotore;
    }

    // Declared before the connection, so it is destroyed after it: members go in reverse order.
    DatabaseDiProva dbs_;
    Db db_;
};

// The host's schema (CA_LINGUA) and a table of the suite's own, each with its text key and a
// text column: the key takes the second text as the first's duplicate exactly where the
// engine's comparison makes them equal, and so do "=", GROUP BY and DISTINCT.
TEST_P(CollazioneNelMotore, ChiaviUguaglianzeGruppiEDistintiComeIlConfrontoDelMotore) {
    const QString primo = QString::fromUtf8(GetParam().primo);
    const QString secondo = QString::fromUtf8(GetParam().secondo);
    const SqlServerDiProva::DellaProva dellaProva;
    for (const auto& [tabella, chiave, testo] :
         {std::tuple{"CA_LINGUA", "cod_lingua", "des_lingua"},
          std::tuple{"XX_COLLAZIONE", "k", "d"}}) {
        SCOPED_TRACE(tabella);
        // Table and column names cannot be bound as parameters, so they are put into the text; the
        // values under test still go through the question marks.
        const auto sql = [&](const char* modello) {
            return QString::fromLatin1(modello)
                .replace(QStringLiteral("%1"), QLatin1String(tabella))
                .replace(QStringLiteral("%2"), QLatin1String(chiave))
                .replace(QStringLiteral("%3"), QLatin1String(testo));
        };
        ASSERT_TRUE(db_.esegui(sql("INSERT INTO %1 (%2, %3) VALUES (?, ?)"), {primo, primo}).ok());
        const DbError doppia =
            db_.esegui(sql("INSERT INTO %1 (%2, %3) VALUES (?, ?)"), {secondo, secondo}).errore;
        EXPECT_EQ(doppia.tipo, uguali() ? DbError::Tipo::ChiaveDuplicata : DbError::Tipo::Nessuno)
            << doppia.descrizione.toStdString();
        // Where the key refused the second text, it is stored under the key x instead. Either way
        // the table then holds two rows, with the first text in one and the second in the other,
        // and the counts below rely on that.
        if (uguali()) {
            ASSERT_TRUE(db_.esegui(sql("INSERT INTO %1 (%2, %3) VALUES ('x', ?)"), {secondo}).ok());
        }

        // A lambda that returns a value cannot use ASSERT, so a failed query is reported here and
        // counts as 0.
        const auto conta = [&](const char* modello, const Parametri& parametri = {}) {
            const auto esito = db_.scalare(sql(modello), parametri);
            EXPECT_TRUE(esito.ok()) << esito.errore.descrizione.toStdString();
            return esito.valore.value_or(QVariant()).toInt();
        };
        // One row in both cases: the first text's row where the two are equal, otherwise the
        // second text's own.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM %1 WHERE %2 = ?", {secondo}), 1);
        // Equal texts match both rows through the text column, different ones only the second.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM %1 WHERE %3 = ?", {secondo}), uguali() ? 2 : 1);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM (SELECT %3 FROM %1 GROUP BY %3) g"),
                  uguali() ? 1 : 2);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM (SELECT DISTINCT %3 FROM %1) g"), uguali() ? 1 : 2);
        // The row under the key x matches neither parameter, so equal texts find only the first
        // row.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM %1 WHERE %2 IN (?, ?)", {primo, secondo}),
                  uguali() ? 1 : 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Testi, CollazioneNelMotore, ::testing::ValuesIn(kCasi));

TEST(CollazioneServer, UpperELowerCambianoLeLettereComeIlMotore) {
    DatabaseDiProva dbs;
    dbs.crea(QStringLiteral("QAZI"));
    Db db = dbs.apri(QStringLiteral("QAZI"));
    const SqlServerDiProva::DellaProva dellaProva;
    // The text is bound as a parameter, so the engine itself changes the letters and not the test.
    const auto leggi = [&](const char* sql, const char* testo) {
        const auto esito = db.scalare(QString::fromLatin1(sql), {QString::fromUtf8(testo)});
        EXPECT_TRUE(esito.ok()) << esito.errore.descrizione.toStdString();
        return esito.valore.value_or(QVariant()).toString();
    };
    // SQLite's own change only the letters of ASCII.
    const bool server = SqlServerDiProva::attivo();
    EXPECT_EQ(leggi("SELECT UPPER(?)", "però città"),
              QString::fromUtf8(server ? "PERÒ CITTÀ" : "PERò CITTà"));
    EXPECT_EQ(leggi("SELECT LOWER(?)", "PERÒ ŠKODA"),
              QString::fromUtf8(server ? "però škoda" : "perÒ Škoda"));
    // The result holds a value, and that value is NULL: the functions must not turn it into an
    // empty text.
    EXPECT_TRUE(db.scalare(QStringLiteral("SELECT UPPER(NULL)")).valore->isNull());
}

} // namespace
