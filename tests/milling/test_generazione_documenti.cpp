/*
 * Generates mill documents on a test database and reads back the heads, rows, footers, due dates
 * and counters they leave. The fixture supplies the bench, the panel and an olive load stored as
 * movement 500, so the first new document becomes 501. Most tests adjust the options or tables,
 * call genera and follow the returned N_mov into the tables; Fine is 0 on success and 1 when the
 * document was stopped. The parameterized suite calls Genera_Movimenti inside a transaction of its
 * own, to see what happens before and after the rollback. Several tests refuse an insert or break
 * a read on purpose and then check that nothing remains.
 */
#include "GenerazioneDiProva.h"

#include <functional>

class DocumentiMolitura : public GenerazioneDiProva {};

TEST_F(DocumentiMolitura, OliveUnloadIsOneTraceableRowUnderTheNextMovement) {
    const EsitoDocumento e = genera(documento(2, QStringLiteral("T2"), QStringLiteral("OLIVE01"),
                                              QStringLiteral("1000"), QStringLiteral("12")));
    ASSERT_EQ(e.Fine, 0) << e.messaggio.toStdString();
    EXPECT_EQ(e.N_mov, 501);
    // The number is handed on padded to seven digits, which is also the limit tested by
    // MovementNumberBeyondSevenDigitsWritesNothing.
    EXPECT_EQ(generati, "0000501");
    const auto r =
        righe("SELECT cod_art, qta_merce, prz_merce, val_merce, ind_tiporiga, dat_campo_libero12, "
              "val_campo_libero10, dat_campo_libero13, val_campo_libero11, cod_utente_cre, "
              "cod_utente_mod, cod_dep_mov, des_articolo_riga, des_campo_libero6 FROM MG_MOVMAGR "
              "WHERE prg_movimento = 501");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value(0).toString(), "OLIVE01");
    EXPECT_DOUBLE_EQ(r[0].value(1).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(r[0].value(2).toDouble(), 0.5);
    // The value is quantity times price: 1000 at 0.5 gives 500.
    EXPECT_DOUBLE_EQ(r[0].value(3).toDouble(), 500);
    EXPECT_EQ(r[0].value(4).toString(), "A");
    EXPECT_EQ(Db::data(r[0].value(5)), QDate(2024, 11, 5));
    EXPECT_DOUBLE_EQ(r[0].value(6).toDouble(), 8.30);
    EXPECT_EQ(Db::data(r[0].value(7)), QDate(2024, 11, 5));
    EXPECT_DOUBLE_EQ(r[0].value(8).toDouble(), 10.00);
    EXPECT_TRUE(r[0].value(9).isNull());
    EXPECT_TRUE(r[0].value(10).isNull());
    EXPECT_EQ(r[0].value(11).toString(), "000");
    EXPECT_EQ(r[0].value(12).toString(), "OLIVE DA OLIO");
    EXPECT_TRUE(r[0].value(13).isNull());
    // The load row was completed from its head; the counters took the numbers.
    EXPECT_EQ(Db::data(valore("SELECT dat_campo_libero12 FROM MG_MOVMAGR WHERE prg_movimento "
                              "= 500")),
              QDate(2024, 11, 5));
    EXPECT_EQ(valore("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'").toInt(),
              501);
    // The series counter, kept by document group, year and depot, takes the document's own number
    // 12, while CO_PROGNUM above takes the movement number 501.
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE cod_gruppo_tipodoc = "
                     "'MOV' AND num_anno = '2024' AND cod_dep = '000'")
                  .toInt(),
              12);
    // An olive unload has no accounting footer, unlike the processing document of the next test.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM VN_DOCUMENTO").toInt(), 0);
}

