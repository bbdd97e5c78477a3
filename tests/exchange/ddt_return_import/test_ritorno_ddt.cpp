/*
 * Posts returned DDT into a test company database and reads back what was written. A test builds
 * orders with ordine and rigaOrdine, writes a header and a row file, runs elabora or
 * elaboraStandard, then checks the host tables and the messages collected by a.dialoghi. Orders,
 * movements, lots, counters and the parameters p are shared state within a test, so those that
 * loop over cases reset what an earlier case left. The last test lets two worker processes post at
 * once from the same files.
 */
#include "AmbienteRitornoDdt.h"
#include "exchange/ddt_return_import/ScrittureRitornoDdt.h"
#include "support/SqlServerDiProva.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class RitornoDdtTest : public ::testing::Test, public AmbienteRitornoDdt {
protected:
    // Clears what a posting writes about the movement, so that the same DDT can be posted again;
    // otherwise it would be refused as already present. Orders, lots and counters are not touched:
    // a test that depends on them must reset them itself.
    void svuotaPosting() {
        for (const char* tabella : {"MG_MOVMAGT", "MG_MOVMAGR", "VN_DOCUMENTO", "OR_EVASIONI"})
            esegui(QStringLiteral("DELETE FROM ") + tabella);
    }
};

const QString kElaborato = QStringLiteral("Il documento scelto è stato regolarmente elaborato");

