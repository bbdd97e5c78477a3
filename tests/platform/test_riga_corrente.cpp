/*
 * Runs the same SQL through Db::scorriQuery and through a QSqlQuery on Qt's QSQLITE driver, and
 * holds the two results against each other column by column. The fixture creates one table V;
 * comeQt and nelMotore each collect rows and error into a Letti, and uguali compares the pair.
 * Other tests leave Qt's driver out and check Db alone: early stop, nested statements, observers,
 * row counts and rollback. Rows go in through db first, since the Qt connection opens the file
 * that db names and sees what was written there.
 */
#include "platform/Db.h"
#include "support/DatabaseDiProva.h"
#include "support/SqlServerDiProva.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The rows of a scan read on the engine itself against the same rows read through Qt's driver
// on a connection of its own to the same database.
class RigaCorrenteTest : public ::testing::Test {
protected:
    // The statements are the test's own, on a table of SQLite's kinds of value.
    const SqlServerDiProva::DellaProva dellaProva;

    // Column x has no declared type, so its type can come only from the value stored in each row.
    // The others declare one, and the tests put matching and non-matching values in them.
    void SetUp() override {
        databasi.crea("PROVA", {});
        db = databasi.apri("PROVA");
        ASSERT_TRUE(db.esegui("CREATE TABLE V (k int PRIMARY KEY, i int, r real, t varchar(20), "
                              "d date, n numeric(12, 3), b blob, f bool, x)")
                        .ok());
    }

    // Rows are kept as records so that they can be compared after both scans are over. The error
    // travels with them because a failing statement has to fail the same way on both sides.
    struct Letti {
        std::vector<QSqlRecord> righe;
        DbError errore;
    };

    // The handle from database() is a temporary that dies at the end of its statement, so no
    // handle is left when removeDatabase runs; Qt complains of a connection still in use
    // otherwise. The false keeps the call from opening the connection, and a test that never
    // called comeQt passes through with an invalid handle.
    void TearDown() override {
        QSqlDatabase::database("qt-diretto", false).close();
        QSqlDatabase::removeDatabase("qt-diretto");
    }

    // The Qt driver's own reading, with the values bound as Db binds them.
    Letti comeQt(const QString& sql, const Parametri& parametri = {}) {
        // One connection serves all the calls of a test: addDatabase under a name already taken
        // would replace the existing connection. The handle is local, so that TearDown can remove
        // the connection later.
        QSqlDatabase qt = QSqlDatabase::contains("qt-diretto")
                              ? QSqlDatabase::database("qt-diretto")
                              : QSqlDatabase::addDatabase("QSQLITE", "qt-diretto");
        // The name takes effect when the connection is opened, so it is set before open(). On
        // later calls the connection is already open on the same file.
        qt.setDatabaseName(db.fileDatabase());
        EXPECT_TRUE(qt.isOpen() || qt.open());
        Letti l;
        // The query is local too: its statement is finalized on return, so it holds no read lock
        // on the file when the test writes through db afterwards.
        QSqlQuery q(qt);
        q.setForwardOnly(true);
        // The outcome of prepare and then of exec is carried here. After a failure no row is read,
        // and lastError still describes the step that failed.
        bool fatto = q.prepare(sql);
        if (fatto) {
            for (QVariant v : parametri) {
                // A null QString goes in as empty text, not as NULL: QString() gives the same
                // typeof as QString(""). An invalid QVariant matches none of the branches and
                // stays NULL.
                if (v.typeId() == QMetaType::QString && v.toString().isNull())
                    v = QString("");
                else if (v.typeId() == QMetaType::QDate)
                    v = v.toDate().toString("yyyy-MM-dd");
                else if (v.typeId() == QMetaType::QDateTime)
                    v = v.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
                q.addBindValue(v);
            }
            fatto = q.exec();
        }
        // The error is taken after this loop, so that one raised while stepping through the rows
        // is seen as well as one from prepare or exec.
        while (fatto && q.next())
            l.righe.push_back(q.record());
        l.errore = DbError::da(q.lastError());
        return l;
    }

