#include "platform/Db.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An embedded database with one table, created outside the layer.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        creaFile("PROVA");
        ASSERT_TRUE(db.apri(specifica("PROVA")).ok());
        ASSERT_TRUE(db.esegui("CREATE TABLE T (k varchar(10) COLLATE NOCASE PRIMARY KEY, "
                              "testo varchar(50), d date, n int)")
                        .ok());
    }

    void creaFile(const QString& nome) {
        QFile f(dir.filePath(nome + ".sqlite"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    SpecificaConnessione specifica(const QString& nome) const {
        SpecificaConnessione s;
        s.nomeServer = "sqlite:" + dir.path();
        s.nomeDatabase = nome;
        return s;
    }

    QTemporaryDir dir;
    Db db;
};

} // namespace

TEST_F(DbTest, ApostropheRoundTripsThroughBoundParameters) {
    ASSERT_TRUE(db.esegui("INSERT INTO T (k, testo) VALUES (?, ?)", {"D'ALBA", "l'olio"}).ok());
    const auto letto = db.scalare("SELECT testo FROM T WHERE k = ?", {"d'alba"});
    ASSERT_TRUE(letto.ok());
    ASSERT_TRUE(letto.valore.has_value());
    EXPECT_EQ(letto.valore->toString(), "l'olio");
}

TEST_F(DbTest, NamedParametersBind) {
    ASSERT_TRUE(
        db.esegui("INSERT INTO T (k, n) VALUES (:k, :n)", ParametriNominati{{"k", "A"}, {"n", 7}})
            .ok());
    EXPECT_EQ(db.scalare("SELECT n FROM T WHERE k = 'A'").valore->toInt(), 7);
}

TEST_F(DbTest, NullStringBindsEmptyTextAndInvalidVariantBindsNull) {
    ASSERT_TRUE(db.esegui("INSERT INTO T (k, testo) VALUES (?, ?)", {"A", QString()}).ok());
    ASSERT_TRUE(db.esegui("INSERT INTO T (k, testo) VALUES (?, ?)", {"B", QVariant()}).ok());
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T WHERE testo = ''").valore->toInt(), 1);
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T WHERE testo IS NULL").valore->toInt(), 1);
}

TEST_F(DbTest, DatesAreStoredAsIsoTextAndReadBack) {
    ASSERT_TRUE(db.esegui("INSERT INTO T (k, d) VALUES (?, ?)", {"A", QDate(2010, 5, 3)}).ok());
    const auto d = db.scalare("SELECT d FROM T");
    EXPECT_EQ(d.valore->toString(), "2010-05-03");
    EXPECT_EQ(Db::data(*d.valore), QDate(2010, 5, 3));
    EXPECT_EQ(Db::data(QVariant("2010-05-03 10:11:12")), QDate(2010, 5, 3));
    EXPECT_EQ(db.scalare("SELECT " + db.dialetto().dataAnnoMeseGiorno("d") + " FROM T")
                  .valore->toString(),
              "20100503");
}

TEST_F(DbTest, NoRowIsNotAnError) {
    const auto r = db.primaRiga("SELECT * FROM T WHERE k = ?", {"X"});
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.valore.has_value());
}

TEST_F(DbTest, ErrorsAreClassified) {
    using Tipo = DbError::Tipo;
    db.esegui("INSERT INTO T (k) VALUES ('A')");
    const struct {
        const char* sql;
        Tipo tipo;
    } casi[] = {
        {"SELECT * FROM NESSUNA", Tipo::TabellaMancante},
        {"SELECT nessuna FROM T", Tipo::ColonnaMancante},
        {"INSERT INTO T (k) VALUES ('a')", Tipo::ChiaveDuplicata},
        {"CREATE TABLE T (x int)", Tipo::OggettoEsistente},
        {"SELEKT 1", Tipo::Altro},
    };
    for (const auto& c : casi) {
        const DbError e = db.esegui(c.sql).errore;
        EXPECT_EQ(e.tipo, c.tipo) << c.sql << " -> " << e.descrizione.toStdString();
        EXPECT_FALSE(e.descrizione.isEmpty());
    }
}

