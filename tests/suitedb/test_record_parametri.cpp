/*
 * Checks the readers and writers of the parameter records, which move a VettoreParametri to and
 * from the numbered campo columns of a table. The tables for register and export parameters use
 * different offsets between vector index and column number, and several tests pin this down.
 * Reading a register record also yields a density, which is derived from record "009" alone.
 * Writers return a DbError without showing it, and the tests pass it to riporta to see the dialog
 * a user would get.
 */
#include "platform/RiportoFallimenti.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include "AmbienteSuite.h"

namespace {

class RecordParametriTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto).esito, 0);
        ASSERT_EQ(Crea_Tabelle_Import_Export(a.contesto).esito, 0);
    }
    // Inserts a record holding only its code, then sets one column. The number is padded to two
    // digits, so 4 addresses campo_04. The code must not be in the table yet, because the first
    // statement is a plain insert.
    void scriviRegLutem(const QString& cod, int n, const QVariant& valore) {
        a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec) VALUES (?)", {cod});
        a.esegui(QStringLiteral("UPDATE XX_PAR_REGLUTEM SET campo_%1 = ? WHERE cod_rec = ?")
                     .arg(n, 2, 10, QLatin1Char('0')),
                 {valore, cod});
    }

    AmbienteSuite a;
    VettoreParametri v{};
    // A marker that differs from the default "0,916", so a test can tell whether the reader set
    // the density at all.
    QString densita = "1,234";
};

TEST_F(RecordParametriTest, ColonnaNullLasciaLElementoETogliSoloGliSpaziFinali) {
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_06) VALUES "
             "('002', '  01 10  ', 'x')");
    v.fill("prima");
    v.fill(QString());
    // This table fills elements 0 to 14, so element 15 belongs to the caller and must come through
    // the read unchanged.
    v[15] = "fuori";

    EXPECT_EQ(Leggi_XX_PAR_REGLUTEM(a.contesto, "002", v, densita).esito, Esito::kTrovato);
    // Leading spaces are kept because the position of characters inside a field can carry meaning,
    // as with campo_04 below; only the trailing ones go.
    EXPECT_EQ(v[0], "  01 10");
    EXPECT_EQ(v[4], "");
    EXPECT_EQ(v[5], "x");
    EXPECT_EQ(v[15], "fuori");
    EXPECT_EQ(densita, "1,234"); // only record "009" sets it
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(RecordParametriTest, DensitaDalRecordOlio) {
    const struct {
        const char* campo04;
        const char* densita;
    } casi[] = {
        {"31/12/2009", "0,916"},        {"31/12/20090,92", "0,92"},   {"          0,920", "0,920"},
        {"31/12/20090,91555", "0,915"}, {"31/12/2009 0,93 ", "0,93"},
    };
    for (const auto& caso : casi) {
        // The helper inserts the same code in each round, so the previous record has to go first.
        a.esegui("DELETE FROM XX_PAR_REGLUTEM");
        scriviRegLutem("009", 4, QString::fromLatin1(caso.campo04));
        v.fill(QString());
        EXPECT_EQ(Leggi_XX_PAR_REGLUTEM(a.contesto, "009", v, densita).esito, Esito::kTrovato);
        EXPECT_EQ(densita, caso.densita) << caso.campo04;
    }
}

TEST_F(RecordParametriTest, RecordOlioMancanteDaLaDensitaPredefinitaAncheConVettoreVecchio) {
    // Leaves a density of 0,950 in v[3], as an earlier read into the same vector would.
    scriviRegLutem("010", 4, "01/01/20100,950");
    ASSERT_EQ(Leggi_XX_PAR_REGLUTEM(a.contesto, "010", v, densita).esito, Esito::kTrovato);
    ASSERT_EQ(v[3], "01/01/20100,950");

    EXPECT_EQ(Leggi_XX_PAR_REGLUTEM(a.contesto, "009", v, densita).esito, Esito::kNonTrovato);
    // The density must be the default and not 0,950 taken from the old v[3]: a missing record
    // leaves the vector alone, so its contents say nothing about record "009".
    EXPECT_EQ(densita, "0,916");
    EXPECT_EQ(v[3], "01/01/20100,950");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(RecordParametriTest, ExportSenzaTabellaDa2SenzaMessaggio) {
    a.esegui("DROP TABLE XX_PAR_EXPORT");
    v.fill("tenuto");
    // For the export parameters a missing table is an outcome of its own, 2, and not a database
    // error as it is for the register parameters in the next test.
    EXPECT_EQ(Leggi_XX_PAR_EXPORT(a.contesto, "004", v).esito, 2);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(v[1], "tenuto");
}

TEST_F(RecordParametriTest, RegLutemSenzaTabellaEUnErroreSegnalato) {
    a.esegui("DROP TABLE XX_PAR_REGLUTEM");
    const Lettura<bool> letto = Leggi_XX_PAR_REGLUTEM(a.contesto, "009", v, densita);
    EXPECT_EQ(letto.esito, Esito::kErroreDb);
    riporta(a.contesto, letto.fallimento);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
        "Si è verificato il seguente errore nella Sub Leggi_XX_PAR_REGLUTEM :"));
    // On an error the density stays as it was, whereas a missing record "009" sets the default.
    EXPECT_EQ(densita, "1,234");
}