    // The callback fills l.righe while scorriQuery runs, and the error is assigned when the scan
    // returns. Rows read before a failure would therefore stay in the result and be compared.
    Letti nelMotore(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        Letti l;
        l.errore = db.scorriQuery(sql, parametri, [&l](const RigaCorrente& r) {
            const QSqlRecord record = r.record();
            // Each column is read singly after the whole record has been built, so a value the
            // reader has already handed out must come back unchanged, null-ness included.
            for (int c = 0; c < record.count(); ++c) {
                // Read twice and out of order: the same value each time.
                EXPECT_EQ(r.value(c), record.value(c)) << c;
                EXPECT_EQ(r.isNull(c), record.isNull(c)) << c;
            }
            l.righe.push_back(record);
            return true;
        });
        return l;
    }

    // The Qt side is the expected one. An ASSERT here leaves only this function, not the test that
    // called it, so a caller looping over many cases goes on to the next.
    static void uguali(const Letti& qt, const Letti& motore) {
        EXPECT_EQ(qt.errore.tipo, motore.errore.tipo);
        EXPECT_EQ(qt.errore.descrizione, motore.errore.descrizione);
        // The loops index both sides with the bounds of the first, so the row count here and the
        // column count below must agree before any element is touched.
        ASSERT_EQ(qt.righe.size(), motore.righe.size());
        for (size_t i = 0; i < qt.righe.size(); ++i) {
            const QSqlRecord& a = qt.righe[i];
            const QSqlRecord& b = motore.righe[i];
            ASSERT_EQ(a.count(), b.count());
            for (int c = 0; c < a.count(); ++c) {
                SCOPED_TRACE(testing::Message() << "riga " << i << " colonna " << c << " "
                                                << a.fieldName(c).toStdString());
                EXPECT_EQ(a.fieldName(c), b.fieldName(c));
                EXPECT_EQ(a.field(c).tableName(), b.field(c).tableName());
                EXPECT_EQ(a.field(c).metaType(), b.field(c).metaType());
                // The type is compared apart from the value because QVariant equality converts
                // between numbers: an integer 1 and a double 1.0 would pass as equal.
                EXPECT_EQ(a.value(c).typeId(), b.value(c).typeId());
                // Null-ness needs its own check as well, since a null QString and an empty one
                // compare equal.
                EXPECT_EQ(a.isNull(c), b.isNull(c));
                EXPECT_EQ(a.value(c), b.value(c));
            }
        }
    }

    // Declared before db so that it is destroyed after it: the connection goes first, then what
    // holds the databases.
    DatabaseDiProva databasi;
    Db db;
};

// Each parameter list follows the column order of the INSERT. Row 2 is NULL in all columns but the
// key. Row 3 holds 9007199254740993, which is 2^53 + 1: a reader passing through double would give
// ...992. The blob of row 1 has a zero byte in the middle, so its length must come from the engine
// and not from a terminator.
TEST_F(RigaCorrenteTest, ValuesOfEveryKindReadAsQtsDriverReadsThem) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "it sets the embedded engine's own row reader beside Qt's SQLite driver");
    const Parametri righe[] = {
        {1, 42, 2.5, QStringLiteral("vino"), QStringLiteral("2024-10-01"), 12.125,
         QByteArray("\x01\x00\x02", 3), true, 7},
        {2, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant()},
        {3, Q_INT64_C(9007199254740993), -0.1, QStringLiteral("àèìòù € 🍷"), QString(""), 3,
         QByteArray(""), false, QStringLiteral("testo")},
        // Text where numbers are declared and numbers where text is.
        {4, QStringLiteral("abc"), QStringLiteral("1,5"), 15, 2.75, QStringLiteral("x"), 9,
         QStringLiteral("si"), 1.0},
    };
    for (const Parametri& r : righe)
        ASSERT_TRUE(
            db.esegui(
                  "INSERT INTO V (k, i, r, t, d, n, b, f, x) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", r)
                .ok());
    const QString tutte = "SELECT * FROM V ORDER BY k";
    uguali(comeQt(tutte), nelMotore(tutte));
    // Expressions, aliases and a join: no declared type, names as given.
    const QString espressioni =
        "SELECT a.k AS \"Chiave\", a.i + 1, upper(a.t) AS T_t, b.k, NULL, 1.0 / 3 FROM V a "
        "LEFT JOIN V b ON b.k = a.k + 1 ORDER BY a.k";
    // The join pairs each key with the next one, so k = 4 finds no partner and b.k is NULL there.
    // Likewise a.i + 1 is NULL for row 2, where i is NULL.
    uguali(comeQt(espressioni), nelMotore(espressioni));
}

