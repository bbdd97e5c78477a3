/*
 * Runs the routines that create the suite's tables and compares the result with a schema written
 * out by hand. That expected schema is used twice: against the live database after the creators
 * have run, and against the SQL Server declarations built in memory without a connection. Other
 * tests start from a state prepared on purpose, such as a table without its key, duplicate rows or
 * a closed connection, and check the result code, the dialogs shown and the rows kept. The last
 * one holds a script on disk equal to the text generated from the code. Each test builds its own
 * AmbienteSuite, and creators report nothing themselves, so tests that count dialogs go through
 * crea or call riporta.
 */
#include "core/ConsegnaFile.h"
#include "platform/RiportoFallimenti.h"
#include "platform/SqlDialect.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"
#include "support/CartelleProva.h"
#include "support/SqlServerDiProva.h"

#include "AmbienteSuite.h"

#include <QDir>
#include <QFileInfo>

namespace {

using Creazione = CreazioneTabelle (*)(ContestoSuite&);

// A creation run as its callers run it: its failures shown, in order, once it has returned.
qint16 crea(ContestoSuite& contesto, Creazione creatore) {
    // The creator hands back a result code and a list of failures. The failures go to the dialogs
    // even when the code is 0, so a test that expects silence must also check that the dialogs are
    // empty.
    const CreazioneTabelle creazione = creatore(contesto);
    riporta(contesto, creazione.fallimenti);
    return creazione.esito;
}

struct Creatore {
    // Shown when an expectation fails, and also compared as text to pick out the one creator that
    // returns 2 on a second run, so it must match the function's name exactly.
    const char* nome;
    Creazione creatore;