TEST_F(RitornoDdtTest, APartDeliveryPostsTheMovementAndLeavesTheOrderRowOpen) {
    // The apostrophe in the note and the customer's number without a date are there for the checks
    // on the movement below.
    ordine(50, "1234", "B", "2011-03-10",
           {{"des_note", "Consegna all'ingresso"}, {"des_num_esterno", "R45"}});
    // The missing creating user of the order row is followed further down: it reads as an empty
    // text on the movement row and as null in OR_EVASIONI.
    rigaOrdine(50, 1, "OEV075", 10, {{"cod_utente_cre", QVariant()}});
    bool segnata = false;
    const QString file = scriviRitorno({testataStandard()}, {rigaStandard("1", "OEV075", "4")});
    ASSERT_TRUE(elabora(file, Prepara_Riga(testataStandard()), &segnata))
        << a.dialoghi.testi().join(" / ").toStdString();
    // The flag tells the caller that the line of the list may be marked as processed; a refused
    // DDT leaves it false.
    EXPECT_TRUE(segnata);
    EXPECT_EQ(a.dialoghi.testi(), QStringList{kElaborato});

    const auto testata = a.azienda.primaRiga("SELECT * FROM MG_MOVMAGT");
    ASSERT_TRUE(testata.valore);
    const QSqlRecord& t = *testata.valore;
    // The movement after the greatest of the host (none yet).
    EXPECT_EQ(t.value("prg_movimento").toInt(), 1);
    EXPECT_EQ(t.value("des_num_doc").toString(), "1234");
    EXPECT_EQ(t.value("num_protocollo").toInt(), 1234);
    EXPECT_EQ(t.value("ora_movimento").toString(), "08:00");
    EXPECT_EQ(t.value("cod_stato_doc").toString(), "D2");
    EXPECT_EQ(t.value("cod_flusso_stato").toString(), "DV2");
    EXPECT_TRUE(t.value("sig_serie_doc").isNull());
    // The apostrophe of the order's note arrives as a blank.
    EXPECT_EQ(t.value("des_note").toString(), "Consegna all ingresso");
    EXPECT_EQ(t.value("cod_utente_cre").toString(), "ANNA");
    EXPECT_EQ(t.value("cod_caumag").toString(), "VEN");
    EXPECT_EQ(t.value("cod_gruppo_tipodoc").toString(), "BLV");
    EXPECT_TRUE(t.value("dat_utente_cre").toString().startsWith("2011-03-15"));
    EXPECT_TRUE(t.value("cod_agente").isNull());

    // The movement has one row more than the DDT: row 1 is a description naming the order, and the
    // article comes after it as row 2.
    const auto righe = a.azienda.righe("SELECT * FROM MG_MOVMAGR ORDER BY num_riga");
    ASSERT_EQ(righe.valore.size(), 2);
    const QSqlRecord& d = righe.valore.at(0);
    EXPECT_EQ(d.value("ind_tiporiga").toString(), "D");
    // The order has a number of the customer but no date for it, so the place after the last "del"
    // stays empty.
    EXPECT_EQ(d.value("des_articolo_riga").toString(),
              "Da Impegno n. 1234 del 10/03/2011 - (Vs.riferimento R45 del )");
    EXPECT_TRUE(d.value("cod_art").isNull());
    const QSqlRecord& r = righe.valore.at(1);
    EXPECT_EQ(r.value("num_riga").toInt(), 2);
    EXPECT_DOUBLE_EQ(r.value("qta_merce").toDouble(), 4);
    // The net price works out at 1.8 a piece, so 4 pieces are worth 7.2.
    for (const char* c : {"val_merce", "val_merce_doc", "val_importo_doc"})
        EXPECT_DOUBLE_EQ(r.value(c).toDouble(), 7.2) << c;
    EXPECT_DOUBLE_EQ(r.value("val_imp_provv").toDouble(), 0);
    EXPECT_EQ(r.value("prg_promozione").toInt(), -1);
    EXPECT_EQ(r.value("cod_utente_cre").toString(), "");

    const auto o = a.azienda.primaRiga("SELECT * FROM OR_ORDINIR");
    // The order row is split between what is left and what was delivered: 6 pieces for 10.8 remain
    // and 4 pieces for 7.2 are delivered, together the 10 pieces and 18 of the start. State "P"
    // marks the part delivery and is carried up to the order head.
    const QSqlRecord& orr = *o.valore;
    EXPECT_EQ(orr.value("ind_stato_riga").toString(), "P");
    EXPECT_DOUBLE_EQ(orr.value("Qta_Merce").toDouble(), 6);
    for (const char* c : {"Val_Merce", "val_merce_doc", "val_importo_doc"})
        EXPECT_DOUBLE_EQ(orr.value(c).toDouble(), 10.8) << c;
    EXPECT_DOUBLE_EQ(orr.value("Qta_evasa").toDouble(), 4);
    EXPECT_DOUBLE_EQ(orr.value("val_evaso").toDouble(), 7.2);
    EXPECT_DOUBLE_EQ(orr.value("val_evaso_doc").toDouble(), 7.2);
    EXPECT_DOUBLE_EQ(orr.value("Qta_Merce_Delta").toDouble(), 4);
    EXPECT_EQ(orr.value("cod_cauord_delta").toString(), "33");
    EXPECT_EQ(valore("SELECT ind_stato_evas FROM OR_ORDINIT").toString(), "P");

    const auto ev = a.azienda.primaRiga("SELECT * FROM OR_EVASIONI");
    ASSERT_TRUE(ev.valore);
    const QSqlRecord& e = *ev.valore;
    // The identifier is a GUID in braces, 36 characters of capital hexadecimal digits and hyphens.
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F-]{36}\\}$")
                    .match(e.value("guid_ordinir_evas").toString())
                    .hasMatch());
    EXPECT_EQ(e.value("ind_tipo_gruppo").toString(), "D");
    EXPECT_EQ(e.value("flg_evadi").toInt(), 1);
    EXPECT_EQ(e.value("prg_movimento").toInt(), 1);
    // Points to the article row of the movement, which is row 2 because the description takes row
    // 1.
    EXPECT_EQ(e.value("prg_movimento_riga").toInt(), 2);
    // The fulfilment is not dated with the DDT's own date, 15 March, which the movement carries.
    EXPECT_TRUE(e.value("dat_evasione").toString().startsWith("2011-03-20"));
    EXPECT_TRUE(e.value("cod_utente_cre").isNull());
    EXPECT_EQ(e.value("cod_utente_mod").toString(), "SARA");

    const auto doc = a.azienda.primaRiga("SELECT * FROM VN_DOCUMENTO");
    ASSERT_TRUE(doc.valore);
    EXPECT_EQ(doc.valore->value("des_cau_trasp_lib").toString(), "C/vendita");
    EXPECT_EQ(doc.valore->value("cod_pag").toString(), "01");
    EXPECT_TRUE(doc.valore->value("cod_banca").isNull());
    EXPECT_TRUE(doc.valore->value("cod_agenzia_azi").isNull());
    EXPECT_EQ(doc.valore->value("flg_riep_bolle").toInt(), 1);
    // The document is written with its totals at zero; the amounts are on the movement rows.
    for (const char* c : {"val_tot_doc", "val_lordo_merce", "val_spese_tra", "val_tot_imp"})
        EXPECT_DOUBLE_EQ(doc.valore->value(c).toDouble(), 0) << c;

    // The counter stood at 700 before the posting, the value read back when a posting fails. It
    // now holds 1, so the movement number comes from the table and the counter follows it.
    EXPECT_EQ(valore("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'").toInt(),
              1);
    // The last document number rises from 1000 to the number of the DDT.
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC").toInt(), 1234);
}

TEST_F(RitornoDdtTest, TheDescriptionRowNamesTheOrderAndTheCustomersReference) {
    // Three orders for the three shapes of the text: reference with series and date, reference
    // without series (no slash), and no reference at all, where the whole bracket is left out.
    ordine(123, "123", "", "2004-03-15",
           {{"des_num_esterno", "R45"},
            {"sig_serie_esterno", "B"},
            {"dat_doc_esterno", "2004-03-10"}});
    ordine(124, "124", "", "2004-03-15",
           {{"des_num_esterno", "R45"}, {"dat_doc_esterno", "2004-03-10"}});
    ordine(125, "125", "", "2004-03-15");
    // The order by id ties the positions 0, 1 and 2 below to orders 123, 124 and 125.
    const auto testate = a.azienda.righe("SELECT * FROM OR_ORDINIT ORDER BY prg_ordine");
    ASSERT_EQ(testate.valore.size(), 3);
    EXPECT_EQ(RitornoDdt::descrizioneDaImpegno(testate.valore.at(0)),
              "Da Impegno n. 123 del 15/03/2004 - (Vs.riferimento R45/B del 10/03/2004)");
    EXPECT_EQ(RitornoDdt::descrizioneDaImpegno(testate.valore.at(1)),
              "Da Impegno n. 124 del 15/03/2004 - (Vs.riferimento R45 del 10/03/2004)");
    EXPECT_EQ(RitornoDdt::descrizioneDaImpegno(testate.valore.at(2)),
              "Da Impegno n. 125 del 15/03/2004");
}