// Each value is bound twice in one statement: typeof(?) tells the storage class the engine
// received, and the second column gives the value back. A number bound as text would show in the
// first even where the two looked alike when read.
TEST_F(RigaCorrenteTest, ValuesAreBoundAsQtsDriverBindsThem) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "it sets the embedded engine's own row reader beside Qt's SQLite driver");
    // 4000000000u does not fit a signed 32-bit integer and 5000000000 does not fit 32 bits at all,
    // so a narrowing bind would change them. Null, empty and invalid values stand side by side
    // because they need not be bound alike.
    const QVariant valori[] = {
        QVariant(),
        QString(),
        QString(""),
        QStringLiteral("l'apostrofo"),
        42,
        static_cast<qint16>(2024),
        Q_INT64_C(5000000000),
        4000000000u,
        2.5,
        true,
        QDate(2024, 12, 31),
        QDate(),
        QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)),
        QTime(10, 11, 12),
        QByteArray("abc"),
        QByteArray(),
        QUuid(),
        QUuid::fromString(QStringLiteral("{12345678-1234-1234-1234-123456789abc}"))};
    for (const QVariant& v : valori) {
        // An invalid QVariant has no type name, hence the fallback word for the trace.
        SCOPED_TRACE(v.typeName() ? v.typeName() : "invalido");
        const QString sql = "SELECT typeof(?) AS tipo, ? AS valore";
        uguali(comeQt(sql, {v, v}), nelMotore(sql, {v, v}));
    }
}

// Each statement runs on both sides and must give the same kind of error and the same description.
// The kind is also checked against the table, as two readings that agreed on a wrong kind would
// otherwise pass.
TEST_F(RigaCorrenteTest, ErrorsAreTheDriversOwn) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "it sets the embedded engine's own row reader beside Qt's SQLite driver");
    // The row with key 1 is what the INSERT ... RETURNING case collides with. That statement fails
    // on both sides, so the first run leaves the table as the second needs it.
    ASSERT_TRUE(db.esegui("INSERT INTO V (k) VALUES (1)").ok());
    const struct {
        const char* sql;
        Parametri parametri;
        DbError::Tipo tipo;
    } casi[] = {
        {"SELECT * FROM NESSUNA", {}, DbError::Tipo::TabellaMancante},
        {"SELECT nessuna FROM V", {}, DbError::Tipo::ColonnaMancante},
        {"INSERT INTO V (k) VALUES (1) RETURNING k", {}, DbError::Tipo::ChiaveDuplicata},
        {"SELECT k FROM V WHERE k = ?", {}, DbError::Tipo::Altro},
        {"SELECT k FROM V WHERE k = ?", {1, 2}, DbError::Tipo::Altro},
        {"SELECT 1; SELECT 2", {}, DbError::Tipo::Altro},
        {" -- nessuna istruzione", {}, DbError::Tipo::NonRaggiungibile},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.sql);
        const Letti qt = comeQt(caso.sql, caso.parametri);
        const Letti motore = nelMotore(caso.sql, caso.parametri);
        // The table covers too few values, too many, two statements in one text, and a text with
        // nothing but a comment, which has a kind different from the others.
        EXPECT_EQ(motore.errore.tipo, caso.tipo);
        uguali(qt, motore);
    }
}

