/*
 * Tests the import of archive DDT into the host databases by calling Esamina_DATBOL directly,
 * without a window. The fixture fills the company and common databases with the codes a DDT refers
 * to, and writes archive files that each test shapes through heads and row chains. A run takes the
 * heads in turn and either posts a DDT whole or discards it, usually with a line in the run log
 * and at times a question to the user. The tests then look at four places: the tables, the
 * counters in stato, the recorded dialogs and the log. A last group covers the check of the source
 * files that comes before a run.
 */
#include "support/AmbienteHost.h"

#include "exchange/archive_ddt_import/ImportDdtArchivio.h"
#include "support/ArchivioDiProva.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <vector>

using ArchivioDiProva::RigaProva;
using ArchivioDiProva::TestataProva;

namespace {

// A host company that knows the document type DDT (group BLV), the price list 001, the
// payment 12 and article A1; the archive of company 01 in a folder of its own.
struct ImportDdtArchivio : AmbienteHost {
    // The base SetUp comes first because the inserts below need the databases it prepares. The
    // codes inserted are those that testata() and riga() use, so a DDT built from their defaults
    // posts without a question, and a test has to change a value to get a refusal.
    void SetUp() override {
        AmbienteHost::SetUp();
        ASSERT_TRUE(archivio.isValid());
        ASSERT_TRUE(temp.isValid());
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) "
                        "VALUES ('DDT', 'VEN', 'BLV')");
        esegui(azienda, "INSERT INTO PZ_LISTINI (cod_listino) VALUES ('001')");
        esegui(azienda, "INSERT INTO CO_PAGAMT (Cod_Pag) VALUES ('12')");
        // The party counter starts at 120, below the customer number 150, so that a test can see
        // it raised to 150 or left alone.
        esegui(comune, "INSERT INTO CA_PROGNUM (cod_tabella, prg_numero) "
                       "VALUES ('CA_ANAGRAFICHE', 120)");
        esegui(azienda, "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) "
                        "VALUES ('CO_PROGRESSIVI_DOC', 0)");
        esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('KG', 'KG')");
        esegui(comune, "INSERT INTO CA_IVA (Cod_Iva) VALUES ('20')");
        esegui(azienda, "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo, cod_um) "
                        "VALUES ('A1', 'OLIO', 'KG')");
        esegui(azienda, "INSERT INTO MG_ARTICOLI (Cod_Art, prg_art) VALUES ('A1', 1)");
        esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um) VALUES ('A1', 'KG')");
        ASSERT_TRUE(QDir(archivio.path()).mkdir("AZ01"));
        // The slash belongs to the parameter: the folder AZ01 is looked for under this text.
        stato.Tx_Par_Tra[4] = archivio.path() + "/";
        stato.Tx_Par_Tra[5] = "01";
        // The codes are filled with spaces to seven characters, the form the parameter boxes hand
        // over, so the import has to cope with the trailing spaces.
        stato.Tx_Par_Tra[6] = "DDT    ";
        stato.Tx_Par_Tra[7] = "000    ";
        stato.Tx_Par_Tra[8] = "000    ";
        stato.Tx_Par_Tra[9] = "0501001";
        for (int i = 10; i < 20; ++i)
            stato.Tx_Par_Tra[std::size_t(i)] = "0801001";
        stato.Tx_Par_Tra[20] = "001    ";
        scriviClienti({150});
    }

    // The company number 01 appears twice, in the folder and at the end of the name: DATBOL gives
    // AZ01/DATBOL01.
    QString file(const char* nome) const {
        return archivio.filePath(QString("AZ01/") + nome + "01");
    }

    // A customer is found by record position, so records 1 to the highest number asked for are all
    // written, including those not in the list: {150} writes 150 customers. The list must not be
    // empty, since its largest element is read without a check.
    void scriviClienti(const QList<int>& numeri) {
        QList<QByteArray> record;
        const int ultimo = *std::max_element(numeri.begin(), numeri.end());
        for (int n = 1; n <= ultimo; ++n) {
            ArchivioDiProva::Record r(800);
            r.intero(0, 2, n).testo(2, 40, QString("Cliente %1").arg(n)).testo(69, 21, "Siena");
            record.append(r.bytes());
        }
        ASSERT_TRUE(ArchivioDiProva::scriviFile(file("CLIENT"), record));
    }
    // Heads and rows; CLIBRB runs parallel to MOVBOL.
    void scriviArchivio(const QList<TestataProva>& testate, const QList<RigaProva>& righe) {
        QList<QByteArray> t;
        for (const auto& h : testate)
            t.append(ArchivioDiProva::datbol(h));
        QList<QByteArray> m;
        QList<QByteArray> c;
        for (const auto& r : righe) {
            m.append(ArchivioDiProva::movbol(r));
            c.append(ArchivioDiProva::clibrb(r));
        }
        // A second call replaces the archive of the first; the tests that import twice with
        // different heads count on this.
        ASSERT_TRUE(ArchivioDiProva::scriviFile(file("DATBOL"), t));
        ASSERT_TRUE(ArchivioDiProva::scriviFile(file("MOVBOL"), m));
        ASSERT_TRUE(ArchivioDiProva::scriviFile(file("CLIBRB"), c));
    }
    // The date is a number in day, month, year order, so 1032003 stands for 01/03/2003. The first
    // row is a MOVBOL record number counted from 1, and price list "1" matches the 001 in the host
    // once it is filled with zeros.
    static TestataProva testata(double numero, qint32 data, int primaRiga) {
        TestataProva t;
        t.cliente = 150;
        t.numero = numero;
        t.data = data;
        t.pagamento = 12;
        t.primaRiga = primaRiga;
        t.listino = "1";
        return t;
    }
    // The first argument is the record number of the next row, 0 at the end of the chain. The
    // default type is an ordinary row; "A" marks one that the import passes over.
    static RigaProva riga(int successiva, const QString& tipo = " ") {
        RigaProva r;
        r.articolo = "A1";
        r.descrizione = "olio";
        r.unita = "KG";
        r.quantita = 2;
        r.prezzo = 3.5;
        r.iva = 20;
        r.successiva = successiva;
        r.tipo = tipo;
        return r;
    }

    // True means that the run came to its end, even when DDT were discarded on the way, so the
    // tests look at the counters as well. The log is closed here because righeLog() reads the file
    // afterwards. Each run starts prova.log anew: tests that import in a loop find the lines of
    // the latest run alone.
    bool importa() {
        FileLog log(temp.path(), "prova.log");
        const bool esito = Esamina_DATBOL(contesto(), stato, log, {}).completato;
        EXPECT_FALSE(log.chiudi());
        return esito;
    }
    // Lines end in CR LF, and the empty part after the last one is dropped. A log that cannot be
    // opened also gives an empty list.
    QStringList righeLog() const {
        QFile f(temp.filePath("prova.log"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
    int quante(const char* tabella) {
        return conta(azienda, QString("SELECT COUNT(*) FROM ") + tabella);
    }

    QTemporaryDir archivio;
    QTemporaryDir temp;
    StatoImportArchivio stato;
};

TEST_F(ImportDdtArchivio, TwoDdtOfANewCustomerArePostedWhole) {
    // DDT 5 with rows 1 -> 3 (2 is an "A" row in the chain 3 -> 2 -> 0), DDT 3 with row 4.
    scriviArchivio({testata(5, 1032003, 1), testata(3, 2032003, 4)},
                   {riga(3), riga(0, "A"), riga(2), riga(0)});
    // The last number transferred before the run is 4. DDT 5 is above it and replaces it, while
    // DDT 3, posted after, is below and leaves both number and date as DDT 5 set them.
    stato.Tx_Par_Tra[3] = "4";
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    EXPECT_EQ(stato.Num_Errori, 0);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(quante("MG_MOVMAGT"), 2);
    EXPECT_EQ(quante("MG_MOVMAGR"), 3);
    EXPECT_EQ(quante("VN_DOCUMENTO"), 2);
    // The chain of DDT 5 has three records, but the "A" row takes no number, so its highest row
    // number is 2. With the row of DDT 3 that makes the three rows counted above.
    EXPECT_EQ(conta(azienda, "SELECT MAX(num_riga) FROM MG_MOVMAGR WHERE prg_movimento = "
                             "(SELECT prg_movimento FROM MG_MOVMAGT WHERE des_num_doc = '5')"),
              2);
    EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM CA_ANAGRAFICHE WHERE cod_anagra = '000150'"), 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_CLIFOR WHERE cod_clifor = '000150'"), 1);
    // The counter rises from 120 to the number of the customer just created, not by one.
    EXPECT_EQ(conta(comune, "SELECT prg_numero FROM CA_PROGNUM"), 150);
    // The series counter takes each DDT's number, the later lower one included.
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE "
                             "sig_serie_doc IS NULL AND cod_gruppo_tipodoc = 'BLV'"),
              3);
    // The last DDT transferred: the higher number only.
    EXPECT_EQ(stato.Tx_Par_Tra[2], "01/03/2003");
    EXPECT_EQ(stato.Tx_Par_Tra[3], "5");
    EXPECT_TRUE(righeLog().isEmpty());
}

