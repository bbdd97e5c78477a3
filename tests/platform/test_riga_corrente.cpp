#include "platform/Db.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QSqlField>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The rows of a scan read on the engine itself against the same rows read through Qt's driver
// (Db::scorri), on one embedded database.
class RigaCorrenteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile f(dir.filePath("PROVA.sqlite"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        SpecificaConnessione s;
        s.nomeServer = "sqlite:" + dir.path();
        s.nomeDatabase = "PROVA";
        ASSERT_TRUE(db.apri(s).ok());
        ASSERT_TRUE(db.esegui("CREATE TABLE V (k int PRIMARY KEY, i int, r real, t varchar(20), "
                              "d date, n numeric(12, 3), b blob, f bool, x)")
                        .ok());
    }

    struct Letti {
        std::vector<QSqlRecord> righe;
        DbError errore;
    };

    Letti comeQt(const QString& sql, const Parametri& parametri = {}) {
        Letti l;
        l.errore = db.scorri(sql, parametri, [&l](const QSqlRecord& r) {
            l.righe.push_back(r);
            return true;
        });
        return l;
    }

    Letti nelMotore(const QString& sql, const Parametri& parametri = {}) {
        Letti l;
        l.errore = db.scorriQuery(sql, parametri, [&l](const RigaCorrente& r) {
            const QSqlRecord record = r.record();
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

    static void uguali(const Letti& qt, const Letti& motore) {
        EXPECT_EQ(qt.errore.tipo, motore.errore.tipo);
        EXPECT_EQ(qt.errore.descrizione, motore.errore.descrizione);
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
                EXPECT_EQ(a.value(c).typeId(), b.value(c).typeId());
                EXPECT_EQ(a.isNull(c), b.isNull(c));
                EXPECT_EQ(a.value(c), b.value(c));
            }
        }
    }

    QTemporaryDir dir;
    Db db;
};

TEST_F(RigaCorrenteTest, ValuesOfEveryKindReadAsQtsDriverReadsThem) {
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
    uguali(comeQt(espressioni), nelMotore(espressioni));
}

TEST_F(RigaCorrenteTest, ValuesAreBoundAsQtsDriverBindsThem) {
    const QVariant valori[] = {QVariant(),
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
                               QByteArray()};
    for (const QVariant& v : valori) {
        SCOPED_TRACE(v.typeName() ? v.typeName() : "invalido");
        const QString sql = "SELECT typeof(?) AS tipo, ? AS valore";
        uguali(comeQt(sql, {v, v}), nelMotore(sql, {v, v}));
    }
}

TEST_F(RigaCorrenteTest, ErrorsAreTheDriversOwn) {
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
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.sql);
        const Letti qt = comeQt(caso.sql, caso.parametri);
        const Letti motore = nelMotore(caso.sql, caso.parametri);
        EXPECT_EQ(motore.errore.tipo, caso.tipo);
        uguali(qt, motore);
    }
}

TEST_F(RigaCorrenteTest, AScanStopsWhenAskedAndLetsOtherStatementsRunMeanwhile) {
    ASSERT_TRUE(db.esegui("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                          "i < 50) INSERT INTO V (k, i) SELECT i, 0 FROM n")
                    .ok());
    qint64 osservate = -1;
    db.osservaLetture(
        [&osservate](const QString&, const Parametri&, qint64 righe) { osservate = righe; });
    std::vector<qlonglong> lette;
    const DbError e = db.scorriQuery("SELECT k FROM V ORDER BY k", {}, [&](const RigaCorrente& r) {
        const qlonglong k = r.value(0).toLongLong();
        lette.push_back(k);
        // A write and a read on the same connection while the scan is open.
        EXPECT_TRUE(db.esegui("UPDATE V SET i = 1 WHERE k = ?", {k}).ok());
        EXPECT_EQ(db.scalare("SELECT i FROM V WHERE k = ?", {k}).valore.value_or(0).toInt(), 1);
        return k < 20;
    });
    db.osservaLetture({});
    EXPECT_TRUE(e.ok());
    ASSERT_EQ(lette.size(), 20u);
    EXPECT_EQ(lette.front(), 1);
    EXPECT_EQ(lette.back(), 20);
    EXPECT_EQ(osservate, 20);
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM V WHERE i = 1").valore.value_or(0).toInt(), 20);
}

} // namespace
