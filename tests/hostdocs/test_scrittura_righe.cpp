/*
 * Checks how InteressiMora::INSERT_MG_MOVMAGR turns a Dati_Riga_Movimento into a row of
 * MG_MOVMAGR, and what it hands back when it can't. The usual path is articolo() for the input,
 * scrivi() for the write and its reporting, then riga() to read the stored record. The struct is
 * output as well as input: the writer alters it in place, so tests build a fresh one for a further
 * write. Rows are found by movement 500 plus row number, which is why a second row needs its own
 * Num_Riga. SetUp supplies the document type and article data that the writer looks up.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "interest/ScrittureMovimentoInteressi.h"

#include <QSqlRecord>

namespace {

struct ScritturaRighe : AmbienteHost {
    void SetUp() override {
        AmbienteHost::SetUp();
        // Source of the "VEN" expected in Cod_Caumag: the input names the document type FI and
        // carries no causal itself.
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) "
                        "VALUES ('FI', 'VEN', 'FAV')");
        // Chosen to exercise the clean-up of article data. INT has blanks around its unit and
        // account, which must be gone in the row, and an apostrophe that becomes a space. BRE has
        // an empty extended description, so its row has to fall back on Des_Articolo.
        esegui(azienda,
               "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo, des_articolo_ex, cod_um, "
               "cod_iva_ven, cod_cpart_ric) VALUES "
               "('INT', 'Interessi', 'Interessi sull''insoluto', ' NR ', '22', ' 0801005 '), "
               "('BRE', 'Interessi brevi', '', 'NR', '10', '0801006')");
    }

    // Amounts and dates are text in Italian form, decimal comma and day before month: "12,34" must
    // be stored as 12.34 and "05/03/2024" as 5 March.
    Dati_Riga_Movimento articolo() const {
        Dati_Riga_Movimento d;
        d.Tipo_Riga = 1;
        d.Cod_Tipodoc = "FI";
        d.Cod_Art = "INT";
        d.Prg_Movimento = 500;
        d.Num_Riga = 1;
        d.Data_Doc = "05/03/2024";
        d.Quantita = "1";
        d.Attivita = "01";
        d.Deposito = "000";
        d.Prezzo = "12,34";
        return d;
    }

    // The writer as its run calls it: a refused insert is reported once, by the caller.
    qint16 scrivi(Dati_Riga_Movimento& d, CacheLetture* cache = nullptr) {
        const EsitoScrittura scritta = InteressiMora::INSERT_MG_MOVMAGR(contesto(), d, cache);
        // The writer returns its failures instead of showing them; without this step the dialogs
        // would stay empty and the tests that look there would see nothing.
        riporta(contesto(), scritta.Fallimenti);
        return scritta.Salta == 0 ? 0 : 1;
    }

    QSqlRecord riga(qint16 numero) {
        const auto r = azienda.primaRiga(
            "SELECT * FROM MG_MOVMAGR WHERE prg_movimento = 500 AND prg_movimento_riga = ?",
            {numero});
        // An EXPECT, since the ASSERT macros can't be used in a function that returns a value.
        // When the row is missing an empty record comes back, so the caller's checks fail instead
        // of dereferencing an empty optional.
        EXPECT_TRUE(r.ok() && r.valore.has_value()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QSqlRecord());
    }
};

// These rows have no discount, so the four amounts must agree: quantity times price, rounded to
// two decimals.
const char* const kImporti[] = {"val_merce_doc", "val_merce", "val_importo_doc",
                                "val_merce_nosp_doc"};

TEST_F(ScritturaRighe, InterestArticleRowTakesTheArticlesDataAndTheAmount) {
    Dati_Riga_Movimento d = articolo();
    ASSERT_EQ(scrivi(d), 0);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(d.Tipo_Riga, 1);
    const QSqlRecord r = riga(1);
    EXPECT_EQ(r.value("Des_articolo_riga").toString(), "Interessi sull insoluto");
    EXPECT_EQ(r.value("ind_tiporiga").toString(), "A");
    EXPECT_EQ(r.value("Cod_Art").toString(), "INT");
    EXPECT_EQ(r.value("prg_art").toInt(), 1);
    EXPECT_EQ(r.value("num_riga").toInt(), 1);
    EXPECT_DOUBLE_EQ(r.value("Qta_Merce").toDouble(), 1);
    EXPECT_DOUBLE_EQ(r.value("Prz_Merce").toDouble(), 12.34);
    for (const char* importo : kImporti)
        EXPECT_DOUBLE_EQ(r.value(importo).toDouble(), 12.34) << importo;
    EXPECT_EQ(r.value("Cod_Um_Doc").toString(), "NR");
    EXPECT_EQ(r.value("cod_iva").toString(), "22");
    EXPECT_EQ(r.value("cod_cpartita").toString(), "0801005");
    EXPECT_EQ(r.value("Cod_Caumag").toString(), "VEN");
    EXPECT_EQ(r.value("num_esercizio").toInt(), 2024);
    // The creation and change dates follow the document date too, not the day of the run.
    for (const char* data : {"Dat_Doc", "dat_movimento", "dat_utente_cre", "dat_utente_mod"})
        EXPECT_EQ(r.value(data).toDate(), QDate(2024, 3, 5)) << data;
    EXPECT_TRUE(r.isNull("cod_utente_cre"));
    EXPECT_TRUE(r.isNull("cod_utente_mod"));
    EXPECT_EQ(r.value("ind_stato_riga").toString(), "I");
}

TEST_F(ScritturaRighe, PriceAndDescriptionOfArticleRows) {
    struct Caso {
        const char* articolo;
        const char* quantita;
        const char* prezzo;
        const char* iva;
        double importo;
        const char* descrizione;
        const char* codiceIva;
    };
    // The second case pins the rounding: 3 x 0.335 = 1.005 must become 1.01. 1.005 has no exact
    // binary form, so rounding the raw double could give 1.00. An empty price counts as 0, a given
    // VAT code wins over the article's 22, and an unknown article still gets its row, with empty
    // description and VAT code.
    const Caso casi[] = {
        {"INT", "1", "", "", 0, "Interessi sull insoluto", "22"},       // empty interest box
        {"BRE", "3", "0,335", "", 1.01, "Interessi brevi", "10"},       // no extended description
        {"INT", "2,5", "4", "04", 10, "Interessi sull insoluto", "04"}, // the VAT code given
        {"XXX", "1", "5", "", 5, "", ""},                               // an unknown article
    };
    qint16 numero = 0;
    for (const Caso& caso : casi) {
        Dati_Riga_Movimento d = articolo();
        // Numbers the rows 1 to 4, so that the cases don't collide on the same key.
        d.Num_Riga = ++numero;
        d.Cod_Art = caso.articolo;
        d.Quantita = caso.quantita;
        d.Prezzo = caso.prezzo;
        d.Cod_Iva = caso.iva;
        ASSERT_EQ(scrivi(d), 0) << numero;
        // The caller's quantity is rewritten with a decimal point: "2,5" comes back as "2.5".
        EXPECT_EQ(d.Quantita, QString(caso.quantita).replace(',', '.'));
        const QSqlRecord r = riga(numero);
        for (const char* importo : kImporti)
            EXPECT_DOUBLE_EQ(r.value(importo).toDouble(), caso.importo) << numero;
        EXPECT_EQ(r.value("Des_articolo_riga").toString(), caso.descrizione) << numero;
        EXPECT_EQ(r.value("cod_iva").toString(), caso.codiceIva) << numero;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

TEST_F(ScritturaRighe, DescriptionRowIsMarkedDAndHandsBackKindAndQuantity) {
    // Kinds 2 and 3 are both stored as description rows. The kind doubles as row number, which
    // keeps the two rows apart.
    for (const qint16 tipo : {qint16(2), qint16(3)}) {
        Dati_Riga_Movimento d = articolo();
        d.Tipo_Riga = tipo;
        d.Num_Riga = tipo;
        d.Quantita = "7";
        d.Descrizione = "Rata del 10/01/2024 d'importo 100";
        ASSERT_EQ(scrivi(d), 0);
        EXPECT_EQ(d.Tipo_Riga, 0);
        EXPECT_EQ(d.Quantita, "0");
        const QSqlRecord r = riga(tipo);
        EXPECT_EQ(r.value("ind_tiporiga").toString(), "D");
        // The apostrophe survives in a description given by the caller, whereas the one in the
        // article's description is replaced by a space.
        EXPECT_EQ(r.value("Des_articolo_riga").toString(), "Rata del 10/01/2024 d'importo 100");
        for (const char* nulla : {"Cod_Art", "prg_art", "Cod_Um_Doc", "cod_iva", "cod_cpartita"})
            EXPECT_TRUE(r.isNull(nulla)) << nulla;
        EXPECT_DOUBLE_EQ(r.value("Qta_Merce").toDouble(), 0);
        EXPECT_DOUBLE_EQ(r.value("Prz_Merce").toDouble(), 0);
        for (const char* importo : kImporti)
            EXPECT_DOUBLE_EQ(r.value(importo).toDouble(), 0) << importo;
    }
}

TEST_F(ScritturaRighe, ArticleDataIsReadThroughTheRunsCache) {
    CacheLetture cache(contesto());
    Dati_Riga_Movimento prima = articolo();
    // Must come before the update below: this write is what puts article INT, with unit NR, in the
    // cache.
    ASSERT_EQ(scrivi(prima, &cache), 0);
    // Changed by another workstation: the run goes on with what it has read.
    eseguiDaAltraPostazione("QAZI001", "UPDATE MG_ARTBASE SET cod_um = 'KG' WHERE cod_art = 'INT'");
    Dati_Riga_Movimento seconda = articolo();
    seconda.Num_Riga = 2;
    ASSERT_EQ(scrivi(seconda, &cache), 0);
    // "KG" here would mean that the article was read again halfway through the run.
    EXPECT_EQ(riga(2).value("Cod_Um_Doc").toString(), "NR");
}

TEST_F(ScritturaRighe, ARowAlreadyPresentOrAQuantityThatIsNoNumberFails) {
    Dati_Riga_Movimento d = articolo();
    ASSERT_EQ(scrivi(d), 0);
    Dati_Riga_Movimento doppia = articolo();
    // Same movement and row number as the first write, so the insert is refused.
    EXPECT_EQ(scrivi(doppia), 1);
    EXPECT_TRUE(unErroreDi("INSERT_MG_MOVMAGR"));
    dialoghi.svuota();
    Dati_Riga_Movimento sbagliata = articolo();
    // A free row number, so the failure can come from the quantity and not from the key.
    sbagliata.Num_Riga = 2;
    sbagliata.Quantita = "uno";
    EXPECT_EQ(scrivi(sbagliata), 1);
    // The one row left is the first: neither failure added anything.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR"), 1);
}

TEST_F(ScritturaRighe, AReadErrorFailsTheRow) {
    Dati_Riga_Movimento d = articolo();
    // A failed read must not pass for an article that isn't found: the unknown XXX above gets its
    // row, this one gives Salta 1. The writer is called directly because scrivi() works on the
    // open context.
    const EsitoScrittura esito = InteressiMora::INSERT_MG_MOVMAGR(contestoChiuso(), d);
    EXPECT_EQ(esito.Salta, 1);
    riporta(contestoChiuso(), esito.Fallimenti);
    EXPECT_FALSE(dialoghi.voci().isEmpty());
}

} // namespace
