#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "hostdb/ValoriHost.h"
#include "hostdocs/RegistrazioneDocumento.h"
#include "hostdocs/ScritturaVN_DOCUMENTO.h"
#include "hostdocs/ScrittureRigheVendita.h"
#include "interest/ScrittureMovimentoInteressi.h"

#include <QDate>

namespace {

// An interest invoice of type "FI" (group "FAV", numbered on VAT register 1 "V", last 15 in
// 2024) for customer "C00001": the article row "INT", two description rows, the footer and
// its revenue, VAT and due-date rows.
class RegistrazioneInteressi : public AmbienteHost {
protected:
    // Seeds what the writers look up: type, customer with bank and account, article, default
    // account, VAT rate and register. The register stands at 15 and the movements at 40, so the
    // invoice must become number 16 of movement 41.
    void SetUp() override {
        AmbienteHost::SetUp();
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, "
                        "Cod_Reg_Iva, num_reg_iva, cod_caucon) "
                        "VALUES ('FI', 'VEN', 'FAV', 'V1', 1, 'FV1')");
        esegui(azienda,
               "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_banca1, cod_agenzia1, "
               "sig_ccbanc1, Cod_agenzia_azi, flg_riep_bolle, Cod_Pag, Cod_Iva) "
               "VALUES ('C00001', 'C', '03069', '01234', 'CC99', 'AZ1', '1', 'BB30', '22')");
        esegui(azienda, "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
                        "VALUES ('C00001', 'C', '0501001')");
        esegui(azienda, "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo, des_articolo_ex, cod_um, "
                        "cod_iva_ven, cod_cpart_ric) "
                        "VALUES ('INT', 'Interessi', 'Interessi di mora', 'NR', '22', '0501003')");
        esegui(azienda, "INSERT INTO CO_DEFPIAC (cod_defpiac_tipo, cod_piacont) "
                        "VALUES ('1C30', '2601001')");
        esegui(comune, "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva) VALUES ('22', 22)");
        esegui(azienda, "INSERT INTO CO_PROGRESSIVI_REG (prg_prog_reg, num_reg_iva, Cod_Reg_Iva, "
                        "num_anno, num_ult_doc) VALUES (1, 1, 'V', '2024', 15)");
        esegui(azienda,
               "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 40)");
        // The head agrees with the counter: a counter with no matching head would leave the
        // starting point of the movements unclear.
        esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (40)");
    }

    // Builds a movement row. Type 1 is the article row, with code and price; the other rows carry
    // only their text, with code and price empty. Amounts and dates are texts in Italian form,
    // such as "100,37".
    Dati_Riga_Movimento riga(qint32 movimento, qint16 numero, qint16 tipo,
                             const QString& testo) const {
        Dati_Riga_Movimento d;
        d.Tipo_Riga = tipo;
        d.Cod_Tipodoc = "FI";
        d.Cod_Art = tipo == 1 ? "INT" : "";
        d.Prg_Movimento = movimento;
        d.Num_Riga = numero;
        d.Data_Doc = "05/03/2024";
        d.Quantita = "1";
        d.Descrizione = testo;
        d.Attivita = "01";
        d.Deposito = "000";
        d.Prezzo = tipo == 1 ? "100,37" : "";
        return d;
    }

    RichiestaRegistrazione fattura() {
        const QDate data(2024, 3, 5);
        RichiestaRegistrazione r;
        r.routine = "INSERT_MG_MOVMAGT";
        r.proposta = {"FI", data, "", "000"};
        // The number is proposed from the VAT register, so the same register has to be moved
        // afterwards. The three settings below do that: the series is left alone and register "V"
        // goes from 15 to 16.
        r.proposta.registroIvaPerFavScv = true;
        r.documento = {"FAV", data, "000", ""};
        r.aggiornamento.serie = false;
        r.aggiornamento.registroIva = true;
        r.aggiornamento.tipoRegistro = "V";
        r.scriviTestata = [this](qint32 movimento, qint32 numero) {
            Dati_Testata_Movimento t;
            t.Cod_Tipodoc = "FI";
            t.Cod_CliFor = "C00001";
            t.Prg_Movimento = movimento;
            t.Gruppo = "FAV";
            t.Data_Doc = "05/03/2024";
            // The head takes the number assigned by the posting, since it is not known when the
            // request is built.
            t.Num_Doc = QString::number(numero);
            t.Attivita = "01";
            t.Deposito = "000";
            t.Area = "000";
            t.Valuta = "000";
            t.Utente = "uxem";
            t.Ora = "10:30";
            // The amounts must agree with the rate of 22: 100,37 gives 22,08 of VAT after
            // rounding, and 122,45 in total.
            t.Totale_Doc = "122,45";
            t.Totale_Imp = "100,37";
            return InteressiMora::INSERT_MG_MOVMAGT(contesto(), t);
        };
        r.scriviRighe = [this](qint32 movimento, qint32) {
            Dati_Riga_Movimento righe[] = {riga(movimento, 1, 1, ""),
                                           riga(movimento, 2, 2, "Fattura 7 del 10/01/2024"),
                                           riga(movimento, 3, 2, "pagata il 01/03/2024")};
            // Gathers failures that did not stop a writer, so that they are still handed back with
            // the final result.
            EsitoScrittura scritte;
            for (Dati_Riga_Movimento& d : righe) {
                EsitoScrittura scritta = InteressiMora::INSERT_MG_MOVMAGR(contesto(), d);
                // A result other than 0 ends the document here. The failures gathered so far are
                // put before this one, which keeps them in the order they happened.
                if (scritta.Salta != 0)
                    return scritta.anteponi(scritte.Fallimenti);
                scritte.conFallimenti(scritta);
            }
            Dati_Documento_Vendita piede;
            piede.Prg_Mov_Doc = movimento;
            piede.Cod_Cliente = "C00001";
            piede.Dat_Documento = QDate(2024, 3, 5);
            piede.Cod_Iva_Documento = "22";
            piede.Cod_Tipo_Documento = "FI";
            // The same totals as the head, this time as whole cents: 12245 is 122,45.
            piede.Totale_Documento = Importo::daCentesimi(12245);
            piede.Imponibile_Documento = Importo::daCentesimi(10037);
            // The footer is written before the rows that belong to it, and those are not attempted
            // if it fails.
            EsitoScrittura documento = INSERT_VN_DOCUMENTO(contesto(), piede);
            if (documento.Salta != 0)
                return documento.anteponi(scritte.Fallimenti);
            scritte.conFallimenti(documento);
            return INSERT_Righe_Documento_Vendita(contesto(), piede, "INT")
                .anteponi(scritte.Fallimenti);
        };
        return r;
    }