    // The leading :: is needed: inside the struct the plain name finds this one-argument member
    // and hides the free function of the same name.
    qint16 crea(ContestoSuite& contesto) const { return ::crea(contesto, creatore); }
};

// Tests that need the whole schema loop over this list. A creator missing here would leave its
// tables unmade, and the first test would then fail on the tables expected for that routine.
const QList<Creatore>& creatori() {
    static const QList<Creatore> c{
        {"Crea_Tabelle_Q_Lutem", Crea_Tabelle_Q_Lutem},
        {"Crea_Tabelle_Olio", Crea_Tabelle_Olio},
        {"Crea_Tabelle_Vino", Crea_Tabelle_Vino},
        {"Crea_Tabelle_VEXO", Crea_Tabelle_VEXO},
        {"Crea_Tabelle_Import_Export", Crea_Tabelle_Import_Export},
        {"Crea_Tabelle_Accise", Crea_Tabelle_Accise},
    };
    return c;
}

// The suite tables as SQL Server declares them, written out here by hand, apart from the
// schema of the code: each column "name type", then NULL, NOT NULL or nothing (the server's
// default nullability).
struct TabellaAttesa {
    QString nome;
    // In declaration order, because the comparisons join the list into one text. Name, type and
    // nullability are split on single spaces, so a type must hold no space: decimal(13,5), not
    // decimal(13, 5).
    QStringList colonne;
    // Columns in key order, which is checked too: the same columns in another order count as a
    // different key.
    QStringList chiave;
};

struct GruppoAtteso {
    const char* routine; // "" for the tables no creator makes
    QList<TabellaAttesa> tabelle;
};

QStringList campiParametri(int larghezza) {
    QStringList c{"cod_rec varchar(3) NOT NULL"};
    // The number is padded to two digits with zeros, so a width of 256 gives "campo_01
    // varchar(256) NULL" up to "campo_15 varchar(256) NULL". With cod_rec that makes 16 columns.
    for (int n = 1; n <= 15; ++n)
        c << QStringLiteral("campo_%1 varchar(%2) NULL").arg(n, 2, 10, QChar('0')).arg(larghezza);
    return c;
}

// Keeps the order of the names, so a run of like columns can be spliced between others without
// disturbing the column order: {"Fl1", "Fl2"} with "varchar(1)" gives "Fl1 varchar(1) NULL" and
// "Fl2 varchar(1) NULL".
QStringList nulle(const QStringList& nomi, const QString& tipo) {
    QStringList c;
    for (const QString& nome : nomi)
        c << nome + ' ' + tipo + " NULL";
    return c;
}

// Three tables share this layout and differ only in name. ult_serie and ult_numero deliberately
// carry no nullability word, since the generated declaration must carry none either, and cod_art
// is required without being part of the key.
TabellaAttesa registroArticoli(const char* nome) {
    return {nome,
            {"cod_for varchar(15) NOT NULL", "cod_tipo varchar(15) NOT NULL",
             "cod_dep varchar(3) NOT NULL", "num_esercizio int NOT NULL",
             "cod_art varchar(15) NOT NULL", "ult_serie varchar(3)", "ult_numero int",
             "qta_carichi decimal(13,5) NOT NULL", "qta_scarichi decimal(13,5) NOT NULL",
             "qta_sfridi decimal(13,5) NOT NULL"},
            {"cod_for", "cod_tipo", "cod_dep", "num_esercizio"}};
}

const QList<GruppoAtteso>& schemaAtteso() {
    // Built once, on the first call. The order of tables within a group matters, because it is
    // compared with the list tabelleDi gives for that routine. Where a column list is put together
    // with +, its first part is spelled QStringList{...}, as a bare braced list has no operator +.
    static const QList<GruppoAtteso> g{
        {"Crea_Tabelle_Q_Lutem",
         {{"XX_PRO_CATVINO",
           {"cod_cat varchar(15) NOT NULL", "cod_dep varchar(3) NOT NULL",
            "num_esercizio int NOT NULL", "qta_carichi decimal(13,5) NOT NULL",
            "qta_scarichi decimal(13,5) NOT NULL"},
           {"cod_cat", "cod_dep", "num_esercizio"}},
          {"XX_PRO_REGLUTEM",
           {"cod_registro varchar(4) NOT NULL", "cod_dep varchar(3) NOT NULL",
            "num_esercizio int NOT NULL", "prg_riga numeric NOT NULL", "prg_pag numeric NOT NULL",
            "dat_ult_st datetime NULL"},
           {"cod_registro", "cod_dep", "num_esercizio"}},
          {"XX_PRO_FORMATI",
           {"cod_for varchar(15) NOT NULL", "cod_dep varchar(3) NOT NULL",
            "num_esercizio int NOT NULL", "qta_carichi decimal(13,5) NOT NULL",
            "qta_scarichi decimal(13,5) NOT NULL", "qta_sfridi decimal(13,5) NOT NULL"},
           {"cod_for", "cod_dep", "num_esercizio"}},
          {"XX_PAR_REGLUTEM", campiParametri(256), {"cod_rec"}},
          {"XX_PAR_STAMPE",
           {"tip_sta varchar(1) NOT NULL", "des_sta varchar(60) NOT NULL",
            "riga_campi varchar(60) NOT NULL", "len_campi varchar(60) NOT NULL",
            "riga_fil varchar(60) NULL"},
           {"tip_sta", "des_sta"}}}},
        {"Crea_Tabelle_Olio",
         {{"XX_TAB_ORIGINE",
           {"Cod_Ori varchar(15) NOT NULL", "Tp_Ori varchar(2) NOT NULL",
            "Ex_Ori varchar(2) NOT NULL", "Sp_Ori varchar(10) NULL", "Des_Ori varchar(50) NOT NULL",
            "Lib_Ori varchar(120) NULL", "Obs_Ori datetime NULL", "Tp_Lav varchar(1) NULL",
            "Fl_Bio varchar(1) NULL"},
           {"Cod_Ori"}},
          {"XX_TAB_RECIPIENTI",
           {"Cod_Rec varchar(15) NOT NULL", "Des_Rec varchar(50) NOT NULL",
            "Ubi_Rec varchar(120) NULL", "Qta_Rec decimal(19,6) NOT NULL",
            "Tip_Rec varchar(2) NOT NULL", "Con_Rec varchar(2) NOT NULL", "For_Rec varchar(6) NULL",
            "Dat_Rec datetime NULL", "NDoc_Rec varchar(50) NULL", "Nota_Rec varchar(120) NULL",
            "Id_Cantina varchar(10) NULL", "Obs_Rec datetime NULL", "Clib1_Rec varchar(30) NULL",
            "Clib2_Rec decimal(19,6) NULL", "Ori_Olio_Rec varchar(30) NULL"},
           {"Cod_Rec"}},
          {"XX_PRO_CATOLIO",
           {"cod_cat varchar(15) NOT NULL", "cod_dep varchar(3) NOT NULL",
            "num_esercizio int NOT NULL", "qta_carichi_sfuso decimal(13,5) NOT NULL",
            "qta_scarichi_sfuso decimal(13,5) NOT NULL", "qta_carichi_confe decimal(13,5) NOT NULL",
            "qta_scarichi_confe decimal(13,5) NOT NULL", "qta_sfridi_sfuso decimal(13,5) NOT NULL",
            "qta_sfridi_confe decimal(13,5) NOT NULL", "qta_carichi_olive decimal(13,5) NOT NULL",
            "qta_scarichi_olive decimal(13,5) NOT NULL", "qta_sfridi_olive decimal(13,5)"},
           {"cod_cat", "cod_dep", "num_esercizio"}},
          {"XX_TAB_ORIGINES",
           {"Cod_OriS varchar(3) NOT NULL", "Des_OriS varchar(60) NOT NULL", "Fl1 varchar(1) NULL",
            "Fl2 varchar(1) NULL", "Fl3 varchar(1) NULL"},
           {"Cod_OriS"}}}},
        {"Crea_Tabelle_Vino",
         {{"XX_TAB_CATVINO",
           QStringList{"Cod_Cat varchar(15) NOT NULL", "Des_Cat varchar(60) NOT NULL",
                       "Annata varchar(4) NULL", "Obs_Cat datetime NULL"} +
               nulle({"Cat_Vin_02", "Pra_Eno_03", "Zon_Vin_04", "Classif_05", "Colore_06",
                      "Men_Tra_07", "Dop_Igp_08", "Varieta_09", "Proven_10",  "Zuccher_11",
                      "Cod_Vigna",  "Obb_Der_14", "Flg_Bio_15", "Att_Cer_16", "Bacchus_17",
                      "Sot_Zon_18", "Altre_Var",  "Tb_Liber1",  "Perc_Igp",   "Massa_Vo",
                      "Alco_Tot",   "Alco_Pot",   "Alco_Eff"},
                     "varchar(10)") +
               QStringList{"Nota_Rec varchar(256) NULL", "Fl_Default varchar(1) NULL"} +
               nulle({"Fl1", "Fl2", "Fl3"}, "varchar(1)"),
           {"Cod_Cat"}},
          {"XX_TAB_MIPAAF",
           {"Cod_Tab varchar(3) NOT NULL", "Codice varchar(10) NOT NULL",
            "Des_Tab1 varchar(256) NOT NULL", "Des_Tab2 varchar(256) NULL",
            "Des_Tab3 varchar(256) NULL", "Segno_Opz varchar(5) NULL", "Fl1 varchar(1) NULL",
            "Fl2 varchar(1) NULL"},
           {"Cod_Tab", "Codice"}}}},
        {"Crea_Tabelle_VEXO",
         {{"XX_TAB_TERMINALI",
           QStringList{"cod_ter varchar(3) NOT NULL", "cod_dep_ter varchar(3) NOT NULL",
                       "targa_ter varchar(20) NOT NULL", "cod_ven_ter varchar(10) NOT NULL",
                       "nome_ven_ter varchar(50) NOT NULL"} +
               nulle({"om_im_20", "om_im_10", "om_im_04", "om_to_20", "om_to_10", "om_to_04"},
                     "varchar(3)") +
               QStringList{
                   "alfa_1 varchar(3) NULL", "nddt_1 varchar(10) NULL", "dt_1 datetime NULL",
                   "alfa_2 varchar(3) NULL", "nddt_2 varchar(10) NULL", "dt_2 datetime NULL",
                   "alfa_3 varchar(3) NULL", "nddt_3 varchar(10) NULL", "dt_3 datetime NULL",
                   "new_cli_ter varchar(10) NULL", "matricola_ter varchar(20) NULL",
                   "nota_ter varchar(100) NULL", "obs_ter datetime NULL"},
           {"cod_ter"}}}},
        {"Crea_Tabelle_Import_Export",
         {{"XX_TAB_EXPORT",
           {"Tipo_Tab varchar(1) NOT NULL", "Cod_Tab_Q varchar(10) NOT NULL",
            "cod_Tab_D varchar(10) NOT NULL", "Des_Tab_Q varchar(60) NOT NULL"},
           {"Tipo_Tab", "Cod_Tab_Q"}},
          {"XX_TAB_IMPORT",
           {"Tipo_Imp_Q varchar(2) NOT NULL", "Tipo_Tab varchar(1) NOT NULL",
            "Cod_Tab_Q varchar(10) NOT NULL", "Cod_Tab_D varchar(10) NOT NULL",
            "Des_Tab_Q varchar(60) NOT NULL"},
           {"Tipo_Imp_Q", "Tipo_Tab", "Cod_Tab_Q"}},
          {"XX_PAR_EXPORT", campiParametri(30), {"cod_rec"}}}},
        {"Crea_Tabelle_Accise",
         {{"XX_TAB_ACCISE_2",
           {"Cod_Naz varchar(3) NOT NULL", "Tp_Vino varchar(2) NOT NULL",
            "dat_dec datetime NOT NULL", "Des_Naz varchar(30) NOT NULL",
            "Val_Accisa decimal(13,5) NOT NULL", "Val_Iva decimal(13,5) NOT NULL",
            "Note_Acc varchar(120) NULL"},
           {"Cod_Naz", "Tp_Vino", "dat_dec"}},
          {"XX_PRO_ACCISE",
           QStringList{"cod_registro varchar(6) NOT NULL", "cod_dep varchar(3) NOT NULL",
                       "val_cau_iniz decimal(19,6) NOT NULL", "prg_riga numeric NOT NULL",
                       "prg_pag numeric NOT NULL", "dat_ult_st datetime NULL",
                       "val_cau_ult_stampa decimal(19,6) NOT NULL"} +
               nulle({"val_cau_1", "val_cau_2", "val_cau_3"}, "decimal(19,6)"),
           {"cod_registro", "cod_dep"}}}},
        {"",
         {registroArticoli("XX_PRO_FASCETTE"), registroArticoli("XX_PRO_REG1"),
          registroArticoli("XX_PRO_REG2")}},
    };
    return g;
}

// What the embedded engine keeps of a declaration: name, type (its case aside) and NOT NULL.
QString comeIncorporato(const QString& dichiarazione) {
    // Fields 0 and 1 are the name and the type, so "Sp_Ori varchar(10) NULL" becomes "Sp_Ori
    // varchar(10)", while "Cod_Ori varchar(15) NOT NULL" stays whole. NULL and no word at all end
    // up alike, because the engine's column list only tells whether NOT NULL was declared.
    return dichiarazione.section(' ', 0, 1) +
           (dichiarazione.endsWith(" NOT NULL") ? QStringLiteral(" NOT NULL") : QString());
}

// Gives back the columns in the same form as comeIncorporato, so the two lists can be compared as
// text. The type is lowered here, on the side read from the database; the expected types are
// already in lower case.
QStringList colonneCreate(Db& db, const QString& tabella) {
    const SqlServerDiProva::DellaProva dellaProva;
    QStringList colonne;
    const auto r = db.righe(
        QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info(?) ORDER BY cid"),
        {tabella});
    EXPECT_TRUE(r.ok());
    for (const QSqlRecord& riga : r.valore)
        colonne << riga.value(0).toString() + ' ' + riga.value(1).toString().toLower() +
                       (riga.value(2).toInt() == 1 ? QStringLiteral(" NOT NULL") : QString());
    return colonne;
}

// Reads the key through its index, named XPK plus the table name, for example XPKXX_TAB_ORIGINE. A
// table whose key was never added has no such index, so the list comes back empty and differs from
// the expected key.
QStringList chiaveCreata(Db& db, const QString& tabella) {
    const SqlServerDiProva::DellaProva dellaProva;
    QStringList colonne;
    // seqno is the column's position within the index, so this is the key's own order and not the
    // order of the table's columns.
    const auto r = db.righe(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"),
                            {QStringLiteral("XPK") + tabella});
    EXPECT_TRUE(r.ok());
    for (const QSqlRecord& riga : r.valore)
        colonne << riga.value(0).toString();
    return colonne;
}

// What the dialect's own catalogue queries tell of a table made on SQL Server: the table, each
// column with the width of a text, the key; a column of no table is not there.
void comeDalCatalogo(Db& db, const TabellaAttesa& tabella) {
    const SqlDialect& d = db.dialetto();
    // A query with no value yields a null QVariant, which reads as 0. A failed query would read as
    // 0 as well, so the separate check on ok() keeps an error from passing for "not there" in the
    // last check below.
    const auto vale = [&db](const QString& sql, const Parametri& parametri) {
        const auto r = db.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    };
    const std::string nome = tabella.nome.toStdString();
    EXPECT_EQ(vale(d.queryTabellaEsiste(), {tabella.nome}).toInt(), 1) << nome;
    EXPECT_EQ(vale(d.queryChiavePrimariaEsiste(), {tabella.nome}).toInt(), 1) << nome;
    for (const QString& dichiarazione : tabella.colonne) {
        const QString colonna = dichiarazione.section(' ', 0, 0);
        const QString tipo = dichiarazione.section(' ', 1, 1);
        EXPECT_EQ(vale(d.queryColonnaEsiste(), {tabella.nome, colonna}).toInt(), 1)
            << nome << '.' << colonna.toStdString();
        if (tipo.startsWith(QStringLiteral("varchar("))) {
            // "varchar(" is 8 characters long, so for "varchar(15)" mid(8) leaves "15)" and
            // chopped(1) leaves 15. Other types are checked for the column's presence only.
            EXPECT_EQ(vale(d.queryLarghezzaColonna(), {tabella.nome, colonna}).toInt(),
                      tipo.mid(8).chopped(1).toInt())
                << nome << '.' << colonna.toStdString();
        }
    }
    // The counter-check: without it, a query that answered 1 for whatever column it was given
    // would pass the checks above.
    EXPECT_EQ(vale(d.queryColonnaEsiste(), {tabella.nome, QStringLiteral("nessuna")}).toInt(), 0)
        << nome;
}

// The creators must all run before anything is read, because both branches look at the whole
// schema. On SQL Server the catalogue queries are used; on the embedded engine columns, keys,
// table order and the full list of tables are compared exactly.
TEST(SchemaSuite, UnaChiamataCreaOgniTabellaConLaSuaChiaveEColonneInOrdine) {
    AmbienteSuite a;
    for (const Creatore& c : creatori())
        EXPECT_EQ(c.crea(a.contesto), 0) << c.nome;
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    if (SqlServerDiProva::attivo()) {
        // The server's DDL, as a firm's first start runs it, read back through the catalogue
        // queries the suite itself asks on SQL Server; the tables no creator makes are not made.
        for (const GruppoAtteso& gruppo : schemaAtteso()) {
            for (const TabellaAttesa& tabella : gruppo.tabelle) {
                // An empty routine name marks the tables that no creator makes, so here their
                // absence is what is expected.
                if (QString(gruppo.routine).isEmpty()) {
                    EXPECT_FALSE(a.tabellaEsiste(tabella.nome)) << tabella.nome.toStdString();
                } else {
                    comeDalCatalogo(a.db, tabella);
                }
            }
        }
        return;
    }

    QStringList attese;
    for (const GruppoAtteso& gruppo : schemaAtteso()) {
        if (QString(gruppo.routine).isEmpty())
            continue;
        QStringList nomi;
        for (const TabellaAttesa& tabella : gruppo.tabelle) {
            nomi << tabella.nome;
            QStringList colonne;
            for (const QString& dichiarazione : tabella.colonne)
                colonne << comeIncorporato(dichiarazione);
            // Joined one column a line and turned into std::string, so that a failure prints
            // readable text and points to the differing column.
            EXPECT_EQ(colonneCreate(a.db, tabella.nome).join('\n').toStdString(),
                      colonne.join('\n').toStdString());
            EXPECT_EQ(chiaveCreata(a.db, tabella.nome).join(", ").toStdString(),
                      tabella.chiave.join(", ").toStdString())
                << tabella.nome.toStdString();
        }
        // Not sorted, unlike the full list further down: tabelleDi must name the routine's tables
        // in the order of the expected group.
        EXPECT_EQ(tabelleDi(gruppo.routine).join(", ").toStdString(),
                  nomi.join(", ").toStdString());
        attese << nomi;
    }
    // Nothing else: the tables no creator makes are not made.
    const auto create = a.db.righe(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'XX!_%' ESCAPE '!'"));
    ASSERT_TRUE(create.ok());
    QStringList nomiCreati;
    for (const QSqlRecord& riga : create.valore)
        nomiCreati << riga.value(0).toString();
    // The query sets no order and the expected names are in group order, so both sides are sorted
    // before they are compared.
    nomiCreati.sort();
    attese.sort();
    EXPECT_EQ(nomiCreati.join(", ").toStdString(), attese.join(", ").toStdString());
}

// Needs no database: the declarations are generated for the SQL Server dialect and compared word
// for word, including NULL or no word at all, which the embedded engine's column list cannot tell
// apart. It also covers the three tables no creator makes.
TEST(SchemaSuite, OgniColonnaDichiarataComeSuSqlServer) {
    const SqlDialect server(SqlDialect::Motore::SqlServer);
    for (const GruppoAtteso& gruppo : schemaAtteso()) {
        for (const TabellaAttesa& attesa : gruppo.tabelle) {
            const TabellaSuite* tabella = tabellaSuite(attesa.nome);
            // An assertion that ends the test, since the pointer is dereferenced just below.
            ASSERT_NE(tabella, nullptr) << attesa.nome.toStdString();
            QStringList dichiarate;
            for (const ColonnaSuite& colonna : tabella->colonne)
                dichiarate << definizioneColonna(server, colonna);
            EXPECT_EQ(dichiarate.join('\n').toStdString(), attesa.colonne.join('\n').toStdString());
            EXPECT_EQ(tabella->chiave.join(", ").toStdString(),
                      attesa.chiave.join(", ").toStdString())
                << attesa.nome.toStdString();
        }
    }
}

// Creators may run again on a database that is already complete. They must leave schema and rows
// alone and report nothing.
TEST(SchemaSuite, UnaSecondaChiamataNonCambiaNullaESoloVinoDa2) {
    AmbienteSuite a;
    for (const Creatore& c : creatori())
        c.crea(a.contesto);
    // This row catches a table that is dropped and made again: the schema text would come out the
    // same, but the count would fall from 1 to 0.
    a.esegui("INSERT INTO XX_PAR_STAMPE (tip_sta, des_sta, riga_campi, len_campi) "
             "VALUES ('0', 'A', 'x', 'y')");
    // The SQL text of the schema's objects joined into one string, so an added, removed or altered
    // table or index changes the value.
    const QVariant schemaPrima = a.valore("SELECT group_concat(sql, ';') FROM sqlite_master");

    for (const Creatore& c : creatori())
        EXPECT_EQ(c.crea(a.contesto), QString(c.nome) == "Crea_Tabelle_Vino" ? 2 : 0) << c.nome;
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(a.conta("XX_PAR_STAMPE"), 1);
    EXPECT_EQ(a.valore("SELECT group_concat(sql, ';') FROM sqlite_master"), schemaPrima);
}

// A table that already exists without its key is completed in place: the key is added, and the row
// stored before is still there afterwards.
TEST(SchemaSuite, TabellaSenzaChiaveTieneLeRigheERiceveLaChiave) {
    AmbienteSuite a;
    a.esegui("CREATE TABLE XX_PAR_STAMPE (tip_sta varchar(1) NOT NULL, des_sta varchar(60) NOT "
             "NULL, riga_campi varchar(60) NOT NULL, len_campi varchar(60) NOT NULL, riga_fil "
             "varchar(60) NULL)");
    a.esegui("INSERT INTO XX_PAR_STAMPE VALUES ('1', 'Fattura', 'r', 'l', NULL)");

    EXPECT_EQ(crea(a.contesto, Crea_Tabelle_Q_Lutem), 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(a.conta("XX_PAR_STAMPE"), 1);
    EXPECT_TRUE(a.chiaveEsiste("XX_PAR_STAMPE"));
    // Repeats only the key columns ('1', 'Fattura') and changes the others, with values that fit
    // their widths, so the refusal comes from the new key.
    EXPECT_FALSE(
        a.db.esegui("INSERT INTO XX_PAR_STAMPE VALUES ('1', 'Fattura', 'a', 'b', NULL)").ok());
}

TEST(SchemaSuite, ChiaveImpossibileSuRigheDoppieVieneSegnalata) {
    AmbienteSuite a;
    // Only the key column is declared. That is enough for the creator to find the table present
    // and try to add the key, which the two equal 'T1' rows make impossible.
    a.esegui("CREATE TABLE XX_TAB_TERMINALI (cod_ter varchar(3) NOT NULL)");
    a.esegui("INSERT INTO XX_TAB_TERMINALI VALUES ('T1')");
    a.esegui("INSERT INTO XX_TAB_TERMINALI VALUES ('T1')");

    // The creator shows nothing: its caller shows what comes back.
    const CreazioneTabelle creazione = Crea_Tabelle_VEXO(a.contesto);
    // 1 is the code for a failure, as opposed to 0 for done and 2 for the wine tables already
    // there.
    EXPECT_EQ(creazione.esito, 1);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    riporta(a.contesto, creazione.fallimenti);
    // Must stop the test if it fails, because the next check indexes the first dialog.
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    // Only the fixed beginning is compared, as what follows it is left open here. The line break
    // is \n\r, in that order, and must stay so for the text to match.
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
        "Si è verificato il seguente errore nella Sub Crea_Tabelle_VEXO :\n\r"));
    // The failed key must not cost data: both duplicate rows remain.
    EXPECT_EQ(a.conta("XX_TAB_TERMINALI"), 2);
}

// The result 2 does not mean the creator stopped early. With only the categories present it still
// makes XX_TAB_MIPAAF and its key, and returns 2 all the same.
TEST(SchemaSuite, VinoConCategorieGiaPresentiCreaMipaafEDa2) {
    AmbienteSuite a;
    ContestoSuite& c = a.contesto;
    // Made directly from the schema definition, so that only one of the two wine tables exists
    // when the creator starts.
    ASSERT_EQ(creaTabellaSuite(c, *tabellaSuite("XX_TAB_CATVINO"), "prova").esito, 0);

    EXPECT_EQ(crea(c, Crea_Tabelle_Vino), 2);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_TRUE(a.tabellaEsiste("XX_TAB_MIPAAF"));
    EXPECT_TRUE(a.chiaveEsiste("XX_TAB_MIPAAF"));
}

// A failure does not stop the creator: it goes on with its remaining statements and collects a
// failure for each one.
TEST(SchemaSuite, ConnessioneChiusaUnaSegnalazionePerIstruzione) {
    AmbienteSuite a;
    a.db.chiudi();

    EXPECT_EQ(crea(a.contesto, Crea_Tabelle_Q_Lutem), 1);
    // Five tables with two statements each, the table and then its key, make 10 failures. The two
    // wine tables below make 4 in the same way. Adding a table to either routine changes these
    // numbers.
    EXPECT_EQ(a.dialoghi.voci().size(), 10);
    // Emptied so that the next count covers the wine creator alone; otherwise it would be 14.
    a.dialoghi.svuota();
    EXPECT_EQ(crea(a.contesto, Crea_Tabelle_Vino), 1);
    EXPECT_EQ(a.dialoghi.voci().size(), 4);
    for (const auto& voce : a.dialoghi.voci())
        EXPECT_EQ(voce.icona, Dialoghi::Icona::Critico);
}

// SQLite by itself does not enforce the length in varchar(30), so these refusals show that the
// widths are enforced by more than the type name. Each limit is tried at its edge: 30 characters
// pass and 31 do not, 256 pass and 257 do not.
TEST(SchemaSuite, LeLarghezzeDelleColonneValgonoAncheSulMotoreIncorporato) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Import_Export(a.contesto).esito, 0);
    ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto).esito, 0);

    EXPECT_TRUE(a.db.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01) VALUES (?, ?)",
                            {"001", QString(30, 'x')})
                    .ok());
    // Uses a new key, "002", so the refusal cannot come from a duplicate of the row just stored. A
    // text that is too long is classed as Altro.
    const auto troppoLungo = a.db.esegui(
        "INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01) VALUES (?, ?)", {"002", QString(31, 'x')});
    EXPECT_EQ(troppoLungo.errore.tipo, DbError::Tipo::Altro);
    // Four characters in a cod_rec of three: the key column is held to its width too.
    EXPECT_FALSE(a.db.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec) VALUES (?)", {"0010"}).ok());
    EXPECT_TRUE(a.db.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_15) VALUES (?, ?)",
                            {"001", QString(256, 'y')})
                    .ok());
    EXPECT_FALSE(a.db.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_15) VALUES (?, ?)",
                             {"002", QString(257, 'y')})
                     .ok());
}

