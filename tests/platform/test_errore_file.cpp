/*
 * Checks how a failed file operation becomes an ErroreFile with a class, the system's number, a
 * description and the path. A table of numbers goes through daNumero first; then real failures of
 * QFile and QSaveFile go through daFile and must give the same classes. The remaining tests cover
 * refusals that come from Qt and not from the system, and seManca, which reports a missing path
 * without an attempt to open it.
 */
#include "platform/ErroreFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

using Tipo = ErroreFile::Tipo;

// The wording depends on the system and its locale, so expected texts are taken from strerror at
// run time and not written out.
QString testoDiSistema(int numero) {
    return QString::fromLocal8Bit(std::strerror(numero));
}

} // namespace

TEST(ErroreFile, SystemNumbersFallIntoTheirClasses) {
    QTemporaryDir cartella;
    const QString inCartella = cartella.filePath("registro.txt");
    // The folder "manca" does not exist. ENOENT is the same number for a missing file and a
    // missing folder, so the class has to come from the path: inCartella gives NonTrovato, this
    // one PercorsoMancante.
    const QString senzaCartella = cartella.filePath("manca/registro.txt");
    // Several numbers share a class: EACCES, EPERM and EROFS all count as write protection. EIO
    // and EISDIR have no class of their own and give Altro.
    const struct {
        int numero;
        QString percorso;
        Tipo tipo;
    } casi[] = {
        {ENOENT, inCartella, Tipo::NonTrovato},
        {ENOENT, senzaCartella, Tipo::PercorsoMancante},
        {ENOTDIR, inCartella, Tipo::PercorsoMancante},
        {EACCES, inCartella, Tipo::ProtettoScrittura},
        {EPERM, inCartella, Tipo::ProtettoScrittura},
        {EROFS, inCartella, Tipo::ProtettoScrittura},
        {ENOSPC, inCartella, Tipo::DiscoPieno},
        {EDQUOT, inCartella, Tipo::DiscoPieno},
        {ENOMEDIUM, inCartella, Tipo::NonPronto},
        {ENXIO, inCartella, Tipo::NonPronto},
        {ENAMETOOLONG, inCartella, Tipo::NomeNonValido},
        {EILSEQ, inCartella, Tipo::NomeNonValido},
        {EIO, inCartella, Tipo::Altro},
        {EISDIR, inCartella, Tipo::Altro},
    };
    for (const auto& caso : casi) {
        const ErroreFile errore = ErroreFile::daNumero(caso.numero, caso.percorso);
        EXPECT_EQ(errore.tipo, caso.tipo) << caso.numero << " " << caso.percorso.toStdString();
        // Number and path come through unchanged even where the class merges several numbers, so
        // the exact cause is still known.
        EXPECT_EQ(errore.numero, caso.numero);
        EXPECT_EQ(errore.descrizione, testoDiSistema(caso.numero));
        EXPECT_EQ(errore.percorso, caso.percorso);
    }
}

TEST(ErroreFile, FailedQFileCallsGiveTheSystemsNumberAndText) {
    QTemporaryDir cartella;
    // An ordinary file, used below as if it were a folder: opening "file.txt/nuovo.txt" then fails
    // with ENOTDIR.
    QFile comeCartella(cartella.filePath("file.txt"));
    ASSERT_TRUE(comeCartella.open(QIODevice::WriteOnly));
    comeCartella.close();

    const struct {
        // Names the row in the failure messages.
        const char* caso;
        QString percorso;
        QIODevice::OpenMode modo;
        int numero;
        Tipo tipo;
    } casi[] = {
        {"read a missing file", cartella.filePath("manca.txt"), QIODevice::ReadOnly, ENOENT,
         Tipo::NonTrovato},
        {"create in a missing folder", cartella.filePath("manca/nuovo.txt"), QIODevice::WriteOnly,
         ENOENT, Tipo::PercorsoMancante},
        {"create below a file", cartella.filePath("file.txt/nuovo.txt"), QIODevice::WriteOnly,
         ENOTDIR, Tipo::PercorsoMancante},
    };
    for (const auto& caso : casi) {
        QFile file(caso.percorso);
        ASSERT_FALSE(file.open(caso.modo)) << caso.caso;
        // daFile gets the path as an argument beside the file, and this is the path that riporto
        // shows.
        const ErroreFile errore = ErroreFile::daFile(file, caso.percorso);
        EXPECT_EQ(errore.tipo, caso.tipo) << caso.caso;
        EXPECT_EQ(errore.numero, caso.numero) << caso.caso;
        EXPECT_EQ(errore.descrizione, testoDiSistema(caso.numero)) << caso.caso;
        // The report is the system's text followed by the path in angle brackets, such as "No such
        // file or directory </tmp/x/manca.txt>" in an English locale.
        EXPECT_EQ(errore.riporto(), testoDiSistema(caso.numero) + " <" +
                                        QDir::toNativeSeparators(caso.percorso) + ">");
    }
}