TEST_F(DocumentiMolitura, ProcessingDocumentWithChargeAndItsAccountingRows) {
    DocumentoMolitura d = lavorazione();
    // The number is drawn from the counter of the group: none has been used yet, so the document
    // gets 1 and the BLV counter ends at 1.
    d.numeroProposto = true;
    const EsitoDocumento e = genera(d);
    ASSERT_EQ(e.Fine, 0) << e.messaggio.toStdString();
    EXPECT_EQ(e.Num_Doc, "1");
    const auto carica = righe("SELECT cod_art, qta_merce, prz_merce, val_merce, cod_iva, "
                              "cod_cpartita, num_colli, flg_prezzo_con_iva FROM MG_MOVMAGR "
                              "WHERE prg_movimento = ? AND prg_movimento_riga = 1",
                              {e.N_mov});
    ASSERT_EQ(carica.size(), 1);
    EXPECT_EQ(carica[0].value(0).toString(), "MOLIT");
    EXPECT_DOUBLE_EQ(carica[0].value(1).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(carica[0].value(2).toDouble(), 0.15);
    // The figures of this test follow from one another: 1000 kg at 0.15 make 150, the tax at 22
    // percent is 33, and the single due date asks for 150 + 33 = 183.
    EXPECT_DOUBLE_EQ(carica[0].value(3).toDouble(), 150);
    EXPECT_EQ(carica[0].value(4).toString(), "22");
    EXPECT_EQ(carica[0].value(5).toString(), "R01");
    EXPECT_EQ(carica[0].value(6).toInt(), 1);
    EXPECT_EQ(carica[0].value(7).toInt(), 0);
    // Texts are compared exactly, including the double space after Reso and the leading space of
    // the last row, which continues the one before it.
    EXPECT_EQ(descrizioni(e.N_mov),
              (QStringList{"MOLITURA", "-Molito KG 1000 di OLIVE DA OLIO",
                           "-Reso  al Committente KG 150", " di OLIO EXTRA VERGINE"}));

    EXPECT_EQ(
        valore("SELECT COUNT(*) FROM VN_DOCUMENTO WHERE prg_movimento = ?", {e.N_mov}).toInt(), 1);
    const auto ricavi = righe("SELECT cod_cpartita, cod_iva, val_cpartita FROM "
                              "VN_DOCUMENTO_CONTR WHERE prg_movimento = ? ORDER BY "
                              "prg_riga_contr",
                              {e.N_mov});
    ASSERT_EQ(ricavi.size(), 2);
    EXPECT_EQ(ricavi[0].value(0).toString(), "R01");
    EXPECT_EQ(ricavi[0].value(1).toString(), "22");
    EXPECT_DOUBLE_EQ(ricavi[0].value(2).toDouble(), 150);
    EXPECT_EQ(ricavi[1].value(0).toString(), "D01");
    // The second accounting row carries the tax amount itself, so it has no tax code; the first
    // carries the revenue and the code it was taxed with.
    EXPECT_TRUE(ricavi[1].value(1).isNull());
    EXPECT_DOUBLE_EQ(ricavi[1].value(2).toDouble(), 33);
    const auto iva = righe("SELECT val_tot_imp, val_tot_iva FROM VN_DOCUMENTO_IVA WHERE "
                           "prg_movimento = ?",
                           {e.N_mov});
    ASSERT_EQ(iva.size(), 1);
    EXPECT_DOUBLE_EQ(iva[0].value(0).toDouble(), 150);
    EXPECT_DOUBLE_EQ(iva[0].value(1).toDouble(), 33);
    const auto scadenze = righe("SELECT cod_tipo_pag, val_scadenza FROM VN_DOCUMENTO_SCAD "
                                "WHERE prg_movimento = ?",
                                {e.N_mov});
    ASSERT_EQ(scadenze.size(), 1);
    EXPECT_EQ(scadenze[0].value(0).toString(), "RD");
    EXPECT_DOUBLE_EQ(scadenze[0].value(1).toDouble(), 183);
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE cod_gruppo_tipodoc = "
                     "'BLV'")
                  .toInt(),
              1);
}

