/*
 * Exercises FileRecordExport on real files in a temporary folder: preparing the export folder,
 * reading, writing and searching fixed-length records, and cutting a file back. The fixture gives
 * it a disk that wraps DiscoRecord, so a test can queue errno values for a step and count the
 * attempts, while ScriptedDialoghi answers and records the message boxes. Tests that write records
 * call prepara() first, then scrivi(), and check the bytes on disk. Record numbers start at 1, and
 * a record's place follows from its length in kTabella.
 */
#include "core/FileRecordExport.h"

#include "support/ScriptedDialoghi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <map>

namespace {

// The first number is the one passed to rwRecord, the last the record length in bytes: two records
// under 5 make 2 * 217 = 434 bytes. Number 9 has no row, and a test below relies on that.
const QList<VoceFileRecord> kTabella = {{5, 5, 217}, {6, 6, 171}, {7, 7, 304}, {8, 8, 304}};

// A file that cannot be opened reads the same as an empty one, so tests about a missing file ask
// QFileInfo::exists instead.
QByteArray contenutoFileRecord(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A disk whose steps fail, by kind of step, with the queued errno values (then succeed).
class DiscoCheFallisce final : public DiscoRecord {
public:
    // The keys are the names the overrides pass to fallisce: "cartella", "tocca" and "elimina".
    // Any other key makes nothing fail.
    std::map<QString, QList<int>> errori; // step -> errno values still to give

    std::optional<ErroreFile> creaCartella(const QString& cartella) override {
        if (auto e = fallisce("cartella", cartella))
            return e;
        return DiscoRecord::creaCartella(cartella);
    }
    std::optional<ErroreFile> tocca(const QString& percorso) override {
        if (auto e = fallisce("tocca", percorso))
            return e;
        return DiscoRecord::tocca(percorso);
    }
    std::optional<ErroreFile> elimina(const QString& percorso) override {
        if (auto e = fallisce("elimina", percorso))
            return e;
        return DiscoRecord::elimina(percorso);
    }
    int tentativi(const char* passo) const {
        auto t = conteggi_.find(passo);
        return t == conteggi_.end() ? 0 : t->second;
    }

private:
    // Counts before looking at the queue, so failed attempts and those passed on to DiscoRecord
    // both count. With {EACCES} queued, the first call returns that error and empties the queue;
    // the second returns nullopt and the real step runs.
    std::optional<ErroreFile> fallisce(const char* passo, const QString& percorso) {
        ++conteggi_[passo];
        auto& coda = errori[passo];
        if (coda.isEmpty())
            return std::nullopt;
        return ErroreFile::daNumero(coda.takeFirst(), percorso);
    }
    std::map<QString, int> conteggi_;
};

class FileRecordExportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedDialoghi dialoghi;
    // Shared with `file`, so a test can read the counts afterwards. It must stay declared above
    // `file`, whose initializer uses it: members are built in declaration order.
    std::shared_ptr<DiscoCheFallisce> disco = std::make_shared<DiscoCheFallisce>();
    FileRecordExport file{kTabella, disco};
    std::map<int, QString> nomi{{5, "MOVIM"}, {6, "IVAMOV"}, {7, "CLIZYMP"}, {8, "FORZYMP"}};

    QString cartella() const { return dir.path() + QStringLiteral("/dest"); }
    // Gives 0 when the run may go on and 1 when it must stop. A number missing from nomi yields a
    // null name, without the entry that nomi[c] alone would insert.
    int prepara() {
        return file.verificaEsistenzaFilesExport(
            cartella(), [&](int c) { return nomi.count(c) ? nomi[c] : QString(); }, dialoghi,
            QStringLiteral("Titolo"));
    }
    QString percorso(const char* nome) const {
        return FileRecordExport::nomeFile(cartella(), QString::fromLatin1(nome));
    }
    // rwRecord changes the mode and the text through references, so both are locals here; mode 1
    // writes. A failed ASSERT leaves only this helper, and the calling test goes on.
    void scrivi(int punt, const char* nome, int rec, const QString& riga) {
        int rw = 1;
        QString testo = riga;
        ASSERT_FALSE(file.rwRecord(punt, percorso(nome), rw, rec, testo));
    }
};

// The previous run's files stay whole: the next run's replace them only as it ends.
TEST_F(FileRecordExportTest, PreparazioneCreaLaCartellaEProvaIFileSenzaToglierliNeSvuotarli) {
    ASSERT_EQ(prepara(), 0);
    ASSERT_TRUE(QFileInfo(cartella()).isDir());
    for (const char* n : {"MOVIM", "IVAMOV", "CLIZYMP", "FORZYMP"})
        EXPECT_EQ(contenutoFileRecord(percorso(n)).size(), 0) << n;
    scrivi(5, "MOVIM", 1, QStringLiteral("A"));
    scrivi(5, "MOVIM", 2, QStringLiteral("B"));
    ASSERT_EQ(prepara(), 0);
    EXPECT_EQ(contenutoFileRecord(percorso("MOVIM")).size(), 2 * 217);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(FileRecordExportTest, CartellaSenzaGenitoreFermaLaCorsa) {
    const QString destinazione = dir.path() + QStringLiteral("/manca/dest");
    EXPECT_EQ(file.verificaEsistenzaFilesExport(
                  destinazione, [&](int c) { return nomi[c]; }, dialoghi, QStringLiteral("Titolo")),
              1);
    ASSERT_EQ(dialoghi.testi().size(), 1);
    EXPECT_EQ(dialoghi.testi()[0], QStringLiteral("Il percorso indicato <") + destinazione +
                                       QDir::separator() +
                                       QStringLiteral("> non è corretto o non esiste. "
                                                      "Impossibile continuare."));
    // The run stops at the folder, before any file in it is tried.
    EXPECT_EQ(disco->tentativi("tocca"), 0);
}

TEST_F(FileRecordExportTest, NomeDiFileConPercorsoRifiutato) {
    nomi[5] = QStringLiteral("..\\MOVIM");
    EXPECT_EQ(prepara(), 1);
    ASSERT_EQ(dialoghi.testi().size(), 1);
    EXPECT_TRUE(dialoghi.testi()[0].contains(QStringLiteral("<..\\MOVIM>")));
    // The name is refused before the folder is made, so nothing is left on disk.
    EXPECT_FALSE(QFileInfo::exists(cartella()));
}

// Each row queues one failure. With four names, Retry on "tocca" makes 4 + 1 = 5 attempts and
// Cancel stops at 1; a count of 4 means the failed file was not tried again and the run went on. A
// folder that fails with EACCES is tried a second time without a box, hence 2.
TEST_F(FileRecordExportTest, GuastiDelDiscoPerPasso) {
    const struct {
        const char* passo;
        int numero;
        int risposta; // -1 no box; else Retry (1) or Cancel (0) in the Retry/Cancel box
        const char* testo;
        int fine;
        int tentativi; // of the failed step
    } casi[] = {
        {"tocca", EACCES, 0, "Il disco è protetto da scrittura. Rimuovere la protezione", 1, 1},
        {"tocca", EACCES, 1, "Il disco è protetto da scrittura. Rimuovere la protezione", 0, 5},
        {"tocca", ENOSPC, 1, "Disco Pieno, inserire un nuovo disco nell' unità A", 0, 5},
        {"tocca", ENOMEDIUM, 0, "Inserire il disco nell' unità A", 1, 1},
        {"cartella", EACCES, -1, nullptr, 0, 2},
        {"tocca", ENOENT, -1, nullptr, 0, 4},
        {"tocca", EMLINK, -1,
         "Si è verificato l'errore 31. l'esecuzione del programma riprende dalla riga successiva",
         0, 4},
    };
    int indice = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.passo) + " " + std::to_string(c.numero));
        ScriptedDialoghi d;
        auto guasto = std::make_shared<DiscoCheFallisce>();
        guasto->errori[c.passo] = {c.numero};
        FileRecordExport f(kTabella, guasto);
        // The EMLINK row has a box too, but one with just OK, so no answer is queued for it. Its
        // text shows the errno value, 31 on Linux.
        if (c.risposta >= 0)
            d.rispondiRiprova(c.risposta == 1);
        // A new folder for each row, so that none finds what the row before it left.
        const QString destinazione = dir.path() + QStringLiteral("/c") + QString::number(indice++);
        EXPECT_EQ(f.verificaEsistenzaFilesExport(
                      destinazione, [&](int n) { return nomi[n]; }, d, QStringLiteral("T")),
                  c.fine);
        EXPECT_EQ(d.nonPreviste(), 0);
        if (c.testo) {
            ASSERT_EQ(d.testi().size(), 1);
            EXPECT_EQ(d.testi()[0], QString::fromUtf8(c.testo));
            EXPECT_EQ(d.voci()[0].pulsanti, c.risposta >= 0
                                                ? ScriptedDialoghi::Pulsanti::RiprovaAnnulla
                                                : ScriptedDialoghi::Pulsanti::Ok);
        } else {
            EXPECT_TRUE(d.testi().isEmpty());
        }
        EXPECT_EQ(guasto->tentativi(c.passo), c.tentativi);
    }
}