TEST_F(RecordParametriTest, GliSpostamentiDelleDueTabelle) {
    for (int i = 0; i < 16; ++i)
        v[i] = QStringLiteral("e%1").arg(i);
    // Element 7 is emptied to mark one position in both tables: it must appear in campo_08 of the
    // register table and in campo_07 of the export table.
    v[7] = "";
    ASSERT_TRUE(Scrive_su_XX_PAR_REGLUTEM(a.contesto.azienda, 0, "001", v).ok());
    ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(a.contesto.azienda, 0, "001", v).ok());

    EXPECT_EQ(a.valore("SELECT campo_08 FROM XX_PAR_REGLUTEM"), QVariant(""));
    EXPECT_EQ(a.valore("SELECT campo_07 FROM XX_PAR_EXPORT"), QVariant(""));
    // The register table stores elements 0 to 14 in campo_01 to campo_15, and the export table
    // stores elements 1 to 15. Element 15 is lost in the first and element 0 in the second.
    EXPECT_EQ(a.valore("SELECT campo_01 FROM XX_PAR_REGLUTEM"), QVariant("e0"));
    EXPECT_EQ(a.valore("SELECT campo_15 FROM XX_PAR_REGLUTEM"), QVariant("e14"));
    EXPECT_EQ(a.valore("SELECT campo_01 FROM XX_PAR_EXPORT"), QVariant("e1"));
    EXPECT_EQ(a.valore("SELECT campo_15 FROM XX_PAR_EXPORT"), QVariant("e15"));

    VettoreParametri letto{};
    letto[7] = "vecchio";
    ASSERT_EQ(Leggi_XX_PAR_EXPORT(a.contesto, "001", letto).esito, Esito::kTrovato);
    EXPECT_EQ(letto[0], "");
    // An empty text in the table replaces "vecchio". Only NULL leaves the element as it was, so
    // the two must not be confused when writing.
    EXPECT_EQ(letto[7], "");
    EXPECT_EQ(letto[15], "e15");
    letto.fill("x");
    ASSERT_EQ(Leggi_XX_PAR_REGLUTEM(a.contesto, "001", letto, densita).esito, Esito::kTrovato);
    EXPECT_EQ(letto[7], "");
    EXPECT_EQ(letto[14], "e14");
    EXPECT_EQ(letto[15], "x");
}

TEST_F(RecordParametriTest, AggiornaSoloUnRecordEsistente) {
    v[0] = "uno";
    ASSERT_TRUE(Scrive_su_XX_PAR_REGLUTEM(a.contesto.azienda, 0, "016", v).ok());
    v[0] = "due";
    EXPECT_TRUE(Scrive_su_XX_PAR_REGLUTEM(a.contesto.azienda, 1, "016", v).ok());
    EXPECT_EQ(a.valore("SELECT campo_01 FROM XX_PAR_REGLUTEM WHERE cod_rec = '016'"),
              QVariant("due"));

    // Mode 1 does not insert when the code is missing. It fails and the table still holds one
    // record.
    EXPECT_FALSE(riporta(a.contesto, Fallimento::seErrore(kRoutineScriveRegLutem,
                                                          Scrive_su_XX_PAR_REGLUTEM(
                                                              a.contesto.azienda, 1, "017", v))));
    EXPECT_EQ(a.conta("XX_PAR_REGLUTEM"), 1);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Scrive_su_XX_PAR_REGLUTEM"));
}

TEST_F(RecordParametriTest, InserireUnCodiceEsistenteOUnValoreTroppoLungoFallisce) {
    v[0] = "uno";
    ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(a.contesto.azienda, 0, "004", v).ok());
    VettoreParametri altro{};
    altro[1] = "altro";
    EXPECT_FALSE(riporta(
        a.contesto,
        Fallimento::seErrore(kRoutineScriveExport,
                             Scrive_su_XX_PAR_EXPORT(a.contesto.azienda, 0, "004", altro))));
    // 31 characters are more than the column takes. The update fails and the stored record stays
    // as it was.
    altro[1] = QString(31, 'z');
    EXPECT_FALSE(riporta(
        a.contesto,
        Fallimento::seErrore(kRoutineScriveExport,
                             Scrive_su_XX_PAR_EXPORT(a.contesto.azienda, 1, "004", altro))));
    EXPECT_EQ(a.dialoghi.voci().size(), 2);
    // "uno" was in element 0, which the export table does not store, so campo_01 has been empty
    // since the first insert.
    EXPECT_EQ(a.valore("SELECT campo_01 FROM XX_PAR_EXPORT"), QVariant(""));
    EXPECT_EQ(a.conta("XX_PAR_EXPORT"), 1);
}