// The new customer's party and its counter commit on their own, in the common archives, before
// the DDT commits in the company's database: no transaction kept writes both files.
TEST_F(ImportDdtArchivio, ANewCustomersPartyCommitsBeforeItsDdtEachInItsOwnDatabase) {
    // Both settings belong to Db as a whole and not to one connection, so the destructor has to
    // undo them on every way out of the block. Left in place, the observer would go on calling a
    // lambda that points to a destroyed object.
    struct Osservate {
        std::vector<Db::TransazioneFinita> confermate;
        Osservate() {
            Db::osservaTransazioni([this](const Db::TransazioneFinita& t) {
                if (t.confermata)
                    confermate.push_back(t);
            });
            Db::unDatabasePerTransazione(true);
        }
        ~Osservate() {
            Db::unDatabasePerTransazione(false);
            Db::osservaTransazioni({});
        }
    };
    scriviArchivio({testata(5, 1032003, 1)}, {riga(0)});
    std::vector<Db::TransazioneFinita> confermate;
    {
        const Osservate osservate;
        EXPECT_TRUE(importa());
        // Copied out because the list is destroyed with the observer at the end of the block.
        confermate = osservate.confermate;
    }
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 1);
    EXPECT_EQ(stato.Num_Errori, 0);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    // Gives the place in commit order of the first transaction that touched the table, or -1 when
    // none did. The ASSERT_GE checks below rule out -1, which would otherwise pass as being
    // earlier and then be used as an index.
    const auto indice = [&](const char* tabella) {
        const auto t = std::find_if(confermate.cbegin(), confermate.cend(), [&](const auto& c) {
            return c.tabelle.contains(tabella, Qt::CaseInsensitive);
        });
        return t == confermate.cend() ? -1 : static_cast<int>(t - confermate.cbegin());
    };
    // Looks at all the transactions committed during the run, not just the two examined below:
    // each must have written exactly one database.
    for (const Db::TransazioneFinita& t : confermate)
        EXPECT_EQ(t.scritti.size(), 1) << t.scritti.join(", ").toStdString();
    const int anagrafica = indice("CA_ANAGRAFICHE");
    const int documento = indice("VN_DOCUMENTO");
    ASSERT_GE(anagrafica, 0);
    ASSERT_GE(documento, 0);
    EXPECT_LT(anagrafica, documento);
    // The party and CA_PROGNUM are written together in the common database, and CO_CLIFOR together
    // with the document in the company's, so the customer's record on the company side stands or
    // falls with its DDT.
    EXPECT_EQ(confermate[std::size_t(anagrafica)].scritti, QStringList{comune.nomeDatabase()});
    EXPECT_TRUE(confermate[std::size_t(anagrafica)].tabelle.contains("CA_PROGNUM"));
    EXPECT_EQ(confermate[std::size_t(documento)].scritti, QStringList{azienda.nomeDatabase()});
    EXPECT_TRUE(confermate[std::size_t(documento)].tabelle.contains("CO_CLIFOR"));
    EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM CA_ANAGRAFICHE WHERE cod_anagra = '000150'"), 1);
    EXPECT_EQ(conta(comune, "SELECT prg_numero FROM CA_PROGNUM"), 150);
    EXPECT_EQ(quante("VN_DOCUMENTO"), 1);
    EXPECT_EQ(quante("CO_CLIFOR"), 1);
}

