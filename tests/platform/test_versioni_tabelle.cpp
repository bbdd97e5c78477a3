/*
 * Checks how VersioniTabelle finds the tables that an SQL text writes and how it counts those
 * writes. Most cases pair a statement with the expected names and go through one helper that
 * compares whole lists; the others look at the counters and at the names with their qualifiers.
 * Statements are plain text or are built by SqlDialect, and nothing is run on a database. The
 * counters outlive a call, so their test measures a difference and does not expect a fixed value.
 */
#include "platform/SqlDialect.h"
#include "platform/VersioniTabelle.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    QString sql;
    QStringList tabelle;
};

// Order and letter case of the names count, because both lists are joined with "|" and compared as
// text. An empty expected list becomes an empty string, which is how a case says that nothing is
// written.
void verifica(const QList<Caso>& casi) {
    for (const Caso& caso : casi) {
        // Adds the statement to the message of a failure, since all the cases share the one
        // expectation below.
        SCOPED_TRACE(caso.sql.toStdString());
        EXPECT_EQ(VersioniTabelle::scritte(caso.sql).join(u'|').toStdString(),
                  caso.tabelle.join(u'|').toStdString());
    }
}

} // namespace

// Names come back as spelled in the statement, without qualifiers or delimiters, and a doubled
// closing delimiter stands for one: [strana]]tabella] gives strana]tabella. Write words inside a
// larger write must not start a new target. DO UPDATE SET after ON CONFLICT still gives only T,
// and the UPDATE, INSERT and DELETE branches of MERGE give only MG_DEPOSITI, while the table read
// in its USING part is left out.
TEST(VersioniTabelle, TheTargetsOfWritesWhateverTheirSpelling) {
    verifica({
        {"INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES (?, ?)", {"MG_ARTBASE"}},
        {"update mg_artbase set des_articolo = ? where cod_art = ?", {"mg_artbase"}},
        {"DELETE FROM XX_TAB_CATVINO WHERE Cod_Cat = ?", {"XX_TAB_CATVINO"}},
        {"\n  Update\tMG_TIPODOC\nSET des_campo_libero1 = ?", {"MG_TIPODOC"}},
        {"UPDATE \"QCOMUNE\".CA_ANAGRAFICHE SET cod_sorgente = ?", {"CA_ANAGRAFICHE"}},
        {"UPDATE comune.ca_nazioni SET cod_pae_uic = ?", {"ca_nazioni"}},
        {"UPDATE [QCOMUNE].dbo.[CA_ANAGRAFICHE] SET des_ragsoc = ?", {"CA_ANAGRAFICHE"}},
        {"INSERT INTO [QCOMUNE]..CA_NAZIONI (cod_naz) VALUES (?)", {"CA_NAZIONI"}},
        {"UPDATE [strana]]tabella] SET a = 1", {"strana]tabella"}},
        {"DELETE FROM \"a\"\"b\"", {"a\"b"}},
        {"INSERT MG_DEPOSITI (cod_dep) VALUES (?)", {"MG_DEPOSITI"}},
        {"DELETE MG_DEPOSITI WHERE cod_dep = ?", {"MG_DEPOSITI"}},
        {"UPDATE TOP (10) MG_ARTBASE SET flg_trasf = 1", {"MG_ARTBASE"}},
        {"DELETE TOP (5) PERCENT FROM MG_LOTTI", {"MG_LOTTI"}},
        {"UPDATE MG_ARTBASE WITH (ROWLOCK) SET flg_update = 1, dat_delete = ?", {"MG_ARTBASE"}},
        {"INSERT OR REPLACE INTO CO_VETTORI (cod_vettore) VALUES (?)", {"CO_VETTORI"}},
        {"REPLACE INTO CO_VETTORI (cod_vettore) VALUES (?)", {"CO_VETTORI"}},
        {"UPDATE OR IGNORE CO_VETTORI SET sig_targa = ?", {"CO_VETTORI"}},
        {"INSERT INTO T (k) VALUES (?) ON CONFLICT (k) DO UPDATE SET n = n + 1", {"T"}},
        {"MERGE INTO MG_DEPOSITI WITH (HOLDLOCK) AS t USING (SELECT ? AS cod FROM CA_CAUMAG) AS s "
         "ON t.cod_dep = s.cod WHEN MATCHED THEN UPDATE SET des_dep = ? "
         "WHEN NOT MATCHED THEN INSERT (cod_dep) VALUES (s.cod) "
         "WHEN NOT MATCHED BY SOURCE THEN DELETE;",
         {"MG_DEPOSITI"}},
        {"SELECT * INTO #copia FROM MG_ARTBASE", {"#copia"}},
    });
}