TEST_F(RigaCorrenteTest, AScanStopsWhenAskedAndLetsOtherStatementsRunMeanwhile) {
    {
        const SqlServerDiProva::DellaProva dellaProva;
        // The recursive query starts at 1 and adds rows while i < 50, so keys 1 to 50 are
        // inserted, all with i = 0.
        ASSERT_TRUE(
            db.esegui("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                      "i < 50) INSERT INTO V (k, i) SELECT i, 0 FROM n")
                .ok());
    }
    // Starts at -1 so that an observer never called differs from one told of zero rows.
    qint64 osservate = -1;
    // Each report overwrites osservate, and the reads made inside the scan come before the scan
    // ends. The value checked below is thus that of the last report, the scan's own.
    db.osservaLetture(
        [&osservate](const QString&, const Parametri&, qint64 righe) { osservate = righe; });
    std::vector<qlonglong> lette;
    const DbError e = db.scorriQuery("SELECT k FROM V ORDER BY k", {}, [&](const RigaCorrente& r) {
        const qlonglong k = r.value(0).toLongLong();
        lette.push_back(k);
        // A write and a read on the same connection while the scan is open.
        EXPECT_TRUE(db.esegui("UPDATE V SET i = 1 WHERE k = ?", {k}).ok());
        EXPECT_EQ(db.scalare("SELECT i FROM V WHERE k = ?", {k}).valore.value_or(0).toInt(), 1);
        // Returning false ends the scan after the current row, which has already been collected:
        // key 20 is in the list and key 21 is never reached.
        return k < 20;
    });
    // The observer holds a reference to a local variable while db lives on in the fixture, so it
    // is removed before the test ends, and before the COUNT below can be reported to it.
    db.osservaLetture({});
    // A scan stopped by its callback counts as a success, not as an error.
    EXPECT_TRUE(e.ok());
    ASSERT_EQ(lette.size(), 20u);
    EXPECT_EQ(lette.front(), 1);
    EXPECT_EQ(lette.back(), 20);
    EXPECT_EQ(osservate, 20);
    // The updates made during the scan have stayed: 20 rows have i = 1, and the 30 not visited
    // still have 0.
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM V WHERE i = 1").valore.value_or(0).toInt(), 20);
}

// The text of a column, read before its value or after it, is its value's text, the same
// null-ness and all.
TEST_F(RigaCorrenteTest, TheTextOfAColumnIsTheTextOfItsValue) {
    const SqlServerDiProva::DellaProva dellaProva;
    ASSERT_TRUE(db.esegui("INSERT INTO V (k, i, r, t, d, n, b, f, x) VALUES "
                          "(1, 7, 2.5, 'caffè', '2024-03-01', 12.125, x'00ff', 1, 'x'), "
                          "(2, NULL, NULL, '', NULL, NULL, NULL, NULL, 3.75), "
                          "(3, -4, 1e300, NULL, 'non data', 0, x'', 0, NULL)")
                    .ok());
    int righe = 0;
    const DbError e = db.scorriQuery(
        "SELECT k, i, r, t, d, n, b, f, x, '', NULL, t || '!' FROM V ORDER BY k", {},
        [&righe](const RigaCorrente& r) {
            // Twelve columns: the nine of V, then an empty literal, a NULL literal and an
            // expression, which is NULL in row 3 because t is.
            for (int c = 0; c < 12; ++c) {
                // This call comes before anything else has read the column; testo and value
                // follow, and both text readers are called again at the end. A text prepared by
                // one reader must not change what the next one gives.
                const std::optional<QString> ancoraNonLetto = r.testoONullo(c);
                const QString prima = r.testo(c);
                const QString atteso = r.value(c).toString();
                // Only a NULL column gives nullopt. The empty t of row 2 gives an optional that
                // holds an empty string.
                EXPECT_EQ(ancoraNonLetto,
                          r.isNull(c) ? std::nullopt : std::optional<QString>(atteso))
                    << righe << '/' << c;
                EXPECT_EQ(prima, atteso) << righe << '/' << c;
                // Needed beside the comparison above, which cannot tell a null QString from an
                // empty one.
                EXPECT_EQ(prima.isNull(), atteso.isNull()) << righe << '/' << c;
                EXPECT_EQ(r.testo(c), atteso) << righe << '/' << c;
                EXPECT_EQ(r.testoONullo(c),
                          r.isNull(c) ? std::nullopt : std::optional<QString>(atteso))
                    << righe << '/' << c;
            }
            ++righe;
            return true;
        });
    EXPECT_TRUE(e.ok());
    // The checks sit in the callback, so without this count a scan that gave no rows would pass.
    EXPECT_EQ(righe, 3);
}

