/*
 * Checks that leggi returns a whole file in one call, as either its exact bytes or an error with
 * empty content. The failures are real ones: missing names, a folder, and a file that opens but
 * cannot be read.
 */
#include "platform/FileIntero.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(FileIntero, ReadsEveryByteAsItIs) {
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("righe.txt");
    // The length is given explicitly and must follow the text: 5+2 for "prima\r\n", 7+1 for
    // "seconda\r", 5+1+1 for "terza\x80\n", 22 in all. The mixed line ends and the byte 0x80 would
    // change under any translation of text.
    const QByteArray scritto("prima\r\nseconda\rterza\x80\n", 22);
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(scritto);
    // Closing flushes the buffer; leggi opens the path on its own and would otherwise miss the
    // bytes.
    file.close();
    const FileIntero letto = FileIntero::leggi(percorso);
    EXPECT_FALSE(letto.errore);
    EXPECT_EQ(letto.contenuto, scritto);
}

TEST(FileIntero, TellsWhyAFileCannotBeOpened) {
    QTemporaryDir cartella;
    const struct {
        QString percorso;
        ErroreFile::Tipo tipo;
        int numero;
    } casi[] = {
        {cartella.filePath("manca.txt"), ErroreFile::Tipo::NonTrovato, ENOENT},
        {cartella.filePath("manca/file.txt"), ErroreFile::Tipo::PercorsoMancante, ENOENT},
        {cartella.path(), ErroreFile::Tipo::Altro, EISDIR},
    };
    for (const auto& c : casi) {
        const FileIntero letto = FileIntero::leggi(c.percorso);
        // Must be an ASSERT, as the next lines dereference errore.
        ASSERT_TRUE(letto.errore) << c.percorso.toStdString();
        EXPECT_EQ(letto.errore->tipo, c.tipo) << c.percorso.toStdString();
        EXPECT_EQ(letto.errore->numero, c.numero) << c.percorso.toStdString();
        EXPECT_EQ(letto.errore->percorso, c.percorso);
        EXPECT_TRUE(letto.contenuto.isEmpty());
    }
}

// A file that opens but fails while it is read gives its failure and no partial content.
TEST(FileIntero, AFailedReadIsAnError) {
    // On Linux this file can be opened, but a read from its start fails because address 0 is not
    // mapped in the process.
    const QString percorso = QStringLiteral("/proc/self/mem");
    QFile prova(percorso);
    // Only tests whether the file opens here; without that, leggi would fail on opening and the
    // read error would go untested.
    if (!prova.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "/proc/self/mem cannot be opened here";
    prova.close();
    const FileIntero letto = FileIntero::leggi(percorso);
    ASSERT_TRUE(letto.errore);
    EXPECT_NE(letto.errore->numero, 0);
    EXPECT_EQ(letto.errore->percorso, percorso);
    EXPECT_TRUE(letto.contenuto.isEmpty());
}

} // namespace
