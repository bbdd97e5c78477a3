/*
 * Runs the import of the web program's delivery notes from end to end against the host's company
 * and common databases. A test writes DDT.TXT into a temporary folder, sets the run's parameters
 * in the shared state, runs the import and then looks at the tables, the counters, the run log and
 * the dialogs shown. Answers to questions must be queued before the run. Together the tests fix
 * how lines are grouped into a DDT, what refuses or rolls back a whole DDT, and which source wins
 * for price, description and VAT code.
 */
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "exchange/web_ddt_import/ImportDdtWeb.h"
#include "hostdb/LettureImport.h"
#include "platform/Cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

// A host company with the document type DDW (group BLV), the price list 001, the unit "N.", the
// VAT codes 10 and 22 (rate 22) and the customer 000150 of VAT number 01234567890; the web
// program's folder of its own.
struct ImportDdtWeb : AmbienteHost {
    // The base set-up must come first, because the statements below need its databases.
    void SetUp() override {
        AmbienteHost::SetUp();
        ASSERT_TRUE(origine.isValid());
        ASSERT_TRUE(temp.isValid());
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, "
                        "Des_tipodoc) VALUES ('DDW', 'VEN', 'BLV', 'DDT web')");
        esegui(azienda, "INSERT INTO PZ_LISTINI (cod_listino) VALUES ('001')");
        esegui(azienda, "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) "
                        "VALUES ('CO_PROGRESSIVI_DOC', 0)");
        esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'Numero')");
        esegui(comune, "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile) "
                       "VALUES ('10', 10, 0)");
        esegui(comune, "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile) "
                       "VALUES ('22', 22, 0)");
        cliente("000150", "01234567890", "12");
        // The folder ends with a slash because the file name is joined straight to it. Slot 6 is
        // the document type filled to ten characters, stored as "DDW". Slot 7 ends up in the
        // cod_cpart_ric of new articles, slot 8 is the VAT code used when neither line nor
        // customer gives one, and slot 9 is the price list. Slot 10 is the series; blanks are
        // stored as NULL.
        stato.Tx_Par_Tra[4] = origine.path() + "/";
        stato.Tx_Par_Tra[6] = "DDW       ";
        stato.Tx_Par_Tra[7] = "0801001";
        stato.Tx_Par_Tra[8] = "10 ";
        stato.Tx_Par_Tra[9] = "001";
        stato.Tx_Par_Tra[10] = "   ";
        stato.file = "DDT.TXT";
    }

    // The VAT number lives in the common database and the payment code in the company one, tied by
    // the same code. An empty payment is stored as NULL, which makes a customer that the import
    // refuses.
    void cliente(const QString& codice, const QString& piva, const QString& pagamento) {
        esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_piva) VALUES (?, ?)",
               {codice, piva});
        esegui(azienda,
               "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, Cod_Pag) VALUES (?, 'C', ?)",
               {codice, pagamento.isEmpty() ? QVariant() : QVariant(pagamento)});
        esegui(azienda,
               "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
               "VALUES (?, 'C', '0501001')",
               {codice});
    }
    // Only the article and its variant row are written. The unit row and the list price are left
    // out, so a test can see the import add them or can insert values of its own.
    void articolo(const QString& codice, const QString& descrizione) {
        esegui(azienda, "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo) VALUES (?, ?)",
               {codice, descrizione});
        esegui(azienda, "INSERT INTO MG_ARTICOLI (Cod_Art, prg_art) VALUES (?, 1)", {codice});
    }

    // A line of the file: date, number, article, description, batch, quantity, price, rate.
    static QString linea(const QString& data, const QString& numero, const QString& art = "A1",
                         const QString& des = "Olio", const QString& lotto = "L5",
                         const QString& qta = "2", const QString& prezzo = "3,5",
                         const QString& aliquota = QString()) {
        // Two empty fields stand between price and rate, as the row splitter passes over two
        // there. The closing separator matters: without it the rate would read as empty.
        return data + ";" + numero + ";01234567890;" + art + ";" + des + ";" + lotto + ";" + qta +
               ";" + prezzo + ";;;" + aliquota + ";";
    }
    // Opening for writing truncates, so each call replaces the previous file. The text is written
    // in code page 1252 with CRLF line ends; an empty list still leaves a file holding one blank
    // line.
    void scriviFile(const QStringList& righe) {
        QFile f(origine.filePath("DDT.TXT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::encode(righe.join("\r\n") + "\r\n"));
    }

    // Returns whether the run went to its end; a No to a question makes it false, while discarded
    // DDT do not. The log is closed here, and must close without error, before a test reads it
    // back.
    bool importa() {
        FileLog log(temp.path(), "prova.log");
        const bool esito = Esamina_FILE(contesto(), stato, log, {}).completato;
        EXPECT_FALSE(log.chiudi());
        return esito;
    }
    // The log is read as UTF-8, unlike the imported file. Empty parts are skipped, so the last
    // line end adds no entry and a log that cannot be opened gives the same empty list as an empty
    // one.
    QStringList righeLog() const {
        QFile f(temp.filePath("prova.log"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
    int quante(const char* tabella) {
        return conta(azienda, QString("SELECT COUNT(*) FROM ") + tabella);
    }
    // When the read finds no value the result is an empty QVariant, which turns into 0 or an empty
    // text. A test that expects 0 here therefore cannot tell a zero from a missing row.
    QVariant valore(const QString& sql, const Parametri& p = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.scalare(sql, p);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore ? *r.valore : QVariant();
    }

    // The imported file and the run log have separate folders, both deleted with the fixture.
    QTemporaryDir origine;
    QTemporaryDir temp;
    StatoImportWeb stato;
};

// Lines join a DDT while the number stays the same, so three lines make two heads. Row numbers
// start again at 1 in each DDT, which is why the highest one in 000013 is 1.
TEST_F(ImportDdtWeb, ConsecutiveLinesOfOneNumberAreOneDdt) {
    scriviFile({linea("15/01/2024", "12", "A1"), linea("15/01/2024", "12", "A2"),
                linea("16/01/2024", "13", "A1")});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    EXPECT_EQ(stato.Num_Errori, 0);
    EXPECT_EQ(quante("MG_MOVMAGT"), 2);
    EXPECT_EQ(quante("VN_DOCUMENTO"), 2);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR r JOIN MG_MOVMAGT t ON "
                             "t.prg_movimento = r.prg_movimento WHERE t.des_num_doc = '000012'"),
              2);
    EXPECT_EQ(valore("SELECT MAX(r.num_riga) FROM MG_MOVMAGR r JOIN MG_MOVMAGT t ON "
                     "t.prg_movimento = r.prg_movimento WHERE t.des_num_doc = '000013'")
                  .toInt(),
              1);
    // The set-up gives no counter for the movements: the import creates it and moves it on by one
    // for each DDT.
    EXPECT_EQ(valore("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'").toInt(),
              2);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

// Number 12 comes back after 13, so its third line opens a new DDT instead of joining the first
// one. That DDT is found already present and is refused, not appended: article A2 gets no row.
TEST_F(ImportDdtWeb, ANumberMetAgainLaterIsAlreadyPresent) {
    scriviFile(
        {linea("15/01/2024", "12"), linea("15/01/2024", "13"), linea("15/01/2024", "12", "A2")});
    dialoghi.rispondi(true);
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              "Il DDT n.<000012> del <15/01/2024> è già presente su q/ e quindi non verrà "
              "importato.\n\rProsegui con la elaborazione del DDT successivo ?");
    EXPECT_EQ(dialoghi.voci()[0].titolo, "Conferma");
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR WHERE cod_art = 'A2'"), 0);
    // The refusal is in the run log too.
    EXPECT_EQ(righeLog(), QStringList{"Il DDT n.000012 del 15/01/2024 è stato scartato. Il DDT "
                                      "n.000012 è già presente su q/."});
    EXPECT_EQ(stato.Num_Errori, 1);
}

// The second line has an unknown VAT number but still belongs to DDT 12, whose customer comes from
// its first line, so no question is asked for it. The question comes at 14, and No stops the run
// before 15. DDT 12 stays, as each DDT has a transaction of its own.
TEST_F(ImportDdtWeb, NoToTheQuestionEndsTheRunKeepingWhatWasPosted) {
    scriviFile({linea("15/01/2024", "12"),
                linea("15/01/2024", "12", "A2").replace("01234567890", "99999999999"),
                linea("15/01/2024", "14").replace("01234567890", "99999999999"),
                linea("15/01/2024", "15")});
    dialoghi.rispondi(false);
    EXPECT_FALSE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 1);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              "Il Cliente con partita iva <99999999999> non esiste in CA_ANAGRAFICHE. il DDT "
              "n.<000014> del <15/01/2024> verrà scartato.\n\rProsegui con la elaborazione del "
              "DDT successivo ?");
    EXPECT_EQ(quante("MG_MOVMAGT"), 1);
    EXPECT_EQ(righeLog(), QStringList{"Il DDT n.000014 del 15/01/2024 è stato scartato. Il "
                                      "Cliente con partita iva <99999999999> non esiste in "
                                      "CA_ANAGRAFICHE."});
}

