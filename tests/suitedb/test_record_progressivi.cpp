/*
 * Checks the counters kept between prints of the registers: last row, last page and last date,
 * plus two amounts for excise. A plain read creates missing tables, while the PerAggiornare
 * variants work only inside a transaction that the caller has opened. Failures come back in the
 * result, so a caller can end its transaction before showing a dialog. The outputs start with odd
 * values, which reveals whether a read that found nothing has touched them.
 */
#include "platform/RiportoFallimenti.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include "AmbienteSuite.h"

namespace {

class ProgressiviTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto).esito, 0);
        ASSERT_EQ(Crea_Tabelle_Accise(a.contesto).esito, 0);
    }

    AmbienteSuite a;
    // These three start with values that no test writes to the table, so finding them again means
    // that the reader left its outputs alone.
    qint32 riga = -5;
    qint16 pagina = -6;
    QString data = "invariata";
};

TEST_F(ProgressiviTest, DateVuoteSalvanoNullELeDateTornanoGiornoMeseAnno) {
    // An empty text, the word "Null" and the blank date mask all count as no date. Real dates may
    // be passed as day/month/year or as year-month-day and are read back in the first form.
    const struct {
        const char* scritta;
        const char* letta;
    } casi[] = {{"", ""},
                {"Null", ""},
                {"  /  /    ", ""},
                {"31/12/2009", "31/12/2009"},
                {"2009-12-31", "31/12/2009"}};
    qint16 anno = 2000;
    for (const auto& caso : casi) {
        // The year is part of the key, so a new one for each case lets every insert succeed in the
        // same table.
        ++anno;
        ASSERT_TRUE(Scrive_su_XX_PRO_REGLUTEM(a.contesto.azienda, 0, "RCOM", "001", anno, 120, 7,
                                              caso.scritta)
                        .ok());
        // The stored value is checked directly, because the reader returns an empty text for such
        // a row and would not show whether the column holds NULL.
        if (QString(caso.letta).isEmpty()) {
            EXPECT_TRUE(
                a.valore("SELECT dat_ult_st FROM XX_PRO_REGLUTEM WHERE num_esercizio = ?", {anno})
                    .isNull())
                << caso.scritta;
        }
        EXPECT_EQ(Leggi_XX_PRO_REGLUTEM(a.contesto, "RCOM", "001", anno, riga, pagina, data).esito,
                  Esito::kTrovato);
        // A row without a date empties the output. The first case proves it, since data still
        // holds "invariata" before that read.
        EXPECT_EQ(data, caso.letta) << caso.scritta;
        EXPECT_EQ(riga, 120);
        EXPECT_EQ(pagina, 7);
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ProgressiviTest, DataNonValidaVieneSegnalataENonScriveNulla) {
    EXPECT_FALSE(riporta(a.contesto, Fallimento::seErrore(kRoutineScriveProRegLutem,
                                                          Scrive_su_XX_PRO_REGLUTEM(
                                                              a.contesto.azienda, 0, "RCOM", "001",
                                                              2010, 1, 1, "31/02/2010"))));
    // The invalid date stops the whole write, so no row with counters but without a date is left
    // behind.
    EXPECT_EQ(a.conta("XX_PRO_REGLUTEM"), 0);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Scrive_su_XX_PRO_REGLUTEM"));
}

TEST_F(ProgressiviTest, RigaMancanteLasciaLeUscite) {
    EXPECT_EQ(Leggi_XX_PRO_REGLUTEM(a.contesto, "RCOM", "001", 2010, riga, pagina, data).esito,
              Esito::kNonTrovato);
    EXPECT_EQ(riga, -5);
    EXPECT_EQ(pagina, -6);
    EXPECT_EQ(data, "invariata");
}

TEST_F(ProgressiviTest, IlDeposito999EUnaChiaveCome_LeAltre) {
    ASSERT_TRUE(
        Scrive_su_XX_PRO_REGLUTEM(a.contesto.azienda, 0, "RCOM", "999", 2010, 50, 3, "").ok());
    ASSERT_TRUE(
        Scrive_su_XX_PRO_REGLUTEM(a.contesto.azienda, 0, "RCOM", "001", 2010, 10, 1, "").ok());
    // Updating depot 999 must change only its own row. Depot 001 keeps row 10, so 999 does not act
    // as a wildcard for all depots.
    ASSERT_TRUE(
        Scrive_su_XX_PRO_REGLUTEM(a.contesto.azienda, 1, "RCOM", "999", 2010, 60, 4, "").ok());
    Leggi_XX_PRO_REGLUTEM(a.contesto, "RCOM", "001", 2010, riga, pagina, data);
    EXPECT_EQ(riga, 10);
    Leggi_XX_PRO_REGLUTEM(a.contesto, "RCOM", "999", 2010, riga, pagina, data);
    EXPECT_EQ(riga, 60);
    EXPECT_EQ(pagina, 4);
}

TEST_F(ProgressiviTest, AggiornareUnaChiaveSenzaRigaLaInserisce) {
    // Mode 1 on a key without a row inserts it. This differs from the parameter records, where the
    // same mode fails.
    EXPECT_TRUE(
        Scrive_su_XX_PRO_REGLUTEM(a.contesto.azienda, 1, "RIMB", "002", 2011, 33, 2, "01/02/2011")
            .ok());
    EXPECT_EQ(Leggi_XX_PRO_REGLUTEM(a.contesto, "RIMB", "002", 2011, riga, pagina, data).esito,
              Esito::kTrovato);
    EXPECT_EQ(riga, 33);
    EXPECT_EQ(data, "01/02/2011");

    qint16 modo = 1;
    EXPECT_TRUE(Scrive_su_XX_PRO_ACCISE(a.contesto.azienda, modo, "ALCOAV", "000", "1.234,50", 9, 1,
                                        "2012-03-04", 250.25)
                    .ok());
    // The excise writer changes the caller's mode: it becomes 0 when the update had to insert
    // instead. The variable must therefore be set again before another write, as is done here.
    EXPECT_EQ(modo, 0);
    modo = 1;
    EXPECT_TRUE(
        Scrive_su_XX_PRO_ACCISE(a.contesto.azienda, modo, "ALCOAV", "000", 1000, 19, 2, "", 0)
            .ok());
    // The row exists this time, so the mode stays 1 and the count below confirms that no second
    // row was added.
    EXPECT_EQ(modo, 1);
    EXPECT_EQ(a.conta("XX_PRO_ACCISE"), 1);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ProgressiviTest, LetturaAccise) {
    qint16 modo = 0;
    // The initial amount may be text in Italian notation, with a dot for thousands and a comma for
    // decimals: "1.234,50" is read back as 1234.5. The other tests pass plain numbers.
    ASSERT_TRUE(Scrive_su_XX_PRO_ACCISE(a.contesto.azienda, modo, "ALCOAV", "000", "1.234,50", 9, 1,
                                        "2012-03-04", 250.25)
                    .ok());
    double iniziale = -1;
    double ultima = -1;
    EXPECT_EQ(Leggi_XX_PRO_ACCISE(a.contesto, "ALCOAV", "000", riga, pagina, data, iniziale, ultima)
                  .esito,
              Esito::kTrovato);
    EXPECT_EQ(riga, 9);
    EXPECT_EQ(pagina, 1);
    EXPECT_EQ(data, "04/03/2012");
    EXPECT_DOUBLE_EQ(iniziale, 1234.5);
    EXPECT_DOUBLE_EQ(ultima, 250.25);
    EXPECT_EQ(Leggi_XX_PRO_ACCISE(a.contesto, "ALCOAV", "001", riga, pagina, data, iniziale, ultima)
                  .esito,
              Esito::kNonTrovato);
    // The key "001" has no row, so the outputs still hold what the previous read put there. A
    // caller must look at the outcome before using them.
    EXPECT_EQ(riga, 9);
}

TEST_F(ProgressiviTest, InserireUnaChiaveEsistenteVieneSegnalato) {
    ASSERT_TRUE(
        Scrive_su_XX_PRO_REGLUTEM(a.contesto.azienda, 0, "RCOM", "001", 2010, 1, 1, "").ok());
    // Mode 0 is strict: an existing key is an error and the stored row keeps its value 1.
    EXPECT_FALSE(riporta(
        a.contesto, Fallimento::seErrore(kRoutineScriveProRegLutem,
                                         Scrive_su_XX_PRO_REGLUTEM(a.contesto.azienda, 0, "RCOM",
                                                                   "001", 2010, 2, 2, ""))));
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.valore("SELECT prg_riga FROM XX_PRO_REGLUTEM").toInt(), 1);
}

