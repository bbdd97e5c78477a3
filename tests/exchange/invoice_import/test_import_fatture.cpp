/*
 * Imports invoice lines through FattureConsorzio into seeded company and common databases, then
 * checks the rows, dialogs, counters and log that the run leaves. The fixture puts the host
 * records, the link rows and the parameter slots of stato in place; documento builds the text
 * lines of one invoice, a test spoils or extends them, and importa encodes and posts them. Answers
 * to the dialogs are queued with rispondi before the import that will ask for them. The fixture's
 * stato lives through all imports of one test, so what one run leaves there is still present at
 * the next. A few tests skip the full run and call the link lookup, the head check or the customer
 * search directly.
 */
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "exchange/invoice_import/ImportFattureConsorzio.h"
#include "hostdb/LettureImport.h"
#include "platform/Cp1252.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/SchemaSuite.h"

#include <QSqlRecord>

namespace {

// The five fields from the VAT number to the document number, which the lines of one document
// repeat after their first two fields; rows, VAT lines and instalments find their head by them.
const QString kChiave12 = "01234567890;K;FATTURA;05/03/2019;12";

// A host that knows customer 000001 (VAT number 01234567890) with its account, the document
// types 090 and 093, price list 001, payment RB with its row 1 and type, VAT code 22, article
// A1, and the link rows of import type "03" for the codes of the file and the parameters.
struct ImportFattureConsorzioProva : AmbienteHost {
    // The base SetUp runs first because the context and the two databases come from it, and the
    // import tables are created ahead of the inserts below.
    void SetUp() override {
        AmbienteHost::SetUp();
        ASSERT_TRUE(temp.isValid());
        ContestoSuite suite = contestoSuite(contesto());
        ASSERT_EQ(Crea_Tabelle_Import_Export(suite).esito, 0);
        // The customer carries both a VAT number and a tax code, so the head check can be tried
        // with either kind of key.
        esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_piva, cod_cfisc) VALUES "
                       "('000001', '01234567890', 'RSSMRA80A01H501U')");
        // The agency AGZ is what the head check falls back to when the file's agency is ten zeros.
        esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, Cod_agenzia_azi) "
                        "VALUES ('000001', 'C', 'AGZ')");
        esegui(azienda, "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
                        "VALUES ('000001', 'C', '0501001')");
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) "
                        "VALUES ('090', 'VEN', 'FAV'), ('093', 'RES', 'NCV')");
        esegui(azienda, "INSERT INTO PZ_LISTINI (cod_listino) VALUES ('001')");
        esegui(comune, "INSERT INTO CA_PAGAMT (cod_pag) VALUES ('RB')");
        esegui(comune, "INSERT INTO CA_PAGAMR (Cod_Pag, num_riga, cod_tipo_pag) "
                       "VALUES ('RB', 1, 'RI')");
        esegui(comune, "INSERT INTO CA_PAGAM_TIPO (cod_tipo_pag, ind_tipo_pag) VALUES ('RI', 'R')");
        esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'N.')");
        // Code 10 has two uses: as a second rate that is linked to IVA10, and as the fallback of
        // slot 26 for rows whose code has no link.
        esegui(comune, "INSERT INTO CA_IVA (Cod_Iva) VALUES ('22'), ('10')");
        esegui(azienda, "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo, cod_um) "
                        "VALUES ('A1', 'VINO', 'N.')");
        esegui(azienda, "INSERT INTO MG_ARTICOLI (Cod_Art, prg_art) VALUES ('A1', 1)");
        esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um) VALUES ('A1', 'N.')");
        // The host code comes second and the outside code third. The import goes from the outside
        // code to the host's: RIEP in slot 12 leads to account 0501001, R1 in a goods row to
        // 0801001.
        collega("C", "0501001", "RIEP");
        collega("B", "BNK", "1");
        collega("L", "001", "1");
        collega("P", "RB", "PAG1");
        collega("D", "000", "000");
        collega("I", "22", "IVA22");
        collega("I", "10", "IVA10");
        collega("C", "0801001", "R1");
        collega("C", "0801002", "R2");
        // Slot 12 holds an outside code, translated through the links of type C. Slots 13 and 15
        // belong to invoices, 14 and 16 to credit notes, which therefore post with type 093 and
        // cause ND.
        stato.Tx_Par_Tra[12] = "RIEP";
        stato.Tx_Par_Tra[13] = "090";
        stato.Tx_Par_Tra[14] = "093";
        stato.Tx_Par_Tra[15] = "FA";
        stato.Tx_Par_Tra[16] = "ND";
        // Slot 18 sends invoices to VAT register 1. Slots 20 and 21 give credit notes the series Q
        // and register 2.
        stato.Tx_Par_Tra[18] = "01";
        stato.Tx_Par_Tra[19] = "0801009";
        stato.Tx_Par_Tra[20] = "Q";
        stato.Tx_Par_Tra[21] = "02";
        stato.Tx_Par_Tra[22] = "0801010";
        // The VAT entry of a document is posted on this account, as the second entry after the
        // revenue in the plain case.
        stato.Tx_Par_Tra[23] = "0601001";
        // A row whose VAT code has no link takes this host code in its place, and the document
        // still posts.
        stato.Tx_Par_Tra[26] = "10";
        stato.No_Cp = 1;
    }

    // Stores the outside code padded with blanks to ten characters, RIEP as RIEP and six blanks,
    // so the lookups are tried against padded values. A code longer than ten would be stored
    // whole, as leftJustified does not cut unless told to.
    void collega(const QString& tipo, const QString& host, const QString& esterno) {
        esegui(azienda,
               "INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) "
               "VALUES ('03', ?, ?, ?, 'x')",
               {tipo, host, esterno.leftJustified(10, u' ')});
    }

    // Document 12 (or another number, type word and key) with two goods rows, one VAT line and
    // two instalments.
    static QStringList documento(const QString& numero = "12", const QString& tipo = "FATTURA",
                                 const QString& iva = "I;Imposta;%1;;IVA22;;100,00;;22,00;") {
        // The amounts agree with one another: 2 x 30 + 1 x 40 = 100 taxable, 22 of VAT, 122 in
        // total, paid as 2 x 61. The last instalment has no date on purpose, to show what is
        // posted instead. A VAT template passed by a test needs its %1, or that line would carry
        // no key.
        const QString chiave = "01234567890;K;" + tipo + ";05/03/2019;" + numero;
        return {
            "T;x;" + chiave + ";;;PAG1;;100,00;122,00;",
            "C;Corpo;" + chiave + ";;R1;;A1;Vino rosso;;2;30,00;IVA22;;;60,00;;",
            "C;Corpo;" + chiave + ";;R1;;A1;Vino bianco;;1;40,00;IVA22;;;40,00;;",
            iva.arg(chiave),
            "S;Scadenze;" + chiave + ";;15/04/2019;61,00;",
            "S;Scadenze;" + chiave + ";;;61,00;",
        };
    }

    // Returns whether the run came to its end, not whether anything was posted: a run that refuses
    // its documents gives true as well. Tests therefore look at Num_Doc_Acquisiti and the tables
    // too.
    bool importa(const QStringList& linee) {
        // The lines pass through Windows-1252 bytes and CRLF, as in a real file, so decoding and
        // splitting are tested along with the import. The last line has no line end.
        const auto righe = FileFatture::daByte(Cp1252::encode(linee.join("\r\n")));
        FileLog log(temp.path(), "prova.log");
        const bool esito =
            FattureConsorzio::Esamina_FATTURE(contesto(), stato, righe, log, {}).completato;
        // The log is closed before any test reads it back, and a failure reported at closing fails
        // the test.
        EXPECT_FALSE(log.chiudi());
        return esito;
    }
    // Gives the log without the empty piece after its last CRLF. A log that cannot be opened gives
    // an empty list, the same as an empty one.
    QStringList righeLog() const {
        QFile f(temp.filePath("prova.log"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
    // A table name cannot be bound as a parameter, so it is joined into the statement; callers
    // pass literals.
    int quante(const char* tabella) {
        return conta(azienda, QString("SELECT COUNT(*) FROM ") + tabella);
    }
    // Gives a null QVariant when the query yields no value. Converted, that reads as 0 or as an
    // empty text, so an expected zero does not prove that a row exists; tests count the rows for
    // that.
    QVariant valore(const QString& sql, const Parametri& p = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.scalare(sql, p);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }

    QTemporaryDir temp;
    // Kept between two calls of importa. Num_Doc_Acquisiti starts again from zero at each run,
    // while a test that repeats imports and compares Num_Errori sets it back itself.
    StatoImportFatture stato;
};

TEST_F(ImportFattureConsorzioProva, OneInvoiceIsPostedWithAllItsRows) {
    // The counter already stands at number 40 and 30 June, ahead of document 12 of 5 March. An
    // update that kept the higher number or the later date would leave this row as it is and fail
    // the checks at the end.
    esegui(azienda, "INSERT INTO CO_PROGRESSIVI_REG (prg_prog_reg, num_reg_iva, Cod_Reg_Iva, "
                    "num_anno, num_ult_doc, dat_ult_doc) VALUES (1, 1, 'V', '2019', 40, "
                    "'2019-06-30')");
    ASSERT_TRUE(importa(documento()));
    // An import without problems asks and announces nothing.
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(stato.Num_Doc_Acquisiti, 1);
    EXPECT_EQ(stato.Num_Errori, 0) << righeLog().join("/").toStdString();
    EXPECT_EQ(quante("MG_MOVMAGT"), 1);
    EXPECT_EQ(valore("SELECT cod_caucon_fatt FROM MG_MOVMAGT"), "FA");
    EXPECT_EQ(valore("SELECT cod_clifor_c FROM MG_MOVMAGT"), "000001");
    // Slot 18 says 01 and the column gives 1; comparing texts keeps the check free of the number
    // type that the driver returns.
    EXPECT_EQ(valore("SELECT num_reg_iva FROM MG_MOVMAGT").toString(), "1");
    EXPECT_EQ(quante("MG_MOVMAGR"), 2);
    EXPECT_EQ(quante("VN_DOCUMENTO"), 1);
    EXPECT_EQ(quante("VN_DOCUMENTO_IVA"), 1);
    EXPECT_EQ(valore("SELECT Cod_Iva FROM VN_DOCUMENTO_IVA"), "22");
    // Both rows on account R1 and VAT 22: one revenue entry with their sum, then the VAT.
    EXPECT_EQ(quante("VN_DOCUMENTO_CONTR"), 2);
    // R1 of the goods rows has become 0801001 through its link, and the value is 60 + 40 = 100.
    EXPECT_EQ(valore("SELECT cod_cpartita FROM VN_DOCUMENTO_CONTR WHERE prg_riga_contr = 1"),
              "0801001");
    EXPECT_DOUBLE_EQ(
        valore("SELECT val_cpartita FROM VN_DOCUMENTO_CONTR WHERE prg_riga_contr = 1").toDouble(),
        100.0);
    // The VAT entry goes to the account of slot 23, with 122 - 100 = 22.
    EXPECT_EQ(valore("SELECT cod_cpartita FROM VN_DOCUMENTO_CONTR WHERE prg_riga_contr = 2"),
              "0601001");
    EXPECT_DOUBLE_EQ(
        valore("SELECT val_cpartita FROM VN_DOCUMENTO_CONTR WHERE prg_riga_contr = 2").toDouble(),
        22.0);
    EXPECT_EQ(quante("VN_DOCUMENTO_SCAD"), 2);
    // Type and kind are not in the file. They come from payment RB: its row 1 names type RI, and
    // the record of RI has kind R.
    EXPECT_EQ(valore("SELECT cod_tipo_pag FROM VN_DOCUMENTO_SCAD WHERE prg_riga_scad = 1"), "RI");
    EXPECT_EQ(valore("SELECT ind_tipo_scad FROM VN_DOCUMENTO_SCAD WHERE prg_riga_scad = 1"), "R");
    // The second instalment came without a date and takes that of the document.
    EXPECT_EQ(valore("SELECT dat_scadenza FROM VN_DOCUMENTO_SCAD WHERE prg_riga_scad = 2").toDate(),
              QDate(2019, 3, 5));
    // The register counter takes the lower number and the earlier date all the same.
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_REG").toInt(), 12);
    EXPECT_EQ(valore("SELECT dat_ult_doc FROM CO_PROGRESSIVI_REG").toDate(), QDate(2019, 3, 5));
    // The run leaves the date and number of the posted document in slots 2 and 3.
    EXPECT_EQ(stato.Tx_Par_Tra[2], "05/03/2019");
    EXPECT_EQ(stato.Tx_Par_Tra[3], "12");
}

// Amounts of a thousand or more written with a thousands point, in every field of the file
// that carries one: the invoice posts whole with the amounts the file means.
TEST_F(ImportFattureConsorzioProva, AmountsWithThousandsPointsPostTheirValues) {
    const QString chiave = kChiave12;
    // The document adds up: 1.200,00 + 1.250,80 = 2.450,80 taxable, plus 539,18 of VAT is
    // 2.989,98, which the instalments split into 1.495,49 and 1.494,49. The quantity 1.200,000 has
    // a thousands point and three decimals, so it means 1200; taking the point for a decimal sign
    // would make it 1.2.
    const QStringList linee = {
        "T;x;" + chiave + ";;;PAG1;;2.450,80;2.989,98;",
        "C;Corpo;" + chiave + ";;R1;;A1;Vino rosso;;1.200,000;1,00;IVA22;;;1.200,00;;",
        "P;Piede fattura;" + chiave + ";;R1;;Trasporto;1.250,80;IVA22;",
        "I;Imposta;" + chiave + ";;IVA22;;2.450,80;;539,18;",
        "S;Scadenze;" + chiave + ";;15/04/2019;1.495,49;",
        "S;Scadenze;" + chiave + ";;15/05/2019;1.494,49;",
    };
    ASSERT_TRUE(importa(linee));
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(stato.Num_Errori, 0) << righeLog().join("/").toStdString();
    ASSERT_EQ(stato.Num_Doc_Acquisiti, 1);
    const auto numero = [this](const QString& sql) {
        return valore(sql).toDouble();
    };
    EXPECT_DOUBLE_EQ(numero("SELECT qta_merce FROM MG_MOVMAGR WHERE num_riga = 1"), 1200.0);
    EXPECT_DOUBLE_EQ(numero("SELECT val_importo_doc FROM MG_MOVMAGR WHERE num_riga = 1"), 1200.0);
    // The P line becomes a movement row of kind F, numbered on after the goods rows. It has one
    // amount and no quantity, so price and row amount are both 1250.8.
    EXPECT_EQ(valore("SELECT ind_tiporiga FROM MG_MOVMAGR WHERE num_riga = 2"), "F");
    EXPECT_DOUBLE_EQ(numero("SELECT prz_merce FROM MG_MOVMAGR WHERE num_riga = 2"), 1250.8);
    EXPECT_DOUBLE_EQ(numero("SELECT val_importo_doc FROM MG_MOVMAGR WHERE num_riga = 2"), 1250.8);
    ASSERT_EQ(quante("VN_DOCUMENTO_IVA"), 1);
    // One VAT line fills three taxable columns, each checked by itself, as each is a separate
    // place where the amount could be read wrongly.
    EXPECT_DOUBLE_EQ(numero("SELECT val_netto_merce FROM VN_DOCUMENTO_IVA"), 2450.8);
    EXPECT_DOUBLE_EQ(numero("SELECT val_tot_imp FROM VN_DOCUMENTO_IVA"), 2450.8);
    EXPECT_DOUBLE_EQ(numero("SELECT val_tot_imp_azi FROM VN_DOCUMENTO_IVA"), 2450.8);
    EXPECT_DOUBLE_EQ(numero("SELECT val_tot_iva FROM VN_DOCUMENTO_IVA"), 539.18);
    ASSERT_EQ(quante("VN_DOCUMENTO_SCAD"), 2);
    EXPECT_DOUBLE_EQ(numero("SELECT val_scadenza FROM VN_DOCUMENTO_SCAD WHERE prg_riga_scad = 1"),
                     1495.49);
    // The second instalment is read from the other amount column, so both columns are covered by
    // the two rows.
    EXPECT_DOUBLE_EQ(
        numero("SELECT val_scadenza_docl FROM VN_DOCUMENTO_SCAD WHERE prg_riga_scad = 2"), 1494.49);
    // The two rows on R1 and VAT 22 in one revenue entry, then the VAT of the head.
    EXPECT_DOUBLE_EQ(numero("SELECT val_cpartita FROM VN_DOCUMENTO_CONTR WHERE prg_riga_contr = 1"),
                     2450.8);
    EXPECT_DOUBLE_EQ(numero("SELECT val_cpartita FROM VN_DOCUMENTO_CONTR WHERE prg_riga_contr = 2"),
                     539.18);
}

TEST_F(ImportFattureConsorzioProva, TheSameFileTwiceStopsAtThePresenceQuestion) {
    ASSERT_TRUE(importa(documento()));
    ASSERT_EQ(stato.Num_Doc_Acquisiti, 1);
    // The yes is for the question whether to go on with the next document, not for importing the
    // document again.
    dialoghi.rispondi(true);
    ASSERT_TRUE(importa(documento()));
    // The count is that of the last run, so it falls from 1 to 0.
    EXPECT_EQ(stato.Num_Doc_Acquisiti, 0);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    // The dialog breaks its line with LF before CR. The log entry below takes only the sentence
    // ahead of that break and leaves out the question.
    EXPECT_EQ(dialoghi.testi().at(0),
              "Il Documento n.<12> del <05/03/2019> è già presente su q/ e quindi non verrà "
              "importato.\n\rProsegui con la elaborazione del Documento successivo ?");
    EXPECT_EQ(quante("MG_MOVMAGT"), 1);
    EXPECT_EQ(quante("MG_MOVMAGR"), 2);
    EXPECT_EQ(righeLog(), QStringList{"Il Documento n.12 del 05/03/2019 è stato scartato. Il "
                                      "Documento n.<12> del <05/03/2019> è già presente su q/ e "
                                      "quindi non verrà importato."});
}

// More refused heads than 16 bits count: every one counted for the end message.
TEST_F(ImportFattureConsorzioProva, MoreThanThirtyTwoThousandRefusalsAreAllCounted) {
    // 32768 is one more than a signed 16-bit number can hold; such a counter would wrap to a
    // negative value or fail on the last head.
    constexpr int kRifiutati = 32768;
    QStringList linee;
    for (int n = 1; n <= kRifiutati; ++n) {
        // 31 February does not exist, so each line is refused as it is read, and no database row
        // is needed to provoke the refusal.
        linee << "T;x;01234567890;K;FATTURA;31/02/2019;" + QString::number(n) +
                     ";;;PAG1;;100,00;122,00;";
        // Each refusal asks whether to go on, so one yes is queued per head.
        dialoghi.rispondi(true);
    }
    ASSERT_TRUE(importa(linee));
    EXPECT_EQ(stato.Num_Errori, kRifiutati);
    EXPECT_EQ(righeLog().size(), kRifiutati);
    EXPECT_EQ(quante("MG_MOVMAGT"), 0);
}

TEST_F(ImportFattureConsorzioProva, RowsOfDocument12AreNotTakenForDocument123) {
    // The key of document 12 is the beginning of the key of 123. A comparison of beginnings
    // instead of whole keys would give document 123 four rows instead of two.
    QStringList linee = documento("123");
    linee.append(documento("12").mid(1, 2)); // two rows of 12 without their head
    ASSERT_TRUE(importa(linee));
    EXPECT_EQ(stato.Num_Doc_Acquisiti, 1);
    EXPECT_EQ(quante("MG_MOVMAGR"), 2);
}

TEST_F(ImportFattureConsorzioProva, AFailingVatRowLeavesNothingOfTheDocument) {
    // The trigger lets two VAT rows in and refuses the third, so the failure comes when head,
    // goods rows and part of the VAT are already written. The document needs at least three VAT
    // lines for this; the loop below brings them to five.
    esegui(azienda, "CREATE TRIGGER rifiuta BEFORE INSERT ON VN_DOCUMENTO_IVA "
                    "WHEN NEW.prg_riga_iva = 3 BEGIN SELECT RAISE(ABORT, 'rifiutata'); END");
    QStringList linee = documento();
    const QString chiave = "01234567890;K;FATTURA;05/03/2019;12";
    for (int i = 0; i < 4; ++i)
        linee.append("I;Imposta;" + chiave + ";;IVA10;;10,00;;1,00;");
    // The common archive keeps the customer of the fixture, so there the test compares with the
    // count before the import instead of with zero.
    const qint32 prima = conta(comune, "SELECT COUNT(*) FROM CA_ANAGRAFICHE");
    // Without its company records the customer has none to fall back on, and the zero counts below
    // prove that the rollback also covers anything the posting writes to these two tables.
    esegui(azienda, "DELETE FROM CO_CLIFOR");
    esegui(azienda, "DELETE FROM CO_CLIFOR_PIACONT");
    dialoghi.rispondi(true);
    ASSERT_TRUE(importa(linee));
    EXPECT_EQ(stato.Num_Doc_Acquisiti, 0);
    // One failure counts twice: once for the VAT row that failed, once for the document then
    // discarded. The log has the matching two entries in that order.
    EXPECT_EQ(stato.Num_Errori, 2);
    for (const char* tabella :
         {"MG_MOVMAGT", "MG_MOVMAGR", "VN_DOCUMENTO", "VN_DOCUMENTO_IVA", "VN_DOCUMENTO_CONTR",
          "VN_DOCUMENTO_SCAD", "CO_PROGRESSIVI_REG", "CO_CLIFOR", "CO_CLIFOR_PIACONT"})
        EXPECT_EQ(quante(tabella), 0) << tabella;
    EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM CA_ANAGRAFICHE"), prima);
    const QStringList log = righeLog();
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].startsWith("Il Documento n.12 del 05/03/2019 è stato caricato "
                                  "parzialmente perchè Errore nella Sub INSERT_VN_DOCUMENTO_IVA"))
        << log[0].toStdString();
    // The document rolled back: the log says so, with the question's reason.
    EXPECT_TRUE(log[1].startsWith("Il Documento n.12 del 05/03/2019 è stato scartato. Errore "
                                  "nella Sub INSERT_VN_DOCUMENTO_IVA"))
        << log[1].toStdString();
    // The question comes last and repeats the database's reason between its own opening and
    // closing words, hence the separate checks of start and end.
    const QStringList testi = dialoghi.testi();
    ASSERT_FALSE(testi.isEmpty());
    EXPECT_TRUE(testi.last().startsWith("Errore nella Sub INSERT_VN_DOCUMENTO_IVA"));
    EXPECT_TRUE(testi.last().endsWith(". Le righe Iva del Documento n.<12> del <05/03/2019> Non "
                                      "sono State caricate.\n\rProsegui con la elaborazione del "
                                      "Documento Successivo ?"))
        << testi.last().toStdString();
}