TEST_F(DocumentiMolitura, ChargeSplitsByWeightBandOnlyInDeferredInvoicing) {
    a.esegui("INSERT INTO PZ_LISTINI (cod_listino, des_listino, flg_iva_compresa) VALUES "
             "('L02', 'Fascia 1', 0), ('L03', 'Fascia 2', 0)");
    a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, "
             "Prz_Listino) VALUES ('MOLIT', 'L02', '000', 1, 0.20), ('MOLIT', 'L03', '000', 1, "
             "0.15)");
    // The first band ends at 100 kg and is priced from list L02 at 0.20; the weight above it is
    // priced from L03 at 0.15. The last two bands are left empty.
    banco.stato.Scaglioni_Kg[0] = QStringLiteral("100");
    banco.stato.Scaglioni_Listino = {QStringLiteral("L02"), QStringLiteral("L03"), QString(),
                                     QString()};
    banco.stato.Flg_Prz_Scaglionati = 1;
    banco.pannello.Molitura[36].testo = QStringLiteral("0,18");
    struct Caso {
        qint16 variante;
        QString kg;
        QList<std::pair<double, double>> righe; // quantity, price
    };
    // The limit belongs to the first band: exactly 100 kg is not split and keeps the panel's 0.18.
    // One kilo more gives 100 at 0.20 and 1 at 0.15, so the charge is 20.15. With variant 0 the
    // bands are ignored even though the flag is on, and all 101 kg go at 0.18.
    const QList<Caso> casi{
        {1, QStringLiteral("100"), {{100, 0.18}}}, // the panel's price
        {1, QStringLiteral("101"), {{100, 0.20}, {1, 0.15}}},
        {0, QStringLiteral("101"), {{101, 0.18}}},
    };
    for (const Caso& c : casi) {
        banco.finestra.variante = c.variante;
        DocumentoMolitura d = lavorazione();
        d.Qta_R = c.kg;
        const EsitoDocumento e = genera(d);
        ASSERT_EQ(e.Fine, 0) << e.messaggio.toStdString();
        // The cases share one database and their documents pile up, so the rows are picked by the
        // movement just returned and put in row order to match the expected list.
        const auto scritte = righe("SELECT qta_merce, prz_merce FROM MG_MOVMAGR WHERE "
                                   "prg_movimento = ? AND cod_art = 'MOLIT' ORDER BY "
                                   "prg_movimento_riga",
                                   {e.N_mov});
        ASSERT_EQ(scritte.size(), c.righe.size()) << c.kg.toStdString();
        for (int i = 0; i < scritte.size(); ++i) {
            EXPECT_DOUBLE_EQ(scritte[i].value(0).toDouble(), c.righe[i].first);
            EXPECT_DOUBLE_EQ(scritte[i].value(1).toDouble(), c.righe[i].second);
        }
    }
    // The band prices go into the rows alone; the price typed on the panel must survive for the
    // next document.
    EXPECT_EQ(banco.pannello.Molitura[36].testo, "0,18");
}

TEST_F(DocumentiMolitura, FooterAndRegisterCounterByDocumentGroup) {
    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, cod_gruppo_tipodoc) VALUES "
             "('SC1', 'Scontrino', 'SCV'), ('BA1', 'DDT acquisto', 'BLA')");
    // Both registers start at 0, so a 4 found later can only come from a document of this test.
    // The register without series serves the receipt, the one with series A the invoice.
    a.esegui("INSERT INTO CO_PROGRESSIVI_REG (prg_prog_reg, num_reg_iva, Cod_Reg_Iva, num_anno, "
             "sig_serie_doc, num_ult_doc) VALUES (1, 1, 'C', '2024', NULL, 0), "
             "(2, 1, 'V', '2024', 'A', 0)");
    // One document type with the outcome expected for its group; piede tells whether a
    // VN_DOCUMENTO row must exist.
    struct Caso {
        QString tipo;
        QString serie;
        bool piede;
        QString registro; // the register whose counter takes the number, "" none
    };
    const QList<Caso> casi{{QStringLiteral("SC1"), QString(), false, QStringLiteral("C")},
                           {QStringLiteral("BA1"), QString(), false, QString()},
                           {QStringLiteral("FT1"), QStringLiteral("A"), true, QStringLiteral("V")}};
    for (const Caso& c : casi) {
        DocumentoMolitura d = lavorazione();
        d.Cod_Doc = c.tipo;
        d.A_Doc = c.serie;
        // The same number for the three types, so that the counters that moved show 4 and the
        // others can be told by their missing row or unchanged value.
        d.N_doc = QStringLiteral("4");
        const EsitoDocumento e = genera(d);
        ASSERT_EQ(e.Fine, 0) << c.tipo.toStdString();
        EXPECT_EQ(
            valore("SELECT COUNT(*) FROM VN_DOCUMENTO WHERE prg_movimento = ?", {e.N_mov}).toInt(),
            c.piede ? 1 : 0)
            << c.tipo.toStdString();
    }
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_REG WHERE Cod_Reg_Iva = 'C'").toInt(),
              4);
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_REG WHERE Cod_Reg_Iva = 'V'").toInt(),
              4);
    // Receipts and invoices are numbered in the tax registers and must leave no row here; the
    // purchase note is the opposite case and is counted here under BLA.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC WHERE cod_gruppo_tipodoc IN "
                     "('SCV', 'FAV')")
                  .toInt(),
              0);
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE cod_gruppo_tipodoc = "
                     "'BLA'")
                  .toInt(),
              4);
}