// A party counter already above the new customer's number stays where it stood.
TEST_F(ImportDdtArchivio, APartyCounterAboveTheNewCustomerStays) {
    // 200 is above 150: setting the counter to the new number without comparing would lower it,
    // and later parties could be given numbers already used.
    esegui(comune, "UPDATE CA_PROGNUM SET prg_numero = 200 WHERE cod_tabella = 'CA_ANAGRAFICHE'");
    scriviArchivio({testata(5, 1032003, 1)}, {riga(0)});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 1);
    EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM CA_ANAGRAFICHE WHERE cod_anagra = '000150'"), 1);
    EXPECT_EQ(conta(comune, "SELECT prg_numero FROM CA_PROGNUM"), 200);
}

// Rows "A" first and between: the rows written are numbered 1 and 2, in chain order.
TEST_F(ImportDdtArchivio, RowsAAreLeftOutOfTheNumbering) {
    // The chain is 1 "A", 2, 3 "A", 4. Numbering by position would give 2 and 4; the rows written
    // must be 1 and 2. The descriptions also arrive in capitals.
    RigaProva x = riga(3);
    x.descrizione = "primo";
    RigaProva y = riga(0);
    y.descrizione = "secondo";
    scriviArchivio({testata(5, 1032003, 1)}, {riga(2, "A"), x, riga(4, "A"), y});
    EXPECT_TRUE(importa());
    const auto lette =
        azienda.righe("SELECT num_riga, Des_articolo_riga FROM MG_MOVMAGR ORDER BY num_riga");
    ASSERT_TRUE(lette.ok());
    QStringList righe;
    for (const QSqlRecord& r : lette.valore)
        righe << r.value(0).toString() + " " + r.value(1).toString().trimmed();
    EXPECT_EQ(righe, QStringList({"1 PRIMO", "2 SECONDO"}));
}