TEST_F(ImportFattureConsorzioProva, ARejectedVatLineRollsTheDocumentBack) {
    dialoghi.rispondi(true);
    // The VAT line gives 0 as its taxable amount, which the check treats like a missing one.
    ASSERT_TRUE(importa(documento("12", "FATTURA", "I;Imposta;%1;;IVA22;;0;;22,00;")));
    EXPECT_EQ(stato.Num_Doc_Acquisiti, 0);
    EXPECT_EQ(quante("MG_MOVMAGT"), 0);
    ASSERT_EQ(righeLog().size(), 2);
    EXPECT_TRUE(righeLog()[0].endsWith("L'imponibile è obbligatorio sulla riga Iva."));
    // The reason already ends with a full stop and the log adds its own, so two in a row are
    // expected.
    EXPECT_TRUE(righeLog()[1].startsWith("Il Documento n.12 del 05/03/2019 è stato scartato. "
                                         "L'imponibile è obbligatorio sulla riga Iva.."))
        << righeLog()[1].toStdString();
    EXPECT_TRUE(dialoghi.testi().last().startsWith(
        "L'imponibile è obbligatorio sulla riga Iva.. Le righe Iva del Documento n.<12>"));
}

TEST_F(ImportFattureConsorzioProva, AnUnlinkedRowVatCodeIsAWarningAndItsAccountIsTranslated) {
    QStringList linee = documento();
    // Index 2 is the second goods row; the first keeps IVA22, so the document ends with two
    // different VAT codes.
    linee[2].replace("IVA22", "IVA99");
    ASSERT_TRUE(importa(linee));
    EXPECT_EQ(stato.Num_Doc_Acquisiti, 1);
    // A warning raises the error count too, although the document is acquired. A count above zero
    // therefore does not mean that a document was lost.
    EXPECT_EQ(stato.Num_Errori, 1);
    EXPECT_EQ(valore("SELECT Cod_Iva FROM MG_MOVMAGR WHERE num_riga = 2"), "10");
    // The fallback on the VAT code does not stop the translation of the row: its account still
    // goes from R1 to 0801001.
    EXPECT_EQ(valore("SELECT cod_cpartita FROM MG_MOVMAGR WHERE num_riga = 2"), "0801001");
    ASSERT_EQ(righeLog().size(), 1);
    // The asterisk opens the message of a problem that lets the document through; the reasons for
    // refusal checked in these tests do not have it.
    EXPECT_TRUE(righeLog()[0].endsWith("è stata caricato parzialmente perchè *Non esiste il "
                                       "record <IVA99> nella tabella di raccordo con <Codici "
                                       "Iva >"))
        << righeLog()[0].toStdString();
    // Two pairs: (R1, 22) and (R1, 10), then the VAT entry.
    EXPECT_EQ(quante("VN_DOCUMENTO_CONTR"), 3);
}