TEST_F(FileRecordExportTest, RecordAdattatoAllaLunghezzaELettoPerNumero) {
    ASSERT_EQ(prepara(), 0);
    scrivi(5, "MOVIM", 1, QString(216, u'a'));
    EXPECT_EQ(contenutoFileRecord(percorso("MOVIM")), QByteArray(216, 'a') + ' ');
    // The 221 characters are cut to the first 217, so the è does not reach the disk.
    scrivi(5, "MOVIM", 2, QString(220, u'b') + QStringLiteral("è"));
    const QByteArray byte = contenutoFileRecord(percorso("MOVIM"));
    ASSERT_EQ(byte.size(), 434);
    EXPECT_EQ(byte.mid(217), QByteArray(217, 'b'));
    // in place: the second record again, then the first
    scrivi(5, "MOVIM", 1, QStringLiteral("PRIMO è"));
    QString riga = QStringLiteral("com'era");
    int rw = 0;
    EXPECT_FALSE(file.rwRecord(5, percorso("MOVIM"), rw, 1, riga));
    EXPECT_EQ(rw, 0);
    EXPECT_EQ(riga, QStringLiteral("PRIMO è").leftJustified(217));
    // Index 6 is the è, stored as one byte. That keeps 217 characters equal to 217 bytes; in UTF-8
    // it would take two and the record would no longer fit.
    EXPECT_EQ(contenutoFileRecord(percorso("MOVIM")).at(6), '\xe8');
    riga = QStringLiteral("com'era");
    // Only two records exist. Reading the third is not an error: the mode becomes 99 and the text
    // stays as it was.
    EXPECT_FALSE(file.rwRecord(5, percorso("MOVIM"), rw, 3, riga));
    EXPECT_EQ(rw, 99);
    EXPECT_EQ(riga, QStringLiteral("com'era"));
    rw = 1;
    EXPECT_FALSE(file.rwRecord(9, percorso("ALTRO"), rw, 1, riga));
    EXPECT_FALSE(QFileInfo::exists(percorso("ALTRO")));
}

