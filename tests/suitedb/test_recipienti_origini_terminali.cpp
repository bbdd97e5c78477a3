/*
 * Checks the readers of vessels, origins, terminals and excise rates against a database that each
 * test sets up through its own AmbienteSuite. A test creates tables, inserts raw rows with SQL,
 * calls a reader and then compares the outcome code and the output arguments. Outputs often hold
 * marker values before the call, so the checks can tell a field that was overwritten from one that
 * was left alone. A failed read comes back inside the result, and a dialog appears only once
 * riporta or another caller-side function shows it.
 */
#include "platform/RiportoFallimenti.h"
#include "suitedb/RecipientiOriginiTerminali.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include "AmbienteSuite.h"

namespace {

// Builds a record that already holds values, as a caller would pass when reusing one from an
// earlier read. A marker that survives the read shows that the reader skipped the field; a changed
// one shows that it was written or reset.
RecordRecipiente recipientePassato() {
    RecordRecipiente r;
    r.Ubi_Rec = "u";
    r.Dat_Rec = "d";
    r.Obs_Rec = "o";
    r.Id_Cantina = "i";
    r.Clib2_Rec = 5;
    r.Clib1_Rec = "c";
    r.Ori_Olio_Rec = "x";
    return r;
}

TEST(Recipienti, VascaConSoloDescrizione) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Olio(a.contesto).esito, 0);
    a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec) "
             "VALUES ('V1', ' Vasca uno ', 1500.5, 'C', '00')");
    RecordRecipiente r = recipientePassato();
    EXPECT_EQ(Leggi_Leggi_XX_TAB_RECIPIENTI(a.contesto, "V1", r).esito, Esito::kTrovato);
    EXPECT_EQ(r.Des_Rec, "Vasca uno");
    // Quantities come back as text with a decimal comma and no padding zeros: 1500.5 gives
    // "1500,5", and 2000 in the next test gives "2000".
    EXPECT_EQ(r.Qta_Rec, "1500,5");
    EXPECT_EQ(r.Tip_Rec, "C");
    // The four markers survive, so joining them gives "udoi". A vessel without location, dates or
    // cellar id does not clear these fields, and a caller that reuses a record would still see the
    // previous vessel's values in them.
    EXPECT_EQ(r.Ubi_Rec + r.Dat_Rec + r.Obs_Rec + r.Id_Cantina, "udoi");
    // These three fields are reset rather than kept: 5 becomes 0, "c" becomes "0" and "x" becomes
    // empty.
    EXPECT_EQ(r.Clib2_Rec, 0);
    EXPECT_EQ(r.Clib1_Rec, "0");
    EXPECT_EQ(r.Ori_Olio_Rec, "");
}

TEST(Recipienti, VascaCompleta) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Olio(a.contesto).esito, 0);
    // No column names are given, so the fifteen values must follow the column order of the created
    // table. Adding or moving a column in the schema means changing this statement too.
    a.esegui("INSERT INTO XX_TAB_RECIPIENTI VALUES ('S1', 'Silos', 'Magazzino', 2000, '3', "
             "'01', 'F01', '2010-04-05', 'DOC 7', 'nota', 'CANT1', '2012-01-31', ' 2 05', "
             "123.25, 'IT01 ')");
    RecordRecipiente r;
    ASSERT_EQ(Leggi_Leggi_XX_TAB_RECIPIENTI(a.contesto, "S1", r).esito, Esito::kTrovato);
    EXPECT_EQ(r.Qta_Rec, "2000");
    EXPECT_EQ(r.Dat_Rec, "05/04/2010");
    EXPECT_EQ(r.Obs_Rec, "31/01/2012");
    EXPECT_EQ(r.Id_Cantina, "CANT1");
    EXPECT_DOUBLE_EQ(r.Clib2_Rec, 123.25);
    // Spaces are kept in these two fields, both leading and trailing, whereas Des_Rec is trimmed
    // at both ends in the test above.
    EXPECT_EQ(r.Clib1_Rec, " 2 05");
    EXPECT_EQ(r.Ori_Olio_Rec, "IT01 ");
}