TEST_F(ImportFattureConsorzioProva, AMalformedFieldRejectsItsDocumentNamingTheLine) {
    QStringList linee = documento();
    linee[1].replace(";2;30,00;", ";due;30,00;");
    dialoghi.rispondi(true);
    ASSERT_TRUE(importa(linee));
    EXPECT_EQ(quante("MG_MOVMAGT"), 0);
    ASSERT_EQ(righeLog().size(), 2);
    EXPECT_TRUE(righeLog()[0].contains("riga n.<2>")) << righeLog()[0].toStdString();
    EXPECT_TRUE(righeLog()[0].contains("<due>"));
    EXPECT_TRUE(righeLog()[1].startsWith("Il Documento n.12 del 05/03/2019 è stato scartato."));
    // The failure belongs to the goods rows, so the question speaks of the rows and not of the VAT
    // or the head.
    EXPECT_TRUE(dialoghi.testi().last().contains(". Le righe del Documento n.<12>"));
}

// A value its host column would refuse (a number past the integer digits of the host's amounts,
// a document number that is no protocol number) refuses the document before its posting:
// nothing of it is written, not even its new article, and the next document posts. No text of
// the file reaches a host column of known width uncut.
TEST_F(ImportFattureConsorzioProva,
       AValueItsHostColumnWouldRefuseRefusesTheDocumentBeforeItsPosting) {
    // One case puts the text a in place of da on line riga. Where the document number itself is
    // wrong, da and a are equal, so nothing is replaced and numero carries the error.
    struct Caso {
        int riga; // of the document's lines, from 0
        QString da;
        QString a;
        QString numero = "12";
        QString motivo;
    };
    // Forty digits here and twenty-four in the next value, both beyond the twenty integer digits
    // that the messages allow.
    const QString quaranta(40, u'9');
    const QString ventitre = "1" + QString(23, u'0');
    const QList<Caso> casi{
        {0, ";122,00;", ";" + ventitre + ",00;", "12",
         "riga 1, campo Totale documento: il valore <" + ventitre +
             ",00> non è ammesso (più di 20 cifre intere)"},
        {1, ";2;30,00;", ";" + quaranta + ";30,00;", "12",
         "riga 2, campo Quantità: il valore <" + quaranta +
             "> non è ammesso (più di 20 cifre intere)"},
        {2, ";1;40,00;", ";1;" + ventitre + ";", "12",
         "riga 3, campo Prezzo: il valore <" + ventitre +
             "> non è ammesso (più di 20 cifre intere)"},
        // No amount in the file: the row's is its quantity times its price.
        {2, ";1;40,00;IVA22;;;40,00;", ";1000000000000;1000000000000;IVA22;;;;", "12",
         "riga 3, campo Importo: il valore <999999999999999983222784> non è ammesso (più di 20 "
         "cifre intere)"},
        {3, ";100,00;;22,00;", ";" + quaranta + ";;22,00;", "12",
         "riga 4, campo Imponibile: il valore <" + quaranta +
             "> non è ammesso (più di 20 cifre intere)"},
        {5, ";61,00;", ";" + ventitre + ";", "12",
         "riga 6, campo Importo: il valore <" + ventitre +
             "> non è ammesso (più di 20 cifre intere)"},
        {0, ";x;", ";x;", "12A",
         "riga 1, campo Numero documento: il valore <12A> non è ammesso (non è un numero)"},
        {0, ";x;", ";x;", "12345678901",
         "riga 1, campo Numero documento: il valore <12345678901> non è ammesso (fuori "
         "dall'intervallo della colonna)"},
    };
    // The refusals quote the file name from slot 5, so it must be set before the first case.
    stato.Tx_Par_Tra[5] = "FATT.TXT";
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.motivo.toStdString());
        QStringList linee = documento(caso.numero);
        // The host does not know article NUOVO. An import that created articles before checking
        // the values would leave it behind, and the count further down would show it.
        linee[1].replace(";A1;", ";NUOVO;");
        // A replacement that finds nothing changes nothing, and the case would then test a good
        // document; this check stops it first.
        ASSERT_TRUE(linee[caso.riga].contains(caso.da));
        linee[caso.riga].replace(caso.da, caso.a);
        // Document 13 is in order and shows that the refusal ends with its own document.
        linee << documento("13");
        // The error count and the dialogs are cleared for each case, because stato and dialoghi
        // outlive the loop's turns.
        stato.Num_Errori = 0;
        dialoghi.svuota();
        dialoghi.rispondi(true);
        ASSERT_TRUE(importa(linee));
        const QString rifiuto = "Il file <FATT.TXT>, " + caso.motivo;
        // The whole log is compared: a refusal ahead of the posting leaves one entry, without the
        // notice of a partial load that a failure during posting writes first.
        EXPECT_EQ(righeLog(), QStringList{"Il Documento n." + caso.numero +
                                          " del 05/03/2019 è stato scartato. " + rifiuto + "."});
        EXPECT_EQ(dialoghi.testi(),
                  QStringList{rifiuto + ". Il documento n.<" + caso.numero +
                              "> del <05/03/2019> verrà scartato.\n\rProsegui con la "
                              "elaborazione del Documento successivo ?"});
        EXPECT_EQ(stato.Num_Errori, 1);
        EXPECT_EQ(stato.Num_Doc_Acquisiti, 1);
        // The only head left is that of document 13.
        EXPECT_EQ(valore("SELECT des_num_doc FROM MG_MOVMAGT"), "13");
        EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'NUOVO'"), 0);
        // Looks for rows that belong to a movement other than the one head present. The inner
        // query must give a single value, which holds because just one document was posted in this
        // turn.
        for (const char* tabella : {"MG_MOVMAGR", "VN_DOCUMENTO", "VN_DOCUMENTO_IVA",
                                    "VN_DOCUMENTO_CONTR", "VN_DOCUMENTO_SCAD"})
            EXPECT_EQ(conta(azienda, QString("SELECT COUNT(*) FROM %1 WHERE prg_movimento <> "
                                             "(SELECT prg_movimento FROM MG_MOVMAGT)")
                                         .arg(tabella)),
                      0)
                << tabella;
        // Without this clearing, document 13 would already be present in the next case, and the
        // import would ask about it instead of posting it.
        for (const char* tabella :
             {"MG_MOVMAGT", "MG_MOVMAGR", "VN_DOCUMENTO", "VN_DOCUMENTO_IVA", "VN_DOCUMENTO_CONTR",
              "VN_DOCUMENTO_SCAD", "CO_PROGRESSIVI_REG"})
            esegui(azienda, QString("DELETE FROM ") + tabella);
    }
}

