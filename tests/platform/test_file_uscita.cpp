/*
 * Opens output files in three modes and checks what happens to existing content, to links and to
 * missing folders. A FileUscita carries either an open file or an error, and the tests look at
 * errore before they use file. The table kModi drives both the test on plain files and the one on
 * links. apriFileUscitaNuovo is tested last: it picks an unused name from a pattern and returns it
 * with the opened file.
 */
#include "platform/FileUscita.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

QByteArray contenutoUscita(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return "<illeggibile>";
    return f.readAll();
}

void scriviUscita(const QString& file, const QByteArray& dati) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

struct CasoModo {
    const char* caso;
    ModoUscita modo;
    QByteArray dopo; // the file's content after "nuovo" is written over "vecchio"
    // 0 means that the mode accepts a file already there; any other value is the number with which
    // it is refused.
    int erroreSeEsiste;
};

// Starting from "vecchio", emptying leaves "nuovo", appending leaves "vecchionuovo", and the mode
// for new files only refuses and leaves "vecchio". A new mode needs a row here to be covered by
// both tests.
const CasoModo kModi[] = {
    {"empties", ModoUscita::Svuota, "nuovo", 0},
    {"appends", ModoUscita::Aggiungi, "vecchionuovo", 0},
    {"only new", ModoUscita::Nuovo, "vecchio", EEXIST},
};

TEST(FileUscita, EachModeOnAPlainFile) {
    for (const CasoModo& c : kModi) {
        QTemporaryDir cartella;
        const QString nome = cartella.filePath("OPERREGI.txt");
        scriviUscita(nome, "vecchio");
        FileUscita uscita = apriFileUscita(nome, c.modo);
        if (c.erroreSeEsiste != 0) {
            ASSERT_TRUE(uscita.errore) << c.caso;
            EXPECT_EQ(uscita.errore->numero, c.erroreSeEsiste) << c.caso;
            // On failure there is no file object, so a caller must look at errore before it
            // touches file.
            EXPECT_FALSE(uscita.file) << c.caso;
        } else {
            ASSERT_FALSE(uscita.errore) << c.caso;
            EXPECT_EQ(uscita.file->write("nuovo"), 5) << c.caso;
            uscita.file->close();
        }
        // Holds for both branches: after a refusal the old content must still be whole.
        EXPECT_EQ(contenutoUscita(nome), c.dopo) << c.caso;

        // A missing name is created by every mode.
        const QString assente = cartella.filePath("ANAGFCTO.txt");
        // The third argument asks for unbuffered writing. creato stays open during the read below,
        // so a buffered line would not be seen yet.
        FileUscita creato = apriFileUscita(assente, c.modo, true);
        ASSERT_FALSE(creato.errore) << c.caso;
        EXPECT_EQ(creato.file->write("riga\r\n"), 6) << c.caso;
        // Unbuffered: the line is in the file before the writer closes.
        EXPECT_EQ(contenutoUscita(assente), "riga\r\n") << c.caso;
    }
}

// Whatever the mode, a link planted under the name is refused: the file it points to keeps its
// bytes, a missing name it points to is not made, and the link stays as it was.
TEST(FileUscita, APlantedLinkIsRefusedAndNothingIsWrittenThroughIt) {
    for (const CasoModo& c : kModi) {
        for (const bool destinazioneEsiste : {true, false}) {
            SCOPED_TRACE(std::string(c.caso) +
                         (destinazioneEsiste ? ", link to a file" : ", link to a missing name"));
            QTemporaryDir condivisa;
            QTemporaryDir altrove;
            const QString vittima = altrove.filePath("dati.txt");
            // Without this step the target does not exist and the link dangles; QFile::link
            // succeeds all the same.
            if (destinazioneEsiste)
                scriviUscita(vittima, "dati di un altro");
            const QString nome = condivisa.filePath("DAA.txt");
            ASSERT_TRUE(QFile::link(vittima, nome));

            const FileUscita uscita = apriFileUscita(nome, c.modo);
            ASSERT_TRUE(uscita.errore);
            EXPECT_FALSE(uscita.file);
            // Exclusive creation sees the link as a name already taken and gives EEXIST; the other
            // two modes fail with ELOOP, the number for a link that an open may not follow.
            EXPECT_EQ(uscita.errore->numero, c.modo == ModoUscita::Nuovo ? EEXIST : ELOOP);
            EXPECT_EQ(uscita.errore->percorso, nome);
            EXPECT_TRUE(QFileInfo(nome).isSymLink());
            if (destinazioneEsiste)
                EXPECT_EQ(contenutoUscita(vittima), "dati di un altro");
            else
                EXPECT_FALSE(QFileInfo::exists(vittima));
        }
    }
}

TEST(FileUscita, AMissingFolderIsAMissingPath) {
    QTemporaryDir cartella;
    const FileUscita uscita = apriFileUscita(cartella.filePath("manca/f.txt"), ModoUscita::Svuota);
    ASSERT_TRUE(uscita.errore);
    EXPECT_EQ(uscita.errore->tipo, ErroreFile::Tipo::PercorsoMancante);
    EXPECT_EQ(uscita.errore->numero, ENOENT);
}

// A passing name: each call makes a file of its own under the pattern, with the permissions a
// file opened by apriFileUscita gets; a missing folder fails at once.
TEST(FileUscita, ANewPassingNameIsAFileOfItsOwnWithTheOutputsPermissions) {
    QTemporaryDir cartella;
    const FileUscita semplice =
        apriFileUscita(cartella.filePath("semplice.txt"), ModoUscita::Nuovo);
    ASSERT_FALSE(semplice.errore);
    // The permissions of a new file depend on the umask of the process, so the expected value is
    // read from a real file and not written as a constant.
    const QFile::Permissions attese = QFileInfo(cartella.filePath("semplice.txt")).permissions();

    const QString modello = cartella.filePath(".report-XXXXXX.xlsx");
    // Both files come from one pattern while the first still exists, which forces a second name.
    FileUscitaNuovo primo = apriFileUscitaNuovo(modello);
    FileUscitaNuovo secondo = apriFileUscitaNuovo(modello);
    ASSERT_FALSE(primo.uscita.errore);
    ASSERT_FALSE(secondo.uscita.errore);
    EXPECT_NE(primo.nome, secondo.nome);
    for (const FileUscitaNuovo* n : {&primo, &secondo}) {
        const QString nome = QFileInfo(n->nome).fileName();
        // The six X are replaced and the rest is kept: 8 characters of ".report-", 6 chosen ones
        // and 5 of ".xlsx" make 19.
        EXPECT_TRUE(nome.startsWith(".report-") && nome.endsWith(".xlsx") && nome.size() == 19)
            << nome.toStdString();
        EXPECT_NE(nome, ".report-XXXXXX.xlsx");
        EXPECT_EQ(QFileInfo(n->nome).permissions(), attese) << nome.toStdString();
    }
    ASSERT_EQ(primo.uscita.file->write("dati"), 4);
    // Destroying the file object closes it and flushes the four bytes, so the next read finds
    // them.
    primo.uscita.file.reset();
    EXPECT_EQ(contenutoUscita(primo.nome), "dati");

    const FileUscitaNuovo manca = apriFileUscitaNuovo(cartella.filePath("manca/x-XXXXXX.txt"));
    ASSERT_TRUE(manca.uscita.errore);
    EXPECT_EQ(manca.uscita.errore->numero, ENOENT);
    // No name is returned on failure, so a caller cannot go on to use or delete a file that was
    // never made.
    EXPECT_TRUE(manca.nome.isEmpty());
}

} // namespace
