/*
 * Writes logs into temporary folders and compares the bytes on disk with the lines given to
 * scrivi. The constructor creates the file and its outcome is read from aperto and
 * erroreCreazione; chiudi returns an error only if there is something further to report. The other
 * tests put a symbolic link or a missing folder in the way and check that the log stays closed.
 */
#include "platform/FileLog.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// A file that cannot be read gives a marker instead of empty bytes, so it is not mistaken for an
// empty file.
QByteArray contenuto(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return "<illeggibile>";
    return f.readAll();
}

void scrivi(const QString& file, const QByteArray& dati) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

} // namespace

// Read by people in the editor of this platform: UTF-8, whatever the code page of the files
// written for outside programs.
TEST(FileLog, ReplacesTheOldLogWithLinesInUtf8) {
    QTemporaryDir cartella;
    scrivi(cartella.filePath("Comuni.Log"), "log della corsa precedente, più lungo\r\n");
    {
        // The folder ends with a slash here and without one in the link test; percorso must have a
        // single separator either way.
        FileLog log(cartella.path() + "/", "Comuni.Log");
        ASSERT_TRUE(log.aperto());
        EXPECT_FALSE(log.erroreCreazione());
        EXPECT_EQ(log.percorso(), cartella.filePath("Comuni.Log"));
        log.scrivi("Il Comune di <Cantù> è stato scartato.");
        // An empty text still makes a line, which is the second \r\n in the expected bytes.
        log.scrivi("");
        EXPECT_FALSE(log.chiudi());
    }
    EXPECT_EQ(contenuto(cartella.filePath("Comuni.Log")),
              QByteArray("Il Comune di <Cant\xc3\xb9> \xc3\xa8 stato scartato.\r\n\r\n"));
}

// A run asks its questions with the log open: what it wrote is there to read meanwhile.
TEST(FileLog, ALineIsOnDiskBeforeTheLogCloses) {
    QTemporaryDir cartella;
    FileLog log(cartella.path() + "/", "Corsa.log");
    log.scrivi("Il DDT n.15 del 14/03/2015 è stato scartato.");
    // Reads through a second handle while log is still open, so the line must have left any buffer
    // of the writer.
    EXPECT_EQ(contenuto(cartella.filePath("Corsa.log")),
              QByteArray("Il DDT n.15 del 14/03/2015 \xc3\xa8 stato scartato.\r\n"));
    EXPECT_FALSE(log.chiudi());
}

TEST(FileLog, APlantedLinkIsNeverFollowed) {
    QTemporaryDir cartella;
    QTemporaryDir altrove;
    const QString vittima = altrove.filePath("dati.txt");
    scrivi(vittima, "dati di un altro");
    const QString assente = altrove.filePath("nuovo.txt");
    const struct {
        const char* caso;
        QString destinazione;
    } casi[] = {{"link to a file", vittima}, {"link to a missing name", assente}};
    for (const auto& caso : casi) {
        const QString nome = cartella.filePath("stati.Log");
        // Takes away the link of the previous round, as QFile::link fails on a name already in
        // use. Removing a link leaves its target alone.
        QFile::remove(nome);
        ASSERT_TRUE(QFile::link(caso.destinazione, nome)) << caso.caso;

        FileLog log(cartella.path(), "stati.Log");
        // Writing to a log that did not open must be harmless: callers need not test aperto before
        // each line.
        log.scrivi("La Nazione <001-FRANCIA>");
        EXPECT_FALSE(log.aperto()) << caso.caso;
        ASSERT_TRUE(log.erroreCreazione()) << caso.caso;
        // The link itself counts as an existing name, so the number is EEXIST even when its target
        // is missing.
        EXPECT_EQ(log.erroreCreazione()->numero, EEXIST) << caso.caso;
        EXPECT_EQ(log.erroreCreazione()->percorso, nome);
        EXPECT_FALSE(log.chiudi()) << caso.caso; // nothing written, nothing more to report
        EXPECT_TRUE(QFileInfo(nome).isSymLink()) << caso.caso;
    }
    // Checked after both rounds: the target keeps its bytes and the absent name was not made
    // through the link.
    EXPECT_EQ(contenuto(vittima), "dati di un altro");
    EXPECT_FALSE(QFile::exists(assente));
}

TEST(FileLog, ALogThatCannotBeCreatedIsReported) {
    QTemporaryDir cartella;
    // The folder "manca" is not created for the log; the failure names the path as missing, not
    // the file.
    FileLog log(cartella.filePath("manca"), "Comuni.Log");
    EXPECT_FALSE(log.aperto());
    ASSERT_TRUE(log.erroreCreazione());
    EXPECT_EQ(log.erroreCreazione()->tipo, ErroreFile::Tipo::PercorsoMancante);
    EXPECT_EQ(log.erroreCreazione()->numero, ENOENT);
}