// The last DDT transferred is the highest number, with its date, in whatever order they come.
TEST_F(ImportDdtArchivio, TheLastTransferredIsTheHighestNumber) {
    // All three heads point at record 1. Rows may be shared because each head follows its chain
    // from the start. Beginning from 4, DDT 5 is taken, 3 is passed over and 8 is taken, with the
    // date of 8.
    scriviArchivio({testata(5, 1032003, 1), testata(3, 2032003, 1), testata(8, 3032003, 1)},
                   {riga(0)});
    stato.Tx_Par_Tra[3] = "4";
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 3);
    EXPECT_EQ(stato.Tx_Par_Tra[3], "8");
    EXPECT_EQ(stato.Tx_Par_Tra[2], "03/03/2003");
}

// A DDT without series sets the counter row without series to its number and date, lower
// than before or not, and leaves the series "A" alone; that row is created when missing.
TEST_F(ImportDdtArchivio, TheCounterWithoutSeriesTakesEachDdt) {
    // Keeps the key counter in step with the row numbered 1 that is inserted by hand next, so that
    // the row the import adds does not ask for the same key.
    esegui(azienda, "UPDATE CO_PROGNUM SET prg_numero = 1");
    esegui(azienda, "INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, "
                    "Cod_Attivita, Cod_Dep, sig_serie_doc, num_ult_doc, dat_ult_doc) "
                    "VALUES (1, 'BLV', '2003', '01', '000', 'A', 8, '2003-03-20')");
    scriviArchivio({testata(5, 1032003, 1)}, {riga(0)});
    EXPECT_TRUE(importa());
    const char* senzaSerie = "SELECT %1 FROM CO_PROGRESSIVI_DOC WHERE sig_serie_doc IS NULL AND "
                             "cod_gruppo_tipodoc = 'BLV' AND num_anno = '2003'";
    EXPECT_EQ(conta(azienda, QString(senzaSerie).arg("num_ult_doc")), 5);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE "
                             "sig_serie_doc = 'A'"),
              8);

    // Puts the counter above the next DDT, so the second run has to bring it down from 8 to 3.
    esegui(azienda, "UPDATE CO_PROGRESSIVI_DOC SET num_ult_doc = 8 WHERE sig_serie_doc IS NULL");
    scriviArchivio({testata(3, 2032003, 1)}, {riga(0)});
    EXPECT_TRUE(importa());
    EXPECT_EQ(conta(azienda, QString(senzaSerie).arg("num_ult_doc")), 3);
    EXPECT_EQ(azienda.scalare(QString(senzaSerie).arg("dat_ult_doc")).valore->toString(),
              "2003-03-02");
    // Two rows, series "A" and none: the second run updated the row that the first one had created
    // and did not add another.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC"), 2);
}

TEST_F(ImportDdtArchivio, ADdtAlreadyInTheHostAsksAndChangesNothing) {
    scriviArchivio({testata(5, 1032003, 1)}, {riga(0)});
    ASSERT_TRUE(importa());
    const int movimenti = quante("MG_MOVMAGT");
    // Yes lets the run go on to its end, so importa() returns true although nothing was posted.
    dialoghi.rispondi(true);
    stato.Num_DDT_Acquisiti = 0;
    EXPECT_TRUE(importa());
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci().first().testo,
              "Il DDT n.<5> del <01/03/2003> è già presente su q/ e quindi non verrà importato.\n\r"
              "Prosegui con la elaborazione del DDT successivo ?");
    EXPECT_EQ(dialoghi.voci().first().titolo, "Conferma");
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 0);
    // The refusal is in the run log too, and counts among the lines the end message points to.
    EXPECT_EQ(stato.Num_Errori, 1);
    EXPECT_EQ(righeLog(), QStringList{"Il DDT n. 5 del 01/03/2003 è stato scartato. Il DDT è già "
                                      "presente su q/."});
    EXPECT_EQ(quante("MG_MOVMAGT"), movimenti);
}

// More DDT discarded than 16 bits count: every one is counted for the end message.
TEST_F(ImportDdtArchivio, MoreThanThirtyTwoThousandDiscardedAreAllCounted) {
    // One more than 32767, the largest signed 16-bit value, so a counter of that size would wrap
    // on the last DDT.
    constexpr int kScartati = 32768;
    QList<TestataProva> testate;
    for (int n = 1; n <= kScartati; ++n)
        testate.append(testata(n, 31022003, 1)); // 31/02/2003: no date
    scriviArchivio(testate, {riga(0)});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Errori, kScartati);
    EXPECT_EQ(righeLog().size(), kScartati);
    EXPECT_EQ(quante("MG_MOVMAGT"), 0);
}

