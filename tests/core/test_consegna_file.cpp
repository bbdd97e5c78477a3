/*
 * Checks that an export run replaces the files of its destination folder only at its end, and only
 * with what its confirmed marks cover. A run starts with inizia(), which takes the folder and
 * records one row per file name; it writes under provisional names while MarcaturaInvio flags the
 * documents sent, and concludi() puts the files in place and clears the rows. The fixture reads
 * folder, rows and flags on its own, so each stage is judged from outside. CorsaInterrotta plants
 * the rows and files of a dead run to test recovery, which has to come before a new run.
 */
#include "core/ConsegnaFile.h"
#include "core/MarcaturaInvio.h"
#include "platform/BloccoCartella.h"
#include "support/DatabaseDiProva.h"
#include "support/SqlServerDiProva.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kEsportazione = QStringLiteral("PROVA");

// A company database with documents to mark, and a destination folder holding the previous
// run's files A.TXT and B.TXT and a file of someone else.
class ConsegnaFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        database.crea(QStringLiteral("QAZI001"), {QStringLiteral("azienda")});
        azienda = database.apri(QStringLiteral("QAZI001"));
        const SqlServerDiProva::DellaProva dellaProva;
        // Documents 1 to 4, none sent yet, so the condition in marca() lets any of them be taken.
        for (int k = 1; k <= 4; ++k)
            ASSERT_TRUE(azienda
                            .esegui(QStringLiteral("INSERT INTO VN_DOCUMENTO (prg_movimento, "
                                                   "flg_trasf) VALUES (?, '0')"),
                                    {k})
                            .ok());
        // Each old file has its own content, so a test can tell a file left alone from one
        // replaced.
        scrivi(QStringLiteral("A.TXT"), "vecchio A");
        scrivi(QStringLiteral("B.TXT"), "vecchio B");
        scrivi(QStringLiteral("ALTRO.TXT"), "di altri");
    }

    // A subfolder of the temporary folder, so that a link to it and a second destination can stand
    // beside it.
    QString cartella() const { return dir.path() + QStringLiteral("/dest"); }
    QString finale(const QString& nome) const { return QDir(cartella()).filePath(nome); }
    // Replaces the content, and creates the folder if needed. A failed opening ends only this
    // helper, not the test that called it.
    void scrivi(const QString& nome, const QByteArray& byte) const {
        QDir().mkpath(cartella());
        QFile f(finale(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(byte);
    }
    // Creates the file when missing, otherwise adds to its end. It is closed on return, so the
    // bytes are on disk before the test confirms or rolls back a mark.
    static void aggiungi(const QString& percorso, const QByteArray& byte) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(byte);
    }
    // The marker for a missing file keeps it distinct from an empty one, which reads as no bytes.
    static QByteArray leggi(const QString& percorso) {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
    }
    // The files of the folder but the lock file.
    QStringList elenco() const {
        // Hidden files are included so that no leftover goes unseen, and the order by name lets
        // tests compare whole lists.
        QStringList nomi = QDir(cartella()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        nomi.removeAll(BloccoCartella::kNomeFile);
        return nomi;
    }
    // Gives -1 when the count cannot be read, so a failed query does not pass for an empty table.
    int righeDelRecord() {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto n =
            azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM ") + ConsegnaFile::kTabella);
        return n.valore ? n.valore->toInt() : -1;
    }
    QList<int> marcati() {
        const SqlServerDiProva::DellaProva dellaProva;
        QList<int> prg;
        for (const QSqlRecord& r :
             azienda
                 .righe(QStringLiteral("SELECT prg_movimento FROM VN_DOCUMENTO WHERE flg_trasf "
                                       "= '1' ORDER BY prg_movimento"))
                 .valore)
            prg << r.value(0).toInt();
        return prg;
    }
    // A.TXT and B.TXT are the names the run may write; ALTRO.TXT is left out on purpose, as a file
    // the run must not touch. With conMarche false the run has no marks to go by.
    ConsegnaFile::Destinazione destinazione(bool conMarche = true) const {
        return {kEsportazione,
                QStringLiteral("documenti"),
                cartella(),
                {QStringLiteral("A.TXT"), QStringLiteral("B.TXT")},
                conMarche};
    }
    // In order: the table, what to set, the key that prendi() fills in, and the condition for a
    // document still to be sent. The last one names NULL explicitly because in SQL NULL <> '1' is
    // not true, and rows with no flag would be passed over.
    MarcaturaInvio::Marca marca() const {
        return {QStringLiteral("VN_DOCUMENTO"), QStringLiteral("flg_trasf = '1'"),
                QStringLiteral("prg_movimento = ?"),
                QStringLiteral("(flg_trasf IS NULL OR flg_trasf <> '1')")};
    }

    // Members are destroyed in reverse order, so the connection goes before the database, and the
    // database before the folder.
    QTemporaryDir dir;
    DatabaseDiProva database;
    Db azienda;
};

TEST_F(ConsegnaFileTest, IFileTengonoINomiProvvisoriFinoAllaFinePoiSostituisconoIPrecedenti) {
    auto inizio = ConsegnaFile::inizia(azienda, destinazione());
    ASSERT_TRUE(inizio.consegna) << inizio.avviso.value_or(QString()).toStdString();
    ConsegnaFile& consegna = *inizio.consegna;
    const QString a = consegna.percorso(finale(QStringLiteral("A.TXT")));
    EXPECT_NE(a, finale(QStringLiteral("A.TXT")));
    // The provisional file lies in the destination folder itself, so putting it in place can be a
    // rename within one file system.
    EXPECT_EQ(QFileInfo(a).absolutePath(), QFileInfo(cartella()).absoluteFilePath());
    // The way back needs only the provisional path, not the run.
    EXPECT_EQ(ConsegnaFile::finaleDi(a), finale(QStringLiteral("A.TXT")));
    // A name that is none of the run's is its own path.
    EXPECT_EQ(consegna.percorso(finale(QStringLiteral("ALTRO.TXT"))),
              finale(QStringLiteral("ALTRO.TXT")));
    aggiungi(a, "nuovo A");
    {
        MarcaturaInvio m(azienda, marca());
        // Ties the marks to the run: each confirmation then also settles how much of the files
        // counts. It has to come before prendi() and conferma().
        m.consegnaIn(&consegna);
        ASSERT_EQ(m.prendi({1}), MarcaturaInvio::Esito::Presa);
        // conferma() returns a failure if there is one, so an empty result is success; concludi()
        // reads the same way.
        ASSERT_FALSE(m.conferma());
    }
    // While the run goes on the previous run's files stand whole.
    EXPECT_EQ(leggi(finale(QStringLiteral("A.TXT"))), "vecchio A");
    // One row for each name of the destination, B.TXT included although nothing has been written
    // to it.
    EXPECT_EQ(righeDelRecord(), 2);
    ASSERT_FALSE(consegna.concludi());
    EXPECT_EQ(leggi(finale(QStringLiteral("A.TXT"))), "nuovo A");
    // B.TXT was not written by this run: gone, as the run starts anew.
    EXPECT_EQ(elenco(), (QStringList{QStringLiteral("A.TXT"), QStringLiteral("ALTRO.TXT")}));
    // Lists only what was put in place, so B.TXT, whose old copy was removed, is not in it.
    EXPECT_EQ(consegna.consegnati(), QStringList{finale(QStringLiteral("A.TXT"))});
    EXPECT_EQ(righeDelRecord(), 0);
    EXPECT_EQ(marcati(), QList<int>{1});
}

TEST_F(ConsegnaFileTest, UnFileTieneSoloCioCheIContrassegniConfermatiDescrivono) {
    auto inizio = ConsegnaFile::inizia(azienda, destinazione());
    ASSERT_TRUE(inizio.consegna);
    ConsegnaFile& consegna = *inizio.consegna;
    const QString a = consegna.percorso(finale(QStringLiteral("A.TXT")));
    MarcaturaInvio m(azienda, marca());
    m.consegnaIn(&consegna);
    // The file grows to 11 bytes: "uno;" (4) is confirmed, "due;" (4) is rolled back and "tre" (3)
    // has no mark. concludi() cuts it back to the 4 confirmed bytes.
    aggiungi(a, "uno;");
    ASSERT_EQ(m.prendi({1}), MarcaturaInvio::Esito::Presa);
    ASSERT_FALSE(m.conferma());
    aggiungi(a, "due;");
    ASSERT_EQ(m.prendi({2}), MarcaturaInvio::Esito::Presa);
    m.annulla(); // the second document's mark rolled back, its bytes left behind
    aggiungi(a, "tre");
    ASSERT_FALSE(consegna.concludi());
    EXPECT_EQ(leggi(finale(QStringLiteral("A.TXT"))), "uno;");
    EXPECT_EQ(marcati(), QList<int>{1});
}

TEST_F(ConsegnaFileTest, UnaProvaSenzaContrassegniConsegnaIFileComeScritti) {
    // Without marks there is no confirmed length to cut to, so the file is delivered whole. With
    // them, this unconfirmed text would have been dropped.
    auto inizio = ConsegnaFile::inizia(azienda, destinazione(false));
    ASSERT_TRUE(inizio.consegna);
    aggiungi(inizio.consegna->percorso(finale(QStringLiteral("B.TXT"))), "prova B");
    ASSERT_FALSE(inizio.consegna->concludi());
    EXPECT_EQ(leggi(finale(QStringLiteral("B.TXT"))), "prova B");
    // The rule for names not written holds here too: the previous A.TXT is removed.
    EXPECT_EQ(leggi(finale(QStringLiteral("A.TXT"))), "<assente>");
}

TEST_F(ConsegnaFileTest, UnaCartellaOccupataLoDiceAncheRaggiuntaPerUnAltraVia) {
    // Must outlive the loop, since this object is what keeps the folder taken.
    auto prima = ConsegnaFile::inizia(azienda, destinazione());
    ASSERT_TRUE(prima.consegna);
    const QString collegamento = dir.path() + QStringLiteral("/altra-via");
    ASSERT_TRUE(QFile::link(cartella(), collegamento));
    // The folder itself, a symbolic link to it and a path with a redundant step: three spellings
    // of one place, so comparing the texts of the paths would not be enough.
    for (const QString& via : {cartella(), collegamento, cartella() + QStringLiteral("/./")}) {
        SCOPED_TRACE(via.toStdString());
        ConsegnaFile::Destinazione d = destinazione();
        d.cartella = via;
        d.esportazione = QStringLiteral("ALTRA"); // another export, the same folder
        const auto seconda = ConsegnaFile::inizia(azienda, d);
        EXPECT_FALSE(seconda.consegna);
        // A busy folder is a notice for the operator and not a failure.
        EXPECT_FALSE(seconda.fallimento);
        ASSERT_TRUE(seconda.avviso);
        // Only the beginning is compared, as the starting time that follows changes from run to
        // run.
        EXPECT_TRUE(seconda.avviso->startsWith(QStringLiteral("Esportazione in corso sulla "
                                                              "postazione ") +
                                               QSysInfo::machineHostName() +
                                               QStringLiteral(" dalle ")))
            << seconda.avviso->toStdString();
    }
    // Just the two rows of the first run: the three refused ones recorded nothing.
    EXPECT_EQ(righeDelRecord(), 2);
    // Another folder at the same time.
    ConsegnaFile::Destinazione altrove = destinazione();
    altrove.cartella = dir.path() + QStringLiteral("/altrove");
    ASSERT_TRUE(QDir().mkpath(altrove.cartella));
    // Same export name but a different folder, so it may start. It is still going on when the
    // first folder is taken again at the end, and does not prevent it.
    auto terza = ConsegnaFile::inizia(azienda, altrove);
    EXPECT_TRUE(terza.consegna);
    ASSERT_FALSE(prima.consegna->concludi());
    // Free again once the run ended.
    EXPECT_TRUE(ConsegnaFile::inizia(azienda, destinazione()).consegna);
}

// What a run killed after its second commit leaves, planted: its record, a file longer than
// its committed length (a write of the entry after), a file never committed, and one renamed
// already.
class CorsaInterrotta : public ConsegnaFileTest {
protected:
    void pianta(const QString& id, const QString& cartellaCorsa) {
        const SqlServerDiProva::DellaProva dellaProva;
        // Nothing is recorded yet, so there must be nothing to tell. It comes before the inserts
        // because a later call would recover the planted run itself.
        ASSERT_FALSE(ConsegnaFile::recupera(azienda, kEsportazione, QStringLiteral("x")).avviso);
        const struct {
            const char* nome;
            const char* temporaneo;
            // The confirmed length in bytes. A.TXT has 8 of its 18 ("uno;due;"), B.TXT has none,
            // and C.TXT has the 5 of "C del", already under its final name.
            qint64 lunghezza;
        } file[] = {{"A.TXT", "A.TXT.0badcafe.tmp", 8},
                    {"B.TXT", "B.TXT.0badcafe.tmp", 0},
                    {"C.TXT", "C.TXT.0badcafe.tmp", 5}};
        // The rows share one id, and each carries the run's count of 2 entries. The notice must
        // therefore say 2 documents, not the sum of 6.
        for (const auto& f : file)
            ASSERT_TRUE(azienda
                            .esegui(QStringLiteral("INSERT INTO ") + ConsegnaFile::kTabella +
                                        QStringLiteral(" (id_corsa, nome_file, esportazione, "
                                                       "postazione, inizio, cartella, "
                                                       "temporaneo, lunghezza, voci) VALUES (?, "
                                                       "?, ?, 'PC2', '2026-12-28 17:45:00', ?, ?, "
                                                       "?, 2)"),
                                    {id, QString::fromLatin1(f.nome), kEsportazione, cartellaCorsa,
                                     QString::fromLatin1(f.temporaneo), f.lunghezza})
                            .ok());
        aggiungi(finale(QStringLiteral("A.TXT.0badcafe.tmp")), "uno;due;tre, a met");
        aggiungi(finale(QStringLiteral("B.TXT.0badcafe.tmp")), "mezzo record");
        // Written under its final name only: the missing provisional file is what shows that the
        // rename had been done.
        scrivi(QStringLiteral("C.TXT"), "C del");
    }
};

TEST_F(CorsaInterrotta, RecuperataPrimaDiTuttoConIFileTagliatiAiContrassegniEDetta) {
    pianta(QStringLiteral("{0badcafe-0000-0000-0000-000000000000}"), cartella());
    const auto recupero =
        ConsegnaFile::recupera(azienda, kEsportazione, QStringLiteral("documenti"));
    ASSERT_FALSE(recupero.fallimento);
    ASSERT_TRUE(recupero.avviso);
    const QString& testo = *recupero.avviso;
    // Looks for the parts that matter: when and where the run started, which files are complete,
    // what will be sent next time and which provisional file had no marks.
    for (const QString& parte :
         {QStringLiteral("L'esportazione avviata il 28/12/2026 alle 17:45 sulla postazione PC2 è "
                         "stata interrotta."),
          QStringLiteral("contengono i n. 2 documenti che risultano inviati: A.TXT, C.TXT."),
          QStringLiteral("Ciò che non vi è compreso sarà inviato dalla prossima esportazione"),
          QStringLiteral("i file provvisori senza contrassegni: B.TXT.0badcafe.tmp.")})
        EXPECT_TRUE(testo.contains(parte)) << testo.toStdString() << "\n" << parte.toStdString();
    EXPECT_EQ(leggi(finale(QStringLiteral("A.TXT"))), "uno;due;");
    // Unlike a run that ends normally, recovery keeps the previous copy of a file with nothing
    // confirmed and drops only the provisional one.
    EXPECT_EQ(leggi(finale(QStringLiteral("B.TXT"))), "vecchio B");
    EXPECT_EQ(leggi(finale(QStringLiteral("C.TXT"))), "C del");
    EXPECT_EQ(elenco(), (QStringList{QStringLiteral("A.TXT"), QStringLiteral("ALTRO.TXT"),
                                     QStringLiteral("B.TXT"), QStringLiteral("C.TXT")}));
    // With the rows gone the interruption cannot be told a second time, as the new run below
    // confirms.
    EXPECT_EQ(righeDelRecord(), 0);
    // Told once: the run after it starts.
    auto dopo = ConsegnaFile::inizia(azienda, destinazione());
    EXPECT_TRUE(dopo.consegna);
    EXPECT_FALSE(dopo.avviso);
}

TEST_F(CorsaInterrotta, LaProssimaCorsaSiFermaDopoAverlaDetta) {
    pianta(QStringLiteral("{0badcafe-0000-0000-0000-000000000000}"), cartella());
    // inizia() recovers the dead run first, then returns the notice in place of a run, so the
    // operator reads it before anything new is exported.
    const auto inizio = ConsegnaFile::inizia(azienda, destinazione());
    EXPECT_FALSE(inizio.consegna);
    ASSERT_TRUE(inizio.avviso);
    EXPECT_TRUE(inizio.avviso->contains(QStringLiteral("è stata interrotta")));
    // The recovery was complete, not just announced: the file is already cut and in place.
    EXPECT_EQ(leggi(finale(QStringLiteral("A.TXT"))), "uno;due;");
}

TEST_F(CorsaInterrotta, UnaCorsaAncoraInAttoNonERecuperata) {
    pianta(QStringLiteral("{0badcafe-0000-0000-0000-000000000000}"), cartella());
    // The planted run still holds its folder: it is going on on another workstation.
    auto presa = BloccoCartella::prendi(cartella(), QStringLiteral("PC2\t2026-12-28 17:45:00"));
    ASSERT_TRUE(presa.blocco);
    const auto recupero =
        ConsegnaFile::recupera(azienda, kEsportazione, QStringLiteral("documenti"));
    // Neither notice nor failure: rows whose folder is still held belong to a live run, and
    // touching them would take its files away while it writes.
    EXPECT_FALSE(recupero.avviso);
    EXPECT_FALSE(recupero.fallimento);
    EXPECT_EQ(righeDelRecord(), 3);
    EXPECT_EQ(leggi(finale(QStringLiteral("A.TXT"))), "vecchio A");
}

} // namespace