TEST_F(ProgressiviTest, UltimoEsercizioEIlMassimo) {
    qint16 anno = 1999;
    EXPECT_EQ(Leggi_Ult_Esercizio_XX_PRO_REGLUTEM(a.contesto, "RCOM", "001", anno).esito,
              Esito::kNonTrovato);
    EXPECT_EQ(anno, 1999);

    // Naming std::pair on the first element fixes the type that the braces after it are converted
    // to. Depot "000" holds the highest year of this register, so the two reads below must give
    // different answers.
    for (const auto& [dep, es] :
         {std::pair{"001", 2008}, {"001", 2009}, {"002", 2007}, {"000", 2011}, {"003", 2006}})
        ASSERT_TRUE(
            Scrive_su_XX_PRO_REGLUTEM(a.contesto.azienda, 0, "RCOM", dep, es, 0, 0, "").ok());
    // A later year in another register must not count: 2020 belongs to RIMB and the reads ask for
    // RCOM.
    ASSERT_TRUE(
        Scrive_su_XX_PRO_REGLUTEM(a.contesto.azienda, 0, "RIMB", "001", 2020, 0, 0, "").ok());

    EXPECT_EQ(Leggi_Ult_Esercizio_XX_PRO_REGLUTEM(a.contesto, "RCOM", "001", anno).esito,
              Esito::kTrovato);
    // For depot "001" the years are 2008 and 2009, so the result is 2009. An empty depot looks at
    // every depot of the register and gives 2011, from "000".
    EXPECT_EQ(anno, 2009);
    EXPECT_EQ(Leggi_Ult_Esercizio_XX_PRO_REGLUTEM(a.contesto, "RCOM", "", anno).esito,
              Esito::kTrovato);
    EXPECT_EQ(anno, 2011);
}