TEST_F(ImportDdtArchivio, YesToTheAlreadyPresentQuestionGoesOnWithTheNextDdt) {
    scriviArchivio({testata(5, 1032003, 1)}, {riga(0)});
    ASSERT_TRUE(importa());
    // DDT 5 is still in the archive and already in the host, so it raises the one question; DDT 6
    // is new and is posted after the answer.
    scriviArchivio({testata(5, 1032003, 1), testata(6, 2032003, 1)}, {riga(0)});
    dialoghi.rispondi(true);
    stato.Num_DDT_Acquisiti = 0;
    EXPECT_TRUE(importa());
    EXPECT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 1);
    EXPECT_EQ(stato.Num_Errori, 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_num_doc = '6'"), 1);
    EXPECT_EQ(quante("MG_MOVMAGT"), 2);
}

TEST_F(ImportDdtArchivio, ARowThatCannotBeWrittenLeavesNothingOfItsDdt) {
    // DDT 5: rows 1 -> 2 -> 3, the second refused by the database; DDT 6: row 4.
    scriviArchivio({testata(5, 1032003, 1), testata(6, 1032003, 4)},
                   {riga(2), riga(3), riga(0), riga(0)});
    // The refusal comes at row 2, when the head and row 1 of DDT 5 have been written, so the test
    // shows that they are taken back. The single row of DDT 6 is numbered 1 and does not set off
    // the trigger.
    esegui(azienda, "CREATE TRIGGER rifiuta_riga BEFORE INSERT ON MG_MOVMAGR "
                    "WHEN NEW.num_riga = 2 BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END");
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 1);
    EXPECT_EQ(stato.Num_Errori, 1);
    EXPECT_EQ(quante("MG_MOVMAGT"), 1);
    EXPECT_EQ(quante("MG_MOVMAGR"), 1);
    EXPECT_EQ(quante("VN_DOCUMENTO"), 1);
    const QStringList log = righeLog();
    ASSERT_EQ(log.size(), 1);
    // Just the beginning is compared, up to the name of the routine that failed; what follows it
    // is not checked.
    EXPECT_TRUE(log.first().startsWith("Il DDT n. 5 del 01/03/2003 è stato scartato.Errore nella "
                                       "Sub INSERT_MG_MOVMAGR"))
        << log.first().toStdString();
    // The only DDT posted is 6: the counter and the party came with it, not with 5.
    EXPECT_EQ(conta(azienda, "SELECT des_num_doc FROM MG_MOVMAGT"), 6);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC"), 6);
}

// The only DDT of a new customer refused at its second row: no party, no counter moved.
TEST_F(ImportDdtArchivio, ARefusedDdtLeavesNoPartyAndNoCounter) {
    // The party lives in another database than the DDT, so undoing the company's transaction would
    // not be enough to clear it. For this reason the common tables and the party counter, still
    // 120, are checked apart from the company's.
    scriviArchivio({testata(5, 1032003, 1)}, {riga(2), riga(3), riga(0)});
    esegui(azienda, "CREATE TRIGGER rifiuta_riga BEFORE INSERT ON MG_MOVMAGR "
                    "WHEN NEW.num_riga = 2 BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END");
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 0);
    EXPECT_EQ(stato.Num_Errori, 1);
    EXPECT_EQ(righeLog().size(), 1);
    for (const char* tabella :
         {"MG_MOVMAGT", "MG_MOVMAGR", "VN_DOCUMENTO", "CO_PROGRESSIVI_DOC", "CO_CLIFOR"})
        EXPECT_EQ(quante(tabella), 0) << tabella;
    EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM CA_ANAGRAFICHE"), 0);
    EXPECT_EQ(conta(comune, "SELECT prg_numero FROM CA_PROGNUM"), 120);
    EXPECT_EQ(conta(azienda, "SELECT prg_numero FROM CO_PROGNUM "
                             "WHERE cod_tabella = 'CO_PROGRESSIVI_DOC'"),
              0);
    // The last DDT transferred is updated by a successful posting alone, so here it is still
    // empty.
    EXPECT_TRUE(stato.Tx_Par_Tra[3].isEmpty());
}

TEST_F(ImportDdtArchivio, ALoopingRowChainRefusesItsDdtAndTheRunGoesOn) {
    // DDT 7: 1 -> 2 -> 1; DDT 8: row 3.
    scriviArchivio({testata(7, 1032003, 1), testata(8, 1032003, 3)}, {riga(2), riga(1), riga(0)});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 1);
    EXPECT_EQ(stato.Num_Errori, 1);
    const QStringList log = righeLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log.first(), "Il DDT n. 7 del 01/03/2003 è stato scartato. La catena delle righe "
                           "torna al record n. 1 di MOVBOL.");
    EXPECT_EQ(quante("MG_MOVMAGT"), 1);
    // Both DDT are of customer 150, and the one party present comes with DDT 8, which was posted.
    EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM CA_ANAGRAFICHE"), 1);
}

