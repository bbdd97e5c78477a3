/*
 * Checks the handling of the MIPAAF code tables: first the functions that need no database (code
 * normalisation, the table list, the 80-character masks, the operation signs), then the writer and
 * the delete on XX_TAB_MIPAAF, and last the widening of its Segno_Opz column. Two fixtures supply
 * the database: one creates the wine tables from the current schema, the other builds the table by
 * hand with a one-character sign. The write and delete functions hand back a DbError and open no
 * dialog; a test passes that error to a reporting function when it wants to see the message.
 */
#include "platform/RiportoFallimenti.h"
#include "suitedb/AllargamentoColonne.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/PassiModuloVino.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TabelleMipaaf.h"
#include "suitedb/TestiSuite.h"
#include "support/SqlServerDiProva.h"

#include "AmbienteSuite.h"

namespace {

// The rule depends on the table as well as the code. A "5" is padded to "05" in 002, 003 and 010,
// while "7" stays as typed in 004; the "PDO-" prefix is dropped in 017 but kept in 008. Outer
// blanks go, an apostrophe turns into a space and an accented capital loses its accent.
TEST(CodiceMipaaf, NormalisedAsTheTableStoresIt) {
    const struct {
        const char* tabella;
        const char* digitato;
        const char* memorizzato;
    } casi[] = {
        {"002", "5", "05"},        {"003", "5", "05"},        {"010", "5", "05"},
        {"002", "12", "12"},       {"004", "7", "7"},         {"017", "PDO-ABC", "ABC"},
        {"017", "ABC", "ABC"},     {"001", " IMBO ", "IMBO"}, {"012", "V'1", "V 1"},
        {"008", "PDO-X", "PDO-X"}, {"009", "È1", "E1"},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(normalizzaCodiceMipaaf(caso.tabella, caso.digitato), caso.memorizzato)
            << caso.tabella << " " << caso.digitato;
}

TEST(CodiceMipaaf, TableChoiceEntries) {
    const auto& voci = tabelleMipaaf();
    EXPECT_EQ(QString::fromUtf8(voci[1].testo), "001 Codici Operazione");
    EXPECT_EQ(QString::fromUtf8(voci[20].testo), "020 Codici Iso 3166-1 Origine Uve");
    // Positions 0 and 13 hold blank entries with code length 0, so an entry's index equals its
    // table number. Removing either would shift the ones after it and break voci[20] being "020".
    for (const int vuota : {0, 13}) {
        EXPECT_TRUE(QString::fromUtf8(voci[static_cast<size_t>(vuota)].testo).isEmpty());
        EXPECT_EQ(voci[static_cast<size_t>(vuota)].lunghezzaCodice, 0);
    }
    // Each entry's text starts with its own table number.
    for (int n = 1; n <= 20; ++n) {
        if (n == 13)
            continue;
        // The added space makes the whole number match, so a text starting with "001" and further
        // digits would not pass for table 1.
        EXPECT_TRUE(QString::fromUtf8(voci[static_cast<size_t>(n)].testo)
                        .startsWith(codTabMipaaf(n) + u' '))
            << n;
    }
    EXPECT_EQ(voci[14].lunghezzaCodice, 2); // "014": the category window's box takes 2 as well
    EXPECT_EQ(voci[19].lunghezzaCodice, 10);
}

TEST(MascheraMipaaf, ShortValueReadsAsCompletedWithZeros) {
    // Forty characters, with ones at positions 3, 5 and 26 counted from 1, that is indexes 2, 4
    // and 25 of the first group.
    const QString quaranta = QStringLiteral("0010100000000000000000000100000000000000");
    const MascheraMipaaf m = MascheraMipaaf::decodifica(quaranta);
    EXPECT_TRUE(m.primo[2]);
    EXPECT_TRUE(m.primo[4]);
    EXPECT_TRUE(m.primo[25]);
    EXPECT_FALSE(m.primo[0]);
    for (const bool b : m.secondo)
        EXPECT_FALSE(b);
    const QString scritta = m.codifica();
    // Writing gives the full 80 characters even when the value read was shorter: the 40 read come
    // back unchanged and the missing 40 are zeros. A null string therefore comes out as 80 zeros.
    EXPECT_EQ(scritta, quaranta + QString(40, u'0'));
    EXPECT_EQ(MascheraMipaaf::decodifica(QString()).codifica(), QString(80, u'0'));
}

TEST(MascheraMipaaf, GroupsAtTheirPositions) {
    MascheraMipaaf m;
    m.primo[0] = true;
    m.primo[31] = true;
    m.secondo[0] = true;
    m.secondo[31] = true;
    const QString testo = m.codifica();
    ASSERT_EQ(testo.size(), 80);
    // The first group fills positions 1 to 32 and the second 41 to 72, so secondo[0] lands on 41
    // and secondo[31] on 72. Positions 33 to 40 and 73 to 80 belong to neither group and stay
    // zero.
    for (int p = 1; p <= 80; ++p)
        EXPECT_EQ(testo[p - 1], (p == 1 || p == 32 || p == 41 || p == 72) ? u'1' : u'0') << p;
}

TEST(MascheraMipaaf, DefaultMasksByExactCode) {
    ListaMaschereMipaaf elenco{};
    Lista_Campi_Obbligatori_Cau_Mipaaf(elenco);
    const auto imbo = mascheraPredefinita(elenco, "IMBO");
    ASSERT_TRUE(imbo);
    for (int n = 1; n <= 32; ++n) {
        // The two groups of IMBO differ in one position only: 31 is set in the first, 30 in the
        // second. Comparing all 32 positions also catches a flag that is set where it should be
        // off.
        EXPECT_EQ(imbo->primo[static_cast<size_t>(n - 1)], n == 3 || n == 5 || n == 22 || n == 31)
            << n;
        EXPECT_EQ(imbo->secondo[static_cast<size_t>(n - 1)], n == 3 || n == 5 || n == 22 || n == 30)
            << n;
    }
    const auto auco = mascheraPredefinita(elenco, "AUCO");
    ASSERT_TRUE(auco);
    for (const bool b : auco->secondo)
        EXPECT_FALSE(b);
    // The lookup takes no other letter case, no shortened or lengthened code and no empty one;
    // each gives an empty result, not a mask of zeros.
    for (const char* altro : {"imbo", "IMB", "ZZZZ", "", "IMBOX"})
        EXPECT_FALSE(mascheraPredefinita(elenco, altro)) << altro;
}

TEST(MascheraMipaaf, SignsOfAnOperation) {
    for (const char* buono : {"+", "-", "+-"})
        EXPECT_TRUE(segnoOperazioneValido(buono)) << buono;
    // The order of the signs counts: "+-" is valid and "-+" is not. A blank before the sign is not
    // trimmed away.
    for (const char* cattivo : {"", "-+", "++", "--", " +", "x"})
        EXPECT_FALSE(segnoOperazioneValido(cattivo)) << cattivo;
}

class TabelleMipaafDb : public testing::Test {
protected:
    AmbienteSuite a;

    // An outcome of 1 is the one treated as failure. A failed ASSERT in SetUp makes gtest skip the
    // test body, so no test runs on missing tables.
    void SetUp() override { ASSERT_NE(Crea_Tabelle_Vino(a.contesto).esito, 1); }
    // Reads one column of a table 001 row as text. The column name is put into the SQL because a
    // placeholder cannot stand for an identifier, while the code is bound as a parameter.
    QString riga(const QString& colonna, const QString& codice) {
        return a
            .valore(QStringLiteral("SELECT %1 FROM XX_TAB_MIPAAF WHERE Cod_Tab = '001' AND "
                                   "Codice = ?")
                        .arg(colonna),
                    {codice})
            .toString();
    }
};

TEST_F(TabelleMipaafDb, WriterInsertsAndUpdatesTheThreeColumns) {
    // Des_Tab3 and Fl1 are filled beforehand because the writer does not receive them: their
    // values must be the same after the update.
    a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Des_Tab3, Fl1) VALUES "
             "('001', 'OLD1', 'Vecchia', 'terza', 'X')");
    // The second argument chooses the statement: 1 updates the row with this key, 0 inserts a new
    // one, as for ZZ1 below.
    ASSERT_TRUE(Scrive_su_XX_TAB_MIPAAF(a.db, 1, "001", "OLD1", "Nuova", "0101", "+-").ok());
    EXPECT_EQ(riga("Des_Tab1", "OLD1"), "Nuova");
    EXPECT_EQ(riga("Des_Tab2", "OLD1"), "0101");
    EXPECT_EQ(riga("Segno_Opz", "OLD1"), "+-");
    EXPECT_EQ(riga("Des_Tab3", "OLD1"), "terza");
    EXPECT_EQ(riga("Fl1", "OLD1"), "X");
    ASSERT_TRUE(Scrive_su_XX_TAB_MIPAAF(a.db, 0, "001", "ZZ1", "Zeta", "", "+").ok());
    EXPECT_EQ(riga("Segno_Opz", "ZZ1"), "+");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    // The category window's form leaves the mask and the sign alone.
    ASSERT_TRUE(Scrive_su_XX_TAB_MIPAAF(a.db, 1, "001", "OLD1", "Terza").ok());
    EXPECT_EQ(riga("Des_Tab2", "OLD1"), "0101");
    EXPECT_EQ(riga("Segno_Opz", "OLD1"), "+-");
}