TEST_F(ImportFattureConsorzioProva, AHeadWithoutCustomerFieldIsRejectedAtTheHeadCheck) {
    QStringList linee = documento();
    // Only the customer field is empty. The other lines keep the full key, but the refusal of the
    // head is what counts here.
    linee[0] = "T;x;;K;FATTURA;05/03/2019;12;;;PAG1;;100,00;122,00;";
    dialoghi.rispondi(true);
    ASSERT_TRUE(importa(linee));
    EXPECT_EQ(quante("MG_MOVMAGT"), 0);
    EXPECT_EQ(dialoghi.testi().last(),
              "Sulla Testata della Fattura non è indicato se si tratta di Partita Iva o Codice "
              "Fiscale . Il documento n.<12> del <05/03/2019> verrà scartato.\n\rProsegui con la "
              "elaborazione del Documento successivo ?");
}

TEST_F(ImportFattureConsorzioProva, SeriesRegisterAndCauseFollowTheTypeWord) {
    ASSERT_TRUE(importa(documento("12", "fattquo")));
    EXPECT_EQ(stato.Num_Doc_Acquisiti, 1);
    // "f" in lower case: a credit note, on series 02 and its register.
    EXPECT_EQ(valore("SELECT sig_serie_doc FROM MG_MOVMAGT"), "Q");
    EXPECT_EQ(valore("SELECT num_reg_iva FROM MG_MOVMAGT").toString(), "2");
    EXPECT_EQ(valore("SELECT cod_caucon_fatt FROM MG_MOVMAGT"), "ND");
    EXPECT_EQ(valore("SELECT cod_tipodoc FROM MG_MOVMAGT"), "093");
}