TEST_F(DocumentiMolitura, JoinedNumbersOfSeveralLoadsTouchNoSeriesCounter) {
    // The number 15/12 stands for two loads joined together and is no single value to store as the
    // last one used. The same document numbered 12 does move the counter, in the first test of the
    // suite.
    const EsitoDocumento e = genera(documento(2, QStringLiteral("T2"), QStringLiteral("OLIVE01"),
                                              QStringLiteral("1000"), QStringLiteral("15/12")));
    ASSERT_EQ(e.Fine, 0);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC").toInt(), 0);
}

TEST_F(DocumentiMolitura, DeferredInvoiceListsTheSelectedLoadsTopToBottom) {
    banco.finestra.variante = 1;
    CaricoOlive primo;
    primo.dataMovimento = QDate(2024, 11, 6);
    primo.numeroDocumento = QStringLiteral("20");
    primo.tipoDocumento = QStringLiteral("T1");
    primo.codiceParte = QStringLiteral("000200");
    primo.qtaMerce = 1000;
    primo.movimento = 600;
    primo.riga = 1;
    primo.articolo = QStringLiteral("OLIVE01");
    // Copied from the first load, so what differs is the date, number, series and weight. Movement
    // and row stay equal, which does no harm here because the marks decide what is listed.
    CaricoOlive secondo = primo;
    secondo.dataMovimento = QDate(2024, 11, 7);
    secondo.numeroDocumento = QStringLiteral("21");
    secondo.serieDocumento = QStringLiteral("B");
    secondo.qtaMerce = 500;
    CaricoOlive escluso = primo;
    escluso.numeroDocumento = QStringLiteral("22");
    for (const CaricoOlive& c : {primo, secondo, escluso})
        banco.righe << Molitura::Prepara_Riga(c, a.dialoghi);
    // The third load is left unmarked and must not appear: its number 22 is in none of the
    // expected texts.
    banco.righe[0].segna(true);
    banco.righe[1].segna(true);
    const EsitoDocumento e = genera(lavorazione());
    ASSERT_EQ(e.Fine, 0);
    const QStringList testi = descrizioni(e.N_mov);
    ASSERT_EQ(testi.size(), 3);
    // The weight is right-aligned in eight characters, so 500,00 gets two spaces more than
    // 1.000,00 does. The series is added after a slash only where there is one, as in 21/B.
    EXPECT_EQ(testi[1], "Conf. n. 20 del 06/11/2024.Olive Kg 1.000,00");
    EXPECT_EQ(testi[2], "Conf. n. 21/B del 07/11/2024.Olive Kg   500,00");
}