// The same number is kept twice, as text filled to six digits and as an integer. The blank series
// gives NULL in both series columns, the financial year is that of the DDT's date, and the payment
// code is copied from the customer.
TEST_F(ImportDdtWeb, TheHeadCarriesTheNumberAsTextAndAsProtocol) {
    scriviFile({linea("15/01/2024", "123")});
    EXPECT_TRUE(importa());
    const auto t = azienda.primaRiga("SELECT des_num_doc, num_protocollo, sig_serie_doc, "
                                     "sig_serie_prot, cod_clifor_c, cod_tipodoc, cod_listino, "
                                     "cod_utente, num_esercizio FROM MG_MOVMAGT");
    ASSERT_TRUE(t.ok() && t.valore);
    EXPECT_EQ(t.valore->value(0).toString(), "000123");
    EXPECT_EQ(t.valore->value(1).toInt(), 123);
    EXPECT_TRUE(t.valore->value(2).isNull());
    EXPECT_TRUE(t.valore->value(3).isNull());
    EXPECT_EQ(t.valore->value(4).toString(), "000150");
    EXPECT_EQ(t.valore->value(5).toString(), "DDW");
    EXPECT_EQ(t.valore->value(6).toString(), "001");
    EXPECT_EQ(t.valore->value(7).toString(), "uxem");
    EXPECT_EQ(t.valore->value(8).toInt(), 2024);
    EXPECT_EQ(valore("SELECT cod_pag FROM VN_DOCUMENTO").toString(), "12");
}

