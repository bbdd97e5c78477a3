/*
 * Drives Apri_Data_Base_Q into its failures and checks its result code, what stays open and the
 * exact messages shown to the operator. The first tests run in this process on file databases,
 * where one Aziendali keeps its state and its dialogs across repeated attempts. The FreeTDS test
 * instead writes an ini file and starts a worker process, because the ODBC settings travel in
 * environment variables meant for that child alone. The worker's standard output carries the
 * result and the messages back, and ConFreeTds::apri turns them into an AperturaFreeTds.
 */
#include "support/AmbienteShell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A shell whose company database exists while the common one, QCOMUNE, is only named. Each test
// decides what stands under that name before calling apri().
struct Aziendali {
    AmbienteShell a;
    Aziendali() {
        a.database.crea("QAZI001", {"azienda"});
        ParametriGenerali& p = a.stato.parametri;
        p.Nome_Server = a.database.server();
        p.Nome_Db_Azienda = "QAZI001";
        p.Nome_Db_Comune = "QCOMUNE";
    }
    // Can be called again on the same object: the second attempt meets whatever the first left in
    // the connections, and its dialogs are added to those already collected.
    int apri() { return a.stato.connessioni.Apri_Data_Base_Q(a.stato.parametri, a.dialoghi); }
};

} // namespace

// Whatever the reason the common archives fail, the company connection opened before them is
// closed again, so that the next attempt can open both.
TEST(Apri_Data_Base_Q, FailedCommonArchivesLeaveNothingOpenAndTheNextAttemptOpens) {
    struct Caso {
        const char* guasto;
        // Also selects the preparation below: kErrore plants a broken file, while kNonTrovato
        // leaves the file absent.
        int esito;
        const char* inizio;
    };
    const Caso casi[] = {
        {"mancante", Connessioni::kNonTrovato, "Il database della azienda (QCOMUNE) sul Server <"},
        {"non un database", Connessioni::kErrore,
         "Si è verificato il seguente errore alla riga 200 nella Sub Apri_Data_Base_Q :"},
    };
    for (const Caso& caso : casi) {
        Aziendali z;
        const QString file = z.a.database.cartella() + "/QCOMUNE.sqlite";
        if (caso.esito == Connessioni::kErrore) {
            // The block ends before apri() is called, so the file is flushed and closed by the
            // time it is opened as a database.
            QFile rotto(file);
            ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
            // The file exists but does not begin with the SQLite header, so it fails as a bad
            // database and not as a missing one.
            rotto.write(QByteArray(4096, 'x'));
        }
        EXPECT_EQ(z.apri(), caso.esito) << caso.guasto;
        EXPECT_FALSE(z.a.stato.connessioni.azienda().aperta()) << caso.guasto;
        EXPECT_FALSE(z.a.stato.connessioni.comuneSeparato()) << caso.guasto;
        // Fatal, since the next line reads element 0.
        ASSERT_EQ(z.a.dialoghi.voci().size(), 1) << caso.guasto;
        EXPECT_TRUE(z.a.dialoghi.voci()[0].testo.startsWith(QString::fromUtf8(caso.inizio)))
            << z.a.dialoghi.voci()[0].testo.toStdString();

        // In the missing case there is nothing to remove and the call just returns false. In the
        // other the broken file has to go before a real database takes its name.
        QFile::remove(file);
        z.a.database.crea("QCOMUNE", {"comune"});
        EXPECT_EQ(z.apri(), Connessioni::kAperta) << caso.guasto;
        EXPECT_TRUE(z.a.stato.connessioni.azienda().aperta());
        EXPECT_TRUE(z.a.stato.connessioni.comune().aperta());
        EXPECT_TRUE(z.a.stato.connessioni.comuneSeparato());
        // Still the one dialog of the first attempt: the list is not emptied in between, so a
        // successful opening must add nothing.
        EXPECT_EQ(z.a.dialoghi.voci().size(), 1) << caso.guasto;
    }
}

// Settings the connection cannot use are refused while the connection is set up (step 10),
// before any driver is asked: nothing opens.
TEST(Apri_Data_Base_Q, UnusableOdbcAttributesAreRefusedBeforeConnecting) {
    Aziendali z;
    z.a.stato.parametri.Attributi_ODBC = "Port=1433;SERVER={altro}";
    // QCOMUNE is missing here too, which by itself gives kNonTrovato. Getting kErrore shows that
    // the attributes were judged first.
    EXPECT_EQ(z.apri(), Connessioni::kErrore);
    EXPECT_FALSE(z.a.stato.connessioni.azienda().aperta());
    // The whole list is compared, so a second dialog would fail the test as well. Of the two
    // attributes only SERVER is named in the refusal.
    EXPECT_EQ(z.a.dialoghi.testi(),
              QStringList{QString::fromUtf8(
                  "Si è verificato il seguente errore alla riga 10 nella Sub Apri_Data_Base_Q "
                  ":\n\r0-L'impostazione Attributi_ODBC di Q_Lutem.ini non si può usare: "
                  "l'attributo «SERVER» è scritto dalla procedura e non si può cambiare.")});
}