// An archive file that ends inside a record: the message names the file and the record, the DDT
// of that record is not posted and the whole ones are. Each case has DDT of its own numbers.
TEST_F(ImportDdtArchivio, AFileCutInsideARecordIsToldAndItsDdtNotPosted) {
    const struct {
        const char* file;
        int lunghezza; // of the record cut
    } casi[] = {{"DATBOL", 300}, {"MOVBOL", 100}, {"CLIBRB", 230}};
    // The DDT posted in one round stay in the host for the next. Taking 10, 20 and 30 as first
    // numbers keeps them from being met as already present.
    int primo = 10;
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.file);
        dialoghi.svuota();
        // The error count is set back by hand, while the count of DDT posted is expected to be 1
        // in each round without a reset here: a run starts that one from zero itself.
        stato.Num_Errori = 0;
        // DDT primo with row 1, DDT primo + 1 with row 2: the second record of each file is cut.
        scriviArchivio({testata(primo, 1032003, 1), testata(primo + 1, 1032003, 2)},
                       {riga(0), riga(0)});
        const QString tagliato = file(caso.file);
        // One record and a half: 450 bytes for DATBOL, 150 for MOVBOL, 345 for CLIBRB. Record 1
        // stays whole, and record 2 is there but incomplete.
        ASSERT_TRUE(QFile::resize(tagliato, caso.lunghezza + caso.lunghezza / 2));
        const QString motivo =
            "Il file termina a metà del record n. 2 <" + QDir::toNativeSeparators(tagliato) + ">";
        EXPECT_TRUE(importa());
        EXPECT_EQ(conta(azienda, QString("SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_num_doc = "
                                         "'%1'")
                                     .arg(primo)),
                  1);
        EXPECT_EQ(conta(azienda, QString("SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_num_doc = "
                                         "'%1'")
                                     .arg(primo + 1)),
                  0);
        EXPECT_EQ(stato.Num_DDT_Acquisiti, 1);
        if (QLatin1String(caso.file) == QLatin1String("DATBOL")) {
            // The head is lost with its record: the run tells it before it posts.
            ASSERT_EQ(dialoghi.voci().size(), 1) << dialoghi.testi().join(" / ").toStdString();
            EXPECT_EQ(dialoghi.voci().first().testo,
                      "Si è verificato il seguente errore nella Sub Esamina_DATBOL :\n\r0-" +
                          motivo);
            EXPECT_EQ(dialoghi.voci().first().icona, Dialoghi::Icona::Critico);
            EXPECT_EQ(stato.Num_Errori, 0);
        } else {
            // Here the second head was read whole, so its DDT is known and can be named: the
            // reason goes to the log as a discard and no message is shown. With DATBOL cut there
            // is no number to name, hence the message and an error count of 0.
            EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
            EXPECT_EQ(stato.Num_Errori, 1);
            EXPECT_EQ(righeLog(), QStringList{QString("Il DDT n. %1 del 01/03/2003 è stato "
                                                      "scartato. ")
                                                  .arg(primo + 1) +
                                              motivo});
        }
        primo += 10;
    }
}

// A DDT number that is no whole number of 32 bits discards its DDT, logged; the next goes on.
TEST_F(ImportDdtArchivio, ADdtNumberThatIsNoWholeNumberDiscardsItsDdt) {
    // 5.5 has a fraction and 3e9 is above 2147483647. Both would still have a sortable key, 000006
    // and 000000, so the number has to be checked apart from the key or the DDT would be posted
    // under a wrong one.
    scriviArchivio({testata(5.5, 1032003, 1), testata(3e9, 1032003, 1), testata(6, 1032003, 1)},
                   {riga(0)});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 1);
    EXPECT_EQ(stato.Num_Errori, 2);
    EXPECT_EQ(
        righeLog(),
        QStringList({"Il DDT n. 5.5 del 01/03/2003 è stato scartato. Valore non valido "
                     "per Num_DDT: \"5.5\"",
                     "Il DDT n. 3000000000 del 01/03/2003 è stato scartato. Valore non valido "
                     "per Num_DDT: \"3000000000\""}));
    EXPECT_EQ(conta(azienda, "SELECT des_num_doc FROM MG_MOVMAGT"), 6);
    EXPECT_EQ(quante("MG_MOVMAGT"), 1);
    EXPECT_EQ(stato.Tx_Par_Tra[3], "6");
}