TEST_F(ImportDdtWeb, ANewArticleIsCreatedWithItsUnitRowAndPrice) {
    scriviFile({linea("15/01/2024", "12", "OL1", "Olio", "L5", "2", "3,5")});
    EXPECT_TRUE(importa());
    EXPECT_EQ(valore("SELECT des_articolo FROM MG_ARTBASE WHERE cod_art = 'OL1'").toString(),
              "Olio");
    EXPECT_EQ(valore("SELECT cod_cpart_ric FROM MG_ARTBASE WHERE cod_art = 'OL1'").toString(),
              "0801001");
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTICOLI WHERE cod_art = 'OL1'"), 1);
    EXPECT_EQ(valore("SELECT cod_um FROM MG_ARTBASEUM WHERE cod_art = 'OL1'").toString(), "N.");
    EXPECT_EQ(valore("SELECT flg_produzione FROM MG_ARTBASEUM WHERE cod_art = 'OL1'").toString(),
              "0");
    EXPECT_EQ(valore("SELECT flg_principale FROM MG_ARTBASEUM WHERE cod_art = 'OL1'").toString(),
              "0");
    EXPECT_DOUBLE_EQ(valore("SELECT prz_listino FROM PZ_PREZZIBASE WHERE cod_art = 'OL1' AND "
                            "cod_listino = '001'")
                         .toDouble(),
                     3.5);
    const auto r = azienda.primaRiga(
        "SELECT des_articolo_riga, cod_um_doc, prz_merce, val_merce_doc, val_merce, "
        "val_importo_doc, val_merce_nosp_doc, cod_iva, cod_utente_cre FROM MG_MOVMAGR");
    ASSERT_TRUE(r.ok() && r.valore);
    // The row's description joins the article's description, the word Lotto and the batch.
    EXPECT_EQ(r.valore->value(0).toString(), "Olio Lotto L5");
    EXPECT_EQ(r.valore->value(1).toString(), "N.");
    EXPECT_DOUBLE_EQ(r.valore->value(2).toDouble(), 3.5);
    // The four amount columns carry the same value, 2 * 3,5 = 7.
    for (int i = 3; i <= 6; ++i)
        EXPECT_DOUBLE_EQ(r.valore->value(i).toDouble(), 7) << i;
    // Neither the line nor the customer gives a VAT code here, so the one in the parameters is
    // used.
    EXPECT_EQ(r.valore->value(7).toString(), "10");
    EXPECT_EQ(r.valore->value(8).toString(), "Uxem");
}

