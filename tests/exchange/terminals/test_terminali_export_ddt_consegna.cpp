// The DDT export's files through workstations sharing one folder and through a killed run.
#include "support/AmbienteHost.h"

#include "core/ConsegnaFile.h"
#include "exchange/SecondaEsportazione.h"
#include "exchange/terminals/EsportazioneDdt.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QSet>

#include <memory>
#include <vector>

namespace {

constexpr qsizetype kLunghezzaRiga = 52; // 50 characters and CR LF
// documenti inserts this many rows per DDT, nelleCartelle expects as many lines, and the kill
// offset is worked out from it, so the three agree only through this constant.
constexpr int kRighePerDdt = 2;
const char* const kClienti = "DDT2_20150331.txt";
const char* const kResi = "RESI_20150331.txt";

QString programmaWorker() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../esportazione_worker");
}

class EsportazioneDdtConsegna : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        ASSERT_TRUE(uscita.isValid());
        selezione.Data_Da = QStringLiteral("20150301");
        selezione.Data_A = QStringLiteral("20150331");
        selezione.tipoDdt2 = QStringLiteral("DT2");
        selezione.clienteResi = QStringLiteral("PV1");
    }
    // DDT 1 to n of customer C1 in March 2015, two rows each.
    void documenti(int n) {
        const SqlServerDiProva::DellaProva dellaProva;
        Transazione t(azienda);
        for (int k = 1; k <= n; ++k) {
            // The modulo keeps the day between 1 and 28, inside the selection's dates, however
            // large n is: k = 28 falls on 28 March and k = 29 on 1 March again.
            const QDate giorno = QDate(2015, 3, 1).addDays((k - 1) % 28);
            ASSERT_TRUE(
                azienda
                    .esegui(QStringLiteral("INSERT INTO MG_MOVMAGT (prg_movimento, num_esercizio, "
                                           "dat_movimento, dat_doc, cod_tipodoc, cod_clifor_c, "
                                           "des_num_doc, sig_serie_doc) VALUES (?, 2015, ?, ?, "
                                           "'DT2', 'C1', ?, 'D')"),
                            {k, giorno, giorno, QString::number(k)})
                    .ok());
            ASSERT_TRUE(azienda
                            .esegui(QStringLiteral("INSERT INTO VN_DOCUMENTO (prg_movimento, "
                                                   "flg_trasf) VALUES (?, '0')"),
                                    {k})
                            .ok());
            for (int r = 1; r <= kRighePerDdt; ++r)
                ASSERT_TRUE(azienda
                                .esegui(QStringLiteral("INSERT INTO MG_MOVMAGR (prg_movimento, "
                                                       "prg_movimento_riga, num_riga, cod_art, "
                                                       "qta_merce, prz_merce) VALUES (?, ?, ?, "
                                                       "'ART1', ?, 2)"),
                                        {k, r, r, r})
                                .ok());
        }
        // One transaction holds all the rows, so other processes see them only after this commit:
        // start a worker after documenti has returned. A true result here means the commit failed.
        ASSERT_FALSE(t.conferma());
    }
    ContatoriDdt esporta(const QString& cartella) {
        ContatoriDdt n;
        Genera_File_DDT(contesto(), selezione,
                        QDir(cartella).filePath(QString::fromLatin1(kClienti)),
                        QDir(cartella).filePath(QString::fromLatin1(kResi)), n);
        return n;
    }
    QSet<int> marcati() {
        const SqlServerDiProva::DellaProva dellaProva;
        QSet<int> prg;
        for (const QSqlRecord& r :
             azienda
                 .righe(QStringLiteral("SELECT prg_movimento FROM VN_DOCUMENTO WHERE "
                                       "flg_trasf = '1'"))
                 .valore)
            prg << r.value(0).toInt();
        return prg;
    }
    // A file that cannot be opened reads as empty, so nelleCartelle takes a missing file for one
    // holding no DDT.
    static QByteArray leggi(const QString& cartella, const char* nome) {
        QFile f(QDir(cartella).filePath(QString::fromLatin1(nome)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The DDT whose lines stand in the folders' files, each whole (its two lines, no part line)
    // and counted once a file: by number.
    static QMap<int, int> nelleCartelle(const QStringList& cartelle) {
        // Counts files, not lines: a DDT whose two lines stand in one file gets 1, and one found
        // in the files of two folders gets 2, which is how a double sending shows.
        QMap<int, int> volte;
        for (const QString& cartella : cartelle) {
            for (const char* nome : {kClienti, kResi}) {
                const QByteArray byte = leggi(cartella, nome);
                EXPECT_EQ(byte.size() % kLunghezzaRiga, 0) << cartella.toStdString() << nome;
                QMap<int, int> righe;
                // The bound stops before a part line, which the size check above has already
                // reported. Offsets go 0, 52, 104; in each line the text takes bytes 0 to 49 and
                // CR LF bytes 50 and 51.
                for (qsizetype i = 0; i + kLunghezzaRiga <= byte.size(); i += kLunghezzaRiga) {
                    EXPECT_EQ(byte.mid(i + 50, 2), "\r\n");
                    ++righe[byte.mid(i, 10).toInt()];
                }
                for (auto it = righe.cbegin(); it != righe.cend(); ++it) {
                    EXPECT_EQ(it.value(), kRighePerDdt) << "DDT " << it.key();
                    ++volte[it.key()];
                }
            }
            // No temporary file left.
            for (const QString& nome : QDir(cartella).entryList(QDir::Files))
                EXPECT_EQ(ConsegnaFile::finaleDi(nome), nome) << nome.toStdString();
        }
        return volte;
    }
    // LUTEM_UCCIDI is set on each start, to an empty text when no point is asked for, so a value
    // inherited from the surrounding environment cannot reach the worker. QProcess uses the
    // environment it has when it starts, hence this order.
    void avvia(QProcess& p, const QString& cartella, const QString& uccisione = {}) const {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("LUTEM_UCCIDI"), uccisione);
        p.setProcessEnvironment(ambiente);
        avviaSecondaEsportazione(p, programmaWorker(), server(), QStringLiteral("ddt"),
                                 QStringLiteral("QAZI001"), cartella);
    }

    QTemporaryDir uscita;
    SelezioneDdt selezione;
};

// Every workstation into one folder, one of them reaching it by a link: the first to take it
// sends everything, each other one is told and writes and marks nothing.
class DdtPostazioniInUnaCartella : public EsportazioneDdtConsegna,
                                   public ::testing::WithParamInterface<int> {};

// The order of steps carries the test: the first worker takes the folder and waits, the others are
// refused meanwhile, and only then is it let go. Released earlier, it could finish before the
// others ask, and they would find the folder free.
TEST_P(DdtPostazioniInUnaCartella, UnaSolaCorsaLeAltreSentonoLaCartellaOccupata) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "workstations at once: the locks here are SQLite's, not the server's");
    const int postazioni = GetParam();
    constexpr int kQuanti = 300;
    documenti(kQuanti);
    QTemporaryDir altrove;
    // The link gives the one folder a second path, so a lock that went by the path as written
    // would take it for a different folder.
    const QString collegamento = QDir(altrove.path()).filePath(QStringLiteral("stessa"));
    ASSERT_TRUE(QFile::link(uscita.path(), collegamento));

    QProcess prima;
    avvia(prima, uscita.path(), QStringLiteral("presa"));
    // Waits until the worker prints preso, the sign that it holds the folder. If it ends or stays
    // silent for 60 seconds, the test fails with its error output.
    while (!prima.readAll().contains("preso"))
        ASSERT_TRUE(prima.waitForReadyRead(60000)) << prima.readAllStandardError().toStdString();
    // The others while the first holds the folder: the workers, and this process by the link.
    std::vector<std::unique_ptr<QProcess>> altre;
    // postazioni includes the first worker and this process, so k starts at 2. With 2 workstations
    // no extra worker starts; with 4, the one for k = 2 goes by the link and the one for k = 3 by
    // the real path.
    for (int k = 2; k < postazioni; ++k) {
        altre.push_back(std::make_unique<QProcess>());
        avvia(*altre.back(), k % 2 == 0 ? collegamento : uscita.path());
    }
    for (auto& p : altre) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 5) << p->readAllStandardError().toStdString();
    }
    const ContatoriDdt n = esporta(collegamento);
    EXPECT_TRUE(n.interrotta);
    EXPECT_EQ(n.Num_DDT_Clienti, 0);
    ASSERT_EQ(dialoghi.testi().size(), 1);
    EXPECT_TRUE(
        dialoghi.testi()[0].startsWith(QStringLiteral("Esportazione in corso sulla postazione ")))
        << dialoghi.testi()[0].toStdString();
    EXPECT_TRUE(marcati().isEmpty());
    prima.write("via\n");
    attendiSecondaEsportazione(prima);

    // The folder is read by one path only: adding the link would read the same files again and
    // give each DDT 2.
    const QMap<int, int> volte = nelleCartelle({uscita.path()});
    EXPECT_EQ(volte.size(), kQuanti);
    for (auto it = volte.cbegin(); it != volte.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key();
    EXPECT_EQ(marcati().size(), kQuanti);
}