TEST_F(ImportFattureConsorzioProva, WithoutAccountingCauseTheHeadHasNoCauseAndNoTotals) {
    // An empty slot 15 means that invoices have no accounting cause.
    stato.Tx_Par_Tra[15] = "";
    ASSERT_TRUE(importa(documento()));
    ASSERT_EQ(stato.Num_Doc_Acquisiti, 1);
    EXPECT_TRUE(valore("SELECT cod_caucon_fatt FROM MG_MOVMAGT").isNull());
    // A null column also converts to 0.0, so the check accepts either form.
    EXPECT_EQ(valore("SELECT val_tot_doc_fatt FROM MG_MOVMAGT").toDouble(), 0.0);
    EXPECT_EQ(valore("SELECT val_tot_imp_fatt FROM MG_MOVMAGT").toDouble(), 0.0);
}

TEST_F(ImportFattureConsorzioProva, NoVatEntryWhenTheTotalIsTheTaxableAmount) {
    QStringList linee = documento();
    // The total becomes 100, equal to the taxable amount. The VAT line still says 22,00, yet there
    // is no VAT entry: it depends on the head's amounts, not on that line.
    linee[0].replace("122,00;", "100,00;");
    ASSERT_TRUE(importa(linee));
    EXPECT_EQ(quante("VN_DOCUMENTO_CONTR"), 1);
}

