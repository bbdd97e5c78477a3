/*
 * Drives the step that gives a milled article its lot, and the reader of movement headers, against
 * a test database, then checks the tables with plain queries. A lot test builds a request, passes
 * it with the shared load through inserisci, and compares the lot heads in MG_LOTTI, the rows in
 * MG_LOTTI_RIG and the counter in CO_PROGNUM. The request is changed in place, so the lot code the
 * step settles on is read back from the same object. The header tests store one invoice whose
 * fields match the search key, then vary one side to see which fields decide the match.
 */
#include "FrantoioDiProva.h"
#include "platform/RiportoFallimenti.h"

#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "milling/generation/LottiMolitura.h"
#include "milling/generation/TesteMovimento.h"

class LottiMolitura_ : public FrantoioDiProva {
protected:
    // Shared by the tests of this fixture. Its Cod_Lotto stays empty unless a test sets it, and
    // that decides whether an olive unload gets a lot row.
    CaricoMolitura carico;

    void SetUp() override {
        FrantoioDiProva::SetUp();
        carico.Prg_Movimento = 500;
        carico.Prg_Riga = 1;
        carico.Cod_Art = QStringLiteral("OLIVE01");
        // The olive unload is valued with this price: 1000 at 0.5 gives the 500 expected there.
        carico.Prz_Merce = QStringLiteral("0.5");
    }

    // Op picks the case under test: 0 and -1 lead to the conventional code, 1 uses the vessel code
    // given by the caller, 2 follows the lot of the load. Cod_Lotto and Rif_Doc are left empty, so
    // a test that depends on them must set them before calling inserisci.
    LottoMolitura lotto(qint16 op, const QString& articolo, const QString& quantita) {
        LottoMolitura l;
        l.Op = op;
        l.Cod_Art = articolo;
        l.N_mov = 501;
        l.Cod_Um = QStringLiteral("KG");
        l.Qta_R = quantita;
        l.Cod_Doc = QStringLiteral("T3");
        l.Ind_CliFor = QStringLiteral("C");
        l.Id_Cli = QStringLiteral("000123");
        l.N_doc = QStringLiteral("12");
        l.Dt_Mov = QStringLiteral("05/11/2024");
        l.Dt_Doc = QStringLiteral("05/11/2024");
        return l;
    }
    // 0 done; 1 failed, the failure reported as the run reports it.
    qint16 inserisci(LottoMolitura& l) {
        // A new cache for each call, so a second insert in the same test starts without what the
        // first one had read, and finds an earlier lot through the database.
        CacheLetture cache(host());
        const auto fallimento = Inserisci_Lotto(host(), cache, QStringLiteral("000"), carico, l);
        if (fallimento)
            riporta(host(), *fallimento);
        return fallimento ? 1 : 0;
    }
    int righeLotto() { return valore("SELECT COUNT(*) FROM MG_LOTTI_RIG").toInt(); }
    // Without a counter row this is an invalid QVariant, not 0. The tests use isValid to tell
    // "never created" from "created at zero".
    QVariant contatore() {
        return valore("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_LOTTI_RIG'");
    }
};