TEST_F(FileRecordExportTest, RicercaPerPrefissoDallaPrimaRiga) {
    ASSERT_EQ(prepara(), 0);
    auto esito = file.ricercaRecordSuFile(percorso("CLIZYMP"), QStringLiteral("12"));
    EXPECT_EQ(esito.rec, 0);
    EXPECT_FALSE(esito.errore);
    // 302 characters plus CR and LF fill the 304 bytes of the record.
    scrivi(7, "CLIZYMP", 1, QString(QStringLiteral("123   ")).leftJustified(302) + "\r\n");
    scrivi(7, "CLIZYMP", 2, QString(QStringLiteral("12    ")).leftJustified(302) + "\r\n");
    esito = file.ricercaRecordSuFile(percorso("CLIZYMP"), QStringLiteral("12"));
    // Record 1 starts with "12" as well, and the first match wins. Blanks count in the prefix, so
    // the longer "12    " below skips "123   " and finds record 2.
    EXPECT_EQ(esito.rec, 1);
    EXPECT_EQ(esito.proRec, 1);
    esito = file.ricercaRecordSuFile(percorso("CLIZYMP"), QStringLiteral("12    "));
    EXPECT_EQ(esito.rec, 2);
    esito = file.ricercaRecordSuFile(percorso("CLIZYMP"), QStringLiteral("9"));
    EXPECT_EQ(esito.rec, 0);
    // With no match, proRec tells how far the search went: both records.
    EXPECT_EQ(esito.proRec, 2);
    EXPECT_EQ(file.ricercaRecordSuFile(percorso("CLIZYMP"), QString()).rec, 1);
}

TEST_F(FileRecordExportTest, AccorciaRiportaIlFileAUnaLunghezzaDiPrima) {
    ASSERT_EQ(prepara(), 0);
    scrivi(6, "IVAMOV", 1, QStringLiteral("UNO"));
    const qint64 lunghezza = file.dimensione(percorso("IVAMOV"));
    scrivi(6, "IVAMOV", 2, QStringLiteral("DUE"));
    ASSERT_FALSE(file.accorcia(percorso("IVAMOV"), lunghezza));
    EXPECT_EQ(contenutoFileRecord(percorso("IVAMOV")).size(), 171);
    // After the cut to 171 bytes, record 2 starts at byte 171 again.
    scrivi(6, "IVAMOV", 2, QStringLiteral("TRE"));
    EXPECT_EQ(contenutoFileRecord(percorso("IVAMOV")).mid(171, 3), "TRE");

    // Cutting back never makes a file: a missing one stays missing, a shorter one (a record
    // whose write failed) is not filled up with zeros.
    ASSERT_TRUE(QFile::remove(percorso("MOVIM")));
    ASSERT_FALSE(file.accorcia(percorso("MOVIM"), 0));
    EXPECT_FALSE(QFileInfo::exists(percorso("MOVIM")));
    ASSERT_FALSE(file.accorcia(percorso("IVAMOV"), 3 * 171));
    EXPECT_EQ(contenutoFileRecord(percorso("IVAMOV")).size(), 2 * 171);
}

} // namespace