// A column's text repeated from the row before is handed out again: equal, same length but
// other characters, non-ASCII, empty after empty and Null between them.
TEST_F(RigaCorrenteTest, TextsRepeatedFromRowToRowReadAsQtsDriverReadsThem) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "it sets the embedded engine's own row reader beside Qt's SQLite driver");
    // Longer texts too, compared eight characters at a time: the last two are the same eight
    // bytes as the one before read as Latin-1, which is no repetition.
    const QStringList testi = {"ABC",
                               "ABC",
                               "ABD",
                               "àb",
                               "àb",
                               "àc",
                               "",
                               "",
                               "ABC",
                               "ABCDEFGHIJKLMNOPQRS",
                               "ABCDEFGHIJKLMNOPQRS",
                               "ABCDEFGHIJKLMNOPQRT",
                               QString::fromLatin1("ABCDEF\xc3\xa0"),
                               "ABCDEFà",
                               "ABCDEFà"};
    // Column x gets the same text as t except at k = 7, where it is NULL: x runs through empty,
    // NULL and then "ABC", while t has two empty texts in a row before "ABC".
    for (int k = 0; k < testi.size(); ++k)
        ASSERT_TRUE(db.esegui("INSERT INTO V (k, t, x) VALUES (?, ?, ?)",
                              {k, testi[k], k == 7 ? QVariant() : QVariant(testi[k])})
                        .ok());
    // Ends the sequence with NULL followed by an empty text in t, the two cases a remembered text
    // could confuse.
    ASSERT_TRUE(db.esegui("INSERT INTO V (k, t, x) VALUES (20, NULL, NULL), (21, '', 'ABC')").ok());
    const QString sql = "SELECT k, t, x, '' FROM V ORDER BY k";
    uguali(comeQt(sql), nelMotore(sql));

    QStringList letti;
    const DbError e = db.scorriQuery(sql, {}, [&letti](const RigaCorrente& r) {
        QString t = r.testo(1);
        EXPECT_EQ(t.isNull(), r.isNull(1));
        letti << t;
        EXPECT_FALSE(r.testo(3).isNull()); // empty from the first row on
        t += "!";                          // the caller's copy changes alone
        // The value is read after t was changed: had the caller's string shared its characters
        // with the reader, the "!" would appear here twice.
        EXPECT_EQ(r.value(1).toString() + "!", t);
        return true;
    });
    ASSERT_TRUE(e.ok());
    // List equality takes a null string and an empty one as the same, so the two lines below tell
    // them apart. The 15 texts take indexes 0 to 14, hence index 15 is the NULL row and index 16
    // the empty one.
    EXPECT_EQ(letti, testi + QStringList({QString(), ""}));
    EXPECT_TRUE(letti[testi.size()].isNull());
    EXPECT_FALSE(letti[testi.size() + 1].isNull());
}

