/*
 * Runs the writers of a cellar posting against a host database and reads the stored rows back. The
 * fixture supplies one matching set of inputs, movement 42 row 3, and each test passes them to the
 * static calls of OperazioneCantina for the head, the article row, the lot row or the document
 * footer. The head and article row calls also fill blanks in the structure they receive, so the
 * lot row has to be built after the article row. Failures come back as values and go through
 * riporta, which shows them at once outside a transaction and after the rollback inside one.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"
#include "support/RigaAttesa.h"

#include "cellar/posting/ScrittureCantina.h"
#include "hostdb/ContatoriHost.h"
#include "hostdb/Numerazione.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RegistrazioneDocumento.h"

#include <QSqlRecord>
#include <QUuid>

namespace {

// QUuid prints its digits in lower case, while the expected row holds this upper-case text with
// its braces.
const QString kGuid = QStringLiteral("{12345678-ABCD-4321-8765-0123456789AB}");

// The lot row of the article row 42/3, 60 columns.
RigaAttesa lottoAtteso() {
    // The values follow from intestazione(), testata() and riga(): "10/05/2023" is expected as
    // 2023-05-10, and the texts "100.5" and "125.63" as numbers. The document number keeps its
    // leading zeros here, 00125, although the head row stores 125. A change in those three
    // builders has to be repeated in this list.
    RigaAttesa r;
    r.con("guid_lotto", testo(kGuid))
        .con("cod_caumag", testo("SCA"))
        .con("cod_cauord", nullo())
        .con("cod_lotto", testo("ABCDEFGHIJKLMNOPQRST"))
        .con({"prg_ordine", "prg_ordine_riga", "cod_lotto_dest"}, nullo())
        .con("prg_movimento", numero(42))
        .con("prg_movimento_riga", numero(3))
        .con("cod_art", testo("VINO1"))
        .con("prg_art", numero(1))
        .con("cod_um", testo("KG"))
        .con("qta_lotto", numero(100.5))
        .con("val_lotto", numero(125.63))
        .con({"qta_evasione", "val_evasione"}, numero(0))
        .con({"mlt_unimis", "mlt_unimis_div"}, numero(1))
        .con({"des_campo_libero1", "des_campo_libero2", "des_campo_libero3", "des_campo_libero4",
              "des_campo_libero5", "des_campo_libero6"},
             nullo())
        .con({"val_campo_libero7", "val_campo_libero8", "val_campo_libero9", "val_campo_libero10",
              "val_campo_libero11"},
             numero(0))
        .con({"dat_campo_libero12", "dat_campo_libero13"}, nullo())
        .con({"qta_campo_libero14", "qta_campo_libero15", "qta_campo_libero16",
              "qta_campo_libero17"},
             numero(0))
        .con("dat_doc", testo("2023-05-09"))
        .con("dat_movimento", testo("2023-05-10"))
        .con("cod_dep_mov", testo("001"))
        .con({"ind_clifor_mov", "cod_clifor_mov", "cod_dep_c"}, nullo())
        .con("ind_clifor_c", testo("F"))
        .con("cod_clifor_c", testo("F00001"))
        .con("cod_stato_doc", nullo())
        .con("sig_serie_doc", testo("B"))
        .con("des_num_doc", testo("00125"))
        .con("guid_lotto_r", nullo())
        .con("flg_manuale", numero(0))
        .con({"cod_utente_cre", "dat_utente_cre", "cod_utente_mod", "dat_utente_mod", "prg_net",
              "des_note"},
             nullo())
        .con("des_lotto", testo("Lotto di prova"))
        .con({"dat_scadenza", "dat_creazione"}, nullo())
        .con({"qta_storno_mag", "val_storno_mag", "qta_evasa_orig"}, numero(0));
    return r;
}

// Fixture for one company: the builders return fresh copies, so a test can alter a field without
// touching the others, and the readers query the company's tables directly instead of trusting
// what the writers return.
class ScrittureCantina : public AmbienteHost {
protected:
    // The lot row as the posting writes it, its failure shown (inside a transaction once it
    // has rolled back): 0 written, 1 not.
    qint16 inserisciLotto(const IntestazioneCantina& i, const RigaLottoMovimento& l,
                          cCreateGUID& guid = generatoreGuid()) {
        // Inserisci_Lotto only returns its failure and shows nothing, so the helper passes it to
        // riporta as the posting would. Without an explicit generator the GUIDs come from
        // generatoreGuid().
        const auto fallimento = OperazioneCantina::Inserisci_Lotto(contesto(), i, l, guid);
        if (fallimento)
            riporta(contesto(), *fallimento);
        return fallimento ? 1 : 0;
    }
    void SetUp() override {
        AmbienteHost::SetUp();
        // The table is prepared from the column names of the expected row, so lottoAtteso() serves
        // both the setup and the comparison, and a column added there reaches both.
        conMarcaturaNonScritte(azienda, "MG_LOTTI_RIG", lottoAtteso().colonne());
        // The lot row is expected to carry "Lotto di prova", yet the line built by lotto() has no
        // description: the writer has to find it here by article and lot code.
        esegui(azienda, "INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto, prg_art) VALUES "
                        "('VINO1', 'ABCDEFGHIJKLMNOPQRST', 'Lotto di prova', 1)");
    }

    static IntestazioneCantina intestazione() {
        // Filled by position, so the order counts: movement date, document date, number, series,
        // time, depot, activity, customer. The two dates differ by a day so that a test notices
        // when they are swapped.
        return {"10/05/2023", "09/05/2023", "00125", "B", "10:30", "001", "01", "CL0001"};
    }

    static TestataCantina testata() {
        // Cod_Destinatario stays blank here; the head writer is expected to fill it with the
        // counterpart F00001.
        TestataCantina t;
        t.Prg_Movimento = 42;
        t.Cod_Tipodoc = "DDTA";
        t.Cod_Caumag = "SCA";
        t.Gruppo = "BLA";
        t.Tipo_CliFor = "F";
        t.Cod_CliFor = "F00001";
        t.Anno = "2023";
        // Header values the caller has no business filling: the call replaces them.
        t.Num_Doc = "999";
        t.Deposito = "XXX";
        return t;
    }

    static RigaCantina riga() {
        // Cod_Um stays blank: INSERT_MG_MOVMAGR fills it with KG. A test that skips that call and
        // needs a unit has to set it itself.
        RigaCantina r;
        r.Prg_Movimento = 42;
        r.Num_Riga = 3;
        r.Cod_Art = "VINO1";
        r.Descrizione = "Vino";
        r.Quantita = "100.5";
        r.Prezzo = "1.25";
        r.Valore = "125.63";
        r.Cod_Caumag = "SCA";
        r.Anno = "2023";
        r.Attivita = "01";
        // Twenty characters, longer than the article row keeps: its des_campo_libero5 stops after
        // fifteen, at the O, while the lot row holds the whole code.
        r.Lotto = "ABCDEFGHIJKLMNOPQRST";
        return r;
    }

    // The lot row of an article row as the posting hands it over.
    static RigaLottoMovimento lotto(const RigaCantina& r) {
        // Copies the row as it stands at the moment of the call, unit included. Called before the
        // article row is written, it would hand over an empty unit.
        RigaLottoMovimento l;
        l.codiceArticolo = r.Cod_Art;
        l.codiceLotto = r.Lotto;
        l.prgMovimento = r.Prg_Movimento;
        l.prgMovimentoRiga = r.Num_Riga;
        l.codiceUm = r.Cod_Um;
        l.quantita = r.Quantita;
        l.tipoDocumento = "DDTA";
        l.causale = r.Cod_Caumag;
        l.tipoControparte = "F";
        l.codiceControparte = "F00001";
        l.valore = r.Valore;
        return l;
    }

    QSqlRecord letta(const QString& tabella, const QString& filtro = "1 = 1") {
        // A missing row fails the test without stopping it. The caller then gets an empty record,
        // whose fields read as empty text, so further expectations may fail after the first. With
        // the default filter the callers count on the table holding one row.
        const QSqlRecord r = rigaSulFile(azienda, "SELECT * FROM " + tabella + " WHERE " + filtro);
        EXPECT_FALSE(r.isEmpty()) << tabella.toStdString();
        return r;
    }

    // prg_numero of "MG_LOTTI_RIG"; -1 when the counter row is missing.
    int contatoreLotti() {
        // A query that fails is told apart from a query that finds nothing: the first breaks the
        // expectation, the second gives -1, which cannot be confused with a counter standing at 0.
        const auto r = azienda.scalare("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = ?",
                                       {kContatoreRigheLotto});
        EXPECT_TRUE(r.ok());
        return r.valore ? r.valore->toInt() : -1;
    }

    int righeLotto() { return conta(azienda, "SELECT COUNT(*) FROM MG_LOTTI_RIG"); }

    void rifiutaRigheLotto() {
        // RAISE(ABORT) undoes the refused insert but leaves an open transaction open, so a test
        // can go on inside it and see how the posting deals with the failure.
        esegui(azienda, "CREATE TRIGGER rifiuta BEFORE INSERT ON MG_LOTTI_RIG "
                        "BEGIN SELECT RAISE(ABORT, 'riga di lotto rifiutata'); END");
    }

    // Returns the same GUID at every call, which suits a test that compares one lot row; tests
    // that write several use the default generator.
    cCreateGUID guid{[] {
        return QUuid(kGuid);
    }};
};

// Head, article row and lot row are written in the order of a posting, since the unit completed by
// the second call travels into the third.
TEST_F(ScrittureCantina, TheHeaderReachesHeadRowAndLotRow) {
    const IntestazioneCantina i = intestazione();
    TestataCantina t = testata();
    ASSERT_EQ(OperazioneCantina::INSERT_MG_MOVMAGT(contesto(), i, t).Salta, 0);
    EXPECT_EQ(t.Cod_Destinatario, "F00001");
    RigaCantina r = riga();
    ASSERT_EQ(OperazioneCantina::INSERT_MG_MOVMAGR(contesto(), i, r).Salta, 0);
    EXPECT_EQ(r.Cod_Um, "KG");
    ASSERT_EQ(inserisciLotto(i, lotto(r), guid), 0);

    const QSqlRecord head = letta("MG_MOVMAGT");
    // The head drops the leading zeros of "00125" in the text and in the protocol number; the lot
    // row checked further down keeps them.
    EXPECT_EQ(head.value("des_num_doc").toString(), "125");
    EXPECT_EQ(head.value("num_protocollo").toInt(), 125);
    EXPECT_EQ(head.value("dat_movimento").toString(), "2023-05-10");
    EXPECT_EQ(head.value("dat_doc").toString(), "2023-05-09");
    EXPECT_EQ(head.value("ora_movimento").toString(), "10:30");
    EXPECT_EQ(head.value("sig_serie_doc").toString(), "B");
    EXPECT_EQ(head.value("cod_dep_mov").toString(), "001");
    EXPECT_EQ(head.value("cod_attivita_cont").toString(), "01");
    EXPECT_EQ(head.value("cod_anagra_div").toString(), "F00001");
    const QSqlRecord row = letta("MG_MOVMAGR");
    EXPECT_EQ(row.value("cod_um_doc").toString(), "KG");
    EXPECT_EQ(row.value("des_campo_libero5").toString(), "ABCDEFGHIJKLMNO");
    // The creation date is the movement date of the header, not the day on which the test runs.
    EXPECT_EQ(row.value("dat_utente_cre").toString(), "2023-05-10");
    EXPECT_EQ(row.value("cod_dep_mov").toString(), "001");
    // The customer of the header, CL0001, goes into both rows as the movement's counterpart of
    // kind C, beside the supplier F00001 of the document.
    for (const QSqlRecord& conCliente : {head, row}) {
        EXPECT_EQ(conCliente.value("ind_clifor_mov").toString(), "C");
        EXPECT_EQ(conCliente.value("cod_clifor_mov").toString(), "CL0001");
    }
    EXPECT_TRUE(rigaUguale(letta("MG_LOTTI_RIG"), lottoAtteso()));
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

TEST_F(ScrittureCantina, FooterIsDatedWithTheDocumentDate) {
    ASSERT_EQ(
        OperazioneCantina::INSERT_VN_DOCUMENTO(contesto(), intestazione(), "F00001", "F", 42).Salta,
        0);
    const QSqlRecord piede = letta("VN_DOCUMENTO");
    // The header holds 10/05/2023 for the movement and 09/05/2023 for the document, so the 9th
    // shows which of the two was used.
    EXPECT_EQ(piede.value("dat_diversa_pag").toString(), "2023-05-09");
    EXPECT_EQ(piede.value("cod_anagra_amm").toString(), "F00001");
}

TEST_F(ScrittureCantina, LotRowCounter) {
    const IntestazioneCantina i = intestazione();
    RigaCantina r = riga();
    // No article row is written in this test, so nothing else would fill the unit.
    r.Cod_Um = "LT";
    // The first lot row of the company creates the counter with 0 and leaves it at 1.
    ASSERT_EQ(contatoreLotti(), -1);
    ASSERT_EQ(inserisciLotto(i, lotto(r)), 0);
    EXPECT_EQ(contatoreLotti(), 1);
    r.Num_Riga = 4;
    ASSERT_EQ(inserisciLotto(i, lotto(r)), 0);
    EXPECT_EQ(contatoreLotti(), 2);
    EXPECT_EQ(righeLotto(), 2);
    EXPECT_TRUE(dialoghi.voci().isEmpty());

    // A lot row that is not written: the counter stays, the failure comes back, one report.
    cCreateGUID senzaGuid([] { return QUuid(); });
    // A generator that returns a null QUuid makes the write fail before any row or counter
    // changes.
    EXPECT_EQ(inserisciLotto(i, lotto(r), senzaGuid), 1);
    EXPECT_TRUE(unErroreDi("INSERT_MG_LOTTI_RIG"));
    // The list is emptied so that the next check sees the report of the trigger's refusal alone.
    dialoghi.svuota();
    rifiutaRigheLotto();
    EXPECT_EQ(inserisciLotto(i, lotto(r)), 1);
    EXPECT_TRUE(unErroreDi("INSERT_MG_LOTTI_RIG"));
    // Two rows were written and two attempts failed: the counter must still agree with the number
    // of rows, without gaps.
    EXPECT_EQ(contatoreLotti(), 2);
    EXPECT_EQ(righeLotto(), 2);
}

TEST_F(ScrittureCantina, FirstLotRowThatFailsCreatesNoCounter) {
    rifiutaRigheLotto();
    EXPECT_EQ(inserisciLotto(intestazione(), lotto(riga())), 1);
    EXPECT_TRUE(unErroreDi("INSERT_MG_LOTTI_RIG"));
    // The expected value is -1, not 0: a counter row created for the first lot must disappear
    // together with the refused insert.
    EXPECT_EQ(contatoreLotti(), -1);
}

TEST_F(ScrittureCantina, InsideThePostingFailuresComeBackAndAreReportedAfterTheRollback) {
    const IntestazioneCantina i = intestazione();
    rifiutaRigheLotto();
    {
        // The block bounds the posting: the rollback happens when this object is destroyed, and
        // the reports held back until then appear after the closing brace.
        Transazione registrazione(azienda);
        ASSERT_TRUE(registrazione.ok());
        TestataCantina t = testata();
        ASSERT_EQ(OperazioneCantina::INSERT_MG_MOVMAGT(contesto(), i, t).Salta, 0);
        RigaCantina r = riga();
        ASSERT_EQ(OperazioneCantina::INSERT_MG_MOVMAGR(contesto(), i, r).Salta, 0);
        EXPECT_EQ(inserisciLotto(i, lotto(r)), 1);
        RigaCantina sbagliata = riga();
        sbagliata.Num_Riga = 4;
        // Text that is no number makes the article row fail. The writer returns the failure in
        // Fallimenti, and the caller is the one who reports it.
        sbagliata.Quantita = "abc";
        const EsitoScrittura scritta =
            OperazioneCantina::INSERT_MG_MOVMAGR(contesto(), i, sbagliata);
        riporta(contesto(), scritta.Fallimenti);
        EXPECT_NE(scritta.Salta, 0);
        EXPECT_TRUE(dialoghi.voci().isEmpty()) << "no message while the posting holds its locks";
        // Once failures have occurred in the transaction it can no longer be confirmed, so the
        // head and the good article row do not survive either.
        EXPECT_FALSE(registrazione.conferma().ok());
    }
    // The held reports come out in the order in which they were made, lot row first.
    ASSERT_EQ(dialoghi.voci().size(), 2);
    EXPECT_TRUE(dialoghi.testi().first().contains("INSERT_MG_LOTTI_RIG"));
    EXPECT_TRUE(dialoghi.testi().last().contains("INSERT_MG_MOVMAGR"));
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT"), 0);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR"), 0);
    EXPECT_EQ(contatoreLotti(), -1);
}

TEST_F(ScrittureCantina, TheHeadUnderTheMovementNumbering) {
    const IntestazioneCantina i = intestazione();
    // Counter and last head both stand at 41, so the first number proposed is 42. The counter row
    // has to exist because the request below does not let a missing one be created.
    esegui(azienda, "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 41)");
    esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (41)");
    TestataCantina t = testata();
    // Works once: the first attempt finds 42 taken by the insert in the callback, the second gets
    // 43 and meets no rival.
    bool altraPostazione = true;
    RichiestaRegistrazione m;
    m.routine = "INSERT_MG_MOVMAGT";
    m.senzaContatoriDocumento = true;
    m.creaContatoreMovimentiMancante = false;
    // The callback holds references to t, i and the flag, so these must outlive m. It runs again
    // for every number tried and must therefore put the new number into the head each time.
    m.scriviTestata = [&](qint32 prg, qint32) {
        if (altraPostazione) {
            // Another workstation takes the number between the read and the insert.
            altraPostazione = false;
            esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (?)", {prg});
        }
        t.Prg_Movimento = prg;
        return OperazioneCantina::INSERT_MG_MOVMAGT(contesto(), i, t);
    };
    {
        Transazione registrazione(azienda);
        const auto postato = registraDocumento(contesto(), m);
        ASSERT_TRUE(postato.registrato());
        EXPECT_EQ(postato.movimento, 43);
        EXPECT_TRUE(registrazione.conferma().ok());
    }
    // The rival's head 42 has no document type, so counting DDTA heads proves that the failed
    // attempt left nothing and the second wrote one head.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE cod_tipodoc = 'DDTA'"), 1);
    EXPECT_EQ(conta(azienda, "SELECT prg_numero FROM CO_PROGNUM"), 43);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();

    // Any other error is reported once, under the writer's name, after the rollback.
    t = testata();
    IntestazioneCantina senzaData = i;
    // A date mask with nothing typed in it. It is not a key collision, so registraDocumento gives
    // up instead of trying another number.
    senzaData.DT_0 = "  /  /    ";
    m.scriviTestata = [&](qint32 prg, qint32) {
        t.Prg_Movimento = prg;
        return OperazioneCantina::INSERT_MG_MOVMAGT(contesto(), senzaData, t);
    };
    {
        Transazione registrazione(azienda);
        const auto postato = registraDocumento(contesto(), m);
        EXPECT_FALSE(postato.registrato());
        riporta(contesto(), postato.esito.Fallimenti); // the posting's report
        EXPECT_TRUE(dialoghi.voci().isEmpty());
    }
    EXPECT_TRUE(unErroreDi("INSERT_MG_MOVMAGT"));
    // The failed posting gives its number back: the counter is still at 43.
    EXPECT_EQ(conta(azienda, "SELECT prg_numero FROM CO_PROGNUM"), 43);
}

} // namespace