TEST_F(RitornoDdtTest, TheDeliveredQuantityDecidesTheRowState) {
    // Quantities and amounts are those expected after the posting, except ordinata and consegnata,
    // which are its input.
    struct Caso {
        double ordinata;
        QString consegnata;
        QString stato;
        double residua;
        double evasa;
        double valoreEvaso;
        double valoreRiga; // val_merce of the movement row
    };
    // A small difference still counts as a full delivery: 10 delivered against 9.999 or 10.004
    // closes the row with nothing left over. Delivering 12 of 10 closes it as well, but the amount
    // is then worked out as 12 x 1.8 = 21.6. In the full deliveries val_evaso is 10 x 1.8 = 18,
    // while the movement row takes 17.5.
    const QList<Caso> casi{
        // The whole remaining quantity takes the order row's own amount (17.5 here).
        {10, "10", "E", 0, 10, 18, 17.5},    {10, "12", "E", 0, 12, 21.6, 21.6},
        {9.999, "10", "E", 0, 10, 18, 17.5}, {10.004, "10", "E", 0, 10, 18, 17.5},
        {10, "4", "P", 6, 4, 7.2, 7.2},
    };
    int id = 100;
    for (const Caso& c : casi) {
        // The queries below have no condition on the order, so a single order may exist at a time.
        // The posting is cleared too, since the DDT is the same in each case.
        ++id;
        esegui("DELETE FROM OR_ORDINIT");
        esegui("DELETE FROM OR_ORDINIR");
        svuotaPosting();
        ordine(id, "1234", "B", "2011-03-10");
        // 17.5 differs from the 18 that 10 x 1.8 gives, so the check can tell the order row's own
        // amount from a computed one.
        rigaOrdine(id, 1, "OEV075", c.ordinata, {{"Val_Merce", 17.5}});
        a.dialoghi.svuota();
        ASSERT_TRUE(elaboraStandard({rigaStandard("1", "OEV075", c.consegnata)}))
            << a.dialoghi.testi().join(" / ").toStdString();
        const auto o = a.azienda.primaRiga("SELECT * FROM OR_ORDINIR");
        EXPECT_EQ(o.valore->value("ind_stato_riga").toString(), c.stato) << c.ordinata;
        // Compared with a tolerance because the remaining quantity is a difference of decimals.
        EXPECT_NEAR(o.valore->value("Qta_Merce").toDouble(), c.residua, 1e-9) << c.ordinata;
        EXPECT_DOUBLE_EQ(o.valore->value("Qta_evasa").toDouble(), c.evasa);
        EXPECT_DOUBLE_EQ(o.valore->value("val_evaso").toDouble(), c.valoreEvaso);
        EXPECT_DOUBLE_EQ(
            valore("SELECT val_merce FROM MG_MOVMAGR WHERE ind_tiporiga = 'A'").toDouble(),
            c.valoreRiga)
            << c.ordinata;
        EXPECT_EQ(valore("SELECT ind_stato_evas FROM OR_ORDINIT").toString(), c.stato);
    }
}

TEST_F(RitornoDdtTest, LotsOfARowAreCreatedAndNumbered) {
    // Without its counter row, the numbering of the lot rows has to begin from nothing and create
    // the row.
    esegui("DELETE FROM CO_PROGNUM WHERE cod_tabella = 'MG_LOTTI_RIG'");
    // L1 is already known for the article, so its description must survive; L2 and L3 are new and
    // get one naming the DDT.
    esegui("INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto, prg_art) VALUES "
           "('OEV075', 'L1', 'LOTTO ESISTENTE', 1)");
    ordine(50, "1234", "B", "2011-03-10");
    rigaOrdine(50, 1, "OEV075", 20);
    // Three records of the same row 1, the article being on the first one: the movement gets a
    // single article row of 10 + 4 + 2.5 = 16.5 with three lots.
    ASSERT_TRUE(
        elaboraStandard({rigaStandard("1", "OEV075", "10", "L1"), rigaStandard("1", "", "4", "L2"),
                         rigaStandard("1", "", "2.5", "L3")}));
    EXPECT_DOUBLE_EQ(valore("SELECT qta_merce FROM MG_MOVMAGR WHERE ind_tiporiga = 'A'").toDouble(),
                     16.5);
    const auto lotti = a.azienda.righe(
        "SELECT cod_lotto, qta_lotto, des_lotto FROM MG_LOTTI_RIG ORDER BY cod_lotto");
    ASSERT_EQ(lotti.valore.size(), 3);
    EXPECT_DOUBLE_EQ(lotti.valore.at(1).value(1).toDouble(), 4);
    EXPECT_EQ(lotti.valore.at(0).value(2).toString(), "LOTTO ESISTENTE");
    EXPECT_EQ(lotti.valore.at(2).value(2).toString(), "Da DDT n. 1234");
    // Counts the lots that were created, L2 and L3; L1 is not written a second time.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_LOTTI WHERE Des_Lotto = 'Da DDT n. 1234'").toInt(),
              2);
    EXPECT_EQ(
        valore("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_LOTTI_RIG'").toInt(), 3);
}