TEST_F(DocumentiMolitura, RefusedRowRollsTheDocumentBackWithItsMessages) {
    // The trigger refuses description rows and nothing else, so the head is accepted and the
    // failure comes with the document already partly written. That makes the empty tables below
    // proof of a rollback rather than of an early exit.
    a.esegui("CREATE TRIGGER rifiuta BEFORE INSERT ON MG_MOVMAGR WHEN NEW.ind_tiporiga = 'D' "
             "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END");
    const EsitoDocumento e = genera(lavorazione());
    EXPECT_EQ(e.Fine, 1);
    EXPECT_EQ(e.messaggio, "Il documento relativo all'artico MOLIT non è stato elaborato");
    EXPECT_TRUE(generati.isEmpty());
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento > 500").toInt(), 0);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento > 500").toInt(), 0);
    // These tables are empty before the document, so a plain count is enough to show that footer,
    // tax, due dates and counters were undone with the rows.
    for (const char* tabella : {"VN_DOCUMENTO", "VN_DOCUMENTO_CONTR", "VN_DOCUMENTO_IVA",
                                "VN_DOCUMENTO_SCAD", "CO_PROGNUM", "CO_PROGRESSIVI_DOC"})
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabella)).toInt(), 0)
            << tabella;
    // The date that a successful document fills in on the load's row is undone too, so the load is
    // as it was before.
    EXPECT_TRUE(
        valore("SELECT dat_campo_libero12 FROM MG_MOVMAGR WHERE prg_movimento = 500").isNull());
    EXPECT_TRUE(testi().join(u'\n').contains("INSERT_MG_MOVMAGR"));
}

TEST_F(DocumentiMolitura, MovementNumberBeyondSevenDigitsWritesNothing) {
    // Takes the highest seven-digit number, so the next movement would be 10000000, which has
    // eight digits.
    testata(9999999, "2024-11-05", "99");
    const EsitoDocumento e = genera(documento(2, QStringLiteral("T2"), QStringLiteral("OLIVE01"),
                                              QStringLiteral("1000"), QStringLiteral("12")));
    EXPECT_EQ(e.Fine, 1);
    EXPECT_EQ(e.messaggio, kMessaggioMovimentoMassimo);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento > 9999999").toInt(), 0);
    EXPECT_TRUE(generati.isEmpty());
}

TEST_F(DocumentiMolitura, SelectedLoadsAreReadInTheOrderAskedWithTheirLot) {
    testata(510, "2024-11-06", "15");
    riga(510, 1, "OLIVE01", 500);
    a.esegui("INSERT INTO MG_LOTTI_RIG (guid_lotto, cod_lotto, cod_art, prg_movimento, "
             "prg_movimento_riga, qta_lotto, val_lotto) VALUES ('{g}', 'L510', 'OLIVE01', 510, "
             "1, 500, 250)");
    // Rows come back in the order of the request, not by number: 510 before 500. Movement 777 does
    // not exist and is left out without making the whole read fail, hence two results for three
    // keys.
    const auto letti = Leggi_Carichi_Molitura(host(), {{510, 1}, {777, 1}, {500, 1}});
    ASSERT_TRUE(letti.trovato());
    ASSERT_EQ(letti.valore.size(), 2);
    EXPECT_EQ(letti.valore[0].Prg_Movimento, 510);
    EXPECT_EQ(letti.valore[0].Cod_Lotto, "L510");
    EXPECT_EQ(letti.valore[0].Tipo_Doc, "T1");
    EXPECT_EQ(letti.valore[0].Prz_Merce, "0.5");
    EXPECT_EQ(letti.valore[1].Prg_Movimento, 500);
    // A load without a row in MG_LOTTI_RIG is still returned, with an empty lot. Its load date is
    // invalid because no document has completed load 500 yet.
    EXPECT_TRUE(letti.valore[1].Cod_Lotto.isEmpty());
    EXPECT_FALSE(letti.valore[1].datCarico.isValid());
}

TEST_F(DocumentiMolitura, OptionalDescriptionRowsFollowTheOptionsAndTheOilOrigin) {
    // Gives the oil's origin a processing kind and the organic flag; both end up in the same
    // description row, the organic wording after the kind.
    a.esegui("UPDATE XX_TAB_ORIGINE SET Tp_Lav = '3', Fl_Bio = '1' WHERE Cod_Ori = 'IT01'");
    banco.stato.Flg_Stampa_Tp_Lav = 1;
    banco.stato.Flg_Stampa_Dt_Lav = 1;
    banco.stato.Flg_Stampa_Acidita = 1;
    banco.stato.Flg_Stampa_Resa = 1;
    banco.stato.Flg_Stampa_Temperature = 1; // no reading: no temperature row
    banco.pannello.Resa = QStringLiteral("15");
    // Without this charge the document has neither the MOLITURA row nor, as the last check shows,
    // any accounting row; the descriptions are written all the same.
    banco.pannello.Genera_Mov[PannelloMolitura::kAddebitoMolitura].spuntata = false;
    const EsitoDocumento e = genera(lavorazione());
    ASSERT_EQ(e.Fine, 0);
    EXPECT_EQ(descrizioni(e.N_mov),
              (QStringList{"-Molito KG 1000 di OLIVE DA OLIO", "-Reso  al Committente KG 150",
                           " di OLIO EXTRA VERGINE", "-Resa di produzione:15 %",
                           "-Tipo Lavorazione:Prima Spr.a freddo e Estratto a freddo. Olio "
                           "Biologico/in Conversione",
                           "-Tipo Lavorazione:Data e Ora di Molitura: 05/11/2024 , 10:00",
                           "-Percentuale di acido oleico: 0,3 %"}));
    EXPECT_EQ(valore("SELECT COUNT(*) FROM VN_DOCUMENTO_CONTR").toInt(), 0);
}

