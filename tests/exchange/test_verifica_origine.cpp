/*
 * Checks how a list of origin steps is verified before an import: a step can refuse on a
 * condition, or look at a folder or a file. The first two cases of use are kept apart by the
 * probe: a scripted one replaces the disk and records or fails the looks, while without it the
 * real disk is examined. Messages and the answers to Retry or Cancel go through scripted dialogs,
 * which the tests read back.
 */
#include "support/ScriptedDialoghi.h"

#include "exchange/VerificaOrigine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The error a scripted probe returns for a device that isn't ready, carrying the path it was asked
// about.
ErroreFile nonPronto(const QString& percorso) {
    return ErroreFile{ErroreFile::Tipo::NonPronto, 123, QStringLiteral("non pronto"), percorso};
}

// The steps run in order up to the first that refuses, whose message alone is told; the paths
// of the steps after it are never looked at. A folder is looked at in the system's form.
TEST(VerificaOrigine, TheFirstStepThatRefusesIsToldAndTheRestAreNotLookedAt) {
    QTemporaryDir cartella;
    QStringList guardati;
    // Finds nothing wrong with a path and notes it, so the list shows which steps were reached and
    // in what form their paths arrived.
    const SondaPercorso sonda = [&guardati](const QString& p) -> std::optional<ErroreFile> {
        guardati << p;
        return std::nullopt;
    };
    struct Caso {
        QList<PassoOrigine> passi;
        bool esito;
        QStringList testi;
        QStringList guardati;
    };
    // Not created on disk. The third case still accepts it, because the probe's answer stands in
    // for the disk.
    const QString file = cartella.filePath("A.TXT");
    // In the second case the refusal with a false condition lets the check go on, the folder is
    // looked at without its trailing backslash, and the true refusal stops before the file is
    // reached.
    const QList<Caso> casi{
        {{PassoOrigine::rifiuto(true, "primo"), PassoOrigine::file(file, "manca")},
         false,
         {"primo"},
         {}},
        {{PassoOrigine::rifiuto(false, "primo"),
          PassoOrigine::cartella(cartella.path() + "\\", "c"),
          PassoOrigine::rifiuto(true, "secondo"), PassoOrigine::file(file, "manca")},
         false,
         {"secondo"},
         {cartella.path()}},
        {{PassoOrigine::file(file, "manca"), PassoOrigine::rifiuto(false, "mai")},
         true,
         {},
         {file}},
    };
    for (const Caso& caso : casi) {
        ScriptedDialoghi dialoghi;
        // The probe shares this list across the cases, so it must be emptied before each.
        guardati.clear();
        EXPECT_EQ(verificaOrigine(caso.passi, dialoghi, "Titolo", sonda), caso.esito);
        EXPECT_EQ(dialoghi.testi(), caso.testi);
        EXPECT_EQ(guardati, caso.guardati);
        for (const auto& voce : dialoghi.voci()) {
            EXPECT_EQ(voce.titolo, "Titolo");
            EXPECT_EQ(voce.icona, Dialoghi::Icona::Informazione);
        }
    }
}

// On the disk a missing file and a folder standing where the file should be are told alike,
// and nothing is created.
TEST(VerificaOrigine, OnTheDiskAFolderInPlaceOfTheFileIsAMissingFile) {
    QTemporaryDir cartella;
    ASSERT_TRUE(QDir(cartella.path()).mkdir("DATBOL"));
    const QString manca = cartella.filePath("MOVBOL");
    for (const QString& percorso : {cartella.filePath("DATBOL"), manca}) {
        ScriptedDialoghi dialoghi;
        EXPECT_FALSE(verificaOrigine({PassoOrigine::cartella(cartella.path(), "cartella"),
                                      PassoOrigine::file(percorso, fileOrigineMancante(percorso))},
                                     dialoghi, "T"));
        EXPECT_EQ(dialoghi.testi(),
                  QStringList{"Il file " + percorso + "Non Esiste. Impossibile Proseguire"});
    }
    EXPECT_FALSE(QFile::exists(manca));
    // An empty file is enough: the check concerns presence, not content.
    QFile presente(cartella.filePath("PRESENTE"));
    ASSERT_TRUE(presente.open(QIODevice::WriteOnly));
    presente.close();
    ScriptedDialoghi dialoghi;
    EXPECT_TRUE(verificaOrigine({PassoOrigine::file(presente.fileName(), "manca")}, dialoghi, "T"));
    EXPECT_TRUE(dialoghi.voci().isEmpty());

    // The message repeats the path as given, trailing slash included.
    const QString assente = cartella.filePath("assente") + "/";
    EXPECT_FALSE(verificaOrigine(
        {PassoOrigine::cartella(assente, cartellaOrigineMancante(assente))}, dialoghi, "T"));
    EXPECT_EQ(dialoghi.testi(), QStringList{"Il percorso indicato <" + assente +
                                            "> non è corretto o non esiste. Impossibile "
                                            "continuare."});
    EXPECT_FALSE(QDir(cartella.filePath("assente")).exists());
}

// A device not ready asks Retry or Cancel at the step it meets: Retry looks again, Cancel stops
// without the missing message.
TEST(VerificaOrigine, ADeviceNotReadyIsAskedAgainUntilCancelled) {
    int prove = 0;
    const SondaPercorso sonda = [&prove](const QString& p) -> std::optional<ErroreFile> {
        // Looks 1 and 2 fail and the third succeeds, which gives three looks and two questions.
        if (prove++ < 2)
            return nonPronto(p);
        return std::nullopt;
    };
    ScriptedDialoghi dialoghi;
    dialoghi.rispondiRiprova(true);
    dialoghi.rispondiRiprova(true);
    EXPECT_TRUE(verificaOrigine({PassoOrigine::file("/x/A.TXT", "manca")}, dialoghi, "T", sonda));
    EXPECT_EQ(prove, 3);
    EXPECT_EQ(dialoghi.testi(), QStringList(2, "Inserire il disco nell' unità A"));

    dialoghi.svuota();
    // The counter restarts, so the probe fails again at the folder step. After Cancel it stays at
    // 1, which shows that the file step wasn't reached.
    prove = 0;
    dialoghi.rispondiRiprova(false);
    EXPECT_FALSE(verificaOrigine(
        {PassoOrigine::cartella("/x/", "c"), PassoOrigine::file("/x/A.TXT", "manca")}, dialoghi,
        "T", sonda));
    EXPECT_EQ(prove, 1);
    EXPECT_EQ(dialoghi.testi(), QStringList{"Inserire il disco nell' unità A"});
    EXPECT_EQ(dialoghi.nonPreviste(), 0);
}

} // namespace