TEST_F(ImportFattureConsorzioProva, LinkLookupIgnoresTrailingBlanksAndTakesTheFirstHostCode) {
    // IVA22 now leads to both 22 and 0A, and 0A is expected because it sorts first, although it
    // was inserted later.
    collega("I", "0A", "IVA22"); // a second host code for the same outside code
    const ContestoHost h = contesto();
    FattureConsorzio::CollegamentiFatture c(h);
    QString codice = "IVA22";
    // A lookup that succeeds must leave the message alone, which the starting text makes visible.
    QString msg = "prima";
    EXPECT_EQ(c.Cerca_Campo_su_TAB_Q("I", "IVA22", codice, msg).esito, 0);
    EXPECT_EQ(codice, "0A");
    EXPECT_EQ(msg, "prima");
    // The letters' case counts for nothing, as in the company's collation.
    FattureConsorzio::CollegamentiFatture minuscole(h);
    EXPECT_EQ(minuscole.Cerca_Campo_su_TAB_Q("I", "iva22 ", codice, msg).esito, 0);
    EXPECT_EQ(codice, "0A");
    // A miss returns 1, leaves the code as it was and writes a message with the code and the kind
    // of table, so the caller can go on with its own value.
    codice = "X";
    EXPECT_EQ(c.Cerca_Campo_su_TAB_Q("P", "NOPE", codice, msg).esito, 1);
    EXPECT_EQ(codice, "X");
    EXPECT_EQ(msg, "Non esiste il record <NOPE> nella tabella di raccordo con <Pagamenti  >");
    // The row has the right table and outside code but import type 00, so a lookup for type 03
    // must not see it.
    esegui(azienda, "INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, "
                    "Des_Tab_Q) VALUES ('00', 'L', '009', 'L9', 'x')");
    EXPECT_EQ(c.Cerca_Campo_su_TAB_Q("L", "L9", codice, msg).esito, 1);
}