// Integers and dates read without a QVariant, a date once while its text repeats: what their
// values read as, whatever was read of the row before.
TEST_F(RigaCorrenteTest, IntegersNumbersAndDatesReadAsTheirValuesRead) {
    // Neighbouring rows repeat a date, change it, or put something that is no date between two
    // equal ones: keys 4 and 7 both give 2 March, with a plain text and a NULL in between. The
    // last rows do the same with an empty text and an integer.
    const Parametri righe[] = {
        {1, 7, QStringLiteral("2024-03-01")},
        {2, -7, QStringLiteral("2024-03-01")},
        {3, Q_INT64_C(9007199254740993), QStringLiteral("2024-03-02")},
        {4, 2.75, QStringLiteral("2024-03-02 10:30:00")},
        {5, QStringLiteral("12"), QStringLiteral("non data")},
        {6, QVariant(), QVariant()},
        {7, QStringLiteral("x"), QStringLiteral("2024-03-02")},
        {8, 0, QString("")},
        {9, 1, QString("")},
        {10, 2, 20240303},
        {11, 3, QStringLiteral("2024-03-02")},
    };
    for (const Parametri& r : righe)
        ASSERT_TRUE(db.esegui("INSERT INTO V (k, i, d) VALUES (?, ?, ?)", r).ok());
    const QDate primo(2024, 3, 1);
    const QDate secondo(2024, 3, 2);
    // One entry per row in key order. The text with a time gives its date alone; plain text, NULL,
    // empty text and the integer 20240303 all give an invalid date.
    const QDate attese[] = {primo,   primo,   secondo, secondo, QDate(), QDate(),
                            secondo, QDate(), QDate(), QDate(), secondo};
    int lette = 0;
    // Column d is selected twice so that both paths are tried on the same row: column 3 is first
    // read as a date, column 2 as a value or as a date depending on the row.
    const DbError e = db.scorriQuery(
        "SELECT k, i, d, d FROM V ORDER BY k", {}, [&lette, &attese](const RigaCorrente& r) {
            EXPECT_EQ(r.data(3), attese[lette]) << lette;
            // Odd rows read the value first, even ones the date first.
            const bool primaIlValore = lette % 2 == 0;
            const QVariant data = primaIlValore ? r.value(2) : QVariant();
            const QDate letta = r.data(2);
            EXPECT_EQ(letta, Db::data(r.value(2))) << lette;
            EXPECT_EQ(r.data(3), Db::data(r.value(3))) << lette;
            EXPECT_EQ(r.data(3), letta) << lette;
            if (primaIlValore) {
                EXPECT_EQ(data, r.value(2));
            }
            // What is expected comes from QVariant's own conversion, so 2.75 and the text 'x' must
            // follow its rules in the direct reading too.
            EXPECT_EQ(r.intero(1), r.value(1).toLongLong()) << lette;
            const std::optional<double> numero = r.numeroONullo(1);
            // Key 6 holds NULL and key 8 holds 0: the first must give nullopt and the second a
            // number.
            EXPECT_EQ(numero,
                      r.isNull(1) ? std::nullopt : std::optional<double>(r.value(1).toDouble()))
                << lette;
            EXPECT_EQ(r.intero(0), lette + 1);
            ++lette;
            return true;
        });
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(lette, 11);
}