// For a known article the host's data win over the file's: the price is the listed 4, not 3,5, so
// the row is worth 2 * 4 = 8, and the description is the article's own. An empty batch leaves the
// text ending in "Lotto " with its blank. The list price itself is not changed.
TEST_F(ImportDdtWeb, AnExistingArticleTakesItsListPrice) {
    articolo("A1", "Olio nuovo");
    esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um) VALUES ('A1', 'N.')");
    esegui(azienda, "INSERT INTO PZ_PREZZIBASE (cod_dep, cod_art, cod_listino, prg_listino, "
                    "prz_listino) VALUES ('000', 'A1', '001', 1, 4)");
    scriviFile({linea("15/01/2024", "12", "A1", "Olio", "", "2", "3,5")});
    EXPECT_TRUE(importa());
    EXPECT_DOUBLE_EQ(valore("SELECT prz_merce FROM MG_MOVMAGR").toDouble(), 4);
    EXPECT_DOUBLE_EQ(valore("SELECT val_merce FROM MG_MOVMAGR").toDouble(), 8);
    EXPECT_EQ(valore("SELECT des_articolo_riga FROM MG_MOVMAGR").toString(), "Olio nuovo Lotto ");
    EXPECT_EQ(quante("PZ_PREZZIBASE"), 1);
    EXPECT_DOUBLE_EQ(valore("SELECT prz_listino FROM PZ_PREZZIBASE").toDouble(), 4);
}

// The statements a run gives to the database, and among its reads those of the master tables
// of the rows.
struct MisuraRun {
    quint64 istruzioni = 0;
    int lettureAnagrafiche = 0;
};

// Runs of different size are compared with each other instead of with fixed totals, so the test
// does not depend on how many statements one DDT costs. It fails if a read of the articles, units,
// VAT codes or price lists is repeated for each row or each DDT.
TEST_F(ImportDdtWeb, TheMasterReadsDoNotGrowWithTheRowsNorWithTheDdt) {
    // Both articles already have their unit row and price, so the measured runs have nothing to
    // add to the master tables.
    for (const char* art : {"A1", "A2"}) {
        articolo(art, "Olio");
        esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um) VALUES (?, 'N.')", {art});
        esegui(azienda,
               "INSERT INTO PZ_PREZZIBASE (cod_dep, cod_art, cod_listino, prg_listino, "
               "prz_listino) VALUES ('000', ?, '001', 1, 4)",
               {art});
    }
    // Names match as whole words, in either case. A statement that joins several of these tables
    // counts as one read.
    const QRegularExpression anagrafiche(
        "\\b(MG_ARTICOLI|MG_ARTBASE|MG_ARTBASEUM|CA_UM|CA_IVA|PZ_PREZZIBASE|PZ_LISTINI)\\b",
        QRegularExpression::CaseInsensitiveOption);
    int letture = 0;
    const auto osserva = [&](const QString& sql, const Parametri&, qint64) {
        if (sql.contains(anagrafiche))
            ++letture;
    };
    // Both databases are observed because the master tables are spread over them: units and VAT
    // codes are in the common one, articles and prices in the company one.
    azienda.osservaLetture(osserva);
    comune.osservaLetture(osserva);
    // Each file in DDT numbers of its own: ddt DDT of righe rows, A1 and A2 in turn.
    int numero = 100;
    const auto misura = [&](int ddt, int righe) {
        QStringList linee;
        // The number goes on growing from one run to the next; a number used again would be found
        // already present and refused.
        for (int d = 0; d < ddt; ++d, ++numero) {
            for (int r = 0; r < righe; ++r)
                linee << linea("15/01/2024", QString::number(numero), r % 2 ? "A2" : "A1");
        }
        scriviFile(linee);
        letture = 0;
        // The count is taken after the file is written and just before the run, so the result is
        // the difference made by the import alone, over both databases.
        const quint64 prima = azienda.istruzioniEseguite() + comune.istruzioniEseguite();
        EXPECT_TRUE(importa());
        EXPECT_EQ(stato.Num_DDT_Acquisiti, ddt);
        EXPECT_EQ(stato.Num_Errori, 0) << righeLog().join(" / ").toStdString();
        return MisuraRun{azienda.istruzioniEseguite() + comune.istruzioniEseguite() - prima,
                         letture};
    };
    misura(1, 2); // the first run also creates the counters
    const MisuraRun due = misura(1, 2);
    const MisuraRun otto = misura(1, 8);
    const MisuraRun tanti = misura(3, 8);
    // The observer holds a reference to a local counter, so it is taken off before that counter
    // goes out of scope.
    azienda.osservaLetture({});
    comune.osservaLetture({});
    EXPECT_GT(due.lettureAnagrafiche, 0);
    // Six more rows of known articles: their six inserts and nothing else.
    EXPECT_EQ(otto.istruzioni - due.istruzioni, 6u);
    EXPECT_EQ(otto.lettureAnagrafiche, due.lettureAnagrafiche);
    // More DDT, each in a transaction of its own, read the articles no more.
    EXPECT_EQ(tanti.lettureAnagrafiche, due.lettureAnagrafiche);
    EXPECT_EQ(quante("MG_MOVMAGR"), 2 + 2 + 8 + 24);
    EXPECT_EQ(quante("PZ_PREZZIBASE"), 2);
}