TEST(ProgressiviSenzaTabelle, LaPrimaLetturaCreaLeTabelleDiBase) {
    AmbienteSuite a;
    qint32 riga = 4;
    qint16 pagina = 4;
    QString data = "x";
    // No table exists yet. The reader creates the whole group, including XX_PAR_REGLUTEM, and then
    // answers that the row was not found, so a first use needs no separate setup.
    EXPECT_EQ(Leggi_XX_PRO_REGLUTEM(a.contesto, "RCOM", "001", 2010, riga, pagina, data).esito,
              Esito::kNonTrovato);
    EXPECT_TRUE(a.tabellaEsiste("XX_PAR_REGLUTEM"));
    EXPECT_TRUE(a.chiaveEsiste("XX_PRO_REGLUTEM"));
    double v1 = 0;
    double v2 = 0;
    EXPECT_EQ(Leggi_XX_PRO_ACCISE(a.contesto, "ALCOAV", "000", riga, pagina, data, v1, v2).esito,
              Esito::kNonTrovato);
    EXPECT_TRUE(a.tabellaEsiste("XX_TAB_ACCISE_2"));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(riga, 4);
}

TEST_F(ProgressiviTest, LetturaPerAggiornareVuoleLaTransazioneDelChiamante) {
    // Called without an open transaction, the read is refused as a database error and the outputs
    // stay untouched. Otherwise another writer could change the counter between the read and the
    // later write.
    const Lettura<bool> regLutem = Leggi_XX_PRO_REGLUTEM_PerAggiornare(
        a.contesto.azienda, "RCOM", "001", 2010, riga, pagina, data);
    EXPECT_EQ(regLutem.esito, Esito::kErroreDb);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    riporta(a.contesto, regLutem.fallimento);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Leggi_XX_PRO_REGLUTEM"));
    EXPECT_EQ(riga, -5);
    a.dialoghi.svuota();
    double v1 = 0;
    double v2 = 0;
    const Lettura<bool> accise = Leggi_XX_PRO_ACCISE_PerAggiornare(
        a.contesto.azienda, "ALCOAV", "000", riga, pagina, data, v1, v2);
    EXPECT_EQ(accise.esito, Esito::kErroreDb);
    riporta(a.contesto, accise.fallimento);
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
}

