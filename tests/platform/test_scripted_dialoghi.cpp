#include "platform/Db.h"
#include "support/ScriptedDialoghi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Risposta = Dialoghi::Risposta;
using Pulsanti = ScriptedDialoghi::Pulsanti;

// All the kinds of answer share one queue, so the questions below must be asked in the order of
// the calls above them, across kinds.
TEST(ScriptedDialoghi, AnswersEveryKindOfQuestionInTheOrderQueued) {
    ScriptedDialoghi d;
    d.rispondi(true);
    d.rispondi(Risposta::No);
    d.rispondiRiprova(true);
    d.rispondiRiprova(false);
    d.rispondi(Risposta::Annulla);
    d.rispondiOk(true);
    d.rispondiOk(false);

    EXPECT_TRUE(d.domandaSiNo("uno", "t", Dialoghi::Icona::Domanda));
    EXPECT_EQ(d.domandaSiNoAnnulla("due", "t", Dialoghi::Icona::Nessuna), Risposta::No);
    EXPECT_TRUE(d.riprovaAnnulla("tre", "t", Dialoghi::Icona::Avviso));
    EXPECT_FALSE(d.riprovaAnnulla("quattro", "t", Dialoghi::Icona::Avviso));
    EXPECT_EQ(d.domandaSiNoAnnulla("cinque", "t", Dialoghi::Icona::Nessuna), Risposta::Annulla);
    EXPECT_TRUE(d.okAnnulla("sei", "t", Dialoghi::Icona::Nessuna));
    EXPECT_FALSE(d.okAnnulla("sette", "t", Dialoghi::Icona::Nessuna));
    EXPECT_EQ(d.nonPreviste(), 0);

    ASSERT_EQ(d.voci().size(), 7);
    const Pulsanti attesi[] = {Pulsanti::SiNo,           Pulsanti::SiNoAnnulla,
                               Pulsanti::RiprovaAnnulla, Pulsanti::RiprovaAnnulla,
                               Pulsanti::SiNoAnnulla,    Pulsanti::OkAnnulla,
                               Pulsanti::OkAnnulla};
    // The log keeps one entry per question with the set of buttons it offered, in the order asked.
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(d.voci()[i].domanda) << i;
        EXPECT_EQ(d.voci()[i].pulsanti, attesi[i]) << i;
    }
}

// An answer that does not fit is used up with its question: were it left in the queue, the Retry
// meant for the first box would answer the second. The three wrong answers go to the first three
// questions, the last two find the queue empty, and all five are counted.
TEST(ScriptedDialoghi, MissingOrWrongAnswersAreCountedAndTakeTheSafeButton) {
    ScriptedDialoghi d;
    d.rispondiRiprova(true); // a Yes/No question has no Retry
    d.rispondi(true);        // a Retry/Cancel box has no Yes
    d.rispondi(true);        // an OK/Cancel box has no Yes
    EXPECT_FALSE(d.domandaSiNo("uno", "t", Dialoghi::Icona::Domanda));
    EXPECT_FALSE(d.riprovaAnnulla("due", "t", Dialoghi::Icona::Avviso));
    EXPECT_FALSE(d.okAnnulla("tre bis", "t", Dialoghi::Icona::Nessuna));
    EXPECT_EQ(d.domandaSiNoAnnulla("tre", "t", Dialoghi::Icona::Nessuna), Risposta::Annulla);
    EXPECT_FALSE(d.riprovaAnnulla("quattro", "t", Dialoghi::Icona::Avviso));
    EXPECT_EQ(d.nonPreviste(), 5);
}