TEST(SchemaSuite, LeColonneNotNullRifiutanoNull) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Accise(a.contesto).esito, 0);
    // Leaves out val_cau_iniz, which is NOT NULL and has no default, so the engine would have to
    // store NULL and refuses. The second insert adds only that column and reuses the same key,
    // which works because the refused row was not stored.
    EXPECT_FALSE(a.db.esegui("INSERT INTO XX_PRO_ACCISE (cod_registro, cod_dep, prg_riga, "
                             "prg_pag, val_cau_ult_stampa) VALUES ('ALCOAV', '000', 0, 0, 0)")
                     .ok());
    EXPECT_TRUE(a.db.esegui("INSERT INTO XX_PRO_ACCISE (cod_registro, cod_dep, val_cau_iniz, "
                            "prg_riga, prg_pag, val_cau_ult_stampa) "
                            "VALUES ('ALCOAV', '000', 0, 0, 0, 0)")
                    .ok());
}

} // namespace

namespace {

TEST(SchemaSuite, OrigineOlioDiUnaTabellaRecipientiNuovaHaTrentaCaratteri) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Olio(a.contesto).esito, 0);
    // Fills in the table's NOT NULL columns, so the two inserts differ only in the key and in the
    // length of Ori_Olio_Rec: 30 characters are accepted, 31 are not.
    const QString insert = "INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, "
                           "Con_Rec, Ori_Olio_Rec) VALUES (?, 'v', 1, 'A', '00', ?)";
    EXPECT_TRUE(a.db.esegui(insert, {"V1", QString(30, 'o')}).ok());
    EXPECT_FALSE(a.db.esegui(insert, {"V2", QString(31, 'o')}).ok());
}

} // namespace