TEST_F(DbTest, MissingDatabaseIsUnreachableAndNeverCreated) {
    Db altro;
    const DbError e = altro.apri(specifica("MANCANTE"));
    EXPECT_EQ(e.tipo, DbError::Tipo::NonRaggiungibile);
    EXPECT_FALSE(QFile::exists(dir.filePath("MANCANTE.sqlite")));
    EXPECT_FALSE(altro.aperta());
}

TEST_F(DbTest, OpeningAnOpenConnectionFails) {
    EXPECT_FALSE(db.apri(specifica("PROVA")).ok());
    EXPECT_TRUE(db.aperta());
}

TEST_F(DbTest, ClosedConnectionReportsUnreachable) {
    db.chiudi();
    EXPECT_EQ(db.esegui("SELECT 1").errore.tipo, DbError::Tipo::NonRaggiungibile);
}

TEST_F(DbTest, TransactionNotConfirmedIsRolledBack) {
    {
        Transazione t(db);
        ASSERT_TRUE(t.ok());
        db.esegui("INSERT INTO T (k) VALUES ('A')");
    }
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T").valore->toInt(), 0);
    {
        Transazione t(db);
        db.esegui("INSERT INTO T (k) VALUES ('B')");
        EXPECT_TRUE(t.conferma().ok());
    }
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T").valore->toInt(), 1);
}

TEST_F(DbTest, FailedInnerTransactionRollsBackTheWholePosting) {
    {
        Transazione esterna(db);
        db.esegui("INSERT INTO T (k) VALUES ('A')");
        {
            Transazione interna(db);
            db.esegui("INSERT INTO T (k) VALUES ('B')");
        } // not confirmed
        db.esegui("INSERT INTO T (k) VALUES ('C')");
        EXPECT_FALSE(esterna.conferma().ok());
    }
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T").valore->toInt(), 0);
}

TEST_F(DbTest, TransactionOutlivingItsConnectionDoesNotReportSuccess) {
    Transazione t(db);
    db.esegui("INSERT INTO T (k) VALUES ('A')");
    db.chiudi();
    ASSERT_TRUE(db.apri(specifica("PROVA")).ok());
    EXPECT_FALSE(t.conferma().ok());
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM T").valore->toInt(), 0);
}

TEST_F(DbTest, ScanStopsWhenAsked) {
    for (const char* k : {"A", "B", "C"})
        db.esegui("INSERT INTO T (k) VALUES (?)", {k});
    QStringList visti;
    EXPECT_TRUE(db.scorri("SELECT k FROM T ORDER BY k", {}, [&](const QSqlRecord& r) {
                      visti << r.value(0).toString();
                      return visti.size() < 2;
                  }).ok());
    EXPECT_EQ(visti, QStringList({"A", "B"}));
    EXPECT_EQ(db.righe("SELECT k FROM T").valore.size(), 3);
}