// Each write is recorded as its SQL, a bar and its values joined by commas. The rejected INSERT
// must leave no entry, and a prepared statement must be reported with its original text and the
// values of that run.
TEST_F(RigaCorrenteTest, TheWriteObserverIsToldOfTheWritesThatRanWithTheirValues) {
    QStringList scritte;
    db.osservaScritture([&scritte](const QString& sql, const Parametri& parametri) {
        QStringList valori;
        for (const QVariant& v : parametri)
            valori << v.toString();
        scritte << sql + u'|' + valori.join(u',');
    });
    EXPECT_TRUE(db.esegui("INSERT INTO V (k, i) VALUES (?, ?)", {1, 5}).ok());
    EXPECT_FALSE(db.esegui("INSERT INTO V (k, i) VALUES (?, ?)", {1, 6}).ok()); // duplicate key
    auto preparata = db.preparaIstruzione("UPDATE V SET i = ? WHERE k = ?");
    ASSERT_TRUE(preparata.ok());
    EXPECT_TRUE(db.eseguiPreparata(preparata.valore, {7, 1}).ok());
    // With the observer removed, the DELETE that follows runs but does not appear in the list.
    db.osservaScritture({});
    EXPECT_TRUE(db.esegui("DELETE FROM V").ok());
    EXPECT_EQ(scritte, QStringList({"INSERT INTO V (k, i) VALUES (?, ?)|1,5",
                                    "UPDATE V SET i = ? WHERE k = ?|7,1"}));
}

TEST_F(RigaCorrenteTest, AKeptStatementFollowsTheSchemaAndItsRowsTypes) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "it sets the embedded engine's own row reader beside Qt's SQLite driver");
    ASSERT_TRUE(db.esegui("INSERT INTO V (k, x) VALUES (1, 7), (2, 'testo'), (3, NULL)").ok());
    // A column with no declared type takes its type from the row of each run, as Qt gives it.
    const QString perChiave = "SELECT x, k + 0.5 FROM V WHERE k = ?";
    // The same text runs over an integer, a text, a NULL and the integer again, so a type
    // remembered from the run before would show as a difference.
    for (const int k : {1, 2, 3, 1})
        uguali(comeQt(perChiave, {k}), nelMotore(perChiave, {k}));
    // Every column declared: the names are kept with the statement until the schema changes.
    ASSERT_TRUE(db.esegui("CREATE TABLE W (k int, t varchar(5))").ok());
    ASSERT_TRUE(db.esegui("INSERT INTO W (k, t) VALUES (1, 'a')").ok());
    const QString tutte = "SELECT * FROM W WHERE k = ?";
    uguali(comeQt(tutte, {1}), nelMotore(tutte, {1}));
    ASSERT_TRUE(db.esegui("ALTER TABLE W ADD COLUMN nuova varchar(5) DEFAULT 'N'").ok());
    // The kept statement is compiled again by the engine: the new column is there.
    const Letti dopo = nelMotore(tutte, {1});
    EXPECT_TRUE(dopo.errore.ok());
    ASSERT_EQ(dopo.righe.size(), 1u);
    ASSERT_EQ(dopo.righe[0].count(), 3);
    EXPECT_EQ(dopo.righe[0].fieldName(2), "nuova");
    EXPECT_EQ(dopo.righe[0].value("nuova").toString(), "N");
}

