// The open-items collection's files through workstations sharing one folder, through a killed
// run, and an entry whose rows refuse its mark.
#include "AmbienteRaccolta.h"
#include "exchange/SecondaEsportazione.h"

#include "core/ConsegnaFile.h"
#include "exchange/open_items/Ex_Vaspe.h"
#include "support/SqlServerDiProva.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QSet>

#include <memory>
#include <vector>

namespace {

QString programmaWorker() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../esportazione_worker");
}

constexpr int kLunghezzaClienti = 200;
constexpr int kLunghezzaMovimenti = 124;

class RaccoltaConsegna : public AmbienteRaccolta {
protected:
    QSet<int> marcateLe() {
        const SqlServerDiProva::DellaProva dellaProva;
        QSet<int> prg;
        for (const QSqlRecord& r :
             a.azienda
                 .righe(QStringLiteral("SELECT prg_prinota FROM CG_PRINOTAT WHERE flg_trasf_coge "
                                       "= 1"))
                 .valore)
            prg << r.value(0).toInt();
        return prg;
    }
    static QByteArray leggi(const QString& cartella, const char* nome) {
        QFile f(QDir(cartella).filePath(QString::fromLatin1(nome)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The entries whose records stand in the folders' files, each whole (its two due dates,
    // its customer's record) and once: by the invoice's document, which is the entry's number.
    QMap<int, int> nelleCartelle(const QStringList& cartelle) {
        QMap<int, int> volte;
        for (const QString& cartella : cartelle) {
            const QByteArray movimenti = leggi(cartella, "MOVIME");
            EXPECT_EQ(movimenti.size() % kLunghezzaMovimenti, 0) << cartella.toStdString();
            QMap<int, int> scadenze;
            for (qsizetype i = 0; i + kLunghezzaMovimenti <= movimenti.size();
                 i += kLunghezzaMovimenti)
                ++scadenze[movimenti.mid(i, kLunghezzaMovimenti).split('|').value(3).toInt()];
            const QByteArray clienti = leggi(cartella, "ANAGRA");
            EXPECT_EQ(clienti.size() % kLunghezzaClienti, 0) << cartella.toStdString();
            QSet<int> conCliente;
            for (qsizetype i = 0; i + kLunghezzaClienti <= clienti.size(); i += kLunghezzaClienti)
                conCliente << clienti.mid(i + 1, 5).toInt(); // K0000k
            for (auto it = scadenze.cbegin(); it != scadenze.cend(); ++it) {
                EXPECT_EQ(it.value(), 2) << "entry " << it.key();
                ++volte[it.key()];
            }
            EXPECT_EQ(conCliente, QSet<int>(scadenze.keyBegin(), scadenze.keyEnd()))
                << cartella.toStdString();
            // No temporary file left.
            for (const QString& nome : QDir(cartella).entryList(QDir::Files))
                EXPECT_EQ(ConsegnaFile::finaleDi(nome), nome) << nome.toStdString();
        }
        return volte;
    }
    void avvia(QProcess& p, const QString& cartella, const QString& uccisione = {}) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("LUTEM_UCCIDI"), uccisione);
        p.setProcessEnvironment(ambiente);
        avviaSecondaEsportazione(p, programmaWorker(), a.database.server(),
                                 QStringLiteral("raccolta"), a.nomeComune, cartella);
    }
};

// Every workstation into one folder, one of them reaching it by a link: the first to take it
// sends everything, each other one is told and writes and marks nothing.
class RaccoltaInUnaCartella : public RaccoltaConsegna, public ::testing::WithParamInterface<int> {};

TEST_P(RaccoltaInUnaCartella, UnaSolaCorsaLeAltreSentonoLaCartellaOccupata) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "workstations at once: the locks here are SQLite's, not the server's");
    const int postazioni = GetParam();
    constexpr int kQuante = 150;
    fatture(kQuante);
    QTemporaryDir altrove(QStringLiteral("/tmp/qv-XXXXXX"));
    const QString collegamento = QDir(altrove.path()).filePath(QStringLiteral("l"));
    ASSERT_TRUE(QFile::link(destinazione.path(), collegamento));

    QProcess prima;
    avvia(prima, destinazione.path(), QStringLiteral("presa"));
    while (!prima.readAll().contains("preso"))
        ASSERT_TRUE(prima.waitForReadyRead(60000)) << prima.readAllStandardError().toStdString();
    // The others while the first holds the folder: the workers, and this process by the link.
    std::vector<std::unique_ptr<QProcess>> altre;
    for (int k = 2; k < postazioni; ++k) {
        altre.push_back(std::make_unique<QProcess>());
        avvia(*altre.back(), k % 2 == 0 ? collegamento : destinazione.path());
    }
    for (auto& p : altre) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 5) << p->readAllStandardError().toStdString();
    }
    const StatoRaccolta s = eseguiSu(nullptr, collegamento, 1, kQuante);
    EXPECT_TRUE(s.interrotta);
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(
        a.dialoghi.testi()[0].startsWith(QStringLiteral("Esportazione in corso sulla postazione ")))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_EQ(s.scrittureTrattate, 0);
    EXPECT_TRUE(s.fileConsegnati.isEmpty());
    EXPECT_TRUE(marcateLe().isEmpty());
    prima.write("via\n");
    attendiSecondaEsportazione(prima);

    const QMap<int, int> volte = nelleCartelle({destinazione.path()});
    EXPECT_EQ(volte.size(), kQuante);
    for (auto it = volte.cbegin(); it != volte.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key();
    EXPECT_EQ(marcateLe().size(), kQuante);
    EXPECT_EQ(record("PAGAME", 67).size(), 3);
    EXPECT_EQ(record("CAUCON", 42).size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Postazioni, RaccoltaInUnaCartella, ::testing::Values(2, 4));

// A workstation killed at a point of its collection of 1,200 entries (500 a commit, then the
// tables' own commit); then the next run finds it before anything, tells it and stops; then a
// run sends the rest once.
struct UccisioneRaccolta {
    const char* nome;
    QString punto;       // UccisioneDiProva's point; a write's bytes are worked out from entries
    int dentroVoce;      // kill inside the write of this entry's due dates (0: punto as it is)
    bool stessaCartella; // the run after the recovery: into the same folder, or another
    int marcate;         // the entries the killed run had committed
};

class UccisioneDellaRaccolta : public RaccoltaConsegna,
                               public ::testing::WithParamInterface<UccisioneRaccolta> {};

TEST_P(UccisioneDellaRaccolta, LaCorsaDopoRecuperaDiceESiFermaPoiSiInviaIlRestoUnaVolta) {
    SALTA_SU_SQLSERVER_DI_PROVA("a second workstation's process: the locks here are SQLite's");
    const UccisioneRaccolta& caso = GetParam();
    constexpr int kQuante = 1200;
    fatture(kQuante, 4);
    QString punto = caso.punto;
    if (caso.dentroVoce > 0) {
        // The first of the entry's two due dates and half of the second.
        const qint64 byte =
            (static_cast<qint64>(caso.dentroVoce - 1) * 2 + 1) * kLunghezzaMovimenti +
            kLunghezzaMovimenti / 2;
        punto = QStringLiteral("scrittura:MOVIME:") + QString::number(byte);
    }
    QProcess uccisa;
    avvia(uccisa, destinazione.path(), punto);
    ASSERT_TRUE(uccisa.waitForFinished(120000));
    ASSERT_EQ(uccisa.exitStatus(), QProcess::CrashExit)
        << uccisa.readAllStandardError().toStdString();
    const QSet<int> primaDelRecupero = marcateLe();
    EXPECT_EQ(primaDelRecupero.size(), caso.marcate);

    // The next run: the recovery, told, and nothing else.
    StatoRaccolta s = eseguiSu(nullptr, destinazione.path(), 1, kQuante);
    EXPECT_TRUE(s.interrotta);
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi()[0].contains(QStringLiteral("è stata interrotta")))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_EQ(s.scrittureTrattate, 0);
    EXPECT_EQ(marcateLe(), primaDelRecupero);
    const QMap<int, int> recuperate = nelleCartelle({destinazione.path()});
    EXPECT_EQ(QSet<int>(recuperate.keyBegin(), recuperate.keyEnd()), primaDelRecupero);
    if (!primaDelRecupero.isEmpty()) {
        EXPECT_TRUE(a.dialoghi.testi()[0].contains(
            QStringLiteral("contengono quanto risulta inviato: n. ") +
            QString::number(primaDelRecupero.size()) + u' ' + kVociRaccoltaPartite))
            << a.dialoghi.testi()[0].toStdString();
    }
    // What the user hands over before the next run replaces it.
    QTemporaryDir consegnati(QStringLiteral("/tmp/qv-XXXXXX"));
    for (const char* nome : {"ANAGRA", "MOVIME"})
        QFile::copy(QDir(destinazione.path()).filePath(QString::fromLatin1(nome)),
                    QDir(consegnati.path()).filePath(QString::fromLatin1(nome)));

    a.dialoghi.svuota();
    QTemporaryDir altra(QStringLiteral("/tmp/qv-XXXXXX"));
    const QString cartella = caso.stessaCartella ? destinazione.path() : altra.path();
    s = eseguiSu(nullptr, cartella, 1, kQuante);
    EXPECT_FALSE(s.interrotta) << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_EQ(s.scrittureTrattate, kQuante - primaDelRecupero.size());
    const QMap<int, int> volte = nelleCartelle({consegnati.path(), cartella});
    EXPECT_EQ(volte.size(), kQuante);
    for (auto it = volte.cbegin(); it != volte.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key();
    EXPECT_EQ(marcateLe().size(), kQuante);
    EXPECT_EQ(recordDelFile(QDir(cartella).filePath("CAUCON"), 42).size(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Punti, UccisioneDellaRaccolta,
    ::testing::Values(
        UccisioneRaccolta{"NellaScritturaDelPrimoBlocco", {}, 300, true, 0},
        UccisioneRaccolta{"NellaScritturaDiUnBloccoDopo", {}, 700, false, 500},
        UccisioneRaccolta{"AlPrimoCommit", QStringLiteral("commit:1"), 0, true, 0},
        UccisioneRaccolta{"DopoIlPrimoCommit", QStringLiteral("dopocommit:1"), 0, false, 500},
        UccisioneRaccolta{"AlSecondoCommit", QStringLiteral("commit:2"), 0, true, 500},
        UccisioneRaccolta{"AlCommitDelleTabelle", QStringLiteral("commit:4"), 0, false, 1200},
        UccisioneRaccolta{"TraDueRinomine", QStringLiteral("rinomina:1"), 0, false, 1200},
        UccisioneRaccolta{"DopoLeRinomine", QStringLiteral("rinomine"), 0, true, 1200}),
    [](const ::testing::TestParamInfo<UccisioneRaccolta>& info) {
        return std::string(info.param.nome);
    });

// The window, opening after a killed collection, puts its folder right and tells it.
TEST_F(RaccoltaConsegna, LaFinestraCheSiApreRecuperaLaCorsaInterrotta) {
    SALTA_SU_SQLSERVER_DI_PROVA("a second workstation's process: the locks here are SQLite's");
    fatture(3);
    QProcess uccisa;
    avvia(uccisa, destinazione.path(), QStringLiteral("dopocommit:1"));
    ASSERT_TRUE(uccisa.waitForFinished(120000));
    ASSERT_EQ(uccisa.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(marcateLe(), (QSet<int>{1, 2, 3}));
    // Until the recovery the entries stand in the temporary files only.
    EXPECT_TRUE(record("MOVIME", kLunghezzaMovimenti).isEmpty());

    Ex_Vaspe finestra(
        ContestoFinestra(stato, finestre, parametri, Apertura{}, ContestoFinestra::Origine::Menu));
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains(QStringLiteral("è stata interrotta")))
        << a.dialoghi.voci()[0].testo.toStdString();
    const QMap<int, int> volte = nelleCartelle({destinazione.path()});
    EXPECT_EQ(volte.keys(), (QList<int>{1, 2, 3}));
    // Once put right, nothing is left to tell.
    a.dialoghi.svuota();
    EXPECT_FALSE(
        ConsegnaFile::recupera(a.azienda, kEsportazioneRaccoltaPartite, kVociRaccoltaPartite)
            .avviso);
}

// The mark of the second of three entries is refused by its row (a value its table refuses):
// told once, that entry left out of the files and unmarked, the others sent.
TEST_F(RaccoltaConsegna, UnaRegistrazioneCheRifiutaIlContrassegnoEDettaELaCorsaProsegue) {
    fatture(3);
    a.esegui("CREATE TABLE rifiuti_prova (motivo varchar(10) NOT NULL)");
    a.esegui("CREATE TRIGGER rifiuta_seconda BEFORE UPDATE OF flg_trasf_coge ON CG_PRINOTAT "
             "WHEN NEW.prg_prinota = 2 BEGIN INSERT INTO rifiuti_prova (motivo) VALUES (NULL); "
             "END");
    const StatoRaccolta s = eseguiSu(nullptr, destinazione.path(), 1, 3);
    EXPECT_FALSE(s.interrotta);
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(u'|').toStdString();
    const auto& voce = a.dialoghi.voci()[0];
    EXPECT_EQ(voce.icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(voce.testo.contains(QStringLiteral("la registrazione n. 102 del 02/03/2026")))
        << voce.testo.toStdString();
    EXPECT_TRUE(voce.testo.endsWith(QStringLiteral("l'elaborazione prosegue.")))
        << voce.testo.toStdString();
    EXPECT_EQ(s.scrittureTrattate, 2);
    EXPECT_EQ(s.numeroUltima, QStringLiteral("103"));
    EXPECT_EQ(marcateLe(), (QSet<int>{1, 3}));
    EXPECT_EQ(nelleCartelle({destinazione.path()}).keys(), (QList<int>{1, 3}));
    EXPECT_EQ(s.fileConsegnati, (QStringList{QDir(destinazione.path()).filePath("ANAGRA"),
                                             QDir(destinazione.path()).filePath("MOVIME"),
                                             QDir(destinazione.path()).filePath("PAGAME"),
                                             QDir(destinazione.path()).filePath("CAUCON")}));
}

} // namespace