TEST_F(RecordParametriTest, RecordVuotoHaQuindiciTestiVuoti) {
    // The new record holds empty texts and not NULL, so reading it clears the vector elements
    // instead of leaving old ones. A second call for the same code fails.
    ASSERT_TRUE(Crea_Rec_Vuoto_Su_XX_Par_RegLutem(a.contesto.azienda, "014").ok());
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '014' AND "
                       "campo_01 = '' AND campo_08 = '' AND campo_15 = ''"),
              QVariant(1));
    EXPECT_FALSE(riporta(
        a.contesto, Fallimento::seErrore(kRoutineCreaRecVuoto, Crea_Rec_Vuoto_Su_XX_Par_RegLutem(
                                                                   a.contesto.azienda, "014"))));
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Crea_Rec_Vuoto_Su_XX_Par_RegLutem"));
}

TEST_F(RecordParametriTest, LayoutDiStampaConNomeConApostrofo) {
    a.esegui("INSERT INTO XX_PAR_STAMPE VALUES ('2', 'Fattura d''acquisto', '010203', "
             "'101010', NULL)");
    v[3] = "resta";
    // A layout is found by its type and its name together: the same name under type "1" is not
    // found below. The apostrophe in the name must not break the query.
    EXPECT_EQ(Leggi_XX_PAR_STAMPE(a.contesto, "2", "Fattura d'acquisto", v).esito, Esito::kTrovato);
    EXPECT_EQ(v[0], "Fattura d'acquisto");
    EXPECT_EQ(v[1], "010203");
    EXPECT_EQ(v[2], "101010");
    EXPECT_EQ(v[3], "resta");
    EXPECT_EQ(Leggi_XX_PAR_STAMPE(a.contesto, "1", "Fattura d'acquisto", v).esito,
              Esito::kNonTrovato);
}

TEST_F(RecordParametriTest, UnCampoSoloLasciaGliAltriComeSonoNellaTabella) {
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_05, campo_07) VALUES "
             "('009', 'uno', 'vecchio', 'sette')");
    // The field number counts from 1 as in the column names, so 5 means campo_05 and is read back
    // as v[4].
    EXPECT_TRUE(Scrive_Campo_su_XX_PAR_REGLUTEM(a.db, "009", 5, "00000000010000000125").ok());
    v.fill(QString());
    ASSERT_EQ(Leggi_XX_PAR_REGLUTEM(a.contesto, "009", v, densita).esito, Esito::kTrovato);
    EXPECT_EQ(v[0], "uno");
    EXPECT_EQ(v[4], "00000000010000000125");
    EXPECT_EQ(v[6], "sette");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(RecordParametriTest, UnCampoDiUnRecordMancanteERiportato) {
    const DbError mancante = Scrive_Campo_su_XX_PAR_REGLUTEM(a.db, "009", 5, "x");
    // An update that matches no row is an error of its own kind, NessunaRiga, so a caller can tell
    // it from a failed statement.
    EXPECT_EQ(mancante.tipo, DbError::Tipo::NessunaRiga);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
    riporta(a.contesto, Fallimento{kRoutineScriveRegLutem, mancante});
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Scrive_su_XX_PAR_REGLUTEM"));
}

TEST_F(RecordParametriTest, AlcuniCampiInUnaSolaIstruzione) {
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_05, campo_07) VALUES "
             "('009', 'uno', 'vecchio', 'sette')");
    VettoreParametri nuovi{};
    nuovi[0] = "UNO";
    // Column 5 is not in the list {1, 7}, so this value must not reach the table. The list holds
    // column numbers, and each value is taken from the element one below.
    nuovi[4] = "non scritto";
    nuovi[6] = "SETTE";
    EXPECT_TRUE(Scrive_Campi_su_XX_PAR_REGLUTEM(a.db, "009", {1, 7}, nuovi).ok());
    v.fill(QString());
    ASSERT_EQ(Leggi_XX_PAR_REGLUTEM(a.contesto, "009", v, densita).esito, Esito::kTrovato);
    EXPECT_EQ(v[0], "UNO");
    EXPECT_EQ(v[4], "vecchio");
    EXPECT_EQ(v[6], "SETTE");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());

    // Two refusals: record "010" does not exist, and column 16 lies beyond the fifteen of this
    // table.
    for (const auto& [codice, campo] : {std::pair{"010", 1}, std::pair{"009", 16}}) {
        const DbError rifiuto = Scrive_Campi_su_XX_PAR_REGLUTEM(a.db, codice, {campo}, nuovi);
        EXPECT_FALSE(rifiuto.ok()) << codice;
        riporta(a.contesto, Fallimento{kRoutineScriveRegLutem, rifiuto});
    }
    EXPECT_EQ(a.valore("SELECT campo_01 FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'"),
              QVariant("UNO"));
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Scrive_su_XX_PAR_REGLUTEM"));
}

} // namespace