    // Counts the rows of the invoice's movement only, so the head 40 from the fixture is left out.
    // The table name is put into the text because SQL does not accept it as a bound value.
    int righe(const QString& tabella) {
        return conta(
            azienda,
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE prg_movimento = 41").arg(tabella));
    }
    int contatoreMovimenti() {
        return conta(azienda, "SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'");
    }
    int ultimoDelRegistro() {
        return conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_REG WHERE prg_prog_reg = 1");
    }
};

TEST_F(RegistrazioneInteressi, InvoicePostedWhole) {
    const auto postato = registraDocumento(contesto(), fattura());
    ASSERT_TRUE(postato.registrato()) << dialoghi.testi().join(" / ").toStdString();
    EXPECT_TRUE(postato.esito.Fallimenti.empty());
    EXPECT_EQ(postato.movimento, 41);
    EXPECT_EQ(postato.numeroDocumento, 16);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento = 41 "
                             "AND Des_Num_Doc = '16'"),
              1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = 41 "
                             "AND Cod_Art = 'INT'"),
              1);
    // One article row and two description rows.
    EXPECT_EQ(righe("MG_MOVMAGR"), 3);
    EXPECT_EQ(righe("VN_DOCUMENTO"), 1);
    EXPECT_EQ(righe("VN_DOCUMENTO_CONTR"), 2);
    EXPECT_EQ(righe("VN_DOCUMENTO_IVA"), 1);
    EXPECT_EQ(righe("VN_DOCUMENTO_SCAD"), 1);
    EXPECT_EQ(contatoreMovimenti(), 41);
    // The register, not a series, has taken number 16.
    EXPECT_EQ(ultimoDelRegistro(), 16);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

TEST_F(RegistrazioneInteressi, FailedDueDateLeavesNothingAndIsReportedAfterTheRollback) {
    // By the time the due date is refused the head and the movement rows have been written, so the
    // zero counts below come from the rollback.
    esegui(azienda, "CREATE TRIGGER rifiuta_scadenza BEFORE INSERT ON VN_DOCUMENTO_SCAD "
                    "BEGIN SELECT RAISE(ABORT, 'scadenza rifiutata'); END");
    const auto postato = registraDocumento(contesto(), fattura());
    EXPECT_FALSE(postato.registrato());
    EXPECT_FALSE(azienda.inTransazione());
    // The posting has shown nothing by itself; the message appears only after the failures are
    // passed to riporta.
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    riporta(contesto(), postato.esito.Fallimenti); // the test stands for the run
    // Every table the invoice writes to is checked, as one left out of the transaction would keep
    // its row.
    for (const char* tabella : {"MG_MOVMAGT", "MG_MOVMAGR", "VN_DOCUMENTO", "VN_DOCUMENTO_CONTR",
                                "VN_DOCUMENTO_IVA", "VN_DOCUMENTO_SCAD"})
        EXPECT_EQ(righe(tabella), 0) << tabella;
    EXPECT_EQ(contatoreMovimenti(), 40);
    EXPECT_EQ(ultimoDelRegistro(), 15);
    EXPECT_TRUE(unErroreDi("INSERT_VN_DOCUMENTO_SCAD"));
}

TEST_F(RegistrazioneInteressi, FailedHeadIsReportedOnceByItsWriter) {
    // The condition limits the refusal to the invoice's own head.
    esegui(azienda, "CREATE TRIGGER rifiuta_testata BEFORE INSERT ON MG_MOVMAGT "
                    "WHEN NEW.prg_movimento = 41 BEGIN SELECT RAISE(ABORT, 'rifiutata'); END");
    const auto postato = registraDocumento(contesto(), fattura());
    EXPECT_FALSE(postato.registrato());
    EXPECT_EQ(postato.rifiuto, DocumentoPostato::Rifiuto::Testata);
    riporta(contesto(), postato.esito.Fallimenti); // the test stands for the run
    EXPECT_EQ(righe("MG_MOVMAGT"), 0);
    EXPECT_EQ(righe("MG_MOVMAGR"), 0);
    // The numbers 41 and 16 were not used up: the next posting can take them again.
    EXPECT_EQ(contatoreMovimenti(), 40);
    EXPECT_EQ(ultimoDelRegistro(), 15);
    // Expects a single error, under the name of the head's writer: the posting must not add one of
    // its own for the same refusal.
    EXPECT_TRUE(unErroreDi("INSERT_MG_MOVMAGT"));
}

} // namespace