TEST_F(ProgressiviTest, LetturaPerAggiornareVedeCioCheLaStampaHaScritto) {
    {
        // A final print: read, print, store again, all in one transaction.
        Transazione stampa(a.db);
        // Nothing has been stored yet. The miss is an ordinary outcome and leaves the transaction
        // usable for the write that follows.
        EXPECT_EQ(Leggi_XX_PRO_REGLUTEM_PerAggiornare(a.contesto.azienda, "RCOM", "001", 2010, riga,
                                                      pagina, data)
                      .esito,
                  Esito::kNonTrovato);
        ASSERT_TRUE(Scrive_su_XX_PRO_REGLUTEM(a.contesto.azienda, 0, "RCOM", "001", 2010, 40, 2,
                                              "31/01/2010")
                        .ok());
        EXPECT_EQ(Leggi_XX_PRO_REGLUTEM_PerAggiornare(a.contesto.azienda, "RCOM", "001", 2010, riga,
                                                      pagina, data)
                      .esito,
                  Esito::kTrovato);
        // The row written a moment ago is visible although it has not been confirmed yet, because
        // the read runs on the same connection and in the same transaction.
        EXPECT_EQ(riga, 40);
        // The excise row does not exist, so this update inserts it, inside the same transaction.
        qint16 modo = 1;
        ASSERT_TRUE(Scrive_su_XX_PRO_ACCISE(a.contesto.azienda, modo, "ALCOAV", "000", 1000.5, 9, 3,
                                            "2010-01-31", 800)
                        .ok());
        double v1 = 0;
        double v2 = 0;
        EXPECT_EQ(Leggi_XX_PRO_ACCISE_PerAggiornare(a.contesto.azienda, "ALCOAV", "000", riga,
                                                    pagina, data, v1, v2)
                      .esito,
                  Esito::kTrovato);
        EXPECT_EQ(v1, 1000.5);
        EXPECT_EQ(v2, 800);
        // Without this call the rows would be undone when stampa goes out of scope, as the next
        // test shows.
        ASSERT_TRUE(stampa.conferma().ok());
    }
    EXPECT_EQ(a.conta("XX_PRO_REGLUTEM"), 1);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ProgressiviTest, ErroreDentroLaStampaSiVedeDopoLAnnullamento) {
    // A page beyond 16 bits cannot be read.
    a.esegui("INSERT INTO XX_PRO_REGLUTEM (cod_registro, cod_dep, num_esercizio, prg_riga, "
             "prg_pag) VALUES ('RCOM', '001', 2010, 1, 99999)");
    // Starts as true, so the final check can pass only if the callback really ran and found no
    // open transaction.
    bool inTransazione = true;
    // The callback notes, when a dialog is raised, whether the transaction is still open. A dialog
    // waits for the user, and an open transaction would hold its locks for all that time.
    a.dialoghi.allaVoce([&] { inTransazione = a.db.inTransazione(); });
    // Declared outside the block so that the failure outlives the transaction and can be reported
    // after it.
    Lettura<bool> letto;
    {
        Transazione stampa(a.db);
        // A valid write made before the failure. It must disappear with the rollback, because
        // stampa is not confirmed.
        ASSERT_TRUE(Scrive_su_XX_PRO_REGLUTEM(a.contesto.azienda, 0, "RMOL", "001", 2010, 1, 1,
                                              "31/01/2010")
                        .ok());
        letto = Leggi_XX_PRO_REGLUTEM_PerAggiornare(a.contesto.azienda, "RCOM", "001", 2010, riga,
                                                    pagina, data);
        EXPECT_EQ(letto.esito, Esito::kErroreDb);
        EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    }
    // The caller reports once the transaction has rolled back.
    riporta(a.contesto, letto.fallimento);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Leggi_XX_PRO_REGLUTEM"));
    EXPECT_FALSE(inTransazione);
    // Only the row inserted at the start is left; the RMOL row was rolled back.
    EXPECT_EQ(a.conta("XX_PRO_REGLUTEM"), 1);
}

// The tables cannot be made: the reader gives back the failed statement of the creation, for
// its caller to show.
TEST(ProgressiviSenzaTabelle, CreazioneFallitaTornaAlChiamante) {
    AmbienteSuite a;
    a.esegui("CREATE TABLE XX_PRO_FORMATI (cod_for varchar(15))");
    // Two equal rows in this ready-made table are what makes the creation of the group fail.
    a.esegui("INSERT INTO XX_PRO_FORMATI VALUES ('F'), ('F')");
    qint32 riga = 4;
    qint16 pagina = 4;
    QString data = "x";
    const auto letto = Leggi_XX_PRO_REGLUTEM(a.contesto, "RCOM", "001", 2010, riga, pagina, data);
    ASSERT_EQ(letto.esito, Esito::kErroreDb);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    riporta(a.contesto, letto.fallimento);
    ASSERT_EQ(a.dialoghi.voci().size(), 1); // the creator's report
    // The report names the creating routine and not the reader, so the message points to the
    // statement that really failed.
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Crea_Tabelle_Q_Lutem"));
    EXPECT_EQ(riga, 4);
}

TEST(ProgressiviSenzaTabelle, UltimoEsercizioSenzaTabellaEUnErrore) {
    AmbienteSuite a;
    qint16 anno = 1;
    // Unlike the reader of a single row, this one does not create the tables. It returns an error,
    // and the last check confirms that the table is still missing.
    const auto ultimo = Leggi_Ult_Esercizio_XX_PRO_REGLUTEM(a.contesto, "RCOM", "", anno);
    EXPECT_EQ(ultimo.esito, Esito::kErroreDb);
    riporta(a.contesto, ultimo.fallimento);
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_FALSE(a.tabellaEsiste("XX_PRO_REGLUTEM"));
}

} // namespace
