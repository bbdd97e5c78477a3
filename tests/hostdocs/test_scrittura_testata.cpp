/*
 * Checks the writers of document heads for default interest, milling, consortium delivery notes,
 * imported invoices and archived delivery notes, which store into the same table MG_MOVMAGT. A
 * test fills the input of one writer, calls it for a given movement number and compares the stored
 * columns with what the input, the document type and the party records should give. The interest
 * and milling writers go through small adapters that split read failures from the insert's own
 * error. The others go through riportato, which yields 0 for a written head and 1 for a refused
 * one.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "exchange/archive_ddt_import/ScrittureDdtArchivio.h"
#include "exchange/consortium_ddt_import/ScrittureDdtConsorzio.h"
#include "exchange/invoice_import/ScrittureFattureImportate.h"
#include "hostdb/ValoriHost.h"
#include "interest/ScrittureMovimentoInteressi.h"
#include "milling/generation/ScrittureMolitura.h"

#include <QSqlRecord>

namespace {

// Holds the document types and party accounts used by the tests, a ready-made interest head, and
// the adapters that stand in for the postings which normally call the writers.
struct ScritturaTestata : AmbienteHost {
    // A head writer's error, reported as the posting reports it; the skip flag.
    qint16 riportatoDa(const QString& routine, const DbError& errore) {
        EXPECT_TRUE(dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
        // A good result gives 0 and no dialog. An error is shown under the routine's name and
        // gives 1, the value with which a posting skips the document.
        if (errore.ok())
            return 0;
        riporta(contesto(), Fallimento{routine, errore});
        return 1;
    }
    // The interest and the milling heads, their reads' failures shown as their postings show
    // them; the insert's own error handed back.
    DbError mostraLetture(EsitoScrittura scritta) {
        DbError errore;
        // When the head was skipped, the last failure is the insert's own and is taken off the
        // list for the caller; whatever precedes it comes from reads and is shown. With two
        // failures and the skip flag set, the first appears as a dialog and the second is
        // returned. Without the flag the whole list is reads, and the returned error stays ok.
        if (scritta.Salta != 0 && !scritta.Fallimenti.empty()) {
            errore = scritta.Fallimenti.back().errore;
            scritta.Fallimenti.pop_back();
        }
        for (const Fallimento& lettura : scritta.Fallimenti)
            riporta(dialoghi, lettura);
        return errore;
    }
    // The structure is passed by reference because the writer rewrites parts of it, such as the
    // document number and the totals, and tests look at those changes afterwards.
    DbError testataInteressi(Dati_Testata_Movimento& d, CacheLetture* cache = nullptr) {
        return mostraLetture(InteressiMora::INSERT_MG_MOVMAGT(contesto(), d, cache));
    }
    DbError testataMolitura(Dati_Testata_Movimento& d, const TestataOrigineMolitura& carico) {
        return mostraLetture(Molitura::INSERT_MG_MOVMAGT(contesto(), d, carico));
    }
    void SetUp() override {
        AmbienteHost::SetUp();
        // SC has the same VAT register, number and accounting cause as FI but belongs to group
        // SCV. When its register columns come out NULL, the group must be the reason and not a
        // lack of data. Only FI has a text, T9. B3 and DC have no register data at all.
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, "
                        "Cod_Reg_Iva, num_reg_iva, cod_caucon, Cod_Testo) VALUES "
                        "('FI', 'VEN', 'FAV', 'V1', 3, 'FV', 'T9'), "
                        "('SC', 'VEN', 'SCV', 'V1', 3, 'FV', NULL), "
                        "('B3', 'CAR', 'BLA', NULL, NULL, NULL, NULL), "
                        "('DC', 'SCA', 'BLV', NULL, NULL, NULL, NULL)");
        // One party is a customer and the other a supplier, so the stored kind, C or F, and the
        // account show which record was found.
        esegui(azienda, "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
                        "VALUES ('000123', 'C', '0501001'), ('000777', 'F', '0601002')");
    }

    // The date is day first, the totals use a decimal comma and the number has a suffix. These are
    // the forms that the writer has to convert before the insert.
    Dati_Testata_Movimento interessi() const {
        Dati_Testata_Movimento d;
        d.Cod_Tipodoc = "FI";
        d.Cod_CliFor = "000123";
        d.Prg_Movimento = 500;
        d.Gruppo = "FAV";
        d.Data_Doc = "05/03/2024";
        d.Num_Doc = "125/A";
        d.Serie = "A";
        d.Attivita = "01";
        d.Deposito = "000";
        d.Area = "000";
        d.Valuta = "000";
        d.Utente = "uxem";
        d.Ora = "10:30";
        d.Totale_Doc = "1220,50";
        d.Totale_Imp = "1000,41";
        return d;
    }

    QSqlRecord testata(qint32 movimento) {
        const auto r =
            azienda.primaRiga("SELECT * FROM MG_MOVMAGT WHERE prg_movimento = ?", {movimento});
        // A missing row is reported here and an empty record is returned. This matters because
        // QSqlRecord answers isNull with true for a field it does not have, so NULL checks alone
        // would pass on a missing row. Field names are matched without regard to case.
        EXPECT_TRUE(r.ok() && r.valore.has_value()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QSqlRecord());
    }
    int testate() { return conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT"); }
};

TEST_F(ScritturaTestata, ReferenceHeadOfAnInvoiceCutsTheNumberAndTakesTheRegisterData) {
    Dati_Testata_Movimento d = interessi();
    EXPECT_TRUE(testataInteressi(d).ok());
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    // These three values are read from the caller's structure, not from the table: the writer cuts
    // 125/A to 125 and turns the decimal commas into points in place.
    EXPECT_EQ(d.Num_Doc, "125");
    EXPECT_EQ(d.Totale_Doc, "1220.50");
    EXPECT_EQ(d.Totale_Imp, "1000.41");
    const QSqlRecord t = testata(500);
    EXPECT_EQ(t.value("Des_Num_Doc").toString(), "125");
    EXPECT_EQ(t.value("num_protocollo").toInt(), 125);
    EXPECT_EQ(t.value("num_esercizio").toInt(), 2024);
    EXPECT_EQ(t.value("num_anno").toInt(), 2024);
    for (const char* data : {"Dat_Doc", "dat_movimento", "dat_valuta", "dat_vl_vd"})
        EXPECT_EQ(t.value(data).toString(), "2024-03-05") << data;
    EXPECT_DOUBLE_EQ(t.value("val_tot_doc_fatt").toDouble(), 1220.5);
    EXPECT_DOUBLE_EQ(t.value("val_tot_imp_fatt").toDouble(), 1000.41);
    // Register number, register code and accounting cause come from the FI record in MG_TIPODOC;
    // the input structure is not given them by the test.
    EXPECT_EQ(t.value("num_reg_iva").toInt(), 3);
    EXPECT_EQ(t.value("cod_reg_iva").toString(), "V1");
    EXPECT_EQ(t.value("cod_caucon_fatt").toString(), "FV");
    EXPECT_EQ(t.value("Cod_Caumag").toString(), "VEN");
    EXPECT_EQ(t.value("ind_clifor_c").toString(), "C");
    EXPECT_EQ(t.value("cod_piacont_c").toString(), "0501001");
    EXPECT_EQ(t.value("ind_testata").toString(), "1");
    EXPECT_EQ(t.value("cod_anagra_div").toString(), "000123");
    EXPECT_EQ(t.value("sig_serie_doc").toString(), "A");
    EXPECT_EQ(t.value("sig_serie_prot").toString(), "A");
    EXPECT_EQ(t.value("cod_utente").toString(), "uxem");
    // FI does have the text T9, but the interest head leaves the column NULL. The milling head for
    // the same type fills it.
    EXPECT_TRUE(t.isNull("cod_testo"));
    EXPECT_EQ(t.value("ind_stato_evas").toString(), "I");
    for (const char* utente : {"cod_utente_cre", "dat_utente_cre", "cod_utente_mod",
                               "dat_utente_mod", "des_campo_libero1"})
        EXPECT_TRUE(t.isNull(utente)) << utente;
}

TEST_F(ScritturaTestata, OtherGroupsAndEmptyValuesGiveNull) {
    struct Caso {
        const char* tipo;
        const char* gruppo;
        const char* cliente;
        const char* serie;
        bool registro;
        bool serieNulla;
        const char* numero;
    };
    // The first case has register data that its group must keep out. The second has an empty
    // series, which must become NULL in both series columns. The third has no party, and its
    // number keeps the suffix, so 125/A reaches the numeric protocol column and the insert is
    // refused.
    const Caso casi[] = {
        {"SC", "SCV", "000123", "A", false, false, "125"},
        {"FI", "FAV", "000123", "", true, true, "125"},
        {"SC", "SCV", "", "B", false, false, "125/A"},
    };
    qint32 movimento = 10;
    for (const Caso& caso : casi) {
        Dati_Testata_Movimento d = interessi();
        // Each case gets its own movement number, 11 to 13, so that an earlier head cannot cause a
        // duplicate key.
        d.Prg_Movimento = ++movimento;
        d.Cod_Tipodoc = caso.tipo;
        d.Gruppo = caso.gruppo;
        d.Cod_CliFor = caso.cliente;
        d.Serie = caso.serie;
        d.Num_Doc = "125/A";
        const bool numeroIntero = QString(caso.numero) == "125";
        const qint16 salta = riportatoDa("INSERT_MG_MOVMAGT", testataInteressi(d));
        EXPECT_EQ(d.Num_Doc, caso.numero);
        if (!numeroIntero) {
            // A protocol number that is no whole number is refused by its column.
            EXPECT_EQ(salta, 1);
            EXPECT_TRUE(unErroreDi("INSERT_MG_MOVMAGT"));
            // No head was stored for this case, so reading it back would fail the test for the
            // wrong reason.
            continue;
        }
        ASSERT_EQ(salta, 0) << caso.tipo;
        const QSqlRecord t = testata(movimento);
        for (const char* colonna : {"num_reg_iva", "cod_reg_iva", "cod_caucon_fatt"})
            EXPECT_EQ(t.isNull(colonna), !caso.registro) << colonna << " " << caso.tipo;
        EXPECT_EQ(t.isNull("sig_serie_doc"), caso.serieNulla);
        EXPECT_EQ(t.isNull("sig_serie_prot"), caso.serieNulla);
        EXPECT_EQ(t.value("num_protocollo").toInt(), 125);
    }
}

TEST_F(ScritturaTestata, ReferenceHeadWithoutPartyLeavesThePartyColumnsNull) {
    Dati_Testata_Movimento d = interessi();
    d.Cod_CliFor.clear();
    // A plain number is needed here. With 125/A and no party the protocol column would refuse the
    // head before the party columns could be looked at.
    d.Num_Doc = "125";
    ASSERT_TRUE(testataInteressi(d).ok());
    const QSqlRecord t = testata(500);
    for (const char* colonna : {"ind_clifor_c", "cod_clifor_c", "cod_piacont_c", "cod_anagra_div"})
        EXPECT_TRUE(t.isNull(colonna)) << colonna;
    // The flag is 0 without a party, against 1 for the same invoice head with one.
    EXPECT_EQ(t.value("ind_testata").toString(), "0");
}

TEST_F(ScritturaTestata, APartyWithoutAccountRowGetsAnEmptyAccount) {
    Dati_Testata_Movimento d = interessi();
    d.Cod_CliFor = "000999";
    ASSERT_TRUE(testataInteressi(d).ok());
    const QSqlRecord t = testata(500);
    // The empty text has to be told from NULL explicitly, because toString gives an empty string
    // for both. A party that is present but has no account row gives empty text; a head without
    // party gives NULL.
    EXPECT_FALSE(t.isNull("cod_piacont_c"));
    EXPECT_EQ(t.value("cod_piacont_c").toString(), "");
}

TEST_F(ScritturaTestata, TheDocumentTypeIsReadThroughTheRunsCache) {
    CacheLetture cache(contesto());
    Dati_Testata_Movimento prima = interessi();
    // This first head makes the cache read FI while its cause is still VEN.
    ASSERT_TRUE(testataInteressi(prima, &cache).ok());
    // Changed by another workstation: the run goes on with what it has read.
    eseguiDaAltraPostazione("QAZI001",
                            "UPDATE MG_TIPODOC SET Cod_Caumag = 'ALT' WHERE cod_tipodoc = 'FI'");
    Dati_Testata_Movimento seconda = interessi();
    // Movement 500 is taken by the first head, so the second needs a new number. It still stores
    // VEN although the table now says ALT, which keeps the heads of one run consistent with each
    // other.
    seconda.Prg_Movimento = 501;
    ASSERT_TRUE(testataInteressi(seconda, &cache).ok());
    EXPECT_EQ(testata(501).value("Cod_Caumag").toString(), "VEN");
}

TEST_F(ScritturaTestata, AMovementNumberAlreadyPresentFailsAndWritesNothing) {
    Dati_Testata_Movimento d = interessi();
    ASSERT_TRUE(testataInteressi(d).ok());
    Dati_Testata_Movimento doppia = interessi();
    // The second head differs in its number, so finding 125 afterwards proves that the first one
    // was not overwritten.
    doppia.Num_Doc = "126";
    EXPECT_EQ(riportatoDa("INSERT_MG_MOVMAGT", testataInteressi(doppia)), 1);
    EXPECT_TRUE(unErroreDi("INSERT_MG_MOVMAGT"));
    EXPECT_EQ(testate(), 1);
    EXPECT_EQ(testata(500).value("Des_Num_Doc").toString(), "125");
}

TEST_F(ScritturaTestata, ADateThatIsNoDateFailsTheHead) {
    Dati_Testata_Movimento d = interessi();
    // The text has the right form but February has no 31st day. The writer must refuse it rather
    // than move it to a neighbouring date or store NULL.
    d.Data_Doc = "31/02/2024";
    EXPECT_EQ(riportatoDa("INSERT_MG_MOVMAGT", testataInteressi(d)), 1);
    EXPECT_TRUE(unErroreDi("INSERT_MG_MOVMAGT"));
    EXPECT_EQ(testate(), 0);
}

// Values of the load from which a milling head is built. Activity, depot, area, currency and user
// differ from those in interessi, so a column filled from the wrong one of the two sources is
// noticed.
TestataOrigineMolitura origine() {
    TestataOrigineMolitura o;
    o.cod_attivita_cont = "02";
    o.cod_dep_num = "D01";
    o.Cod_Area = "A01";
    o.cod_dep_mov = "D02";
    o.Cod_Valuta = "EUR";
    o.prc_sco1 = 2.5;
    o.prc_sco2 = 1;
    o.Cod_Utente = "frantoio";
    o.cod_anagra_div = "000888";
    return o;
}

TEST_F(ScritturaTestata, MillingB3HeadKeepsTheNextMovementNumberAndTheLoadsValues) {
    Dati_Testata_Movimento d = interessi();
    d.Cod_Tipodoc = "B3";
    d.Gruppo = "BLA";
    d.Cod_CliFor = "000777";
    d.Prg_Movimento = 41233;
    d.Num_Doc = "7";
    d.Ora = "08:15";
    ASSERT_TRUE(testataMolitura(d, origine()).ok());
    const QSqlRecord t = testata(41233);
    // The next movement number is 41233 + 1 = 41234, padded with zeros to seven digits.
    EXPECT_EQ(t.value("des_campo_libero1").toString(), "0041234");
    EXPECT_EQ(t.value("ind_clifor_c").toString(), "F");
    EXPECT_EQ(t.value("cod_piacont_c").toString(), "0601002");
    EXPECT_EQ(t.value("ind_testata").toString(), "1");
    EXPECT_EQ(t.value("num_protocollo").toInt(), 7);
    EXPECT_EQ(t.value("cod_attivita_cont").toString(), "02");
    EXPECT_EQ(t.value("cod_dep_num").toString(), "D01");
    EXPECT_EQ(t.value("cod_area").toString(), "A01");
    EXPECT_EQ(t.value("cod_dep_mov").toString(), "D02");
    EXPECT_EQ(t.value("cod_valuta").toString(), "EUR");
    EXPECT_DOUBLE_EQ(t.value("prc_sco1").toDouble(), 2.5);
    // User and alternative party come from the load: frantoio instead of uxem, and 000888 instead
    // of the head's own party 000777. The time is still taken from the head data.
    EXPECT_EQ(t.value("cod_utente").toString(), "frantoio");
    EXPECT_EQ(t.value("cod_anagra_div").toString(), "000888");
    EXPECT_EQ(t.value("ora_movimento").toString(), "08:15");
}

TEST_F(ScritturaTestata, MillingHeadOfAnUnprotocolledGroupHasNoProtocol) {
    Dati_Testata_Movimento d = interessi();
    d.Cod_Tipodoc = "SC";
    d.Gruppo = "SCV";
    ASSERT_TRUE(testataMolitura(d, origine()).ok());
    const QSqlRecord t = testata(500);
    // The input does have series A and number 125/A, but group SCV carries no protocol, so both
    // columns stay NULL. That is also why the suffix does not get this head refused.
    EXPECT_TRUE(t.isNull("sig_serie_prot"));
    EXPECT_TRUE(t.isNull("num_protocollo"));
    // The flag is 0 even though the party 000123 is present, so for milling heads a party alone
    // does not set it.
    EXPECT_EQ(t.value("ind_testata").toString(), "0");
    EXPECT_TRUE(t.isNull("des_campo_libero1"));
    EXPECT_TRUE(t.isNull("cod_testo"));
    EXPECT_EQ(t.value("ind_clifor_c").toString(), "C");
}

TEST_F(ScritturaTestata, MillingHeadTakesTheTypesText) {
    Dati_Testata_Movimento d = interessi();
    ASSERT_TRUE(testataMolitura(d, origine()).ok());
    // The text belongs to the document type FI and is not part of the input or of the load.
    EXPECT_EQ(testata(500).value("cod_testo").toString(), "T9");
}

TEST_F(ScritturaTestata, ConsortiumHeadTakesTheCustomersListCurrencyAndZones) {
    // The subzone is an empty string and the currency in the next insert is NULL. Between them
    // they cover both ways in which a customer record can lack a value.
    esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, cod_zona, "
                    "cod_szona) VALUES ('000123', 'C', 'L07', 'Z1', '')");
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, Cod_Valuta) VALUES ('000123', NULL)");
    // This is input and output at once. Passed in empty, it comes back as the customer's L07, so
    // the caller can go on with the list that the head really uses.
    QString listino;
    const qint16 salta = riportato(ImportConsorzio::INSERT_MG_MOVMAGT(
        contesto(), "88", "000123", QDate(2024, 3, 5), 2024, "", "DC", listino, 900));
    ASSERT_EQ(salta, 0);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(listino, "L07");
    const QSqlRecord t = testata(900);
    EXPECT_EQ(t.value("cod_listino").toString(), "L07");
    // The customer has no currency, so the head falls back to 000 instead of storing NULL.
    EXPECT_EQ(t.value("cod_valuta").toString(), "000");
    EXPECT_EQ(t.value("cod_zona").toString(), "Z1");
    EXPECT_TRUE(t.isNull("cod_szona"));
    EXPECT_EQ(t.value("cod_gruppo_tipodoc").toString(), "BLV");
    EXPECT_EQ(t.value("num_protocollo").toInt(), 88);
    EXPECT_EQ(t.value("Des_Num_Doc").toString(), "88");
    EXPECT_EQ(t.value("cod_piacont_c").toString(), "0501001");
    EXPECT_EQ(t.value("cod_utente").toString(), "uxem");
    EXPECT_EQ(t.value("ora_movimento").toString(), "00:00");
    EXPECT_TRUE(t.isNull("num_reg_iva"));
    // The series was passed as an empty string, and the column must hold NULL.
    EXPECT_TRUE(t.isNull("sig_serie_doc"));
    // Past the 90 columns the table's defaults stay.
    EXPECT_TRUE(t.isNull("ind_stato_evas"));
    EXPECT_TRUE(t.isNull("val_tot_doc_fatt"));
}

TEST_F(ScritturaTestata, ConsortiumHeadThroughTheRunsCacheKeepsAGivenListAndTheCustomersCurrency) {
    esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino) "
                    "VALUES ('000123', 'C', 'L07')");
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, Cod_Valuta) VALUES ('000123', 'EUR')");
    // A list that is already set wins over the customer's L07, and the variable is left as it was.
    QString listino = "L01";
    CacheLetture cache(contesto());
    ASSERT_EQ(
        riportato(ImportConsorzio::INSERT_MG_MOVMAGT(contesto(), "88", "000123", QDate(2024, 3, 5),
                                                     2024, "", "DC", listino, 900, &cache)),
        0);
    EXPECT_EQ(listino, "L01");
    const QSqlRecord t = testata(900);
    EXPECT_EQ(t.value("cod_listino").toString(), "L01");
    // A currency in the customer's record is used as it is; 000 is just the fallback. The reads go
    // through the cache here and must give the same kind of result as without it.
    EXPECT_EQ(t.value("cod_valuta").toString(), "EUR");
}

TEST_F(ScritturaTestata, InvoiceImportHeadCarriesCauseTotalsAndTheNumberAsProtocol) {
    esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_zona, cod_szona) "
                    "VALUES ('000123', 'C', 'Z1', 'S2')");
    TestataMovimentoFattura f;
    f.cliente = "000123";
    f.conto = "0501001";
    f.gruppo = "FAV";
    f.tipoDoc = "FI";
    // The type FI has register V1 with number 3. The head must follow this input instead: 01 is
    // stored as the number 1, and the register code becomes V.
    f.registroIva = "01";
    f.causaleContabile = "FV";
    f.data = QDate(2024, 3, 5);
    f.numero = "125";
    f.serie = "";
    f.deposito = "000";
    f.listino = "L01";
    f.sconto1 = "0";
    // An empty discount is stored as 0 and does not make the insert fail.
    f.sconto2 = "";
    f.totaleDocumento = "1220.50";
    f.totaleImponibile = "1000.41";
    ASSERT_EQ(riportato(ImportFatture::INSERT_MG_MOVMAGT(contesto(), 901, f)), 0);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    const QSqlRecord t = testata(901);
    EXPECT_EQ(t.value("num_esercizio").toInt(), 2024);
    EXPECT_EQ(t.value("num_anno").toInt(), 2024);
    EXPECT_EQ(t.value("num_reg_iva").toString(), "1");
    EXPECT_EQ(t.value("cod_reg_iva").toString(), "V");
    EXPECT_EQ(t.value("cod_gruppo_tipodoc").toString(), "FAV");
    EXPECT_TRUE(t.isNull("sig_serie_doc"));
    EXPECT_TRUE(t.isNull("sig_serie_prot"));
    EXPECT_EQ(t.value("Des_Num_Doc").toString(), "125");
    EXPECT_EQ(t.value("num_protocollo").toInt(), 125);
    EXPECT_EQ(t.value("Dat_Doc").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(t.value("ind_clifor_c").toString(), "C");
    EXPECT_EQ(t.value("cod_piacont_c").toString(), "0501001");
    // The input names no warehouse cause, so VEN can only come from the document type. The zones
    // below come in the same way from the customer's record.
    EXPECT_EQ(t.value("cod_caumag").toString(), "VEN");
    EXPECT_EQ(t.value("cod_valuta").toString(), "000");
    EXPECT_EQ(t.value("cod_zona").toString(), "Z1");
    EXPECT_EQ(t.value("cod_szona").toString(), "S2");
    EXPECT_DOUBLE_EQ(t.value("prc_sco2").toDouble(), 0);
    EXPECT_EQ(t.value("cod_utente").toString(), "uxem");
    EXPECT_TRUE(t.isNull("cod_utente_cre"));
    EXPECT_EQ(t.value("cod_anagra_div").toString(), "000123");
    EXPECT_EQ(t.value("cod_caucon_fatt").toString(), "FV");
    // Totals are stored here because an accounting cause was given; the next test leaves it out.
    EXPECT_DOUBLE_EQ(t.value("val_tot_doc_fatt").toDouble(), 1220.5);
    EXPECT_DOUBLE_EQ(t.value("val_tot_imp_fatt").toDouble(), 1000.41);
    // Past the 94 columns the table's defaults stay.
    EXPECT_TRUE(t.isNull("ind_stato_evas"));
}

TEST_F(ScritturaTestata, InvoiceImportHeadWithoutCauseHasZeroTotalsAndARegisterThatIsNoNumber) {
    TestataMovimentoFattura f;
    f.cliente = "000123";
    f.tipoDoc = "FI";
    // A register that is no number is stored as 0, and the head is still written.
    f.registroIva = "x";
    f.data = QDate(2024, 3, 5);
    f.numero = "7";
    f.serie = "B";
    f.deposito = "000";
    // Both totals are given on purpose. Without an accounting cause they must be stored as 0, so
    // the zeros cannot be explained by missing input.
    f.totaleDocumento = "10";
    f.totaleImponibile = "8";
    ASSERT_EQ(riportato(ImportFatture::INSERT_MG_MOVMAGT(contesto(), 902, f)), 0);
    const QSqlRecord t = testata(902);
    EXPECT_EQ(t.value("num_reg_iva").toInt(), 0);
    EXPECT_EQ(t.value("sig_serie_doc").toString(), "B");
    EXPECT_TRUE(t.isNull("cod_caucon_fatt"));
    EXPECT_DOUBLE_EQ(t.value("val_tot_doc_fatt").toDouble(), 0);
    EXPECT_DOUBLE_EQ(t.value("val_tot_imp_fatt").toDouble(), 0);
    // No customer record is inserted in this test, so the zone is NULL; the missing record does
    // not stop the head.
    EXPECT_TRUE(t.isNull("cod_zona"));
}

TEST_F(ScritturaTestata, InvoiceImportHeadOnATakenMovementFailsAndWritesNothing) {
    TestataMovimentoFattura f;
    f.cliente = "000123";
    f.tipoDoc = "FI";
    f.data = QDate(2024, 3, 5);
    f.numero = "7";
    ASSERT_EQ(riportato(ImportFatture::INSERT_MG_MOVMAGT(contesto(), 903, f)), 0);
    // Changing the number shows which head survived. After the refused second insert on movement
    // 903 the stored number is still 7, with one dialog and one head in the table.
    f.numero = "8";
    EXPECT_EQ(riportato(ImportFatture::INSERT_MG_MOVMAGT(contesto(), 903, f)), 1);
    EXPECT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(testate(), 1);
    EXPECT_EQ(testata(903).value("Des_Num_Doc").toString(), "7");
}

TEST_F(ScritturaTestata, ArchiveHeadTakesTheCustomersListAndTheImportsDepot) {
    esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, cod_zona, "
                    "cod_szona) VALUES ('000123', 'C', 'L07', '', 'S2')");
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, Cod_Valuta) VALUES ('000123', NULL)");
    TestataDdtArchivio a;
    a.numero = "88";
    a.cliente = "000123";
    a.data = QDate(2011, 3, 1);
    a.serie = "B";
    // The blanks around type and depot must be trimmed: DC and D01 are stored without them, and
    // the group BLV and cause SCA are found for the type.
    a.tipoDoc = " DC ";
    a.deposito = " D01 ";
    // The import's own list is a reserve. The customer has L07, so L09 must not be used here.
    a.listinoRiserva = "L09";
    a.sconto1 = 10;
    a.sconto2 = 2.5;
    ASSERT_EQ(riportato(ImportArchivio::INSERT_MG_MOVMAGT(contesto(), 904, a)), 0);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    const QSqlRecord t = testata(904);
    EXPECT_EQ(t.value("num_esercizio").toInt(), 2011);
    // The type DC has no register data, so the number and the code of the register are both NULL.
    EXPECT_TRUE(t.isNull("num_reg_iva"));
    EXPECT_TRUE(t.isNull("cod_reg_iva"));
    EXPECT_EQ(t.value("cod_gruppo_tipodoc").toString(), "BLV");
    EXPECT_EQ(t.value("cod_tipodoc").toString(), "DC");
    EXPECT_EQ(t.value("cod_caumag").toString(), "SCA");
    EXPECT_EQ(t.value("cod_dep_num").toString(), "D01");
    // The single depot of the import fills both depot columns, the one for numbering and the one
    // for the movement.
    EXPECT_EQ(t.value("cod_dep_mov").toString(), "D01");
    EXPECT_EQ(t.value("sig_serie_doc").toString(), "B");
    EXPECT_EQ(t.value("sig_serie_prot").toString(), "B");
    EXPECT_EQ(t.value("Des_Num_Doc").toString(), "88");
    EXPECT_EQ(t.value("num_protocollo").toInt(), 88);
    EXPECT_EQ(t.value("Dat_Doc").toDate(), QDate(2011, 3, 1));
    EXPECT_EQ(t.value("cod_piacont_c").toString(), "0501001");
    EXPECT_EQ(t.value("cod_valuta").toString(), "000");
    EXPECT_EQ(t.value("cod_listino").toString(), "L07");
    // The customer's zone is an empty string and becomes NULL, while the subzone S2 next to it is
    // kept.
    EXPECT_TRUE(t.isNull("cod_zona"));
    EXPECT_EQ(t.value("cod_szona").toString(), "S2");
    EXPECT_DOUBLE_EQ(t.value("prc_sco1").toDouble(), 10);
    EXPECT_DOUBLE_EQ(t.value("prc_sco2").toDouble(), 2.5);
    EXPECT_EQ(t.value("cod_utente").toString(), "uxem");
    EXPECT_EQ(t.value("cod_anagra_div").toString(), "000123");
    // Past the 90 columns the table's defaults stay.
    EXPECT_TRUE(t.isNull("cod_caucon_fatt"));
}

TEST_F(ScritturaTestata, ArchiveHeadOfACustomerWithoutListTakesTheImportsList) {
    TestataDdtArchivio a;
    a.numero = "89";
    a.cliente = "000123";
    a.data = QDate(2011, 3, 1);
    a.tipoDoc = "DC";
    a.deposito = "D01";
    // No customer record with a list exists in this test, so the reserve L09 is stored.
    a.listinoRiserva = "L09";
    ASSERT_EQ(riportato(ImportArchivio::INSERT_MG_MOVMAGT(contesto(), 905, a)), 0);
    const QSqlRecord t = testata(905);
    EXPECT_EQ(t.value("cod_listino").toString(), "L09");
    // The series was not set in the input, and both series columns must then be NULL, not empty
    // text.
    EXPECT_TRUE(t.isNull("sig_serie_doc"));
    EXPECT_TRUE(t.isNull("sig_serie_prot"));
}

} // namespace