// A value of a head or of a row that its host column would refuse discards the DDT before its
// posting, naming the file, the record, the field and the value: nothing of it is written, on
// either engine, and the next DDT posts. The reals are powers of two, which MBF holds exactly;
// an MBF real is always a number, so no case of one that is none.
TEST_F(ImportDdtArchivio, AValueItsHostColumnWouldRefuseDiscardsTheDdtBeforeItsPosting) {
    // cambia is a plain function pointer, so the lambdas can capture nothing and work on the head
    // and row they are given. motivo is the part of the log line after the fixed opening.
    struct Caso {
        const char* descrizione;
        void (*cambia)(TestataProva&, RigaProva&);
        QString motivo;
    };
    // Each case spoils one thing: VAT code 1234 has four characters for a column of three, and 2
    // to the 100th has 31 integer digits where 20 are allowed. The discard names the record in its
    // own file, which is number 1 here for head and row alike.
    const QList<Caso> casi{
        {"VAT code longer than its column", [](TestataProva&, RigaProva& r) { r.iva = 1234; },
         "Il file <MOVBOL01>, riga 1, campo Codice Iva: il valore <1234> non è ammesso (più "
         "lungo di 3 caratteri)."},
        {"quantity past its integer digits",
         [](TestataProva&, RigaProva& r) { r.quantita = std::ldexp(1.0, 100); },
         "Il file <MOVBOL01>, riga 1, campo Quantità: il valore <1.267651e+30> non è ammesso (più "
         "di 20 cifre intere)."},
        {"price past its integer digits", [](TestataProva&, RigaProva& r) { r.prezzo = 1e25; },
         "Il file <MOVBOL01>, riga 1, campo Prezzo: il valore <1e+25> non è ammesso (più di 20 "
         "cifre intere)."},
        {"row discount past its integer digits",
         [](TestataProva&, RigaProva& r) { r.sconto2 = -std::ldexp(1.0, 70); },
         "Il file <MOVBOL01>, riga 1, campo Sconto 2: il valore <-1.180592e+21> non è ammesso "
         "(più di 20 cifre intere)."},
        {"row value past its column",
         [](TestataProva&, RigaProva& r) {
             // Each factor is fine alone, with 16 and 7 integer digits. Their product, 2 to the
             // 70th, has 22 and exceeds the 20 allowed, so the computed row value needs a check of
             // its own.
             r.quantita = std::ldexp(1.0, 50);
             r.prezzo = std::ldexp(1.0, 20);
         },
         "Il file <MOVBOL01>, riga 1, campo Valore della riga: il valore <1.18059162071741e+21> "
         "non è ammesso (più di 20 cifre intere)."},
        {"packages past a whole number of 32 bits",
         [](TestataProva&, RigaProva& r) { r.colli = 3e9; },
         "Il file <CLIBRB01>, riga 1, campo Numero colli: il valore <3000000000> non è ammesso "
         "(fuori dall'intervallo della colonna)."},
        {"head discount past its integer digits",
         [](TestataProva& t, RigaProva&) { t.sconto1 = std::ldexp(1.0, 70); },
         "Il file <DATBOL01>, riga 1, campo Sconto 1: il valore <1.180592e+21> non è ammesso (più "
         "di 20 cifre intere)."},
        {"transport costs past their integer digits",
         [](TestataProva& t, RigaProva&) { t.spese = std::ldexp(1.0, 100); },
         "Il file <DATBOL01>, riga 1, campo Spese di trasporto: il valore <1.267651e+30> non è "
         "ammesso (più di 20 cifre intere)."},
    };
    // Customer 151 must exist in the archive, or DDT 5 would be refused for its customer and not
    // for the value under test.
    scriviClienti({150, 151});
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        stato.Num_Errori = 0;
        // DDT 5 of a new customer and a new article, DDT 6 of customer 150.
        TestataProva rifiutata = testata(5, 1032003, 1);
        rifiutata.cliente = 151;
        RigaProva nuova = riga(0);
        // This article is not in the host. Finding no NUOVO in MG_ARTBASE afterwards shows that
        // the values are checked before any article is created for the DDT.
        nuova.articolo = "NUOVO";
        caso.cambia(rifiutata, nuova);
        // DDT 5 starts at record 1, the spoiled row, and DDT 6 at record 2, a good one, so the
        // fault of the first cannot touch the second.
        scriviArchivio({rifiutata, testata(6, 1032003, 2)}, {nuova, riga(0)});
        EXPECT_TRUE(importa());
        EXPECT_EQ(stato.Num_DDT_Acquisiti, 1);
        EXPECT_EQ(stato.Num_Errori, 1);
        EXPECT_EQ(righeLog(),
                  QStringList{"Il DDT n. 5 del 01/03/2003 è stato scartato. " + caso.motivo})
            << righeLog().join("\n").toStdString();
        EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
        EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_num_doc = '5'"), 0);
        EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'NUOVO'"), 0);
        EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM CA_ANAGRAFICHE WHERE cod_anagra = '000151'"),
                  0);
        EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_num_doc = '6'"), 1);
        EXPECT_EQ(quante("MG_MOVMAGR"), 1);
        EXPECT_EQ(quante("VN_DOCUMENTO"), 1);
        // DDT 6 is posted in each round under the same number. Without these deletions the next
        // round would find it already present and ask, and the counts of one row and one document
        // would no longer hold.
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        esegui(azienda, "DELETE FROM MG_MOVMAGT");
        esegui(azienda, "DELETE FROM VN_DOCUMENTO");
    }
}

