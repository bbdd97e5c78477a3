/*
 * Checks reading and writing of an ini file against its exact bytes on disk. A test either builds
 * the file through write or lays it down by hand, then reads values back or compares the raw
 * content. The bytes matter because lines that are not being changed, comments and blank lines
 * must survive a write.
 */
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// GoogleTest makes a new fixture for each test, so every test has its own folder and starts
// without the ini file.
class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Q_Lutem.ini")); }
};

TEST_F(IniFileTest, MissingFileGivesDefaultAndFirstWriteCreatesIt) {
    const IniFile ini(path());
    EXPECT_EQ(ini.read("AMBIENTE", "Nome_Server", "def"), "def");
    // Reading a missing file must not create it; only write does.
    EXPECT_FALSE(QFile::exists(path()));
    ASSERT_TRUE(ini.write("AMBIENTE", "Nome_Server", "SRV01"));
    EXPECT_EQ(bytesOf(path()), QByteArray("[AMBIENTE]\r\nNome_Server=SRV01\r\n"));
}

TEST_F(IniFileTest, NamesAreCaseInsensitiveAndLinesReplacedInPlace) {
    const IniFile ini(path());
    ini.write("AMBIENTE", "Nome_Server", "A");
    ini.write("AMBIENTE", "Tipo_Connessione", "1");
    ini.write("STAMPANTE", "Printer", "P1");
    // Replaces the first line in its place, ahead of Tipo_Connessione. The key takes the spelling
    // of the latest write, NOME_SERVER, while the section header keeps its first one.
    ini.write("ambiente", "NOME_SERVER", "B");
    EXPECT_EQ(ini.read("Ambiente", "nome_server", ""), "B");
    EXPECT_EQ(bytesOf(path()), QByteArray("[AMBIENTE]\r\nNOME_SERVER=B\r\nTipo_Connessione=1\r\n"
                                          "[STAMPANTE]\r\nPrinter=P1\r\n"));
}

TEST_F(IniFileTest, NewKeyGoesAtTheEndOfItsSectionBeforeBlankLines) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; comment\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    f.close();
    // The key z belongs after x=1 and before the blank line, so the gap that separates section B
    // stays where it was.
    IniFile(path()).write("a", "z", "3");
    EXPECT_EQ(bytesOf(path()), QByteArray("; comment\r\n[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"));
}

TEST_F(IniFileTest, ValuesAreCutAt2047Characters) {
    const IniFile ini(path());
    // Longer than the limit: of 3000 characters the read returns the first 2047. The test does not
    // say how many are stored in the file.
    const QString lungo(3000, u'x');
    ini.write("AMBIENTE", "Lungo", lungo);
    EXPECT_EQ(ini.read("AMBIENTE", "Lungo", ""), lungo.left(2047));
}

TEST_F(IniFileTest, BlanksAndEnclosingQuotesAreRemovedOnRead) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Lines may end with \n alone. A loses its outer blanks and keeps the inner ones, B loses its
    // pair of quotes, and C keeps its quote because no closing one matches it.
    f.write("[AMBIENTE]\nA =  valore con spazi  \nB=\"tra virgolette\"\nC=\"solo inizio\n");
    f.close();
    const IniFile ini(path());
    EXPECT_EQ(ini.read("AMBIENTE", "A", ""), "valore con spazi");
    EXPECT_EQ(ini.read("AMBIENTE", "B", ""), "tra virgolette");
    EXPECT_EQ(ini.read("AMBIENTE", "C", ""), "\"solo inizio");
}

TEST_F(IniFileTest, FileIsWindows1252OnDisk) {
    const IniFile ini(path());
    ini.write("AMBIENTE", "Cartella", QString::fromUtf8("C:\\Società €"));
    // In Windows-1252 à is the byte E0 and € is 80; UTF-8 would need two and three bytes for them.
    EXPECT_TRUE(bytesOf(path()).contains(QByteArray("Societ\xE0 \x80")));
    EXPECT_EQ(ini.read("AMBIENTE", "Cartella", ""), QString::fromUtf8("C:\\Società €"));
}

} // namespace
