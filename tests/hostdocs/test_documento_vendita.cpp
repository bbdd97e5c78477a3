/*
 * Checks the writers of the sales document tables: the head, the revenue and tax rows, the VAT
 * summary and the due dates. Three sources use them: documents built from Dati_Documento_Vendita,
 * delivery notes from the archive and imported invoices. The tests fill a small database, call a
 * writer and read the columns back. Writers do not show their failures but return them in the
 * outcome, and riporta shows them afterwards. The last tests need no database and cover the
 * milling values, the money type and the summary by account.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "exchange/archive_ddt_import/ScrittureDdtArchivio.h"
#include "exchange/invoice_import/ScrittureFattureImportate.h"
#include "hostdocs/RiepilogoContropartite.h"
#include "hostdocs/ScritturaVN_DOCUMENTO.h"
#include "hostdocs/ScrittureRigheVendita.h"
#include "hostdocs/TotaleDocumento.h"
#include "milling/generation/ScrittureMolitura.h"

#include <QDate>

namespace {

// One customer "C00001" with bank data, a document type "FAV" with an accounting cause, an
// article "INT" with its sales VAT code and revenue account, VAT codes 22 and 0.
class DocumentoVendita : public AmbienteHost {
protected:
    // The base fixture is set up first because the inserts use its company and common databases.
    void SetUp() override {
        AmbienteHost::SetUp();
        esegui(azienda,
               "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_banca1, cod_agenzia1, "
               "sig_ccbanc1, Cod_agenzia_azi, flg_riep_bolle, Cod_Pag, Cod_Iva) "
               "VALUES ('C00001', 'C', '03069', '01234', 'CC99', 'AZ1', '1', 'BB30', '22')");
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, cod_caucon) VALUES ('FAV', 'FV1')");
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, cod_caucon) VALUES ('BLV', NULL)");
        // The VAT code and the account are stored with blanks around them on purpose: the tests
        // expect "10" and "0501003", so they also prove that the writers trim them.
        esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, cod_iva_ven, cod_cpart_ric) "
                        "VALUES ('INT', '10 ', ' 0501003 ')");
        esegui(comune, "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva) VALUES ('22', 22)");
        // The article's code has rate 0 and the customer's has 22, so a wrong choice between the
        // two changes the totals.
        esegui(comune, "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva) VALUES ('10', 0)");
    }

    // A document of 122.45 with a taxable amount of 100.37. The tax is not a field set here: the
    // writers get 22.08 as the difference. Each test changes only the fields it is about.
    Dati_Documento_Vendita dati() const {
        Dati_Documento_Vendita d;
        d.Prg_Mov_Doc = 41;
        d.Cod_Cliente = "C00001";
        d.Dat_Documento = QDate(2024, 3, 5);
        d.Cod_Iva_Documento = "22";
        d.Cod_Tipo_Documento = "FAV";
        d.Totale_Documento = Importo::daCentesimi(12245);
        d.Imponibile_Documento = Importo::daCentesimi(10037);
        return d;
    }

    // Reads one value from the company database. A missing value comes back as an invalid
    // QVariant, which isNull reports like a database Null. Table, column and filter are placed in
    // the SQL text as they are, so a filter must quote its own literals.
    QVariant colonna(const QString& tabella, const QString& nome, const QString& filtro = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.scalare(
            QStringLiteral("SELECT %1 FROM %2 %3")
                .arg(nome, tabella, filtro.isEmpty() ? QString() : "WHERE " + filtro));
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
    // The value as SQL stores it, as text.
    QString testo(const QString& tabella, const QString& nome, const QString& filtro = {}) {
        // The database does the conversion, so amounts are compared by their stored digits and not
        // through a double.
        return colonna(tabella, "CAST(" + nome + " AS TEXT)", filtro).toString();
    }
};

TEST_F(DocumentoVendita, FormaCompletaScriveImportiClienteECausale) {
    Dati_Documento_Vendita d = dati();
    // The apostrophe would end an SQL literal early if the text were placed in the statement
    // unescaped.
    d.Aspetto_Beni = QStringLiteral("Cartoni d'olio");
    const EsitoScrittura esito = INSERT_VN_DOCUMENTO(contesto(), d);
    ASSERT_EQ(esito.Salta, 0) << esito.Msg.toStdString();
    EXPECT_EQ(testo("VN_DOCUMENTO", "val_tot_doc"), "122.45");
    EXPECT_EQ(testo("VN_DOCUMENTO", "val_tot_imp"), "100.37");
    // The tax is computed from the two totals: 122.45 - 100.37 = 22.08.
    EXPECT_EQ(testo("VN_DOCUMENTO", "val_tot_iva"), "22.08");
    for (const char* c : {"val_lordo_merce", "val_netto_merce", "val_netto_merce_st"})
        EXPECT_EQ(testo("VN_DOCUMENTO", c), "100.37") << c;
    for (const char* c : {"val_tot_dapag", "val_tot_doc_azi"})
        EXPECT_EQ(testo("VN_DOCUMENTO", c), "122.45") << c;
    EXPECT_EQ(colonna("VN_DOCUMENTO", "prg_movimento").toInt(), 41);
    // The accounting cause comes from the document type "FAV". With a cause the VAT date is the
    // document date; a type without one leaves both columns Null, as the test with "BLV" shows.
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_caucon").toString(), "FV1");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "dat_comp_iva").toString(), "2024-03-05");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_iva").toString(), "22");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_lingua").toString(), "000");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_pag").toString(), "BB30");
    // The full form leaves this date Null, while the reduced form writes the document date.
    EXPECT_TRUE(colonna("VN_DOCUMENTO", "dat_diversa_pag").isNull());
    // Bank, branch, account and company branch are not in the document data: they are read from
    // the customer's row.
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_banca").toString(), "03069");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_agenzia").toString(), "01234");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "sig_ccbanc").toString(), "CC99");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_agenzia_azi").toString(), "AZ1");
    EXPECT_EQ(testo("VN_DOCUMENTO", "flg_riep_bolle"), "1");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "ind_cal_provv").toString(), "3");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_anagra_amm").toString(), "C00001");
    // The quantity was not set, so this is the default of Dati_Documento_Vendita, while the number
    // of packages, an optional value, stays Null.
    EXPECT_EQ(testo("VN_DOCUMENTO", "qta_totale").toDouble(), 1.0);
    EXPECT_TRUE(colonna("VN_DOCUMENTO", "num_tot_colli").isNull());
    EXPECT_EQ(colonna("VN_DOCUMENTO", "des_asp_beni_lib").toString(), "Cartoni d'olio");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "des_cau_trasp_lib").toString(), "C/vendita");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "ind_trattam_rit").toString(), "O");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "ind_trattam_3000").toInt(), 1);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(DocumentoVendita, CodiceDiPagamento) {
    // A second customer that exists but has no payment code, to be told apart from C00009, which
    // has no row at all.
    esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('C00002', 'C')");
    struct Caso {
        const char* cliente;
        const char* parametro;
        const char* atteso;
    };
    const Caso casi[] = {
        {"C00001", "RB60", "RB60"}, // the interest parameters win over the customer
        {"C00001", "", "BB30"},     // else the customer's
        {"C00002", "", ""},         // neither: an empty text, not Null
        {"C00009", "", ""},         // no customer row
    };
    qint32 movimento = 1;
    for (const Caso& caso : casi) {
        Dati_Documento_Vendita d = dati();
        d.Prg_Mov_Doc = movimento;
        d.Cod_Cliente = caso.cliente;
        d.Cod_Pagamento = caso.parametro;
        ASSERT_EQ(INSERT_VN_DOCUMENTO(contesto(), d).Salta, 0);
        // The increment takes place after the number has gone into the filter, so the row just
        // written is read and the next case gets a key of its own.
        const QVariant pagamento =
            colonna("VN_DOCUMENTO", "cod_pag", "prg_movimento = " + QString::number(movimento++));
        // Null and an empty text both read as "" through toString, so only this check tells them
        // apart.
        EXPECT_FALSE(pagamento.isNull()) << caso.cliente;
        EXPECT_EQ(pagamento.toString(), caso.atteso) << caso.cliente << " " << caso.parametro;
    }
}

// A missing customer does not stop the document. The columns copied from the customer's row stay
// Null, but the grouping flag falls back to 0 instead of Null.
TEST_F(DocumentoVendita, ClienteSenzaRigaESenzaCausale) {
    Dati_Documento_Vendita d = dati();
    d.Cod_Cliente = "C00009";
    d.Cod_Tipo_Documento = "BLV";
    ASSERT_EQ(INSERT_VN_DOCUMENTO(contesto(), d).Salta, 0);
    for (const char* c : {"cod_banca", "cod_agenzia", "sig_ccbanc", "cod_agenzia_azi", "cod_caucon",
                          "dat_comp_iva"})
        EXPECT_TRUE(colonna("VN_DOCUMENTO", c).isNull()) << c;
    EXPECT_EQ(testo("VN_DOCUMENTO", "flg_riep_bolle"), "0");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "ind_cal_provv").toString(), "3");
}

TEST_F(DocumentoVendita, FormaRidottaSenzaImportiNeColonneOltreLa106) {
    // A registry row with a Null language gives "000", the same code the full form wrote with no
    // registry row.
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_lingua) VALUES ('C00001', NULL)");
    Dati_Documento_Vendita d = dati();
    // The amounts from dati and the two fields below are filled in so that the test can prove the
    // reduced form ignores them: the amounts are written as 0, and the goods' appearance and the
    // packages stay Null.
    d.Forma_Ridotta = true;
    d.Aspetto_Beni = QStringLiteral("ignorato");
    d.Numero_Colli = 4;
    ASSERT_EQ(INSERT_VN_DOCUMENTO(contesto(), d).Salta, 0);
    for (const char* c :
         {"val_lordo_merce", "val_netto_merce", "val_tot_imp", "val_tot_iva", "val_tot_doc",
          "val_tot_dapag", "val_tot_doc_azi", "qta_peso_netto_kg", "qta_totale"})
        EXPECT_EQ(colonna("VN_DOCUMENTO", c).toDouble(), 0.0) << c;
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_lingua").toString(), "000");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "dat_diversa_pag").toString(), "2024-03-05");
    // Payment code and bank still come from the customer, as in the full form.
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_pag").toString(), "BB30");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_banca").toString(), "03069");
    for (const char* c :
         {"cod_caucon", "cod_iva", "dat_comp_iva", "num_tot_colli", "des_asp_beni_lib",
          // past the 106th column: not named, the table's defaults
          "ind_trattam_rit", "ind_util_cnp", "val_netto_merce_st", "ind_trattam_3000",
          "flg_scheda_trasp"})
        EXPECT_TRUE(colonna("VN_DOCUMENTO", c).isNull()) << c;
    // This is the last column the reduced form names, so its "0" is written by the statement and
    // marks where the list ends.
    EXPECT_EQ(colonna("VN_DOCUMENTO", "flg_imp_ritenuta").toString(), "0"); // the 106th
}

TEST_F(DocumentoVendita, FormaRidottaLinguaDellAnagrafica) {
    // With a language in the registry the reduced form copies it instead of falling back to "000".
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_lingua) VALUES ('C00001', 'ING')");
    Dati_Documento_Vendita d = dati();
    d.Forma_Ridotta = true;
    ASSERT_EQ(INSERT_VN_DOCUMENTO(contesto(), d).Salta, 0);
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_lingua").toString(), "ING");
}

// Both calls use movement 41, so the second insert meets an existing row. The writer returns Salta
// 1 with the failure inside, and the first row remains the only one.
TEST_F(DocumentoVendita, RigaGiaPresenteRiportaLoScrittore) {
    ASSERT_EQ(INSERT_VN_DOCUMENTO(contesto(), dati()).Salta, 0);
    const EsitoScrittura esito = INSERT_VN_DOCUMENTO(contesto(), dati());
    EXPECT_TRUE(dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
    // The failure becomes a dialog only here, which is why unErroreDi can find it afterwards but
    // not before.
    riporta(contesto(), esito.Fallimenti);
    EXPECT_EQ(esito.Salta, 1);
    EXPECT_TRUE(unErroreDi("INSERT_VN_DOCUMENTO"));
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO"), 1);
}

TEST_F(DocumentoVendita, RigheDiRicavoIvaEScadenza) {
    // This default account is used for the tax row. The next test leaves it out to see what is
    // written without it.
    esegui(azienda, "INSERT INTO CO_DEFPIAC (cod_defpiac_tipo, cod_piacont) "
                    "VALUES ('1C30', '2601001')");
    const EsitoScrittura esito = INSERT_Righe_Documento_Vendita(contesto(), dati(), "INT");
    ASSERT_EQ(esito.Salta, 0) << esito.Msg.toStdString();

    // Row 1 is the revenue: the taxable amount on the article's account, with the VAT code of the
    // document and not the article's.
    const QString riga1 = "prg_riga_contr = 1";
    EXPECT_EQ(testo("VN_DOCUMENTO_CONTR", "val_cpartita", riga1), "100.37");
    EXPECT_EQ(colonna("VN_DOCUMENTO_CONTR", "cod_cpartita", riga1).toString(), "0501003");
    EXPECT_EQ(colonna("VN_DOCUMENTO_CONTR", "cod_iva", riga1).toString(), "22");
    // Row 2 is the tax, 122.45 - 100.37 = 22.08, on the default account and without a VAT code.
    const QString riga2 = "prg_riga_contr = 2";
    EXPECT_EQ(testo("VN_DOCUMENTO_CONTR", "val_cpartita", riga2), "22.08");
    EXPECT_EQ(colonna("VN_DOCUMENTO_CONTR", "cod_cpartita", riga2).toString(), "2601001");
    EXPECT_TRUE(colonna("VN_DOCUMENTO_CONTR", "cod_iva", riga2).isNull());
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO_CONTR WHERE prg_movimento = 41"),
              2);

    // One VAT row sums up the document; the expense columns are written as 0.
    EXPECT_EQ(colonna("VN_DOCUMENTO_IVA", "prg_riga_iva").toInt(), 1);
    EXPECT_EQ(colonna("VN_DOCUMENTO_IVA", "cod_iva").toString(), "22");
    for (const char* c : {"val_netto_merce", "val_tot_imp", "val_tot_imp_azi"})
        EXPECT_EQ(testo("VN_DOCUMENTO_IVA", c), "100.37") << c;
    EXPECT_EQ(testo("VN_DOCUMENTO_IVA", "val_tot_iva"), "22.08");
    for (const char* c : {"val_spese", "val_tot_imp_spese"})
        EXPECT_EQ(colonna("VN_DOCUMENTO_IVA", c).toDouble(), 0.0) << c;

    // The whole total falls due at once, on the document date, so there is a single due-date row
    // and its four amounts are all 122.45.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO_SCAD"), 1);
    EXPECT_EQ(colonna("VN_DOCUMENTO_SCAD", "prg_riga_scad").toInt(), 1);
    EXPECT_EQ(colonna("VN_DOCUMENTO_SCAD", "cod_tipo_pag").toString(), "RD");
    EXPECT_EQ(colonna("VN_DOCUMENTO_SCAD", "dat_scadenza").toString(), "2024-03-05");
    EXPECT_EQ(colonna("VN_DOCUMENTO_SCAD", "ind_tipo_scad").toString(), "0");
    for (const char* c : {"val_scadenza", "val_scadenza_doc", "val_scadenzal", "val_scadenza_docl"})
        EXPECT_EQ(testo("VN_DOCUMENTO_SCAD", c), "122.45") << c;
    EXPECT_EQ(colonna("VN_DOCUMENTO_SCAD", "flg_provvigioni").toInt(), 1);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(DocumentoVendita, SenzaIvaDelClienteLeRigheHannoQuellaDellArticoloESenzaContoUnTestoVuoto) {
    Dati_Documento_Vendita d = dati();
    // Without a VAT code on the document the rows take the article's, stored as '10 ' and written
    // trimmed.
    d.Cod_Iva_Documento.clear();
    ASSERT_EQ(INSERT_Righe_Documento_Vendita(contesto(), d, "INT").Salta, 0);
    EXPECT_EQ(colonna("VN_DOCUMENTO_CONTR", "cod_iva", "prg_riga_contr = 1").toString(), "10");
    EXPECT_EQ(colonna("VN_DOCUMENTO_IVA", "cod_iva").toString(), "10");
    // No default account was inserted, so the tax row gets an empty text. The isNull check is
    // needed because a Null would read as "" too.
    const QVariant conto = colonna("VN_DOCUMENTO_CONTR", "cod_cpartita", "prg_riga_contr = 2");
    EXPECT_FALSE(conto.isNull());
    EXPECT_EQ(conto.toString(), "");
}

// A failed due-date row inside the posting: the error names its writer, shown once the
// posting has rolled back, and nothing of the document is left.
TEST_F(DocumentoVendita, ScadenzaCheFallisceFallisceIlDocumento) {
    // This row takes the key of the first due date of movement 41. The due date is written last,
    // so the other tables are already filled when the collision happens.
    esegui(azienda, "INSERT INTO VN_DOCUMENTO_SCAD (prg_movimento, prg_riga_scad) VALUES (41, 1)");
    // Declared outside the block because it is checked after the transaction has ended.
    EsitoScrittura esito;
    {
        // Nothing commits this transaction, so leaving the block rolls it back. The dialogs must
        // be checked inside the block and again after it.
        Transazione registrazione(azienda);
        ASSERT_TRUE(registrazione.ok());
        esito = INSERT_VN_DOCUMENTO(contesto(), dati());
        // The head must succeed first; otherwise the empty table checked at the end would not
        // prove a rollback.
        ASSERT_EQ(esito.Salta, 0);
        esito = INSERT_Righe_Documento_Vendita(contesto(), dati(), "INT");
        // The failure is handed over while the transaction is open and is held back until it has
        // ended, so that no dialog keeps the transaction waiting for the user.
        riporta(contesto(), esito.Fallimenti);
        EXPECT_TRUE(dialoghi.voci().isEmpty()); // not while the transaction is open
    }
    EXPECT_EQ(esito.Salta, 1);
    EXPECT_TRUE(esito.Msg.contains("INSERT_VN_DOCUMENTO_SCAD"));
    EXPECT_TRUE(unErroreDi("INSERT_VN_DOCUMENTO_SCAD"));
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO"), 0);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO_CONTR"), 0);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO_IVA"), 0);
}

TEST_F(DocumentoVendita, RigaDiRicavoCheFallisceNominaIlSuoScrittore) {
    // Taking the key of row 2 makes the tax row collide, after the revenue row 1 has gone in.
    esegui(azienda, "INSERT INTO VN_DOCUMENTO_CONTR (prg_movimento, prg_riga_contr) "
                    "VALUES (41, 2)");
    const EsitoScrittura esito = INSERT_Righe_Documento_Vendita(contesto(), dati(), "INT");
    riporta(contesto(), esito.Fallimenti);
    EXPECT_EQ(esito.Salta, 1);
    EXPECT_TRUE(unErroreDi("INSERT_VN_DOCUMENTO_CONTR"));
    // The VAT summary comes after these rows, so its empty table proves that the first failure
    // ends the sequence.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO_IVA"), 0); // stopped there
}

TEST_F(DocumentoVendita, TotaleDelDocumentoDInteressi) {
    // This customer has no VAT code, so the calculation turns to the article's code, whose rate is
    // 0.
    esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('C00002', 'C')");
    struct Caso {
        const char* interesse;
        const char* cliente;
        qint64 imponibile;
        qint64 totale;
        double aliquota;
    };
    // The interest is rounded to cents first and the tax is computed on the rounded amount. For
    // "10,255" that is 10.26, plus 2.2572 of tax makes 12.5172, so the total is 12.52. Comma and
    // point are both accepted as decimal sign.
    const Caso casi[] = {
        {"10,50", "C00001", 1050, 1281, 22},                                 // 10.50 + 2.31
        {"10.5", "C00001", 1050, 1281, 22},   {"0,1", "C00001", 10, 12, 22}, // 0.122 rounds down
        {"10,255", "C00001", 1026, 1252, 22},                                // 10.26 + 2.2572
        {"7,25", "C00002", 725, 725, 0}, // the article's code, rate 0
    };
    for (const Caso& caso : casi) {
        const CalcoloTotaleDocumento esito =
            Calcola_Totale_Documento(contesto(), caso.interesse, caso.cliente, "INT");
        ASSERT_TRUE(esito.totale.has_value()) << caso.interesse << esito.errore.toStdString();
        EXPECT_EQ(esito.totale->Imponibile_Documento.centesimi(), caso.imponibile)
            << caso.interesse;
        EXPECT_EQ(esito.totale->Totale_Documento.centesimi(), caso.totale) << caso.interesse;
        EXPECT_EQ(esito.totale->Aliquota_Iva, caso.aliquota) << caso.interesse;
    }
}

TEST_F(DocumentoVendita, InteresseZeroNonLeggeNulla) {
    // The closed context makes a read fail, as the next test shows, so a total of zero proves that
    // the calculation ends before its first read. The rate has no value because no VAT code was
    // looked up.
    const CalcoloTotaleDocumento esito =
        Calcola_Totale_Documento(contestoChiuso(), "0", "C00001", "INT");
    ASSERT_TRUE(esito.totale.has_value());
    EXPECT_EQ(esito.totale->Imponibile_Documento.centesimi(), 0);
    EXPECT_EQ(esito.totale->Totale_Documento.centesimi(), 0);
    EXPECT_FALSE(esito.totale->Aliquota_Iva.has_value());
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// A read that fails gives no total and comes back to the caller, which shows it.
TEST_F(DocumentoVendita, LetturaFallitaTornaAlChiamante) {
    const CalcoloTotaleDocumento esito =
        Calcola_Totale_Documento(contestoChiuso(), "10,50", "C00001", "INT");
    EXPECT_FALSE(esito.totale.has_value());
    // A failed read is returned in fallimento and leaves errore empty. The caller must check both,
    // since either one can explain a missing total.
    EXPECT_TRUE(esito.errore.isEmpty());
    ASSERT_TRUE(esito.fallimento.has_value());
    EXPECT_EQ(esito.fallimento->routine, "Leggi_CO_CLIFOR");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(DocumentoVendita, CodiceIvaAssenteNonDaTotale) {
    // The customer's code exists nowhere in the VAT table. This is not a database failure, so it
    // is reported as a text in errore that names the code.
    esegui(azienda, "UPDATE CO_CLIFOR SET Cod_Iva = '99' WHERE cod_clifor = 'C00001'");
    const CalcoloTotaleDocumento esito =
        Calcola_Totale_Documento(contesto(), "10,50", "C00001", "INT");
    EXPECT_FALSE(esito.totale.has_value());
    EXPECT_TRUE(esito.errore.contains("99")) << esito.errore.toStdString();
}

TEST_F(DocumentoVendita, PiedeDellArchivio) {
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_lingua) VALUES ('C00001', 'TED')");
    ImportArchivio::PiedeDdtArchivio piede;
    piede.movimento = 7;
    piede.cliente = "C00001";
    piede.data = QDate(2024, 3, 5);
    // The payment is a number here and is written as the text "5", ahead of the customer's BB30.
    piede.pagamento = 5;
    piede.speseTrasporto = Importo::daCentesimi(1250);
    // The default company branch is used only when the customer has none to give: here AZ1 wins,
    // while the next test, without a customer row, gets "AZDEF" trimmed.
    piede.agenziaPredefinita = " AZDEF ";
    ASSERT_EQ(ImportArchivio::INSERT_VN_DOCUMENTO(contesto(), piede).Salta, 0);
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_pag").toString(), "5");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_lingua").toString(), "TED");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "dat_diversa_pag").toString(), "2024-03-05");
    // 1250 cents are stored as the number 12.5, so its text has no trailing zero.
    EXPECT_EQ(testo("VN_DOCUMENTO", "val_spese_tra"), "12.5");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_agenzia_azi").toString(), "AZ1"); // the customer's
    // The archive footer writes its totals as 0 and leaves the accounting columns Null, like the
    // reduced form above.
    for (const char* c : {"val_tot_doc", "val_tot_imp", "val_netto_merce", "qta_totale"})
        EXPECT_EQ(colonna("VN_DOCUMENTO", c).toDouble(), 0.0) << c;
    for (const char* c : {"cod_caucon", "cod_iva", "ind_trattam_rit", "val_netto_merce_st"})
        EXPECT_TRUE(colonna("VN_DOCUMENTO", c).isNull()) << c;
}

TEST_F(DocumentoVendita, PiedeDellArchivioClienteSenzaRiga) {
    ImportArchivio::PiedeDdtArchivio piede;
    piede.movimento = 8;
    piede.cliente = "C00009";
    piede.data = QDate(2024, 3, 5);
    piede.agenziaPredefinita = " AZDEF ";
    ASSERT_EQ(ImportArchivio::INSERT_VN_DOCUMENTO(contesto(), piede).Salta, 0);
    for (const char* c : {"cod_banca", "cod_agenzia", "sig_ccbanc"})
        EXPECT_TRUE(colonna("VN_DOCUMENTO", c).isNull()) << c;
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_agenzia_azi").toString(), "AZDEF");
    EXPECT_EQ(testo("VN_DOCUMENTO", "flg_riep_bolle"), "0");
}

TEST_F(DocumentoVendita, PiedeDellArchivioCheFallisceFallisceIlDdt) {
    ImportArchivio::PiedeDdtArchivio piede;
    piede.movimento = 9;
    piede.cliente = "C00001";
    piede.data = QDate(2024, 3, 5);
    ASSERT_EQ(ImportArchivio::INSERT_VN_DOCUMENTO(contesto(), piede).Salta, 0);
    // The same movement again: the insert collides with the row just written. The message must
    // name the routine and stay on one line.
    const EsitoScrittura esito = ImportArchivio::INSERT_VN_DOCUMENTO(contesto(), piede);
    EXPECT_EQ(esito.Salta, 1);
    EXPECT_TRUE(esito.Msg.startsWith("Errore nella Sub INSERT_VN_DOCUMENTO :"))
        << esito.Msg.toStdString();
    EXPECT_FALSE(esito.Msg.contains('\n'));
}

TEST_F(DocumentoVendita, RigaIvaDellaFattura) {
    // The amounts of an imported invoice are texts and are converted by the writer. A text "0" is
    // stored as the number 0, not as Null, while the unset gift code becomes Null.
    ImportFatture::Riga_Iva_Fattura iva;
    iva.codiceIva = "22";
    iva.imponibile = "100";
    iva.speseAccessorie = "0";
    iva.speseIncasso = "0";
    iva.speseTrasporto = "0";
    iva.iva = "22";
    iva.totaleSpese = "0";
    iva.imponibileConSpese = "100";
    ASSERT_EQ(ImportFatture::INSERT_VN_DOCUMENTO_IVA(contesto(), 5, 1, iva).Salta, 0);
    for (const char* c : {"val_netto_merce", "val_tot_imp", "val_tot_imp_azi"})
        EXPECT_EQ(colonna("VN_DOCUMENTO_IVA", c).toDouble(), 100.0) << c;
    EXPECT_EQ(colonna("VN_DOCUMENTO_IVA", "val_tot_iva").toDouble(), 22.0);
    for (const char* c : {"val_spese", "val_tot_imp_spese"}) {
        EXPECT_FALSE(colonna("VN_DOCUMENTO_IVA", c).isNull()) << c;
        EXPECT_EQ(colonna("VN_DOCUMENTO_IVA", c).toDouble(), 0.0) << c;
    }
    EXPECT_TRUE(colonna("VN_DOCUMENTO_IVA", "cod_tipoomag").isNull());
}

TEST_F(DocumentoVendita, RigaIvaDellaFatturaConSpese) {
    // The expenses add up to 1.5 + 2 + 3 = 6.5, and with the goods 50.10 + 6.5 = 56.6. The writer
    // stores the totals it is given, and the decimal sign may again be a comma or a point.
    ImportFatture::Riga_Iva_Fattura iva{"OM", "4", "50,10", "1.5", "2", "3", "2.00", "6.5", "56.6"};
    ASSERT_EQ(ImportFatture::INSERT_VN_DOCUMENTO_IVA(contesto(), 5, 2, iva).Salta, 0);
    EXPECT_EQ(testo("VN_DOCUMENTO_IVA", "val_netto_merce"), "50.1");
    EXPECT_EQ(testo("VN_DOCUMENTO_IVA", "val_spese_acc"), "1.5");
    EXPECT_EQ(colonna("VN_DOCUMENTO_IVA", "val_spese_inc").toDouble(), 2.0);
    EXPECT_EQ(colonna("VN_DOCUMENTO_IVA", "val_spese_tra").toDouble(), 3.0);
    EXPECT_EQ(testo("VN_DOCUMENTO_IVA", "val_spese"), "6.5");
    EXPECT_EQ(testo("VN_DOCUMENTO_IVA", "val_tot_imp_spese"), "6.5");
    EXPECT_EQ(testo("VN_DOCUMENTO_IVA", "val_tot_imp"), "56.6");
    EXPECT_EQ(colonna("VN_DOCUMENTO_IVA", "cod_tipoomag").toString(), "OM");
}

TEST_F(DocumentoVendita, RigheDiRicavoEScadenzaDellaFattura) {
    // Empty texts are not treated alike: an empty account is stored as an empty text, an empty VAT
    // code as Null.
    ASSERT_EQ(ImportFatture::INSERT_VN_DOCUMENTO_CONTR(
                  contesto(), 5, 1, ImportFatture::Contropartita_Fattura{"", "", "", "171"})
                  .Salta,
              0);
    const QVariant conto = colonna("VN_DOCUMENTO_CONTR", "cod_cpartita");
    EXPECT_FALSE(conto.isNull());
    EXPECT_EQ(conto.toString(), "");
    EXPECT_TRUE(colonna("VN_DOCUMENTO_CONTR", "cod_iva").isNull());
    EXPECT_EQ(colonna("VN_DOCUMENTO_CONTR", "val_cpartita").toDouble(), 171.0);

    ImportFatture::Riga_Scadenza_Fattura scadenza{QDate(2024, 4, 30), "RB", "1", "61,25"};
    ASSERT_EQ(ImportFatture::INSERT_VN_DOCUMENTO_SCAD(contesto(), 5, 1, scadenza).Salta, 0);
    EXPECT_EQ(colonna("VN_DOCUMENTO_SCAD", "dat_scadenza").toString(), "2024-04-30");
    EXPECT_EQ(colonna("VN_DOCUMENTO_SCAD", "ind_tipo_scad").toString(), "1");
    // The one amount "61,25" fills all four due-date columns.
    for (const char* c : {"val_scadenza", "val_scadenza_doc", "val_scadenzal", "val_scadenza_docl"})
        EXPECT_EQ(testo("VN_DOCUMENTO_SCAD", c), "61.25") << c;
}

TEST_F(DocumentoVendita, ScadenzaDellaFatturaCheFallisce) {
    ImportFatture::Riga_Scadenza_Fattura scadenza{QDate(2024, 4, 30), "RB", "1", "61,25"};
    ASSERT_EQ(ImportFatture::INSERT_VN_DOCUMENTO_SCAD(contesto(), 5, 1, scadenza).Salta, 0);
    // The same movement and row number are written twice, so the second call fails; riporta then
    // shows exactly one dialog for it.
    const EsitoScrittura esito =
        ImportFatture::INSERT_VN_DOCUMENTO_SCAD(contesto(), 5, 1, scadenza);
    EXPECT_EQ(esito.Salta, 1);
    EXPECT_TRUE(esito.Msg.startsWith("Errore nella Sub INSERT_VN_DOCUMENTO_SCAD :"))
        << esito.Msg.toStdString();
    riporta(contesto(), esito.Fallimenti);
    EXPECT_EQ(dialoghi.voci().size(), 1);
}

// Adds a minimal invoice footer to the database of the sales document. The amounts are texts and
// one that is not a number fails the whole footer, so the builder sets them all to "0" and a test
// fills only those it needs.
class PiedeFatturaImportata : public DocumentoVendita {
protected:
    ImportFatture::PiedeFattura piede() const {
        ImportFatture::PiedeFattura p;
        p.movimento = 12;
        p.cliente = "C00001";
        p.tipoCliFor = "C";
        p.causale = "FV1";
        p.data = QDate(2024, 3, 5);
        p.codiceIva = "22";
        for (QString* importo :
             {&p.lordoMerce, &p.nettoMerce, &p.speseIncasso, &p.speseTrasporto, &p.speseAccessorie,
              &p.resi, &p.contrassegno, &p.omaggioImponibile, &p.omaggioIva, &p.acconto,
              &p.totaleImponibile, &p.totaleIva, &p.totaleDocumento, &p.imponibileProvvigioni,
              &p.provvigioni, &p.totaleDaPagare, &p.abbuono})
            *importo = "0";
        return p;
    }
};

TEST_F(PiedeFatturaImportata, ImportiECodiciDellaTestata) {
    // The footer is not const because the writer completes it: bank and branch, empty here, are
    // filled from the customer's row.
    ImportFatture::PiedeFattura p = piede();
    p.lordoMerce = "200";
    p.nettoMerce = "171";
    p.speseTrasporto = "12,5";
    // The figures agree with each other: 171 + 12.5 = 183.5, 22 percent of that is 40.37, and the
    // sum is 223.87.
    p.totaleImponibile = "183.5";
    p.totaleIva = "40.37";
    p.totaleDocumento = "223.87";
    p.totaleDaPagare = "223.87";
    p.pagamento = "RB60";
    p.lingua = "ING";
    p.bancaAzienda = "BPM";
    ASSERT_EQ(ImportFatture::INSERT_VN_DOCUMENTO(contesto(), p).Salta, 0);
    EXPECT_EQ(colonna("VN_DOCUMENTO", "val_lordo_merce").toDouble(), 200.0);
    EXPECT_EQ(colonna("VN_DOCUMENTO", "val_netto_merce").toDouble(), 171.0);
    EXPECT_EQ(testo("VN_DOCUMENTO", "val_spese_tra"), "12.5");
    EXPECT_EQ(testo("VN_DOCUMENTO", "val_spese_tra_st"), "12.5");
    EXPECT_EQ(testo("VN_DOCUMENTO", "val_tot_iva"), "40.37");
    EXPECT_EQ(testo("VN_DOCUMENTO", "val_tot_doc_azi"), "223.87");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_caucon").toString(), "FV1");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "dat_comp_iva").toString(), "2024-03-05");
    EXPECT_TRUE(colonna("VN_DOCUMENTO", "dat_diversa_pag").isNull());
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_pag").toString(), "RB60");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_lingua").toString(), "ING");
    // The company bank of the invoice takes precedence over the customer's AZ1, while the account
    // on the next line is still the customer's.
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_agenzia_azi").toString(), "BPM");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "sig_ccbanc").toString(), "CC99");
    // No bank on the head: the party's, kept for the rest of the document.
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_banca").toString(), "03069");
    // The values found for the head are put back into the footer, so later steps on the same
    // invoice use the same bank and branch.
    EXPECT_EQ(p.banca, "03069");
    EXPECT_EQ(p.agenzia, "01234");
    EXPECT_EQ(testo("VN_DOCUMENTO", "flg_riep_bolle"), "1");
    EXPECT_TRUE(colonna("VN_DOCUMENTO", "ind_trattam_rit").isNull()); // 106 columns
}

TEST_F(PiedeFatturaImportata, LinguaEPagamentoVuotiFatturaPromozionale) {
    ImportFatture::PiedeFattura p = piede();
    // The promotional mark forces the grouping flag to 0, although the customer's row has 1.
    p.promo = 1;
    // With a bank given, the branch is not taken from the customer: 01234 belongs to bank 03069
    // and would not match 05034.
    p.banca = "05034";
    ASSERT_EQ(ImportFatture::INSERT_VN_DOCUMENTO(contesto(), p).Salta, 0);
    for (const char* c : {"cod_lingua", "cod_pag"}) {
        // Language and payment code are written as empty texts, without the fallback to "000" or
        // to the customer's code that the other heads use.
        EXPECT_FALSE(colonna("VN_DOCUMENTO", c).isNull()) << c;
        EXPECT_EQ(colonna("VN_DOCUMENTO", c).toString(), "") << c;
    }
    EXPECT_EQ(testo("VN_DOCUMENTO", "flg_riep_bolle"), "0");
    EXPECT_EQ(colonna("VN_DOCUMENTO", "cod_banca").toString(), "05034");
    EXPECT_TRUE(colonna("VN_DOCUMENTO", "cod_agenzia").isNull());
}

TEST_F(PiedeFatturaImportata, ImportoNonNumericoFallisceIlPiede) {
    ImportFatture::PiedeFattura p = piede();
    // The amount cannot be converted, so the writer returns the failure and no head is written,
    // not even with that amount left out.
    p.totaleDocumento = "12x";
    const EsitoScrittura esito = ImportFatture::INSERT_VN_DOCUMENTO(contesto(), p);
    EXPECT_EQ(esito.Salta, 1);
    EXPECT_TRUE(esito.Msg.startsWith("Errore nella Sub INSERT_VN_DOCUMENTO :"));
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO"), 0);
}

TEST(ValoriMolitura, RigaDelDocumentoDiMolitura) {
    struct Caso {
        const char* ottenuto;
        const char* trattenuto;
        bool adMolitura;
        const char* colli;
        double kgNetti;
        double quantita;
        std::optional<qint32> numeroColli;
    };
    // The net weight is the oil obtained less the oil kept: 120.3 - 20.1 = 100.2. An empty text
    // for the oil kept counts as nothing. The quantity is 850 only when milling is charged,
    // otherwise 0.
    const Caso casi[] = {
        {"120,3", "20,1", true, "4", 100.2, 850, 4},
        {"120,3", "20,1", true, "0", 0, 850, std::nullopt}, // no packages: no oil returned
        {"120,3", "", false, "2", 120.3, 0, 2},             // milling not charged
    };
    for (const Caso& caso : casi) {
        Dati_Documento_Vendita dati;
        ASSERT_TRUE(impostaMolitura(dati, ValoriMolitura{caso.ottenuto, caso.trattenuto, "850",
                                                         caso.adMolitura, caso.colli, QString()}));
        EXPECT_EQ(dati.Kg_Netti, caso.kgNetti) << caso.colli;
        EXPECT_EQ(dati.Quantita_Totale, caso.quantita);
        EXPECT_EQ(dati.Numero_Colli, caso.numeroColli);
        // An empty appearance leaves the optional without a value instead of storing an empty
        // text.
        EXPECT_FALSE(dati.Aspetto_Beni.has_value());
    }
    Dati_Documento_Vendita dati;
    // A weight that is not a number makes the function return false, and the quantity keeps its
    // default of 1.
    EXPECT_FALSE(impostaMolitura(dati, ValoriMolitura{"abc", "", "", false, "", "Fusti"}));
    EXPECT_EQ(dati.Quantita_Totale, 1.0); // unchanged
    ASSERT_TRUE(impostaMolitura(dati, ValoriMolitura{"1", "", "", false, "", "Fusti d'olio"}));
    EXPECT_EQ(dati.Aspetto_Beni, QStringLiteral("Fusti d'olio"));
}

TEST(Importo, DaTestoNellaFormaDellUtente) {
    EXPECT_EQ(Importo::daTesto(u"1220,50")->centesimi(), 122050);
    EXPECT_EQ(Importo::daTesto(u"1000.41")->centesimi(), 100041);
    // The third decimal is rounded half away from zero, so -2.345 becomes -235 cents and not -234.
    EXPECT_EQ(Importo::daTesto(u"-2,345")->centesimi(), -235);
    EXPECT_FALSE(Importo::daTesto(u"abc").has_value());
    // No binary remainder in a difference.
    EXPECT_EQ((*Importo::daTesto(u"122,45") - *Importo::daTesto(u"100,37")).numero(), 22.08);
}

TEST(Riepilogo_Contropartite, StessaCoppiaStessaVoceAltroContoLaSuccessiva) {
    Riepilogo_Contropartite riepilogo;
    // Entries are keyed by VAT code and account together. The first two calls add up to 30 cents
    // in one entry; a change in either part of the key opens a new one. Entries keep the order of
    // arrival, which is why "10" comes after "22".
    ASSERT_TRUE(riepilogo.aggiungi("22", "0501001", Importo::daCentesimi(10)));
    ASSERT_TRUE(riepilogo.aggiungi("22", "0501001", Importo::daCentesimi(20)));
    ASSERT_TRUE(riepilogo.aggiungi("22", "0501002", Importo::daCentesimi(5)));
    ASSERT_TRUE(riepilogo.aggiungi("10", "0501001", Importo::daCentesimi(7)));
    const auto voci = riepilogo.voci();
    ASSERT_EQ(voci.size(), 3);
    EXPECT_EQ(voci[0].conto, "0501001");
    // Adding 0.1 and 0.2 as doubles would not equal 0.3; adding cents does.
    EXPECT_EQ(voci[0].totale.numero(), 0.3);
    EXPECT_EQ(voci[1].conto, "0501002");
    EXPECT_EQ(voci[2].codiceIva, "10");
}

TEST(Riepilogo_Contropartite, TabellaPienaEUnErrore) {
    Riepilogo_Contropartite riepilogo;
    // A hundred different accounts fill the table to its limit.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(riepilogo.aggiungi("22", QString::number(i), Importo::daCentesimi(1)));
    EXPECT_TRUE(riepilogo.aggiungi("22", "5", Importo::daCentesimi(1))); // an entry it has
    // A new key is refused with false once the table is full, and the hundred entries stay as they
    // were. A key already present is still accepted, so entry 5 holds 2 cents.
    EXPECT_FALSE(riepilogo.aggiungi("22", "100", Importo::daCentesimi(1)));
    EXPECT_EQ(riepilogo.voci().size(), 100);
    EXPECT_EQ(riepilogo.voci()[5].totale.centesimi(), 2);
}

} // namespace