TEST_F(ImportDdtArchivio, AMissingCheckRefusesTheDdtAndNoEndsTheRun) {
    TestataProva senzaListino = testata(5, 1032003, 1);
    // The code becomes 005, and the host knows 001 alone.
    senzaListino.listino = "5";
    scriviArchivio({senzaListino, testata(6, 1032003, 1)}, {riga(0)});
    // No ends the whole run: importa() returns false, and DDT 6, which has nothing wrong, is not
    // posted either.
    dialoghi.rispondi(false);
    EXPECT_FALSE(importa());
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci().first().testo,
              "Il Listino <005> non esiste in PZ_LISTINI. il DDT n.<5> del <01/03/2003> verrà "
              "scartato.\n\rProsegui con la elaborazione del DDT successivo ?");
    EXPECT_EQ(quante("MG_MOVMAGT"), 0);
    // Listed in the run log with the reason, whatever the answer.
    EXPECT_EQ(stato.Num_Errori, 1);
    EXPECT_EQ(righeLog(), QStringList{"Il DDT n. 5 del 01/03/2003 è stato scartato. Il Listino "
                                      "<005> non esiste in PZ_LISTINI."});
}

TEST_F(ImportDdtArchivio, SourceCheckCreatesNothing) {
    scriviArchivio({testata(5, 1032003, 1)}, {riga(0)});
    EXPECT_TRUE(Verifica_Esistenza_Files_Origine(stato, dialoghi, "T"));
    // The same check passed just before with the file in place, so the removal is the one
    // difference between the two results.
    QFile::remove(file("MOVBOL"));
    EXPECT_FALSE(Verifica_Esistenza_Files_Origine(stato, dialoghi, "T"));
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci().first().testo,
              "Il file " + file("MOVBOL") + "Non Esiste. Impossibile Proseguire");
    EXPECT_FALSE(QFile::exists(file("MOVBOL")));

    dialoghi.svuota();
    // The folder is checked as well as the files, with a message of its own, and it must not be
    // created by looking for it.
    stato.Tx_Par_Tra[4] = archivio.filePath("manca") + "/";
    EXPECT_FALSE(Verifica_Esistenza_Files_Origine(stato, dialoghi, "T"));
    EXPECT_EQ(dialoghi.voci().first().testo,
              "Il percorso indicato <" + stato.Tx_Par_Tra[4] +
                  "> non è corretto o non esiste. Impossibile continuare.");
    EXPECT_FALSE(QDir(archivio.filePath("manca")).exists());
    // The date passed in becomes part of the log name; with an empty one the name has no date.
    EXPECT_EQ(nomeLogImportArchivio("20241231"), "Imp_DTT_Tlc3_al_20241231.log");
    EXPECT_EQ(nomeLogImportArchivio(""), "Imp_DDT_Tlc3.log");
}

// A device not ready asks Retry or Cancel: Retry tries the step again, Cancel stops the run.
TEST_F(ImportDdtArchivio, ADeviceNotReadyAsksRetryOrCancel) {
    scriviArchivio({testata(5, 1032003, 1)}, {riga(0)});
    int chiamate = 0;
    // Reports the device as not ready on the first call and from then on gives the real answer for
    // the path. The counter is captured by reference, so setting it to 0 makes the next call fail
    // again.
    const auto sonda = [&chiamate](const QString& percorso) -> std::optional<ErroreFile> {
        if (chiamate++ == 0)
            return ErroreFile{ErroreFile::Tipo::NonPronto, 123, "non pronto", percorso};
        return ErroreFile::seManca(percorso);
    };
    dialoghi.rispondiRiprova(true);
    // With Retry the failed step is repeated and succeeds, and the check goes on through the
    // remaining files: one question in all, and a positive result.
    EXPECT_TRUE(Verifica_Esistenza_Files_Origine(stato, dialoghi, "T", sonda));
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci().first().testo, "Inserire il disco nell' unità A");

    dialoghi.svuota();
    chiamate = 0;
    dialoghi.rispondiRiprova(false);
    EXPECT_FALSE(Verifica_Esistenza_Files_Origine(stato, dialoghi, "T", sonda));
    EXPECT_EQ(dialoghi.voci().size(), 1);
    // After Cancel nothing more is probed: the single call is the one that failed.
    EXPECT_EQ(chiamate, 1);
}

} // namespace