namespace {

// A free port of 127.0.0.1 that nothing listens on.
quint16 portaChiusa() {
    // Binding to port 0 makes the system choose a free port, and getsockname() reads which one. As
    // listen() is not called, a connection to it is refused. Returns 0 when a step fails, which
    // the caller has to check.
    const int presa = socket(AF_INET, SOCK_STREAM, 0);
    // The braces zero the structure, and the port left at 0 is what asks the system to choose.
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof indirizzo;
    quint16 porta = 0;
    if (presa >= 0 && bind(presa, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) == 0 &&
        getsockname(presa, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) == 0)
        porta = ntohs(indirizzo.sin_port);
    // Also reached when bind() or getsockname() failed, so the descriptor does not leak.
    if (presa >= 0)
        close(presa);
    return porta;
}

// Debian's FreeTDS driver, where its package puts it.
QString libreriaFreeTds() {
    // The fixed folders are tried first, then the odbc folder under each folder of /usr/lib, where
    // Debian keeps one per architecture, such as /usr/lib/x86_64-linux-gnu/odbc. The first match
    // wins, and an empty string means that none holds the library.
    QStringList cartelle = {QStringLiteral("/usr/lib/odbc"), QStringLiteral("/usr/lib64"),
                            QStringLiteral("/usr/local/lib")};
    for (const QFileInfo& arch : QDir(QStringLiteral("/usr/lib")).entryInfoList(QDir::Dirs))
        cartelle.append(arch.filePath() + QStringLiteral("/odbc"));
    for (const QString& cartella : cartelle) {
        const QFileInfo libreria(cartella + QStringLiteral("/libtdsodbc.so"));
        if (libreria.isFile())
            return libreria.filePath();
    }
    return {};
}

// Asks the odbcinst tool. If the tool is absent, fails or takes over ten seconds the answer is
// false, and apri() then registers the driver privately. The conditions stand in this order
// because exit status and code mean something only once the process has finished.
bool freeTdsRegistrato() {
    QProcess odbcinst;
    odbcinst.start(QStringLiteral("odbcinst"), {QStringLiteral("-q"), QStringLiteral("-d"),
                                                QStringLiteral("-n"), QStringLiteral("FreeTDS")});
    return odbcinst.waitForFinished(10000) && odbcinst.exitStatus() == QProcess::NormalExit &&
           odbcinst.exitCode() == 0 && odbcinst.readAllStandardOutput().contains("[FreeTDS]");
}

struct AperturaFreeTds {
    // Stays -1 when the worker failed and no result was read.
    int esito = -1;
    QStringList messaggi;
};

// The company connections opened by a worker as its Q_Lutem.ini says, with the driver
// FreeTDS registered (in a private odbcinst.ini where the machine has not) and the data
// sources of a private odbc.ini.
struct ConFreeTds {
    // Declared first because the key file and the ini file are built on its path, and members are
    // initialized in order of declaration. It is also destroyed last, after the objects that use
    // it.
    QTemporaryDir cartella;
    // The worker is given the path of this same key file, so both sides work with the key the
    // password was protected with.
    PasswordVault cassaforte{cartella.filePath(QStringLiteral("password.key"))};
    QString impostazioni = cartella.filePath(QStringLiteral("Q_Lutem.ini"));
    IniFile ini{impostazioni};

    // Writes the settings common to the cases. Server, driver, data source and attributes are left
    // to the test, which must write them before apri() starts the worker.
    ConFreeTds() {
        scrivi("Nome_Db_Azienda", "QAZI001");
        scrivi("Nome_Db_Comune", "QAZI001");
        scrivi("Tipo_Connessione", "1");
        scrivi("Nome_Utente", "qlutem");
        scrivi("PassWord", cassaforte.protect(QStringLiteral("Segreta1")));
    }
    void scrivi(const char* chiave, const QString& valore) {
        ini.write(QStringLiteral("AMBIENTE"), QString::fromLatin1(chiave), valore);
    }
    // Returns void because the ASSERT macros need it. A failure leaves only this helper, and the
    // caller goes on.
    static void file(const QString& percorso, const QString& testo) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo.toUtf8());
    }

    AperturaFreeTds apri(const QString& sorgentiDati = {}) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        if (!freeTdsRegistrato()) {
            const QString libreria = libreriaFreeTds();
            // EXPECT and not ASSERT, as this method returns a value.
            EXPECT_FALSE(libreria.isEmpty()) << "tdsodbc is not installed";
            file(cartella.filePath(QStringLiteral("odbcinst.ini")),
                 QStringLiteral("[FreeTDS]\nDriver=") + libreria + u'\n');
            // ODBCSYSINI names a folder, whereas ODBCINI below names a file.
            ambiente.insert(QStringLiteral("ODBCSYSINI"), cartella.path());
        }
        // Written even when there are no data sources: with ODBCINI pointing here, the driver
        // manager does not read the personal odbc.ini of whoever runs the tests.
        file(cartella.filePath(QStringLiteral("odbc.ini")), sorgentiDati);
        ambiente.insert(QStringLiteral("ODBCINI"), cartella.filePath(QStringLiteral("odbc.ini")));
        QProcess worker;
        worker.setProcessEnvironment(ambiente);
        worker.start(QCoreApplication::applicationDirPath() + QStringLiteral("/connessione_worker"),
                     QStringList{impostazioni, cartella.filePath(QStringLiteral("password.key"))});
        AperturaFreeTds apertura;
        // On failure the default result goes back with no messages, so the caller's check on the
        // message count stops the test.
        if (!worker.waitForFinished(60000) || worker.exitCode() != 0) {
            ADD_FAILURE() << "worker: " << worker.readAllStandardError().toStdString();
            return apertura;
        }
        // The first line is the result and each further non-empty one a JSON array whose element 0
        // is the message. JSON escapes the line breaks inside a message, so splitting at '\n' does
        // not cut it. The empty piece after the last line break is skipped.
        const QList<QByteArray> righe = worker.readAllStandardOutput().split('\n');
        apertura.esito = righe.value(0).toInt();
        for (qsizetype i = 1; i < righe.size(); ++i) {
            if (!righe[i].isEmpty())
                apertura.messaggi.append(QJsonDocument::fromJson(righe[i]).array()[0].toString());
        }
        return apertura;
    }
};