TEST_F(TabelleMipaafDb, DeleteRefusedByAReferenceShowsTheRecordMessage) {
    a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1) VALUES ('002', '05', 'Cat')");
    // The trigger stands in for a referencing table: RAISE(ABORT) undoes the delete and returns
    // the text a refused foreign key would give.
    a.esegui("CREATE TRIGGER rifiuta_cancellazione BEFORE DELETE ON XX_TAB_MIPAAF BEGIN "
             "SELECT RAISE(ABORT, 'FOREIGN KEY constraint failed'); END");
    const DbError rifiuto = Delete_Su_XX_TAB_MIPAAF(a.db, "002", "05");
    EXPECT_FALSE(rifiuto.ok());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
    TestiSuite::riportaCancellazione(a.contesto, kRoutineCancellaMipaaf, "05", rifiuto);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "Il Record <05> non può essere cancellata perchè collegata ad altre tabelle:\n\r-" +
                  rifiuto.descrizione);
    EXPECT_TRUE(rifiuto.descrizione.contains("FOREIGN KEY constraint failed"));
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
    EXPECT_EQ(a.conta("XX_TAB_MIPAAF"), 1);
    // The trigger goes and the recorded dialogs are emptied, so the last expectation shows that a
    // successful delete adds no message.
    a.esegui("DROP TRIGGER rifiuta_cancellazione");
    a.dialoghi.svuota();
    EXPECT_TRUE(Delete_Su_XX_TAB_MIPAAF(a.db, "002", "05").ok());
    EXPECT_EQ(a.conta("XX_TAB_MIPAAF"), 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// An older database whose sign takes one character.
class SegnoStretto : public testing::Test {
protected:
    AmbienteSuite a;

    // Builds the table without the schema code, with Segno_Opz one character wide instead of five.
    // The primary key is added separately; the duplicate-key check after the widening depends on
    // it.
    void SetUp() override {
        const SqlDialect& d = a.db.dialetto();
        a.esegui(QStringLiteral("CREATE TABLE XX_TAB_MIPAAF (%1, %2, %3, %4, %5, %6, %7, %8)")
                     .arg(d.colonnaTesto("Cod_Tab", 3, false), d.colonnaTesto("Codice", 10, false),
                          d.colonnaTesto("Des_Tab1", 256, false), d.colonnaTesto("Des_Tab2", 256),
                          d.colonnaTesto("Des_Tab3", 256), d.colonnaTesto("Segno_Opz", 1),
                          d.colonnaTesto("Fl1", 1), d.colonnaTesto("Fl2", 1)));
        a.esegui(d.aggiungiChiavePrimaria("XX_TAB_MIPAAF", {"Cod_Tab", "Codice"}));
        a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Des_Tab2, Des_Tab3, "
                 "Segno_Opz, Fl1) VALUES ('001', 'IMBO', 'Imbottigliamento', '0011', 'x', '+', "
                 "'F')");
        // This row leaves the sign and the other optional columns unset, so the widening also has
        // to carry a row with NULLs.
        a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1) VALUES ('012', 'V1', "
                 "'Vigna')");
    }
    int larghezza() {
        const auto l = larghezzaColonna(a.contesto, "XX_TAB_MIPAAF", "Segno_Opz", "prova");
        EXPECT_TRUE(l.trovato());
        return l.valore;
    }
};