TEST_F(DocumentiMolitura, OriginWithoutProcessingKindOrOrganicFlagGivesNoKindRow) {
    // The option alone is not enough: the origin here has no kind and no organic flag, so there is
    // nothing to print. The previous test sets both.
    banco.stato.Flg_Stampa_Tp_Lav = 1;
    // The oil amounts to 150 kg; keeping 150 leaves 0 to return, and both rows about the returned
    // oil disappear.
    banco.pannello.Molitura[9].testo = QStringLiteral("150"); // all the oil kept: no oil returned
    const EsitoDocumento e = genera(lavorazione());
    ASSERT_EQ(e.Fine, 0);
    EXPECT_EQ(descrizioni(e.N_mov), (QStringList{"MOLITURA", "-Molito KG 1000 di OLIVE DA OLIO"}));
}

// A read of the processing document's rows that fails: its failure waits for the rollback and
// is shown once; the transaction no longer commits and nothing of the document stays.
struct CasoLetturaRighe {
    // Used as the suffix of the test's name, so it has to be unique among the cases and made of
    // plain letters and digits.
    const char* nome;
    const char* tabella; // renamed before the document
    // Runs before the table is renamed and switches on the options that make the document reach
    // the read in question.
    std::function<void(BancoMolitura&, DocumentoMolitura&)> prepara;
    qint16 fine;         // what the document gives back
    // One entry for each message expected, so a routine that fails twice is listed twice, as in
    // the origin case, where kind and organic flag are read separately.
    QStringList routine; // whose failures are shown, in order
};

class LettureRighe : public GenerazioneDiProva,
                     public testing::WithParamInterface<CasoLetturaRighe> {};

const CasoLetturaRighe kLettureRighe[] = {
    // the first band's price: the document stops before its charge rows
    {"BandPrice",
     "PZ_PREZZIBASE",
     [](BancoMolitura& b, DocumentoMolitura& d) {
         b.finestra.variante = 1;
         b.stato.Flg_Prz_Scaglionati = 1;
         b.stato.Scaglioni_Kg[0] = QStringLiteral("100");
         b.stato.Scaglioni_Listino = {QStringLiteral("L02"), QStringLiteral("L03"), QString(),
                                      QString()};
         // Must exceed the first band's 100 kg. At 100 the panel's price would be used, the price
         // table would not be read and the case would test nothing.
         d.Qta_R = QStringLiteral("101");
     },
     1,
     {QStringLiteral("Leggi_PZ_PREZZIBASE")}},
    // the processing kind and the organic flag: the document goes on without its kind row
    {"OilOrigin",
     "XX_TAB_ORIGINE",
     [](BancoMolitura& b, DocumentoMolitura&) { b.stato.Flg_Stampa_Tp_Lav = 1; },
     0,
     {QStringLiteral("Leggi_XX_TAB_ORIGINE"), QStringLiteral("Leggi_XX_TAB_ORIGINE")}},
};