TEST(Recipienti, TabellaSenzaOrigineOlioLaRiceveAllaPrimaLetturaDiUnaVascaEsistente) {
    AmbienteSuite a;
    // The table is built by hand without Ori_Olio_Rec, so the reader meets a table that lacks one
    // of the columns it returns.
    a.esegui("CREATE TABLE XX_TAB_RECIPIENTI (Cod_Rec varchar(15), Des_Rec varchar(50), "
             "Ubi_Rec varchar(120), Qta_Rec decimal(19,6), Tip_Rec varchar(2), Con_Rec "
             "varchar(2), For_Rec varchar(6), Dat_Rec datetime, NDoc_Rec varchar(50), Nota_Rec "
             "varchar(120), Id_Cantina varchar(10), Obs_Rec datetime, Clib1_Rec varchar(30), "
             "Clib2_Rec decimal(19,6))");
    a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec) VALUES ('V1', 'Uno')");

    RecordRecipiente r = recipientePassato();
    // A vessel that is not found changes neither the record nor the table: the markers stay and
    // the column is still absent.
    EXPECT_EQ(Leggi_Leggi_XX_TAB_RECIPIENTI(a.contesto, "V9", r).esito, Esito::kNonTrovato);
    EXPECT_EQ(r.Ori_Olio_Rec, "x");
    EXPECT_EQ(r.Clib1_Rec, "c");
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM pragma_table_info('XX_TAB_RECIPIENTI') "
                       "WHERE name = 'Ori_Olio_Rec'")
                  .toInt(),
              0);

    // Finding a row is what makes the reader add the column. The existing vessel then reads as
    // having an empty origin, and no dialog is shown.
    EXPECT_EQ(Leggi_Leggi_XX_TAB_RECIPIENTI(a.contesto, "V1", r).esito, Esito::kTrovato);
    EXPECT_EQ(r.Des_Rec, "Uno");
    EXPECT_EQ(r.Ori_Olio_Rec, "");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    // The added column has a real length limit: 15 characters are stored and 16 are refused, so
    // the statement fails instead of cutting the text.
    EXPECT_TRUE(
        a.db.esegui("UPDATE XX_TAB_RECIPIENTI SET Ori_Olio_Rec = ?", {QString(15, 'o')}).ok());
    EXPECT_FALSE(
        a.db.esegui("UPDATE XX_TAB_RECIPIENTI SET Ori_Olio_Rec = ?", {QString(16, 'o')}).ok());
    EXPECT_EQ(Leggi_Leggi_XX_TAB_RECIPIENTI(a.contesto, "V1", r).esito, Esito::kTrovato);
    EXPECT_EQ(r.Ori_Olio_Rec, QString(15, 'o'));
}

TEST(Recipienti, EtichettaEOrigine) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Olio(a.contesto).esito, 0);
    a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec, "
             "Ori_Olio_Rec) VALUES ('C', 'c', 1, 'C', '00', NULL), ('Z', 'z', 1, '0', '00', "
             "NULL), ('V', 'v', 1, '', '00', NULL), ('L', 'l', 1, 'a', '00', NULL), "
             "('O''1', 'o', 1, '3', '01', 'IT ')");
    // Mode 0 returns the label of the vessel type, mode 1 the stored oil origin with its trailing
    // space, and mode 2 an empty text. The label lookup is case sensitive: 'a' gives nothing,
    // while "A" gives "Vasca Acciaio" below.
    const struct {
        qint16 modo;
        const char* codice;
        qint16 esito;
        const char* testo;
    } casi[] = {{0, "C", 0, "Botte Legno"},
                {0, "Z", 0, ""},
                {0, "V", 0, ""},
                {0, "L", 0, ""},
                {1, "C", 0, ""},
                {1, "O'1", 0, "IT "},
                {2, "O'1", 0, ""},
                {0, "NO", 1, ""}};
    for (const auto& c : casi) {
        // No case expects "prima" back, so the reader must overwrite the text every time, even for
        // the code "NO" that has no row.
        QString testo = "prima";
        EXPECT_EQ(Leggi_ID_XX_TAB_RECIPIENTI(a.contesto, c.modo, c.codice, testo).esito, c.esito)
            << c.codice;
        EXPECT_EQ(testo, c.testo) << c.modo << " " << c.codice;
    }
    EXPECT_EQ(etichettaTipoRecipiente("A"), "Vasca Acciaio");
    EXPECT_EQ(etichettaTipoRecipiente("E"), "Vasca Altro");
}