TEST_F(RitornoDdtTest, TheOrderIsLookedUpByNumberAndSeries) {
    ordine(50, "1234", "B", "2011-03-10");
    const QDate data(2011, 3, 10);
    // An empty series matches an order whatever its series, while a given one must be equal: "B"
    // is found and "C" is not.
    EXPECT_TRUE(Cerca_OR_ORDINIT(a.contesto(), "001", 1234, "", data, "30").trovato());
    EXPECT_TRUE(Cerca_OR_ORDINIT(a.contesto(), "001", 1234, "B", data, "30").trovato());
    EXPECT_FALSE(Cerca_OR_ORDINIT(a.contesto(), "001", 1234, "C", data, "30").trovato());
    // A number above the 16-bit range must be looked up without loss.
    ordine(51, "40000", "", "2011-03-10");
    const auto grande = Cerca_OR_ORDINIT(a.contesto(), "001", 40000, "", data, "30");
    ASSERT_TRUE(grande.trovato());
    EXPECT_EQ(grande.valore.id, 51);

    // The document number is compared as text: "0001234" finds this movement and "1234" does not,
    // although both are the same number. The series follows the rule of the orders, so an empty
    // one finds series Z.
    esegui("INSERT INTO MG_MOVMAGT (prg_movimento, cod_dep_mov, Des_Num_Doc, Dat_Doc, "
           "cod_tipodoc, sig_serie_doc) VALUES (5, '001', '0001234', '2011-03-15', 'DDV', 'Z')");
    const QDate ddt(2011, 3, 15);
    EXPECT_EQ(Cerca_MG_MOVMAGT(a.contesto(), "001", "0001234", ddt, "DDV", "").esito,
              Esito::kTrovato);
    EXPECT_EQ(Cerca_MG_MOVMAGT(a.contesto(), "001", "0001234", ddt, "DDV", "Y").esito,
              Esito::kNonTrovato);
    EXPECT_EQ(Cerca_MG_MOVMAGT(a.contesto(), "001", "1234", ddt, "DDV", "").esito,
              Esito::kNonTrovato);
}

TEST_F(RitornoDdtTest, AnOrderOpensByItsIdWithAllItsColumns) {
    ordine(52, "1235", "A", "2011-03-11");
    // The order comes back as a full record, read by column name. An id that is not there gives
    // kNonTrovato, as a search without result does.
    const auto aperto = Apre_OR_ORDINIT(a.contesto(), 52);
    ASSERT_TRUE(aperto.trovato());
    EXPECT_EQ(aperto.valore.value(QStringLiteral("prg_ordine")).toInt(), 52);
    EXPECT_EQ(aperto.valore.value(QStringLiteral("Num_Doc")).toString(), "1235");
    EXPECT_EQ(Apre_OR_ORDINIT(a.contesto(), 53).esito, Esito::kNonTrovato);
}

TEST_F(RitornoDdtTest, EachOrderColumnFormFindsItsOrder) {
    // Both spellings must lead to number 1234 and series B. The tables are emptied for each
    // because the DDT posted is the same one.
    for (const QString& colonna : {QStringLiteral("1234/B"), QStringLiteral("1234B")}) {
        esegui("DELETE FROM OR_ORDINIT");
        esegui("DELETE FROM OR_ORDINIR");
        svuotaPosting();
        ordine(50, "1234", "B", "2011-03-10");
        rigaOrdine(50, 1, "OEV075", 10);
        EXPECT_TRUE(elaboraStandard({rigaStandard("1", "OEV075", "1")}, colonna))
            << colonna.toStdString();
    }
    // The row of order 50 may stay, since it belongs to an id that has no head any more and order
    // 60 brings its own. The movement must go, or the DDT would count as already present.
    esegui("DELETE FROM OR_ORDINIT");
    svuotaPosting();
    ordine(60, "40000", "", "2011-03-10");
    rigaOrdine(60, 1, "OEV075", 10);
    a.dialoghi.svuota();
    EXPECT_TRUE(elaboraStandard({rigaStandard("1", "OEV075", "1")}, "40000"))
        << a.dialoghi.testi().join('/').toStdString();
}

TEST_F(RitornoDdtTest, RefusedOrdersAndDdtWriteNothing) {
    // testata holds columns that replace those of an otherwise valid order, so that each case has
    // a single reason for being refused.
    struct Caso {
        QVariantMap testata;
        QString messaggio;
    };
    // With number 999 the order 1234 named by the DDT cannot be found, state "E" means nothing is
    // left to deliver, and the last order has no payment code.
    const QList<Caso> casi{
        {{{"Num_Doc", "999"}}, "Attenzione, L'impegno Selezionato non è presente in archivio"},
        {{{"ind_stato_evas", "E"}},
         "Attenzione, L'impegno Selezionato risulta completamente Evaso"},
        {{{"Cod_Pag", QVariant()}},
         "Attenzione, L'impegno Selezionato Non ha il Codice di Pagamento; Campo obbligatorio "
         "per Generare il DDT."},
    };
    for (const Caso& c : casi) {
        esegui("DELETE FROM OR_ORDINIT");
        esegui("DELETE FROM OR_ORDINIR");
        ordine(50, "1234", "B", "2011-03-10", c.testata);
        rigaOrdine(50, 1, "OEV075", 10);
        a.dialoghi.svuota();
        EXPECT_FALSE(elaboraStandard({rigaStandard("1", "OEV075", "1")}));
        EXPECT_EQ(a.dialoghi.testi(), QStringList{c.messaggio});
        EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGT").toInt(), 0);
    }
}