TEST_P(LettureRighe, FailureShownOnceAfterTheRollback) {
    const CasoLetturaRighe& caso = GetParam();
    DocumentoMolitura d = lavorazione();
    caso.prepara(banco, d);
    // Renaming makes every later query on the old name fail, while the rest of the database keeps
    // working.
    a.esegui(QStringLiteral("ALTER TABLE %1 RENAME TO %1_ALTRA").arg(caso.tabella));
    {
        // The inner block sets the moment of the rollback: when corsa goes out of scope without a
        // successful confirmation, the document is undone and the messages held back until then
        // are shown.
        Transazione corsa(a.azienda);
        ASSERT_TRUE(corsa.ok());
        CacheLetture cache(host());
        const EsitoDocumento e = Genera_Movimenti(host(), cache, banco, carico, d, generati);
        EXPECT_EQ(e.Fine, caso.fine);
        // While the transaction is open, no dialog may appear; the failure is merely kept for
        // later.
        EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
        // In the origin case the document reports success, yet the failed read has already spoiled
        // the transaction, so confirming it must not succeed. In the price case Fine is 1 and no
        // confirmation is tried.
        if (e.Fine == 0) {
            EXPECT_FALSE(corsa.conferma().ok());
        }
    }
    const auto& voci = a.dialoghi.voci();
    ASSERT_EQ(voci.size(), caso.routine.size()) << testi().join(" / ").toStdString();
    for (qsizetype i = 0; i < voci.size(); ++i) {
        // Only the beginning is compared, because what follows the colon is the text of the error
        // itself.
        EXPECT_TRUE(voci[i].testo.startsWith(
            QStringLiteral("Si è verificato il seguente errore nella Sub %1 :")
                .arg(caso.routine[i])))
            << voci[i].testo.toStdString();
        EXPECT_EQ(voci[i].icona, Dialoghi::Icona::Critico);
    }
    for (const char* tabella : {"MG_MOVMAGT", "MG_MOVMAGR"})
        EXPECT_EQ(
            valore(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE prg_movimento > 500").arg(tabella))
                .toInt(),
            0)
            << tabella;
    EXPECT_EQ(valore("SELECT COUNT(*) FROM VN_DOCUMENTO").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Casi, LettureRighe, testing::ValuesIn(kLettureRighe),
                         [](const testing::TestParamInfo<CasoLetturaRighe>& info) {
                             return std::string(info.param.nome);
                         });

TEST_F(DocumentiMolitura, RefusedHeadWritesNothingOfTheDocument) {
    // Here the very first insert of the document is refused, whereas
    // RefusedRowRollsTheDocumentBackWithItsMessages fails further on. The caller gets the same
    // kind of message, naming the article, and the movement counter stays without a row.
    a.esegui("CREATE TRIGGER rifiuta BEFORE INSERT ON MG_MOVMAGT BEGIN "
             "SELECT RAISE(ABORT, 'testata rifiutata'); END");
    const EsitoDocumento e = genera(documento(3, QStringLiteral("CSM"), QStringLiteral("SANSA"),
                                              QStringLiteral("400"), QStringLiteral("12")));
    EXPECT_EQ(e.Fine, 1);
    EXPECT_EQ(e.messaggio, "Il documento relativo all'artico SANSA non è stato elaborato");
    EXPECT_TRUE(generati.isEmpty());
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento > 500").toInt(), 0);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM CO_PROGNUM").toInt(), 0);
    EXPECT_TRUE(testi().join(u'\n').contains("INSERT_MG_MOVMAGT"));
}

TEST_F(DocumentiMolitura, JoinedNumberOfAnInvoiceStillSetsItsRegisterCounter) {
    // The register starts at 3, so that the step to 7 is visible.
    a.esegui("INSERT INTO CO_PROGRESSIVI_REG (prg_prog_reg, num_reg_iva, Cod_Reg_Iva, num_anno, "
             "sig_serie_doc, num_ult_doc) VALUES (1, 1, 'V', '2024', 'A', 3)");
    DocumentoMolitura d = lavorazione();
    d.Cod_Doc = QStringLiteral("FT1");
    d.A_Doc = QStringLiteral("A");
    // For a register the part before the slash is what counts: 7/5 sets the counter to 7. The
    // series counters stay untouched, as they do for the joined number 15/12.
    d.N_doc = QStringLiteral("7/5");
    ASSERT_EQ(genera(d).Fine, 0);
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_REG").toInt(), 7);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC").toInt(), 0);
}