// The article has neither unit row nor price. The first DDT adds both and the second has to find
// them; adding them again would give a second row or an error.
TEST_F(ImportDdtWeb, TheUnitRowAnArticleLacksIsAddedOnce) {
    articolo("A1", "Olio");
    scriviFile({linea("15/01/2024", "12", "A1"), linea("16/01/2024", "13", "A1")});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    EXPECT_EQ(stato.Num_Errori, 0) << righeLog().join(" / ").toStdString();
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASEUM WHERE cod_art = 'A1'"), 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE cod_art = 'A1'"), 1);
}

// The DDT is posted and also counted among the errors, so the two counters can overlap. The price
// of the line, 3,5, does not stand in for the zero in the list: the row is worth 0.
TEST_F(ImportDdtWeb, AZeroListPriceIsARemarkOnAWrittenRow) {
    articolo("A1", "Olio");
    esegui(azienda, "INSERT INTO PZ_PREZZIBASE (cod_dep, cod_art, cod_listino, prg_listino, "
                    "prz_listino) VALUES ('000', 'A1', '001', 1, 0)");
    scriviFile({linea("15/01/2024", "12", "A1")});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 1);
    EXPECT_EQ(stato.Num_Errori, 1);
    EXPECT_DOUBLE_EQ(valore("SELECT val_merce FROM MG_MOVMAGR").toDouble(), 0);
    EXPECT_EQ(righeLog(), QStringList{"Il DDT n.000012 del 15/01/2024 è stato caricato "
                                      "parzialmente.Attenzione Il Prezzo dell'articolo <A1> è "
                                      "uguale a 0"});
}

TEST_F(ImportDdtWeb, TheRateOfTheLineChoosesTheVatCodeOverTheCustomers) {
    esegui(azienda, "UPDATE CO_CLIFOR SET Cod_Iva = '10' WHERE cod_clifor = '000150'");
    esegui(comune, "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile) VALUES ('04', 4, 0)");
    // This second update is the one that holds. Code 04 differs from the 10 of the parameters, so
    // finding it on the row without a rate shows that the customer comes before the parameters,
    // while the 22,00 of the first line comes before both.
    esegui(azienda, "UPDATE CO_CLIFOR SET Cod_Iva = '04' WHERE cod_clifor = '000150'");
    scriviFile({linea("15/01/2024", "12", "A1", "Olio", "L", "1", "1", "22,00"),
                linea("15/01/2024", "12", "A2", "Olio", "L", "1", "1", "")});
    EXPECT_TRUE(importa());
    EXPECT_EQ(valore("SELECT cod_iva FROM MG_MOVMAGR WHERE cod_art = 'A1'").toString(), "22");
    EXPECT_EQ(valore("SELECT cod_iva FROM MG_MOVMAGR WHERE cod_art = 'A2'").toString(), "04");
}

// The VAT code of a line's rate cannot be read: shown once for each DDT that needs it (a failed
// read is not kept), after its rollback, before any row is written; the DDT is discarded.
TEST_F(ImportDdtWeb, AFailedRateReadIsShownAfterEachDdtsRollback) {
    esegui(comune, "DROP TABLE CA_IVA");
    scriviFile({linea("15/01/2024", "12", "A1", "Olio", "L", "1", "1", "22,00"),
                linea("15/01/2024", "12", "A2", "Olio", "L", "1", "1", "22,00"),
                linea("16/01/2024", "13", "A1", "Olio", "L", "1", "1", "22,00")});
    QList<int> scritti;
    // The heads are counted at the moment each message is shown. A count of 0 both times shows
    // that no message appears while a DDT is half written.
    dialoghi.allaVoce([&] { scritti << quante("MG_MOVMAGT"); });
    EXPECT_TRUE(importa());
    // The callback refers to the local list, so it is removed once the run is over.
    dialoghi.allaVoce({});
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 0);
    EXPECT_EQ(righeLog(), (QStringList{"Il DDT n.000012 del 15/01/2024 è stato scartato.",
                                       "Il DDT n.000013 del 16/01/2024 è stato scartato."}));
    const QStringList mostrati = dialoghi.testi();
    // DDT 12 has two lines that need the rate but shows one message: the first failure ends its
    // posting. DDT 13 tries the read again and gives the second.
    ASSERT_EQ(mostrati.size(), 2) << mostrati.join(" / ").toStdString();
    for (const QString& testo : mostrati)
        EXPECT_TRUE(
            testo.startsWith("Si è verificato il seguente errore nella Sub Leggi_CA_IVA :\n\r"))
            << testo.toStdString();
    EXPECT_EQ(scritti, (QList<int>{0, 0}));
    EXPECT_EQ(quante("MG_MOVMAGR"), 0);
    // The articles named by the lines do not exist beforehand, and neither is left behind.
    EXPECT_EQ(quante("MG_ARTBASE"), 0);
}

