/*
 * Checks the posting of a document as one unit: registraDocumento takes the movement and document
 * numbers, calls the request's two writers for head and rows, and moves the counters in the same
 * transaction. The fixture builds a request whose writers are lambdas, and the tests replace or
 * wrap them, or add triggers, to make a chosen step fail. Run alone, a posting commits or rolls
 * back by itself; inside a caller's transaction it leaves that decision to the caller. Failures
 * are handed back in the result rather than shown. The last test runs two processes against the
 * same database.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "hostdocs/RegistrazioneDocumento.h"

#include <QCoreApplication>
#include <QProcess>

#include <optional>

namespace {

// A document of type "BOL" (group "BLV"), series "" of depot "001" in 2024, last posted 15.
class RegistrazioneDocumento : public AmbienteHost {
protected:
    // The base class must run first, since the inserts below need its open database. The null
    // series in the counter row is the one that the request names with an empty string, and 15 as
    // last number makes 16 the next.
    void SetUp() override {
        AmbienteHost::SetUp();
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, cod_gruppo_tipodoc) "
                        "VALUES ('BOL', 'BLV')");
        esegui(azienda, "INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, "
                        "num_anno, Cod_Attivita, Cod_Dep, sig_serie_doc, num_ult_doc) "
                        "VALUES (1, 'BLV', '2024', '01', '001', NULL, 15)");
    }

    // Builds a request for one head and two rows. The note ends up in des_campo_libero1, so that a
    // test can find its own head among others.
    RichiestaRegistrazione richiesta(const QString& nota = "doc") {
        const QDate data(2024, 6, 1);
        RichiestaRegistrazione r;
        r.routine = "INSERT_MG_MOVMAGT";
        // The proposal is keyed by document type and the counter by the type's group. The two also
        // take depot and series in opposite order: series then depot here, depot then series in
        // the next line.
        r.proposta = {"BOL", data, "", "001"};
        r.documento = {"BLV", data, "001", ""};
        // Called during the posting with the numbers already assigned. The note is captured by
        // value because the lambda is used after this function has returned.
        r.scriviTestata = [this, nota](qint32 movimento, qint32 numero) {
            const DbError errore =
                azienda
                    .esegui("INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, cod_tipodoc, "
                            "des_campo_libero1) VALUES (?, ?, 'BOL', ?)",
                            {movimento, QString::number(numero), nota})
                    .errore;
            // A default EsitoScrittura means that the write succeeded and the posting may go on.
            return errore ? scritturaNonRiuscita(FormaRiporto::Sistema, "INSERT_MG_MOVMAGT", errore)
                          : EsitoScrittura{};
        };
        r.scriviRighe = [this](qint32 movimento, qint32) {
            for (int riga = 1; riga <= 2; ++riga) {
                const auto scritta = azienda.esegui(
                    "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga) VALUES (?, ?)",
                    {movimento, riga});
                // Stops at the first refused row, so the failure handed back is that row's.
                if (!scritta.ok())
                    return scritturaNonRiuscita(FormaRiporto::Sistema, "INSERT_MG_MOVMAGR",
                                                scritta.errore);
            }
            return EsitoScrittura{};
        };
        return r;
    }
    int ultimoDellaSerie() {
        return conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 1");
    }
    // Gives -1 when the counter row is missing, which keeps that case apart from a counter
    // standing at 0.
    int contatoreMovimenti() {
        return conta(azienda, "SELECT COALESCE(MAX(prg_numero), -1) FROM CO_PROGNUM "
                              "WHERE cod_tabella = 'MG_MOVMAGT'");
    }
    // Another workstation posts its document 16 of the series.
    void altraPostazionePosta16() {
        // Uses movement 1, so the table of heads must not hold it: the test that calls this
        // empties the table first.
        esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc) VALUES (1, '16')");
        esegui(azienda, "UPDATE CO_PROGRESSIVI_DOC SET num_ult_doc = 16");
    }
};

TEST_F(RegistrazioneDocumento, PostsTheHeadRowsAndCountersWhole) {
    const auto postato = registraDocumento(contesto(), richiesta());
    ASSERT_TRUE(postato.registrato());
    EXPECT_TRUE(postato.esito.Fallimenti.empty());
    // Neither a counter row nor a head exists yet, so movements start at 1.
    EXPECT_EQ(postato.movimento, 1);
    EXPECT_EQ(postato.numeroDocumento, 16);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento = 1 "
                             "AND Des_Num_Doc = '16'"),
              1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = 1"), 2);
    EXPECT_EQ(ultimoDellaSerie(), 16);
    // The missing movement counter row is inserted.
    EXPECT_EQ(contatoreMovimenti(), 1);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    // The posting opened its own transaction and has closed it.
    EXPECT_FALSE(azienda.inTransazione());
}

// One way of giving the document number. With no number, the posting proposes one itself. A number
// marked as proposed gives way if it has been taken, as 16 becomes 17; one not marked is posted as
// it stands.
struct CasoNumero {
    const char* nome;
    bool presoDaAltri;          // another workstation posted 16 after the window's proposal
    std::optional<qint32> dato; // the number the caller gives
    bool proposto;
    qint32 atteso;
};

TEST_F(RegistrazioneDocumento, MissingMovementCounterRowLeftMissingOnRequest) {
    RichiestaRegistrazione r = richiesta();
    r.creaContatoreMovimentiMancante = false;
    ASSERT_TRUE(registraDocumento(contesto(), r).registrato());
    // The document is posted and the counter row is still absent.
    EXPECT_EQ(contatoreMovimenti(), -1);
    // An existing row still takes the number.
    esegui(azienda, "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 1)");
    ASSERT_TRUE(registraDocumento(contesto(), r).registrato());
    // The option only concerns creating the row: once there with 1, it is moved to 2 as usual.
    EXPECT_EQ(contatoreMovimenti(), 2);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(RegistrazioneDocumento, NumberPostedAndHandedBack) {
    const CasoNumero casi[] = {
        {"proposed under the lock", false, std::nullopt, false, 16},
        {"window's proposal still free", false, 16, true, 16},
        {"window's proposal taken meanwhile", true, 16, true, 17},
        {"typed over the proposal", true, 30, false, 30},
        {"fixed by the caller below the counter", true, 12, false, 12},
    };
    for (const CasoNumero& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Each case starts from no heads and counter 15. The movement counter is not reset and
        // simply goes on, which the checks do not depend on.
        esegui(azienda, "DELETE FROM MG_MOVMAGT");
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        esegui(azienda, "UPDATE CO_PROGRESSIVI_DOC SET num_ult_doc = 15");
        if (caso.presoDaAltri)
            altraPostazionePosta16();
        RichiestaRegistrazione r = richiesta("nostro");
        r.numeroDocumento = caso.dato;
        r.numeroProposto = caso.proposto;
        const auto postato = registraDocumento(contesto(), r);
        ASSERT_TRUE(postato.registrato());
        EXPECT_EQ(postato.numeroDocumento, caso.atteso);
        // Searching by the note finds the head of this posting and not the one written for the
        // other workstation.
        EXPECT_EQ(azienda
                      .scalare("SELECT Des_Num_Doc FROM MG_MOVMAGT "
                               "WHERE des_campo_libero1 = 'nostro'")
                      .valore->toString(),
                  QString::number(caso.atteso));
        // The counter takes the number posted even when that is lower: in the last case it goes
        // from 16 back to 12.
        EXPECT_EQ(ultimoDellaSerie(), caso.atteso);
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(RegistrazioneDocumento, NoDocumentCountersMovesOnlyTheMovementCounter) {
    // Counter and highest head agree on 40, so the next movement is 41.
    esegui(azienda, "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 40)");
    esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (40)");
    RichiestaRegistrazione r = richiesta();
    r.numeroDocumento = 7;
    r.senzaContatoriDocumento = true;
    const auto postato = registraDocumento(contesto(), r);
    ASSERT_TRUE(postato.registrato());
    EXPECT_EQ(postato.movimento, 41);
    EXPECT_EQ(postato.numeroDocumento, 7);
    EXPECT_EQ(contatoreMovimenti(), 41);
    // Number 7 is used for the head, but the series stays at 15.
    EXPECT_EQ(ultimoDellaSerie(), 15);
    // With the next check, this shows that no counter row was added either, not just that the
    // existing one kept its value.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGNUM"), 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC"), 1);
}

TEST_F(RegistrazioneDocumento, TwoDocumentsInACallersPostingThatRollsBackLeaveNothing) {
    {
        // This transaction is never confirmed, so leaving the block rolls it back. The postings
        // inside take part in it instead of committing on their own.
        Transazione chiamante(azienda);
        ASSERT_TRUE(chiamante.ok());
        EXPECT_EQ(registraDocumento(contesto(), richiesta()).movimento, 1);
        // The second posting sees the uncommitted counter of the first and gets 2.
        EXPECT_EQ(registraDocumento(contesto(), richiesta()).movimento, 2);
        EXPECT_TRUE(azienda.inTransazione());
        EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT"), 2);
        // The caller does not commit.
    }
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT"), 0);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR"), 0);
    // The movement counter row that the first posting created goes away too.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGNUM"), 0);
    EXPECT_EQ(ultimoDellaSerie(), 15);
}

TEST_F(RegistrazioneDocumento, FailedRowRollsTheWholeDocumentBackAndHandsItsFailureBack) {
    // The row exists with 0 beforehand, so the check at the end can tell a counter put back from
    // one that was never written.
    esegui(azienda, "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 0)");
    // Only the second row is refused, so the head and the first row are already in. ABORT undoes
    // just the refused statement; the empty tables below therefore prove that the whole
    // transaction was rolled back.
    esegui(azienda, "CREATE TRIGGER rifiuta BEFORE INSERT ON MG_MOVMAGR "
                    "WHEN NEW.prg_movimento_riga = 2 BEGIN SELECT RAISE(ABORT, 'rifiutata'); END");
    const auto postato = registraDocumento(contesto(), richiesta());
    EXPECT_FALSE(postato.registrato());
    EXPECT_EQ(postato.rifiuto, DocumentoPostato::Rifiuto::Righe);
    EXPECT_FALSE(azienda.inTransazione());
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT"), 0);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR"), 0);
    EXPECT_EQ(contatoreMovimenti(), 0);
    EXPECT_EQ(ultimoDellaSerie(), 15);
    // Nothing shown: the caller shows the row's failure, its message being the posting's.
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    ASSERT_EQ(postato.esito.Fallimenti.size(), 1u);
    // The text and the failure list of the result describe the same error, so a caller may use
    // either.
    EXPECT_EQ(postato.esito.Msg, postato.esito.Fallimenti[0].testo());
    EXPECT_NE(postato.esito.Salta, 0);
    riporta(contesto(), postato.esito.Fallimenti);
    EXPECT_TRUE(unErroreDi("INSERT_MG_MOVMAGR"));
}

TEST_F(RegistrazioneDocumento, FailureInsideACallersPostingComesBackToIt) {
    esegui(azienda, "CREATE TRIGGER rifiuta BEFORE INSERT ON MG_MOVMAGR "
                    "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END");
    {
        Transazione chiamante(azienda);
        ASSERT_TRUE(chiamante.ok());
        const auto postato = registraDocumento(contesto(), richiesta());
        EXPECT_FALSE(postato.registrato());
        riporta(contesto(), postato.esito.Fallimenti);
        // Reporting while the caller's transaction is open shows nothing yet. The message is held
        // and appears after the block, where it is checked.
        EXPECT_TRUE(dialoghi.voci().isEmpty());
        // A failed posting inside bars the caller from committing, even though the caller has
        // ignored the result.
        EXPECT_FALSE(chiamante.conferma().ok());
    }
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT"), 0);
    EXPECT_TRUE(unErroreDi("INSERT_MG_MOVMAGR"));
}

TEST_F(RegistrazioneDocumento, RefusedHeadEndsThePostingBeforeTheRows) {
    esegui(azienda, "CREATE TRIGGER rifiuta BEFORE INSERT ON MG_MOVMAGT "
                    "BEGIN SELECT RAISE(ABORT, 'testata rifiutata'); END");
    bool righeScritte = false;
    RichiestaRegistrazione r = richiesta();
    // Replaces the row writer with one that only notes being called, so the test sees whether the
    // posting got that far.
    r.scriviRighe = [&righeScritte](qint32, qint32) {
        righeScritte = true;
        return EsitoScrittura{};
    };
    const auto postato = registraDocumento(contesto(), r);
    EXPECT_FALSE(postato.registrato());
    EXPECT_EQ(postato.rifiuto, DocumentoPostato::Rifiuto::Testata);
    EXPECT_EQ(postato.movimento, 1); // the number the head was refused under
    EXPECT_FALSE(righeScritte);
    ASSERT_EQ(postato.esito.Fallimenti.size(), 1u);
    EXPECT_EQ(postato.esito.Fallimenti[0].routine, "INSERT_MG_MOVMAGT");
    EXPECT_TRUE(postato.esito.Fallimenti[0].errore.descrizione.contains("testata rifiutata"));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    EXPECT_EQ(ultimoDellaSerie(), 15);
    // The counter row was not left behind by the refused posting.
    EXPECT_EQ(contatoreMovimenti(), -1);
}

TEST_F(RegistrazioneDocumento, HeadOnANumberTakenMeanwhileGoesToTheNextOne) {
    RichiestaRegistrazione r = richiesta();
    // The original writer is copied before being replaced; the wrapper calls the copy, as calling
    // r.scriviTestata from inside would call itself.
    const auto scriviTestata = r.scriviTestata;
    bool preso = false;
    r.scriviTestata = [&](qint32 movimento, qint32 numero) {
        // Another program writes under the first number tried.
        if (!preso) {
            // Set once, so only the first attempt meets a taken number. Movement 1 is occupied
            // just before the original writer tries it, and the posting calls the writer again
            // with 2.
            preso = true;
            esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc) "
                            "VALUES (" +
                                QString::number(movimento) + ", 'altro')");
        }
        return scriviTestata(movimento, numero);
    };
    const auto postato = registraDocumento(contesto(), r);
    ASSERT_TRUE(postato.registrato());
    EXPECT_TRUE(postato.esito.Fallimenti.empty());
    EXPECT_EQ(postato.movimento, 2);
    // The rows follow the head to the new number; none of them is written under the first one
    // tried.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = 2"), 2);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// A writer that keeps a failure while it writes its part (a value it could not read) refuses
// the commit: alone the posting rolls back and says so after the writer's failure; inside a
// caller's posting, the document comes back written there and that posting cannot commit.
TEST_F(RegistrazioneDocumento, AFailureKeptByAWriterRefusesTheCommit) {
    const Fallimento letto{"Leggi_MG_TIPODOC", DbError::proprio("non letto")};
    RichiestaRegistrazione r = richiesta();
    const auto scriviTestata = r.scriviTestata;
    r.scriviTestata = [&](qint32 movimento, qint32 numero) {
        // The head is written and its result still lets the posting go on, but it now carries a
        // failure in front.
        return scriviTestata(movimento, numero).anteponi(letto);
    };

    const auto solo = registraDocumento(contesto(), r);
    EXPECT_FALSE(solo.registrato());
    // No writer stopped the posting; it was refused at the commit, so the kind of refusal stays
    // Nessuno while registrato() is false.
    EXPECT_EQ(solo.rifiuto, DocumentoPostato::Rifiuto::Nessuno);
    ASSERT_EQ(solo.esito.Fallimenti.size(), 2u);
    EXPECT_EQ(solo.esito.Fallimenti[0].routine, "Leggi_MG_TIPODOC");
    EXPECT_EQ(solo.esito.Fallimenti[1].routine, "INSERT_MG_MOVMAGT");
    EXPECT_EQ(solo.esito.Fallimenti[1].errore.descrizione, "La transazione è stata annullata.");
    EXPECT_FALSE(azienda.inTransazione());
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT"), 0);
    EXPECT_EQ(ultimoDellaSerie(), 15);

    {
        Transazione chiamante(azienda);
        ASSERT_TRUE(chiamante.ok());
        const auto dentro = registraDocumento(contesto(), r);
        // Inside a caller the document counts as written and no rollback message is added, because
        // the end of the transaction is not this posting's to decide.
        EXPECT_TRUE(dentro.registrato());
        ASSERT_EQ(dentro.esito.Fallimenti.size(), 1u);
        EXPECT_EQ(dentro.esito.Fallimenti[0].routine, "Leggi_MG_TIPODOC");
        EXPECT_FALSE(chiamante.conferma().ok());
    }
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT"), 0);
    EXPECT_EQ(ultimoDellaSerie(), 15);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(RegistrazioneDocumento, TwoWorkstationsPostingAtTheSameTime) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    // Starting from 0 makes the expected numbers 1 to 600.
    esegui(azienda, "UPDATE CO_PROGRESSIVI_DOC SET num_ult_doc = 0");
    // The test closes its own connections so that it holds no lock while the two processes work.
    azienda.chiudi();
    comune.chiudi();
    const QString worker =
        QCoreApplication::applicationDirPath() + "/registrazione_documenti_worker";
    QProcess a, b;
    // Each process posts 300 documents, marked with its letter in the head's notes and in the
    // row's article code.
    a.start(worker, {server(), "QAZI001", "300", "A"});
    b.start(worker, {server(), "QAZI001", "300", "B"});
    // Waits up to five minutes, as the two processes keep each other waiting on the locks.
    ASSERT_TRUE(a.waitForFinished(300000));
    ASSERT_TRUE(b.waitForFinished(300000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

    azienda = apri("QAZI001");
    // Two times 300 different movements: a number given to both processes would lower the count.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(DISTINCT prg_movimento) FROM MG_MOVMAGT"), 600);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(DISTINCT Des_Num_Doc) FROM MG_MOVMAGT"), 600);
    // Head and row must carry the same letter, so a row attached to the other process's head would
    // be missing from the join.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT t JOIN MG_MOVMAGR r "
                             "ON r.prg_movimento = t.prg_movimento AND r.Cod_Art = t.des_note"),
              600);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR"), 600);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_note = 'A'"), 300);
    EXPECT_EQ(contatoreMovimenti(), 600);
    // With 600 different numbers and a highest of 600, counting from 1, the series has no gaps.
    EXPECT_EQ(conta(azienda, "SELECT MAX(CAST(Des_Num_Doc AS INTEGER)) FROM MG_MOVMAGT"), 600);
    EXPECT_EQ(ultimoDellaSerie(), 600);
}

} // namespace
