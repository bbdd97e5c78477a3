/*
 * Drives the writer of a single imported invoice row against the test databases and checks what
 * ends up in MG_MOVMAGR. A test adjusts a ready-made row or the fixture's parameters, sends it
 * through scrivi and then looks at the stored row, the table of VAT code and account pairs, and
 * the dialogs. Article, unit and VAT records that the host lacks are also followed, since the
 * writer creates them on the way. Refusals are provoked with duplicate keys, triggers, a full pair
 * table or a text amount, and must leave no new row behind.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "exchange/invoice_import/ScrittureFattureImportate.h"

#include <QSqlRecord>

namespace {

// Rows of an imported invoice on movement 900; article A1 is known to the host with its own
// revenue account.
struct ScritturaRigheFattura : AmbienteHost {
    // A1 has a unit row for KG only, while LT exists just as a unit in CA_UM. That gap lets a test
    // ask for A1 in LT and see the missing MG_ARTBASEUM row appear. The account 0801777 differs
    // from the 0801001 of the ready-made row, so the stored account tells which source won.
    void SetUp() override {
        AmbienteHost::SetUp();
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) "
                        "VALUES ('FT', 'VEN', 'FAV')");
        esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('KG', 'KG'), ('LT', 'LT')");
        esegui(comune, "INSERT INTO CA_IVA (Cod_Iva) VALUES ('22'), ('10')");
        esegui(azienda, "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo, cod_um, cod_cpart_ric) "
                        "VALUES ('A1', 'OLIO', 'KG', '0801777')");
        esegui(azienda, "INSERT INTO MG_ARTICOLI (Cod_Art, prg_art) VALUES ('A1', 1)");
        esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um) VALUES ('A1', 'KG')");
        parametri.deposito = "D01";
    }

    // A line without article: 2 at 100, amount 200, VAT 22, account 0801001.
    static RigaFattura riga(const QString& tipo = QStringLiteral("M")) {
        RigaFattura r;
        r.data = "2024-03-05";
        r.tipoRiga = tipo;
        // Only type A carries an article code; with the default M it stays empty, and the stored
        // Cod_Art and prg_art are then NULL.
        r.codiceArticolo = tipo == QLatin1String("A") ? QStringLiteral("A1") : QString();
        r.um = "KG";
        r.descrizione = "OLIO EXTRA";
        r.quantita = "2";
        r.prezzo = "100";
        r.sconti = {"0", "0", "0", "0"};
        r.importo = "200";
        r.codiceIva = "22";
        r.conto = "0801001";
        r.prezziConIva = "0";
        return r;
    }

    // The writer as the import's run calls it: a refused insert is reported once, by the run.
    // The message for the run log.
    QString scrivi(qint16 numero, const RigaFattura& r, qint16 promo = 0,
                   CacheLetture* cache = nullptr) {
        const EsitoScrittura esito = ImportFatture::INSERT_MG_MOVMAGR(
            contesto(), "FT", 900, numero, promo, r, parametri, riepilogo, cache);
        // The writer hands its failures back in the result, so they reach the dialogs through this
        // call. Tests that expect exactly one dialog depend on it being made once per row.
        riporta(contesto(), esito.Fallimenti);
        return esito.Msg;
    }

    // An empty optional means that the row is absent. A failed read is flagged by the expectation
    // inside, so a test that wants no row cannot pass silently on a broken query.
    std::optional<QSqlRecord> scritta(qint16 numero) {
        const auto r = azienda.primaRiga(
            "SELECT * FROM MG_MOVMAGR WHERE prg_movimento = 900 AND prg_movimento_riga = ?",
            {numero});
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore;
    }

    // GoogleTest builds a new fixture for each test, so the pair table starts empty every time.
    // Within a test both members persist, and the pair totals grow from one scrivi to the next.
    ParametriRigheFattura parametri;
    Riepilogo_Contropartite riepilogo;
};

TEST_F(ScritturaRigheFattura, HeadDiscountsGiveTheNetAmount) {
    struct Caso {
        std::array<QString, 3> sconti;
        double netto;
    };
    // The second head discount counts only together with the first.
    const Caso casi[] = {
        {{"10", "5", "0"}, 171}, {{"0", "5", "0"}, 200},   {{"0", "0", "10"}, 180},
        {{"0", "0", "0"}, 200},  {{"10", "0", "10"}, 162},
    };
    qint16 numero = 0;
    for (const Caso& caso : casi) {
        parametri.scontiTestata = caso.sconti;
        ASSERT_EQ(scrivi(++numero, riga()), "") << caso.sconti[0].toStdString();
        const auto r = scritta(numero);
        ASSERT_TRUE(r);
        for (const char* netto : {"val_merce_doc", "val_merce", "val_merce_nosp_doc"})
            EXPECT_DOUBLE_EQ(r->value(netto).toDouble(), caso.netto) << numero << netto;
        // The head discounts touch the net columns only. The document amount and the commission
        // base keep the row's own 200 in every case.
        EXPECT_DOUBLE_EQ(r->value("val_importo_doc").toDouble(), 200) << numero;
        EXPECT_DOUBLE_EQ(r->value("val_imp_provv").toDouble(), 200) << numero;
    }
}

TEST_F(ScritturaRigheFattura, ALineWithoutArticleTakesTheLinesValues) {
    // Four different discounts show up a swapped column, which equal values would hide. The
    // article is absent, so unit, description, VAT code and account can come only from the row
    // itself.
    RigaFattura r = riga();
    r.sconti = {"1", "2", "3", "4"};
    r.tipoOmaggio = "OM";
    r.prezziConIva = "1";
    ASSERT_EQ(scrivi(1, r), "");
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    const auto s = scritta(1);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isNull("Cod_Art"));
    EXPECT_TRUE(s->isNull("prg_art"));
    EXPECT_EQ(s->value("num_riga").toInt(), 1);
    EXPECT_EQ(s->value("ind_tiporiga").toString(), "M");
    EXPECT_EQ(s->value("cod_dep_mov").toString(), "D01");
    EXPECT_EQ(s->value("Cod_Um_Doc").toString(), "KG");
    EXPECT_EQ(s->value("Des_articolo_riga").toString(), "OLIO EXTRA");
    EXPECT_DOUBLE_EQ(s->value("qta_merce").toDouble(), 2);
    EXPECT_DOUBLE_EQ(s->value("Prz_Merce").toDouble(), 100);
    EXPECT_DOUBLE_EQ(s->value("prc_sconto1").toDouble(), 1);
    EXPECT_DOUBLE_EQ(s->value("prc_sconto4").toDouble(), 4);
    EXPECT_EQ(s->value("cod_tipoomag").toString(), "OM");
    EXPECT_EQ(s->value("cod_iva").toString(), "22");
    EXPECT_EQ(s->value("cod_cpartita").toString(), "0801001");
    EXPECT_EQ(s->value("num_colli").toInt(), 0);
    EXPECT_TRUE(s->isNull("des_campo_libero4"));
    EXPECT_TRUE(s->isNull("des_campo_libero5"));
    EXPECT_EQ(s->value("flg_prezzo_con_iva").toInt(), 1);
    EXPECT_EQ(s->value("Cod_Caumag").toString(), "VEN");
    // The row's date text also supplies the creation date and the year 2024 of num_esercizio.
    EXPECT_EQ(s->value("Dat_Doc").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(s->value("dat_utente_cre").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(s->value("num_esercizio").toInt(), 2024);
    EXPECT_EQ(s->value("cod_attivita_cont").toString(), "01");
    EXPECT_EQ(s->value("cod_utente_cre").toString(), "uxem");
    EXPECT_EQ(s->value("cod_utente_mod").toString(), "uxem");
}

// Empty text has to become NULL rather than an empty code. The gift type is covered too: riga does
// not set it, so it is empty without being cleared here.
TEST_F(ScritturaRigheFattura, EmptyCodesAreNull) {
    RigaFattura r = riga();
    r.um.clear();
    r.codiceIva.clear();
    r.conto.clear();
    ASSERT_EQ(scrivi(1, r), "");
    const auto s = scritta(1);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isNull("Cod_Um_Doc"));
    EXPECT_TRUE(s->isNull("cod_iva"));
    EXPECT_TRUE(s->isNull("cod_cpartita"));
    EXPECT_TRUE(s->isNull("cod_tipoomag"));
}

TEST_F(ScritturaRigheFattura, LinesOfOnePairShareOneEntryAnotherAccountTakesTheNext) {
    RigaFattura seconda = riga();
    seconda.importo = "50.15";
    RigaFattura altroConto = riga();
    altroConto.conto = "0801002";
    altroConto.importo = "10";
    parametri.scontiTestata = {"10", "0", "0"};
    // The other account is written between the two rows of the first pair, so the third row has to
    // find the earlier entry again instead of extending the last one. Its total becomes 200 +
    // 50.15 = 250.15, that is 25015 cents, and the entries keep the order in which their pairs
    // first appeared.
    ASSERT_EQ(scrivi(1, riga()), "");
    ASSERT_EQ(scrivi(2, altroConto), "");
    ASSERT_EQ(scrivi(3, seconda), "");
    const auto voci = riepilogo.voci();
    ASSERT_EQ(voci.size(), 2);
    EXPECT_EQ(voci[0].codiceIva, "22");
    EXPECT_EQ(voci[0].conto, "0801001");
    // The amounts before the head discounts.
    EXPECT_EQ(voci[0].totale, Importo::daCentesimi(25015));
    EXPECT_EQ(voci[1].conto, "0801002");
    EXPECT_EQ(voci[1].totale, Importo::daCentesimi(1000));
}

TEST_F(ScritturaRigheFattura, WithoutPairsTheTableStaysEmpty) {
    // With the summary switched off the row is still written, and only the pair totals are left
    // out.
    parametri.riepilogaContropartite = false;
    ASSERT_EQ(scrivi(1, riga()), "");
    EXPECT_TRUE(riepilogo.voci().isEmpty());
}

TEST_F(ScritturaRigheFattura, AFullPairTableRefusesTheRow) {
    // The table is filled with kVoci different accounts under VAT code 22. The row's own pair, 22
    // with 0801001, matches none of them and would need one entry more, so the row is refused as a
    // whole instead of being stored without its total.
    for (int voce = 0; voce < Riepilogo_Contropartite::kVoci; ++voce)
        ASSERT_TRUE(riepilogo.aggiungi("22", QString("C%1").arg(voce), Importo::daCentesimi(1)));
    const QString msg = scrivi(1, riga());
    EXPECT_TRUE(msg.startsWith("Errore nella Sub INSERT_MG_MOVMAGR :")) << msg.toStdString();
    EXPECT_EQ(dialoghi.voci().size(), 1);
    EXPECT_FALSE(scritta(1));
}

TEST_F(ScritturaRigheFattura, TheInvoiceKindFlagGoesOnEveryRow) {
    for (const qint16 promo : {qint16(-1), qint16(0)}) {
        // Both rounds use row numbers 1 and 2 on movement 900, so the rows of the first round must
        // go before the second can be written. One row has an article and the other has none,
        // hence the expected count of 2.
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        ASSERT_EQ(scrivi(1, riga(), promo), "");
        ASSERT_EQ(scrivi(2, riga("A"), promo), "");
        EXPECT_EQ(conta(azienda, QString("SELECT COUNT(*) FROM MG_MOVMAGR WHERE "
                                         "prg_promozione = %1")
                                     .arg(promo)),
                  2)
            << promo;
    }
}

// The row arrives with 0801001, but the article's 0801777 replaces it. The pair table must use the
// replaced account as well, or its totals would no longer agree with the stored rows.
TEST_F(ScritturaRigheFattura, AnExistingArticleGivesItsRevenueAccountToRowAndPairs) {
    ASSERT_EQ(scrivi(1, riga("A")), "");
    const auto s = scritta(1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->value("Cod_Art").toString(), "A1");
    EXPECT_EQ(s->value("prg_art").toInt(), 1);
    EXPECT_EQ(s->value("cod_cpartita").toString(), "0801777");
    ASSERT_EQ(riepilogo.voci().size(), 1);
    EXPECT_EQ(riepilogo.voci()[0].conto, "0801777");
}

TEST_F(ScritturaRigheFattura, AnArticleWithoutAccountKeepsTheLines) {
    // A NULL account on the article makes the writer fall back to the account that came with the
    // row.
    esegui(azienda, "UPDATE MG_ARTBASE SET cod_cpart_ric = NULL");
    ASSERT_EQ(scrivi(1, riga("A")), "");
    EXPECT_EQ(scritta(1)->value("cod_cpartita").toString(), "0801001");
}

// B7 is unknown to the host, so the base record, the article record and the unit record for KG
// must all be there afterwards. The stored account is the row's own 0801001.
TEST_F(ScritturaRigheFattura, ANewArticleIsCreatedBeforeItsRow) {
    RigaFattura r = riga("A");
    r.codiceArticolo = "B7";
    ASSERT_EQ(scrivi(1, r), "");
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'B7'"), 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTICOLI WHERE Cod_Art = 'B7'"), 1);
    EXPECT_EQ(
        conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASEUM WHERE cod_art = 'B7' AND cod_um = 'KG'"),
        1);
    EXPECT_EQ(scritta(1)->value("cod_cpartita").toString(), "0801001");
}

TEST_F(ScritturaRigheFattura, AnArticleThatCannotBeCreatedStopsTheRow) {
    // The trigger refuses the insert into MG_ARTICOLI, so the article cannot be completed. The
    // writer returns its own message naming article and table, and neither the row nor a pair
    // total is left.
    esegui(azienda, "CREATE TRIGGER rifiuta BEFORE INSERT ON MG_ARTICOLI "
                    "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
    RigaFattura r = riga("A");
    r.codiceArticolo = "B7";
    EXPECT_EQ(scrivi(1, r), "La Anagrafica dell'articolo <B7> non è importabile in MG_ARTICOLI");
    EXPECT_FALSE(scritta(1));
    EXPECT_TRUE(riepilogo.voci().isEmpty());
}

// A1 itself is known, yet its unit LT is not, so the unit check has to run for existing articles
// too and not just for new ones.
TEST_F(ScritturaRigheFattura, AMissingUnitRowOfAnExistingArticleIsCreated) {
    RigaFattura r = riga("A");
    r.um = "LT";
    ASSERT_EQ(scrivi(1, r), "");
    EXPECT_EQ(
        conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASEUM WHERE cod_art = 'A1' AND cod_um = 'LT'"),
        1);
}

TEST_F(ScritturaRigheFattura, AMissingVatCodeIsCreated) {
    RigaFattura r = riga();
    r.codiceIva = "33";
    ASSERT_EQ(scrivi(1, r), "");
    EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM CA_IVA WHERE Cod_Iva = '33'"), 1);
    EXPECT_EQ(scritta(1)->value("cod_iva").toString(), "33");
}

TEST_F(ScritturaRigheFattura, AVatCodeCreatedMeanwhileElsewhereIsNoError) {
    // The trigger inserts the same code just before the writer's insert, which then meets a
    // duplicate as if another workstation had been quicker. A duplicate here means that the code
    // is present, so the row goes on without message or dialog.
    esegui(comune, "CREATE TRIGGER altra_postazione BEFORE INSERT ON CA_IVA "
                   "BEGIN INSERT INTO CA_IVA (Cod_Iva) VALUES (NEW.Cod_Iva); END");
    RigaFattura r = riga();
    r.codiceIva = "33";
    EXPECT_EQ(scrivi(1, r), "");
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    ASSERT_TRUE(scritta(1));
    EXPECT_EQ(scritta(1)->value("cod_iva").toString(), "33");
}

TEST_F(ScritturaRigheFattura, AVatCodeThatCannotBeCreatedFailsTheRow) {
    // Unlike a duplicate, this refusal is a real error. The message names the routine that failed,
    // INSERT_CA_IVA, and the row and its pair total are both left out.
    esegui(comune, "CREATE TRIGGER rifiuta BEFORE INSERT ON CA_IVA "
                   "BEGIN SELECT RAISE(ABORT, 'codice rifiutato'); END");
    RigaFattura r = riga();
    r.codiceIva = "33";
    const QString msg = scrivi(1, r);
    EXPECT_TRUE(msg.contains("INSERT_CA_IVA")) << msg.toStdString();
    EXPECT_FALSE(scritta(1));
    EXPECT_TRUE(riepilogo.voci().isEmpty());
}

TEST_F(ScritturaRigheFattura, ARefusedRowGivesTheWritersMessageOnOneLine) {
    ASSERT_EQ(scrivi(1, riga()), "");
    // The second call repeats movement 900 and row 1, so the insert is refused. The message goes
    // to the run log, where one entry is one line, so a database error text with line breaks has
    // to be flattened.
    const QString msg = scrivi(1, riga());
    EXPECT_TRUE(msg.startsWith("Errore nella Sub INSERT_MG_MOVMAGR :")) << msg.toStdString();
    EXPECT_FALSE(msg.contains('\n'));
    EXPECT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR"), 1);
}

TEST_F(ScritturaRigheFattura, AnAmountThatIsNoNumberFailsTheRow) {
    RigaFattura r = riga();
    // The amount travels as text, so a value that is no number comes to light only in the writer.
    // It must fail before the pair table is changed.
    r.importo = "abc";
    const QString msg = scrivi(1, r);
    EXPECT_TRUE(msg.startsWith("Errore nella Sub INSERT_MG_MOVMAGR :")) << msg.toStdString();
    EXPECT_FALSE(scritta(1));
    EXPECT_TRUE(riepilogo.voci().isEmpty());
}

TEST_F(ScritturaRigheFattura, ADocumentThatRollsBackLeavesTheNewUnitRowUnfoundInTheCache) {
    CacheLetture cache(contesto());
    RigaFattura r = riga("A");
    r.um = "LT";
    {
        // The transaction is left without a commit, so its destructor rolls back the row and the
        // new unit record together. Inside the block the cache must find A1 in LT; after it the
        // same question must give not found. An answer kept from inside the block would make a
        // later document skip creating the unit record.
        Transazione registrazione(azienda);
        ASSERT_EQ(scrivi(1, r, 0, &cache), "");
        EXPECT_EQ(cache.Leggi_MG_ARTBASEUM("A1", "LT").esito, Esito::kTrovato);
    } // the rest of the document failed
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR"), 0);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASEUM WHERE cod_um = 'LT'"), 0);
    EXPECT_EQ(cache.Leggi_MG_ARTBASEUM("A1", "LT").esito, Esito::kNonTrovato);
}

} // namespace