TEST_F(SegnoStretto, WriterNeverAltersTheTableAndReportsOnce) {
    // "+-" has two characters and the column takes one, so the whole update fails: Des_Tab1 below
    // is still "Imbottigliamento" and not "Imb".
    const DbError stretto = Scrive_su_XX_TAB_MIPAAF(a.db, 1, "001", "IMBO", "Imb", "1", "+-");
    EXPECT_FALSE(stretto.ok());
    riporta(a.contesto, Fallimento{kRoutineScriveMipaaf, stretto});
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Scrive_su_XX_TAB_MIPAAF"));
    EXPECT_EQ(larghezza(), 1);
    EXPECT_EQ(a.valore("SELECT Des_Tab1 FROM XX_TAB_MIPAAF WHERE Codice = 'IMBO'").toString(),
              "Imbottigliamento");
}

TEST_F(SegnoStretto, UpgradeWidensOnceKeepingRowsAndKey) {
    if (SqlServerDiProva::attivo()) {
        // The server's ALTER COLUMN reaches the trace as the upgrade sends it; SQLite refuses it.
        EXPECT_TRUE(Allarga_Segno_Opz(a.contesto).errore());
        SALTA_SU_SQLSERVER_DI_PROVA(
            "SQLite cannot change a column's declared width (ALTER COLUMN)");
    }
    EXPECT_EQ(Allarga_Segno_Opz(a.contesto).valore, kColonnaAllargata);
    EXPECT_EQ(larghezza(), 5);
    EXPECT_EQ(a.conta("XX_TAB_MIPAAF"), 2);
    // In SQL a NULL operand makes the whole concatenation NULL, so this one comparison shows that
    // all four columns kept their values.
    EXPECT_EQ(a.valore("SELECT Des_Tab2 || '/' || Des_Tab3 || '/' || Segno_Opz || '/' || Fl1 "
                       "FROM XX_TAB_MIPAAF WHERE Codice = 'IMBO'")
                  .toString(),
              "0011/x/+/F");
    EXPECT_TRUE(a.chiaveEsiste("XX_TAB_MIPAAF"));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    // The same call that fails at width 1 goes through once the column is wider.
    EXPECT_TRUE(Scrive_su_XX_TAB_MIPAAF(a.db, 1, "001", "IMBO", "Imb", "1", "+-").ok());
    EXPECT_EQ(a.valore("SELECT Segno_Opz FROM XX_TAB_MIPAAF WHERE Codice = 'IMBO'").toString(),
              "+-");
    // The widened table still refuses a second row with the same key and a too long sign.
    EXPECT_FALSE(a.db.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1) VALUES "
                             "('001', 'IMBO', 'doppio')")
                     .ok());
    // Six characters against a width of five.
    EXPECT_FALSE(
        a.db.esegui("UPDATE XX_TAB_MIPAAF SET Segno_Opz = '+-+-+-' WHERE Codice = 'V1'").ok());

    // A second run finds the width sufficient and changes nothing, so the upgrade can be repeated.
    EXPECT_EQ(Allarga_Segno_Opz(a.contesto).valore, kColonnaGiaLarga);
    EXPECT_EQ(a.conta("XX_TAB_MIPAAF"), 2);
}

TEST(AllargamentoColonne, SchemaWidthNeedsNothing) {
    AmbienteSuite a;
    ASSERT_NE(Crea_Tabelle_Vino(a.contesto).esito, 1);
    EXPECT_EQ(Allarga_Segno_Opz(a.contesto).valore, kColonnaGiaLarga);
    const auto l = larghezzaColonna(a.contesto, "XX_TAB_MIPAAF", "Segno_Opz", "prova");
    EXPECT_EQ(l.valore, 5);
    // A column that does not exist is an outcome of its own, kNonTrovato, and opens no dialog.
    EXPECT_EQ(larghezzaColonna(a.contesto, "XX_TAB_MIPAAF", "Nessuna", "prova").esito,
              Esito::kNonTrovato);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

} // namespace
