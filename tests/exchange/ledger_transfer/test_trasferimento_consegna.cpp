// The ledger transfer's files through workstations sharing one folder and through a killed run.
#include "AmbienteTrasferimento.h"
#include "exchange/SecondaEsportazione.h"

#include "core/ConsegnaFile.h"
#include "exchange/ledger_transfer/RecordTrasferimento.h"
#include "platform/BloccoCartella.h"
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

class TrasferimentoConsegna : public AmbienteTrasferimento {
protected:
    // Entries 1 to n, four a day from 02/01/2026, protocol 100 + k: a sale with its VAT row,
    // its customer's row and two more account rows.
    void registrazioni(int n) {
        collegaTutto();
        const SqlServerDiProva::DellaProva dellaProva;
        Transazione t(a.azienda);
        for (int k = 1; k <= n; ++k) {
            const QByteArray giorno =
                QDate(2026, 1, 2).addDays((k - 1) / 4).toString(Qt::ISODate).toLatin1();
            testata(k, giorno.constData(), 100 + k, QStringLiteral("V"), QVariant(), QVariant());
            rigaIva(k, 1, "V", 100, 22);
            rigaConto(k, 1, "0148001", "D", 122, QStringLiteral("C"), QStringLiteral("000101"));
            rigaConto(k, 2, "0510001", "A", 100);
            rigaConto(k, 3, "0290001", "A", 22);
        }
        ASSERT_FALSE(t.conferma());
    }
    qint16 esegui(const QString& cartella) {
        stato.caselle[ParametriTrasferimento::kCartella] = cartella + QStringLiteral("/");
        FileRecordExport file(fileTrasferimentoCoge());
        EXPECT_EQ(file.verificaEsistenzaFilesExport(
                      stato.caselle[ParametriTrasferimento::kCartella],
                      [&](int n) { return stato.caselle[n]; }, a.dialoghi, QStringLiteral("T")),
                  0);
        return ScansionePrimaNota(contesto(), file, stato).Esamina_CG_PRINOTAT();
    }
    static QByteArray leggi(const QString& cartella, const char* nome) {
        QFile f(QDir(cartella).filePath(QString::fromLatin1(nome)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QSet<int> marcate() {
        const SqlServerDiProva::DellaProva dellaProva;
        QSet<int> prg;
        for (const QSqlRecord& r :
             a.azienda
                 .righe(QStringLiteral("SELECT prg_prinota FROM CG_PRINOTAT WHERE "
                                       "flg_trasf_coge = 1"))
                 .valore)
            prg << r.value(0).toInt();
        return prg;
    }
    // The entries whose records stand in the folder's files, each whole (its three movements,
    // its VAT record) and once: by protocol number, minus 100.
    QMap<int, int> nelleCartelle(const QStringList& cartelle) {
        QMap<int, int> volte;
        qsizetype iva = 0;
        for (const QString& cartella : cartelle) {
            const QByteArray movim = leggi(cartella, "MOVIM");
            EXPECT_EQ(movim.size() % kLunghezzaRecordMovim, 0) << cartella.toStdString();
            QMap<int, int> movimenti;
            for (qsizetype i = 0; i + kLunghezzaRecordMovim <= movim.size();
                 i += kLunghezzaRecordMovim)
                ++movimenti[movim.mid(i + 117, 7).trimmed().toInt() - 100];
            for (auto it = movimenti.cbegin(); it != movimenti.cend(); ++it) {
                EXPECT_EQ(it.value(), 3) << "entry " << it.key();
                ++volte[it.key()];
            }
            const QByteArray ivamov = leggi(cartella, "IVAMOV");
            EXPECT_EQ(ivamov.size() % kLunghezzaRecordIvamov, 0) << cartella.toStdString();
            iva += ivamov.size() / kLunghezzaRecordIvamov;
            // No temporary file left.
            for (const QString& nome : QDir(cartella).entryList(QDir::Files))
                EXPECT_EQ(ConsegnaFile::finaleDi(nome), nome) << nome.toStdString();
        }
        EXPECT_EQ(iva, volte.size());
        return volte;
    }
    static void avvia(QProcess& p, const QString& server, const QString& comune,
                      const QString& cartella, const QString& uccisione = {}) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("LUTEM_UCCIDI"), uccisione);
        p.setProcessEnvironment(ambiente);
        avviaSecondaEsportazione(p, programmaWorker(), server, QStringLiteral("coge"), comune,
                                 cartella);
    }
};

// Every workstation into one folder, one of them reaching it by a link: the first to take it
// sends everything, each other one is told and writes and marks nothing.
class PostazioniInUnaCartella : public TrasferimentoConsegna,
                                public ::testing::WithParamInterface<int> {};

TEST_P(PostazioniInUnaCartella, UnaSolaCorsaLeAltreSentonoLaCartellaOccupata) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "workstations at once: the locks here are SQLite's, not the server's");
    const int postazioni = GetParam();
    constexpr int kQuante = 150;
    registrazioni(kQuante);
    QTemporaryDir altrove;
    const QString collegamento = QDir(altrove.path()).filePath(QStringLiteral("stessa"));
    ASSERT_TRUE(QFile::link(uscita.path(), collegamento));

    QProcess prima;
    avvia(prima, a.database.server(), a.nomeComune, uscita.path(), QStringLiteral("presa"));
    while (!prima.readAll().contains("preso"))
        ASSERT_TRUE(prima.waitForReadyRead(60000)) << prima.readAllStandardError().toStdString();
    // The others while the first holds the folder: the workers, and this process by the link.
    std::vector<std::unique_ptr<QProcess>> altre;
    for (int k = 2; k < postazioni; ++k) {
        altre.push_back(std::make_unique<QProcess>());
        avvia(*altre.back(), a.database.server(), a.nomeComune,
              k % 2 == 0 ? collegamento : uscita.path());
    }
    for (auto& p : altre) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 5) << p->readAllStandardError().toStdString();
    }
    EXPECT_EQ(esegui(collegamento), 1);
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(
        a.dialoghi.testi()[0].startsWith(QStringLiteral("Esportazione in corso sulla postazione ")))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_TRUE(marcate().isEmpty());
    EXPECT_EQ(stato.trasferite, 0);
    prima.write("via\n");
    attendiSecondaEsportazione(prima);

    const QMap<int, int> volte = nelleCartelle({uscita.path()});
    EXPECT_EQ(volte.size(), kQuante);
    for (auto it = volte.cbegin(); it != volte.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key();
    EXPECT_EQ(marcate().size(), kQuante);
}