TEST_F(LottiMolitura_, ConventionalLotIsCreatedAndItsRowCarriesTheLoadReference) {
    LottoMolitura l = lotto(0, QStringLiteral("OLIOSF"), QStringLiteral("150"));
    l.Rif_Doc = QStringLiteral("12");
    ASSERT_EQ(inserisci(l), 0);
    // The request came in without a code. The step builds it as Lcs_ plus the article and writes
    // it back into l.
    EXPECT_EQ(l.Cod_Lotto, "Lcs_OLIOSF");
    EXPECT_EQ(valore("SELECT Des_Lotto FROM MG_LOTTI WHERE Cod_Lotto = 'Lcs_OLIOSF' AND "
                     "Cod_Art = 'OLIOSF'")
                  .toString(),
              "Lotto Conv.per Carico/Scarico Immediato art.OLIOSF");
    const auto r = a.azienda.primaRiga(
        "SELECT cod_lotto, qta_lotto, val_lotto, des_lotto, cod_dep_mov, prg_movimento, "
        "cod_clifor_c, des_num_doc, cod_utente_cre FROM MG_LOTTI_RIG");
    ASSERT_TRUE(r.valore);
    EXPECT_EQ(r.valore->value(0).toString(), "Lcs_OLIOSF");
    EXPECT_DOUBLE_EQ(r.valore->value(1).toDouble(), 150);
    // 150 at 4 makes 600. The price of the load, 0.5, would have made 75, so oil is not valued
    // with it.
    EXPECT_DOUBLE_EQ(r.valore->value(2).toDouble(), 600); // standard cost 4
    // Rif_Doc is filled here, and the row describes itself by that document. The vessel and olive
    // tests that leave it empty expect the description of the lot instead.
    EXPECT_EQ(r.valore->value(3).toString(), "Rif.doc.di carico n. 12");
    EXPECT_EQ(r.valore->value(4).toString(), "000");
    EXPECT_EQ(r.valore->value(5).toInt(), 501);
    EXPECT_EQ(r.valore->value(6).toString(), "000123");
    EXPECT_EQ(r.valore->value(7).toString(), "12");
    EXPECT_TRUE(r.valore->value(8).isNull());
}

TEST_F(LottiMolitura_, MissingCounterRowIsCreatedAtZeroThenTakesOne) {
    // Precondition of the test: the counter must be absent, otherwise the 1 expected below would
    // not show that the row was created on demand.
    ASSERT_FALSE(contatore().isValid());
    LottoMolitura l = lotto(0, QStringLiteral("OLIOSF"), QStringLiteral("150"));
    ASSERT_EQ(inserisci(l), 0);
    EXPECT_EQ(contatore().toInt(), 1);
    LottoMolitura seconda = lotto(0, QStringLiteral("OLIOSF"), QStringLiteral("20"));
    ASSERT_EQ(inserisci(seconda), 0);
    EXPECT_EQ(contatore().toInt(), 2);
    // Both rows hang on the same conventional lot: the second call finds the head made by the
    // first and adds no other, while the counter still moves from 1 to 2.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_LOTTI").toInt(), 1);
}

TEST_F(LottiMolitura_, ArticleWithoutLotsWritesNothingAndLeavesTheCounter) {
    // Starting at 7 makes an unwanted step visible, since a number taken and thrown away would
    // leave 8.
    a.esegui("INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_LOTTI_RIG', 7)");
    // The NULL flag covers an article whose lot setting was never filled in. It has to count as
    // "no lots", and the call still returns 0 because having nothing to write is not a failure.
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, flg_gest_lotti) VALUES "
             "('SENZA', 'Senza lotti', NULL)");
    for (const QString& articolo : {QStringLiteral("SANSA"), QStringLiteral("SENZA")}) {
        LottoMolitura l = lotto(0, articolo, QStringLiteral("400"));
        EXPECT_EQ(inserisci(l), 0);
    }
    EXPECT_EQ(righeLotto(), 0);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_LOTTI").toInt(), 0);
    EXPECT_EQ(contatore().toInt(), 7);
}

TEST_F(LottiMolitura_, ExistingVesselLotIsReused) {
    a.esegui("INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto, prg_art) VALUES "
             "('OLIOSF', 'C01', 'Cisterna uno', 1)");
    LottoMolitura l = lotto(1, QStringLiteral("OLIOSF"), QStringLiteral("150"));
    // The code already has a head for this article, so the step must add a row under it and leave
    // the head alone. A second head would raise the count to 2.
    l.Cod_Lotto = QStringLiteral("C01");
    ASSERT_EQ(inserisci(l), 0);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_LOTTI").toInt(), 1);
    EXPECT_EQ(valore("SELECT des_lotto FROM MG_LOTTI_RIG WHERE cod_lotto = 'C01'").toString(),
              "Cisterna uno");
}

TEST_F(LottiMolitura_, NewVesselLotTakesTheSilosDescription) {
    LottoMolitura l = lotto(1, QStringLiteral("OLIOSF"), QStringLiteral("150"));
    // No head exists for C02, so the step creates one and composes its description from the vessel
    // code.
    l.Cod_Lotto = QStringLiteral("C02");
    ASSERT_EQ(inserisci(l), 0);
    EXPECT_EQ(valore("SELECT Des_Lotto FROM MG_LOTTI WHERE Cod_Lotto = 'C02'").toString(),
              "Lotto Da Silos C02");
}

