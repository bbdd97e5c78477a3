/*
 * Checks how an oil register run creates, fills, names and records its two upload files,
 * operations and subjects. Tests build a run state with statoUpload, change what the case needs,
 * and then either go through eseguiRun or call one step directly to look at it alone. The steps
 * depend on order: abilita picks the depot's slot and the file names,
 * Verifica_Esistenza_Path_Archivi makes the files, the scan fills them, and Aggiorna_Progr_Invii
 * stores the send. Results are read back from the folder, the database, the state and the scripted
 * dialogs, whose answers must be queued before the step that asks.
 */
#include "RecordUploadOlioAttesi.h"
#include "UploadOlioDiProva.h"

#include "oil/telematic/CartelleUploadOlio.h"

#include <QFileInfo>

#include <unistd.h>

using namespace Olio;
using namespace RecordUploadOlioAttesi;

namespace {

using FileUploadOlioTest = UploadOlioDiProva;

TEST_F(FileUploadOlioTest, FinalPrintWritesBothFilesByteForByteAndRecordsTheSend) {
    StatoRegistroOlio stato = statoUpload();
    ASSERT_EQ(etichette, (std::array<QString, 2>{kOperazioni, kAnagrafiche}));
    const EsitoUpload e = eseguiRun(stato);
    ASSERT_EQ(e.fine, 0);
    ASSERT_FALSE(e.interrotta);
    // These two sizes are taken from the expected constants, not from the output, so a wrong
    // length in the reference data shows up apart from a wrong file.
    EXPECT_EQ(kRecord102.size(), 877);
    EXPECT_EQ(kSoggetto100.size(), 361);
    EXPECT_EQ(contenuto(percorso(kOperazioni)), righeFile({kRecord101, kRecord102, kRecord103}));
    EXPECT_EQ(contenuto(percorso(kAnagrafiche)), righeFile({kSoggetto100, kSoggetto200}));
    EXPECT_EQ(e.nota, QStringLiteral("Nome File OPERAZIONI:<") + percorso(kOperazioni) +
                          QStringLiteral("> - Nome File ANAGRAFICHE:<") + percorso(kAnagrafiche) +
                          u'>');
    EXPECT_TRUE(log.righe.isEmpty()) << log.righe.join(u'\n').toStdString();

    const VettoreParametri v = vettoreExport();
    // A field holds the values of all slots end to end, 10 characters for a date and 5 for a
    // progressive, with slot 1 leftmost. Fields 6 and 8 belong to the operations file, 9 and 11 to
    // the subjects file.
    EXPECT_EQ(v[6].left(10), "31/03/2025");
    EXPECT_EQ(v[9].left(10), "31/03/2025");
    EXPECT_EQ(v[8].left(5), "00001");
    EXPECT_EQ(v[11].left(5), "00001");
    const ParametriExportOlio p = exportOlio();
    // The decoded arrays count from 0 while slots count from 1: index 1 is slot 2, which must come
    // through the send of slot 1 unchanged.
    EXPECT_EQ(p.dateInvioOperazioni[1], "15/01/2025");
    EXPECT_EQ(p.progressiviOperazioni[1], 4);
    EXPECT_EQ(p.progressiviAnagrafiche[1], 4);
    EXPECT_EQ(p.cuaa, kCuaa);
    // The oil mark has the value 2 and is added to what the party already holds: 0 becomes 2, and
    // a party that also has the wine mark 1 ends at 3.
    EXPECT_EQ(statoInviato("000100").toInt(), 2);
    EXPECT_EQ(statoInviato("000200").toInt(), 2);
    // The state in memory moves on together with the stored record, so the next names built from
    // it start from 00001.
    EXPECT_EQ(stato.Prg_Invii[indiceInvio(1, kFileOperazioni)], "00001");
}

TEST_F(FileUploadOlioTest, TrialPrintWritesTheSameFilesAndChangesNothing) {
    const VettoreParametri prima = vettoreExport();
    StatoRegistroOlio stato = statoUpload(kElaborazioneProva);
    const EsitoUpload e = eseguiRun(stato);
    ASSERT_EQ(e.fine, 0);
    EXPECT_EQ(contenuto(percorso(kOperazioni)), righeFile({kRecord101, kRecord102, kRecord103}));
    EXPECT_EQ(contenuto(percorso(kAnagrafiche)), righeFile({kSoggetto100, kSoggetto200}));
    // A trial must not even queue a change for a later commit, so the list of pending changes is
    // checked as well as the stored data.
    EXPECT_TRUE(stato.cambiamenti.vuoto());
    EXPECT_EQ(vettoreExport(), prima);
    EXPECT_EQ(statoInviato("000100").toInt(), 0);
}

TEST_F(FileUploadOlioTest, ProgressivesNameTheFilesAndOnlyTheDepotSlotIsStored) {
    StatoRegistroOlio stato = statoUpload();
    // The state holds the last progressive used and abilita names the files with the next one:
    // 00007 gives 00008, while 99999 does not fit in five digits once increased and starts again
    // from 00000.
    stato.Prg_Invii[indiceInvio(1, kFileOperazioni)] = QStringLiteral("00007");
    stato.Prg_Invii[indiceInvio(1, kFileSoggetti)] = QStringLiteral("99999");
    ASSERT_TRUE(abilita(stato));
    EXPECT_EQ(etichette[0], "RSSMRA80A01H501U_20250331_00008_OPERREGI.txt");
    EXPECT_EQ(etichette[1], "RSSMRA80A01H501U_20250331_00000_ANAGFCTO.txt");

    // Slot 2 changed meanwhile through the parameters window: it stays as stored.
    ParametriExportOlio p = exportOlio();
    // The change comes after abilita, so the run already has its own earlier view of the record.
    // Writing that view back whole would return slot 2 from 9 to 4.
    p.progressiviOperazioni[1] = 9;
    ContestoSuite s = suite();
    VettoreParametri v{};
    p.codificaTutto(v);
    ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(s.azienda, 1, kRecordExportOlio, v).ok());