INSTANTIATE_TEST_SUITE_P(Postazioni, PostazioniInUnaCartella, ::testing::Values(2, 4));

// A workstation killed at a point of its transfer of 1,200 entries (500 a commit); then the
// next run finds it before anything, tells it and stops; then a run sends the rest once.
struct Uccisione {
    const char* nome;
    QString punto;       // UccisioneDiProva's point; a write's bytes are worked out from entries
    int dentroVoce;      // kill inside the write of this entry's movements (0: punto as it is)
    bool stessaCartella; // the run after the recovery: into the same folder, or another
};

class UccisioneTrasferimento : public TrasferimentoConsegna,
                               public ::testing::WithParamInterface<Uccisione> {};

TEST_P(UccisioneTrasferimento, LaCorsaDopoRecuperaDiceESiFermaPoiSiInviaIlRestoUnaVolta) {
    SALTA_SU_SQLSERVER_DI_PROVA("a second workstation's process: the locks here are SQLite's");
    const Uccisione& caso = GetParam();
    constexpr int kQuante = 1200;
    registrazioni(kQuante);
    QString punto = caso.punto;
    if (caso.dentroVoce > 0) {
        // Half of the entry's three movements written.
        const qint64 byte =
            (static_cast<qint64>(caso.dentroVoce - 1) * 3 + 1) * kLunghezzaRecordMovim +
            kLunghezzaRecordMovim / 2;
        punto = QStringLiteral("scrittura:MOVIM:") + QString::number(byte);
    }
    QProcess uccisa;
    avvia(uccisa, a.database.server(), a.nomeComune, uscita.path(), punto);
    ASSERT_TRUE(uccisa.waitForFinished(120000));
    ASSERT_EQ(uccisa.exitStatus(), QProcess::CrashExit)
        << uccisa.readAllStandardError().toStdString();
    const QSet<int> primaDelRecupero = marcate();

    // The next run: the recovery, told, and nothing else.
    EXPECT_EQ(esegui(uscita.path()), 1);
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi()[0].contains(QStringLiteral("è stata interrotta")))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_EQ(stato.trasferite, 0);
    EXPECT_EQ(marcate(), primaDelRecupero);
    const QMap<int, int> recuperate = nelleCartelle({uscita.path()});
    EXPECT_EQ(QSet<int>(recuperate.keyBegin(), recuperate.keyEnd()), primaDelRecupero);
    if (!primaDelRecupero.isEmpty()) {
        EXPECT_TRUE(a.dialoghi.testi()[0].contains(
            QStringLiteral("contengono i n. ") + QString::number(primaDelRecupero.size()) +
            QStringLiteral(" registrazioni che risultano inviati")));
    }
    // What the user hands over before the next run replaces it.
    QTemporaryDir consegnati;
    for (const char* nome : {"MOVIM", "IVAMOV"})
        QFile::copy(QDir(uscita.path()).filePath(QString::fromLatin1(nome)),
                    QDir(consegnati.path()).filePath(QString::fromLatin1(nome)));

    a.dialoghi.svuota();
    QTemporaryDir altra;
    const QString cartella = caso.stessaCartella ? uscita.path() : altra.path();
    EXPECT_EQ(esegui(cartella), 0);
    EXPECT_FALSE(stato.interrotta) << a.dialoghi.testi().join(u'|').toStdString();
    const QMap<int, int> volte = nelleCartelle({consegnati.path(), cartella});
    EXPECT_EQ(volte.size(), kQuante);
    for (auto it = volte.cbegin(); it != volte.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key();
    EXPECT_EQ(marcate().size(), kQuante);
}

INSTANTIATE_TEST_SUITE_P(
    Punti, UccisioneTrasferimento,
    ::testing::Values(Uccisione{"NellaScritturaDelPrimoBlocco", {}, 300, true},
                      Uccisione{"NellaScritturaDiUnBloccoDopo", {}, 700, false},
                      Uccisione{"AlPrimoCommit", QStringLiteral("commit:1"), 0, true},
                      Uccisione{"DopoIlPrimoCommit", QStringLiteral("dopocommit:1"), 0, false},
                      Uccisione{"AlSecondoCommit", QStringLiteral("commit:2"), 0, true},
                      Uccisione{"TraDueRinomine", QStringLiteral("rinomina:1"), 0, false},
                      Uccisione{"DopoLeRinomine", QStringLiteral("rinomine"), 0, true}),
    [](const ::testing::TestParamInfo<Uccisione>& info) { return std::string(info.param.nome); });

} // namespace
