/*
 * Checks that the rows an imported document writes into two databases are kept or undone together,
 * under one transaction opened on the company connection. `documento()` plays the import: party,
 * counter, customer record, then two articles, passing failures to `riporta` and stopping at the
 * first writer that refuses. The tests run it inside a `Transazione`, then confirm, leave the
 * block without confirming, or make a writer fail, and afterwards count rows through `comune` and
 * `azienda`. The CA_PROGNUM row has to exist before the document runs, because the party's code
 * comes from that counter.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"
#include "support/DueDatabaseInUnaTransazione.h"

#include "exchange/archive_ddt_import/AnagraficheDdtArchivio.h"
#include "exchange/invoice_import/AnagraficheFattureImportate.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/ScritturaMG_ARTBASEUM.h"

namespace {

// The common archives in their own database: what an imported document creates belongs to
// its posting, one transaction on the company connection.
struct ScrittureInRegistrazione : AmbienteHost {
    ClienteDaFattura cliente() const {
        ClienteDaFattura c;
        c.data = "2024-03-05";
        c.ragioneSociale = "Cliente nuovo";
        return c;
    }
    TestataFattura testata() const {
        TestataFattura t;
        t.tipoCliFor = "C";
        t.sconto1 = "0";
        t.sconto2 = "0";
        t.lingua = "000";
        t.valuta = "000";
        t.data = "2024-03-05";
        return t;
    }

    // One document: a new party, and two rows whose new articles share a new VAT code and a
    // new unit. Gives false at the first failure.
    bool documento() {
        const ContestoHost c = contesto();
        // Filled by INSERT_CA_ANAGRAFICHE with the new party's code, which the counter update and
        // INSERT_CO_CLIFOR then take, so the party has to be written first.
        QString codice;
        const EsitoScrittura scritta =
            ImportFatture::INSERT_CA_ANAGRAFICHE(c, cliente(), testata(), codice);
        // Reported before `Salta` is looked at, so that the failures are already recorded when the
        // function gives up; the same order is kept after the later writers.
        riporta(c, scritta.Fallimenti);
        if (scritta.Salta != 0)
            return false;
        // The code is text with leading zeros and the counter a number: with the counter at 9 the
        // party is "000010" and 10 is stored.
        const auto numero = LettureImport::Agg_CA_PROGNUM(c, 1, "CA_ANAGRAFICHE", codice.toInt());
        if (numero.errore()) {
            riporta(c, numero.fallimento);
            return false;
        }
        QString conto = "0501001";
        const EsitoScrittura cliFor =
            ImportFatture::INSERT_CO_CLIFOR(c, testata(), codice, conto, "");
        riporta(c, cliFor.Fallimenti);
        if (cliFor.Salta != 0)
            return false;
        // The first turn creates the VAT code and the unit; the second must find them although
        // nothing has been committed yet.
        for (const QString articolo : {"R1", "R2"}) {
            const auto presente = LettureImport::Leggi_MG_ARTICOLI(c, articolo);
            if (presente.errore())
                riporta(c, presente.fallimento);
            // Only "not found" lets the loop go on. An article that already exists ends the
            // document too, even with no failure to report.
            if (presente.esito != Esito::kNonTrovato)
                return false;
            const EsitoScrittura base = ImportArchivio::INSERT_MG_ARTBASE(
                c, articolo, "KG", RigaArticoloArchivio{"olio", 20});
            riporta(c, base.Fallimenti);
            // This writer can also refuse through `Msg`, so a zero `Salta` alone does not mean
            // that the row was written.
            if (base.Salta != 0 || !base.Msg.isEmpty())
                return false;
            const EsitoScrittura articoli = ImportArchivio::INSERT_MG_ARTICOLI(c, articolo, "olio");
            riporta(c, articoli.Fallimenti);
            if (articoli.Salta != 0)
                return false;
            const EsitoScrittura unita =
                nuovaUnitaArticolo(c, FormaRiporto::Import, articolo, "KG");
            riporta(c, unita.Fallimenti);
            if (unita.Salta != 0)
                return false;
        }
        return true;
    }

    // The table name is joined into the statement as it is, so pass plain fixed names.
    int righe(Db& db, const QString& tabella) {
        return conta(db, "SELECT COUNT(*) FROM " + tabella);
    }
};

TEST_F(ScrittureInRegistrazione, RowsOfADocumentAreSeenInsideItsPostingAndKeptWithIt) {
    esegui(comune, "INSERT INTO CA_PROGNUM (cod_tabella, prg_numero) VALUES ('CA_ANAGRAFICHE', 9)");
    {
        // Declared before the transaction and therefore destroyed after it: the object covers the
        // posting's whole life, its end included.
        const DueDatabaseInUnaTransazione dueDatabase;
        Transazione registrazione(azienda);
        ASSERT_TRUE(documento());
        // The second row found the VAT code and the unit the first one created.
        EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM \"QCOMUNE\".CA_IVA"), 1);
        // Read on the company connection, through the other database's name, while the posting is
        // still open. The counts on `comune` wait until the block is closed.
        EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM \"QCOMUNE\".CA_UM"), 1);
        ASSERT_TRUE(registrazione.conferma().ok());
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    // The common rows are in the common archives' own database.
    EXPECT_EQ(righe(comune, "CA_ANAGRAFICHE"), 1);
    EXPECT_EQ(righe(comune, "CA_ANAGRAFICHE_STO"), 1);
    EXPECT_EQ(righe(comune, "CA_IVA"), 1);
    EXPECT_EQ(righe(comune, "CA_UM"), 1);
    // The counter went from 9 to 10 once, for the single party; the two articles do not move it.
    EXPECT_EQ(conta(comune, "SELECT prg_numero FROM CA_PROGNUM"), 10);
    EXPECT_EQ(righe(azienda, "CO_CLIFOR"), 1);
    EXPECT_EQ(righe(azienda, "CO_CLIFOR_PIACONT"), 1);
    EXPECT_EQ(righe(azienda, "MG_ARTBASE"), 2);
    EXPECT_EQ(righe(azienda, "MG_ARTICOLI"), 2);
    EXPECT_EQ(righe(azienda, "MG_ARTBASEUM"), 2);
}

TEST_F(ScrittureInRegistrazione, ARollbackLeavesNoMasterRow) {
    esegui(comune, "INSERT INTO CA_PROGNUM (cod_tabella, prg_numero) VALUES ('CA_ANAGRAFICHE', 9)");
    {
        // Never confirmed: leaving the block is what undoes the rows, in both databases.
        Transazione registrazione(azienda);
        ASSERT_TRUE(documento());
    } // the rest of the document failed
    // The counter goes back as well, so the number 10 is not used up by a document that was
    // dropped.
    EXPECT_EQ(conta(comune, "SELECT prg_numero FROM CA_PROGNUM"), 9);
    for (const char* tabella : {"CA_ANAGRAFICHE", "CA_ANAGRAFICHE_STO", "CA_IVA", "CA_UM"})
        EXPECT_EQ(righe(comune, tabella), 0) << tabella;
    for (const char* tabella :
         {"CO_CLIFOR", "CO_CLIFOR_PIACONT", "MG_ARTBASE", "MG_ARTICOLI", "MG_ARTBASEUM"})
        EXPECT_EQ(righe(azienda, tabella), 0) << tabella;
}

TEST_F(ScrittureInRegistrazione, AFailedWriterMakesThePostingRollBack) {
    esegui(comune, "INSERT INTO CA_PROGNUM (cod_tabella, prg_numero) VALUES ('CA_ANAGRAFICHE', 9)");
    // The party code the counter gives is taken: the party is refused.
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra) VALUES ('000010')");
    {
        Transazione registrazione(azienda);
        // A row that succeeds before the failure, so that the rollback has something to undo;
        // without it the zero count on MG_ARTBASE would prove nothing.
        const EsitoScrittura scritta = ImportArchivio::INSERT_MG_ARTBASE(
            contesto(), "R1", "KG", RigaArticoloArchivio{"olio", 20});
        riporta(contesto(), scritta.Fallimenti);
        EXPECT_EQ(scritta.Salta, 0);
        EXPECT_FALSE(documento());
        EXPECT_TRUE(dialoghi.voci().isEmpty()); // not while the posting holds its locks
        // The failure was only handed to `riporta`, yet confirming is refused: a caller cannot
        // commit the rows written before it.
        EXPECT_FALSE(registrazione.conferma().ok());
    }
    // The message held back during the posting comes out once the block has ended.
    EXPECT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(righe(azienda, "MG_ARTBASE"), 0);
    EXPECT_EQ(righe(comune, "CA_IVA"), 0);
    // The one row left is the party inserted before the posting began, which the rollback does not
    // touch.
    EXPECT_EQ(righe(comune, "CA_ANAGRAFICHE"), 1);
}

} // namespace