// Qt refuses a folder before the system is asked; the system's own refusal is EISDIR.
TEST(ErroreFile, AFolderOpenedAsAFileIsEISDIR) {
    QTemporaryDir cartella;
    QFile lettura(cartella.path());
    ASSERT_FALSE(lettura.open(QIODevice::ReadOnly));
    const ErroreFile daLettura = ErroreFile::daFile(lettura, cartella.path());
    // QSaveFile writes through another class than QFile, so the folder is tried with both; daFile
    // accepts either.
    QSaveFile scrittura(cartella.path());
    ASSERT_FALSE(scrittura.open(QIODevice::WriteOnly));
    const ErroreFile daScrittura = ErroreFile::daFile(scrittura, cartella.path());
    for (const ErroreFile& errore : {daLettura, daScrittura}) {
        EXPECT_EQ(errore.numero, EISDIR);
        EXPECT_EQ(errore.descrizione, testoDiSistema(EISDIR));
        EXPECT_EQ(errore.tipo, Tipo::Altro);
    }
}

TEST(ErroreFile, FullDiskOnWriting) {
    // On Linux this device opens normally and answers writes with ENOSPC, which gives a full disk
    // without filling one.
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    QFile file("/dev/full");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes only reach QFile's buffer here, so the failure does not show until flush hands
    // them to the system.
    file.write("riga\r\n");
    ASSERT_FALSE(file.flush());
    const ErroreFile errore = ErroreFile::daFile(file, "/dev/full");
    EXPECT_EQ(errore.tipo, Tipo::DiscoPieno);
    EXPECT_EQ(errore.numero, ENOSPC);
    EXPECT_EQ(errore.descrizione, testoDiSistema(ENOSPC));
}

TEST(ErroreFile, AStaleSystemNumberIsNotTakenForQtsOwnError) {
    QFile chiuso;
    EXPECT_EQ(chiuso.write("x"), -1); // Qt's own refusal: the file is not open
    // Plants a number left over from some other operation. If it were believed, the result would
    // be DiscoPieno; Altro with Qt's own text shows that it was ignored.
    errno = ENOSPC;
    const ErroreFile errore = ErroreFile::daFile(chiuso, "registro.txt");
    EXPECT_EQ(errore.tipo, Tipo::Altro);
    EXPECT_EQ(errore.descrizione, chiuso.errorString());
}

// The existence test asks the system only: nothing is created.
TEST(ErroreFile, PresenceIsTestedWithoutCreatingAnything) {
    QTemporaryDir cartella;
    // An empty result means that the path exists; a folder counts as well as a file.
    EXPECT_FALSE(ErroreFile::seManca(cartella.path()));
    const auto file = ErroreFile::seManca(cartella.filePath("DATBOL01"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->tipo, Tipo::NonTrovato);
    // Here the folder AZ01 is missing, not just the last name, and the class changes from
    // NonTrovato to PercorsoMancante.
    const auto percorso = ErroreFile::seManca(cartella.filePath("AZ01/DATBOL01"));
    ASSERT_TRUE(percorso);
    EXPECT_EQ(percorso->tipo, Tipo::PercorsoMancante);
    EXPECT_TRUE(QDir(cartella.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}