TEST_F(LottiMolitura_, ConventionalCodeIsCutToThirtyCharacters) {
    // The prefix of 4 characters and the 29 of the article make 33, so the last three, "24X", fall
    // off to reach 30.
    const QString articolo = QStringLiteral("OLIOEXTRAVERGINEDIOLIVA_2024X"); // 29 characters
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, flg_gest_lotti, val_costo_std) "
             "VALUES (?, 'Olio', '1', 0)",
             {articolo});
    LottoMolitura l = lotto(-1, articolo, QStringLiteral("10"));
    ASSERT_EQ(inserisci(l), 0);
    EXPECT_EQ(l.Cod_Lotto, QStringLiteral("Lcs_OLIOEXTRAVERGINEDIOLIVA_20"));
    // Row and request must hold the same shortened code. A row with the full 33 characters would
    // no longer match its lot.
    EXPECT_EQ(valore("SELECT cod_lotto FROM MG_LOTTI_RIG").toString(), l.Cod_Lotto);
    EXPECT_EQ(valore("SELECT val_lotto FROM MG_LOTTI_RIG").toDouble(), 0); // no standard cost
}

TEST_F(LottiMolitura_, OliveUnloadTakesTheLotAndPriceOfTheLoad) {
    // The lot is set on the load and not on the request, whose Cod_Lotto stays empty. The code
    // found in l after the call can therefore come just from here.
    carico.Cod_Lotto = QStringLiteral("L500");
    a.esegui("INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto, prg_art) VALUES "
             "('OLIVE01', 'L500', 'Olive del 5 novembre', 1)");
    LottoMolitura l = lotto(2, QStringLiteral("OLIVE01"), QStringLiteral("1000"));
    l.N_mov = 503;
    ASSERT_EQ(inserisci(l), 0);
    EXPECT_EQ(l.Cod_Lotto, "L500");
    const auto r = a.azienda.primaRiga(
        "SELECT cod_lotto, qta_lotto, val_lotto, des_lotto, prg_movimento FROM MG_LOTTI_RIG");
    ASSERT_TRUE(r.valore);
    EXPECT_EQ(r.valore->value(0).toString(), "L500");
    EXPECT_DOUBLE_EQ(r.valore->value(1).toDouble(), 1000);
    // 1000 at the load's price of 0.5, not at a standard cost.
    EXPECT_DOUBLE_EQ(r.valore->value(2).toDouble(), 500);
    EXPECT_EQ(r.valore->value(3).toString(), "Olive del 5 novembre");
    EXPECT_EQ(r.valore->value(4).toInt(), 503);
}

TEST_F(LottiMolitura_, LoadWithoutLotGivesNoRowOnTheOliveUnload) {
    // Neither the load nor the request has a lot code here. The step treats this as nothing to do
    // and returns 0.
    LottoMolitura l = lotto(2, QStringLiteral("OLIVE01"), QStringLiteral("1000"));
    EXPECT_EQ(inserisci(l), 0);
    EXPECT_EQ(righeLotto(), 0);
    // The counter row is not even created, so no number may be taken before it is settled that a
    // lot row will be written.
    EXPECT_FALSE(contatore().isValid());
}

TEST_F(LottiMolitura_, RefusedLotRowFailsAndRollsBackWithItsReport) {
    a.esegui("INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_LOTTI_RIG', 3)");
    // The trigger refuses the insert of the row alone. Whatever the step had already written, such
    // as a lot head or a counter step, must then be undone by the transaction.
    a.esegui("CREATE TRIGGER rifiuta BEFORE INSERT ON MG_LOTTI_RIG BEGIN "
             "SELECT RAISE(ABORT, 'riga di lotto rifiutata'); END");
    {
        // This scope ends without a commit, so leaving it rolls everything back. The checks on
        // tables and messages stand after the closing brace because the report appears once the
        // transaction is over.
        Transazione corsa(a.azienda);
        LottoMolitura l = lotto(0, QStringLiteral("OLIOSF"), QStringLiteral("150"));
        EXPECT_EQ(inserisci(l), 1);
        EXPECT_TRUE(testi().isEmpty()); // nothing shown while the transaction is open
    }
    EXPECT_EQ(righeLotto(), 0);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_LOTTI").toInt(), 0);
    EXPECT_EQ(contatore().toInt(), 3);
    ASSERT_FALSE(testi().isEmpty());
    // The report names the operation that failed, which is what identifies the step among those of
    // a run.
    EXPECT_TRUE(testi().join(u'\n').contains("INSERT_MG_LOTTI_RIG"));
}