TEST_F(ImportFattureConsorzioProva, HeadCheckTranslatesAndFallsBack) {
    const ContestoHost h = contesto();
    FattureConsorzio::CollegamentiFatture c(h);
    FileFatture::Testata_Fattura t;
    QString riga = documento()[0];
    QString chiave;
    // The split returns a problem, if any, so false means that t and chiave are filled. Line and
    // head are built again for each case below because the check overwrites codes in t.
    ASSERT_FALSE(FileFatture::Scorpora_TFATTU(riga, {}, t, chiave));
    t.cod_agenzia_azi = "0000000000";
    // The account has no link, which is only a warning: the check goes on, translates the rest and
    // keeps NOLINK as the account.
    stato.Tx_Par_Tra[12] = "NOLINK";
    QString cliente;
    const auto msg = FattureConsorzio::CONTROLLA_RIGA_TFATTU(c, stato, t, "090", cliente);
    ASSERT_FALSE(msg.errore());
    EXPECT_EQ(msg.valore, "*Non esiste il record <NOLINK> nella tabella di raccordo con <Piano dei "
                          "Conti>");
    EXPECT_EQ(cliente, "000001");
    EXPECT_EQ(t.cod_piacont_c, "NOLINK");
    EXPECT_EQ(t.cod_agenzia_azi, "AGZ");
    EXPECT_EQ(t.cod_listino, "001");
    // PAG1 of the file has become RB through its link.
    EXPECT_EQ(t.cod_pag, "RB");

    riga = documento()[0];
    ASSERT_FALSE(FileFatture::Scorpora_TFATTU(riga, {}, t, chiave));
    // With key type C the customer is searched by tax code instead of VAT number. Slot 12 is still
    // NOLINK, so the asterisk of that warning shows that the customer was found.
    t.Tipo_Chiave = "C";
    t.cod_cfisc = "RSSMRA80A01H501U";
    EXPECT_EQ(
        FattureConsorzio::CONTROLLA_RIGA_TFATTU(c, stato, t, "090", cliente).valore.startsWith('*'),
        true);
    riga = documento()[0];
    ASSERT_FALSE(FileFatture::Scorpora_TFATTU(riga, {}, t, chiave));
    t.Tipo_Chiave = "C";
    t.cod_cfisc = "SCONOSCIUTO";
    // An unknown customer gives a message without the asterisk, that is, a refusal.
    EXPECT_EQ(FattureConsorzio::CONTROLLA_RIGA_TFATTU(c, stato, t, "090", cliente).valore,
              QString("Non esiste su q/ il cliente con CF o PI <SCONOSCIUTO>"));
}