TEST(Origini, Selettori) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Olio(a.contesto).esito, 0);
    a.esegui("INSERT INTO XX_TAB_ORIGINE VALUES ('BIO', '02', '03', ' 12 ', 'Olio bio ', NULL, "
             "'2011-02-03', '1', '1'), ('NOBIO', '02', '03', NULL, 'Olio', NULL, NULL, NULL, "
             "'0'), ('NULLO', '02', '03', NULL, 'Olio', NULL, NULL, NULL, NULL)");
    // Selectors 1 to 7 each return one column, trimmed, with dates as day/month/year. Selector 8
    // returns the "03" of selector 4 and adds a B for BIO; a last column of '0' or NULL adds
    // nothing. An unknown selector such as 9 still gives outcome 0 with an empty value, whereas an
    // unknown code gives outcome 1.
    const struct {
        const char* codice;
        qint16 selettore;
        qint16 esito;
        const char* valore;
    } casi[] = {
        {"BIO", 1, 0, "Olio bio"}, {"BIO", 2, 0, "03/02/2011"}, {"BIO", 3, 0, "02"},
        {"BIO", 4, 0, "03"},       {"BIO", 5, 0, "12"},         {"BIO", 6, 0, "1"},
        {"BIO", 7, 0, "1"},        {"BIO", 8, 0, "03B"},        {"NOBIO", 8, 0, "03"},
        {"NULLO", 8, 0, "03"},     {"NULLO", 5, 0, ""},         {"BIO", 9, 0, ""},
        {"ALTRO", 1, 1, ""},
    };
    for (const auto& c : casi) {
        QString valore = "prima";
        EXPECT_EQ(Leggi_XX_TAB_ORIGINE(a.contesto, c.codice, c.selettore, valore).esito, c.esito);
        EXPECT_EQ(valore, c.valore) << c.codice << " " << c.selettore;
    }
}

TEST(Terminali, PosizioniDelleListe) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_VEXO(a.contesto).esito, 0);
    a.esegui("INSERT INTO XX_TAB_TERMINALI (cod_ter, cod_dep_ter, targa_ter, cod_ven_ter, "
             "nome_ven_ter, om_im_20, om_to_04, alfa_1, alfa_2, nddt_1, nddt_2, dt_1, dt_2, "
             "new_cli_ter, obs_ter) VALUES ('T1', '002', 'AB123CD', 'V1', ' Rossi ', 'O20', "
             "'T04', NULL, 'B', '10', '22', '2013-05-06', NULL, 'C9', NULL)");
    RecordTerminale t;
    // The two lists get different markers, so each position checked below shows whether a column
    // landed there or was skipped.
    t.lista1.fill("p");
    t.lista2.fill("q");
    ASSERT_EQ(Leggi_Leggi_XX_TAB_TERMINALI(a.contesto, "T1", t).esito, Esito::kTrovato);
    EXPECT_EQ(t.nome_ven_ter, "Rossi");
    EXPECT_EQ(t.new_cli_ter, "C9");
    // Columns go to fixed positions: om_im_20 to 0, om_to_04 to 5, alfa_2 to 7, nddt_1 to 8 and
    // nddt_2 to 9. The NULL alfa_1 leaves its marker at position 6 instead of moving the later
    // values forward.
    EXPECT_EQ(t.lista1[0], "O20");
    EXPECT_EQ(t.lista1[1], "p");
    EXPECT_EQ(t.lista1[5], "T04");
    EXPECT_EQ(t.lista1[6], "p");
    EXPECT_EQ(t.lista1[7], "B");
    EXPECT_EQ(t.lista1[8], "10");
    EXPECT_EQ(t.lista1[9], "22");
    EXPECT_EQ(t.lista2[0], "q");
    // dt_1 lands at index 1, not 0, and the NULL dt_2 leaves index 2 as it was.
    EXPECT_EQ(t.lista2[1], "06/05/2013");
    EXPECT_EQ(t.lista2[2], "q");

    RecordTerminale vuoto;
    vuoto.targa_ter = "resta";
    EXPECT_EQ(Leggi_Leggi_XX_TAB_TERMINALI(a.contesto, "T2", vuoto).esito, Esito::kNonTrovato);
    EXPECT_EQ(vuoto.targa_ter, "resta");
}