// A quantity its host column would refuse (a lot's, or a row's summed over its records)
// refuses the DDT before its posting, naming the line of the row file; nothing of it is written
// and the other DDT of the file still posts.
TEST_F(RitornoDdtTest, AQuantityItsHostColumnWouldRefuseRefusesTheDdtBeforeItsPosting) {
    struct Caso {
        QStringList righe; // of DDT 1234, the first lines of the row file
        QString motivo;
    };
    // Builds the expected text from the line in the row file and the value as written there, so a
    // case fails if the wrong record is blamed.
    const auto rifiuto = [](int riga, const QString& valore) {
        return QStringLiteral("Il DDT non è stato Inserito a causa di Errori sul documento\n\r"
                              "Il file <RIGHE_1.TXT>, riga %1, campo Quantità: il valore <%2> "
                              "non è ammesso (più di 20 cifre intere).")
            .arg(riga)
            .arg(valore);
    };
    // The limit is 20 digits before the point. 1E25 has 26 and fails by itself, on the line where
    // it stands. 6E19 has 20 and passes, but 6E19 + 6E19 = 1.2E20 has 21; the message then shows
    // the sum and names the first line of the row.
    const QList<Caso> casi{
        {{rigaStandard("1", "OEV075", "1E25")}, rifiuto(1, "1E25")},
        {{rigaStandard("1", "OEV075", "4", "L1"), rigaStandard("1", "", "1E25", "L2")},
         rifiuto(2, "1E25")},
        // Each record fits; their sum does not.
        {{rigaStandard("1", "OEV075", "6E19"), rigaStandard("1", "", "6E19")},
         rifiuto(1, "6E19 + 6E19")},
    };
    ordine(50, "1234", "B", "2011-03-10");
    rigaOrdine(50, 1, "OEV075", 10);
    // Order 51 and DDT 1235 are the control: they share the files with the refused DDT and must
    // still post.
    ordine(51, "1235", "B", "2011-03-10");
    rigaOrdine(51, 1, "OEV075", 10);
    const QString altraTestata = RecordRitornoDiProva::testata("1234", "0001235", "20110315",
                                                               "1235/B", "20110310", "ALFA SPA");
    const QString altraRiga =
        RecordRitornoDiProva::riga("1235", "20110315", "1", "OEV075", "L9", "3");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.motivo.toStdString());
        // The orders are made once, before the loop, so they are put back with updates instead of
        // being built again. Lots and the last document number also change when DDT 1235 posts,
        // and would spoil the checks of the next case.
        svuotaPosting();
        esegui("DELETE FROM MG_LOTTI");
        esegui("DELETE FROM MG_LOTTI_RIG");
        esegui("UPDATE OR_ORDINIR SET Qta_Merce = 10, Qta_evasa = 0, ind_stato_riga = NULL");
        esegui("UPDATE OR_ORDINIT SET ind_stato_evas = 'I'");
        esegui("UPDATE CO_PROGRESSIVI_DOC SET num_ult_doc = 1000");
        a.dialoghi.svuota();
        // The row of DDT 1235 goes last, which keeps the line numbers in the expected messages
        // counting from the first record of the case.
        const QString file =
            scriviRitorno({testataStandard(), altraTestata}, c.righe + QStringList{altraRiga});
        EXPECT_FALSE(elabora(file, Prepara_Riga(testataStandard())));
        EXPECT_EQ(a.dialoghi.testi(), QStringList{c.motivo});
        EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGT").toInt(), 0);
        // The second case has a good record with lot L1 before the bad one; not even that lot may
        // be left behind.
        EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_LOTTI").toInt(), 0);
        EXPECT_EQ(valore("SELECT COUNT(*) FROM OR_EVASIONI").toInt(), 0);
        EXPECT_DOUBLE_EQ(
            valore("SELECT Qta_evasa FROM OR_ORDINIR WHERE prg_ordine = 50").toDouble(), 0);
        // A refused DDT does not move the last document number from the 1000 set above.
        EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC").toInt(), 1000);

        a.dialoghi.svuota();
        // Same file, other line of the list: the refusal concerns one DDT and does not block the
        // file.
        EXPECT_TRUE(elabora(file, Prepara_Riga(altraTestata)))
            << a.dialoghi.testi().join(" / ").toStdString();
        EXPECT_EQ(valore("SELECT des_num_doc FROM MG_MOVMAGT").toString(), "1235");
        EXPECT_DOUBLE_EQ(
            valore("SELECT Qta_evasa FROM OR_ORDINIR WHERE prg_ordine = 51").toDouble(), 3);
    }
}

