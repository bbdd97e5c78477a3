/*
 * Prepares the folders and files of an excise export and puts the final Interchange file together.
 * Verifica_Esistenza_Path_Archivi comes before the scan: it makes the folders, removes old output
 * and stores the paths in the shared state. During the run the records go to a temporary file, and
 * Scrive_File_Interschange then writes the two leading records, which need the final counts, and
 * copies the temporary file behind them. Folder and file steps before the scan run through
 * PassiCartelle, which decides whether an error is ignored, retried or final; later write errors
 * are only reported.
 */
#include "excise/telematic/FileInterchange.h"

#include "core/ConsegnaFile.h"
#include "core/RecordTelematico.h"
#include "excise/telematic/RecordInterchange.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/FileUscita.h"
#include "platform/Percorsi.h"
#include "platform/ProgramFolder.h"
#include "platform/RiportoFallimenti.h"

#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

namespace {

const QString kTestoPercorso =
    QStringLiteral("Il percorso indicato in parametri <PATH FILE> non è corretto o non esiste. "
                   "Impossibile continuare.");
const QString kTestoProtetto = QStringLiteral("Il disco è protetto da scrittura. Rimuovere la "
                                              "protezione");

// Creates one level only, so the parent must exist already. A folder that is already there is not
// an error for create_directory and gives nullopt.
std::optional<ErroreFile> creaCartella(const QString& cartella) {
    std::error_code ec;
    const std::filesystem::path p(cartella.toStdString());
    std::filesystem::create_directory(p, ec);
    if (!ec)
        return std::nullopt;
    return ErroreFile::daNumero(ec.value(), cartella);
}

// A file that does not exist leaves the error code clear, so deleting it counts as success.
std::optional<ErroreFile> eliminaFile(const QString& percorso) {
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(percorso.toStdString()), ec);
    if (!ec)
        return std::nullopt;
    return ErroreFile::daNumero(ec.value(), percorso);
}

QString testoAltroErrore(const ErroreFile& errore) {
    return QStringLiteral("Si è verificato l'errore ") + QString::number(errore.numero) +
           QStringLiteral(". l'esecuzione del programma riprende dalla riga successiva");
}

// One step of the folder work. Folder creation ignores a refused access, deletion a missing
// file; a protected, full or unready medium may be tried again; anything else stops the run.
class PassiCartelle {
public:
    PassiCartelle(Dialoghi& dialoghi, QString titolo)
        : dialoghi_(dialoghi), titolo_(std::move(titolo)) {}

    // The kind of step decides which errors are tolerated; for File none is.
    enum class Tipo { Cartella, Eliminazione, File };

    // Returns true when the step succeeded or its error is tolerated, false when the caller must
    // stop, in which case the user has already seen a message. The step is run again from the
    // start at each retry, so it must be repeatable.
    bool esegui(Tipo tipo, const std::function<std::optional<ErroreFile>()>& passo) {
        for (;;) {
            const auto errore = passo();
            if (!errore)
                return true;
            // The tolerated cases have to come before the switch, which would otherwise question
            // or stop the user over them.
            if (tipo == Tipo::Eliminazione && errore->tipo == ErroreFile::Tipo::NonTrovato)
                return true;
            if (tipo == Tipo::Cartella && errore->numero == EEXIST)
                return true;
            if (tipo == Tipo::Cartella && errore->tipo == ErroreFile::Tipo::ProtettoScrittura)
                return true;
            switch (errore->tipo) {
            case ErroreFile::Tipo::PercorsoMancante:
                dialoghi_.messaggio(kTestoPercorso, titolo_, Dialoghi::Icona::Informazione);
                return false;
            case ErroreFile::Tipo::ProtettoScrittura:
                if (!dialoghi_.riprovaAnnulla(kTestoProtetto, titolo_,
                                              Dialoghi::Icona::Informazione))
                    return false;
                // Leaves the switch, not the loop, so the same step is tried again. Only a
                // protected or a full disk gets this far; the other types return.
                break;
            case ErroreFile::Tipo::DiscoPieno:
                if (!dialoghi_.riprovaAnnulla(testoAltroErrore(*errore), titolo_,
                                              Dialoghi::Icona::Informazione))
                    return false;
                break;
            case ErroreFile::Tipo::NonTrovato:
            case ErroreFile::Tipo::NonPronto:
            case ErroreFile::Tipo::NomeNonValido:
            case ErroreFile::Tipo::Altro:
                dialoghi_.messaggio(testoAltroErrore(*errore), titolo_,
                                    Dialoghi::Icona::Informazione);
                return false;
            }
        }
    }

private:
    Dialoghi& dialoghi_;
    QString titolo_;
};

} // namespace