namespace {

// Each kind of box, and what its failure names.
struct Riquadro {
    const char* nome;
    // Shows the box on the given object; what the user would have answered is dropped.
    std::function<void(ScriptedDialoghi&)> mostra;
    // A part of the box's own text, or the proposed name for a file dialog, that the reported
    // failure must contain.
    const char* testo;
};

// One entry for each way of showing something, so that the transaction tests below cover them all
// with one loop. A new kind of box needs a line here to be covered.
const Riquadro kRiquadri[] = {
    {"messaggio", [](ScriptedDialoghi& d) { d.avviso("Giacenza negativa"); }, "Giacenza negativa"},
    {"domandaSiNo", [](ScriptedDialoghi& d) { d.domanda("Confermi la stampa?"); },
     "Confermi la stampa?"},
    {"domandaSiNoAnnulla",
     [](ScriptedDialoghi& d) {
         d.domandaSiNoAnnulla("Salvare le modifiche?", "t", Dialoghi::Icona::Domanda);
     },
     "Salvare le modifiche?"},
    {"riprovaAnnulla",
     [](ScriptedDialoghi& d) {
         d.riprovaAnnulla("Stampante occupata", "t", Dialoghi::Icona::Avviso);
     },
     "Stampante occupata"},
    {"okAnnulla",
     [](ScriptedDialoghi& d) {
         d.okAnnulla("Documento precedente aperto", "t", Dialoghi::Icona::Nessuna);
     },
     "Documento precedente aperto"},
    {"salvaFile", [](ScriptedDialoghi& d) { d.salvaFile("/tmp", "registro.txt", "txt"); },
     "registro.txt"},
    {"apriFile", [](ScriptedDialoghi& d) { d.apriFile("/tmp", "listino.csv", "*.csv"); },
     "listino.csv"},
};

// Messages and questions are logged apart from file requests, so the two lists are added to count
// any kind of box.
int mostrati(const ScriptedDialoghi& d) {
    return static_cast<int>(d.voci().size() + d.richiesteFile().size());
}

// The failures a piece of code reports, caught instead of failing the test.
std::vector<std::string> fallimenti(const std::function<void()>& codice) {
    ::testing::TestPartResultArray risultati;
    {
        // Lives in a block of its own: reporting is back to normal before the results are read.
        // Only failures raised on this thread are caught, and checks made inside codice are caught
        // with them.
        const ::testing::ScopedFakeTestPartResultReporter intercetta(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &risultati);
        codice();
    }
    std::vector<std::string> testi;
    for (int i = 0; i < risultati.size(); ++i)
        testi.emplace_back(risultati.GetTestPartResult(i).message());
    return testi;
}

class ScriptedDialoghiTransazioni : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // An empty file is enough, as SQLite takes a file of zero bytes for an empty database.
        QFile f(dir.filePath("PROVA.sqlite"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        specifica.nomeServer = "sqlite:" + dir.path();
        specifica.nomeDatabase = "PROVA";
        ASSERT_TRUE(db.apri(specifica).ok());
    }

    // Declared before db, so db is destroyed first and the directory is removed after the
    // connection to its file has gone.
    QTemporaryDir dir;
    SpecificaConnessione specifica;
    Db db;
};

TEST_F(ScriptedDialoghiTransazioni, ABoxShownInsideAnOpenTransactionFailsTheTest) {
    for (const Riquadro& r : kRiquadri) {
        SCOPED_TRACE(r.nome);
        ScriptedDialoghi d;
        Transazione t(db);
        ASSERT_TRUE(t.ok());
        // The macro wants exactly one non-fatal failure, containing the given text.
        EXPECT_NONFATAL_FAILURE(r.mostra(d), r.testo);
        {
            // Still open after an inner transaction committed.
            Transazione interna(db);
            // Confirming the inner transaction does not end the outer one, so the same box must
            // fail again.
            ASSERT_TRUE(interna.conferma().ok());
        }
        EXPECT_NONFATAL_FAILURE(r.mostra(d), r.testo);
        // The failing boxes were logged all the same, one before and one after the inner
        // transaction.
        EXPECT_EQ(mostrati(d), 2);
    }
}

TEST_F(ScriptedDialoghiTransazioni, ABoxShownAfterTheTransactionEndedPasses) {
    const struct {
        const char* fine;
        bool conferma;
    } fini[] = {{"conferma", true}, {"annullamento", false}};
    for (const Riquadro& r : kRiquadri) {
        for (const auto& f : fini) {
            SCOPED_TRACE(std::string(r.nome) + " dopo " + f.fine);
            ScriptedDialoghi d;
            {
                // Without conferma the end of this block rolls back, so both ways of ending a
                // transaction are tried before the box is shown.
                Transazione t(db);
                ASSERT_TRUE(t.ok());
                if (f.conferma) {
                    ASSERT_TRUE(t.conferma().ok());
                }
            }
            // Caught and compared with an empty list, so that a failure here is printed under the
            // trace of its own box and ending.
            EXPECT_EQ(fallimenti([&] { r.mostra(d); }), std::vector<std::string>());
            EXPECT_EQ(mostrati(d), 1);
        }
    }
}

TEST_F(ScriptedDialoghiTransazioni, AReportWaitingForTheRollbackPasses) {
    for (const Riquadro& r : kRiquadri) {
        SCOPED_TRACE(r.nome);
        // Outside the lambda because the deferred report uses it by reference and runs only when
        // the transactions are ending.
        ScriptedDialoghi d;
        const auto visti = fallimenti([&] {
            Transazione t(db);
            ASSERT_TRUE(t.ok());
            Transazione interna(db);
            // The report is handed over while both transactions are open and must wait: nothing is
            // shown at this point.
            db.segnalaFuoriTransazione([&] { r.mostra(d); });
            EXPECT_EQ(mostrati(d), 0);
            // The inner transaction was never confirmed, so confirming the outer one fails. At the
            // end of the lambda interna goes first and then t, and the waiting box appears by then
            // without a failure.
            EXPECT_FALSE(t.conferma().ok());
        });
        EXPECT_EQ(visti, std::vector<std::string>());
        EXPECT_EQ(mostrati(d), 1);
    }
}

TEST_F(ScriptedDialoghiTransazioni, AnotherWorkstationsTransactionIsNotThisOnes) {
    Db altra;
    ASSERT_TRUE(altra.apri(specifica).ok());
    // Marks this connection as another workstation's. Its transaction stays open while the box is
    // shown, and must not count against it.
    altra.altraPostazione(true);
    Transazione suo(altra);
    ASSERT_TRUE(suo.ok());
    ScriptedDialoghi d;
    EXPECT_EQ(fallimenti([&] { d.avviso("Archivio occupato da un'altra postazione"); }),
              std::vector<std::string>());
}

} // namespace