// Gives each test a table of dated rates. A rate holds from its dat_dec until a later row for the
// same nation and wine type replaces it.
class AcciseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Crea_Tabelle_Accise(a.contesto).esito, 0);
        a.esegui("INSERT INTO XX_TAB_ACCISE_2 (Cod_Naz, Tp_Vino, dat_dec, Des_Naz, Val_Accisa, "
                 "Val_Iva) VALUES ('DE', '00', '2009-01-01', 'Germania', 0, 19), "
                 "('DE', '00', '2014-03-01', 'Germania', 1.5, 19), "
                 "('DE', '01', '2009-01-01', 'Germania', 136, 19), "
                 "('G''B', '00', '2014-03-01', 'Regno', 2.75, 20)");
    }
    AmbienteSuite a;
};

TEST_F(AcciseTest, AliquotaInVigoreAllaData) {
    // The start day is included: DE with type 00 gives 0 on 20140228 and 1.5 on 20140301. Outcome
    // 0 does not prove that a rate was in force, since DE on 20080615 or with an empty date also
    // gives 0 with value 0. G'B in 2013, before its only row, gives outcome 1.
    const struct {
        const char* naz;
        const char* tipo;
        const char* data;
        qint16 esito;
        double valore;
    } casi[] = {
        {"DE", "00", "20140228", 0, 0},   {"DE", "00", "20140301", 0, 1.5},
        {"DE", "00", "20150101", 0, 1.5}, {"DE", "00", "20080615", 0, 0},
        {"DE", "00", "", 0, 0},           {"DE", "01", "20200101", 0, 136},
        {"G'B", "00", "20130115", 1, 0},  {"G'B", "00", "20140301", 0, 2.75},
        {"FR", "00", "20140301", 1, 0},
    };
    for (const auto& c : casi) {
        const auto letta = Leggi_ID_XX_TAB_ACCISE(a.contesto, c.naz, c.tipo, c.data);
        EXPECT_EQ(letta.esito, c.esito) << c.naz << " " << c.data;
        EXPECT_DOUBLE_EQ(letta.valore, c.valore) << c.naz << " " << c.data;
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(AcciseTest, TabellaMancante) {
    a.esegui("DROP TABLE XX_TAB_ACCISE_2");
    const auto letta = Leggi_ID_XX_TAB_ACCISE(a.contesto, "DE", "00", "20140301");
    // The reader reports a missing table through its outcome alone. The single dialog counted
    // below comes from this call, so a caller that skips it leaves the user without a message.
    if (letta.esito == kTabellaAcciseMancante)
        mostraTabellaAcciseMancante(a.contesto);
    EXPECT_EQ(letta.esito, 2);
    EXPECT_EQ(letta.valore, 0);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "Attenzione, la tabella XX_TAB_ACCISE_2 non esiste. Da menu principale lanciare "
              "<Tabella Accise Vini Tranquilli e Frizzanti>");
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
}

} // namespace

namespace {

TEST(Origini, TabellaMancanteEUnErroreSegnalato) {
    AmbienteSuite a;
    QString valore = "x";
    const auto origine = Leggi_XX_TAB_ORIGINE(a.contesto, "BIO", 1, valore);
    EXPECT_EQ(origine.esito, Esito::kErroreDb);
    riporta(a.contesto, origine.fallimento);
    // On a database error the origin reader has already emptied its output, while the vessel
    // reader below leaves the record as it was.
    EXPECT_EQ(valore, "");
    RecordRecipiente r;
    r.Des_Rec = "resta";
    const auto recipiente = Leggi_Leggi_XX_TAB_RECIPIENTI(a.contesto, "V1", r);
    EXPECT_EQ(recipiente.esito, Esito::kErroreDb);
    riporta(a.contesto, recipiente.fallimento);
    EXPECT_EQ(r.Des_Rec, "resta");
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Leggi_XX_TAB_ORIGINE"));
    EXPECT_TRUE(a.dialoghi.voci()[1].testo.contains("Leggi_Leggi_XX_TAB_RECIPIENTI"));
}

} // namespace