// Statements on the structure count as writes too. A rename reports both the old and the new name,
// and a DROP with a list reports each table in it. Creation is tried with the text of both
// dialects, so a change to what SqlDialect generates can break these cases without any change to
// the reader of statements.
TEST(VersioniTabelle, TablesCreatedAlteredOrDropped) {
    const SqlDialect server(SqlDialect::Motore::SqlServer);
    const SqlDialect incorporato;
    verifica({
        {incorporato.creaTabellaSeManca("XX_TAB_CATVINO", {"Cod_Cat varchar(15)"}),
         {"XX_TAB_CATVINO"}},
        {server.creaTabellaSeManca("XX_TAB_CATVINO", {"Cod_Cat varchar(15)"}), {"XX_TAB_CATVINO"}},
        {"CREATE TEMP TABLE appoggio AS SELECT * FROM MG_ARTBASE", {"appoggio"}},
        {server.aggiungiColonna("MG_ARTBASE", "x int"), {"MG_ARTBASE"}},
        {server.modificaColonna("XX_TAB_CATVINO", "Alco_Tot varchar(12)"), {"XX_TAB_CATVINO"}},
        {"ALTER TABLE XX_VECCHIA RENAME TO XX_TAB_CATVINO", {"XX_VECCHIA", "XX_TAB_CATVINO"}},
        {"DROP TABLE IF EXISTS XX_APPOGGIO", {"XX_APPOGGIO"}},
        {"DROP TABLE XX_UNO, dbo.XX_DUE", {"XX_UNO", "XX_DUE"}},
        {"TRUNCATE TABLE CA_NOMEN_COMB", {"CA_NOMEN_COMB"}},
        // Neither changes rows.
        {incorporato.aggiungiChiavePrimaria("XX_TAB_CATVINO", {"Cod_Cat"}), {}},
        {"DROP INDEX XPKXX_TAB_CATVINO", {}},
    });
}

// Write words are to be ignored inside string literals, both kinds of comment, parameter names
// such as :update, and the call REPLACE(...), which is a function here and a statement elsewhere.
// In a real write only the target counts: INSERT INTO MG_MOVMAG ... SELECT from MG_ARTBASE gives
// MG_MOVMAG alone.
TEST(VersioniTabelle, TablesOnlyReadAreNotCounted) {
    const SqlDialect server(SqlDialect::Motore::SqlServer);
    verifica({
        {"SELECT REPLACE(des_articolo, 'a', 'b') FROM MG_ARTBASE "
         "WHERE note = 'DELETE FROM MG_TIPODOC' -- UPDATE CO_VETTORI SET x = 1\n"
         "AND /* INSERT INTO CA_NAZIONI */ cod_art = ?",
         {}},
        {"SELECT m.cod_art FROM MG_MOVMAG m JOIN MG_ARTBASE a ON a.cod_art = m.cod_art "
         "WHERE a.flg_trasf = :update",
         {}},
        {server.bloccoRisorsa("QCOMUNE", 1000), {}},
        {"SELECT COUNT(*) FROM sqlite_master", {}},
        // Only the target of a write whose subqueries read other tables.
        {"UPDATE MG_TIPODOC SET des_campo_libero2 = (SELECT des_caumag FROM CA_CAUMAG c "
         "WHERE c.cod_caumag = MG_TIPODOC.cod_caumag) "
         "WHERE cod_tipodoc IN (SELECT cod_tipodoc FROM MG_ARTBASE WHERE flg_trasf = 1)",
         {"MG_TIPODOC"}},
        {"DELETE FROM MG_ARTBASEUM WHERE NOT EXISTS (SELECT 1 FROM MG_ARTBASE a "
         "WHERE a.cod_art = MG_ARTBASEUM.cod_art)",
         {"MG_ARTBASEUM"}},
        {"INSERT INTO MG_MOVMAG (cod_art) SELECT cod_art FROM MG_ARTBASE WHERE cod_art = ?",
         {"MG_MOVMAG"}},
    });
}

// The list is deliberately wide when the target may be an alias: it holds the alias itself and
// then the tables of the FROM clause, joined ones included. Tables in a subquery of the WHERE
// clause stay out, so CA_CAUMAG is missing from the first case. For a common table expression the
// tables it reads are added, even when they are nested one level deeper.
TEST(VersioniTabelle, AnAliasedTargetCountsTheTablesItMayStandFor) {
    verifica({
        {"UPDATE a SET a.des_articolo = b.des FROM MG_ARTBASE a "
         "JOIN XX_NOMI AS b WITH (NOLOCK) ON b.cod = a.cod_art WHERE a.flg_trasf IN "
         "(SELECT flg FROM CA_CAUMAG)",
         {"a", "MG_ARTBASE", "XX_NOMI"}},
        {"DELETE a FROM comune.CA_ANAGRAFICHE AS a, [QCOMUNE].dbo.CA_NAZIONI n "
         "WHERE n.cod_naz = a.cod_naz",
         {"a", "CA_ANAGRAFICHE", "CA_NAZIONI"}},
        {"WITH doppi AS (SELECT cod_art FROM (SELECT cod_art FROM MG_ARTBASE) x) "
         "DELETE FROM doppi",
         {"doppi", "MG_ARTBASE"}},
    });
}

