/*
 * Checks the folder and file preparation for an export made of five CSV files.
 * Verifica_Esistenza_Path_Archivi runs in two modes, kCreaCartella for the folder and kPreparaFile
 * for the question about existing files; creaFileMipaaf then makes the files, empty. Both return 0
 * to go on and 1 to stop, and what they tell the user lands in a ScriptedDialoghi, which also
 * supplies the answers queued beforehand. The tests therefore compare the return code, the dialog
 * entries and what is left on disk.
 */
#include "wine/telematic/InsiemeFileMipaaf.h"

#include "platform/Percorsi.h"
#include "support/ScriptedDialoghi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

const QString kTitoloRegistroCantina = QStringLiteral("Registro Operazioni di Cantina");
const QString kDomanda = QStringLiteral(
    "Attenzione i files della precedente esportazione verranno cancellati.\r\nVuoi Proseguire ?");

// The tests pick files by index, so the order of basi matters: 0 is MGMOVMAG.CSV, 2 is
// ARTICOLI.CSV and 3 is VASI_VINARI.CSV.
std::array<QString, 5> nomi(const QString& cartella) {
    std::array<QString, 5> file;
    const char* basi[] = {"MGMOVMAG", "ANACLIFO", "ARTICOLI", "VASI_VINARI", "VIGNE"};
    for (size_t k = 0; k < file.size(); ++k)
        file[k] = unisciPercorso(cartella, QString::fromLatin1(basi[k]) + QStringLiteral(".CSV"));
    return file;
}

QString percorsoErrato(const QString& cartella) {
    return QStringLiteral("Il percorso <") + cartella +
           QStringLiteral("> non è corretto o non esiste. Impossibile continuare.");
}

void scrivi(const QString& percorso, const QByteArray& contenuto) {
    QFile f(percorso);
    // A failed ASSERT leaves this helper but not the calling test, which goes on without the file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
}

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    // The marker keeps a missing file apart from an empty one, which reads as an empty QByteArray.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

} // namespace

TEST(InsiemeFileMipaaf, CartellaVuotaRelativaOSenzaPadreFermaLaCorsa) {
    QTemporaryDir radice;
    const QString senzaPadre = radice.filePath(QStringLiteral("manca/export/"));
    // Three paths are refused with the same message: an empty one, a relative one, and an absolute
    // one whose parent folder manca does not exist.
    for (const QString& cartella : {QString(), QStringLiteral("export/"), senzaPadre}) {
        ScriptedDialoghi d;
        EXPECT_EQ(Verifica_Esistenza_Path_Archivi(kCreaCartella, cartella, nomi(cartella), d,
                                                  kTitoloRegistroCantina),
                  1)
            << cartella.toStdString();
        EXPECT_EQ(d.testi(), QStringList{percorsoErrato(cartella)});
        ASSERT_EQ(d.voci().size(), 1);
        EXPECT_EQ(d.voci()[0].titolo, kTitoloRegistroCantina);
    }
    // Only the last level may be created, so a refused path must not leave manca behind.
    EXPECT_FALSE(QFileInfo::exists(radice.filePath(QStringLiteral("manca"))));
}

TEST(InsiemeFileMipaaf, CreaLUltimoLivelloELaCartellaEsistenteVaBene) {
    QTemporaryDir radice;
    const QString cartella = radice.filePath(QStringLiteral("export"));
    ScriptedDialoghi d;
    EXPECT_EQ(Verifica_Esistenza_Path_Archivi(kCreaCartella, cartella, nomi(cartella), d,
                                              kTitoloRegistroCantina),
              0);
    EXPECT_TRUE(QFileInfo(cartella).isDir());
    // The second call finds the folder made by the first and must accept it just as quietly; the
    // dialog list is checked after both.
    EXPECT_EQ(Verifica_Esistenza_Path_Archivi(kCreaCartella, cartella, nomi(cartella), d,
                                              kTitoloRegistroCantina),
              0);
    EXPECT_TRUE(d.voci().isEmpty());
}