// The box is compared by its leading digits: "000020/A" counts as 20, so DDT 15 leaves it alone
// and DDT 25 moves it to "000025/A". The series is trimmed from "A  " both in the box and on the
// heads.
TEST_F(ImportDdtWeb, TheLastDdtBoxesOnlyMoveUpwards) {
    stato.Tx_Par_Tra[10] = "A  ";
    stato.Tx_Par_Tra[2] = "01/01/2024";
    stato.Tx_Par_Tra[3] = "000020/A";
    scriviFile({linea("10/01/2024", "15"), linea("20/01/2024", "25")});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    EXPECT_EQ(stato.Tx_Par_Tra[3], "000025/A");
    EXPECT_EQ(stato.Tx_Par_Tra[2], "20/01/2024");
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE sig_serie_doc = 'A'"), 2);
}

// The first line of DDT 12 is good and names a new article, and the third is good too. None of it
// is written, not even the article, and the third line does not become a DDT by itself. DDT 13 is
// still imported.
TEST_F(ImportDdtWeb, AMalformedLineRefusesItsWholeDdt) {
    struct Caso {
        QString seconda;
        QString motivo;
    };
    const QList<Caso> casi{
        {linea("15/01/2024", "12", ""), "La riga <2> non ha il codice articolo."},
        {linea("15/01/2024", "12", "A2", "Olio", "L5", "1.234,5"),
         "La riga <2> ha nel campo Quantità il valore <1.234.5> che non è valido."},
    };
    for (const auto& caso : casi) {
        // The test clears the error counter so that it holds the errors of one run. The number of
        // acquired DDT needs no clearing, as each run counts it afresh, and the log likewise holds
        // only the last run.
        stato.Num_Errori = 0;
        scriviFile({linea("15/01/2024", "12", "NUOVO"), caso.seconda, linea("15/01/2024", "12"),
                    linea("15/01/2024", "13")});
        EXPECT_TRUE(importa());
        EXPECT_EQ(stato.Num_DDT_Acquisiti, 1);
        EXPECT_EQ(stato.Num_Errori, 1);
        EXPECT_EQ(righeLog(),
                  QStringList{"Il DDT n.000012 del 15/01/2024 è stato scartato." + caso.motivo});
        EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_num_doc = '000012'"),
                  0);
        EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'NUOVO'"), 0);
        // The posted DDT 13 is removed; otherwise the next case would find it already present and
        // ask a question.
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        esegui(azienda, "DELETE FROM MG_MOVMAGT");
        esegui(azienda, "DELETE FROM VN_DOCUMENTO");
    }
}

// A value its host column would refuse refuses the DDT before its posting, naming the file, the
// line, the field and the value; nothing of it is written, on either engine.
TEST_F(ImportDdtWeb, AValueItsHostColumnWouldRefuseRefusesTheDdtBeforeItsPosting) {
    struct Caso {
        QString seconda;
        QString motivo;
    };
    // Forty digits are a well-written number that fits a double, so the check of the line's form
    // lets them through and the limit of 20 integer digits refuses them.
    const QString quaranta(40, u'9');
    // The messages count in two ways. The limit of the column names the line of the file, 3 here
    // with the blank one included, while the check of the form names the row inside the DDT, 2,
    // where the blank line does not count. A blank line does not split the DDT either.
    const QList<Caso> casi{
        {linea("15/01/2024", "12", "A2", "Olio", "L5", quaranta),
         " Il file <DDT.TXT>, riga 3, campo Quantità: il valore <" + quaranta +
             "> non è ammesso (più di 20 cifre intere)."},
        {linea("15/01/2024", "12", "A2", "Olio", "L5", "2", "1" + QString(23, u'0')),
         " Il file <DDT.TXT>, riga 3, campo Prezzo: il valore <1" + QString(23, u'0') +
             "> non è ammesso (più di 20 cifre intere)."},
        {linea("15/01/2024", "12", "A2", "Olio", "L5", "0,7x"),
         "La riga <2> ha nel campo Quantità il valore <0.7x> che non è valido."},
    };
    for (const auto& caso : casi) {
        stato.Num_Errori = 0;
        // A blank line counts as a line of the file.
        scriviFile(
            {linea("15/01/2024", "12", "NUOVO"), "", caso.seconda, linea("15/01/2024", "13")});
        EXPECT_TRUE(importa());
        EXPECT_EQ(stato.Num_DDT_Acquisiti, 1);
        EXPECT_EQ(stato.Num_Errori, 1);
        EXPECT_EQ(righeLog(),
                  QStringList{"Il DDT n.000012 del 15/01/2024 è stato scartato." + caso.motivo});
        EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_num_doc = '000012'"),
                  0);
        EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'NUOVO'"), 0);
        EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_num_doc = '000013'"),
                  1);
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        esegui(azienda, "DELETE FROM MG_MOVMAGT");
        esegui(azienda, "DELETE FROM VN_DOCUMENTO");
    }
}