QString percorsoInterchange(const ParametriAccise& parametri, const QString& nome) {
    return unisciPercorso(cartellaInterchange(parametri), nome);
}

// Must build the same path as creaCartelleInterchange, or the files would be looked for in a
// folder nobody created.
QString cartellaInterchange(const ParametriAccise& parametri) {
    return unisciPercorso(ProgramFolder::resolve(parametri.cartella), kCartellaInterchange);
}

// The order matters to callers that use positions: without Interchange the W-DAA names are at 0 to
// 2, with it they move to 1 to 3, as in the arrays of StatoRegistroAccise.
QStringList nomiFileAccise(const QString& nomeInterchange, bool interchange) {
    QStringList nomi{QStringLiteral("Anagrafe.txt"), QStringLiteral("Articoli.txt"),
                     QStringLiteral("DAA.txt")};
    if (interchange)
        nomi.prepend(nomeInterchange);
    return nomi;
}

int creaCartelleInterchange(const ParametriAccise& parametri, Dialoghi& dialoghi,
                            const QString& titolo) {
    PassiCartelle passi(dialoghi, titolo);
    const QString base = ProgramFolder::resolve(parametri.cartella);
    const QString alcoav = unisciPercorso(base, kCartellaInterchange);
    const QString tmp = unisciPercorso(alcoav, kCartellaTemporanea);
    // Parents come first because each call creates a single level; the first step that is not
    // accepted ends the work with 1.
    for (const QString& c : {cartellaNormalizzata(base), alcoav, tmp})
        if (!passi.esegui(PassiCartelle::Tipo::Cartella, [&] { return creaCartella(c); }))
            return 1;
    return 0;
}

// Gives 0 to go on and 1 to stop. No question is asked when the file does not exist.
int chiediSovrascritturaInterchange(const QString& nomeInterchange,
                                    const ParametriAccise& parametri, Dialoghi& dialoghi) {
    const QString file = percorsoInterchange(parametri, nomeInterchange);
    if (!QFileInfo::exists(file) ||
        dialoghi.domandaSiNo(QStringLiteral("Il file <") + file +
                                 QStringLiteral("> già esiste.\r\nVuoi Sovrascriverlo ?"),
                             QStringLiteral("Generazione file Interchange"),
                             Dialoghi::Icona::Domanda, Dialoghi::Risposta::No))
        return 0;
    return 1;
}

// Gives 0 when the run may start and 1 when it must stop. With tp 0 it prepares the Interchange
// file and its temporary file, with tp 1 the three W-DAA files; any other value only creates the
// folders. The paths stored in stato are what the later routines write to.
int Verifica_Esistenza_Path_Archivi(int tp, const QString& nomeInterchange,
                                    const ParametriAccise& parametri, StatoRegistroAccise& stato,
                                    Dialoghi& dialoghi, const QString& titolo,
                                    const ConsegnaFile* consegna) {
    using Tipo = PassiCartelle::Tipo;
    PassiCartelle passi(dialoghi, titolo);
    if (creaCartelleInterchange(parametri, dialoghi, titolo) == 1)
        return 1;
    const QString alcoav = cartellaInterchange(parametri);
    const QString tmp = unisciPercorso(alcoav, kCartellaTemporanea);
    // With a delivery the run writes to the path it supplies, while Nome_File_Export keeps the
    // final name; without one both are the same.
    const auto scritto = [consegna](const QString& file) {
        return consegna ? consegna->percorso(file) : file;
    };
    if (tp == 0) {
        const QString file = percorsoInterchange(parametri, nomeInterchange);
        stato.Nome_File_Export[0] = file;
        stato.File_Scritti[0] = scritto(file);
        // With a delivery the final file is not touched here, so there is nothing to ask or delete
        // at this point.
        if (!consegna) {
            if (chiediSovrascritturaInterchange(nomeInterchange, parametri, dialoghi) == 1)
                return 1;
            if (!passi.esegui(Tipo::Eliminazione, [&] { return eliminaFile(file); }))
                return 1;
        }
        if (!passi.esegui(Tipo::File, [&] { return FileTelematico(stato.File_Scritti[0]).crea(); }))
            return 1;
        stato.Nome_File_Tmp = unisciPercorso(tmp, nomeInterchange + QStringLiteral(".log"));
        // A file left by an earlier run must go, because Scrive_File_Interschange copies the whole
        // of it and old records would end up in the new export.
        if (!passi.esegui(Tipo::Eliminazione, [&] { return eliminaFile(stato.Nome_File_Tmp); }))
            return 1;
    } else if (tp == 1) {
        const QStringList nomi = nomiFileAccise(nomeInterchange, false);
        for (int i = 0; i < 3; ++i) {
            // Slot 0 belongs to the Interchange file, so name 0, Anagrafe.txt, goes to slot 1 and
            // name 2, DAA.txt, to slot 3. The files are only deleted here, not created.
            const auto k = static_cast<size_t>(i) + 1;
            stato.Nome_File_Export[k] = unisciPercorso(alcoav, nomi[i]);
            stato.File_Scritti[k] = scritto(stato.Nome_File_Export[k]);
            const QString& file = stato.File_Scritti[k];
            if (!passi.esegui(Tipo::Eliminazione, [&] { return eliminaFile(file); }))
                return 1;
        }
    }
    return 0;
}