TEST_F(DbTest, DialectStatementsRunOnTheEmbeddedEngine) {
    const SqlDialect& d = db.dialetto();
    db.esegui("INSERT INTO T (k, testo) VALUES ('A', '  abc  ')");
    db.esegui("INSERT INTO T (k, testo) VALUES ('B', 'xyz')");
    EXPECT_EQ(db.righe(d.primeRighe(1, "k FROM T ORDER BY k DESC")).valore.size(), 1);
    EXPECT_EQ(db.scalare("SELECT " + d.concatena({"k", "'-'", "testo"}) + " FROM T WHERE k='B'")
                  .valore->toString(),
              "B-xyz");
    EXPECT_EQ(db.scalare("SELECT " + d.sottostringa("testo", 2, 2) + " FROM T WHERE k='B'")
                  .valore->toString(),
              "yz");
    EXPECT_EQ(
        db.scalare("SELECT " + d.senzaSpazi("testo") + " FROM T WHERE k='A'").valore->toString(),
        "abc");
    EXPECT_EQ(db.scalare("SELECT " + d.lunghezza("testo") + " FROM T WHERE k='A'").valore->toInt(),
              5);

    const QStringList colonne = {d.colonnaTesto("cod", 3, false), "n int"};
    ASSERT_TRUE(db.esegui(d.creaTabellaSeManca("XX_P", colonne)).ok());
    ASSERT_TRUE(db.esegui(d.creaTabellaSeManca("XX_P", colonne)).ok());
    EXPECT_EQ(db.scalare(d.queryChiavePrimariaEsiste(), {"XX_P"}).valore->toInt(), 0);
    ASSERT_TRUE(db.esegui(d.aggiungiChiavePrimaria("XX_P", {"cod"})).ok());
    EXPECT_EQ(db.esegui(d.aggiungiChiavePrimaria("XX_P", {"cod"})).errore.tipo,
              DbError::Tipo::OggettoEsistente);
    EXPECT_GT(db.scalare(d.queryChiavePrimariaEsiste(), {"XX_P"}).valore->toInt(), 0);
    EXPECT_TRUE(db.esegui("INSERT INTO XX_P (cod) VALUES ('abc')").ok());
    EXPECT_EQ(db.esegui("INSERT INTO XX_P (cod) VALUES ('ABC')").errore.tipo,
              DbError::Tipo::ChiaveDuplicata);
    // Too long for its column: a failure, never mistaken for "already present".
    EXPECT_EQ(db.esegui("INSERT INTO XX_P (cod) VALUES ('abcd')").errore.tipo,
              DbError::Tipo::Altro);
    ASSERT_TRUE(db.esegui(d.aggiungiColonna("XX_P", d.colonnaTesto("des", 10))).ok());
    EXPECT_EQ(db.scalare(d.queryTabellaEsiste(), {"xx_p"}).valore->toInt(), 1);
    EXPECT_EQ(db.scalare(d.queryColonnaEsiste(), {"XX_P", "DES"}).valore->toInt(), 1);
    EXPECT_EQ(db.scalare(d.queryColonnaEsiste(), {"XX_P", "nessuna"}).valore->toInt(), 0);
}

TEST_F(DbTest, CommonArchivesAreReadableFromTheCompanyConnection) {
    creaFile("COMUNE");
    Db comune;
    ASSERT_TRUE(comune.apri(specifica("COMUNE")).ok());
    ASSERT_TRUE(comune.esegui("CREATE TABLE CA_UM (cod_um varchar(3))").ok());
    ASSERT_TRUE(comune.esegui("INSERT INTO CA_UM VALUES ('LT')").ok());
    ASSERT_TRUE(db.collegaArchivioComune(comune).ok());
    const QString tabella = db.dialetto().tabellaComune("PROVA", "COMUNE", "CA_UM");
    EXPECT_EQ(db.scalare("SELECT cod_um FROM " + tabella).valore->toString(), "LT");
    EXPECT_EQ(db.dialetto().tabellaComune("PROVA", "PROVA", "CA_UM"), "CA_UM");
    EXPECT_EQ(SqlDialect(SqlDialect::Motore::SqlServer).tabellaComune("A", "B", "CA_UM"),
              "[B].dbo.CA_UM");
    EXPECT_EQ(SqlDialect(SqlDialect::Motore::SqlServer).tabellaComune("A", "B]; DROP", "CA_UM"),
              "[B]]; DROP].dbo.CA_UM");
}

TEST_F(DbTest, TwoProcessesUnderTheNumberingLockNeverTakeTheSameNumber) {
    ASSERT_TRUE(db.esegui("CREATE TABLE NUMERI (n int PRIMARY KEY, chi varchar(1))").ok());
    db.chiudi();
    const QString worker = QCoreApplication::applicationDirPath() + "/numerazione_worker";
    QProcess a, b;
    const QString server = "sqlite:" + dir.path();
    a.start(worker, {server, "PROVA", "500", "A"});
    b.start(worker, {server, "PROVA", "500", "B"});
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

    ASSERT_TRUE(db.apri(specifica("PROVA")).ok());
    EXPECT_EQ(db.scalare("SELECT COUNT(DISTINCT n) FROM NUMERI").valore->toInt(), 1000);
    EXPECT_EQ(db.scalare("SELECT MAX(n) FROM NUMERI").valore->toInt(), 1000);
    EXPECT_EQ(db.scalare("SELECT COUNT(*) FROM NUMERI WHERE chi = 'A'").valore->toInt(), 500);
}