// More DDT discarded than 16 bits count: every one counted for the end message.
TEST_F(ImportDdtWeb, MoreThanThirtyTwoThousandDiscardedAreAllCounted) {
    // One more than 32767, the largest value of a signed 16-bit integer. Each number is a DDT of
    // its own, refused for its empty article code, and all stay within six digits, so none is
    // shortened into another.
    constexpr int kScartati = 32768;
    QStringList righe;
    for (int n = 1; n <= kScartati; ++n)
        righe << linea("15/01/2024", QString::number(n), "");
    scriviFile(righe);
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Errori, kScartati);
    EXPECT_EQ(righeLog().size(), kScartati);
    EXPECT_EQ(quante("MG_MOVMAGT"), 0);
}

TEST_F(ImportDdtWeb, ARowRefusedByItsWriterRollsTheDdtBack) {
    // An existing article while the unit "N." is missing: the second row is refused.
    articolo("A1", "Olio");
    esegui(comune, "DELETE FROM CA_UM");
    esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('KG', 'KG')");
    scriviFile({linea("15/01/2024", "12", "NUOVO"), linea("15/01/2024", "12", "A1")});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 0);
    EXPECT_EQ(stato.Num_Errori, 1);
    EXPECT_EQ(quante("MG_MOVMAGT"), 0);
    EXPECT_EQ(quante("VN_DOCUMENTO"), 0);
    // Only A1, inserted by the test, is left: the new article of the first row went with the
    // rollback, and so did the head, the sales document and the series counter.
    EXPECT_EQ(quante("MG_ARTBASE"), 1);
    EXPECT_EQ(quante("CO_PROGRESSIVI_DOC"), 0);
    ASSERT_EQ(righeLog().size(), 1);
    EXPECT_TRUE(righeLog()[0].startsWith("Il DDT n.000012 del 15/01/2024 è stato scartato."))
        << righeLog()[0].toStdString();
}

// The counter stands at 30 and goes down to 25: the imported number is taken even when it is
// lower. The existing row for group, year and series is updated, not joined by a second one.
TEST_F(ImportDdtWeb, TheSeriesCounterTakesEachDdtNumberAsImported) {
    esegui(azienda, "INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, "
                    "cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES "
                    "(1, 'BLV', 2024, '01', '000', NULL, 30, '2024-01-31')");
    scriviFile({linea("20/01/2024", "000025")});
    EXPECT_TRUE(importa());
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC").toInt(), 25);
    EXPECT_EQ(quante("CO_PROGRESSIVI_DOC"), 1);
}

// Both ends are included. The first line fails by its date alone and the next two by their
// numbers, 9 and 21, alone; the last two sit exactly on the limits and are imported. A DDT outside
// the selection is passed over without a question.
TEST_F(ImportDdtWeb, TheSelectionPassesOverDdtOutsideItsPeriodAndRange) {
    stato.Da_Data_DDT = "20240110";
    stato.A_Data_DDT = "20240120";
    stato.N_DDT = {"000010", "000020"};
    scriviFile({linea("09/01/2024", "12"), linea("15/01/2024", "9"), linea("15/01/2024", "21"),
                linea("10/01/2024", "10"), linea("20/01/2024", "20")});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(ImportDdtWeb, AMissingSourceFileIsToldAndNotCreated) {
    EXPECT_FALSE(Verifica_Esistenza_Files_Origine(stato, dialoghi, "Titolo"));
    const QString percorso = origine.path() + "/DDT.TXT";
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              "Il file " + percorso + "Non Esiste. Impossibile Proseguire");
    EXPECT_FALSE(QFile::exists(percorso));
    // The earlier message is cleared so that the next expectation sees only its own.
    dialoghi.svuota();
    stato.file.clear();
    EXPECT_FALSE(Verifica_Esistenza_Files_Origine(stato, dialoghi, "Titolo"));
    EXPECT_EQ(dialoghi.testi(),
              QStringList{"Occorre scegliere il file da importare. Impossibile Proseguire"});
    stato.file = "DDT.TXT";
    // A file holding a single line end is enough: the check asks for existence, not for content.
    scriviFile({});
    dialoghi.svuota();
    EXPECT_TRUE(Verifica_Esistenza_Files_Origine(stato, dialoghi, "Titolo"));
}