TEST_F(ImportFattureConsorzioProva, APaymentWithoutRowOneGivesEmptyTypeAndKind) {
    // RD exists as a payment but has no row 1 to name a type. That is no error, and both fields
    // come out empty.
    esegui(comune, "INSERT INTO CA_PAGAMT (cod_pag) VALUES ('RD')");
    const ContestoHost h = contesto();
    FattureConsorzio::CollegamentiFatture c(h);
    FileFatture::Riga_Scadenza s;
    ASSERT_FALSE(FattureConsorzio::CONTROLLA_RIGA_SCA(c, "RD", s).errore());
    EXPECT_EQ(s.cod_tipo_pag, "");
    EXPECT_EQ(s.ind_tipo_scad, "");
}

TEST_F(ImportFattureConsorzioProva, TheSourceCheckCreatesNothing) {
    // A local state with blank slots, apart from the one the fixture filled.
    StatoImportFatture s;
    // The three calls get one step further each time: the folder is missing, then the name, then
    // the file. The path ends with a slash because the file name is joined straight to it.
    s.Tx_Par_Tra[4] = temp.filePath("manca") + "/";
    s.Tx_Par_Tra[5] = "";
    EXPECT_FALSE(FattureConsorzio::Verifica_Esistenza_Files_Origine(s, dialoghi, "T"));
    s.Tx_Par_Tra[4] = temp.path() + "/";
    EXPECT_FALSE(FattureConsorzio::Verifica_Esistenza_Files_Origine(s, dialoghi, "T"));
    s.Tx_Par_Tra[5] = "FATT.TXT";
    EXPECT_FALSE(FattureConsorzio::Verifica_Esistenza_Files_Origine(s, dialoghi, "T"));
    EXPECT_EQ(s.No_Cp, 0);
    const QStringList testi = dialoghi.testi();
    ASSERT_EQ(testi.size(), 3);
    EXPECT_TRUE(testi[0].startsWith("Il percorso indicato <"));
    EXPECT_EQ(testi[1], "Occorre indicare in parametri il nome del file da elaborare. Impossibile "
                        "Proseguire");
    EXPECT_EQ(testi[2],
              "Il file <" + temp.filePath("FATT.TXT") + "> Non Esiste. Impossibile Proseguire");
    // A check that opened the file for writing, or prepared the folder, would leave traces here.
    EXPECT_FALSE(QFile::exists(temp.filePath("FATT.TXT")));
    EXPECT_FALSE(QDir(temp.filePath("manca")).exists());
}

} // namespace

namespace {

// The head check finds the customer by VAT number or tax code, the common archives apart or
// in the company database.
struct ClienteFatture : AmbienteHost {};

TEST_F(ClienteFatture, TheCustomerIsFoundInEitherArrangement) {
    // The company database is copied before it is opened, and then serves as both the common and
    // the company side of the second context.
    copia("QAZICOM");
    Db unico = apri("QAZICOM");
    const char* parte = "INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_piva, cod_cfisc) VALUES "
                        "('000007', '01234567890', 'RSSMRA80A01H501U')";
    // The same customer goes into both databases, so each arrangement must find it in its own
    // common archive.
    esegui(comune, parte);
    esegui(unico, parte);
    const ContestoHost separati = contesto();
    const ContestoHost insieme{unico, unico, "QAZICOM", "QAZICOM", "001", "03", dialoghi};
    for (const ContestoHost* c : {&separati, &insieme}) {
        // P searches by VAT number and C by tax code; both must lead to the same customer.
        const std::pair<const char*, const char*> chiavi[] = {{"01234567890", "P"},
                                                              {"RSSMRA80A01H501U", "C"}};
        for (const auto& [chiave, tipo] : chiavi) {
            const auto codice = LettureImport::Leggi_CA_ANAGRAFICHE_SU_Q(*c, chiave, tipo, 0);
            EXPECT_EQ(codice.esito, 0) << chiave;
            EXPECT_EQ(codice.valore, "000007");
        }
        // An unknown number returns 1 and hands back the value passed as the last argument.
        const auto codice =
            LettureImport::Leggi_CA_ANAGRAFICHE_SU_Q(*c, "99999999999", "P", 0, "prima");
        EXPECT_EQ(codice.esito, 1);
        EXPECT_EQ(codice.valore, "prima");
    }
}

} // namespace