    ASSERT_EQ(eseguiRun(stato).fine, 0);
    const ParametriExportOlio dopo = exportOlio();
    // The stored number is the one in the file name, 8, and not the database's previous value plus
    // one.
    EXPECT_EQ(dopo.progressiviOperazioni[0], 8);
    EXPECT_EQ(dopo.progressiviAnagrafiche[0], 0);
    EXPECT_EQ(dopo.progressiviOperazioni[1], 9);
    EXPECT_EQ(dopo.dateInvioOperazioni[1], "15/01/2025");
}

TEST_F(FileUploadOlioTest, ASendRecordGoneMeanwhileComesBackAsTheFailureUnshown) {
    StatoRegistroOlio stato = statoUpload();
    ASSERT_TRUE(abilita(stato));
    const auto prima = stato.Prg_Invii;
    ASSERT_TRUE(azienda.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '012'").ok());
    // Declared outside the block so that the failure outlives the transaction, which ends there
    // without a commit.
    std::optional<Fallimento> fallimento;
    {
        Transazione t(azienda);
        fallimento = Aggiorna_Progr_Invii(azienda, stato);
    }
    ASSERT_TRUE(fallimento);
    EXPECT_EQ(fallimento->routine, "Aggiorna_Progr_Invii");
    EXPECT_EQ(fallimento->errore.tipo, DbError::Tipo::NessunaRiga);
    EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    // On failure the progressives in memory stay as they were. Had they advanced, the next file
    // names would skip a number that was not recorded.
    EXPECT_EQ(stato.Prg_Invii, prima);
}

TEST_F(FileUploadOlioTest, AllDepotsUseSlotOneAndFolder999) {
    StatoRegistroOlio stato = statoUpload(kElaborazioneProva);
    stato.TuttiIDepositi = true;
    stato.Deposito_Corrente = QStringLiteral("999");
    ASSERT_TRUE(abilita(stato));
    // With all depots chosen the slot is 1 without a search for code 999; an ordinary depot that
    // has no slot gets 0 instead.
    EXPECT_EQ(stato.Pos_Dep_UpLoad, 1);
    ASSERT_EQ(eseguiRun(stato).fine, 0);
    EXPECT_TRUE(QFileInfo::exists(percorso(kOperazioni, QStringLiteral("999"))));
}

TEST_F(FileUploadOlioTest, DepotWithoutSlotSwitchesTheFilesOff) {
    StatoRegistroOlio stato = statoUpload();
    stato.Deposito_Corrente = QStringLiteral("005");
    EXPECT_FALSE(abilita(stato));
    EXPECT_EQ(stato.Pos_Dep_UpLoad, 0);
    // value() gives an empty string for an index out of range, so with no message shown the
    // comparison fails instead of reading outside the list.
    EXPECT_EQ(dialoghi.testi().value(dialoghi.testi().size() - 1),
              "il deposito <005> non è configurato per la gestione del file UPLOAD. La gestione "
              "del file verrà disattivata");
    // The names are emptied too, so none from an earlier enabling stays behind for files that will
    // not be made.
    EXPECT_EQ(etichette, (std::array<QString, 2>{}));
}

TEST_F(FileUploadOlioTest, EmptySendDateTakesToday) {
    StatoRegistroOlio stato = statoUpload();
    // A date mask with its slashes but no digits counts as empty.
    stato.DT_Upload = QStringLiteral("  /  /    ");
    ASSERT_TRUE(abilita(stato));
    // The expected day is a constant, so the test relies on today being fixed at 02/04/2025 and
    // not on the machine's clock.
    EXPECT_EQ(stato.DT_Upload, "02/04/2025");
    EXPECT_EQ(etichette[0], "RSSMRA80A01H501U_20250402_00001_OPERREGI.txt");
}

TEST_F(FileUploadOlioTest, RunWithoutSubjectsDropsTheSubjectsFileAndKeepsItsSend) {
    // The value 3 includes the oil mark 2, so every party counts as already sent and the scan
    // finds no subject to write.
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 3");
    StatoRegistroOlio stato = statoUpload();
    const EsitoUpload e = eseguiRun(stato);
    EXPECT_EQ(stato.PAnaGra, 0);
    EXPECT_TRUE(QFileInfo::exists(percorso(kOperazioni)));
    EXPECT_FALSE(QFileInfo::exists(percorso(kAnagrafiche)));
    EXPECT_EQ(e.nota, QStringLiteral("Nome File OPERAZIONI:<") + percorso(kOperazioni) + u'>');
    const ParametriExportOlio p = exportOlio();
    EXPECT_EQ(p.progressiviOperazioni[0], 1);
    // No subjects file was delivered, so its number is not used up: the next one that has subjects
    // can still be 00001.
    EXPECT_EQ(p.progressiviAnagrafiche[0], 0);
    EXPECT_EQ(p.dateInvioAnagrafiche[0], "");
}

TEST_F(FileUploadOlioTest, RunWithoutMovementsDeletesBothFiles) {
    StatoRegistroOlio stato = statoUpload();
    // The period is moved to April, after the fixture's March movements. The files are made before
    // the scan, so an empty run has to remove them at its end.
    stato.DataIni = QStringLiteral("20250401");
    stato.DataFin = QStringLiteral("20250430");
    const EsitoUpload e = eseguiRun(stato);
    EXPECT_EQ(e.nota, "");
    EXPECT_FALSE(QFileInfo::exists(percorso(kOperazioni)));
    EXPECT_FALSE(QFileInfo::exists(percorso(kAnagrafiche)));
}

// No to replacing a file of the run ends the step: the old file stays, the other file of the
// run is not there (the subjects file is not looked at, the operations file just made goes).
TEST_F(FileUploadOlioTest, NoToOverwritingAFileEndsTheStepAndLeavesNoOtherFile) {
    for (const auto& [esistente, altro] :
         {std::pair{kOperazioni, kAnagrafiche}, std::pair{kAnagrafiche, kOperazioni}}) {
        SCOPED_TRACE(esistente.toStdString());
        dialoghi.svuota();
        // The first pass leaves the old operations file in place. Without this cleanup the second
        // pass would be asked about that file and not about the subjects file.
        QFile::remove(percorso(kOperazioni));
        QFile::remove(percorso(kAnagrafiche));
        StatoRegistroOlio stato = statoUpload(kElaborazioneProva);
        ASSERT_TRUE(QDir().mkpath(cartellaUpload.path() + QStringLiteral("/000")));
        QFile vecchio(percorso(esistente));
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("vecchio\r\n");
        // Closing writes the buffered bytes to disk before the step and the later comparison look
        // at the file.
        vecchio.close();
        dialoghi.rispondi(false);
        Olio::FileUploadOlio file(dialoghi, kTitolo);
        EXPECT_EQ(file.Verifica_Esistenza_Path_Archivi(stato, etichette), 1);
        EXPECT_EQ(dialoghi.testi(),
                  QStringList{QStringLiteral("Il file <") + percorso(esistente) +
                              QStringLiteral("> già esiste.\r\nVuoi Sovrascriverlo ?")});
        EXPECT_EQ(contenuto(percorso(esistente)), "vecchio\r\n");
        EXPECT_FALSE(QFileInfo::exists(percorso(altro)));
        // The operations file comes first, so a No to it returns before the subjects path is set.
        // In the other pass that path has already been worked out, and nothing is asked of it.
        if (esistente == kOperazioni) {
            EXPECT_EQ(stato.Nomi_File_UpLoad[1], "");
        }
    }
}

// A folder the disk refuses: Retry and Cancel, then the run stops before any file. The
// superuser writes into read-only folders, not into the kernel's attribute folder.
TEST_F(FileUploadOlioTest, AProtectedFolderAsksRetryAndCancelStops) {
    QTemporaryDir temporanea;
    const bool superutente = geteuid() == 0;
    const QString radice = superutente ? QStringLiteral("/sys") : temporanea.path();
    if (!superutente) {
        ASSERT_TRUE(QFile::setPermissions(radice, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const QString protetto =
        QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione");

    // The folder step of every run.
    dialoghi.rispondiRiprova(true);
    // Retry makes the step try once more and fail again, then Cancel ends it: two answers, hence
    // the same message twice.
    dialoghi.rispondiRiprova(false);
    EXPECT_EQ(
        Olio::Verifica_Cartelle_UpLoad(radice + u'/', QStringLiteral("000"), dialoghi, kTitolo), 1);
    EXPECT_EQ(dialoghi.testi(), (QStringList{protetto, protetto}));

    // The files' step on a subfolder that is not there.
    dialoghi.svuota();
    StatoRegistroOlio stato = statoUpload(kElaborazioneProva);
    stato.Path_UpLoad = radice + u'/';
    // A single Cancel this time, so the message is expected once.
    dialoghi.rispondiRiprova(false);
    Olio::FileUploadOlio file(dialoghi, kTitolo);
    EXPECT_EQ(file.Verifica_Esistenza_Path_Archivi(stato, etichette), 1);
    EXPECT_EQ(dialoghi.testi(), QStringList{protetto});
    EXPECT_FALSE(QFileInfo::exists(radice + QStringLiteral("/000")));
    if (!superutente)
        QFile::setPermissions(radice, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
}

TEST_F(FileUploadOlioTest, CuaaOrDepotNamingAnotherFolderCreatesNoFile) {
    for (const auto& [cuaa, deposito] : {std::pair{"RSS/../X", "000"}, std::pair{"RSS\\X", "000"},
                                         std::pair{"RSSMRA80A01H501U", ".."}}) {
        StatoRegistroOlio stato = statoUpload(kElaborazioneProva);
        stato.Cod_CUAA = QString::fromLatin1(cuaa);
        stato.Deposito_Corrente = QString::fromLatin1(deposito);
        // The two odd CUAA values must pass abilita, since their depot has a slot. The depot ".."
        // has none and abilita refuses it, which the second condition allows.
        ASSERT_TRUE(abilita(stato) || stato.Deposito_Corrente == u"..");
        // Turned on again because abilita switches the files off for a depot without a slot; the
        // path check is then reached in all three cases.
        stato.Genera_File_UpLoad = true;
        Olio::FileUploadOlio file(dialoghi, kTitolo);
        EXPECT_EQ(file.Verifica_Esistenza_Path_Archivi(stato, etichette), 1) << cuaa;
        EXPECT_EQ(dialoghi.testi().value(dialoghi.testi().size() - 1),
                  "Il percorso indicato in parametri <PATH FILE> non è corretto o non esiste. "
                  "Impossibile continuare.");
    }
    QDir radice(cartellaUpload.path());
    EXPECT_TRUE(radice.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // A depot ".." leads to the parent of the upload folder, so files with the run's name are
    // looked for there as well.
    EXPECT_TRUE(QDir(cartellaUpload.path() + QStringLiteral("/.."))
                    .entryList({kCuaa + QStringLiteral("_*")})
                    .isEmpty());
}

// A depot code "../x" would put the files beside the upload folder: both steps that join it
// refuse it, saying why, and make nothing anywhere.
TEST_F(FileUploadOlioTest, ADepotCodeLeadingOutOfTheFolderIsRefusedWithItsReason) {
    const QStringList attesi{
        QStringLiteral("Il codice deposito <../x> contiene \"/\", \"\\\" o \"..\": non può "
                       "dare il nome a una cartella o a un file."),
        QStringLiteral("Il percorso indicato in parametri <PATH FILE> non è corretto o non esiste. "
                       "Impossibile continuare.")};
    // One level below the temporary folder, so that "../x" would land in cartellaUpload itself,
    // where the last check would find it.
    const QString cartella = cartellaUpload.path() + QStringLiteral("/UpLoad/");
    EXPECT_EQ(Olio::Verifica_Cartelle_UpLoad(cartella, QStringLiteral("../x"), dialoghi, kTitolo),
              1);
    EXPECT_EQ(dialoghi.testi(), attesi);

    dialoghi.svuota();
    StatoRegistroOlio stato = statoUpload(kElaborazioneProva);
    stato.Path_UpLoad = cartella;
    stato.Deposito_Corrente = QStringLiteral("../x");
    Olio::FileUploadOlio file(dialoghi, kTitolo);
    EXPECT_EQ(file.Verifica_Esistenza_Path_Archivi(stato, etichette), 1);
    EXPECT_EQ(dialoghi.testi(), attesi);
    // Not even the UpLoad folder exists: the code is refused before any folder is made.
    EXPECT_TRUE(
        QDir(cartellaUpload.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(FileUploadOlioTest, AFolderThatCannotBeMadeStopsTheRunBeforeTheScan) {
    StatoRegistroOlio stato = statoUpload(kElaborazioneProva);
    // A plain file stands where the path needs a folder, so no folder can be made beneath it,
    // whatever the user's permissions.
    QFile ostacolo(cartellaUpload.path() + QStringLiteral("/archivio"));
    ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
    ostacolo.close();
    stato.Path_UpLoad = ostacolo.fileName() + u'/';
    const EsitoUpload e = eseguiRun(stato);
    EXPECT_EQ(e.fine, 1);
    // The movement counter is still 0, which shows that the scan did not start.
    EXPECT_EQ(stato.PMovMag, 0);
    EXPECT_EQ(dialoghi.testi(),
              QStringList{"Il percorso indicato in parametri <PATH FILE> non è corretto o non "
                          "esiste. Impossibile continuare."});
}

TEST_F(FileUploadOlioTest, ARecordThatCannotBeWrittenInterruptsTheRunAndDropsTheFiles) {
    StatoRegistroOlio stato = statoUpload();
    // The steps are called one by one here because the operations file must be swapped after it is
    // made and before the scan writes to it.
    Olio::FileUploadOlio file(dialoghi, kTitolo);
    ASSERT_EQ(file.Verifica_Esistenza_Path_Archivi(stato, etichette), 0);
    // The operations file turns into a folder: no record can be appended to it.
    ASSERT_TRUE(QFile::remove(stato.Nomi_File_UpLoad[0]));
    // A folder cannot be opened for appending even by the superuser, so the failure does not
    // depend on who runs the test.
    ASSERT_TRUE(QDir().mkdir(stato.Nomi_File_UpLoad[0]));
    Olio::FiltroRegistroOlio filtro;
    Olio::ConsumatoreUploadOlio upload(registro, file);
    auto s = servizi();
    const auto esito = Olio::Esamina_x_DATA_ORA(stato, s, filtro, upload);
    EXPECT_TRUE(upload.interrotta());
    EXPECT_TRUE(esito.annullata);
    // The movement is counted before its record is written: the count stops at 1 of the 3
    // movements.
    EXPECT_EQ(stato.PMovMag, 1) << "the scan ends at the first record";
    EXPECT_FALSE(QFileInfo::exists(stato.Nomi_File_UpLoad[1]));
    ASSERT_FALSE(dialoghi.voci().isEmpty());
    EXPECT_TRUE(dialoghi.voci().first().testo.startsWith(
        "Si è verificato il seguente errore nella Sub Prepara_Riga_OPERREGI :"))
        << dialoghi.voci().first().testo.toStdString();
    EXPECT_EQ(dialoghi.voci().first().icona, Dialoghi::Icona::Critico);
}

} // namespace