// An empty message means the customer can be used. Blanks count as a missing VAT number. The
// customer's code is given back even when the payment code is missing, so the caller can still
// tell whom the message is about.
TEST_F(ImportDdtWeb, TheCustomerCheck) {
    cliente("000160", "02222222222", "");
    struct Caso {
        QString piva;
        QString messaggio;
        QString cliente;
    };
    const QList<Caso> casi{
        {"   ", "Il DDT in esame non ha la partita iva del Cliente", ""},
        {"03333333333", "Il Cliente con partita iva <03333333333> non esiste in CA_ANAGRAFICHE",
         ""},
        {"02222222222", "Il Cliente <000160> non ha il Codice Pagamento", "000160"},
        {"01234567890", "", "000150"},
    };
    for (const auto& caso : casi) {
        // Starting from "x" shows that the code is overwritten in each case, and emptied when no
        // customer is found.
        QString codice = "x";
        const auto messaggio = CONTROLLA_ES_CLIENTE(contesto(), caso.piva, codice);
        ASSERT_FALSE(messaggio.errore());
        EXPECT_EQ(messaggio.valore, caso.messaggio);
        EXPECT_EQ(codice, caso.cliente);
    }
}

// Customer 000150 was inserted without a currency, so it has NULL, and 000170 has an empty text.
// Both count as found and give the same "000".
TEST_F(ImportDdtWeb, ThePartyCurrencyReadsThreeZerosWhenNullOrEmpty) {
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, Cod_Valuta) VALUES ('000170', '')");
    for (const char* codice : {"000150", "000170"}) {
        const auto valuta = LettureImport::Leggi_CA_ANAGRAFICHE(contesto(), codice, 1);
        EXPECT_EQ(valuta.esito, Esito::kTrovato);
        EXPECT_EQ(valuta.valore, "000");
    }
}

// Another workstation's run holds its read of the customers open, as one that stopped in the
// middle of its rows: the import posts all the same.
TEST_F(ImportDdtWeb, TheDdtPostsWhileAnotherWorkstationHoldsAReadOpen) {
    SALTA_SU_SQLSERVER_DI_PROVA("another workstation's lock here is SQLite's lock of the file");
    scriviFile({linea("15/01/2024", "12"), linea("16/01/2024", "13")});
    QProcess altra;
    // The worker reads CO_CLIFOR, a table the import needs for the customer, and stays on its
    // first row.
    altra.start(QCoreApplication::applicationDirPath() + "/lettura_aperta_worker",
                {server(), "QAZI001", "0", "CO_CLIFOR"});
    // The import may start only after the worker has reported its open read; without this wait the
    // run could finish first and the test would prove nothing.
    ASSERT_TRUE(altra.waitForReadyRead(120000)) << altra.readAllStandardError().toStdString();
    ASSERT_EQ(altra.readLine().trimmed(), "aperta");
    EXPECT_TRUE(importa());
    // Closing the worker's input ends its wait. This must follow the import, or the read would no
    // longer be open during the posting. Exit code 0 also confirms that the worker had really met
    // a row.
    altra.closeWriteChannel();
    ASSERT_TRUE(altra.waitForFinished(120000));
    EXPECT_EQ(altra.exitCode(), 0) << altra.readAllStandardError().toStdString();
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    EXPECT_EQ(quante("MG_MOVMAGT"), 2);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

// The end date goes into the log's name as it is held in the state, year first. Without an end
// date the name is fixed, so such runs share it.
TEST(NomeLogImportWeb, ByTheEndDate) {
    EXPECT_EQ(nomeLogImportWeb("20240131"), "Imp_DTT_al_20240131.log");
    EXPECT_EQ(nomeLogImportWeb(""), "Imp_DDT.log");
}

} // namespace