INSTANTIATE_TEST_SUITE_P(Postazioni, DdtPostazioniInUnaCartella, ::testing::Values(2, 4));

// A workstation killed at a point of its export of 1,200 DDT (500 a commit); then the next run
// finds it before anything, tells it and stops; then a run sends the rest once.
struct UccisioneDdt {
    // Also the last part of the test's name, so it must be unique in the list below and made of
    // letters and digits.
    const char* nome;
    QString punto;       // UccisioneDiProva's point
    int dentroDdt;       // kill inside the write of the lines of this DDT (0: punto as it is)
    bool stessaCartella; // the run after the recovery: into the same folder, or another
};

void PrintTo(const UccisioneDdt& caso, std::ostream* os) {
    *os << caso.nome;
}

class UccisioneEsportazioneDdt : public EsportazioneDdtConsegna,
                                 public ::testing::WithParamInterface<UccisioneDdt> {};

TEST_P(UccisioneEsportazioneDdt, LaCorsaDopoRecuperaDiceESiFermaPoiSiInviaIlRestoUnaVolta) {
    SALTA_SU_SQLSERVER_DI_PROVA("a second workstation's process: the locks here are SQLite's");
    const UccisioneDdt& caso = GetParam();
    constexpr int kQuanti = 1200;
    documenti(kQuanti);
    QString punto = caso.punto;
    // A DDT takes 2 x 52 = 104 bytes. For 300 the kill comes at 299 x 104 + 26 = 31,122, before
    // the first 500 DDT are complete; for 700 at 699 x 104 + 26 = 72,722, in the second block. The
    // number is the DDT's place in the file.
    if (caso.dentroDdt > 0) {
        // Half of the DDT's first line written.
        const qint64 byte =
            static_cast<qint64>(caso.dentroDdt - 1) * kRighePerDdt * kLunghezzaRiga +
            kLunghezzaRiga / 2;
        punto = QStringLiteral("scrittura:") + QString::fromLatin1(kClienti) + u':' +
                QString::number(byte);
    }
    QProcess uccisa;
    avvia(uccisa, uscita.path(), punto);
    ASSERT_TRUE(uccisa.waitForFinished(120000));
    // A kill point that was never reached would let the worker end normally, and the checks on the
    // recovery would then have nothing to recover.
    ASSERT_EQ(uccisa.exitStatus(), QProcess::CrashExit)
        << uccisa.readAllStandardError().toStdString();
    // Read before the recovery, which must neither add nor remove a mark. After it the files must
    // hold exactly these DDT, or none if nothing was marked yet.
    const QSet<int> primaDelRecupero = marcati();

    // The next run: the recovery, told, and nothing else.
    const ContatoriDdt recupero = esporta(uscita.path());
    EXPECT_TRUE(recupero.interrotta);
    EXPECT_EQ(recupero.Num_DDT_Clienti, 0);
    ASSERT_EQ(dialoghi.testi().size(), 1);
    EXPECT_TRUE(dialoghi.testi()[0].contains(QStringLiteral("è stata interrotta")))
        << dialoghi.testi()[0].toStdString();
    EXPECT_EQ(marcati(), primaDelRecupero);
    const QMap<int, int> recuperati = nelleCartelle({uscita.path()});
    EXPECT_EQ(QSet<int>(recuperati.keyBegin(), recuperati.keyEnd()), primaDelRecupero);
    if (!primaDelRecupero.isEmpty()) {
        EXPECT_TRUE(dialoghi.testi()[0].contains(
            QStringLiteral("contengono quanto risulta inviato: n. ") +
            QString::number(primaDelRecupero.size()) + QStringLiteral(" DDT.")))
            << dialoghi.testi()[0].toStdString();
    }
    // What the user hands over before the next run replaces it.
    QTemporaryDir consegnati;
    // With stessaCartella the last run writes over these names, and without the copy the recovered
    // lines would be missing from the final count.
    for (const char* nome : {kClienti, kResi})
        QFile::copy(QDir(uscita.path()).filePath(QString::fromLatin1(nome)),
                    QDir(consegnati.path()).filePath(QString::fromLatin1(nome)));

    dialoghi.svuota();
    QTemporaryDir altra;
    const QString cartella = caso.stessaCartella ? uscita.path() : altra.path();
    const ContatoriDdt resto = esporta(cartella);
    EXPECT_FALSE(resto.interrotta) << dialoghi.testi().join(u'|').toStdString();
    EXPECT_EQ(resto.Num_DDT_Clienti, kQuanti - primaDelRecupero.size());
    // The files handed over and the new ones must together hold each DDT once: with 500 recovered,
    // the last run brings 700. A DDT in both folders would count 2, and one in neither would lower
    // the size.
    const QMap<int, int> volte = nelleCartelle({consegnati.path(), cartella});
    EXPECT_EQ(volte.size(), kQuanti);
    for (auto it = volte.cbegin(); it != volte.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key();
    EXPECT_EQ(marcati().size(), kQuanti);
}

// 300 falls in the first block of 500 and 700 in the second. The other cases name their point
// directly and leave dentroDdt at 0, which keeps punto as given.
INSTANTIATE_TEST_SUITE_P(
    Punti, UccisioneEsportazioneDdt,
    ::testing::Values(UccisioneDdt{"NellaScritturaDelPrimoBlocco", {}, 300, true},
                      UccisioneDdt{"NellaScritturaDiUnBloccoDopo", {}, 700, false},
                      UccisioneDdt{"AlPrimoCommit", QStringLiteral("commit:1"), 0, true},
                      UccisioneDdt{"DopoIlPrimoCommit", QStringLiteral("dopocommit:1"), 0, false},
                      UccisioneDdt{"AlSecondoCommit", QStringLiteral("commit:2"), 0, true},
                      UccisioneDdt{"TraDueRinomine", QStringLiteral("rinomina:1"), 0, false},
                      UccisioneDdt{"DopoLeRinomine", QStringLiteral("rinomine"), 0, true}),
    [](const ::testing::TestParamInfo<UccisioneDdt>& info) {
        return std::string(info.param.nome);
    });

} // namespace