namespace {

TEST(SchemaSuite, DichiarazioniSuSqlServer) {
    const SqlDialect server(SqlDialect::Motore::SqlServer);
    // The names passed must exist in the schema, since both lookups are dereferenced at once.
    const auto def = [&server](const char* tabella, const char* colonna) {
        return definizioneColonna(server, *tabellaSuite(tabella)->colonna(colonna));
    };
    // Two neighbouring columns of the same type, one without a nullability word and one with NOT
    // NULL: the generator must keep "nothing declared" distinct from NULL, as the server then
    // applies its own default.
    EXPECT_EQ(def("XX_PRO_CATOLIO", "qta_sfridi_olive"), "qta_sfridi_olive decimal(13,5)");
    EXPECT_EQ(def("XX_PRO_CATOLIO", "qta_carichi_olive"),
              "qta_carichi_olive decimal(13,5) NOT NULL");
    EXPECT_EQ(def("XX_TAB_ORIGINE", "Cod_Ori"), "Cod_Ori varchar(15) NOT NULL");
    EXPECT_EQ(def("XX_TAB_ORIGINE", "Sp_Ori"), "Sp_Ori varchar(10) NULL");
    EXPECT_EQ(def("XX_PRO_REGLUTEM", "prg_riga"), "prg_riga numeric NOT NULL");
    EXPECT_EQ(def("XX_PRO_REGLUTEM", "dat_ult_st"), "dat_ult_st datetime NULL");
    EXPECT_EQ(def("XX_PRO_REG1", "ult_numero"), "ult_numero int");
    // The XPK prefix is what chiaveCreata relies on to find the key's index in the database.
    EXPECT_EQ(tabellaSuite("XX_PRO_REG2")->nomeChiave(), "XPKXX_PRO_REG2");
    EXPECT_EQ(tabellaSuite("XX_TAB_IMPORT")->chiave,
              QStringList({"Tipo_Imp_Q", "Tipo_Tab", "Cod_Tab_Q"}));
}

} // namespace