const char kIrraggiungibile[] = "Il Server non risponde: controllare il suo nome (con l'istanza o "
                                "la porta) e che sia acceso e raggiungibile in rete.";
const char kSenzaDriver[] = "Il driver ODBC non è installato: controllare Driver_ODBC e DSN_ODBC "
                            "in Q_Lutem.ini e i driver registrati (odbcinst.ini, odbc.ini).";

} // namespace

// The Part's message and result, then one line on what to check, judged from what FreeTDS
// or the driver manager said; the password never shows.
TEST(Apri_Data_Base_Q, FailedConnectionThroughFreeTdsSaysWhatToCheck) {
    const quint16 porta = portaChiusa();
    ASSERT_NE(porta, 0);
    const QString dittaChiusa =
        QStringLiteral("[Ditta]\nDriver=FreeTDS\nServer=127.0.0.1\nPort=%1\n").arg(porta);
    // The name ending in .invalid is reserved and does not resolve. The unknown data source is
    // looked up in an odbc.ini that does define Ditta, so it is the name that is missing and not
    // the file.
    const struct {
        const char* cosa;
        const char* server;
        const char* driver;
        const char* dsn;
        QString attributi;
        QString sorgentiDati;
        const char* riga;
    } casi[] = {
        {"porta chiusa",
         "127.0.0.1",
         "",
         "",
         QStringLiteral("Port=%1;TDS_Version=7.4").arg(porta),
         {},
         kIrraggiungibile},
        {"server sconosciuto", "nessun-server.invalid", "", "", {}, {}, kIrraggiungibile},
        {"driver sconosciuto", "127.0.0.1", "NessunDriver", "", {}, {}, kSenzaDriver},
        {"DSN sconosciuto", "127.0.0.1", "", "NessunaDitta", {}, dittaChiusa, kSenzaDriver},
        // The data source names driver and server: neither Driver_ODBC nor Nome_Server is used.
        {"DSN su porta chiusa",
         "nessun-server.invalid",
         "NessunDriver",
         "Ditta",
         {},
         dittaChiusa,
         kIrraggiungibile},
    };
    for (const auto& c : casi) {
        ConFreeTds f;
        f.scrivi("Nome_Server", QString::fromLatin1(c.server));
        f.scrivi("Driver_ODBC", QString::fromLatin1(c.driver));
        f.scrivi("DSN_ODBC", QString::fromLatin1(c.dsn));
        f.scrivi("Attributi_ODBC", c.attributi);
        const AperturaFreeTds a = f.apri(c.sorgentiDati);
        // The same result is expected whatever the cause; the last line of the message is what
        // tells the causes apart.
        EXPECT_EQ(a.esito, Connessioni::kNonTrovato) << c.cosa;
        ASSERT_EQ(a.messaggi.size(), 1) << c.cosa;
        const QString& testo = a.messaggi[0];
        EXPECT_TRUE(testo.startsWith(
            QStringLiteral("Il database della azienda (QAZI001) sul Server <") +
            QString::fromLatin1(c.server) +
            QString::fromUtf8("> non è stato trovato. Impostare il codice azienda o il nome del "
                              "server corretto. Errore nella Sub Apri_Data_Base_Q :\n\r")))
            << testo.toStdString();
        // Three parts: the heading checked above, a middle one that is not compared, and the
        // advice.
        const QStringList righe = testo.split(kACapo);
        ASSERT_EQ(righe.size(), 3) << testo.toStdString();
        EXPECT_EQ(righe[2], QString::fromUtf8(c.riga)) << c.cosa << ": " << testo.toStdString();
        // Searches the whole message, middle part included, for the clear text of the password the
        // constructor stored.
        EXPECT_FALSE(testo.contains(u"Segreta1")) << c.cosa;
    }
}
