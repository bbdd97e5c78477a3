/*
 * Checks a model of the waits between connections that works from the SQL text alone. One part
 * lists the tables a statement touches, writes or locks, each tied to its database. The other
 * keeps what a connection's transaction holds: eseguita records a statement, attesa tells whether
 * another connection's statement would wait on it, and transazioneFinita lets everything go. The
 * order of these calls is therefore what each case is about.
 */
#include "support/BlocchiTraConnessioni.h"

#include <gtest/gtest.h>

namespace {

// The file name in lower case, without its extension, becomes the database part of a table's key:
// MG_ARTBASE here is /dati/qazi|mg_artbase.
const QString kAzienda = QStringLiteral("/dati/QAZI.sqlite");
const QString kComune = QStringLiteral("/dati/QCOM.sqlite");

QSet<QString> insieme(std::initializer_list<const char*> tabelle) {
    QSet<QString> esito;
    for (const char* t : tabelle)
        esito.insert(QString::fromLatin1(t));
    return esito;
}

// The written and the locked tables also appear among the touched ones; an empty set means that
// the statement has none of that kind.
struct CasoTabelle {
    const char* sql;
    QSet<QString> toccate;
    QSet<QString> scritte;
    QSet<QString> bloccate;
};

// A FROM inside a quoted text names no table. The prefix [QCOM].dbo. leads to the file of that
// name in the same folder, while a bare name belongs to the connection's own file. A temporary
// table such as #lavoro counts for nothing, not even when it is deleted from.
TEST(BlocchiTraConnessioni, LeTabelleDiUnIstruzioneNellaSuaBaseDati) {
    const CasoTabelle casi[] = {
        {"SELECT a FROM MG_ARTBASE WHERE k = 'FROM X'", insieme({"/dati/qazi|mg_artbase"}), {}, {}},
        {"SELECT c.x FROM [QCOM].dbo.CA_IVA c JOIN MG_ARTBASE m ON m.k = c.k",
         insieme({"/dati/qcom|ca_iva", "/dati/qazi|mg_artbase"}),
         {},
         {}},
        {"SELECT MAX(n) FROM MG_MOVMAGT WITH (UPDLOCK, HOLDLOCK) WHERE a = ?",
         insieme({"/dati/qazi|mg_movmagt"}),
         {},
         insieme({"/dati/qazi|mg_movmagt"})},
        {"SELECT v FROM CO_PROGNUM AS p WITH (UPDLOCK, ROWLOCK) WHERE p.k = ?",
         insieme({"/dati/qazi|co_prognum"}),
         {},
         insieme({"/dati/qazi|co_prognum"})},
        {"UPDATE [QCOM].dbo.CA_ANAGRAFICHE SET x = ? WHERE k IN (SELECT k FROM XX_T)",
         insieme({"/dati/qcom|ca_anagrafiche", "/dati/qazi|xx_t"}),
         insieme({"/dati/qcom|ca_anagrafiche"}),
         {}},
        {"INSERT INTO XX_T (a) SELECT a FROM XX_U, XX_V v WHERE v.a = XX_U.a",
         insieme({"/dati/qazi|xx_t", "/dati/qazi|xx_u", "/dati/qazi|xx_v"}),
         insieme({"/dati/qazi|xx_t"}),
         {}},
        {"DELETE FROM #lavoro", {}, {}, {}},
    };
    for (const CasoTabelle& c : casi) {
        const auto t = BlocchiTraConnessioni::tabelle(kAzienda, QString::fromLatin1(c.sql));
        EXPECT_EQ(t.toccate, c.toccate) << c.sql;
        EXPECT_EQ(t.scritte, c.scritte) << c.sql;
        EXPECT_EQ(t.bloccate, c.bloccate) << c.sql;
    }
}

// The first field only names the case in a failure message.
struct CasoAttesa {
    const char* cosa;
    const char* tenuta; // run by connection A inside its transaction
    const char* altra;  // then by connection B
    bool attende;
};

// Rows read under an update lock stop another connection's write but not its plain read, whereas a
// written table stops both.
TEST(BlocchiTraConnessioni, AttendeSoloSuCioCheLAltraTransazioneTiene) {
    const CasoAttesa casi[] = {
        {"a read of a written table", "UPDATE MG_ARTBASE SET d = ?", "SELECT d FROM MG_ARTBASE",
         true},
        {"a write of a written table", "INSERT INTO MG_ARTBASE (k) VALUES (?)",
         "DELETE FROM MG_ARTBASE WHERE k = ?", true},
        {"another table", "UPDATE MG_ARTBASE SET d = ?", "SELECT d FROM MG_DEPOSITI", false},
        {"the same name in another database", "UPDATE CA_IVA SET d = ?",
         "SELECT d FROM [QAZI].dbo.CA_IVA", false},
        {"the table reached from the other database", "UPDATE CA_IVA SET d = ?",
         "SELECT d FROM [QCOM].dbo.CA_IVA", true},
        {"a plain read of rows read under an update lock",
         "SELECT MAX(n) FROM MG_MOVMAGT WITH (UPDLOCK, HOLDLOCK)", "SELECT n FROM MG_MOVMAGT",
         false},
        {"a write of rows read under an update lock",
         "SELECT MAX(n) FROM MG_MOVMAGT WITH (UPDLOCK, HOLDLOCK)",
         "INSERT INTO MG_MOVMAGT (n) VALUES (?)", true},
    };
    for (const CasoAttesa& c : casi) {
        BlocchiTraConnessioni blocchi;
        // Connection A works in the common database when its statement names CA_IVA, while B is in
        // the company's throughout. B thus meets A's table only through [QCOM].dbo, and the same
        // name under [QAZI].dbo is a different table.
        const bool comune = QString::fromLatin1(c.tenuta).contains(u"CA_IVA");
        blocchi.eseguita("A", comune ? kComune : kAzienda, true, QString::fromLatin1(c.tenuta));
        const auto attesa = blocchi.attesa("B", kAzienda, QString::fromLatin1(c.altra));
        EXPECT_EQ(attesa.has_value(), c.attende) << c.cosa;
        if (attesa) {
            EXPECT_EQ(attesa->nativeErrorCode(), "1222") << c.cosa;
            // The error quotes the statement that holds the table, so a failed test can show what
            // it was waiting for.
            EXPECT_TRUE(attesa->databaseText().contains(QString::fromLatin1(c.tenuta))) << c.cosa;
        }
        // Its own transaction never makes a connection wait, nor an ended one another.
        EXPECT_FALSE(blocchi.attesa("A", kAzienda, QString::fromLatin1(c.altra))) << c.cosa;
        blocchi.transazioneFinita("A");
        EXPECT_FALSE(blocchi.attesa("B", kAzienda, QString::fromLatin1(c.altra))) << c.cosa;
    }
}

TEST(BlocchiTraConnessioni, UnaScritturaFuoriTransazioneNonTieneNulla) {
    BlocchiTraConnessioni blocchi;
    // The false says that no transaction is open: the write is over as soon as it has run and
    // leaves nothing to wait for.
    blocchi.eseguita("A", kAzienda, false, "UPDATE MG_ARTBASE SET d = ?");
    EXPECT_FALSE(blocchi.attesa("B", kAzienda, "SELECT d FROM MG_ARTBASE"));
}

} // namespace
