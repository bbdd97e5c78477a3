/*
 * Drives the common run of a printed register, eseguiRegistro, and its final database writes,
 * memorizzaRegistro, with a recorded printer, desktop and dialogs. A test fills a PassiRegistro
 * with callbacks that note their call in passi, changes the ones it cares about, and compares the
 * order, the printed lines and the messages. In a full run the device opens, the scan prints, the
 * storing follows and the closing message comes last, with the log and the company name placed
 * around the device as the register chooses. The second fixture checks that the final writes are
 * kept together or rolled back together.
 */
#include "support/AmbienteTools.h"
#include "support/DesktopRegistrato.h"
#include "support/SqlServerDiProva.h"

#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "platform/StampanteRegistrata.h"
#include "registers/ChiusuraRegistro.h"
#include "registers/CorsaRegistro.h"
#include "registers/LogRegistro.h"
#include "registers/MemorizzazioneRegistro.h"
#include "registers/RegistroMossoAltrove.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString kRoutineCorsa = QStringLiteral("Cmd_Ok_CLick");
const QString kTitoloCorsa = QStringLiteral("Registro di prova");
const QString kRigaCorsa = QStringLiteral("   121|03/04/2024|15      |");
// Compared as a whole string with the dialog texts, so it must match the closing message of a
// completed run to the letter.
const QString kTerminataCorsa = QStringLiteral("Elaborazione Terminata");