TEST_F(RitornoDdtTest, ADdtPostedOnceIsRefusedTheSecondTime) {
    ordine(50, "1234", "B", "2011-03-10");
    rigaOrdine(50, 1, "OEV075", 10);
    // 4 pieces of 10 leave the order open, so the second refusal comes from the DDT being present
    // and not from a completed order.
    ASSERT_TRUE(elaboraStandard({rigaStandard("1", "OEV075", "4")}));
    a.dialoghi.svuota();
    EXPECT_FALSE(elaboraStandard({rigaStandard("1", "OEV075", "4")}));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Attenzione, Il DDT associato all'Impegno Selezionato è già presente "
                          "in archivio"});
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGT").toInt(), 1);
}

TEST_F(RitornoDdtTest, MissingArticlesOnEitherSideAreWarnedInOrder) {
    ordine(50, "1234", "B", "2011-03-10");
    // DDT row 2 answers order row 20, which is the second article row: the numbers of the order
    // need not be consecutive, and the note in row 15 is not counted.
    rigaOrdine(50, 10, "ART1", 10);
    // A description row has nothing to deliver, so its absence from the DDT raises no warning.
    rigaOrdine(50, 15, "NOTA", 0, {{"ind_tiporiga", "D"}});
    rigaOrdine(50, 20, "ART2", 5);
    ASSERT_TRUE(elaboraStandard({rigaStandard("2", "ART2", "5"), rigaStandard("3", "EXTRA", "1")}));
    // Warnings about the order's articles come first, then those about the DDT's extra articles,
    // then the closing message. The warnings do not stop the posting.
    EXPECT_EQ(a.dialoghi.testi(),
              (QStringList{"ATTENZIONE!!!!, L'ARTICOLO <ART1> dell'impegno selezionato non è "
                           "stato evaso in quanto non presente sul DDT corrispondente. "
                           "<Controllare>",
                           "ATTENZIONE!!!!, IL DDT in esame contiene l'ARTICOLO <EXTRA> non "
                           "presente sull'impegno corrispondente e pertanto non è stato incluso "
                           "sul DDT di q/. <Controllare>",
                           kElaborato}));
    // The description and ART2; neither the missing ART1 nor the unknown EXTRA gets a movement
    // row.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGR").toInt(), 2);
    EXPECT_EQ(valore("SELECT Cod_Art FROM MG_MOVMAGR WHERE num_riga = 2").toString(), "ART2");
    // A row fully delivered and one not on the DDT leave the head as it was.
    EXPECT_EQ(valore("SELECT ind_stato_evas FROM OR_ORDINIT").toString(), "I");
}

TEST_F(RitornoDdtTest, ADdtMatchingNoOrderRowPostsNothing) {
    ordine(50, "1234", "B", "2011-03-10");
    rigaOrdine(50, 1, "ART1", 10);
    rigaOrdine(50, 2, "ART2", 10);
    bool segnata = false;
    const QString file = scriviRitorno({testataStandard()}, {rigaStandard("1", "ALTRO", "1")});
    EXPECT_FALSE(elabora(file, Prepara_Riga(testataStandard()), &segnata));
    // The line stays unmarked, so the DDT can be chosen again from the list.
    EXPECT_FALSE(segnata);
    const QStringList testi = a.dialoghi.testi();
    // Two warnings for the order's articles and the final notice; ALTRO, though unknown to the
    // order, gets no warning of its own here.
    ASSERT_EQ(testi.size(), 3);
    EXPECT_TRUE(testi.at(0).contains("<ART1>"));
    EXPECT_TRUE(testi.at(1).contains("<ART2>"));
    EXPECT_EQ(testi.at(2), "Attenzione!!! Non è stato generato il DDT");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGT").toInt(), 0);
}

TEST_F(RitornoDdtTest, AFailingSalesDocumentLeavesTheHostAsItWas) {
    // The trigger makes the insert of the sales document fail, to show what becomes of the other
    // writes of the same posting.
    esegui("CREATE TRIGGER blocca_vn BEFORE INSERT ON VN_DOCUMENTO BEGIN SELECT RAISE(ABORT, "
           "'documento rifiutato'); END");
    ordine(50, "1234", "B", "2011-03-10");
    rigaOrdine(50, 1, "OEV075", 10);
    bool segnata = false;
    // The lot L9 is new, so the empty lot tables checked below are a real result and not just a
    // DDT without lots.
    const QString file =
        scriviRitorno({testataStandard()}, {rigaStandard("1", "OEV075", "4", "L9")});
    EXPECT_FALSE(elabora(file, Prepara_Riga(testataStandard()), &segnata));
    EXPECT_FALSE(segnata);
    const QStringList testi = a.dialoghi.testi();
    // The first message names the step that failed and the second tells that the DDT was not
    // inserted.
    ASSERT_EQ(testi.size(), 2);
    EXPECT_TRUE(testi.at(0).contains("INSERT_VN_DOCUMENTO")) << testi.at(0).toStdString();
    EXPECT_EQ(testi.at(1), "Il DDT non è stato Inserito a causa di Errori sul documento");
    for (const char* tabella :
         {"MG_MOVMAGT", "MG_MOVMAGR", "MG_LOTTI", "MG_LOTTI_RIG", "OR_EVASIONI", "VN_DOCUMENTO"})
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM ") + tabella).toInt(), 0) << tabella;
    // Quantity, row state and head state are those of before the posting. The counters are back
    // too, at their starting values of 700 and 1000, and the one for lot rows does not exist: the
    // writes hold together or not at all.
    EXPECT_DOUBLE_EQ(valore("SELECT Qta_Merce FROM OR_ORDINIR").toDouble(), 10);
    EXPECT_TRUE(valore("SELECT ind_stato_riga FROM OR_ORDINIR").isNull());
    EXPECT_EQ(valore("SELECT ind_stato_evas FROM OR_ORDINIT").toString(), "I");
    EXPECT_EQ(valore("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'").toInt(),
              700);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM CO_PROGNUM WHERE cod_tabella = 'MG_LOTTI_RIG'").toInt(),
              0);
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC").toInt(), 1000);
}