// Each question asked records the button Enter presses; one whose Yes deletes, overwrites or
// clears data fails the test when that button is Yes.
TEST(ScriptedDialoghi, AQuestionThatDestroysDataAskedWithYesAsItsDefaultFailsTheTest) {
    const struct {
        const char* testo;
        const char* titolo;
        bool distruttiva;
    } casi[] = {
        {"Vuoi azzerare il campo <Tipo Inserimento> sulle Schede Anagrafiche dei CLienti ?",
         "Rimozione Titolo su Clienti", true},
        {"Il file <x.txt> già esiste.\n\rVuoi Sovrascriverlo ?", "Generazione file", true},
        {"La Stampa <DDT> già esiste in archivio.\n\rVuoi Sovrascriverla ?", "Salva Stampa", true},
        {"Confermi la cancellazione del Record ? ", "Q_Lutem", true},
        {"Vuoi Eliminare la Stampa <DDT>\n\rdalla lista ?", "Elimina Stampa", true},
        {"Vuoi Ripristinare la lavorazione della Pesata Selezionata ed eliminare i movimenti ?",
         "RIPRISTINO LAVORAZIONE", true},
        {"Attenzione i files della precedente esportazione verranno cancellati.\r\nVuoi "
         "Proseguire ?",
         "Generazione file UpLoad", true},
        {"Prima di utilizzare il presente programma si consiglia di eseguire la copia del DB.",
         "Ripristino Stampa Movimenti su Registri", true},
        {"Confermi l'Uscita da q/lutem ?", "Conferma", false},
        {"Vuoi salvare i saldi dei contenitori per il periodo ?", "Q_Lutem", false},
    };
    for (const auto& caso : casi) {
        // The text and the title are judged together, and the classification is checked on its own
        // before it is seen at work in the questions.
        EXPECT_EQ(ScriptedDialoghi::domandaDistruttiva(caso.testo, caso.titolo), caso.distruttiva)
            << caso.testo;
        ScriptedDialoghi d;
        // One answer for each of the two questions below, in their order: the first is a Yes/No,
        // the second has Cancel as well.
        d.rispondi(false);
        d.rispondi(Risposta::No);
        // With No as the button Enter presses, even a destructive question passes and is logged
        // with that default.
        EXPECT_FALSE(
            d.domandaSiNo(caso.testo, caso.titolo, Dialoghi::Icona::Domanda, Risposta::No));
        EXPECT_EQ(
            d.domandaSiNoAnnulla(caso.testo, caso.titolo, Dialoghi::Icona::Domanda, Risposta::No),
            Risposta::No);
        ASSERT_EQ(d.voci().size(), 2);
        EXPECT_EQ(d.voci()[0].predefinita, Risposta::No);
        EXPECT_EQ(d.voci()[1].predefinita, Risposta::No);
        if (caso.distruttiva) {
            // Here the default is left out, which for this question means Yes; the next block
            // passes Yes explicitly to the other kind of question.
            EXPECT_NONFATAL_FAILURE(
                {
                    ScriptedDialoghi s;
                    s.domandaSiNo(caso.testo, caso.titolo, Dialoghi::Icona::Domanda);
                },
                "defaults to Yes");
            EXPECT_NONFATAL_FAILURE(
                {
                    ScriptedDialoghi s;
                    s.domandaSiNoAnnulla(caso.testo, caso.titolo, Dialoghi::Icona::Domanda,
                                         Risposta::Si);
                },
                "defaults to Yes");
        } else {
            // A harmless question may keep Yes as its default, and leaving the argument out
            // records exactly that.
            ScriptedDialoghi s;
            s.domandaSiNo(caso.testo, caso.titolo, Dialoghi::Icona::Domanda);
            EXPECT_EQ(s.voci()[0].predefinita, Risposta::Si);
        }
    }
}