class CorsaRegistroTest : public testing::Test {
protected:
    AmbienteTools a;
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    // Built from a.dialoghi, desktop and the folder, which must therefore be declared above it.
    StatoStampa stampa{a.dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    // Doesn't own the printer: stampa does after SetUp, and the pointer is good as long as stampa
    // keeps it.
    StampanteRegistrata* stampante = nullptr;
    ContestoHost host = a.ambiente().host;
    // Declared after cartella, so it is destroyed first, before the temporary folder is removed.
    std::unique_ptr<LogRegistro> log;
    QStringList passi; // the steps the run called, in order
    bool memorizzato = false;

    void SetUp() override {
        auto registrata = std::make_unique<StampanteRegistrata>();
        // The pointer is taken before the move, which leaves registrata null.
        stampante = registrata.get();
        stampa.usaStampante(std::move(registrata));
    }

    ContestoRegistro contesto() { return {host, stampa, desktop, kTitoloCorsa, kRoutineCorsa}; }

    // A log in the test's folder, or where none can be created (under a plain file).
    std::function<LogRegistro&()> creaLog(bool creabile = true) {
        // The flag is captured by copy because the callback runs after creaLog has returned.
        return [this, creabile]() -> LogRegistro& {
            passi << QStringLiteral("log");
            QString percorso = cartella.path();
            if (!creabile) {
                percorso = cartella.filePath(QStringLiteral("file"));
                // A plain file takes the place of a parent folder, so "file/sotto" can't be
                // created whatever the user's permissions are.
                QFile file(percorso);
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                percorso += QStringLiteral("/sotto");
            }
            // Kept in the fixture so that a test can ask for the path after the run. The next call
            // replaces the object, so a reference from an earlier round is no longer valid.
            log = std::make_unique<LogRegistro>(LogRegistro::Cartella{percorso},
                                                QStringLiteral("Registro.log"));
            return *log;
        };
    }

    // The steps of a register that prints one line and stores, each noted when called.
    PassiRegistro passiDiProva() {
        PassiRegistro p;
        p.uscita = {QStringLiteral("Registro.txt"), Dispositivo::Stampa};
        // The run asks for the width when it comes to the device, so this note marks the device's
        // place in passi. It is there even when the device then fails to open.
        p.larghezza = [this] {
            passi << QStringLiteral("dispositivo");
            return qint16{132};
        };
        p.log = creaLog();
        p.leggiSocieta = [this] {
            passi << QStringLiteral("società");
            return Lettura<QString>(Esito::kTrovato, QStringLiteral("Cantina Sociale"));
        };
        p.avviata = [this] {
            passi << QStringLiteral("avviata");
        };
        // The answer of the line writer is negated: the step returns true when the scan reached
        // its end and false when it stopped.
        p.stampa = [this] {
            passi << QStringLiteral("stampa");
            return !Scrive_Riga_Dispositivo(stampa, kRigaCorsa);
        };
        p.memorizza = [this] {
            passi << QStringLiteral("memorizza");
            memorizzato = true;
            return true;
        };
        return p;
    }

    // The printer keeps its lines across the rounds of one test, so a caller that loops must skip
    // those of earlier rounds.
    QStringList stampate() const {
        QStringList testi;
        for (const auto& riga : stampante->righe())
            testi << riga.testo;
        return testi;
    }
    QStringList testi() const { return a.dialoghi.testi(); }
};

// The log and the company name take the place each register gives them around the device.
TEST_F(CorsaRegistroTest, TheLogAndTheCompanyNameComeWhereTheRegisterPutsThem) {
    struct Caso {
        const char* nome;
        AperturaLog log;
        AperturaSocieta societa;
        QStringList passi;
    };
    // The fixed point is avviata, called once the device is open: a log placed after the device
    // still comes before it, a company name placed after the device comes after it.
    const Caso casi[] = {
        {"log e società prima",
         AperturaLog::PrimaDelDispositivo,
         AperturaSocieta::PrimaDelDispositivo,
         {"log", "società", "dispositivo", "avviata", "stampa", "memorizza"}},
        {"log prima, società dopo",
         AperturaLog::PrimaDelDispositivo,
         AperturaSocieta::DopoIlDispositivo,
         {"log", "dispositivo", "avviata", "società", "stampa", "memorizza"}},
        {"società prima, log dopo",
         AperturaLog::DopoIlDispositivo,
         AperturaSocieta::PrimaDelDispositivo,
         {"società", "dispositivo", "log", "avviata", "stampa", "memorizza"}},
        {"log e società dopo",
         AperturaLog::DopoIlDispositivoComunque,
         AperturaSocieta::DopoIlDispositivo,
         {"dispositivo", "log", "avviata", "società", "stampa", "memorizza"}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        passi.clear();
        a.dialoghi.svuota();
        PassiRegistro p = passiDiProva();
        p.aperturaLog = caso.log;
        p.aperturaSocieta = caso.societa;
        QString societa;
        p.societa = [&](const QString& letta) {
            societa = letta;
        };
        const EsitoCorsaRegistro esito = eseguiRegistro(contesto(), p);
        EXPECT_EQ(passi, caso.passi);
        EXPECT_EQ(societa, QStringLiteral("Cantina Sociale"));
        EXPECT_TRUE(esito.completata);
        // The whole list is compared, so a clean run may show nothing besides the closing message.
        EXPECT_EQ(testi(), QStringList{kTerminataCorsa});
        // An empty log goes.
        EXPECT_FALSE(QFile::exists(log->percorso()));
    }
}

// A log that cannot be created is told; where it comes decides what the run still does.
TEST_F(CorsaRegistroTest, ALogThatCannotBeCreatedStopsTheRunWhereItsPlaceSays) {
    struct Caso {
        const char* nome;
        AperturaLog log;
        QStringList passi;
        bool aperta;
    };
    // With the log first, nothing else is called and the device stays closed. In the second case
    // the device is already open, so avviata is still called before the run stops short of the
    // scan. The third goes through to the storing.
    const Caso casi[] = {
        {"prima del dispositivo", AperturaLog::PrimaDelDispositivo, {"log"}, false},
        {"dopo il dispositivo",
         AperturaLog::DopoIlDispositivo,
         {"dispositivo", "log", "avviata"},
         true},
        {"dopo il dispositivo, comunque",
         AperturaLog::DopoIlDispositivoComunque,
         {"dispositivo", "log", "avviata", "stampa", "memorizza"},
         true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        passi.clear();
        a.dialoghi.svuota();
        PassiRegistro p = passiDiProva();
        p.log = creaLog(false);
        p.aperturaLog = caso.log;
        p.aperturaSocieta = AperturaSocieta::DopoIlDispositivo;
        // A default Lettura holds no name but isn't a failure, and the third case still scans with
        // it. This callback notes nothing, so "società" is absent from the expected steps.
        p.leggiSocieta = [] {
            return Lettura<QString>();
        };
        const EsitoCorsaRegistro esito = eseguiRegistro(contesto(), p);
        EXPECT_EQ(passi, caso.passi);
        EXPECT_EQ(esito.aperta, caso.aperta);
        // Fatal, because first() below needs a list with at least one entry.
        ASSERT_FALSE(a.dialoghi.voci().isEmpty());
        const auto& primo = a.dialoghi.voci().first();
        EXPECT_EQ(primo.icona, Dialoghi::Icona::Critico);
        EXPECT_TRUE(primo.testo.contains(kRoutineCorsa)) << primo.testo.toStdString();
        EXPECT_EQ(esito.completata, caso.log == AperturaLog::DopoIlDispositivoComunque);
        EXPECT_EQ(testi().contains(kTerminataCorsa), esito.completata);
    }
}

// A failed read of the company name is shown; the scan goes only when the register says so.
TEST_F(CorsaRegistroTest, AFailedCompanyNameLeavesTheScanOutUnlessTheRegisterGoesOn) {
    for (const bool prosegue : {false, true}) {
        SCOPED_TRACE(prosegue ? "prosegue" : "si ferma");
        passi.clear();
        a.dialoghi.svuota();
        // The flag belongs to the fixture and is only ever set to true by the storing step, so it
        // has to be cleared for each round.
        memorizzato = false;
        PassiRegistro p = passiDiProva();
        p.leggiSocieta = [] {
            return Lettura<QString>::fallita(QStringLiteral("Leggi_CA_ANAGRAFICHE"),
                                             DbError::proprio(QStringLiteral("tabella assente")));
        };
        p.senzaSocietaProsegue = prosegue;
        // Starts as a text the run can't produce: finding it empty afterwards proves that
        // p.societa was called, with an empty name, also in the round that stops.
        QString societa = QStringLiteral("non data");
        p.societa = [&](const QString& letta) {
            societa = letta;
        };
        const EsitoCorsaRegistro esito = eseguiRegistro(contesto(), p);
        ASSERT_FALSE(testi().isEmpty());
        EXPECT_TRUE(testi().first().contains(QStringLiteral("Leggi_CA_ANAGRAFICHE")));
        EXPECT_TRUE(societa.isEmpty());
        EXPECT_EQ(passi.contains(QStringLiteral("stampa")), prosegue);
        EXPECT_EQ(memorizzato, prosegue);
        EXPECT_EQ(esito.completata, prosegue);
        EXPECT_EQ(testi().contains(kTerminataCorsa), prosegue);
    }
}

// A scan that stopped, or an output broken off by a scan that went on, ends the printout with
// the interruption line; nothing is stored and the run does not say it ended.
TEST_F(CorsaRegistroTest, AnInterruptedOutputStoresNothingAndSaysSoOnItsLastLine) {
    struct Caso {
        const char* nome;
        bool scorsa;
        bool interrotta;
        QStringList stampate;
    };
    // The scan result and the interruption are separate signals. In the last case the scan returns
    // true, yet the output counts as broken off and gets the same final line as a stopped scan.
    const Caso casi[] = {
        {"completa", true, false, {kRigaCorsa}},
        {"scansione fermata", false, false, {kRigaCorsa, kRigaRegistroInterrotto}},
        {"uscita interrotta", true, true, {kRigaCorsa, kRigaRegistroInterrotto}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        a.dialoghi.svuota();
        memorizzato = false;
        // Lines already printed by earlier cases; mid(prima) below leaves them out.
        const qsizetype prima = stampante->righe().size();
        PassiRegistro p = passiDiProva();
        p.stampa = [&] {
            // The writer's answer is dropped on purpose, so that the case alone decides how the
            // scan ended.
            static_cast<void>(Scrive_Riga_Dispositivo(stampa, kRigaCorsa));
            return caso.scorsa;
        };
        p.interrotta = [&] {
            return caso.interrotta;
        };
        bool incompleta = false;
        // Expected to stay uncalled in these cases: an interruption is told by the last printed
        // line, not through this step.
        p.uscitaIncompleta = [&] {
            incompleta = true;
        };
        // Starts opposite to the scan result, so the first two cases pass only if the run calls
        // p.memorizzata: with true after a complete scan, with false after a stopped one.
        bool memorizzata = !caso.scorsa;
        p.memorizzata = [&](bool ok) {
            memorizzata = ok;
        };
        const EsitoCorsaRegistro esito = eseguiRegistro(contesto(), p);
        const bool completa = caso.scorsa && !caso.interrotta;
        EXPECT_EQ(stampate().mid(prima), caso.stampate);
        EXPECT_EQ(esito.scorsa, caso.scorsa);
        EXPECT_EQ(esito.completata, completa);
        EXPECT_EQ(memorizzato, completa);
        EXPECT_EQ(memorizzata, completa);
        EXPECT_FALSE(incompleta);
        EXPECT_EQ(testi().contains(kTerminataCorsa), completa);
    }
}

// A log with lines is announced and opened; an empty one deleted, with the register's word.
TEST_F(CorsaRegistroTest, ALogWithLinesIsToldAndOpenedAndAnEmptyOneDeleted) {
    for (const bool segnalato : {true, false}) {
        SCOPED_TRACE(segnalato ? "con righe" : "vuoto");
        a.dialoghi.svuota();
        desktop.aperti.clear();
        PassiRegistro p = passiDiProva();
        // The log is reached through the fixture when the step runs, not when the callback is
        // made: it is created by p.log during the run, before the scan.
        p.stampa = [&] {
            if (segnalato)
                log->scrivi(QStringLiteral("Movimento escluso"));
            return true;
        };
        // Asked after the scan, since log->scritto() has to reflect the lines the scan wrote. The
        // first text is the tail of the notice and its ">" closes the "<" opened before the path;
        // the last one is shown when the log is empty.
        p.avvisoLog = [&] {
            return AvvisoLog{log->scritto(), QStringLiteral("> relativo ai movimenti esclusi"),
                             true, QStringLiteral("Nessun movimento escluso")};
        };
        const EsitoCorsaRegistro esito = eseguiRegistro(contesto(), p);
        EXPECT_TRUE(esito.completata);
        const QString avviso = QStringLiteral("Controllare il file <") + log->percorso() +
                               QStringLiteral("> relativo ai movimenti esclusi");
        if (segnalato) {
            // The notice on the log comes before the closing message.
            EXPECT_EQ(testi(), (QStringList{avviso, kTerminataCorsa}));
            ASSERT_EQ(desktop.aperti.size(), 1);
            EXPECT_EQ(desktop.aperti.first().toLocalFile(), log->percorso());
            EXPECT_TRUE(QFile::exists(log->percorso()));
        } else {
            EXPECT_EQ(testi(),
                      (QStringList{QStringLiteral("Nessun movimento escluso"), kTerminataCorsa}));
            EXPECT_TRUE(desktop.aperti.isEmpty());
            EXPECT_FALSE(QFile::exists(log->percorso()));
        }
    }
}

// A device that does not open ends the run: the log created before it goes, the register
// puts back what it prepared, nothing is scanned.
TEST_F(CorsaRegistroTest, ADeviceThatDoesNotOpenLeavesNoLogBehind) {
    PassiRegistro p = passiDiProva();
    // A file device asks for its name through the dialogs, which lets annullaFile below make the
    // opening fail as a cancelled choice.
    p.uscita = {QStringLiteral("Registro.txt"), Dispositivo::File};
    p.aperturaLog = AperturaLog::PrimaDelDispositivo;
    bool ripulito = false;
    p.senzaUscita = [&] {
        ripulito = true;
    };
    a.dialoghi.annullaFile();
    const EsitoCorsaRegistro esito = eseguiRegistro(contesto(), p);
    EXPECT_FALSE(esito.aperta);
    EXPECT_TRUE(ripulito);
    // Neither avviata nor the scan appears; senzaUscita is called in their place.
    EXPECT_EQ(passi, (QStringList{"log", "dispositivo"}));
    ASSERT_TRUE(log);
    EXPECT_FALSE(QFile::exists(log->percorso()));
    // A cancelled file choice isn't an error, so the run ends without a message, not even the
    // closing one.
    EXPECT_TRUE(testi().isEmpty());
}

class MemorizzazioneRegistroTest : public testing::Test {
protected:
    AmbienteTools a;

    // The row number is fixed at 1, so inserting the same prg twice breaks the key. The error is
    // returned rather than checked, because the caller hands it to the writes under test.
    DbError inserisci(int prg) {
        return a.azienda
            .esegui(QStringLiteral("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga) "
                                   "VALUES (?, 1)"),
                    {prg})
            .errore;
    }
    // Sorted by the query, so the result can be compared with a plain list whatever order the rows
    // were inserted in.
    QList<int> righe() {
        const SqlServerDiProva::DellaProva dellaProva;
        QList<int> elenco;
        const DbError errore = a.azienda.scorriQuery(
            QStringLiteral("SELECT prg_movimento FROM MG_MOVMAGR ORDER BY prg_movimento"), {},
            [&](const RigaCorrente& q) {
                elenco << static_cast<int>(q.intero(0));
                return true;
            });
        EXPECT_TRUE(errore.ok());
        return elenco;
    }
};

// Every write or none: a failure keeps the first and stops the writes after it, a register
// printed elsewhere meanwhile stores nothing; the run is told which, after the rollback.
TEST_F(MemorizzazioneRegistroTest, TheFinalWritesStoreEverythingOrNothing) {
    struct Caso {
        const char* nome;
        QList<int> prima; // written before the check
        bool mosso;       // the progress row read again differs
        QList<int> dopo;  // written after it
        QList<int> scritte;
        const char* routine; // of the failure told, "" none
    };
    const Caso casi[] = {
        {"tutto scritto", {1}, false, {2, 3}, {1, 2, 3}, ""},
        {"registro mosso", {1}, true, {2}, {}, ""},
        // The duplicate key of the second write is the failure; the third never runs.
        {"scrittura fallita", {1}, false, {1, 2}, {}, "Scrive_2"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        {
            // The inner block ends the life of dellaProva with the DELETE, before
            // memorizzaRegistro runs.
            const SqlServerDiProva::DellaProva dellaProva;
            ASSERT_TRUE(a.azienda.esegui(QStringLiteral("DELETE FROM MG_MOVMAGR")).ok());
        }
        a.dialoghi.svuota();
        QList<int> tentate;
        const EsitoMemorizzazione esito =
            memorizzaRegistro(a.azienda, kRoutineCorsa, nullptr, 0, [&](ScrittureRegistro& s) {
                for (const int prg : caso.prima)
                    s.fallisce(QStringLiteral("Scrive_1"), inserisci(prg));
                if (caso.mosso)
                    s.segnaMosso();
                // Number 1 belongs to the write before the check, so those after it start from
                // Scrive_2. In the failing case prg 1 is tried again as Scrive_2 and hits the
                // duplicate key; at n = 3 avanti() returns false and prg 2 is never tried.
                int n = 1;
                for (const int prg : caso.dopo) {
                    ++n;
                    if (!s.avanti())
                        break;
                    tentate << prg;
                    // The result is handed over whether or not the insert worked: an error that is
                    // ok doesn't count as a failure, as the first case shows.
                    s.fallisce(QStringLiteral("Scrive_%1").arg(n), inserisci(prg));
                }
            });
        // Read after the call has returned, so it shows what was kept: the row written before the
        // check is gone too when the register moved or a write failed.
        EXPECT_EQ(righe(), caso.scritte);
        EXPECT_EQ(esito.ok(), caso.scritte == QList<int>({1, 2, 3}));
        EXPECT_EQ(esito.mosso, caso.mosso);
        if (caso.mosso) {
            EXPECT_TRUE(tentate.isEmpty());
        }
        // Called separately, after the rollback. A moved register gives one fixed text, a failed
        // write one critical message, a success nothing.
        esito.riporta(a.dialoghi, kTitoloCorsa);
        const QString routine = QString::fromLatin1(caso.routine);
        if (caso.mosso) {
            EXPECT_EQ(a.dialoghi.testi(), QStringList{kRegistroMossoAltrove});
        } else if (!routine.isEmpty()) {
            // Fatal, because the lines below dereference the failure.
            ASSERT_TRUE(esito.fallimento);
            EXPECT_EQ(esito.fallimento->routine, routine);
            EXPECT_EQ(esito.fallimento->errore.tipo, DbError::Tipo::ChiaveDuplicata);
            EXPECT_EQ(tentate, QList<int>{1});
            ASSERT_EQ(a.dialoghi.voci().size(), 1);
            EXPECT_EQ(a.dialoghi.voci().first().icona, Dialoghi::Icona::Critico);
        } else {
            EXPECT_TRUE(a.dialoghi.testi().isEmpty());
        }
    }
}

} // namespace