// A failed append is shown but not returned, so the caller carries on with its next record.
void Scrivi_Record_Tmp(FileTelematico& file, const QString& riga, Dialoghi& dialoghi) {
    if (const auto errore = file.aggiungi(riga))
        riportaRecordTmp(*errore, dialoghi);
}

void riportaRecordTmp(const ErroreFile& errore, Dialoghi& dialoghi) {
    riporta(dialoghi, Fallimento{QStringLiteral("Scrivi_Record_Tmp"), DbError::diFile(errore)});
}

// Needs the scan finished and the temporary file complete, since the counters go into the leading
// records. It appends to File_Scritti[0], which Verifica_Esistenza_Path_Archivi has created empty.
void Scrive_File_Interschange(const ParametriAccise& parametri, const StatoRegistroAccise& stato,
                              const QString& nomeInterchange, const QString& sito,
                              Dialoghi& dialoghi) {
    // The lambda hides the free function of the same name, hence the leading :: in its body;
    // without it the call would not reach the function.
    const auto riporta = [&](const ErroreFile& errore) {
        ::riporta(dialoghi,
                  Fallimento{QStringLiteral("Genera_File_Interschange"), DbError::diFile(errore)});
    };
    FileTelematico file(stato.File_Scritti[0]);
    // The two counters plus the two records written just below: 3 and 4 give 9.
    const std::int32_t numRec = stato.N_Rec_C + stato.N_Rec_F + 2;
    for (const QString& riga :
         {Genera_Record_di_TESTA(parametri, nomeInterchange, sito, numRec, dialoghi),
          Genera_Record_A(parametri, stato.N_Rec_C, stato.N_Rec_F, dialoghi)})
        if (const auto errore = file.aggiungi(riga))
            riporta(*errore);
    const FileUscita temporaneo = riapriFileUscita(stato.Nome_File_Tmp);
    if (temporaneo.errore) {
        riporta(*temporaneo.errore);
        return;
    }
    // The records follow a block at a time, never all of them in memory.
    constexpr qint64 kBlocco = 1 << 20;
    // Blocks are cut at 1,048,576 bytes with no regard for record ends, so they are appended as
    // raw bytes; a file of 2.5 MiB takes three reads and a fourth, empty one ends the loop.
    for (QByteArray blocco = temporaneo.file->read(kBlocco); !blocco.isEmpty();
         blocco = temporaneo.file->read(kBlocco)) {
        if (const auto errore = file.aggiungiByte(blocco)) {
            riporta(*errore);
            // Stops at the first failed block, as writing the following ones would leave a gap in
            // the middle of the records.
            return;
        }
    }
    // An empty block is the end of the records or a failed read: the latter is told.
    if (temporaneo.file->error() != QFileDevice::NoError)
        riporta(ErroreFile::daFile(*temporaneo.file, stato.Nome_File_Tmp));
}