TEST_F(RitornoDdtTest, ANullTheHeadCannotWriteFailsTheWholeDdt) {
    // The expenses of the order head are null, and the movement head cannot be written with that.
    // The failure comes at the insert, as the name in the first message shows.
    ordine(50, "1234", "B", "2011-03-10", {{"val_spese_doc", QVariant()}});
    rigaOrdine(50, 1, "OEV075", 10);
    EXPECT_FALSE(elaboraStandard({rigaStandard("1", "OEV075", "4")}));
    EXPECT_EQ(a.dialoghi.testi().last(),
              "Il DDT non è stato Inserito a causa di Errori sul documento");
    EXPECT_TRUE(a.dialoghi.testi().first().contains("INSERT_MG_MOVMAGT"));
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGT").toInt(), 0);
}

TEST_F(RitornoDdtTest, ADdtOfManyRowsPostsThemAll) {
    ordine(50, "1234", "B", "2011-03-10");
    QStringList righe;
    // Each row is delivered in full, 5 of 5, so the order head ends in state "E" as well. The
    // number of rows has to be well above what a small fixed limit would hold.
    for (int n = 1; n <= 120; ++n) {
        rigaOrdine(50, n, "A" + QString::number(n), 5);
        righe.append(rigaStandard(QString::number(n), "A" + QString::number(n), "5"));
    }
    ASSERT_TRUE(elaboraStandard(righe)) << a.dialoghi.testi().join('/').toStdString();
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGR WHERE ind_tiporiga = 'A'").toInt(), 120);
    EXPECT_EQ(valore("SELECT ind_stato_evas FROM OR_ORDINIT").toString(), "E");
}

TEST_F(RitornoDdtTest, AListLineWithoutCalendarDatesIsRefused) {
    ordine(50, "1234", "B", "2011-03-10");
    rigaOrdine(50, 1, "OEV075", 10);
    // 31 February has the right eight digits but is no calendar date, so it passes the layout of
    // the list line and must be stopped when it is read.
    const QString testata = RecordRitornoDiProva::testata("1234", "0001234", "20110231", "1234/B",
                                                          "20110310", "ALFA SPA");
    const QString file = scriviRitorno({testata}, {rigaStandard("1", "OEV075", "1")});
    EXPECT_FALSE(elabora(file, Prepara_Riga(testata)));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Attenzione, la data del DDT o dell'Impegno selezionato non è valida"});
    // A line already turned into asterisks is refused silently: the count of messages stays at the
    // one shown before.
    EXPECT_FALSE(elabora(file, rigaDdtElaborata()));
    EXPECT_EQ(a.dialoghi.testi().size(), 1);
}

TEST_F(RitornoDdtTest, TheReturnedFilesAreListedAndRead) {
    scriviRitorno({testataStandard()}, {rigaStandard("1", "OEV075", "1")}, "1.TXT");
    // This file has one empty line and the next has no lines at all; the two are told apart below.
    // XTESTATE_1.TXT contains the prefix but does not begin with it, so it must not be listed.
    scriviFile("testate_2.txt", {QString()});
    scriviFile("TESTATE_3.TXT", {});
    scriviFile("XTESTATE_1.TXT", {testataStandard()});
    // The prefix is matched without regard to case, but the order of the names does regard it:
    // capitals come before small letters, so TESTATE_3.TXT precedes testate_2.txt.
    EXPECT_EQ(Leggi_Lista_File(p, a.dialoghi, titolo),
              (QStringList{"TESTATE_1.TXT", "TESTATE_3.TXT", "testate_2.txt"}));
    const QStringList testate = Ricerca_DDT(p, "TESTATE_1.TXT", a.dialoghi, titolo);
    ASSERT_EQ(testate.size(), 1);
    EXPECT_EQ(Prepara_Riga(testate.first()), Prepara_Riga(testataStandard()));
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
    // An empty header line still gives a list line.
    const QStringList vuote = Ricerca_DDT(p, "testate_2.txt", a.dialoghi, titolo);
    ASSERT_EQ(vuote.size(), 1);
    EXPECT_TRUE(Prepara_Riga(vuote.first()).startsWith("|000000|"));
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
    EXPECT_TRUE(Ricerca_DDT(p, "TESTATE_3.TXT", a.dialoghi, titolo).isEmpty());
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Non Ci Sono DDT da trattare nel file selezionato"});
    a.dialoghi.svuota();
    // With another value in field 6 the header that was found before is passed over, and the user
    // gets the same notice as for an empty file.
    p.campi[6] = "02";
    EXPECT_TRUE(Ricerca_DDT(p, "TESTATE_1.TXT", a.dialoghi, titolo).isEmpty());
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Non Ci Sono DDT da trattare nel file selezionato"});

    ParametriImportDdt altra = p;
    // A folder whose parent exists is created on the spot and simply has no files to list.
    altra.campi[4] = cartellaConSeparatore(temp.filePath("NUOVA"));
    EXPECT_TRUE(Leggi_Lista_File(altra, a.dialoghi, titolo).isEmpty());
    EXPECT_TRUE(QDir(temp.filePath("NUOVA")).exists());
    a.dialoghi.svuota();
    // Here the parent is missing too. The folder is not built through several levels, and one
    // message tells the user.
    altra.campi[4] = cartellaConSeparatore(temp.filePath("MANCA/NUOVA"));
    EXPECT_TRUE(Leggi_Lista_File(altra, a.dialoghi, titolo).isEmpty());
    EXPECT_EQ(a.dialoghi.testi().size(), 1);
}

