/*
 * Checks how the Interchange files are prepared and how the final file is put together, on real
 * files in a temporary folder with scripted answers in place of the dialogs.
 * Verifica_Esistenza_Path_Archivi comes first, because it creates the folders and sets in stato
 * the names used afterwards; it returns 0 to go on and 1 to stop. Records then go to the temporary
 * file, and Scrive_File_Interschange writes the header and the A record and appends them, taking
 * the counts from stato.
 */
#include "ContenutoFileDiProva.h"
#include "InterchangeDiProva.h"
#include "excise/telematic/FileInterchange.h"
#include "support/ScriptedDialoghi.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A failed ASSERT leaves only this helper, not the test that called it. The file is closed, and so
// flushed, when f goes out of scope.
void scriviFile(const QString& percorso, const QByteArray& contenuto) {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
}

// A folder nobody may write into, root included, for as long as it lives.
class CartellaProtetta {
public:
    explicit CartellaProtetta(QString cartella) : cartella_(std::move(cartella)) { imposta(true); }
    // Lifts the protection even when an ASSERT leaves the test early; otherwise the temporary
    // folder could not be deleted. After togli() it simply runs a second time.
    ~CartellaProtetta() { imposta(false); }
    void togli() { imposta(false); }

private:
    void imposta(bool protetta) {
        // The immutable flag stops root as well, which permissions do not, but setting it needs
        // privileges and a file system that supports it. When chattr fails or cannot be started
        // the result is not 0, and removing the owner's write permission takes its place.
        if (QProcess::execute(QStringLiteral("chattr"), {protetta ? "+i" : "-i", cartella_}) != 0)
            QFile::setPermissions(cartella_,
                                  protetta ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                           : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
    }
    QString cartella_;
};

class FileInterchangeTest : public testing::Test {
protected:
    QTemporaryDir radice;
    ScriptedDialoghi dialoghi;
    StatoRegistroAccise stato = statoInterchangeDiProva();

    QString alcoav() const { return radice.filePath(QStringLiteral("ALCOAV")); }
    // The file name is fixed, so the tests vary only the type and the folder, which may come with
    // or without a final slash.
    int verifica(int tp, const QString& cartella) {
        return Verifica_Esistenza_Path_Archivi(tp, QStringLiteral("WXYZ1215.C01"),
                                               parametriInterchangeDiProva(cartella), stato,
                                               dialoghi, kTitoloInterchange);
    }
};

// Only two of the W-DAA files exist beforehand. The missing one must neither stop the deletion nor
// raise a message, and a file with another name in the same folder stays.
TEST_F(FileInterchangeTest, TipoUnoCancellaIFileWdaaAncheSeNeMancaUno) {
    ASSERT_TRUE(QDir().mkpath(alcoav()));
    scriviFile(alcoav() + "/Anagrafe.txt", "vecchia");
    scriviFile(alcoav() + "/DAA.txt", "vecchia");
    scriviFile(alcoav() + "/Altro.txt", "resta");
    EXPECT_EQ(verifica(1, radice.path() + u'/'), 0);
    EXPECT_FALSE(QFile::exists(alcoav() + "/Anagrafe.txt"));
    EXPECT_FALSE(QFile::exists(alcoav() + "/DAA.txt"));
    EXPECT_EQ(leggiFile(alcoav() + "/Altro.txt"), QByteArray("resta"));
    EXPECT_EQ(stato.Nome_File_Export[3], alcoav() + "/DAA.txt");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(FileInterchangeTest, CartellaConBarreRovesciateCreaCartelleEFileVuoto) {
    // None of these folders exists yet: the backslashes must be read as separators and the whole
    // path created, down to TMP.
    const QString cartella = radice.path() + QStringLiteral("\\Export\\");
    EXPECT_EQ(verifica(0, cartella), 0);
    const QString file = radice.path() + "/Export/ALCOAV/WXYZ1215.C01";
    EXPECT_EQ(stato.Nome_File_Export[0], file);
    // Needed beside the size check, since QFileInfo also gives size 0 for a file that does not
    // exist.
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(QFileInfo(file).size(), 0);
    EXPECT_TRUE(QFileInfo(radice.path() + "/Export/ALCOAV/TMP").isDir());
    EXPECT_EQ(stato.Nome_File_Tmp, radice.path() + "/Export/ALCOAV/TMP/WXYZ1215.C01.log");
}

TEST_F(FileInterchangeTest, FileEsistenteSovrascrittoSoloDopoIlSi) {
    ASSERT_TRUE(QDir().mkpath(alcoav() + "/TMP"));
    const QString file = alcoav() + "/WXYZ1215.C01";
    const QString temporaneo = alcoav() + "/TMP/WXYZ1215.C01.log";
    scriviFile(file, "inviato");
    scriviFile(temporaneo, "record");
    // With a no, the call returns 1 and both files keep their content; the temporary one must not
    // be cleared before the answer.
    dialoghi.rispondi(false);
    EXPECT_EQ(verifica(0, radice.path()), 1);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              QStringLiteral("Il file <") + file +
                  QStringLiteral("> già esiste.\r\nVuoi Sovrascriverlo ?"));
    EXPECT_EQ(dialoghi.voci()[0].titolo, QStringLiteral("Generazione file Interchange"));
    EXPECT_EQ(leggiFile(file), QByteArray("inviato"));
    EXPECT_EQ(leggiFile(temporaneo), QByteArray("record"));

    // With a yes, the old file is left empty, ready for the new run, and the old temporary records
    // are deleted so they cannot end up in the new file.
    dialoghi.rispondi(true);
    EXPECT_EQ(verifica(0, radice.path()), 0);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(QFileInfo(file).size(), 0);
    EXPECT_FALSE(QFile::exists(temporaneo));
}

TEST_F(FileInterchangeTest, CartellaDentroUnFileFermaConUnSoloMessaggio) {
    // A regular file stands where a folder is needed, so nothing can be created below it. The
    // failure must be reported once and not again for each folder level.
    scriviFile(radice.filePath("piano"), "testo");
    EXPECT_EQ(verifica(0, radice.filePath("piano") + "/Export/"), 1);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              QStringLiteral("Il percorso indicato in parametri <PATH FILE> non è corretto o non "
                             "esiste. Impossibile continuare."));
    EXPECT_EQ(dialoghi.voci()[0].titolo, kTitoloInterchange);
    EXPECT_EQ(dialoghi.nonPreviste(), 0);
}