namespace {

// Every table the suite creates, as its statements create it on SQL Server, one statement a
// line: what the T-SQL check (scripts/grammatica_tsql.js) resolves the suite's columns
// against, besides the host's tables of demo/host_tables.tsv.
QString tabelleDelControlloTsql() {
    // Only the dialect is needed to produce the text, so no connection is opened and the output
    // does not depend on the engine the tests run on.
    const SqlDialect server(SqlDialect::Motore::SqlServer);
    QStringList righe{
        QStringLiteral("-- The tables the suite creates, as it creates them on SQL Server, one "
                       "statement a line."),
        QStringLiteral("-- Written from the code by the test "
                       "SchemaSuite.LeTabelleDelControlloTsqlSonoQuelleDelCodice; read by "
                       "scripts/grammatica_tsql.js."),
    };
    // The order of schemaSuite() becomes the order of the lines, so moving a table there changes
    // the text and calls for a new copy of the script, even if no column changed.
    for (const TabellaSuite& tabella : schemaSuite()) {
        QStringList colonne;
        for (const ColonnaSuite& colonna : tabella.colonne)
            colonne << definizioneColonna(server, colonna);
        // Two lines a table, first the creation and then its primary key, because the key is added
        // by a statement of its own.
        righe << server.creaTabellaSeManca(tabella.nome, colonne)
              << server.aggiungiChiavePrimaria(tabella.nome, tabella.chiave);
    }
    righe << ConsegnaFile::creazioneTabella(server);
    // The older rates table a firm's database may still hold: read once, copied, dropped.
    righe << QStringLiteral("-- Read and dropped, never created: the older rates table.")
          << server.creaTabellaSeManca(QStringLiteral("XX_TAB_ACCISE"),
                                       {QStringLiteral("Cod_naz varchar(3) NOT NULL"),
                                        QStringLiteral("Tp_Vino varchar(2) NOT NULL"),
                                        QStringLiteral("des_naz varchar(40) NULL"),
                                        QStringLiteral("Val_Accisa decimal(13,5) NULL"),
                                        QStringLiteral("Val_Iva decimal(13,5) NULL"),
                                        QStringLiteral("Note_Acc varchar(120) NULL")});
    // The final newline is part of the compared text; a script saved without it counts as
    // different.
    return righe.join(u'\n') + u'\n';
}

// Keeps the stored script in step with the code. On a difference the test does not touch the
// stored copy: it writes the new text to the working directory and fails, so the update stays a
// deliberate step.
TEST(SchemaSuite, LeTabelleDelControlloTsqlSonoQuelleDelCodice) {
    const QString atteso = tabelleDelControlloTsql();
    // Opened below without the Text flag, so line ends are not translated: a copy saved with \r\n
    // would differ from the generated text, which uses \n.
    QFile file(QDir(CartelleProva::demo()).filePath(QStringLiteral("suite_tables.sql")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString scritto = QString::fromUtf8(file.readAll());
    if (scritto != atteso) {
        // The text to put there, beside the test program.
        QFile nuovo(QStringLiteral("suite_tables.sql"));
        ASSERT_TRUE(nuovo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        nuovo.write(atteso.toUtf8());
        // The message gives the absolute path because the new file's name is relative to wherever
        // the test program was started. The file is flushed and closed when the object goes out of
        // scope as the test returns.
        FAIL() << "demo/suite_tables.sql is not the suite's tables: copy "
               << QFileInfo(nuovo).absoluteFilePath().toStdString() << " over it";
    }
}

} // namespace
