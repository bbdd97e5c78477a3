/*
 * Checks ImportConsorzio::INSERT_MG_MOVMAGR, which writes a consortium delivery row and settles
 * the article, its base price, its unit and its VAT code before the insert. For an article the
 * host knows, the host's data and base price replace those of the file; for a new one the file's
 * data are used to create the master rows. A row whose article code is "D" skips this and stores
 * text alone. scrivi() calls the writer and reports its failures, and scritta() reads the row
 * back. The struct passed in is updated, and a read cache shared by the run can be handed along,
 * which must stay true to the database even after a rollback.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "exchange/consortium_ddt_import/ScrittureDdtConsorzio.h"

#include <QSqlRecord>

namespace {

// A consortium delivery note of movement 900, list "L01"; article A1 is known to the host
// with its unit row "N." and a base price of 7.5.
struct ScritturaRigheConsorzio : AmbienteHost {
    void SetUp() override {
        AmbienteHost::SetUp();
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) "
                        "VALUES ('DC', 'SCA', 'BLV')");
        esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'Numero')");
        esegui(comune, "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva) VALUES ('22', 22), ('10', 10)");
        // Description, VAT code and account differ from those in riga(), so a test can tell
        // whether a value came from the host or from the file.
        esegui(azienda, "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo, cod_um, cod_iva_ven, "
                        "cod_cpart_ric) VALUES ('A1', 'Olio extra', 'N.', '22', '0801001')");
        esegui(azienda, "INSERT INTO MG_ARTICOLI (Cod_Art, prg_art) VALUES ('A1', 1)");
        esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um) VALUES ('A1', 'N.')");
        // 7.5 against the 9 of riga() shows which price was used: with quantity 2 the amount is 15
        // or 18.
        esegui(azienda, "INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, "
                        "Prz_Listino) VALUES ('A1', 'L01', '000', 1, 7.5)");
    }

    // Sets no unit of measure, so the "N." found later in the rows has to be supplied by the
    // writer.
    Dati_Riga_Consorzio riga(const QString& articolo = QStringLiteral("A1")) const {
        Dati_Riga_Consorzio d;
        d.Cod_Art = articolo;
        d.Descrizione = "Dal file";
        d.Cod_Iva = "10";
        d.Data = QDate(2024, 3, 5);
        d.Anno = 2024;
        d.Quantita = "2";
        d.Prezzo = "9";
        d.Conto = "0801999";
        d.Cod_Tipodoc = "DC";
        d.Listino = "L01";
        d.Prg_Movimento = 900;
        d.Num_Riga = 1;
        return d;
    }

    // The writer as the import's run calls it: a refused insert is reported once, by the run.
    EsitoScrittura scrivi(Dati_Riga_Consorzio& d, const QString& iva,
                          CacheLetture* cache = nullptr) {
        // The VAT code passed apart is not what the row stores: tests pass "20" and find the
        // article's 22, or pass "22" and find the record's 10.
        const EsitoScrittura esito = ImportConsorzio::INSERT_MG_MOVMAGR(contesto(), d, iva, cache);
        // Reports before returning, so a test can compare the dialogs with Msg straight after the
        // call.
        riporta(contesto(), esito.Fallimenti);
        return esito;
    }

    // An empty result is a valid answer here, for tests in which the row must not exist; the check
    // covers the query alone.
    std::optional<QSqlRecord> scritta(qint16 numero = 1) {
        const auto r = azienda.primaRiga(
            "SELECT * FROM MG_MOVMAGR WHERE prg_movimento = 900 AND prg_movimento_riga = ?",
            {numero});
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore;
    }

    // The warning for a base price of 0. It goes with Salta 0 when the row is written, so a filled
    // Msg doesn't by itself mean failure.
    static QString prezzoZero(const QString& articolo) {
        return "Attenzione Il Prezzo dell'articolo <" + articolo + "> è uguale a 0";
    }
};

TEST_F(ScritturaRigheConsorzio, AnExistingArticleIsPricedWithItsBasePrice) {
    Dati_Riga_Consorzio d = riga();
    const EsitoScrittura esito = scrivi(d, "20");
    ASSERT_EQ(esito.Salta, 0) << esito.Msg.toStdString();
    EXPECT_EQ(esito.Msg, "");
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    const auto r = scritta();
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->value("Prz_Merce").toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(r->value("val_merce_doc").toDouble(), 15);
    EXPECT_DOUBLE_EQ(r->value("val_merce_nosp_doc").toDouble(), 15);
    // The article's own values replace the file's.
    EXPECT_EQ(r->value("Des_articolo_riga").toString(), "Olio extra");
    EXPECT_EQ(r->value("cod_iva").toString(), "22");
    EXPECT_EQ(r->value("cod_cpartita").toString(), "0801001");
    EXPECT_EQ(r->value("Cod_Um_Doc").toString(), "N.");
    EXPECT_EQ(r->value("cod_dep_mov").toString(), "000");
    EXPECT_EQ(r->value("cod_attivita_cont").toString(), "01");
    EXPECT_EQ(r->value("Cod_Caumag").toString(), "SCA");
    EXPECT_EQ(r->value("num_esercizio").toInt(), 2024);
    EXPECT_EQ(r->value("cod_utente_cre").toString(), "Uxem");
    EXPECT_EQ(r->value("cod_utente_mod").toString(), "Uxem");
    EXPECT_EQ(r->value("dat_utente_cre").toDate(), QDate(2024, 3, 5));
    // The price and description actually used are handed back, so the caller's struct no longer
    // holds the file's 9 and "Dal file".
    EXPECT_EQ(d.Prezzo.toDouble(), 7.5);
    EXPECT_EQ(d.Descrizione, "Olio extra");
}

TEST_F(ScritturaRigheConsorzio, AnExistingArticleWithoutBasePriceGetsOneAtTheRowsPrice) {
    // A missing base price is not the same as one of 0: here the file's price is kept and also
    // becomes the article's base price in list L01.
    esegui(azienda, "DELETE FROM PZ_PREZZIBASE");
    CacheLetture cache(contesto());
    Dati_Riga_Consorzio d = riga();
    const EsitoScrittura esito = scrivi(d, "20", &cache);
    ASSERT_EQ(esito.Salta, 0) << esito.Msg.toStdString();
    EXPECT_DOUBLE_EQ(scritta()->value("Prz_Merce").toDouble(), 9);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE Cod_Art = 'A1' AND "
                             "cod_listino = 'L01' AND Prz_Listino = 9"),
              1);
}

TEST_F(ScritturaRigheConsorzio, AZeroBasePriceWarningSurvivesTheCreationOfTheVatCode) {
    // The price row exists with 0, so it counts as found: the row is priced at 0, not at the
    // file's 9, and a warning is given.
    esegui(azienda, "UPDATE PZ_PREZZIBASE SET Prz_Listino = 0");
    // 33 is not among the codes of SetUp, so the writer must create it after the price step. That
    // later step succeeds and must not wipe the warning already in the message.
    esegui(azienda, "UPDATE MG_ARTBASE SET cod_iva_ven = '33'");
    Dati_Riga_Consorzio d = riga();
    const EsitoScrittura esito = scrivi(d, "20");
    EXPECT_EQ(esito.Salta, 0);
    EXPECT_EQ(esito.Msg, prezzoZero("A1"));
    const auto r = scritta();
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->value("Prz_Merce").toDouble(), 0);
    EXPECT_DOUBLE_EQ(r->value("val_importo_doc").toDouble(), 0);
    EXPECT_EQ(r->value("cod_iva").toString(), "33");
    EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM CA_IVA WHERE Cod_Iva = '33'"), 1);
}

TEST_F(ScritturaRigheConsorzio, AVatCodeThatCannotBeCreatedFailsTheRowKeepingTheWarning) {
    esegui(azienda, "UPDATE PZ_PREZZIBASE SET Prz_Listino = 0");
    esegui(azienda, "UPDATE MG_ARTBASE SET cod_iva_ven = '33'");
    // Makes the step after the warning fail, so that the message has to hold both texts.
    esegui(comune, "CREATE TRIGGER rifiuta BEFORE INSERT ON CA_IVA "
                   "BEGIN SELECT RAISE(ABORT, 'codice rifiutato'); END");
    Dati_Riga_Consorzio d = riga();
    const EsitoScrittura esito = scrivi(d, "20");
    EXPECT_EQ(esito.Salta, 1);
    // The warning comes first and the VAT failure follows it in the same message.
    EXPECT_TRUE(esito.Msg.startsWith(prezzoZero("A1"))) << esito.Msg.toStdString();
    EXPECT_TRUE(esito.Msg.contains("INSERT_CA_IVA")) << esito.Msg.toStdString();
    EXPECT_TRUE(unErroreDi("INSERT_CA_IVA"));
    // The row is not written with a VAT code that the host doesn't have.
    EXPECT_FALSE(scritta());
}

TEST_F(ScritturaRigheConsorzio, AVatCodeCreatedMeanwhileElsewhereIsNoError) {
    // An unlisted code, so the check finds nothing and the writer goes on to insert it.
    esegui(azienda, "UPDATE MG_ARTBASE SET cod_iva_ven = '33'");
    // The code appears between the check and the insert: the insert finds it taken.
    esegui(comune, "CREATE TRIGGER altra_postazione BEFORE INSERT ON CA_IVA "
                   "BEGIN INSERT INTO CA_IVA (Cod_Iva) VALUES (NEW.Cod_Iva); END");
    Dati_Riga_Consorzio d = riga();
    const EsitoScrittura esito = scrivi(d, "20");
    // A key that is already taken counts as success: the row needs the code to exist, no matter
    // who created it. Nothing may show up in the message or in the dialogs either.
    EXPECT_EQ(esito.Salta, 0);
    EXPECT_EQ(esito.Msg, "");
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    ASSERT_TRUE(scritta());
    EXPECT_EQ(scritta()->value("cod_iva").toString(), "33");
}

TEST_F(ScritturaRigheConsorzio, ANewArticleIsCreatedBeforeItsRow) {
    // B7 is in no table of the fixture, so its base, article, unit and price rows have to be
    // created.
    Dati_Riga_Consorzio d = riga("B7");
    const EsitoScrittura esito = scrivi(d, "22");
    ASSERT_EQ(esito.Salta, 0) << esito.Msg.toStdString();
    EXPECT_EQ(esito.Msg, "");
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'B7'"), 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTICOLI WHERE Cod_Art = 'B7'"), 1);
    EXPECT_EQ(
        conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASEUM WHERE cod_art = 'B7' AND cod_um = 'N.'"),
        1);
    // The price of the file becomes the base price, as there is none on the host to prefer.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE Cod_Art = 'B7' AND "
                             "cod_listino = 'L01' AND Prz_Listino = 9"),
              1);
    const auto r = scritta();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value("Cod_Um_Doc").toString(), "N.");
    // With no host data to replace them, the description, VAT code and account of the record reach
    // the row as they are.
    EXPECT_EQ(r->value("Des_articolo_riga").toString(), "Dal file");
    EXPECT_EQ(r->value("cod_iva").toString(), "10");
    EXPECT_EQ(r->value("cod_cpartita").toString(), "0801999");
    EXPECT_DOUBLE_EQ(r->value("Prz_Merce").toDouble(), 9);
    // 2 x 9 = 18.
    EXPECT_DOUBLE_EQ(r->value("val_merce").toDouble(), 18);
}

TEST_F(ScritturaRigheConsorzio, ADocumentThatRollsBackLeavesNothingAndNothingInTheRunsCache) {
    // Without its unit row A1 also has something to create, so the rollback covers a known article
    // as well as a new one.
    esegui(azienda, "DELETE FROM MG_ARTBASEUM");
    // Lives longer than the transaction below, as a run's cache outlives a single document.
    CacheLetture cache(contesto());
    {
        // Not committed before the end of the block, so leaving the scope undoes both rows and the
        // master data created with them.
        Transazione registrazione(azienda);
        Dati_Riga_Consorzio d = riga();
        const EsitoScrittura esito = scrivi(d, "20", &cache);
        ASSERT_EQ(esito.Salta, 0) << esito.Msg.toStdString();
        Dati_Riga_Consorzio nuovo = riga("B7");
        nuovo.Num_Riga = 2;
        const EsitoScrittura esitoNuovo = scrivi(nuovo, "22", &cache);
        ASSERT_EQ(esitoNuovo.Salta, 0) << esitoNuovo.Msg.toStdString();
        // Inside the transaction the cache must know the unit row just created.
        EXPECT_EQ(cache.Leggi_MG_ARTBASEUM("A1", "N.").esito, Esito::kTrovato);
    } // the rest of the document failed
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR"), 0);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASEUM"), 0);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'B7'"), 0);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE Cod_Art = 'B7'"), 0);
    // What was found before is now gone from the database. If the cache still answered kTrovato,
    // the next document of the run would take the unit row as present and not create it.
    EXPECT_EQ(cache.Leggi_MG_ARTBASEUM("A1", "N.").esito, Esito::kNonTrovato);
}

TEST_F(ScritturaRigheConsorzio, AMissingUnitStopsTheRowOfAnExistingArticle) {
    // Takes away "N.", the unit of A1; the article itself is still there.
    esegui(comune, "DELETE FROM CA_UM");
    Dati_Riga_Consorzio d = riga();
    const EsitoScrittura esito = scrivi(d, "20");
    EXPECT_EQ(esito.Salta, 1);
    // The message names the unit, so the user knows which one is lacking.
    EXPECT_EQ(esito.Msg, "Non è stato possibile caricare in CA_UM l'unità di misura <N.>");
    EXPECT_FALSE(scritta());
}

TEST_F(ScritturaRigheConsorzio, ADescriptionRowCarriesNoArticleData) {
    // The code "D" marks a description row; no article of that name is looked up or created.
    Dati_Riga_Consorzio d = riga("D");
    d.Descrizione = "Consegna dell'8 marzo";
    const EsitoScrittura esito = scrivi(d, "20");
    ASSERT_EQ(esito.Salta, 0) << esito.Msg.toStdString();
    // The article code is cleared and the quantity set to "0" in the caller's struct, although
    // riga() put "D" and "2" there.
    EXPECT_EQ(d.Cod_Art, "");
    EXPECT_EQ(d.Quantita, "0");
    const auto r = scritta();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value("ind_tiporiga").toString(), "D");
    // The file's text is kept as it is, apostrophe included.
    EXPECT_EQ(r->value("Des_articolo_riga").toString(), "Consegna dell'8 marzo");
    for (const char* nulla : {"Cod_Art", "prg_art", "Cod_Um_Doc", "cod_iva", "cod_cpartita"})
        EXPECT_TRUE(r->isNull(nulla)) << nulla;
    for (const char* zero : {"Qta_Merce", "Prz_Merce", "val_merce_doc", "val_merce",
                             "val_importo_doc", "val_merce_nosp_doc"})
        EXPECT_DOUBLE_EQ(r->value(zero).toDouble(), 0) << zero;
    EXPECT_EQ(r->value("cod_utente_cre").toString(), "Uxem");
    EXPECT_EQ(r->value("cod_utente_mod").toString(), "Uxem");
}

TEST_F(ScritturaRigheConsorzio, ARefusedInsertGivesTheImportsMessageOnOneLine) {
    // A description row has no article steps, so the second write can be refused by the insert
    // alone.
    Dati_Riga_Consorzio d = riga("D");
    const EsitoScrittura esito = scrivi(d, "20");
    ASSERT_EQ(esito.Salta, 0);
    // Built anew because the first call cleared the "D" in d; passing d again would not ask for
    // the same kind of row.
    Dati_Riga_Consorzio doppia = riga("D");
    const EsitoScrittura esitoDoppia = scrivi(doppia, "20");
    EXPECT_EQ(esitoDoppia.Salta, 1);
    EXPECT_TRUE(esitoDoppia.Msg.startsWith("Errore nella Sub INSERT_MG_MOVMAGR :"))
        << esitoDoppia.Msg.toStdString();
    EXPECT_FALSE(esitoDoppia.Msg.contains('\n'));
    // One refusal gives one dialog: the writer leaves the showing to scrivi(), and the text is the
    // message it returned.
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci().first().testo, esitoDoppia.Msg);
}

} // namespace