TEST_F(RitornoDdtTest, AMissingRowFileIsToldAndNothingIsPosted) {
    ordine(50, "1234", "B", "2011-03-10");
    rigaOrdine(50, 1, "OEV075", 10);
    // With no row records given, the row file is not there when the posting looks for it, and the
    // missing file is told before anything is written.
    const QString file = scriviRitorno({testataStandard()}, {});
    EXPECT_FALSE(elabora(file, Prepara_Riga(testataStandard())));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Il file delle Righe Non esiste. Impossibile proseguire"});
}

// Two workstations posting returned DDT at once, 25 of them offered to both.
TEST_F(RitornoDdtTest, TwoWorkstationsPostEachDdtOnceUnderDistinctNumbers) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    QStringList testate;
    QStringList righe;
    // Orders 1 to 75 carry the numbers 1001 to 1075, and the DDT of each has the number of its
    // order, so the n-th line of the header file belongs to order n.
    for (int n = 1; n <= 75; ++n) {
        const QString numero = QString::number(1000 + n);
        ordine(n, numero, "", "2011-03-10");
        rigaOrdine(n, 1, "OEV075", 10);
        testate.append(RecordRitornoDiProva::testata("1234", numero, "20110315", numero, "20110310",
                                                     "ALFA SPA"));
        // The first record has a lot of its own and the second the lot M, common to all the DDT,
        // so both processes need the same lot at the same time. The row totals 4 + 1 = 5.
        righe.append(RecordRitornoDiProva::riga(numero, "20110315", "1", "OEV075",
                                                "L" + QString::number(n), "4"));
        righe.append(RecordRitornoDiProva::riga(numero, "20110315", "1", "", "M", "1"));
    }
    scriviRitorno(testate, righe);
    // The test gives up its own connections, so that the two workers are alone on the databases;
    // the company one is opened again for the checks.
    a.azienda.chiudi();
    a.comune.chiudi();
    const QString worker = QCoreApplication::applicationDirPath() + "/ritorno_ddt_worker";
    QProcess primo;
    QProcess secondo;
    primo.start(worker, {a.database.server(), "QAZI001", "50", "0:" + p.campo(4)});
    secondo.start(worker, {a.database.server(), "QAZI001", "50", "25:" + p.campo(4)});
    // Waits up to five minutes for each process.
    ASSERT_TRUE(primo.waitForFinished(300000));
    ASSERT_TRUE(secondo.waitForFinished(300000));
    // A worker ends with 1 at the first refusal other than the expected one and prints the
    // messages, which are shown here.
    EXPECT_EQ(primo.exitCode(), 0) << primo.readAllStandardError().toStdString();
    EXPECT_EQ(secondo.exitCode(), 0) << secondo.readAllStandardError().toStdString();

    a.azienda = a.database.apri("QAZI001");
    // 75 heads, 75 different DDT numbers and a greatest movement of 75: no DDT was posted twice,
    // and the refused attempts used up no number.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGT").toInt(), 75);
    EXPECT_EQ(valore("SELECT COUNT(DISTINCT des_num_doc) FROM MG_MOVMAGT").toInt(), 75);
    EXPECT_EQ(valore("SELECT MAX(prg_movimento) FROM MG_MOVMAGT").toInt(), 75);
    // Two rows for each of the 75 DDT, the description and the article, and below likewise two lot
    // rows for each; their counter ends at the same 150.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGR").toInt(), 150);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM OR_EVASIONI").toInt(), 75);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_LOTTI_RIG").toInt(), 150);
    EXPECT_EQ(
        valore("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_LOTTI_RIG'").toInt(),
        150);
    // An order row with 5 delivered has received its DDT exactly once; a second posting would have
    // made it 10.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM OR_ORDINIR WHERE Qta_evasa = 5").toInt(), 75);
}

} // namespace
