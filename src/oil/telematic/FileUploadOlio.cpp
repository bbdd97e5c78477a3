/*
 * Creates, fills and closes the pair of text files that go with a register run, and moves the
 * depot's stored progressive on afterwards. Abilita_UpLoad proposes the names;
 * Verifica_Esistenza_Path_Archivi checks them, records the full paths in Nomi_File_UpLoad and
 * makes the files, which aggiungi fills and completa flushes before Chiudi_File_UpLoad keeps or
 * removes them. Nomi_File_UpLoad holds final paths throughout, while percorsoScritto turns one
 * into the path really written when a delivery is active. Aggiorna_Progr_Invii stands outside the
 * class and works only on the database and the run state.
 */
#include "oil/telematic/FileUploadOlio.h"

#include "core/ConsegnaFile.h"
#include "core/RiprovaDisco.h"
#include "core/TestoData.h"
#include "oil/telematic/CartelleUploadOlio.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Percorsi.h"
#include "platform/ProgramFolder.h"
#include "registers/ConsegnaRegistro.h"
#include "suitedb/ParametriExportOlio.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QFileInfo>

namespace Olio {
namespace {

constexpr int kLarghezzaProgressivo = 5;

// Shared by the creation of the folder and by percorsoFile, so that the folder made and the paths
// of the files in it cannot differ.
QString cartellaDeposito(const StatoRegistroOlio& stato) {
    return unisciPercorso(ProgramFolder::resolve(stato.Path_UpLoad.trimmed()),
                          stato.Deposito_Corrente);
}

} // namespace

FileUploadOlio::FileUploadOlio(Dialoghi& dialoghi, QString titolo)
    : dialoghi_(dialoghi), titolo_(std::move(titolo)) {
    // Records are gathered into blocks, so a successful aggiungi does not mean the record is on
    // disk yet; completa writes what is still held.
    for (FileTelematico& file : file_)
        file.scriviABlocchi();
}

FileUploadOlio::~FileUploadOlio() = default;

QString FileUploadOlio::percorsoScritto(const QString& finale) const {
    return consegna_ ? consegna_->percorso(finale) : finale;
}

// The zeros pad short numbers and right() cuts long ones: a stored 41 gives "00000" + "42", of
// which the last five characters are "00042".
QString FileUploadOlio::progressivoSuccessivo(const QString& memorizzato) {
    const auto numero = static_cast<qint64>(ConversioniNumeriche::numeroIniziale(memorizzato));
    return (QString(kLarghezzaProgressivo, u'0') + QString::number(numero + 1))
        .right(kLarghezzaProgressivo);
}

QString FileUploadOlio::nomeFile(const QString& cuaa, const QString& dataInvio,
                                 const QString& progressivo, const QString& tipo) {
    // The date is cut by position, not parsed: year from character 6, month from 3, day from 0. It
    // therefore needs two-digit days and months and a four-digit year.
    const QString data = dataInvio.mid(6, 4) + dataInvio.mid(3, 2) + dataInvio.left(2);
    return cuaa + u'_' + data + u'_' + progressivo + u'_' + tipo + QStringLiteral(".txt");
}

QString FileUploadOlio::percorsoFile(const StatoRegistroOlio& stato, const QString& nome) {
    return unisciPercorso(cartellaDeposito(stato), nome);
}

// Leaves stato untouched: the slot, date and names travel back in the result. Aggiorna_Progr_Invii
// later reads the slot from stato, so the caller has to carry it over.
AbilitazioneUpLoadOlio FileUploadOlio::Abilita_UpLoad(const StatoRegistroOlio& stato,
                                                      Dialoghi& dialoghi, const QString& titolo,
                                                      const QDate& oggi) {
    AbilitazioneUpLoadOlio a;
    a.DT_Upload = stato.DT_Upload;
    if (stato.TuttiIDepositi) {
        a.Pos_Dep_UpLoad = 1;
    } else {
        // Slots count from 1, which leaves 0 free to mean that no slot was found. With the same
        // depot in two slots the first one wins.
        for (int s = 1; s <= static_cast<int>(stato.Dep_UpLoad.size()); ++s) {
            if (stato.Dep_UpLoad[static_cast<size_t>(s - 1)] == stato.Deposito_Corrente) {
                a.Pos_Dep_UpLoad = static_cast<qint16>(s);
                break;
            }
        }
    }
    if (a.Pos_Dep_UpLoad == 0) {
        dialoghi.messaggio(QStringLiteral("il deposito <") + stato.Deposito_Corrente +
                               QStringLiteral("> non è configurato per la gestione del file "
                                              "UPLOAD. La gestione del file verrà disattivata"),
                           titolo, Dialoghi::Icona::Informazione);
        // The result goes back with attiva false, slot 0, no date and no names.
        a.DT_Upload.clear();
        return a;
    }
    a.attiva = true;
    // Text that does not read as a date is replaced like an empty one, because nomeFile would
    // otherwise cut meaningless pieces out of it.
    if (!QDate::fromString(a.DT_Upload.trimmed(), kFormatoDataGgMmAaaa).isValid())
        a.DT_Upload = oggi.toString(kFormatoDataGgMmAaaa);
    for (int file : {kFileOperazioni, kFileSoggetti}) {
        // The next number is only worked out here, not stored, so a run that is abandoned uses up
        // no progressive. For slot 2 the subjects file reads element (2 - 1) * 2 + 1 = 3.
        const QString progressivo =
            progressivoSuccessivo(stato.Prg_Invii[indiceInvio(a.Pos_Dep_UpLoad, file)]);
        a.nomi[static_cast<size_t>(file)] = nomeFile(stato.Cod_CUAA, a.DT_Upload, progressivo,
                                                     stato.Tipo_File[static_cast<size_t>(file)]);
    }
    return a;
}

void FileUploadOlio::percorsoNonValido() {
    dialoghi_.messaggio(kPercorsoUploadErrato, titolo_, Dialoghi::Icona::Informazione);
}

bool FileUploadOlio::riprova(const ErroreFile& errore) {
    return riprovaSuDisco(errore, dialoghi_, titolo_);
}

// Repeats the deletion until it succeeds or the user gives up; false means the user gave up.
bool FileUploadOlio::rimuovi(FileTelematico& file) {
    while (const auto errore = file.elimina())
        if (!riprova(*errore))
            return false;
    return true;
}

qint16
FileUploadOlio::Verifica_Esistenza_Path_Archivi(StatoRegistroOlio& stato,
                                                const std::array<QString, 2>& nomiEtichette) {
    // A second preparation on the same object starts from closed files and without the earlier
    // delivery, whose paths percorsoScritto would otherwise still use.
    chiudi();
    consegna_.reset();
    if (!parteDiPercorsoAmmessa(stato.Cod_CUAA, QStringLiteral("codice CUAA"), dialoghi_,
                                titolo_) ||
        !parteDiPercorsoAmmessa(stato.Deposito_Corrente, QStringLiteral("codice deposito"),
                                dialoghi_, titolo_) ||
        stato.Path_UpLoad.trimmed().isEmpty()) {
        percorsoNonValido();
        return 1;
    }
    // Recovery comes before the existence questions below, so that they are asked about the folder
    // as it stands once an interrupted run has been put right.
    if (azienda_ &&
        !recuperaConsegnaRegistro(*azienda_, kEsportazioneUploadOlio, dialoghi_, titolo_))
        return 1;
    const QString cartella = cartellaDeposito(stato);
    // Each name checked and, for a file that exists, the question, before any file is made.
    for (int file : {kFileOperazioni, kFileSoggetti}) {
        const QString nome = nomiEtichette[static_cast<size_t>(file)];
        if (nome.isEmpty() ||
            !parteDiPercorsoAmmessa(nome, QStringLiteral("nome del file"), dialoghi_, titolo_)) {
            percorsoNonValido();
            return 1;
        }
        const QString percorso = percorsoFile(stato, nome);
        // The final path is stored even when a delivery writes elsewhere; later methods translate
        // it themselves.
        stato.Nomi_File_UpLoad[static_cast<size_t>(file)] = percorso;
        // No is the default answer, and it ends the run with the existing file untouched.
        if (QFileInfo::exists(percorso) &&
            !dialoghi_.domandaSiNo(QStringLiteral("Il file <") + percorso +
                                       QStringLiteral("> già esiste.") + QStringLiteral("\r\n") +
                                       QStringLiteral("Vuoi Sovrascriverlo ?"),
                                   QStringLiteral("Generazione file UpLoad"),
                                   Dialoghi::Icona::Domanda, Dialoghi::Risposta::No))
            return 1;
    }
    // Allows one attempt at making the folder in the whole preparation, whether here or in the
    // creation loop, so a path that stays missing cannot loop for ever.
    bool cartellaCreata = false;
    if (azienda_) {
        // The folder is where the delivery's lock lies.
        if (!QFileInfo(cartella).isDir()) {
            cartellaCreata = true;
            if (!creaCartellaUpload(cartella, dialoghi_, titolo_))
                return 1;
        }
        // Has to precede the creation loop: it fills consegna_, and from then on percorsoScritto
        // yields the delivery's paths instead of the final ones. The delivery takes the bare file
        // names, since the folder is passed separately.
        if (!iniziaConsegnaRegistro(*azienda_,
                                    {kEsportazioneUploadOlio,
                                     kVociRegistro,
                                     cartella,
                                     {QFileInfo(stato.Nomi_File_UpLoad[kFileOperazioni]).fileName(),
                                      QFileInfo(stato.Nomi_File_UpLoad[kFileSoggetti]).fileName()},
                                     conMarche_},
                                    dialoghi_, titolo_, consegna_))
            return 1;
    }
    // A stop at the subjects file leaves no operations file created for this run.
    bool creato = false;
    const auto ferma = [this, &creato] {
        // A failed deletion is ignored because the run ends with 1 in either case.
        if (creato)
            static_cast<void>(file_[kFileOperazioni].elimina());
        return qint16{1};
    };
    for (int file : {kFileOperazioni, kFileSoggetti}) {
        const auto f = static_cast<size_t>(file);
        // Kept so that aggiungi need not ask the delivery for the path again at each record.
        scritti_[f] = percorsoScritto(stato.Nomi_File_UpLoad[f]);
        FileTelematico& scritto = file_[f];
        scritto.usa(scritti_[f]);
        // Without a delivery the file is made afresh under its own name.
        if (!consegna_ && QFileInfo::exists(scritto.percorso()) && !rimuovi(scritto))
            return ferma();
        // Each pass either returns or has a reason to try again: the folder has just been made, or
        // the user chose to retry. A path still missing after the folder was made is reported as
        // invalid.
        while (const auto errore = scritto.crea()) {
            if (errore->tipo == ErroreFile::Tipo::PercorsoMancante && !cartellaCreata) {
                cartellaCreata = true;
                if (!creaCartellaUpload(cartella, dialoghi_, titolo_))
                    return ferma();
                continue;
            }
            if (errore->tipo == ErroreFile::Tipo::PercorsoMancante) {
                percorsoNonValido();
                return ferma();
            }
            if (!riprova(*errore))
                return ferma();
        }
        // Set only after crea has succeeded, so that ferma removes the operations file only if
        // this run made it.
        if (file == kFileOperazioni)
            creato = true;
    }
    return 0;
}

// The outcome of closing is not examined here, so completa must run first if a failure on the last
// records is to reach the caller.
void FileUploadOlio::chiudi() {
    for (FileTelematico& file : file_)
        file.chiudi();
}

// Only a protected or full disk is put to the user; other failures go back at once. A null result
// means nothing is left to report.
std::optional<ErroreFile> FileUploadOlio::riprovaScrittura(FileTelematico& file,
                                                           std::optional<ErroreFile> errore) {
    while (errore) {
        if (errore->tipo != ErroreFile::Tipo::ProtettoScrittura &&
            errore->tipo != ErroreFile::Tipo::DiscoPieno)
            return errore;
        if (!riprova(*errore))
            return errore;
        // No record is passed again: the file itself holds what is still to be written, so the
        // caller must not append the same record after a retry.
        errore = file.riprova();
    }
    return std::nullopt;
}

std::optional<ErroreFile> FileUploadOlio::aggiungi(const StatoRegistroOlio& stato, int file,
                                                   const QString& riga) {
    const auto f = static_cast<size_t>(file);
    FileTelematico& scritto = file_[f];
    // The path is set at each record; without a delivery it is the final path itself.
    scritto.usa(consegna_ ? scritti_[f] : stato.Nomi_File_UpLoad[f]);
    // The file opened at its first record, so that one it cannot take stops the run there.
    auto errore = scritto.aggiungi(riga);
    if (!errore && !scritto.aperto())
        errore = scritto.apri();
    return riprovaScrittura(scritto, std::move(errore));
}

std::optional<ErroreFile> FileUploadOlio::completa(int file) {
    FileTelematico& scritto = file_[static_cast<size_t>(file)];
    if (auto errore = riprovaScrittura(scritto, scritto.chiudi()))
        return errore;
    // The first closing may have stopped at a write failure that riprovaScrittura then overcame,
    // so the file is closed once more and this last outcome is the one returned.
    return scritto.chiudi();
}

QString FileUploadOlio::Chiudi_File_UpLoad(const StatoRegistroOlio& stato, bool movimentiStampati) {
    // Both files are closed before either can be deleted.
    chiudi();
    if (!movimentiStampati) {
        Elimina_File_UpLoad(stato);
        return {};
    }
    // With PAnaGra at 0 the subjects file holds nothing worth delivering. A refused deletion does
    // not change the note, which names that file only when PAnaGra is above 0.
    if (stato.PAnaGra == 0) {
        FileTelematico& soggetti = file_[kFileSoggetti];
        soggetti.usa(percorsoScritto(stato.Nomi_File_UpLoad[kFileSoggetti]));
        rimuovi(soggetti);
    }
    // The note gives the final paths, even while a delivery still has the files under other names.
    QString nota = QStringLiteral("Nome File OPERAZIONI:<") + stato.Nomi_File_UpLoad[0] + u'>';
    if (stato.PAnaGra > 0)
        nota += QStringLiteral(" - Nome File ANAGRAFICHE:<") + stato.Nomi_File_UpLoad[1] + u'>';
    return nota;
}

void FileUploadOlio::Elimina_File_UpLoad(const StatoRegistroOlio& stato) {
    chiudi();
    for (int file : {kFileOperazioni, kFileSoggetti}) {
        const QString& percorso = stato.Nomi_File_UpLoad[static_cast<size_t>(file)];
        // A path is empty when the preparation stopped before naming that file, so there is
        // nothing to delete.
        if (percorso.isEmpty())
            continue;
        FileTelematico& scritto = file_[static_cast<size_t>(file)];
        scritto.usa(percorsoScritto(percorso));
        rimuovi(scritto);
    }
}

std::optional<Fallimento> Aggiorna_Progr_Invii(Db& azienda, StatoRegistroOlio& stato) {
    const int s = stato.Pos_Dep_UpLoad;
    // Slot 0 means the files are off: there is nothing to store, and this counts as success.
    if (s < 1 || s > ParametriExportOlio::kNumeroDepositi)
        return std::nullopt;
    VettoreParametri vettore{};
    // The whole record is read first because it is also written back whole; the other slots keep
    // the values found here.
    const Lettura<bool> letto =
        Leggi_XX_PAR_EXPORT_InTransazione(azienda, kRecordExportOlio, vettore);
    // A missing table is reported in the same way as a missing record, while any other read error
    // is returned as it came.
    const bool senzaTabella = letto.fallimento.errore.tipo == DbError::Tipo::TabellaMancante;
    if (letto.errore() && !senzaTabella)
        return letto.fallimento;
    if (senzaTabella || !letto.trovato())
        return Fallimento{
            kRoutineAggiornaProgrInvii,
            TestiSuite::nessunRecord(QStringLiteral("XX_PAR_EXPORT"), kRecordExportOlio)};
    std::array<QString, 2> progressivi;
    for (int file : {kFileOperazioni, kFileSoggetti}) {
        const size_t i = indiceInvio(s, file);
        // Computed from the run state and not from the record just read, so that the number stored
        // is the one Abilita_UpLoad put in the file names.
        progressivi[static_cast<size_t>(file)] =
            FileUploadOlio::progressivoSuccessivo(stato.Prg_Invii[i]);
        if (file == kFileSoggetti && stato.PAnaGra <= 0)
            continue;
        // codificaInvio takes the slot counted from 0, whereas indiceInvio takes it counted from
        // 1.
        ParametriExportOlio::codificaInvio(vettore, s - 1, file == kFileSoggetti, stato.DT_Upload,
                                           static_cast<int>(ConversioniNumeriche::numeroIniziale(
                                               progressivi[static_cast<size_t>(file)])));
    }
    if (const DbError errore = Scrive_su_XX_PAR_EXPORT(azienda, 1, kRecordExportOlio, vettore))
        return Fallimento{kRoutineScriveExport, errore};
    // The run state follows only after a successful write, so a failure above leaves its dates and
    // progressives as they were.
    for (int file : {kFileOperazioni, kFileSoggetti}) {
        if (file == kFileSoggetti && stato.PAnaGra <= 0)
            continue;
        const size_t i = indiceInvio(s, file);
        stato.Dt_Invii[i] = stato.DT_Upload;
        stato.Prg_Invii[i] = progressivi[static_cast<size_t>(file)];
    }
    return std::nullopt;
}

} // namespace Olio