// The reader's Esito, what it read (or valore as passed) in valore.
qint16 leggiTesta(const ContestoHost& host, qint32 movimento, const ChiaveDocumentoMolitura& chiave,
                  QString& valore) {
    // The caller's text goes in as the starting value, so a search that finds nothing can hand it
    // back unchanged.
    const Lettura<QString> letta = Leggi_ID_MOVMAGT(host, movimento, chiave, valore);
    valore = letta.valore;
    return letta.esito;
}

class TesteMovimento_ : public FrantoioDiProva {
protected:
    // Matches the invoice written by fattura in year, group, warehouse and number. The series is
    // left empty, and that is a condition of its own, not a wildcard.
    ChiaveDocumentoMolitura chiave() {
        ChiaveDocumentoMolitura c;
        c.anno = 2024;
        c.gruppo = QStringLiteral("FAV");
        c.deposito = QStringLiteral("000");
        c.numero = QStringLiteral("1");
        return c;
    }
    // The series is a QVariant so that a test can store a real NULL, which an empty key series has
    // to match.
    void fattura(int prg, const QVariant& serie, const QString& cliente) {
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, sig_serie_doc, "
                 "ind_clifor_c, cod_clifor_c, cod_tipodoc, cod_attivita_cont, num_esercizio, "
                 "num_anno, cod_gruppo_tipodoc, cod_dep_mov) VALUES (?, '1', ?, 'C', ?, 'FT1', "
                 "'01', 2024, '2024', 'FAV', '000')",
                 {prg, serie, cliente});
    }
};

TEST_F(TesteMovimento_, ByNumberGivesDateYearFirstThenHour) {
    // With a movement number the reader joins date and hour: 2024-03-05 and 08:30 become
    // 2024030508:30. Year first makes such texts sort in time order.
    a.esegui("UPDATE MG_MOVMAGT SET dat_movimento = '2024-03-05', ora_movimento = '08:30' "
             "WHERE prg_movimento = 500");
    QString v;
    EXPECT_EQ(leggiTesta(host(), 500, {}, v), 0);
    EXPECT_EQ(v, "2024030508:30");
    QString invariato = QStringLiteral("prima");
    // Movement 999 does not exist: the result is 1 and the text given by the caller survives.
    EXPECT_EQ(leggiTesta(host(), 999, {}, invariato), 1);
    EXPECT_EQ(invariato, "prima");
}

TEST_F(TesteMovimento_, SeriesRuleOfTheDocumentKey) {
    fattura(600, QStringLiteral("A"), QStringLiteral("000200"));
    struct Caso {
        QString serie;
        qint16 esito;
    };
    // One invoice of series A is stored and three keys are tried. The empty series must miss it,
    // because it stands for a document without series rather than for whichever series is there.
    for (const Caso& c :
         {Caso{QString(), 1}, Caso{QStringLiteral("A"), 0}, Caso{QStringLiteral("B"), 1}}) {
        ChiaveDocumentoMolitura k = chiave();
        k.serie = c.serie;
        QString v;
        EXPECT_EQ(leggiTesta(host(), 0, k, v), c.esito) << c.serie.toStdString();
    }
}

TEST_F(TesteMovimento_, DocumentOfAnyCustomerCounts) {
    // The key names no customer, and the invoice belongs to 000200. Finding it shows that the
    // customer does not narrow the search.
    fattura(600, QVariant(), QStringLiteral("000200"));
    QString v;
    EXPECT_EQ(leggiTesta(host(), 0, chiave(), v), 0);
    EXPECT_EQ(v, "1");
}