TEST_F(RigaCorrenteTest, AStatementRunsInsideItselfAndManyStatementsStayRight) {
    ASSERT_TRUE(db.esegui("INSERT INTO V (k, i) VALUES (1, 10), (2, 20), (3, 30)").ok());
    const QString sql = "SELECT k, i FROM V WHERE k >= ? ORDER BY k";
    std::vector<int> esterne;
    std::vector<int> interne;
    EXPECT_TRUE(db.scorriQuery(sql, {1}, [&](const RigaCorrente& r) {
                      esterne.push_back(r.value(0).toInt());
                      // The inner query uses the very text of the scan still open, with another
                      // value. From key 1 it finds key 2 and gives 20, from key 2 it gives 30, and
                      // from key 3 it finds no row and gives 0. The outer scan must still go on
                      // through 1, 2 and 3.
                      const auto dentro = db.primaRiga(sql, {r.value(0).toInt() + 1});
                      interne.push_back(dentro.valore ? dentro.valore->value(1).toInt() : 0);
                      return true;
                  }).ok());
    EXPECT_EQ(esterne, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(interne, (std::vector<int>{20, 30, 0}));
    // More texts than are kept: each gives its own value, the first ones again at the end.
    for (int giro = 0; giro < 2; ++giro) {
        // Each n makes a different text, and the result names it: n = 149 must give 1149. A
        // statement confused with another would return the wrong sum.
        for (int n = 0; n < 150; ++n) {
            const auto v = db.scalare(QString("SELECT ? + %1").arg(n), {1000});
            ASSERT_TRUE(v.ok() && v.valore);
            EXPECT_EQ(v.valore->toInt(), 1000 + n);
        }
    }
}

TEST_F(RigaCorrenteTest, WritesTellTheRowsTheyChangedAndTheirErrorsKind) {
    ASSERT_TRUE(db.esegui("INSERT INTO V (k, i) VALUES (1, 0), (2, 0), (3, 5)").ok());
    // The cases run in order on one table and build on each other: the first sets keys 1 and 2 to
    // 7, the second removes key 3, the fourth adds key 4. The failing ones must change nothing.
    const struct {
        const char* sql;
        Parametri parametri;
        int righe;
        DbError::Tipo tipo;
    } casi[] = {
        {"UPDATE V SET i = ? WHERE i = 0", {7}, 2, DbError::Tipo::Nessuno},
        {"DELETE FROM V WHERE k = ?", {3}, 1, DbError::Tipo::Nessuno},
        {"UPDATE V SET i = 1 WHERE k = 99", {}, 0, DbError::Tipo::Nessuno},
        // Its own count, not the one of the statement before (as Qt's driver gives).
        {"INSERT INTO V (k) VALUES (?) RETURNING k", {4}, 1, DbError::Tipo::Nessuno},
        {"INSERT INTO V (k) VALUES (?)", {1}, 0, DbError::Tipo::ChiaveDuplicata},
        {"CREATE TABLE V (k int)", {}, 0, DbError::Tipo::OggettoEsistente},
        {"UPDATE V SET i = ?", {}, 0, DbError::Tipo::Altro},
        {"UPDATE NESSUNA SET i = 1", {}, 0, DbError::Tipo::TabellaMancante},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.sql);
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.esegui(caso.sql, caso.parametri);
        EXPECT_EQ(r.errore.tipo, caso.tipo) << r.errore.descrizione.toStdString();
        // A count is compared only after a success; the 0 written beside the failing cases is not
        // checked.
        if (r.ok()) {
            EXPECT_EQ(r.valore, caso.righe);
        }
    }
    {
        const SqlServerDiProva::DellaProva dellaProva;
        // The final state shows that the rejected writes left no trace. The dash stands for the
        // NULL i of key 4, inserted with its key alone.
        EXPECT_EQ(db.scalare("SELECT group_concat(k || ':' || IFNULL(i, '-'), ' ') FROM V")
                      .valore.value_or(QVariant())
                      .toString(),
                  "1:7 2:7 4:-");
    }
    // One statement run many times, inside a transaction that rolls back: nothing stays.
    auto preparata = db.preparaIstruzione("INSERT INTO V (k, i) VALUES (?, ?)");
    ASSERT_TRUE(preparata.ok());
    {
        // conferma is never called on t, so the end of the block rolls back.
        Transazione t(db);
        for (int k = 10; k < 20; ++k)
            EXPECT_EQ(db.eseguiPreparata(preparata.valore, {k, k * 2}).valore, 1);
        // Read inside the transaction, which sees its own rows: twice the sum of 10 to 19, that is
        // 2 x 145 = 290.
        EXPECT_EQ(db.scalare("SELECT SUM(i) FROM V WHERE k >= 10").valore.value_or(0).toInt(), 290);
    }
    // The fallback is -1 so that a failed read is not taken for the expected 0.
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM V WHERE k >= 10").valore.value_or(-1).toInt(), 0);
}

} // namespace