TEST_F(FileInterchangeTest, CartellaProtettaChiedeRiprovaOAnnulla) {
    // Both folders exist in advance, so what fails is creating the file and not the folders.
    ASSERT_TRUE(QDir().mkpath(alcoav() + "/TMP"));
    {
        CartellaProtetta protetta(alcoav());
        dialoghi.rispondiRiprova(false);
        EXPECT_EQ(verifica(0, radice.path()), 1);
        ASSERT_EQ(dialoghi.voci().size(), 1);
        EXPECT_EQ(dialoghi.voci()[0].testo,
                  QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione"));
        EXPECT_EQ(dialoghi.voci()[0].pulsanti, ScriptedDialoghi::Pulsanti::RiprovaAnnulla);
        EXPECT_FALSE(QFile::exists(alcoav() + "/WXYZ1215.C01"));

        // Empties the list so that the count below covers the second call alone.
        dialoghi.svuota();
        // The protection is lifted while the message is showing, before the retry; the new attempt
        // then succeeds, which is why a single message is expected.
        dialoghi.allaVoce([&] { protetta.togli(); });
        dialoghi.rispondiRiprova(true);
        EXPECT_EQ(verifica(0, radice.path()), 0);
        EXPECT_EQ(dialoghi.voci().size(), 1);
        EXPECT_TRUE(QFile::exists(alcoav() + "/WXYZ1215.C01"));
    }
}

TEST_F(FileInterchangeTest, FileFinaleTestaRecordAERecordTemporaneiConCrLf) {
    const ParametriAccise parametri = parametriInterchangeDiProva(radice.path());
    ASSERT_EQ(verifica(0, radice.path()), 0);
    FileTelematico temporaneo(stato.Nome_File_Tmp);
    // The è must reach the file as the single byte E8, its code in Cp1252, and not as the two
    // bytes of UTF-8.
    Scrivi_Record_Tmp(temporaneo, QStringLiteral("primo\tè"), dialoghi);
    Scrivi_Record_Tmp(temporaneo, QStringLiteral("secondo\t"), dialoghi);
    stato.N_Rec_C = 1;
    stato.N_Rec_F = 1;
    // temporaneo is still open here, so its records must already be readable in the file.
    Scrive_File_Interschange(parametri, stato, QStringLiteral("WXYZ1215.C01"), "010", dialoghi);
    // One C and one F, as set in stato, give 3 in the A record, which counts itself, and 00004 in
    // the header, which adds its own.
    const QByteArray atteso =
        QByteArray("WXYZ            WXYZ1215.C01            057000    01234567890     010 00004"
                   "\r\nALCOAVIT00FIA00123Z00000000A01234567890\t1\t0\t0\t1\t0\t0\t3\t\r\n"
                   "primo\t\xe8\r\nsecondo\t\r\n");
    EXPECT_EQ(leggiFile(stato.Nome_File_Export[0]), atteso);
    EXPECT_TRUE(QFile::exists(stato.Nome_File_Tmp));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// Records of several megabytes follow the head whole and in order.
TEST_F(FileInterchangeTest, FileFinaleConMoltiRecordTemporanei) {
    const ParametriAccise parametri = parametriInterchangeDiProva(radice.path());
    ASSERT_EQ(verifica(0, radice.path()), 0);
    FileTelematico temporaneo(stato.Nome_File_Tmp);
    // Writing in blocks can hold records back in memory, hence the chiudi() before the final file
    // is built; it returns something false when all went well.
    temporaneo.scriviABlocchi();
    QByteArray record;
    for (int i = 0; i < 60000; ++i) {
        // Each record is C, 40 digits, a tab and CR LF, 44 bytes; 60000 of them make 2,640,000,
        // above the 2,097,152 required below.
        const QString riga = QStringLiteral("C%1\t").arg(i, 40, 10, QLatin1Char('0'));
        Scrivi_Record_Tmp(temporaneo, riga, dialoghi);
        record += riga.toLatin1() + "\r\n";
    }
    ASSERT_FALSE(temporaneo.chiudi());
    ASSERT_GT(record.size(), 2 << 20);
    stato.N_Rec_C = 60000;
    Scrive_File_Interschange(parametri, stato, QStringLiteral("WXYZ1215.C01"), "010", dialoghi);
    const QByteArray scritto = leggiFile(stato.Nome_File_Export[0]);
    // The 60000 records plus the header and the A record.
    ASSERT_EQ(scritto.count("\r\n"), 60002);
    EXPECT_TRUE(scritto.endsWith(record));
    // The first record starts with C000, a sequence the head does not contain, so its position is
    // the length of the head. If it equals the size left over, nothing lies between head and
    // records.
    EXPECT_EQ(scritto.size() - record.size(), scritto.indexOf("C000"));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

} // namespace