TEST(InsiemeFileMipaaf, FileEsistentiConSiSonoSostituitiDaCinqueVuoti) {
    QTemporaryDir cartella;
    const auto file = nomi(cartella.path());
    // Two of the five files exist, yet a single question covers them.
    scrivi(file[0], "vecchio\r\n");
    scrivi(file[3], "vasi\r\n");
    const QString estraneo = cartella.filePath(QStringLiteral("ALTRO.CSV"));
    scrivi(estraneo, "resta");
    ScriptedDialoghi d;
    d.rispondi(true);
    EXPECT_EQ(Verifica_Esistenza_Path_Archivi(kPreparaFile, cartella.path(), file, d,
                                              kTitoloRegistroCantina),
              0);
    // The question writes nothing: the files are made where the run writes them.
    EXPECT_EQ(leggi(file[0]), QByteArray("vecchio\r\n"));
    // The replacement happens here: files 0 and 3 lose their old content and the three missing
    // ones appear, all empty.
    EXPECT_EQ(creaFileMipaaf(cartella.path(), file, d, kTitoloRegistroCantina), 0);
    for (const QString& f : file)
        EXPECT_EQ(leggi(f), QByteArray()) << f.toStdString();
    // A CSV outside the five names survives, so the folder must not be cleared wholesale.
    EXPECT_EQ(leggi(estraneo), QByteArray("resta"));
    ASSERT_EQ(d.voci().size(), 1);
    EXPECT_EQ(d.voci()[0].testo, kDomanda);
    // The question carries its own title, not the one passed in by the caller.
    EXPECT_EQ(d.voci()[0].titolo, QStringLiteral("Generazione file UpLoad"));
    EXPECT_EQ(d.nonPreviste(), 0);
}

TEST(InsiemeFileMipaaf, FileEsistentiConNoRestanoTutti) {
    QTemporaryDir cartella;
    const auto file = nomi(cartella.path());
    // One existing file in the middle of the list is enough to raise the question.
    scrivi(file[2], "articoli\r\n");
    ScriptedDialoghi d;
    d.rispondi(false);
    EXPECT_EQ(Verifica_Esistenza_Path_Archivi(kPreparaFile, cartella.path(), file, d,
                                              kTitoloRegistroCantina),
              1);
    EXPECT_EQ(leggi(file[2]), QByteArray("articoli\r\n"));
    // Asked before any file is made: a No makes none.
    for (const size_t k : {0, 1, 3, 4})
        EXPECT_FALSE(QFileInfo::exists(file[k])) << k;
}

TEST(InsiemeFileMipaaf, SenzaFileEsistentiNessunaDomanda) {
    QTemporaryDir cartella;
    const auto file = nomi(cartella.path());
    ScriptedDialoghi d;
    EXPECT_EQ(Verifica_Esistenza_Path_Archivi(kPreparaFile, cartella.path(), file, d,
                                              kTitoloRegistroCantina),
              0);
    EXPECT_TRUE(d.voci().isEmpty());
    EXPECT_EQ(creaFileMipaaf(cartella.path(), file, d, kTitoloRegistroCantina), 0);
    for (const QString& f : file)
        EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
}

TEST(InsiemeFileMipaaf, CartellaProtettaChiedeRiprovaEAnnullaFerma) {
    // The superuser writes into read-only folders, not into the kernel's attribute folder.
    QTemporaryDir temporanea;
    const bool superutente = geteuid() == 0;
    const QString cartella = superutente ? QStringLiteral("/sys") : temporanea.path();
    if (!superutente) {
        ASSERT_TRUE(
            QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const auto file = nomi(cartella);
    ScriptedDialoghi d;
    // Answers are consumed in order: the retry meets the same protection and shows the message
    // again, then the cancel ends the call with 1. Hence two equal texts.
    d.rispondiRiprova(true);
    d.rispondiRiprova(false);
    EXPECT_EQ(creaFileMipaaf(cartella, file, d, kTitoloRegistroCantina), 1);
    // Write permission is given back before QTemporaryDir removes the folder at the end of the
    // test.
    if (!superutente)
        QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
    const QString protetto =
        QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione");
    EXPECT_EQ(d.testi(), (QStringList{protetto, protetto}));
    ASSERT_EQ(d.voci().size(), 2);
    EXPECT_EQ(d.voci()[0].pulsanti, ScriptedDialoghi::Pulsanti::RiprovaAnnulla);
    EXPECT_FALSE(QFileInfo::exists(file[0]));
}
