#pragma once

// The two files of an oil register run for the agricultural information system, the
// operations file (OPERREGI) and the subjects file (ANAGFCTO): their names from the depot's
// slot of export record "012", their creation in the depot's subfolder, the records appended,
// their removal when a run ends without them, and the send date and progressive stored after
// a final print.
//
//   const auto a = FileUploadOlio::Abilita_UpLoad(stato, dialoghi, titolo, QDate::currentDate());
//   FileUploadOlio file(dialoghi, titolo);
//   file.consegnaCon(host.azienda, definitiva);   // the register run: delivered whole
//   if (file.Verifica_Esistenza_Path_Archivi(stato, a.nomi) == 1) return;   // run ends
//   ... scan with ConsumatoreUploadOlio ...
//   const QString nota = file.Chiudi_File_UpLoad(stato, movimenti > 0);
//   ... in the final transaction: fallimento = Aggiorna_Progr_Invii(host.azienda, stato), then
//   file.consegna()->registra(...) just before the commit; concludi() at the run's end

#include "core/RecordTelematico.h"
#include "oil/register/StatoRegistroOlio.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/Fallimento.h"
#include "suitedb/ContestoSuite.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class ConsegnaFile;
class Db;

namespace Olio {

// The run's name in the record of the deliveries in progress.
inline const QString kEsportazioneUploadOlio = QStringLiteral("REGISTRO_OLIO_UPLOAD");

inline constexpr int kFileOperazioni = 0;
inline constexpr int kFileSoggetti = 1;

// The element of Dt_Invii and Prg_Invii of slot s (1 to 6) and file (kFileOperazioni or
// kFileSoggetti): each slot holds the operations file's send, then the subjects file's.
constexpr size_t indiceInvio(int slot, int file) {
    return static_cast<size_t>((slot - 1) * 2 + file);
}

struct AbilitazioneUpLoadOlio {
    bool attiva = false; // the files stay on; false: the option is unticked
    qint16 Pos_Dep_UpLoad = 0;
    QString DT_Upload;           // the send date, today's when it was empty
    std::array<QString, 2> nomi; // the names the two labels show
};

class FileUploadOlio {
public:
    // titolo: the register window's caption, the title of its messages.
    FileUploadOlio(Dialoghi& dialoghi, QString titolo);
    ~FileUploadOlio();
    FileUploadOlio(const FileUploadOlio&) = delete;
    FileUploadOlio& operator=(const FileUploadOlio&) = delete;

    // The files delivered whole (ConsegnaFile), as the register run hands them over: the
    // depot's folder held against other workstations from Verifica_Esistenza_Path_Archivi to
    // the run's end, the files written under temporary names and given theirs at its end, a
    // final print's (conMarche) as its transaction committed them. Set before the preparation.
    void consegnaCon(Db& azienda, bool conMarche) {
        azienda_ = &azienda;
        conMarche_ = conMarche;
    }
    // The delivery the preparation started; null without one.
    ConsegnaFile* consegna() { return consegna_.get(); }

    // The progressive after a stored one: five digits, 99999 followed by 00000.
    static QString progressivoSuccessivo(const QString& memorizzato);
    // CUAA_yyyymmdd_progressive_kind.txt, from the send date dd/mm/yyyy.
    static QString nomeFile(const QString& cuaa, const QString& dataInvio,
                            const QString& progressivo, const QString& tipo);
    // The files switched on: the slot of the depot printed (slot 1 for all depots), the send
    // date and the two names. A depot without a slot is told and the files go off.
    // Where a file of the run lies: the folder of the parameters (a relative one in the
    // program folder), the depot, the name.
    static QString percorsoFile(const StatoRegistroOlio& stato, const QString& nome);
    static AbilitazioneUpLoadOlio Abilita_UpLoad(const StatoRegistroOlio& stato, Dialoghi& dialoghi,
                                                 const QString& titolo, const QDate& oggi);

    // Creates the two files empty in Path_UpLoad/depot/ under the names the labels show (their
    // temporary names with a delivery, which first puts right and tells what a killed run
    // left, then takes the folder), asking before one is replaced, and sets Nomi_File_UpLoad
    // (the final names). 1: the run ends (told); a CUAA or depot code that would name another
    // folder ends it before anything is made.
    qint16 Verifica_Esistenza_Path_Archivi(StatoRegistroOlio& stato,
                                           const std::array<QString, 2>& nomiEtichette);

    // Appends one record to a file of the run (kFileOperazioni or kFileSoggetti); the file
    // stays open for the next one and takes the records a block at a time. A protected or full
    // disk is told with Retry and Cancel; the failure left is returned.
    std::optional<ErroreFile> aggiungi(const StatoRegistroOlio& stato, int file,
                                       const QString& riga);
    // After the scan: the records still kept written and the file closed, with Retry and
    // Cancel as for a record; the failure left is returned.
    std::optional<ErroreFile> completa(int file);

    // The end of a scan: without movements both files go, without subjects the subjects
    // file. The line the register prints after its notes ("" when no movement was printed).
    QString Chiudi_File_UpLoad(const StatoRegistroOlio& stato, bool movimentiStampati);
    // A run that stops: both files go.
    void Elimina_File_UpLoad(const StatoRegistroOlio& stato);

private:
    // Where the run writes the file of that final path: its temporary name with a delivery.
    QString percorsoScritto(const QString& finale) const;
    bool riprova(const ErroreFile& errore);
    bool rimuovi(FileTelematico& file);
    std::optional<ErroreFile> riprovaScrittura(FileTelematico& file,
                                               std::optional<ErroreFile> errore);
    void percorsoNonValido();
    void chiudi();

    Dialoghi& dialoghi_;
    QString titolo_;
    // The operations and the subjects file of the run, open from their first record.
    std::array<FileTelematico, 2> file_;
    Db* azienda_ = nullptr;
    bool conMarche_ = false;
    std::unique_ptr<ConsegnaFile> consegna_;
    std::array<QString, 2> scritti_; // where the files are written, once for every record
};

// After a final print with the files on: export record "012" read again, and only the
// depot's slot gets the send date and the progressive of the files written (the subjects
// file's only when it has records); the run state's copy follows. To be called inside the
// run's final transaction. The failure unreported, for the run to report after the rollback.
inline const QString kRoutineAggiornaProgrInvii = QStringLiteral("Aggiorna_Progr_Invii");
std::optional<Fallimento> Aggiorna_Progr_Invii(Db& azienda, StatoRegistroOlio& stato);

} // namespace Olio