// Statements are told apart with or without a semicolon between them. A table written twice is
// listed once, in its first spelling: MG_TIPODOC followed by mg_tipodoc gives only MG_TIPODOC.
TEST(VersioniTabelle, EveryStatementOfABatch) {
    const SqlDialect server(SqlDialect::Motore::SqlServer);
    const SqlDialect incorporato;
    const QString anagrafiche = server.tabellaComune("QAZI001", "QCOMUNE", "CA_ANAGRAFICHE");
    // The table name comes from tabellaComune, so the wrapped insert is tested with the qualified
    // spelling that the dialect itself produces.
    const QString inserimento = "INSERT INTO " + anagrafiche + " (cod_anagra) VALUES (?)";
    verifica({
        {server.inserimentoIdentita(anagrafiche, inserimento), {"CA_ANAGRAFICHE"}},
        {incorporato.inserimentoIdentita(anagrafiche, inserimento), {"CA_ANAGRAFICHE"}},
        {"UPDATE MG_TIPODOC SET a = 1; SELECT * FROM MG_ARTBASE; DELETE FROM CO_VETTORI;"
         "SELECT * FROM CA_NAZIONI",
         {"MG_TIPODOC", "CO_VETTORI"}},
        {"UPDATE MG_TIPODOC SET a = 1 UPDATE mg_tipodoc SET b = 2", {"MG_TIPODOC"}},
    });
}

TEST(VersioniTabelle, CountsAreKeptByNameLetterCaseAside) {
    const std::atomic<quint64>& contatore = VersioniTabelle::contatore(u"XX_PROVA_CONTEGGI");
    // The addresses are compared, not the values: both spellings must lead to the same counter
    // object, and a reference taken earlier must go on showing later increments.
    EXPECT_EQ(&VersioniTabelle::contatore(u"xx_prova_conteggi"), &contatore);
    const quint64 prima = contatore.load();
    VersioniTabelle::incrementa({"Xx_Prova_Conteggi", "XX_ALTRA_PROVA", "xx_prova_conteggi"});
    // Two of the three names are spellings of this table and each adds one, so a repeated name is
    // not merged; XX_ALTRA_PROVA has no effect here.
    EXPECT_EQ(contatore.load(), prima + 2);
    EXPECT_EQ(VersioniTabelle::versione(u"XX_PROVA_CONTEGGI"), prima + 2);
}

// The same tables named in full, for the database each is in; an aliased target stands for the
// table it names.
TEST(VersioniTabelle, TablesNamedInFull) {
    // Unlike the plain list, an alias is replaced by the one table it names: UPDATE a ... FROM
    // MG_ARTBASE a gives only MG_ARTBASE, and the joined table is left out.
    const struct {
        QString sql;
        QStringList nomi; // qualifiers and name joined by "."
    } casi[] = {
        {"INSERT INTO MG_ARTBASE (Cod_Art) VALUES (?)", {"MG_ARTBASE"}},
        {"UPDATE \"QCOMUNE\".CA_ANAGRAFICHE SET cod_sorgente = ?", {"QCOMUNE.CA_ANAGRAFICHE"}},
        {"UPDATE [QCOMUNE].dbo.[CA_ANAGRAFICHE] SET des_ragsoc = ?",
         {"QCOMUNE.dbo.CA_ANAGRAFICHE"}},
        {"INSERT INTO [QCOMUNE]..CA_NAZIONI (cod_naz) VALUES (?)", {"QCOMUNE..CA_NAZIONI"}},
        {"UPDATE a SET a.des_articolo = b.des FROM MG_ARTBASE a "
         "JOIN comune.XX_NOMI AS b ON b.cod = a.cod_art",
         {"MG_ARTBASE"}},
        {"DELETE a FROM comune.CA_ANAGRAFICHE AS a, [QCOMUNE].dbo.CA_NAZIONI n "
         "WHERE n.cod_naz = a.cod_naz",
         {"comune.CA_ANAGRAFICHE"}},
        {"UPDATE MG_TIPODOC SET des_campo_libero2 = (SELECT des_caumag FROM comune.CA_CAUMAG c)",
         {"MG_TIPODOC"}},
        {"UPDATE MG_TIPODOC SET a = 1; DELETE FROM comune.CA_UM", {"MG_TIPODOC", "comune.CA_UM"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.sql.toStdString());
        QStringList nomi;
        for (const VersioniTabelle::TabellaScritta& t :
             VersioniTabelle::scritture(caso.sql).nomiInteri)
            nomi << (t.qualificatori + QStringList{t.nome}).join(u'.');
        // An omitted schema stays as an empty qualifier, so [QCOMUNE]..CA_NAZIONI is rebuilt with
        // its two dots as QCOMUNE..CA_NAZIONI.
        EXPECT_EQ(nomi.join(u'|').toStdString(), caso.nomi.join(u'|').toStdString());
    }
}
